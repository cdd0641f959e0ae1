"""A holiday island. What stands in the water has its waterline at y = 0."""

import numpy as np

from art.colour import COIN, INK, PAPER, RACE_RED, SKY, WHITE, darker
from art.model import extrude, join, lathe, loft, polygon, sheet, sphere, torus, tube
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    banded,
    beam,
    block,
    emit,
    gored,
    pane,
    post,
    puff,
    rock,
    rocks,
    rod,
    roof,
    two_sided,
)

SEA_RADIUS, SEA_RIM = 478, 21
STONE = "#9A8F8A"


def palm(height, lean, turn):
    along = np.linspace(0, 1, 5)
    path = np.column_stack([lean * along**2, along * (height + ROOT_DEPTH) - ROOT_DEPTH, along * 0])
    trunk = tube(path, 0.42 - 0.2 * along, 5, caps=False).smoothed().graded("#8A5F3A", "#C9A06A")
    ribs = [(0, 0, 0.08), (1.5, 0.9, 0.75), (3.1, 0.6, 0.65), (4.4, -0.9, 0)]
    frond = sheet([[(x, y - w * 0.5, -w), (x, y, 0), (x, y - w * 0.5, w)] for x, y, w in ribs], crease=180)
    frond = frond.coloured(lambda x, _y, _z: np.outer(x / 4.4, (0.32, 0.25, 0.02)) + (0.13, 0.56, 0.24))
    crown = join(two_sided(frond).turned(z=14 * (i % 2) - 6).turned(y=i * 360 / 7) for i in range(7))
    nuts = sphere(0.5, 4, 2).coloured("#6B482E").moved(y=-0.25)
    return join(trunk, (crown + nuts).moved(lean, height)).turned(y=turn)


def parasol(colour):
    shade = gored([(0, 3.2), (1.2, 2.95), (2.1, 2.4)], (colour, WHITE), 8)
    return (two_sided(shade) + post(0.05, 3, WHITE, 3)).turned(z=-9), block(1.9, 0.9, 0.8, colour, -0.55).moved(
        0.6, 0, 1.1
    )


def beach_huts():
    def hut(colour):
        planks = (
            block(3, 2.8 + ROOT_DEPTH, 0.6, (colour, WHITE)[i % 2], -ROOT_DEPTH).moved(z=0.6 * i - 1.2)
            for i in range(5)
        )
        gable = polygon([(-1.5, 2.8), (1.5, 2.8), (0, 3.9)]).coloured(WHITE).moved(z=-1.5).turned(y=90).ringed(2)
        return join(
            planks,
            gable,
            roof(3.7, 1.35, 3.6, colour, 0.2).moved(y=2.55),
            pane(1.1, 2.4, darker(colour)).moved(1.55, 1),
        )

    return (hut(colour).moved(z=4.3 * i - 4.3) for i, colour in enumerate((RACE_RED, SKY, COIN)))


def lifeguard_tower():
    legs = rod((1, 3.4, 1), (1.5, -ROOT_DEPTH, 1.5), 0.12, WHITE).ringed(4)
    cabin = block(2.4, 2, 2.4, RACE_RED, 3.5) + pane(1.8, 0.9, "#BFE6FF").moved(1.24, 4.7).ringed(4)
    return (
        legs,
        beam(3.4, 0.2, 3.4, WHITE).moved(y=3.4),
        cabin,
        lathe([(0, 6.6), (2.5, 5.5), (0, 5.5)], 4, 1).turned(y=45).coloured(COIN),
    )


def surfboards():
    board = sphere(1, 6, 4).scaled(0.08, 1.7, 0.45).moved(y=1.1)
    return (
        board.graded(colour, WHITE).turned(x=8 * i - 8, y=50 * i - 50).moved(z=i - 1)
        for i, colour in enumerate((RACE_RED, COIN, SKY))
    )


def lighthouse():
    heights = np.linspace(26, 2, 6)
    tower = banded([(2 + (26 - y) * 0.07, y) for y in heights], (RACE_RED, WHITE) * 3)
    lantern = banded(
        [(0, 32), (2.2, 29.8), (1.6, 29.8), (1.6, 27), (3, 27), (3, 26.4), (2, 26)],
        (RACE_RED, RACE_RED, "#FFE98A", INK, WHITE, INK),
    )
    return tower, lantern, rock(10, STONE, 3, squash=0.62), rocks(4, STONE, 5).moved(7, -0.5, 5)


def sailing_boat(colour):
    stations = [(-3.6, 1.0), (-1, 1.35), (1.8, 1.05), (4.2, 0.02)]
    hull = loft(
        [[(-w, 0.9, z), (w, 0.9, z), (w * 0.6, -0.5, z * 0.9), (-w * 0.6, -0.5, z * 0.9)] for z, w in stations]
    ).graded(colour, WHITE)
    sails = polygon([(0.3, 1.7), (0.3, 10), (-3.6, 1.7)]).coloured(PAPER) + polygon(
        [(0.7, 1.4), (4, 1.2), (0.7, 9)]
    ).coloured(colour)
    return join(hull, two_sided(sails).turned(y=-80), rod((0, 0.8, 0.5), (0, 10.4, 0.5), 0.08, "#8A5F3A", 3)).turned(
        z=5, y=40
    )


def scallop():
    ribs = np.linspace(-1.25, 1.25, 15)
    rows = [
        [
            (bulge * np.cos(a) + 0.5 * (i % 2) * reach / 11, reach * np.cos(a) - 1, reach * np.sin(a) * 0.8)
            for i, a in enumerate(ribs)
        ]
        for reach, bulge in ((11, -1), (8.5, 0.8), (4.5, 1), (0.5, 0))
    ]
    return two_sided(sheet(rows, crease=1)).graded("#FF6F9A", "#FFE3D8"), sphere(1.7, 8).graded("#C9D2F3", WHITE).moved(
        3, 1.2
    )


def anchor():
    arms = tube([(0, 6 - 6.5 * np.cos(a), 6.5 * np.sin(a)) for a in np.linspace(-1.35, 1.35, 9)], 0.8, 6)
    flukes = (lathe([(0, 3), (1.6, 0), (0, 0)], 4, 1).moved(0, 4.2, z) for z in (-6.4, 6.4))
    ring = torus(1.6, 0.5, 10, 5).turned(z=90).moved(y=16.4)
    iron = join(
        arms,
        flukes,
        ring,
        rod((0, -1, 0), (0, 15, 0), 0.8, WHITE, 6),
        rod((0, 12.5, -3.6), (0, 12.5, 3.6), 0.6, WHITE, 6),
    )
    return iron.graded("#22356B", "#4A78D0").turned(x=10)


def whale_tail():
    outline = [
        (-1.6, -2),
        (1.6, -2),
        (1.2, 6),
        (5, 8),
        (7.5, 12.5),
        (3, 11.6),
        (0, 10),
        (-3, 11.6),
        (-7.5, 12.5),
        (-5, 8),
        (-1.2, 6),
    ]
    tail = extrude(outline, 1.8, bevel=0.55, crease=70).graded("#22458F", "#4A8FE0").turned(x=14, y=90).scaled(1.3)
    return tail, torus(3.4, 0.9, 10, 4).coloured(WHITE)


def sea():
    """Turquoise over the shallows round the island and deep blue beyond, where it rises so that a driver, whose eyes
    are barely above the barriers, sees more than a line of it."""
    radii = (0, 110, 190, 275, 370, SEA_RADIUS)
    water = lathe(list(zip(radii, (0, 0, 0, 0, 7, SEA_RIM))), 32)
    water = water if water.normals[0, 1] > 0 else water.flipped()
    depth = (
        (0.24, 0.86, 0.86),
        (0.2, 0.82, 0.88),
        (0.14, 0.72, 0.9),
        (0.1, 0.58, 0.88),
        (0.08, 0.47, 0.84),
        (0.08, 0.42, 0.8),
    )
    water = water.coloured(
        lambda x, _y, z: np.column_stack([np.interp(np.hypot(x, z), radii, c) for c in np.transpose(depth)])
    )
    return water.mapped(lambda x, _y, z: (x / 40, z / 40))


def islet():
    green = puff(15, "#3FB04A", 2, sides=8, squash=0.7).moved(y=2) + puff(10, "#5CC64A", 3).moved(9, 0, 14)
    return (
        lathe([(0, 3), (20, 1), (27, -1)], 9, 180).scaled(1, 1, 1.25).coloured("#F7E3A8"),
        green,
        rock(8, STONE, 6, squash=1.5).moved(-6, 0, -18),
    )


emit("Palm", palm(8.5, 2, -20))
emit("TallPalm", palm(11, 1.6, 110))
emit("ShortPalm", palm(5.5, 1.2, 230))
emit("ParasolRed", *parasol(RACE_RED))
emit("ParasolBlue", *parasol("#2F8BFF"))
emit("BeachHuts", beach_huts())
emit("LifeguardTower", *lifeguard_tower())
emit("Surfboards", surfboards())
emit("ShoreRocks", rocks(1.7, STONE, 7))
emit("SeaStack", rock(5, STONE, 8, top="#7FB85A", squash=1.9), rocks(2.6, STONE, 9).moved(4, -0.4, 3))
emit("Lighthouse", *lighthouse())
emit("BoatRed", sailing_boat(RACE_RED))
emit("BoatYellow", sailing_boat(COIN))
emit("Islet", *islet())
emit("Scallop", *scallop())
emit("Anchor", anchor())
emit("WhaleTail", *whale_tail())
emit("Sea", sea())
