"""Streets closed for the day."""

import numpy as np

from art.colour import COIN, INK, PANEL, PAPER, RACE_RED, WHITE
from art.model import cylinder, join, lathe, quad, rounded_box, sphere, tube
from Workshop.Scenery import atlas
from Workshop.Scenery.atlas import blank, printed
from Workshop.Scenery.parts import WALL_LINE, banded, beam, block, crown, emit, halo, on_road_side, pane, post, rod

ROOFING = "#7C8499"


def clad(width, height, cell, y=0.0):
    """Four printed walls under a flat roof."""
    walls = printed(quad(width, height), cell).moved(0, y + height / 2, -width / 2).ringed(4)
    return walls + blank(quad(width, width).turned(x=90).coloured(ROOFING).moved(y=y + height))


def upper_floors(cell, share):
    left, top, width, height = cell
    return left, top, width, height * share


def tower(style, width, height):
    cell = atlas.TOWERS[style]
    crown = clad(width * 0.66, height * 0.2, upper_floors(cell, 0.245), height)
    ledge = beam(width + 0.8, 0.6, width + 0.8, PAPER).moved(y=height + 0.2)
    mast = rod((0, height * 1.2, 0), (0, height * 1.2 + 7, 0), 0.18, RACE_RED, 3)
    return clad(width, height, cell), crown, blank(ledge + mast)


def shops(first, second):
    def shop(style, height):
        cornice = beam(9.5, 0.5, 9.0, PAPER).moved(y=height) + block(2, 1.6, 2.4, ROOFING, height).moved(-1, 0, 1.5)
        return clad(8.9, height, atlas.SHOPS[style]) + blank(cornice)

    return shop(first, 13).moved(z=-4.5), shop(second, 11.6).moved(z=4.5)


def hotel():
    sign = on_road_side(printed(quad(13, 6.5), atlas.ADVERTS[7])).moved(4.25, 30)
    frame = join(beam(0.4, 7, 13.6, INK).moved(4, 30), (rod((3.8, 27, z), (3.8, 24, z), 0.25, INK) for z in (-5, 5)))
    left, top, width, height = atlas.TOWERS[1]
    return clad(16, 25, (left, top + height * 0.385, width, height * 0.615)), sign, blank(frame)


def street_lamp():
    arm = tube([(0, 7, 0), (0.3, 8, 0), (1.2, 8.5, 0), (3, 8.6, 0)], 0.09, 3, caps=False).smoothed().coloured(PANEL)
    lantern = beam(1.2, 0.22, 0.55, PANEL).moved(3.2, 8.62) + beam(1, 0.2, 0.42, "#FFF3B0").moved(3.2, 8.42)
    return (
        post(0.16, 7, PANEL, taper=0.6),
        arm,
        lantern,
        beam(0.9, 2, 0.04, COIN).graded(RACE_RED, COIN).moved(0.6, 5.4),
    )


def street_tree():
    return (
        block(1.8, 0.7, 1.8, PAPER),
        post(0.2, 3.4, "#7A5233"),
        crown(2.1, "#55C044", 2, sides=8, squash=1).moved(y=4.8),
    )


def bus():
    body = rounded_box(2.6, 2.9, 9, 0.35, 1).graded("#E09A10", COIN).moved(y=1.9)
    glass = join(pane(1.3, 1, "#2B4A7A").moved(1.32, 2.45, z) for z in np.linspace(-3.2, 3.2, 5)).mirrored()
    screens = quad(2, 1.2).coloured("#2B4A7A").moved(0, 2.4, -4.52).ringed(2)
    return (
        body,
        glass,
        screens,
        (cylinder(0.55, 2.7, 7).turned(z=90).coloured(INK).moved(0, 0.55, z) for z in (-2.8, 2.8)),
    )


def spire():
    profile = [(0, 96), (0.5, 78), (1.6, 76), (7.5, 71), (8, 68), (7.5, 66), (2, 61), (2.8, 14), (7, 0)]
    return banded(profile, (RACE_RED, WHITE, RACE_RED, "#6FD0F0", WHITE, RACE_RED, PAPER, "#C9D2E3"))


def fountain():
    basin = banded([(0, 0.7), (4.4, 0.7), (4.4, 1), (5, 1), (5, 0)], ("#4FC8F0", PAPER, PAPER, "#C9D2E3"), 12)
    jet = lathe([(0, 5.2), (1.1, 4.8), (1.9, 3.6), (2.2, 2.6), (0.5, 2.1), (0.8, 0.6)], 8, 180).graded("#8FDCF8", WHITE)
    return basin, jet, sphere(0.5, 5, 3).coloured(WHITE).moved(y=5.5)


def neon_hoop(colour):
    side, top = WALL_LINE + 1.6, 9
    path = [
        (-side, -1, 0),
        (-side, top - 3, 0),
        (-side + 3, top, 0),
        (side - 3, top, 0),
        (side, top - 3, 0),
        (side, -1, 0),
    ]
    return tube(path, 0.32, 5, caps=False).smoothed().coloured(colour)


def skyline():
    random = np.random.default_rng(5)
    blocks = []
    for radius, count, tallest in ((275, 40, 62), (345, 44, 105)):
        for i in range(count):
            height = random.uniform(0.5, 1) * tallest
            building = clad(random.uniform(26, 36), height, atlas.TOWERS[random.integers(4)]).turned(
                y=random.uniform(-25, 25)
            )
            blocks.append(building.moved(z=radius + random.uniform(-12, 12)).turned(y=360 * i / count))
    return blocks


for name, style, width, height in (
    ("White", 0, 17, 42),
    ("Brick", 1, 15, 32),
    ("Glass", 2, 18, 54),
    ("Sandstone", 3, 15, 36),
):
    emit(f"Tower{name}", *tower(style, width, height))
emit("ShopsPizza", *shops(0, 1))
emit("ShopsSweets", *shops(2, 3))
emit("Hotel", *hotel())
emit("StreetLamp", *street_lamp())
emit("StreetLampGlow", halo(2.4, "#FFD98A").moved(3.2, 8.3))
emit("StreetTree", *street_tree())
emit("NeonPink", neon_hoop("#FF4FC8"))
emit("NeonCyan", neon_hoop("#3FF0FF"))
emit("Bus", *bus())
emit("Spire", spire())
emit("Fountain", *fountain())
emit("Skyline", skyline())
