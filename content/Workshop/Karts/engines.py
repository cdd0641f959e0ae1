"""Engines. Each stands on its origin behind the seat, in full view of the chase camera."""

import numpy as np

from art.model import Material, Mesh, Node, cylinder, fillet, join, lathe, occluded, rounded_box, tube
from art.model.space import FORWARD, UP, swing
from Workshop.Karts.paint import ENGINE_COLOURS, GUNMETAL, SOOT, STEEL, accented, chromed, painted, swatches, tinted


def single() -> Node:
    pipe = [(0.05, 0.17, -0.03), (0.2, 0.17, -0.03), (0.22, 0.19, -0.14), (0.23, 0.24, -0.27)]
    air_filter = accented(cylinder(0.062, 0.08, 10, bevel=0.018)).turned(z=90).moved(-0.15, 0.17)
    starter = painted(cylinder(0.07, 0.05, 10, bevel=0.018)).turned(z=90).moved(-0.15, 0.05)
    return _engine(
        pipe, _crankcase(0.26), _barrel(0.088, fins=3).moved(y=0.1), _exhaust(pipe, 0.05), air_filter, starter
    )


def twin_pipe() -> Node:
    pipe = [(0.05, 0.16, -0.02), (0.19, 0.15, -0.02), (0.22, 0.17, -0.14), (0.24, 0.25, -0.29)]
    cover = painted(rounded_box(0.06, 0.16, 0.2, 0.028, steps=1)).moved(0.15, 0.055).mirrored()
    return _engine(pipe, _crankcase(0.3), cover, _barrel(0.1, fins=3).moved(y=0.11), _exhaust(pipe, 0.055).mirrored())


def v_twin() -> Node:
    pipe = [(0.1, 0.12, -0.03), (0.21, 0.1, -0.1), (0.24, 0.16, -0.18), (0.27, 0.26, -0.31)]
    barrel = _barrel(0.078, fins=2).moved(y=0.09).turned(z=-33).moved(0.02, 0.05)
    air_filter = accented(cylinder(0.068, 0.06, 10, bevel=0.02)).turned(x=90).moved(0, 0.18, -0.09)
    return _engine(pipe, _crankcase(0.3), (barrel + _exhaust(pipe, 0.06)).mirrored(), air_filter)


def supercharged() -> Node:
    outer = [(0.12, 0.08, 0), (0.25, 0.1, -0.12), (0.3, 0.21, -0.3)]
    inner = [(0.08, 0.1, -0.03), (0.16, 0.15, -0.15), (0.19, 0.27, -0.3)]
    cover = painted(rounded_box(0.11, 0.1, 0.24, 0.03, steps=1)).turned(z=-35).moved(0.13, 0.16)
    blower = chromed(rounded_box(0.17, 0.14, 0.2, 0.04, steps=1)).moved(y=0.2)
    trumpet = accented(lathe([(0, 0.03), (0.046, 0.09), (0.028, 0.04), (0.028, 0)], 8)).moved(0.047, 0.26, -0.02)
    side = join(cover, trumpet, _exhaust(outer, 0.05), _exhaust(inner, 0.05))
    return _engine(inner, _crankcase(0.32), blower, side.mirrored())


def _engine(smoking_pipe, *parts: Mesh) -> Node:
    material = Material("engine", texture=swatches(*ENGINE_COLOURS[0]), gloss=0.75)
    outwards = swing(FORWARD, np.subtract(smoking_pipe[-1], smoking_pipe[-2]))
    emitter = Node("Exhaust_Emitter", position=smoking_pipe[-1], rotation=outwards)
    return Node("block", occluded(join(parts), reach=0.1, strength=0.45), material, children=[emitter])


def _crankcase(width: float) -> Mesh:
    return tinted(rounded_box(width, 0.14, 0.22, 0.04, steps=1), GUNMETAL).moved(y=0.05)


def _barrel(radius: float, fins: int) -> Mesh:
    """A finned cylinder under a painted head."""
    pitch = 0.04
    top = fins * pitch
    profile = [point for y in np.arange(fins, 0, -1) * pitch for point in ((radius * 0.7, y), (radius, y - pitch / 2))]
    head = lathe(
        [(0, top + 0.062), (radius * 0.7, top + 0.052), (radius, top + 0.015), (radius * 0.7, top - 0.005)], 10
    )
    return tinted(lathe([*profile, (radius * 0.7, 0)], 10), STEEL) + painted(head.smoothed(70))


def _exhaust(path, mouth: float) -> Mesh:
    """A chrome pipe that flares to a sooty mouth."""
    points = fillet(path, 0.06, steps=1)
    radii = np.interp(np.linspace(0, 1, len(points)), [0, 0.5, 1], [0.024, 0.028, mouth * 0.92])
    direction = points[-1] - points[-2]
    bell = [(mouth * 0.8, 0.03), (mouth * 1.08, 0.022), (mouth * 0.85, -0.02)]
    bore = lathe([(0, -0.02), bell[0]], 10, crease=180).facing(UP)
    tip = chromed(lathe(bell, 10, crease=180).aimed(direction)) + tinted(bore.aimed(direction), SOOT)
    return chromed(tube(points, radii, 7, caps=False)) + tip.moved(*points[-1])


# By the engine upgrade's meshId.
ENGINES = (single, twin_pipe, v_twin, supercharged)
