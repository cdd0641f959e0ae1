"""Adverts, spectators and facades."""

import random

import numpy as np

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, WHITE, darker, lighter, rgba
from art.texture import blend, emit_texture, svg, to_pixels
from Workshop.drawing import rect
from Workshop.Scenery import atlas
from Workshop.Scenery.adverts import SPONSORS

SHIRTS = (RACE_RED, COIN, SKY, GO, GEM, WHITE, "#FF7A2F", "#FF8FC0")
SKINS = ("#FFD9B3", "#F2B98A", "#C98A5B", "#8A5A3A")
LIT_WINDOW = "#FFE9A0"
MOONLIGHT = (0.42, 0.4, 0.62, 1)

dice = random.Random(4)


def in_cell(cell, *elements):
    left, top, width, height = cell
    return f'<svg x="{left}" y="{top}" width="{width}" height="{height}">{"".join(elements)}</svg>'


def spectator(x):
    shirt, skin, y = dice.choice(SHIRTS), dice.choice(SKINS), dice.uniform(17, 26)
    arms = f'<path d="M{x - 10} {y + 18}l-6-22M{x + 10} {y + 18}l6-22" stroke="{skin}" stroke-width="5" stroke-linecap="round"/>'
    return (
        (arms if dice.random() < 0.35 else "")
        + rect(x - 13, y + 9, 26, 50, shirt, 9)
        + f'<circle cx="{x}" cy="{y}" r="10" fill="{skin}"/>'
        + f'<path d="M{x - 10.5} {y - 2}a10.5 10.5 0 0 1 21 0z" fill="{dice.choice((INK, "#6B3E1E", shirt))}"/>'
    )


def crowd(cell):
    people = (spectator(x + dice.uniform(-4, 4)) for x in range(18, 1024, 33) if dice.random() < 0.93)
    return in_cell(cell, rect(0, 0, 1024, 64, "#44589A"), *people, rect(0, 59, 1024, 5, PANEL))


def chequer():
    squares = (rect(32 * i, 32 * (i % 2), 32, 32, INK) for i in range(24))
    return in_cell(atlas.CHEQUER, rect(0, 0, 768, 64, WHITE), *squares)


def chevrons():
    arrows = (f'<path d="M{x} 14h34l42 50-42 50h-34l42-50z" fill="{WHITE}"/>' for x in (22, 92, 162))
    return in_cell(atlas.CHEVRONS, rect(0, 0, 256, 128, RACE_RED), *arrows)


def garage():
    parts = [rect(0, 0, 512, 192, PAPER), rect(10, 16, 492, 40, "#5AA9E0", 4)]
    for bay, colour in enumerate((RACE_RED, COIN, SKY, GO)):
        x = 12 + bay * 126
        parts += [
            rect(x - 7, 16, 5, 40, PAPER),
            rect(x, 78, 110, 114, colour, 5),
            rect(x + 8, 104, 94, 88, darker(PANEL)),
        ]
        parts += [rect(x + 8, y, 94, 7, "#C9D2E3") for y in range(104, 140, 9)]
        parts.append(f'<text x="{x + 55}" y="99" font-size="24" text-anchor="middle" fill="{INK}">{bay + 1}</text>')
    return in_cell(atlas.GARAGE, *parts)


def window(x, y, width, height, glass):
    fill = LIT_WINDOW if dice.random() < 0.4 else lighter(glass, dice.uniform(0, 0.25))
    return rect(x, y, width, height, fill, 2) + rect(x, y, width, height * 0.14, darker(fill, 0.3))


def tower(cell, wall, glass, columns, fill):
    pitch = 232 / columns
    windows = (
        window(12 + pitch * (column + (1 - fill) / 2), 26 + 46 * floor, pitch * fill, 31, glass)
        for floor in range(12)
        for column in range(columns)
    )
    lobby = rect(0, 580, 256, 60, darker(wall, 0.35)) + "".join(
        rect(20 + 76 * i, 592, 64, 48, LIT_WINDOW) for i in range(3)
    )
    return in_cell(cell, rect(0, 0, 256, 640, wall), rect(0, 0, 256, 12, lighter(wall, 0.5)), *windows, lobby)


def shop(cell, wall, trim, name):
    parts = [rect(0, 0, 256, 384, wall), rect(0, 0, 256, 16, PAPER)]
    for y in (42, 142):
        for x in (26, 104, 182):
            parts += [
                rect(x - 5, y - 5, 58, 76, PAPER, 4),
                window(x, y, 48, 64, "#3F78B5"),
                rect(x + 22, y, 4, 64, PAPER),
            ]
    parts += [
        rect(0, 236, 256, 148, darker(trim, 0.25)),
        rect(16, 300, 150, 66, LIT_WINDOW, 4),
        rect(186, 300, 50, 84, PANEL, 4),
    ]
    parts.append(f'<text x="128" y="271" font-size="38" text-anchor="middle" fill="{WHITE}">{name}</text>')
    parts += [rect(32 * i, 280, 32, 30, WHITE if i % 2 else trim, 6) for i in range(8)]
    return in_cell(cell, *parts)


TOWER_STYLES = (
    ("#DDE6F2", "#2F7FD0", 4, 0.92),
    ("#D9704F", "#2B4A7A", 5, 0.6),
    ("#2F5D9E", "#6FD0F0", 6, 0.85),
    ("#F2D9A0", "#3A6C9E", 4, 0.62),
)
SHOP_STYLES = (
    ("#F2A65A", RACE_RED, "PIZZA"),
    ("#7FC8E8", PANEL, "BOOKS"),
    ("#F58FA8", GEM, "SWEETS"),
    ("#9AD68A", "#1F8F5A", "TOYS"),
)

day = to_pixels(
    svg(
        atlas.WIDTH,
        atlas.HEIGHT,
        rect(0, 0, atlas.WIDTH, atlas.HEIGHT, WHITE),
        *(
            advert.drawn(*cell)
            for cells in (atlas.ADVERTS, atlas.BANNERS)
            for advert, cell in zip(SPONSORS.values(), cells)
        ),
        *map(crowd, atlas.CROWDS),
        chequer(),
        chevrons(),
        garage(),
        *(tower(cell, *style) for cell, style in zip(atlas.TOWERS, TOWER_STYLES)),
        *(shop(cell, *style) for cell, style in zip(atlas.SHOPS, SHOP_STYLES)),
    )
)
emit_texture(day[..., :3])

# After dark the lit windows, the shop fronts and the adverts keep their colours.
rows = np.arange(atlas.HEIGHT)[:, None]
shining = (
    (np.abs(day - rgba(LIT_WINDOW)).max(axis=2) < 0.02) | (rows < atlas.CROWDS[0][1]) | (rows > atlas.SHOPS[0][1] + 236)
)
emit_texture(blend(day * MOONLIGHT, day, shining * 1.0)[..., :3], "AtlasAtNight")
