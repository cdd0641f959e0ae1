"""The digits of number plates: a band of ten for each class of kart, in cells that NumberPlateGenerator copies."""

from art.colour import COIN, INK, PAPER, RACE_RED, WHITE
from art.texture import emit_texture, svg
from Workshop.drawing import placed, rect, words

CELL_WIDTH, CELL_HEIGHT = 46, 42
STRETCH = 1.15  # wide digits fill their cells, so that a pair reads as one number

# (plate, digits, slant)
STYLES = (
    (COIN, INK, 0),
    (PAPER, INK, 0),
    ("#1FA845", WHITE, 0),
    ("#2372F0", WHITE, 8),
    (RACE_RED, WHITE, 8),
    (INK, COIN, 8),
)


def band(row: int, plate: str, ink: str, slant: float) -> str:
    digits = "".join(
        words(digit, (digit + 0.5) * CELL_WIDTH / STRETCH, CELL_HEIGHT / 2, 50, ink, slant=slant) for digit in range(10)
    )
    return placed(
        0, row * CELL_HEIGHT, rect(0, 0, 512, CELL_HEIGHT, plate), f'<g transform="scale({STRETCH} 1)">{digits}</g>'
    )


emit_texture(svg(512, 256, rect(0, 0, 512, 256, INK), *(band(row, *style) for row, style in enumerate(STYLES))))
