"""The paddock's painted surfaces: the evening sky, the tarmac, and the globe."""

import numpy as np
from Garage.paintwork import lit, shade_around

from art.colour import COIN, PAPER
from art.texture import blend, coordinates, noise, ramp, smoothstep, svg
from Workshop.drawing import chequers, disc, rect, shape, star

PLACES = (-1.95, -0.65, 0.65, 1.95)  # where Stage.json stands the drivers, in metres, as are the drawings' own units
PLINTH_RADIUS = 0.54
WIDTH, BACK, FRONT = 26, 7, -3
SKY_WIDTH, SKY_HEIGHT = 40, 9


def sky():
    random = np.random.default_rng(4)
    stops = ((0, "#2B2180"), (0.35, "#6B3FD0"), (0.58, "#D966C8"), (0.72, "#FF9A76"), (0.84, "#FFD98A"))
    gradient = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
    stars = (
        star(random.uniform(-20, 20), random.uniform(-8, -4.8), random.uniform(0.03, 0.09), PAPER) for _ in range(70)
    )
    clouds = (
        rect(x, y, length, 0.24, "#FFC9C0", 0.12) + rect(x + length / 4, y - 0.2, length / 2, 0.3, "#FFC9C0", 0.15)
        for x, y, length in ((-13, -4.3, 2.6), (-7.6, -4.9, 2), (-4.6, -3.9, 1.6), (4.2, -4.5, 2.2), (9.5, -4, 2.8))
    )

    def ridge(height, swell, colour):
        tops = (f"{x:.1f} {-height - swell * random.random():.2f}" for x in np.linspace(-20, 20, 26))
        return shape(f"M-20 0L{' '.join(tops)} 20 0Z", colour, colour, 0.3)

    return svg(
        2048,
        512,
        f'<linearGradient id="dusk" x2="0" y2="1">{gradient}</linearGradient>',
        rect(-20, -SKY_HEIGHT, SKY_WIDTH, SKY_HEIGHT, "url(#dusk)"),
        *stars,
        *clouds,
        ridge(1.7, 1.1, "#B765C4"),
        ridge(1.2, 0.8, "#7A48B4"),
        view=(-20, -SKY_HEIGHT, SKY_WIDTH, SKY_HEIGHT),
    )


def tarmac(footprints):
    """`footprints` are the bounds of what stands on it, and darkens it."""
    depth, size = BACK - FRONT, (2048, 1024)
    picture = svg(
        *size,
        rect(-WIDTH / 2, -BACK, WIDTH, depth, "#6A68B4"),
        rect(-WIDTH / 2, 0.85, WIDTH, 0.64, "#E9E4F6"),
        chequers(-WIDTH / 2 + 0.2, 0.85, 81, 2, 0.32, "#35346E"),
        rect(-WIDTH / 2, -2.1, WIDTH, 0.12, COIN),
        *(rect(x - 0.6, -4.6, 1.2, 0.2, PAPER) for x in np.arange(-12, 13, 2.4)),
        view=(-WIDTH / 2, -BACK, WIDTH, depth),
    )
    u, v = coordinates(*size)
    x, z = (u - 0.5) * WIDTH, BACK - v * depth
    light = 0.55 + 0.4 * np.exp(-(x**2) / 22 - z**2 / 9) + 0.08 * (noise(*size, (90, 40), octaves=3) - 0.5)
    for place in PLACES:
        gap = (np.hypot(x - place, z) - PLINTH_RADIUS).clip(0)
        light += 0.35 * np.exp(-gap / 0.35) - 0.6 * np.exp(-gap / 0.09)
    return lit(picture, light * shade_around(footprints, x, z, 0.2))


def globe():
    height = noise(1024, 512, (9, 5), seed=11, octaves=3)
    sea = ramp(height, (0.35, "#2494F2"), (0.54, "#5FD0FF"))
    land = ramp(height, (0.55, "#F6E7A0"), (0.58, "#54DD68"), (0.75, "#27AE52"))
    return blend(sea, land, smoothstep(0.545, 0.552, height))


def plinth_top():
    """White, to be tinted."""
    shade = (
        '<radialGradient id="shade"><stop stop-color="#0006"/><stop offset="1" stop-color="#0000"/></radialGradient>'
    )
    return svg(256, 256, shade, rect(-1, -1, 2, 2, "#FFFFFF"), disc(0, 0, 0.7, "url(#shade)"), view=(-1, -1, 2, 2))
