"""Where the drivers of an online race meet: four plinths on the start line at dusk, before a turning globe."""

import backdrops
import numpy as np
from backdrops import BACK, FRONT, PLACES, PLINTH_RADIUS, SKY_HEIGHT, SKY_WIDTH, WIDTH
from Garage import furniture as f
from Garage.paintwork import painted

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, darker, lighter
from art.model import (
    Clip,
    Material,
    Node,
    Pose,
    box,
    cone,
    cylinder,
    emit_model,
    extrude,
    join,
    lathe,
    occluded,
    quad,
    sheet,
    sphere,
    star,
    torus,
    tube,
)

PLINTH_HEIGHT = 0.26
COLOURS = (RACE_RED, SKY, COIN, GO)
GLOBE_CENTRE, GLOBE_RADIUS = (0, 2.2, 5.6), 1.5
TURN_SECONDS = 48
random = np.random.default_rng(7)


def plinth(colour):
    r, h = PLINTH_RADIUS, PLINTH_HEIGHT
    rim = lathe([(r - 0.09, h), (r - 0.03, h), (r, h - 0.03), (r, h - 0.08)], 32).coloured(PAPER)
    drum = lathe([(r - 0.015, h - 0.08), (r - 0.015, 0.05)], 32).coloured(colour)
    foot = lathe([(r - 0.015, 0.05), (r + 0.02, 0.04), (r + 0.02, 0)], 32).coloured(INK)
    stars = extrude(star(0.05, 0.024), 0.02).moved(0, 0.113, -r + 0.012).coloured(PAPER).ringed(12)
    return join(rim, drum, foot, stars)


def plinth_top(colour):
    r = PLINTH_RADIUS - 0.09
    top = lathe([(0, PLINTH_HEIGHT), (r, PLINTH_HEIGHT)], 32).coloured(lighter(colour, 0.2))
    return top.mapped(lambda x, y, z: (0.5 + x / (2 * r), 0.5 - z / (2 * r)))


def fan():
    colour = random.choice(f.BRIGHTS + (PAPER,))
    skin = random.choice(("#FFD2A8", "#E0A070", "#9A6240"))
    body = cone(0.12, 0.24, 5, top_radius=0.08).coloured(colour) + sphere(0.085, 6).moved(y=0.31).coloured(skin)
    if random.random() < 0.25:
        pole = box(0.015, 0.4, 0.015).moved(y=0.2).coloured(PAPER)
        flag = extrude([(0, 0.4), (0.22, 0.33), (0, 0.26)], 0.01).coloured(random.choice(f.BRIGHTS))
        body += (pole + flag).turned(z=random.uniform(-25, 10)).moved(0.12, 0.2)
    return body.scaled(random.uniform(0.9, 1.1))


def grandstand(length=7.2, rows=4):
    """Its left end is at x = 0."""
    parts = []
    for row in range(rows):
        top, z = 0.4 + 0.27 * row, 0.4 * row
        parts.append(box(length, top, 0.4).moved(length / 2, top / 2, z).coloured(darker(GEM, 0.55 - 0.06 * row)))
        seats = np.arange(0.2 + 0.15 * (row % 2), length - 0.1, 0.31)
        parts += [fan().moved(x + random.uniform(-0.03, 0.03), top, z) for x in seats]
    boards = np.arange(0.3, length, 0.6)
    parts += [f.block(0.6, 0.46, 0.08, (RACE_RED, PAPER)[i % 2]).moved(x, 0, -0.3) for i, x in enumerate(boards)]
    return join(parts)


def truss(height):
    corners = [(x, z) for x in (-0.13, 0.13) for z in (-0.13, 0.13)]
    rails = (tube([(x, 0, z), (x, height, z)], 0.028, 5) for x, z in corners)
    zigzag = [(0.13 * (-1) ** i, y, -0.13) for i, y in enumerate(np.arange(0, height, 0.26))]
    braces = (tube([a, b], 0.016, 4, caps=False) for a, b in zip(zigzag, zigzag[1:]))
    return join(rails, braces).coloured(f.STEEL) + f.block(0.5, 0.14, 0.5, PANEL)


def chequered_flag():
    cells = (
        box(0.13, 0.13, 0.015).moved(0.09 + 0.13 * i, 1.9 - 0.13 * j + 0.03 * np.sin(i * 1.2), 0.04 * np.cos(i * 1.2))
        for i in range(6)
        for j in range(4)
    )
    cloth = (cell.coloured((PAPER, INK)[(n + n // 4) % 2]) for n, cell in enumerate(cells))
    pole = cylinder(0.022, 2, 6).moved(y=1) + sphere(0.05, 8).moved(y=2.03)
    return join(cloth, pole.coloured(COIN))


def balloons(first):
    tops = ((-0.22, 1.45, 0), (0.2, 1.55, 0.05), (0, 1.85, 0.15))
    skin = sphere(0.2, 12).scaled(1, 1.18, 1) + cone(0.035, 0.05, 6).moved(y=-0.27)
    return join(
        skin.moved(*top).coloured(f.BRIGHTS[(first + i) % 5]) + tube([(0, 0, 0), top], 0.006, 3).coloured(PAPER)
        for i, top in enumerate(tops)
    )


def string_of_lights(span, sag, count):
    along = np.linspace(-0.5, 0.5, count)
    wire = np.column_stack([along * span, sag * (4 * along**2 - 1), along * 0])
    bulbs = (
        sphere(0.05, 6).moved(x, y - 0.05).coloured(lighter(f.BRIGHTS[i % 5], 0.55)) for i, (x, y, _) in enumerate(wire)
    )
    return join(tube(wire, 0.008, 3).coloured(INK), bulbs)


def toy_kart(colour):
    """Driving along x."""
    wheels = (cylinder(0.06, 0.06, 8).turned(x=90).moved(x, 0.06, z) for x in (-0.14, 0.15) for z in (-0.12, 0.12))
    helmet = sphere(0.08, 8).moved(-0.04, 0.22).coloured(PAPER)
    return join(f.block(0.44, 0.1, 0.2, colour, 0.035).moved(y=0.05), join(wheels).coloured(INK), helmet)


def orbit():
    """A circuit around the globe."""
    r = GLOBE_RADIUS + 0.5
    road = lathe([(r - 0.2, 0), (r + 0.2, 0)], 48).coloured("#4A4E78")
    kerb = join(
        box(0.27, 0.09, 0.06).moved(z=-r - 0.2).turned(y=i * 360 / 56).coloured((RACE_RED, PAPER)[i % 2])
        for i in range(56)
    )
    karts = (
        toy_kart(COLOURS[i % 4]).moved(z=-r).turned(y=angle)
        for i, angle in enumerate((0, 22, 100, 130, 190, 250, 275, 310))
    )
    return join(road, road.flipped().moved(y=-0.01), kerb, karts)


def globe_stand():
    x, y, z = GLOBE_CENTRE
    neck = y - GLOBE_RADIUS + 0.15
    steps = cylinder(1.5, 0.2, 24, bevel=0.03).moved(y=0.1).coloured(PANEL)
    cup = lathe([(0.75, neck), (0.45, neck - 0.2), (0.4, 0.4), (0.9, 0.2)], 20).coloured(COIN)
    return join(steps, cup, torus(1.5, 0.04, 24, 4).moved(y=0.2).coloured(COIN)).moved(x, 0, z)


def both_sides(piece):
    return [piece, piece.scaled(-1, 1, 1)]


standing = [
    globe_stand(),
    *both_sides(truss(4.4).moved(3.75, 0, 2.6)),
    *both_sides(f.tyre_stack(3).moved(3.2, 0, 1.1)),
    *both_sides(f.tyre_stack(2).moved(3.7, 0, 0.75)),
    *both_sides(f.tyre_stack(4).moved(5.2, 0, 1.9)),
    f.tool_chest(RACE_RED).turned(y=-12).moved(-4.55, 0, 2.3),
    f.oil_drum(SKY).moved(4.55, 0, 2.2),
    f.traffic_cone().turned(y=20).moved(-4.3, 0, 0.1),
    f.traffic_cone().turned(y=-10).moved(4.45, 0, 0.2),
]
trimmings = join(
    both_sides(chequered_flag().turned(z=-14).moved(3.2, 0.2, 1.1)),
    balloons(0).moved(-5.2, 0.6, 1.9),
    balloons(2).moved(5.2, 0.6, 1.9),
    (f.bunting(5, 0.5, 18).moved(x, 3.45, 2.6) for x in (-6.25, 6.25)),
)
stands = join(grandstand().moved(2.3, 0, 6.2), grandstand().moved(-9.5, 0, 6.2)).shaded(0.85)
lights = join(string_of_lights(7.5, 0.42, 26).moved(x, 3.95, 2.5) for x in (-7.5, 0, 7.5))
ground = sheet([[(x, 0, z) for x in (-WIDTH / 2, WIDTH / 2)] for z in (BACK, FRONT)])
plinths = list(zip(PLACES, COLOURS))


def turning(t):
    return {"globe": Pose(rotation=(0, -360 * t, 0)), "orbit": Pose(rotation=(0, -1440 * t, 0))}


props, lacquer = Material("props", gloss=0), Material("lacquer", gloss=0.5)
world = [
    Node("globe", sphere(GLOBE_RADIUS, 40), Material("globe", texture=backdrops.globe(), gloss=0.3)),
    Node("orbit", orbit(), props),
]
emit_model(
    Node("props", join((occluded(piece, ground=0) for piece in standing), trimmings, stands), props),
    Node("plinths", join(plinth(colour).moved(x) for x, colour in plinths), lacquer),
    Node("axis", position=GLOBE_CENTRE, rotation=(-24, 0, 10), children=world),
    painted("plinth tops", join(plinth_top(colour).moved(x) for x, colour in plinths), backdrops.plinth_top()),
    painted("lights", lights),
    painted("tarmac", ground, backdrops.tarmac([piece.bounds() for piece in standing[1:]])),
    painted("sky", quad(SKY_WIDTH, SKY_HEIGHT).moved(0, SKY_HEIGHT / 2 - 0.8, 12), backdrops.sky()),
    clips=[Clip.sampled("turn", TURN_SECONDS, turning, rate=1, loops=True)],
)
