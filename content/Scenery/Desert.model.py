"""Red rock country."""

import numpy as np

from art.colour import COIN, RACE_RED, SKY, darker
from art.model import extrude, join, lathe, sphere, tube
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    WALL_LINE,
    banded,
    beam,
    block,
    emit,
    hills,
    pane,
    puff,
    rocks,
    rod,
    roughened,
)

STRATA = ("#E8A15C", "#C9582F", "#E58347", "#B5482A", "#D96C3A", "#E5A060", "#D98A4A")
CACTUS = "#3FA85A"


def saguaro(height, arms):
    def limb(path, radius):
        return tube(path, [radius] * (len(path) - 2) + [radius * 0.9, radius * 0.25], 5, caps=False).smoothed()

    thick = height * 0.085
    trunk = limb([(0, -ROOT_DEPTH, 0), (0, height - thick, 0), (0, height, 0)], thick)
    branches = (
        limb(
            [(0, low, 0), (reach * 0.75, low, 0), (reach, low + 0.6, 0), (reach, high - 0.4, 0), (reach, high, 0)],
            thick * 0.72,
        ).turned(y=turn)
        for low, high, reach, turn in arms
    )
    return join(trunk, branches).graded(darker(CACTUS, 0.35), "#6CCB6A")


def barrel_cacti():
    plant = puff(0.8, CACTUS, 1, sides=6, squash=1.2).moved(y=0.55) + sphere(0.26, 4, 2).coloured("#FF5FA0").moved(
        y=1.55
    )
    return plant, plant.scaled(0.65).moved(0.4, 0, 1.2)


def agave():
    leaf = lathe([(0, 2.1), (0.24, 0.5), (0.1, -0.4)], 3, 180).graded("#4F8F6A", "#A8D68A")
    return leaf.turned(z=48).ringed(5), leaf.turned(z=16, y=30).ringed(3)


def layered(profile, seed, sides=7):
    """Sandstone, in bands."""
    return roughened(banded(profile, STRATA, sides), profile[-1][0] * 0.07, seed, crease=1)


def rock_arch():
    angles = np.linspace(0, np.pi, 11)
    path = np.column_stack([np.cos(angles) * (WALL_LINE + 6.5), np.abs(np.sin(angles)) ** 0.6 * 17 - 3, angles * 0])
    span = roughened(tube(path, 2.2 + 2.2 * np.cos(angles) ** 2, 6, caps=False), 0.45, 3, crease=1)
    return span.graded("#B5482A", "#EE9A55")


def water_tower():
    tank = banded(
        [(0, 14.6), (3.3, 12.8), (2.8, 12.8), (2.8, 11), (2.8, 10), (2.8, 8.4), (0, 8.2)],
        (RACE_RED, RACE_RED, "#B98552", COIN, "#B98552", "#6B482E"),
    )
    leg = rod((1.8, 8.4, 1.8), (2.7, -ROOT_DEPTH, 2.7), 0.2, "#6B482E") + rod(
        (1.9, 7.5, 1.9), (2.5, 1, -2.5), 0.1, "#6B482E", 3
    )
    return tank, leg.ringed(4)


def sundial():
    dial = banded(
        [(0, 2.6), (11, 2.6), (11, 1.4), (12.4, 1.4), (12.6, -ROOT_DEPTH)],
        ("#F7DFB0", "#1F8F8A", "#F2CFA0", "#D98A4A"),
        12,
    )
    gnomon = extrude([(-8, 2.6), (8, 2.6), (4, 9), (8, 22)], 1.4, crease=1).graded("#E09A10", COIN).turned(y=60)
    return dial, gnomon, block(1.2, 3, 1.2, RACE_RED, 2.6).moved(z=9.8).ringed(12)


def adobe():
    clay = "#F2CFA0"
    rafters = (beam(0.9, 0.25, 0.25, "#6B482E").moved(3.7, 3.3, z) for z in np.linspace(-3.6, 3.6, 5))
    windows = (
        pane(1.1, 1.1, SKY).moved(x, y, z) for x, y, z in ((3.55, 1.9, -2.8), (3.55, 1.9, 2.8), (1.55, 5.4, 1.5))
    )
    upstairs = block(5, 3, 5, clay, 4).moved(-1, 0, 1.5)
    return (
        block(7, 4 + ROOT_DEPTH, 9, clay, -ROOT_DEPTH),
        upstairs,
        rafters,
        windows,
        pane(1.4, 3, "#1F8F8A").moved(3.55, 1),
    )


emit("Saguaro", saguaro(7.5, [(2.8, 5.8, 1.7, 10), (3.8, 6.4, 1.5, 185)]))
emit("YoungSaguaro", saguaro(4.8, [(1.9, 3.8, 1.2, 160)]))
emit("BarrelCacti", *barrel_cacti())
emit("Agave", *agave())
emit("RedRocks", rocks(2, "#D9703F", 1))
emit("RedBoulders", rocks(4.2, "#C9582F", 4, top="#EE9A55"))
emit(
    "Hoodoo", layered([(0, 14), (3, 13), (3.2, 11.4), (1.4, 10.6), (2.2, 7), (2, 4.5), (3.2, 2), (4.6, -2)], 2, sides=6)
)
emit("Butte", layered([(0, 27), (8.5, 26), (10, 22), (9.6, 18), (11, 13), (11.6, 9), (15, 4), (20, -3)], 5, sides=8))
emit(
    "Mesa",
    layered(
        [(0, 16), (13, 15.5), (14.4, 13), (14, 10.5), (15.4, 8), (16, 5.5), (18.5, 2.5), (22, -3)], 8, sides=9
    ).scaled(0.8, 1, 1.1),
)
emit("RockArch", rock_arch())
emit("WaterTower", *water_tower())
emit("Sundial", *sundial())
emit("GiantSaguaro", saguaro(7.5, [(2.6, 5.6, 1.8, 80), (3.6, 6.6, 1.6, 265)]).scaled(2.6))
emit("Adobe", *adobe())
slopes = [(236, -5, -5), (256, 8, 11), (300, 8, 20), (352, 10, 22), (360, 6, 54), (400, 8, 50), (460, -5, -5)]
emit(
    "DesertHills",
    hills(slopes, [(0, "#EDBE72"), (17, "#EDB468"), (21, "#D9703F"), (36, "#C9582F"), (50, "#E58347")], seed=2),
)
