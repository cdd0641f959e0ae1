"""What stands about in the garage. Each piece stands on y = 0 with its front towards -z."""

import numpy as np

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, darker, lighter
from art.model import box, cone, cylinder, extrude, fillet, join, lathe, rounded_box, sphere, torus, tube

STEEL = "#C3CCDC"
RUBBER = "#343948"
WOOD = "#E5A55C"
BRIGHTS = (RACE_RED, COIN, GO, SKY, GEM)


def block(width, height, depth, colour, radius=0.02):
    return rounded_box(width, height, depth, radius, steps=1).moved(y=height / 2).coloured(colour)


def tyre(band=COIN):
    """Lying on its side, 0.2 m thick."""
    wall = [(0.12, 0.17), (0.16, 0.2), (0.23, 0.2), (0.27, 0.16), (0.27, 0.04), (0.23, 0), (0.12, 0)]
    rim = lathe([(0, 0.15), (0.04, 0.15), (0.05, 0.11), (0.1, 0.11), (0.125, 0.18)], 12)
    stripe = lathe([(0.185, 0.203), (0.21, 0.203)], 14)
    return join(lathe(wall, 14, crease=60).coloured(RUBBER), rim.coloured(STEEL), stripe.coloured(band))


def tyre_stack(count):
    return join(tyre(BRIGHTS[i % 2]).moved(0.025 * (-1) ** i, 0.2 * i, 0.015 * (i % 3)) for i in range(count))


def tyre_rack():
    posts = block(0.06, 1.75, 0.06, COIN).moved(x=0.95).mirrored()
    parts = [posts.moved(z=z) for z in (-0.2, 0.2)]
    for level, height in enumerate((0.12, 0.82)):
        parts.append(block(1.96, 0.05, 0.46, SKY).moved(y=height))
        upright = (tyre(BRIGHTS[(i + level) % 5]).moved(y=-0.1).turned(x=90, y=18) for i in range(3))
        parts += [wheel.moved(0.59 * (i - 1), height + 0.32) for i, wheel in enumerate(upright)]
    parts.append(block(1.96, 0.05, 0.46, SKY).moved(y=1.55))
    parts += [paint_tin(colour).moved(0.33 * (i - 2), 1.6, -0.05) for i, colour in enumerate(BRIGHTS)]
    return join(parts)


def paint_tin(colour):
    label = cylinder(0.104, 0.13, 10).coloured(colour)
    return (cylinder(0.1, 0.22, 10).coloured(STEEL) + label).moved(y=0.11)


def tool_chest(colour):
    parts = [block(1, 0.86, 0.55, darker(colour, 0.25), 0.04).moved(y=0.1), block(1.06, 0.06, 0.6, INK).moved(y=0.95)]
    for row in range(4):
        parts.append(block(0.88, 0.16, 0.04, colour, 0.015).moved(0, 0.17 + 0.19 * row, -0.28))
        parts.append(block(0.5, 0.03, 0.04, PAPER, 0.01).moved(0, 0.26 + 0.19 * row, -0.31))
    parts.append(cylinder(0.06, 0.05, 8).turned(z=90).moved(0.4, 0.06, -0.2).mirrored().coloured(RUBBER))
    return join(parts)


def toolbox(colour):
    handle = tube(fillet([(-0.1, 0.18, 0), (-0.1, 0.26, 0), (0.1, 0.26, 0), (0.1, 0.18, 0)], 0.04), 0.014, 5)
    lid = block(0.48, 0.07, 0.24, lighter(colour, 0.15)).moved(y=0.13)
    catch = block(0.04, 0.07, 0.02, PAPER, 0.005).moved(0.13, 0.09, -0.12).mirrored()
    return join(block(0.46, 0.14, 0.22, colour), lid, catch, handle.coloured(INK))


def spare_engine():
    fins = join(block(0.24, 0.022, 0.22, STEEL, 0.01).moved(y=0.2 + 0.04 * i) for i in range(4))
    pipe = tube(fillet([(0.1, 0.26, 0), (0.27, 0.26, 0), (0.27, 0.08, -0.05)], 0.08), 0.035, 6).coloured(COIN)
    flywheel = cylinder(0.07, 0.04, 10).turned(x=90).moved(0, 0.1, -0.13).coloured(STEEL)
    barrel = cylinder(0.07, 0.2, 8).moved(y=0.28).coloured(RUBBER)
    return join(block(0.32, 0.19, 0.24, RACE_RED, 0.05), fins, barrel, pipe, flywheel)


def workbench():
    legs = block(0.08, 0.8, 0.5, PANEL).moved(x=1).mirrored()
    crates = (block(0.5, 0.26, 0.4, colour).moved(0.6 * (i - 1), 0.2) for i, colour in enumerate((COIN, SKY, GO)))
    on_top = join(spare_engine().turned(y=-15).moved(x=-0.5), toolbox(SKY).turned(y=10).moved(x=0.55))
    boards = block(2.3, 0.09, 0.66, WOOD).moved(y=0.8) + block(2, 0.05, 0.5, WOOD).moved(y=0.15)
    return join(legs, boards, crates, on_top.moved(y=0.89))


def spanner(length):
    jaw = [(-0.07, 0.07), (-0.08, 0), (-0.025, -0.06), (0.025, -0.06), (0.08, 0), (0.07, 0.07), (0.035, 0.09)]
    head = extrude([*jaw, (0.03, 0.01), (-0.03, 0.01), (-0.035, 0.09)], 0.025).scaled(0.8)
    eye = torus(0.032, 0.016, 8, 4).turned(x=90).moved(y=-length - 0.03)
    return join(head, box(0.04, length - 0.04, 0.02).moved(y=-length / 2 - 0.02), eye).coloured(PAPER)


def screwdriver(colour):
    blade = box(0.018, 0.2, 0.018).moved(y=-0.17).coloured(PAPER)
    return cylinder(0.032, 0.17, 6, bevel=0.01).coloured(colour) + blade


def tool_board():
    """Hangs on the wall at z = 0."""
    board = block(2.2, 0.85, 0.04, WOOD) + block(2.08, 0.73, 0.05, PANEL).moved(y=0.06, z=-0.005)
    spanners = (spanner(0.42 - 0.05 * i).moved(-0.87 + 0.19 * i, 0.65) for i in range(5))
    drivers = (screwdriver(colour).moved(0.15 + 0.13 * i, 0.6) for i, colour in enumerate(BRIGHTS[:4]))
    mallet = block(0.045, 0.45, 0.04, WOOD) + block(0.24, 0.12, 0.08, RACE_RED).moved(y=0.42)
    return board + join(spanners, drivers, mallet.moved(0.83, 0.17)).moved(z=-0.06)


def trophy(colour):
    cup = lathe([(0, 0.3), (0.11, 0.36), (0.1, 0.25), (0.025, 0.17), (0.02, 0.1), (0.07, 0.07)], 10, crease=70)
    handles = torus(0.05, 0.012, 8, 4).turned(x=90).moved(0.12, 0.28).mirrored()
    return (cup + handles).coloured(colour) + block(0.17, 0.07, 0.17, INK, 0.01)


def trophy_shelf():
    cups = ((STEEL, -0.42, 1), (COIN, 0, 1.35), ("#E58A4B", 0.42, 0.9))
    return join(block(1.35, 0.05, 0.3, WOOD), (trophy(colour).scaled(size).moved(x, 0.05) for colour, x, size in cups))


def oil_drum(colour):
    hoops = (torus(0.28, 0.018, 14, 4).moved(y=y).coloured(darker(colour, 0.2)) for y in (0.02, 0.28, 0.56, 0.82))
    band = cylinder(0.283, 0.24, 14).moved(y=0.42).coloured(PAPER)
    return join(cylinder(0.28, 0.82, 14).moved(y=0.41).coloured(colour), band, hoops)


def traffic_cone():
    orange = "#FF7A1F"
    band = cone(0.1, 0.1, 10, top_radius=0.074).moved(y=0.19).coloured(PAPER)
    return join(block(0.34, 0.04, 0.34, orange), cone(0.14, 0.44, 10, top_radius=0.03).coloured(orange), band)


def fuel_can(colour):
    handle = tube(fillet([(-0.1, 0.36, 0), (-0.1, 0.45, 0), (0.04, 0.45, 0), (0.04, 0.36, 0)], 0.04), 0.018, 5)
    spout = cylinder(0.035, 0.1, 6).turned(z=-35).moved(0.12, 0.4).coloured(INK)
    return block(0.32, 0.38, 0.17, colour, 0.05) + handle.coloured(colour) + spout


def lockers():
    door = join(
        block(0.48, 1.75, 0.45, SKY, 0.03),
        (box(0.28, 0.025, 0.02).moved(0, 1.4 + 0.07 * i, -0.225).coloured(PANEL) for i in range(3)),
        block(0.035, 0.16, 0.04, PAPER, 0.01).moved(0.15, 0.85, -0.23),
    )
    return join(door.moved(x=0.5 * i) for i in (-1, 0, 1))


def lamp():
    """Hangs from far above; its bulb is at the origin."""
    shade = lathe([(0, 0.24), (0.07, 0.23), (0.1, 0.15), (0.24, 0.08), (0.3, -0.02)], 12, crease=70)
    inside = lathe([(0.3, -0.02), (0, 0.06)], 12).coloured(PAPER)
    flex = box(0.02, 2, 0.02).moved(y=1.2).coloured(INK)
    return join(shade.coloured(RACE_RED), inside, flex, sphere(0.09, 8).coloured("#FFF6C8"))


def bunting(span, sag, flags):
    """A string along x, with its ends at y = 0."""
    along = np.linspace(-0.5, 0.5, flags + 1)
    string = np.column_stack([along * span, sag * (4 * along**2 - 1), along * 0])
    pennants = (
        extrude([left[:2], right[:2], (left[:2] + right[:2]) / 2 - (0, 0.26)], 0.005).coloured(BRIGHTS[i % 5])
        for i, (left, right) in enumerate(zip(string, string[1:]))
    )
    return join(tube(string, 0.008, 3).coloured(PAPER), pennants)
