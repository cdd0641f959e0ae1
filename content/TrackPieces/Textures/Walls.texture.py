"""Barriers. The top quarter of each picture is the top of the wall, and the rest is its face."""

from art.colour import COIN, INK, PANEL, RACE_RED, WHITE, darker, lighter
from art.texture import emit_texture, svg
from Workshop.drawing import rect
from Workshop.Scenery.adverts import SPONSORS

WIDTH, HEIGHT, TOP = 256, 64, 16


def rounded(x, y, width, height, colour, radius):
    """With a lit upper edge and a shaded lower one."""
    return (
        rect(x, y, width, height, darker(colour, 0.3), radius)
        + rect(x, y, width, height * 0.76, colour, radius)
        + rect(x + radius, y + 1, width - 2 * radius, height * 0.22, lighter(colour, 0.35), min(radius, 2))
    )


def wall(ground, *elements):
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, ground), *elements)


def armco():
    rails = (rounded(x, y, 128, 14, colour, 0) for y in (16, 31) for x, colour in ((0, RACE_RED), (128, "#EEF3FA")))
    bolts = (rect(x, y, 3, 5, PANEL, 1) for x in range(30, WIDTH, 64) for y in (20, 35))
    posts = (rect(x, 45, 9, 19, "#C9D2E3") for x in range(27, WIDTH, 64))
    return wall("#2F7A35", *posts, *rails, *bolts, rect(0, 0, 128, TOP, RACE_RED), rect(128, 0, 128, TOP, WHITE))


def tyres():
    parts = []
    for stack, colour in enumerate((RACE_RED, RACE_RED, WHITE, WHITE, "#3A4260", "#3A4260", WHITE, WHITE)):
        parts += [rounded(stack * 32, y, 31, 15, colour, 6) for y in (16, 32, 48)]
        parts += [rect(stack * 32, 0, 31, TOP, colour, 7), rect(stack * 32 + 8, 4, 15, 8, INK, 4)]
    return wall(INK, *parts)


def blocks(colours, mortar):
    courses = (
        rounded(64 * i - shift + 1, y, 62, 23, colours[(i + row) % 4], 4)
        for row, (y, shift) in enumerate(((16, 0), (40, 32)))
        for i in range(5)
    )
    return wall(mortar, *courses, rect(0, 0, WIDTH, TOP + 2, WHITE))


def logs():
    trunks = (
        rounded(0, y, WIDTH, 16, colour, 0)
        for y, colour in ((0, "#C48A4A"), (16, "#B0743A"), (32, "#A06832"), (48, "#8F5C2C"))
    )
    posts = (rect(x, 0, 12, HEIGHT, "#6B482E") + rect(x + 2, 20, 8, 9, COIN, 2) for x in (20, 148))
    return wall(INK, *trunks, *posts)


def railing():
    """Open, so that the sea shows through it."""
    posts = (rect(x, 0, 9, HEIGHT, WHITE) for x in range(0, WIDTH, 64))
    rails = (rounded(x, y, 128, 9, colour, 0) for y in (17, 39) for x, colour in ((0, WHITE), (128, "#FF7A2F")))
    return svg(WIDTH, HEIGHT, *rails, rect(0, 0, 128, TOP + 2, WHITE), rect(128, 0, 128, TOP + 2, "#FF7A2F"), *posts)


def hoardings():
    boards = (advert.drawn(256 * i + 2, TOP, 252, HEIGHT - TOP) for i, advert in enumerate(SPONSORS.values()))
    return svg(256 * len(SPONSORS), HEIGHT, rect(0, 0, 256 * len(SPONSORS), HEIGHT, "#E5EAF3"), *boards)


emit_texture(armco(), "Armco")
emit_texture(tyres(), "Tyres")
emit_texture(blocks(("#7FCBF5", "#5FB2EE", "#A5DFFA", "#6CC0F2"), "#E5F6FF"), "Ice")
emit_texture(logs(), "Logs")
emit_texture(railing(), "Railing")
emit_texture(hoardings(), "Hoardings")
