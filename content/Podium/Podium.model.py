"""The stage on which races are celebrated. Its floor is at y = 0, and it faces -z; Scenes/Trophy.json has the places."""

import numpy as np

from art.colour import COIN, GEM, GO, INK, PANEL, PAPER, RACE_RED, SKY, WHITE
from art.model import (
    Material,
    Node,
    cone,
    cylinder,
    emit_model,
    extrude,
    fillet,
    join,
    lathe,
    occluded,
    polygon,
    quad,
    rounded_box,
    sphere,
    spline,
    star,
    tube,
)
from art.texture import svg
from Workshop.drawing import disc, panel, ring, words

SILVER, BRONZE = "#A9B8E0", "#C9702F"
BRIGHTS = (RACE_RED, COIN, SKY, GO, GEM)
STAGE_RADIUS, STAGE_HEIGHT = 3.9, 0.25
STEP_WIDTH, STEP_DEPTH = 1.3, 1.3
WALL_HALF_WIDTH, WALL_HEIGHT, WALL_Z = 2.65, 3.1, 1.3

# (x, height, colour, metal, where the cup stands, its size), first place first
STEPS = (
    (0, 0.8, RACE_RED, COIN, 0.47, 1),
    (-STEP_WIDTH, 0.6, "#2F8CFF", SILVER, -0.45, 0.8),
    (STEP_WIDTH, 0.46, "#27B34F", BRONZE, 0.45, 0.72),
)


def step(x, height, colour):
    body = rounded_box(STEP_WIDTH - 0.04, height, STEP_DEPTH, 0.05).moved(y=height / 2 - 0.03).coloured(colour)
    top = rounded_box(STEP_WIDTH, 0.08, STEP_DEPTH + 0.08, 0.035).moved(y=height - 0.04).coloured(PAPER)
    return (body + top).moved(x=x)


def medal(place, x, height):
    size = min(height - 0.1, 0.5)
    return quad(size, size).in_atlas(place / 3, 0, 1 / 3, 1).moved(x, (height - 0.08) / 2, -STEP_DEPTH / 2 - 0.005)


def medal_faces() -> str:
    faces = (
        panel(
            256 * i,
            0,
            256,
            256,
            disc(128, 128, 126, INK),
            disc(128, 128, 116, metal),
            ring(128, 128, 98, "#FFFFFF90", 7),
            words(i + 1, 128, 128, 190, WHITE, INK),
        )
        for i, (_, _, _, metal, _, _) in enumerate(STEPS)
    )
    return svg(768, 256, *faces)


def cup(metal):
    outside = spline([(0.15, 0.56), (0.145, 0.44), (0.1, 0.33), (0.03, 0.27), (0.024, 0.18), (0.085, 0.11)], 3)
    bowl = lathe([(0, 0.45), (0.13, 0.55), (0.165, 0.575), *outside], 20, crease=50)
    handle = tube(spline([(0.14, 0.5, 0), (0.23, 0.52, 0), (0.23, 0.41, 0), (0.09, 0.33, 0)], 4), 0.017, 6)
    knop = sphere(0.046, 10).scaled(1, 0.6, 1).moved(y=0.23)
    emblem = extrude(star(0.062, 0.029), 0.03).turned(x=-10).moved(0, 0.46, -0.142).coloured(WHITE)
    plinth = rounded_box(0.22, 0.11, 0.22, 0.02, steps=1).moved(y=0.055).coloured(INK)
    return join(bowl, handle.mirrored(), knop).coloured(metal) + emblem + plinth


def stage():
    r = STAGE_RADIUS
    floor = lathe([(0, 0), (r - 0.3, 0)], 48).coloured("#3A55A8")
    trim = lathe([(r - 0.3, 0), (r - 0.2, 0)], 48).coloured(COIN) + lathe([(r - 0.2, 0), (r, 0)], 48).coloured(PANEL)
    kerb = lathe([(r, 0), (r + 0.08, -0.06), (r + 0.1, -STAGE_HEIGHT)], 48)
    stripes = (
        kerb.where(lambda x, y, z, i=i: np.floor(np.arctan2(x, z) / np.pi * 24) % 2 == i).coloured(colour)
        for i, colour in enumerate((RACE_RED, PAPER))
    )
    carpet = join(
        rounded_box(width, height, 1.95, 0.008, steps=1).moved(z=-STEP_DEPTH / 2 - 0.95).coloured(colour)
        for width, height, colour in ((1.26, 0.02, COIN), (1.12, 0.03, "#D42A35"))
    )
    return join(floor, trim, stripes).scaled(1, 1, 0.68) + carpet


def wall_outline(steps=6):
    w, h = WALL_HALF_WIDTH, WALL_HEIGHT
    arch = fillet([(w, 0), (w, h), (-w, h), (-w, 0)], 1.5, steps=steps * 2)
    return np.asarray(arch)


def balloon_arch():
    """Bunches at even distances round the wall's edge, each twisted a little further than the last."""
    edge = wall_outline()
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(edge, axis=0), axis=1))])
    for number, distance in enumerate(np.arange(0.16, along[-1], 0.235)):
        x, y = (np.interp(distance, along, edge[:, axis]) for axis in (0, 1))
        outwards = np.array([x, max(y - 1.2, 0) * 1.6, 0])
        outwards /= np.linalg.norm(outwards)
        for strand in range(3):
            twist = number * 0.9 + strand * 2 * np.pi / 3
            offset = 0.15 * (outwards * np.cos(twist) + (0, 0, np.sin(twist)))
            yield sphere(0.16, 9, 6).moved(*(offset + (x, y, WALL_Z - 0.08))).coloured((RACE_RED, PAPER, COIN)[strand])


def balloon_bunch():
    places = ((0, 2.25, 0), (-0.3, 1.95, -0.1), (0.3, 1.9, 0.05), (-0.05, 1.65, -0.25), (0.25, 2.3, 0.3))
    skin = lathe(
        [(0, 0.25), (0.11, 0.22), (0.19, 0.12), (0.2, 0), (0.14, -0.15), (0.02, -0.26), (0.035, -0.29)], 12, crease=80
    )
    return join(
        (skin.moved(*place).coloured(colour) for place, colour in zip(places, BRIGHTS)),
        (tube([(0, 0.1, 0), place], 0.006, 3).coloured(PAPER) for place in places),
        cone(0.12, 0.14, top_radius=0.07).coloured(INK),
    )


def cannon():
    barrel = cone(0.09, 0.5, top_radius=0.15).coloured(SKY) + cylinder(0.16, 0.06, bevel=0.02).moved(y=0.5).coloured(
        COIN
    )
    return barrel.turned(z=24).moved(0.2, 0.06) + sphere(0.19).scaled(1, 0.8, 1).moved(0.2, 0.03).coloured(INK)


def flower_tub():
    random = np.random.default_rng(3)
    tub = cone(0.17, 0.18, top_radius=0.22).coloured(PAPER)
    leaves = sphere(0.23, 10).scaled(1, 0.7, 1).moved(y=0.24).graded("#1F8A3E", "#5FD65A")
    blooms = (
        extrude(fillet(star(0.07, 0.04), 0.02, 1, closed=True), 0.02)
        .moved(z=-0.22)
        .turned(x=tilt)
        .turned(y=turn)
        .scaled(1, 0.8, 1)
        .moved(y=0.24)
        .coloured(random.choice((COIN, "#FF74B8", WHITE)))
        for tilt, turn in ((85, 0), *((50, a) for a in range(0, 360, 72)), *((14, a) for a in range(25, 360, 51)))
    )
    return join(tub, leaves, blooms)


steps = join(step(x, height, colour) for x, height, colour, *_ in STEPS)
cups = join(cup(metal).scaled(size).moved(x + aside, height, -0.45) for x, height, _, metal, aside, size in STEPS)
medals = join(medal(place, x, height) for place, (x, height, *_) in enumerate(STEPS))
trimmings = join(cannon().moved(3.25, 0, -0.9), (flower_tub().scaled(0.7).moved(0.85, 0, z) for z in (-1.7, -2.2)))
balloons = join(balloon_arch(), balloon_bunch().moved(3.5, 0, 0.8).mirrored())

emit_model(
    Node("stage", stage(), Material("stage", gloss=0.1)),
    Node(
        "steps",
        occluded(steps, ground=0, reach=0.3, strength=0.3) + trimmings.mirrored(),
        Material("paint", gloss=0.35),
    ),
    Node("medals", medals, Material("medals", texture=medal_faces(), alpha="mask", unlit=True)),
    Node("cups", cups, Material("metal", gloss=0.9, emissive="#2A2208")),
    Node("balloons", balloons, Material("rubber", gloss=0.8, emissive="#141414")),
)

wall = polygon(wall_outline()).mapped(lambda x, y, z: (0.5 + x / (2 * WALL_HALF_WIDTH), 1 - y / WALL_HEIGHT))
emit_model(Node("wall", wall.moved(z=WALL_Z)), name="BackWall")

# Out to the painted horizon, in rings so that the fog is spread evenly; mapped as a circuit's infield is.
ground = lathe([(radius, -STAGE_HEIGHT) for radius in (0, 8, 20, 60, 180, 490)], 24)
emit_model(Node("ground", ground.mapped(lambda x, y, z: (x / 100, z / 100))), name="Ground")
