"""A ski village in deep winter."""

import numpy as np

from art.colour import GO, INK, RACE_RED, WHITE
from art.model import arc, cone, cylinder, join, lathe, sphere, torus, tube
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    WALL_LINE,
    banded,
    block,
    conifer,
    emit,
    hills,
    house,
    pane,
    rocks,
    rod,
    roof,
    roughened,
    wooded,
)

SNOW, SHADED_SNOW = "#F4F9FF", "#B5CDEE"
NEEDLES = "#1F7A5F"


def snowball(radius, y):
    return sphere(radius, 8, 5).graded(SHADED_SNOW, WHITE).moved(y=y)


def snowman():
    hat = banded(
        [(0, 5.9), (0.55, 5.9), (0.5, 5.3), (0.5, 5.05), (0.95, 5), (0, 4.95)], (INK, INK, RACE_RED, INK, INK), 7
    )
    coals = (
        sphere(0.12, 4, 2).coloured(INK).moved(*spot)
        for spot in ((0.68, 4.6, 0.26), (0.68, 4.6, -0.26), (1.05, 3, 0), (1.03, 2.5, 0))
    )
    arms = (rod((0, 3, 0.9 * side), (0.2, 4.1, 2.4 * side), 0.08, "#6B482E", 3) for side in (-1, 1))
    nose = cone(0.16, 0.9, 4).coloured("#FF7A2F").turned(z=-90).moved(0.7, 4.3)
    scarf = torus(0.66, 0.2, 7, 3).coloured(RACE_RED).moved(y=3.7)
    return join(snowball(1.5, 0.9), snowball(1.08, 2.8), snowball(0.8, 4.35), hat, coals, arms, nose, scarf)


def crystals():
    shard = lathe([(0, 5.4), (0.85, 4.2), (0.6, -ROOT_DEPTH)], 5, crease=1).graded("#2F9BE8", "#D8F6FF")
    return (
        shard.turned(z=6),
        shard.scaled(0.65).turned(x=30).moved(z=0.5),
        shard.scaled(0.5).turned(x=-34, z=-18).moved(0.3, 0, -0.5),
    )


def igloo():
    dome = lathe([*arc(3.4, 90, 0, 4), (3.4, -ROOT_DEPTH)], 10, crease=1).graded(SHADED_SNOW, WHITE)
    porch = cylinder(1.5, 2, 8).turned(z=90).graded(SHADED_SNOW, WHITE).moved(3.4, 0.3)
    return dome, porch, cylinder(1.05, 0.1, 8).turned(z=90).coloured("#22356B").moved(4.42, 0.3)


def chalet(timber):
    return (
        house(9, 4.4, 9, timber, SNOW),
        block(1.1, 3.4, 1.1, "#7C8499", 6).moved(-2, 0, 2),
        block(1.4, 0.35, 1.4, SNOW, 9.4).moved(-2, 0, 2),
    )


def clock_tower():
    dial = (
        cylinder(1.3, 0.1, 10).turned(z=90).coloured(WHITE)
        + pane(0.16, 1, INK).moved(0.1, 0.45)
        + pane(0.8, 0.16, INK).moved(0.1, 0, 0.35)
    )
    spire = cone(3.6, 7, 4).turned(y=45).graded("#2F8F7A", SNOW).moved(y=14)
    porch = roof(3, 1.1, 1.6, SNOW).moved(2.6, 3) + pane(1.6, 3.4, "#5B3A24").moved(2.25, 1.2)
    return block(4.4, 14 + ROOT_DEPTH, 4.4, "#E8C9A0", -ROOT_DEPTH), dial.moved(2.25, 11.6).ringed(4), spire, porch


def piste_pole():
    return banded([(0, 3.1), (0.1, 3), (0.1, 2.3), (0.1, 1.6), (0.1, -ROOT_DEPTH)], (GO, RACE_RED, WHITE, RACE_RED), 3)


def ice_arch():
    angles = np.linspace(0, np.pi, 11)
    path = np.column_stack([np.cos(angles) * (WALL_LINE + 4.5), np.abs(np.sin(angles)) ** 0.6 * 14 - 2.5, angles * 0])
    span = roughened(tube(path, 1.5 + 1.2 * np.cos(angles) ** 2, 5, caps=False), 0.3, 2, crease=1).graded(
        "#2F9BEE", "#A5E8FF"
    )
    icicles = (
        cone(0.4, 2.2 + i % 2, 4).turned(x=180).graded(WHITE, "#8FD8FF").moved(x, 10.9 - (x / 8) ** 2)
        for i, x in enumerate(np.linspace(-9, 9, 9))
    )
    return span, icicles


emit("SnowyPine", conifer(10, NEEDLES, 3, sides=6, snow=SNOW))
emit("YoungSnowyPine", conifer(5.5, "#2A9470", 2, sides=5, snow=SNOW))
emit(
    "SnowyPines",
    conifer(13, NEEDLES, 2, sides=5, snow=SNOW),
    conifer(9, NEEDLES, 2, sides=5, snow=SNOW).moved(3.5, 0, 4),
)
emit("SnowyRocks", rocks(2.2, "#6F7FA0", 2, top=WHITE))
emit("Snowman", snowman())
emit("GiantSnowman", snowman().scaled(3.6))
emit("IceCrystals", *crystals())
emit("GiantCrystals", join(crystals()).scaled(3))
emit("Igloo", *igloo())
emit("Chalet", *chalet("#A8683A"))
emit("RedChalet", *chalet("#C9402F"))
emit("ClockTower", *clock_tower())
emit("PistePole", piste_pole())
emit("IceArch", *ice_arch())
slopes = [(236, -5, -5), (256, 9, 13), (300, 12, 32), (340, 18, 48), (375, 26, 66), (410, 30, 104), (465, -5, -5)]
mountains = hills(
    slopes, [(10, "#EAF2FE"), (36, "#D8E6FA"), (50, "#93A8D2"), (62, "#E5EEFC"), (90, WHITE)], seed=3, variety=0.03
)
emit("SnowHills", wooded(mountains, 240, (NEEDLES, "#3F8F7F"), seed=3, height=13, below=32))
