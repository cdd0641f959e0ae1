"""The pieces that chassis are put together from."""

import numpy as np

from art.colour import INK, RACE_RED
from art.model import (
    Mesh,
    box,
    cylinder,
    extrude,
    fillet,
    join,
    lathe,
    loft,
    rounded_box,
    spline,
    squircle,
    torus,
    tube,
)
from art.model.space import FORWARD
from art.texture import blend
from Workshop.Karts import layout
from Workshop.Karts.paint import GUNMETAL, LAMP, RUBBER, SOOT, STEEL, accented, chromed, painted, tinted

PLATE_CENTRE = (0, 0.235, -0.965)
PLATE_SIZE = (0.29, 0.145)
PLATE_TILT = 16  # degrees, up towards the chase camera


def pod(*sections, power: float = 3.0, sides: int = 12, steps: int = 1) -> Mesh:
    """A smooth shell with blunt ends, through sections (z, x, y, half width, half height) from back to front."""
    sections = spline(sections, steps)
    back, front = (end * (1, 1, 1, 0.62, 0.62) for end in sections[[0, -1]])
    back[0] -= min(back[3:]) * 0.6
    front[0] += min(front[3:]) * 0.6
    outline = squircle(power, sides)
    rings = [
        np.column_stack([outline * (w, h) + (x, y), np.full(sides, z)]) for z, x, y, w, h in (back, *sections, front)
    ]
    return loft(rings, crease=180)


def beam(*sections, power: float = 3.0, sides: int = 10) -> Mesh:
    """A pod lying across the kart, through sections (x, z, y, half depth, half height) from the middle outwards."""
    right = [(x, -z, y, depth, height) for x, z, y, depth, height in sections]
    left = [(-x, *rest) for x, *rest in reversed(right) if x > 0]
    return pod(*left, *right, power=power, sides=sides).turned(y=90)


def pipe(*points, radius: float = 0.024, bend: float = 0.08) -> Mesh:
    return tube(fillet(points, bend, steps=2), radius, sides=6)


def hoop(*right_half, radius: float = 0.024, bend: float = 0.08) -> Mesh:
    """A pipe that crosses the kart, given from its right end to its last bend before the middle."""
    return pipe(*right_half, *[(-x, y, z) for x, y, z in reversed(right_half)], radius=radius, bend=bend)


def fin(*outline, x: float = 0.0, thickness: float = 0.03, rounding: float = 0.05) -> Mesh:
    """An upright plate along the kart, from an outline of (z, y)."""
    return extrude(fillet(outline, rounding, steps=2, closed=True), thickness).turned(y=-90).moved(x)


def aerofoil(span: float, chord: float, y: float, z: float, angle: float = 24) -> Mesh:
    """With its trailing edge down, so that its top faces whoever follows."""
    section = np.array([(0.5, 0), (0.38, 0.12), (0, 0.13), (-0.5, 0.04), (-0.5, -0.04), (0.3, -0.15)]) * chord
    # The inner ribs keep the shadow of the end plates from spreading over the whole span.
    ribs = [[(x * span, up, along) for along, up in section] for x in (-0.5, -0.38, 0.38, 0.5)]
    return loft(ribs, crease=70).turned(x=-angle).moved(0, y, z)


def mudguard(slot, radius: float, width: float, start: float, end: float) -> Mesh:
    """Over the right wheel; angles run from straight ahead over the top."""
    section = np.array([(-0.5, -0.02), (-0.36, 0.022), (0.36, 0.022), (0.5, -0.02), (0, 0)]) * (width, 1)
    rings = [
        [(x, (radius + out) * np.sin(angle), (radius + out) * np.cos(angle)) for x, out in section]
        for angle in np.radians(np.linspace(start, end, 6))
    ]
    return loft(rings, crease=75).moved(*slot)


def headlamp(x: float, y: float, z: float, radius: float = 0.06) -> Mesh:
    bowl = chromed(lathe([(0.8, 0.3), (1, 0.2), (0.8, -0.6), (0, -1)], 10, crease=80))
    lens = tinted(lathe([(0, 0.55), (0.8, 0.3)], 10), LAMP)
    return (bowl + lens).scaled(radius).aimed(FORWARD).moved(x, y, z)


def tail_lamps(x: float, y: float, z: float) -> Mesh:
    bezel = tinted(lathe([(0.044, 0.024), (0.056, 0.012), (0, -0.05)], 10), INK)
    lens = tinted(
        lathe([(0, 0.04), (0.044, 0.024)], 10), lambda x, y, z: blend(RACE_RED, "#FFB070", (y - 0.024) / 0.016)
    )
    return (bezel + lens).aimed(-FORWARD).moved(x, y, z).mirrored()


def vent(x: float, y: float, z: float, half_width: float, half_height: float) -> Mesh:
    """A dark opening that faces forwards."""
    return tinted(extrude(squircle(3, 12) * (half_width, half_height), 0.03).moved(x, y, z), SOOT)


def running_gear() -> Mesh:
    """What every kart has under its bodywork: floor, rails, axles, steering column and number board."""
    front, rear = layout.FRONT_SLOT, layout.REAR_SLOT
    rails = hoop((0.2, 0.11, -0.9), (0.27, 0.1, -0.3), (0.2, 0.1, 0.62), radius=0.03, bend=0.12)
    axles = [tube([slot * (-1, 1, 1), slot], 0.022, 6, caps=False) for slot in (front, rear + (0, 0.02, 0))]
    column = tube([layout.STEERING_HUB, layout.STEERING_HUB + layout.steering_rotation(0) @ (0, 0, 0.55)], 0.016, 5)
    board = rounded_box(PLATE_SIZE[0] + 0.04, PLATE_SIZE[1] + 0.04, 0.04, 0.018, steps=1).moved(z=0.022)
    return join(
        painted(rails),
        tinted(box(0.42, 0.03, 1.42).moved(0, 0.085, -0.13), GUNMETAL),
        tinted(join(axles, column), STEEL),
        tinted(board.turned(x=PLATE_TILT).moved(*PLATE_CENTRE), INK),
    )


def seat(colour, height: float = 0.44) -> Mesh:
    """A bucket whose rim sweeps down from the backrest to the thighs."""
    around = np.radians(np.linspace(-118, 118, 9))
    rings = []
    for angle in around:
        outward = np.array([np.sin(angle), 0, -np.cos(angle)])
        top = np.interp(abs(angle), [0.5, 1.1, 2.1], [height, height - 0.07, 0.2])
        wall = [(0.14, 0.1), (0.185, top - 0.02), (0.205, top + 0.008), (0.228, top - 0.025), (0.19, 0.1)]
        rings.append([outward * reach * (0.95, 1, 1) + (0, y, layout.HIPS[2] - 0.02) for reach, y in wall])
    return tinted(loft(rings, crease=100), colour)


def steering_wheel() -> Mesh:
    """Around the origin, facing the driver."""
    radius = layout.STEERING_RADIUS
    rim = tinted(torus(radius, 0.02, 12, 5), RUBBER)
    spokes = chromed(box(0.032, 0.012, radius).moved(z=-radius / 2).ringed(3))
    return join(rim, spokes, accented(cylinder(0.04, 0.04, 6))).turned(x=-90)
