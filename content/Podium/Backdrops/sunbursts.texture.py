"""The boards behind the podium. A round chooses one as its PodiumBackgroundMaterial."""

import numpy as np

from art.colour import INK, PAPER
from art.model import star
from art.texture import emit_texture, svg
from Workshop.drawing import chequers, placed, rect, shape, through

WIDTH, HEIGHT = 1024, 600
SUN = np.array([WIDTH / 2, 330])
RAYS = 28
SQUARE = 32

# (glow, ray, edge)
COLOURS = {
    "Blue": ("#A8E6FF", "#38B6FF", "#1766D1"),
    "Red": ("#FFC9A0", "#FF6A4D", "#C41F2E"),
    "Green": ("#E2FFB0", "#5FE06A", "#149A55"),
    "Purple": ("#F7CFFF", "#C45CFF", "#6428C8"),
    "Gold": ("#FFF7C4", "#FFC51F", "#F07A12"),
}


def ray(number: int) -> str:
    angles = 2 * np.pi / RAYS * np.array([number, number + 0.5])
    return shape(through([SUN, *(SUN + WIDTH * np.column_stack([np.sin(angles), np.cos(angles)]))]), "#FFFFFF30")


def board(glow, middle, edge) -> str:
    stops = "".join(f'<stop offset="{at}" stop-color="{c}"/>' for at, c in ((0, glow), (0.45, middle), (1, edge)))
    gradient = f'<radialGradient id="sun" gradientUnits="userSpaceOnUse" cx="{SUN[0]}" cy="{SUN[1]}" r="560">{stops}</radialGradient>'
    stars = (
        placed(SUN[0] + side * across, y, shape(through(star(size, size * 0.48) * (1, -1)), PAPER), turn=side * 14)
        for across, y, size in ((150, 200, 24), (290, 235, 30), (415, 320, 22))
        for side in (-1, 1)
    )
    skirt = HEIGHT - 4 * SQUARE
    return svg(
        WIDTH,
        HEIGHT,
        gradient,
        rect(0, 0, WIDTH, HEIGHT, "url(#sun)"),
        *map(ray, range(RAYS)),
        *stars,
        rect(0, skirt, WIDTH, 4 * SQUARE, PAPER),
        chequers(0, skirt, WIDTH // SQUARE, 4, SQUARE, INK),
    )


for name, colours in COLOURS.items():
    emit_texture(board(*colours), name)
