"""Deep woods in autumn."""

import numpy as np

from art.colour import PAPER, RACE_RED, WHITE
from art.model import arc, cylinder, join, lathe, sheet, sphere
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    WALL_LINE,
    banded,
    beam,
    block,
    conifer,
    distant_tree,
    emit,
    hills,
    house,
    leafy_tree,
    post,
    puff,
    rocks,
    rod,
    roof,
    two_sided,
    wooded,
)

BARK, HEARTWOOD = "#6B482E", "#E8C488"
NEEDLES = "#1F7A48"


def toadstool(cap):
    dome = lathe(arc(2, 90, 0, 3), 9, 180).scaled(1, 0.68, 1)
    gills = banded([(2, 0), (0.5, 0.15)], ("#E8CFA8",), 9)
    gills = gills if gills.normals[0, 1] < 0 else gills.flipped()
    spot = lathe([(0, 0.08), (0.36, -0.03)], 5, 180).coloured(WHITE).moved(y=1.95)
    spots = join(spot.turned(z=58).ringed(5), spot.turned(z=24).turned(y=30).ringed(3)).scaled(1, 0.68, 1)
    return join(post(0.75, 2.6, PAPER, 6, taper=0.6), join(dome.coloured(cap), gills, spots).moved(y=2.3))


def log(length, radius=0.5):
    side = lathe([(radius, length / 2), (radius, -length / 2)], 6, 180).coloured(BARK)
    return (
        side
        + cylinder(radius * 0.98, length + 0.02, 6).where(lambda _x, y, _z: abs(y) > length * 0.49).coloured(HEARTWOOD)
    ).turned(x=90)


def log_pile():
    return (log(4.5).moved(x, y) for x, y in ((-1, 0.3), (0, 0.3), (1, 0.3), (-0.5, 1.15), (0.5, 1.15), (0, 2)))


def fern():
    blade = sheet(
        [[(x, y, -w), (x, y, w)] for x, y, w in ((0, -0.3, 0.05), (0.8, 1.2, 0.36), (1.9, 1.1, 0))], crease=180
    )
    return two_sided(blade).graded("#2A7A38", "#8FCB45").ringed(6)


def lookout():
    leg = rod((1.7, 14, 1.7), (3.2, -ROOT_DEPTH, 3.2), 0.25, BARK) + rod((1.9, 12, 1.9), (2.5, 6, -2.5), 0.12, BARK, 3)
    leg += rod((2.5, 6, -2.5), (3.1, 0, 3.1), 0.12, BARK, 3)
    cabin = block(4.6, 1.3, 4.6, "#A8683A", 14) + block(4, 1.5, 4, "#FFE08A", 15.3)
    return leg.ringed(4), cabin, lathe([(0, 19), (4.2, 16.8), (0, 16.8)], 4, 1).turned(y=45).coloured(RACE_RED)


def timber_bridge():
    span = 2 * WALL_LINE + 5
    piers = join(post(0.55, 10.2, BARK, 6).moved(span / 2 - 0.6, 0, z) for z in (-1.7, 1.7)).mirrored()
    corners = np.linspace(-span / 2, span / 2, 13)
    lattice = (
        rod((a, 7.4 + 2.6 * (i % 2), z), (b, 10 - 2.6 * (i % 2), z), 0.14, HEARTWOOD, 3)
        for i, (a, b) in enumerate(zip(corners, corners[1:]))
        for z in (-1.7, 1.7)
    )
    return (
        piers,
        lattice,
        beam(span, 0.8, 3.8, "#A8683A").moved(y=7.1),
        roof(5.4, 1.7, span + 1.5, "#B5402F").moved(y=9.8),
    )


emit("Fir", conifer(14, NEEDLES, 4))
emit("YoungFir", conifer(7, "#2F9450", 3, sides=6))
emit("Firs", conifer(18, "#1A6B48", 2, sides=5), conifer(13, NEEDLES, 2, sides=5).moved(4, 0, 4.5))
emit("Maple", leafy_tree(10.5, "#F0522F", 4, BARK))
emit("Beech", leafy_tree(12, "#FF9426", 5, BARK))
emit("Birch", leafy_tree(9, "#FFCE33", 6, "#EDE6DA"))
emit("AutumnCopse", distant_tree(13, "#F58428", 1), distant_tree(10, "#F2BE30", 2).moved(-4, 0, 4.5))
emit("RedBush", puff(1.4, "#D9482F", 7, sides=6).moved(y=0.6), puff(1.0, "#F59A2A", 8, sides=5).moved(0.3, 0.4, 1.5))
emit("Fern", fern())
emit("Toadstools", toadstool(RACE_RED), toadstool("#FF7A2F").scaled(0.5).turned(x=12).moved(0.8, 0, 2.2))
emit("GiantToadstool", toadstool(RACE_RED).scaled(4.2))
emit("MossyRocks", rocks(2, "#80869A", 3, top="#7FB04A"))
emit("LogPile", log_pile())
emit(
    "Cabin",
    house(7.5, 3.6, 8, "#96602F", "#3F7A4F"),
    block(1.1, 3.2, 1.1, "#80869A", 4.6).moved(-2, 0, 1.8),
    sphere(0.7, 5, 3).coloured(WHITE).moved(-2, 8.4, 1.9),
)
emit("Lookout", *lookout())
emit("TimberBridge", *timber_bridge())
slopes = [(236, -5, -5), (256, 9, 14), (295, 18, 36), (340, 24, 44), (395, 36, 74), (460, -5, -5)]
woods = hills(slopes, [(5, "#5F8A35"), (24, "#3F7F3F"), (70, "#3A7A55")], seed=4, variety=0.08)
emit("ForestHills", wooded(woods, 480, (NEEDLES, NEEDLES, "#1A6B48", "#E8802A", "#E8B030"), seed=4, height=19))
