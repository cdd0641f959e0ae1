"""The garage's painted surfaces. The floor and the walls carry their own light and shade, so they are drawn unlit."""

import numpy as np

from art.colour import COIN, GEM, INK, PANEL, PAPER, RACE_RED, SKY
from art.model import Material, Node
from art.texture import coordinates, noise, smoothstep, svg, to_pixels
from Workshop.drawing import chequers, rect

WIDTH, HEIGHT = 16, 5  # metres, as are the drawings' own units
BACK, FRONT = 3.6, -3.9
DOOR_WIDTH, DOOR_HEIGHT = 3.6, 1.95
TURNTABLE_RADIUS, TURNTABLE_HEIGHT = 1.15, 0.12
DRIVER_X, DRIVER_Z = 2.05, 0.75  # where Stage.json stands the driver
LAMPS = (-5.9, -3.3, 3.3, 5.9)


def words(text, x, y, size, colour, outline=INK):
    # Text is set large and scaled down, because tiny font sizes are spaced badly.
    style = f'fill="{colour}" stroke="{outline}" stroke-width="16" stroke-linejoin="round" paint-order="stroke"'
    place = f'transform="translate({x} {y}) scale({size / 100})"'
    return f'<text {place} font-size="100" text-anchor="middle" {style}>{text}</text>'


def painted(name, mesh, picture=None):
    return Node(name, mesh, Material(name, texture=picture, unlit=True))


def lit(picture, light):
    """Shade falls towards blue, and full light is warm."""
    tint = np.stack([light**1.15, light, light**0.72], axis=-1)
    return to_pixels(picture)[..., :3] * tint


def shade_around(footprints, x, z, reach):
    """How much light is left on a floor beside things of those bounds. `reach` is in metres."""
    light = 1
    for low, high in footprints:
        gap = np.hypot(np.maximum(low[0] - x, x - high[0]).clip(0), np.maximum(low[2] - z, z - high[2]).clip(0))
        light = light * (1 - 0.4 * np.exp(-gap / reach))
    return light


def floor(footprints):
    """`footprints` are the bounds of the furniture, which darkens the floor around it."""
    depth, size = BACK - FRONT, (2048, 960)
    picture = svg(
        *size,
        rect(-WIDTH / 2, -BACK, WIDTH, depth, "#5A7AC0"),
        chequers(-WIDTH / 2, -BACK, 20, 13, 0.8, "#6F8FD2"),
        rect(-WIDTH / 2, -2.42, WIDTH, 0.1, COIN),
        f'<g transform="translate({DRIVER_X} {-DRIVER_Z})" stroke-width=".05">'
        f'<circle r=".55" fill="#8CA4DC" stroke="{PAPER}"/><circle r=".45" fill="none" stroke="{COIN}"/></g>',
        view=(-WIDTH / 2, -BACK, WIDTH, depth),
    )
    u, v = coordinates(*size)
    x, z = (u - 0.5) * WIDTH, BACK - v * depth
    light = 0.56 + 0.56 * np.exp(-(x**2 + z**2) / 13) + 0.05 * (noise(*size, (24, 15), octaves=3) - 0.5)
    light += sum(0.2 * np.exp(-((x - lamp) ** 2 + (z - 2) ** 2) / 2) for lamp in LAMPS)
    light += 0.15 * np.exp(-((x - DRIVER_X) ** 2 + (z - DRIVER_Z) ** 2))
    from_door = BACK - z
    daylight = smoothstep(0.25, -0.25, np.abs(x) - DOOR_WIDTH / 2 - 0.25 * from_door) * np.exp(-from_door / 1.5)
    light = light * (1 - 0.4 * np.exp(-from_door / 0.35) * (np.abs(x) > DOOR_WIDTH / 2)) + 0.55 * daylight
    from_turntable = (np.hypot(x, z) - TURNTABLE_RADIUS).clip(0)
    light += 0.5 * np.exp(-from_turntable / 0.14) - 0.22 * np.exp(-from_turntable / 0.5)
    return lit(picture, light * shade_around(footprints, x, z, 0.16))


def wall():
    size = (2048, 640)
    bricks = (
        rect(-WIDTH / 2 + 0.6 * (i - row % 2 / 2), -1.5 - 0.25 * row, 0.575, 0.228, shade, 0.025)
        for row in range(15)
        for i in range(28)
        for shade in [("#46B4F2", "#3FAAEC", "#52BCF6")[(i * i + 5 * row * i + row) % 3]]
    )
    picture = svg(
        *size,
        rect(-WIDTH / 2, -HEIGHT, WIDTH, HEIGHT, "#2F92DB"),
        *bricks,
        rect(-WIDTH / 2, -1.27, WIDTH, 1.27, "#F4EBDA"),
        chequers(-WIDTH / 2, -1.2, 100, 2, 0.16, "#41548F"),
        rect(-WIDTH / 2, -1.29, WIDTH, 0.09, RACE_RED),
        rect(-WIDTH / 2, -0.88, WIDTH, 0.88, "#3B63C4"),
        rect(-WIDTH / 2, -0.12, WIDTH, 0.12, PANEL),
        view=(-WIDTH / 2, -HEIGHT, WIDTH, HEIGHT),
    )
    u, v = coordinates(*size)
    x, y = (u - 0.5) * WIDTH, (1 - v) * HEIGHT
    light = 0.5 + 0.22 * np.exp(-(x**2) / 22) - 0.2 * smoothstep(2.2, 4.5, y) - 0.15 * np.exp(-y / 0.3)
    below = 2.75 - y
    for lamp in LAMPS:
        cone = smoothstep(0.2, -0.2, np.abs(x - lamp) - 0.2 - 0.75 * below)
        light += 0.45 * cone * np.exp(-below.clip(0) / 1.6)
    return lit(picture, light)


def outdoors():
    """The circuit, as seen through the open door."""
    trees = "".join(
        f'<g transform="translate({x} {y}) scale({s})"><rect x="-5" y="-26" width="10" height="28" fill="#8A5A34"/>'
        '<circle cy="-50" r="32" fill="#2FA857"/><circle cx="-9" cy="-58" r="20" fill="#5CCF6C"/></g>'
        for x, y, s in (
            (70, 372, 1.5),
            (190, 362, 1.1),
            (330, 356, 0.8),
            (700, 358, 0.9),
            (850, 368, 1.4),
            (960, 362, 1),
        )
    )
    clouds = "".join(
        f'<g transform="translate({x} {y})" fill="#fff"><rect x="-70" width="140" height="30" rx="15"/>'
        '<circle cx="-16" r="26"/><circle cx="22" cy="4" r="19"/></g>'
        for x, y in ((170, 190), (540, 160), (800, 205))
    )
    return svg(
        1024,
        512,
        '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#4DB4FF"/><stop offset="1" stop-color="#E6F8FF"/>',
        "</linearGradient>",
        rect(0, 0, 1024, 360, "url(#sky)"),
        clouds,
        '<path d="M0 320 120 250 250 300 400 236 560 306 720 256 870 304 1024 244V380H0z" fill="#A4CBF0"/>',
        '<path d="M0 338q180-50 370-8t380-10 274 14V512H0z" fill="#7ADB62"/>',
        trees,
        rect(0, 384, 1024, 18, PAPER),
        f'<path d="M0 393H1024" stroke="{RACE_RED}" stroke-width="18" stroke-dasharray="48"/>',
        rect(0, 402, 1024, 110, "#8A92A8"),
        f'<path d="M0 446H1024" stroke="{PAPER}" stroke-width="6" stroke-dasharray="70 50"/>',
    )


def posters():
    """Two side by side."""

    def poster(left, colour, headline, caption):
        rays = "".join(f'<path d="M0 0-40-300H40z" transform="rotate({30 * i})"/>' for i in range(12))
        return (
            f'<svg x="{left}" width="256" height="352">{rect(0, 0, 256, 352, colour)}'
            f'<g transform="translate(128 150)" fill="#fff" opacity=".22">{rays}</g>'
            f"{rect(0, 290, 256, 64, PAPER)}{chequers(0, 290, 10, 2, 26, INK)}"
            f"{words(headline, 128, 180, 132, COIN)}{words(caption, 128, 256, 48, PAPER)}"
            f'<rect width="256" height="352" fill="none" stroke="{PAPER}" stroke-width="20"/></svg>'
        )

    return svg(512, 352, poster(0, RACE_RED, "GO", "FASTER"), poster(256, GEM, "1st", "OR BUST"))


def turntable():
    spokes = "".join(f'<path d="M0 .5V1" transform="rotate({30 * i})"/>' for i in range(12))
    return svg(
        512,
        512,
        rect(-1, -1, 2, 2, "#C9D5EC"),
        f'<g stroke="#AAB8D6" stroke-width=".008">{spokes}<circle r=".5" fill="#D8E1F3"/></g>',
        f'<circle r=".95" fill="none" stroke="{PAPER}" stroke-width=".12"/>',
        f'<circle r=".95" fill="none" stroke="{RACE_RED}" stroke-width=".12" stroke-dasharray=".24871"/>',
        f'<circle r=".88" fill="none" stroke="{SKY}" stroke-width=".02"/>',
        view=(-1, -1, 2, 2),
    )
