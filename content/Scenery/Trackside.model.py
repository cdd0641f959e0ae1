"""The furniture of every circuit."""

import numpy as np

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, WHITE
from art.model import circle, cone, extrude, join, lathe, polygon, quad, sheet, sphere, tube
from Workshop.Scenery import atlas
from Workshop.Scenery.atlas import blank, printed
from Workshop.Scenery.parts import (
    ROOT_DEPTH,
    WALL_LINE,
    banded,
    beam,
    block,
    emit,
    gored,
    halo,
    on_road_side,
    post,
    rod,
    two_sided,
)

STEEL = "#C9D2E3"
LEG = WALL_LINE + 1.9


def sag(x):
    return 6.4 + 1.6 * (x / LEG) ** 2


FLAGS_ON_A_LINE = [
    (x, sag(x), (RACE_RED, COIN, SKY, GO, WHITE)[i % 5]) for i, x in enumerate(np.linspace(-12.6, 12.6, 19))
]


def both_ways(face):
    """For what hangs over the road, and is read from either direction."""
    return face + face.turned(y=180)


def pennant(colour):
    return post(0.06, 2.6, STEEL, 3).moved(y=ROOT_DEPTH) + two_sided(
        polygon([(0, 2.7), (0, 3.8), (1.8, 3.25)])
    ).coloured(colour)


def gantry():
    tower = join(
        block(2.2, 2.4, 2.2, PANEL, -ROOT_DEPTH),
        (block(1.6, 1.2, 1.6, (RACE_RED, WHITE)[i % 2], 1.2 + 1.2 * i) for i in range(7)),
        beam(2.2, 0.4, 2.2, PANEL).moved(y=9.7),
        pennant(COIN).moved(y=9.2),
    )
    frame = tower.moved(x=LEG).mirrored() + beam(2 * LEG, 3.1, 1.0, PANEL).moved(y=7.7)
    left, top, _, height = atlas.CHEQUER
    squares = (
        printed(quad(3.9, 1.3), (left, top, height * 3, height)).moved(x * 11.05, y, -0.54)
        for x in (-1, 1)
        for y in (7.05, 8.35)
    )
    return blank(frame), both_ways(join(squares))


def bridge(banner, colour):
    leg = block(1.0, 7 + ROOT_DEPTH, 1.0, colour, -ROOT_DEPTH) + sphere(0.75, 6, 4).coloured(WHITE).moved(y=9)
    frame = leg.moved(x=LEG).mirrored() + beam(2 * LEG + 1.4, 2.2, 1.1, colour).moved(y=7.3)
    cloths = join(
        printed(quad(13, 1.7), atlas.BANNERS[banner + i]).moved(x, 7.3, -0.6) for i, x in enumerate((-6.7, 6.7))
    )
    return blank(frame), both_ways(cloths)


def arch(colours):
    angles = np.linspace(0, np.pi, 15)
    path = np.column_stack([np.cos(angles) * (LEG + 1), np.sin(angles) ** 0.6 * 11.5 - ROOT_DEPTH, angles * 0])
    hoop = tube(np.nan_to_num(path), 1.15, 7, caps=False).smoothed()

    def band(x, y, _z):
        return (
            np.arctan2((y + ROOT_DEPTH).clip(0) ** (1 / 0.6) / 11.5 ** (1 / 0.6), x / (LEG + 1)) / np.pi * 14
        ).astype(int)

    return join(hoop.where(lambda *p, i=i: band(*p) % 2 == i).coloured(colour) for i, colour in enumerate(colours))


def grandstand(canopy):
    length, tiers = 22, 5
    people = (
        on_road_side(printed(quad(length, 1.35), atlas.CROWDS[i % 4])).turned(z=22).moved(3.2 - 1.25 * i, 2.3 + 1.1 * i)
        for i in range(tiers)
    )
    side = extrude([(4, -ROOT_DEPTH), (4, 2.2), (-2.6, 8), (-3.2, 8), (-3.2, -ROOT_DEPTH)], 0.4).graded(STEEL, WHITE)
    core = extrude([(3.9, -ROOT_DEPTH), (3.9, 1.6), (2.9, 1.6), (-3, 6.9), (-3, -ROOT_DEPTH)], length).coloured(STEEL)
    edges = np.linspace(-length / 2 - 0.6, length / 2 + 0.6, 10)
    arc = [(-3.6, 9.2), (-1, 10.7), (2.2, 11), (4.6, 10.4), (4.7, 9.7)]
    stripes = (
        two_sided(sheet([[(x, y, z) for z in pair] for x, y in arc], crease=80)).coloured((canopy, WHITE)[i % 2])
        for i, pair in enumerate(zip(edges, edges[1:]))
    )
    ends = (
        join(
            side,
            rod((-3, 7, 0), (-3, 9.5, 0), 0.16, STEEL),
            rod((3.7, 2, 0), (3.7, 10.6, 0), 0.13, STEEL),
            pennant(COIN).moved(0, 9.9),
        ).moved(z=z)
        for z in (-length / 2, length / 2)
    )
    hoardings = (
        on_road_side(printed(quad(11, 1.4), atlas.BANNERS[i * 4])).moved(3.96, 1.0, z)
        for i, z in enumerate((-5.5, 5.5))
    )
    return blank(join(core, stripes, ends)), people, hoardings


def garages():
    body = block(8, 7.5 + ROOT_DEPTH, 20, PAPER, -ROOT_DEPTH) + beam(9.6, 0.5, 21, RACE_RED).moved(0.5, 7.7)
    lookout = (
        block(4.4, 2.2, 6, "#5AA9E0", 7.9) + beam(5.6, 0.4, 7.2, WHITE).moved(y=10.3) + pennant(RACE_RED).moved(y=10)
    )
    ends = both_ways(printed(quad(6.4, 3.2), atlas.ADVERTS[1]).moved(0, 4.6, -10.05))
    return blank(body + lookout.moved(z=5)), on_road_side(printed(quad(20, 7.5), atlas.GARAGE)).moved(4.05, 3.7), ends


def board_frame():
    """White round the picture and dark behind it, since a board is lit from within after dark."""
    legs = (post(0.2, 3.6, PANEL).moved(-0.1, 0, z) for z in (-2.8, 2.8))
    rim = beam(0.1, 4.4, 8.4, WHITE).moved(0.1, 5.1)
    back = beam(0.2, 4.4, 8.4, PANEL).moved(-0.05, 5.1)
    return blank(join(legs, rim, back))


def board_face():
    return on_road_side(quad(8, 4)).moved(0.2, 5.1)


def chevrons():
    """Stands across the verge outside a bend and points at the road, so it is right whichever way the race runs."""
    face = two_sided(printed(quad(2.8, 1.4), atlas.CHEVRONS).moved(y=2.1))
    return face, blank(post(0.07, 1.4, STEEL, 3).moved(x=1).mirrored())


def flag(colour, tip):
    cloth = polygon([(0, 1.6), (0, 6.2), (-0.7, 6.0), (-1.15, 5.3), (-1.25, 4), (-1.1, 2)]).graded(colour, tip)
    return post(0.06, 6.3, WHITE, 3), two_sided(cloth)


def floodlight():
    bulbs = (
        on_road_side(quad(0.7, 0.55)).coloured("#FFFBE0").moved(0.24, y, z)
        for y in (-0.36, 0.36)
        for z in (-0.9, 0, 0.9)
    )
    head = join(beam(0.4, 1.7, 3, PANEL), bulbs).turned(z=-22).moved(0.3, 12)
    return post(0.24, 11.6, STEEL, 5, taper=0.55), head


def marquee(colour):
    top = gored([(0, 5.6), (1.2, 4.2), (3.6, 2.9), (3.6, 2.4)], (colour, WHITE), 10)
    return top, lathe([(3.2, 2.6), (3.3, -ROOT_DEPTH)], 10).graded(STEEL, PAPER), pennant(COIN).scaled(0.6).moved(y=5)


def tyre_stacks():
    def stack(colours):
        profile = [(0, 1.2), (0.32, 1.5), *((0.62, y) for y in (1.45, 0.95, 0.45, -ROOT_DEPTH))]
        return banded(profile, (INK, *colours[:1], *colours), 7)

    return stack((RACE_RED, WHITE, RACE_RED)).moved(z=-0.65), stack((WHITE, SKY, WHITE)).moved(z=0.65)


def bunting():
    line = tube([(x, sag(x), 0) for x in np.linspace(-LEG, LEG, 9)], 0.035, 3, caps=False).coloured(INK)
    cloth = two_sided(polygon([(-0.5, 0), (0.5, 0), (0, -1.15)]))
    # The poles go deep, for the low side of a banked bend.
    poles = rod((LEG, -3.5, 0), (LEG, sag(LEG) + 0.3, 0), 0.11, WHITE).mirrored()
    return line, poles, (cloth.coloured(colour).turned(z=x * 0.9).moved(x, y) for x, y, colour in FLAGS_ON_A_LINE)


def night_sky():
    """Further off than the painted horizon, whose hills and clouds pass in front of it."""
    random, distance = np.random.default_rng(7), 560

    def hung(shape, bearing, elevation):
        return shape.moved(z=distance).turned(x=-elevation).turned(y=bearing)

    spark = polygon([(0, 1), (0.8, 0), (0, -1), (-0.8, 0)])
    stars = (
        hung(spark.scaled(random.uniform(0.7, 1.6)).coloured(random.choice((WHITE, "#BFD8FF", "#FFEFC0"))), *place)
        for place in random.uniform((0, 7), (360, 42), (320, 2))
    )
    craters = (
        polygon(circle(radius, 8)).coloured("#E5DDB8").moved(x, y, -2)
        for x, y, radius in ((-7, 6, 5), (8, -3, 3.5), (-2, -11, 3))
    )
    return stars, hung(join(polygon(circle(22, 24)).coloured("#FFF8DC"), craters), 320, 21)


def balloon(colours):
    envelope = gored([(0, 15), (3.4, 14.2), (5.6, 11.6), (5.8, 8.8), (4, 5.2), (1.2, 2.4)], colours)
    ropes = rod((0.6, 0.8, 0.6), (0.9, 2.6, 0.9), 0.05, INK, 3).ringed(4)
    return envelope, ropes, beam(1.5, 1.1, 1.5, "#A9743F").moved(y=0.4), cone(1.2, 0.1, 6).coloured(INK).moved(y=2.4)


emit("Gantry", *gantry())
emit("GantryBanner", both_ways(quad(18, 2.6).moved(0, 7.7, -0.55)))
emit("BridgeBlue", *bridge(4, SKY))
emit("BridgeYellow", *bridge(6, COIN))
emit("Arch", arch((COIN, RACE_RED)))
emit("StandRed", *grandstand(RACE_RED))
emit("StandBlue", *grandstand(SKY))
emit("StandGreen", *grandstand("#2FB85A"))
emit("StandYellow", *grandstand("#FFB01F"))
emit("Garages", *garages())
emit("SignFrame", board_frame())
emit("SignFace", board_face())
for sponsor, cell in (("Varnoth", 4), ("Grippo", 5), ("Fizzwhizz", 6)):
    emit(f"Board{sponsor}", board_frame(), printed(board_face(), atlas.ADVERTS[cell]))
emit("Chevrons", *chevrons())
for name, colours in {"Red": (RACE_RED, "#FF7A2F"), "Yellow": ("#FF9F1F", "#FFE14F"), "Blue": ("#2F6BFF", SKY)}.items():
    emit(f"Flag{name}", *flag(*colours))
emit("Floodlight", *floodlight())
emit("FloodlightGlow", halo(4.6, "#FFF3D0").moved(0.9, 11.8))
emit("Bunting", *bunting())
emit("BuntingGlow", (halo(0.75, colour).moved(x, y + 0.05, -0.05) for x, y, colour in FLAGS_ON_A_LINE[::2]))
emit("Stars", *night_sky())
emit("MarqueeRed", *marquee(RACE_RED))
emit("MarqueeBlue", *marquee(SKY))
emit("TyreStacks", *tyre_stacks())
emit("BalloonRed", *balloon((RACE_RED, COIN)))
emit("BalloonPurple", *balloon((GEM, WHITE, SKY)))
