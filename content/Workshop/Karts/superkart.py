"""Super karts: long noses, and wings at both ends."""

from art.model import Mesh, join
from Workshop.Karts import layout
from Workshop.Karts.chassis import Chassis
from Workshop.Karts.livery import as_bonnet, as_flanks, as_wing, in_stripe_colour
from Workshop.Karts.paint import GUNMETAL, RUBBER, accented, painted, tinted
from Workshop.Karts.parts import aerofoil, beam, fin, headlamp, mudguard, pod, seat, tail_lamps, vent


def needle() -> Chassis:
    plates = fin((-0.72, 0.52), (-0.98, 0.46), (-1.0, 0.66), (-0.76, 0.68), x=0.42).mirrored()
    frame = [*_tub(), *_front_wing(0.98), painted(plates), _pylons(0.38, 0.56)]
    return Chassis(frame, [as_bonnet(_nose(0.1)), as_flanks(_intake_pod()), as_wing(aerofoil(0.84, 0.22, 0.58, -0.86))])


def shovel() -> Chassis:
    scoop = beam((0, 0.78, 0.14, 0.15, 0.06), (0.3, 0.77, 0.16, 0.135, 0.08), (0.52, 0.75, 0.18, 0.1, 0.1), power=4)
    plates = fin((-0.5, 0.36), (-0.95, 0.36), (-1.02, 0.68), (-0.8, 0.68), x=0.52).mirrored()
    guards = mudguard(layout.REAR_SLOT, 0.225, 0.3, 25, 150).mirrored()
    frame = [*_tub(), painted(join(scoop, plates, guards)), headlamp(0.43, 0.2, 0.85, 0.055).mirrored()]
    return Chassis(
        frame, [as_bonnet(_nose(0.15)), as_flanks(_intake_pod()), as_wing(aerofoil(1.04, 0.24, 0.59, -0.88))]
    )


def jet() -> Chassis:
    tail = fin((-0.62, 0), (-0.92, 0), (-1.04, 0.42), (-0.9, 0.42), thickness=0.04).turned(z=-16).moved(0.36, 0.33)
    boom = pod(
        (-0.9, 0.37, 0.38, 0.04, 0.04),
        (-0.55, 0.38, 0.39, 0.07, 0.06),
        (-0.25, 0.4, 0.28, 0.06, 0.05),
        power=2,
        sides=8,
    )
    delta = fin((0.92, 0.04), (0.64, 0.04), (0.64, 0.56), (0.72, 0.56), thickness=0.04).turned(z=-86).moved(y=0.13)
    frame = [*_tub(), painted(join(tail, boom, delta)).mirrored()]
    return Chassis(frame, [as_bonnet(_nose(0.06)), as_flanks(_intake_pod()), as_wing(aerofoil(0.86, 0.19, 0.58, -0.9))])


def biplane() -> Chassis:
    plates = fin((-0.68, 0.42), (-1.0, 0.38), (-1.05, 0.74), (-0.78, 0.72), x=0.54, thickness=0.04).mirrored()
    canards = accented(aerofoil(0.62, 0.1, 0.27, 0.72, angle=-14))
    lower_wing = aerofoil(0.2, 0.2, 0.45, -0.84).moved(x=0.43).mirrored()
    frame = [*_tub(), *_front_wing(1.1), canards, painted(plates), _pylons(0.35, 0.62)]
    wings = [as_wing(aerofoil(1.08, 0.25, 0.63, -0.9)), in_stripe_colour(lower_wing)]
    return Chassis(frame, [as_bonnet(_nose(0.12)), as_flanks(_intake_pod()), *wings])


def _nose(tip: float) -> Mesh:
    return pod(
        (0.25, 0, 0.29, 0.2, 0.14), (0.52, 0, 0.25, 0.185, 0.115), (0.88, 0, 0.165, tip, 0.05), power=2.8, steps=2
    )


def _intake_pod() -> Mesh:
    return pod((-0.38, 0.41, 0.2, 0.12, 0.11), (-0.1, 0.42, 0.22, 0.155, 0.13), (0.16, 0.42, 0.21, 0.14, 0.11), power=4)


def _tub() -> list[Mesh]:
    sill = pod((-0.4, 0.24, 0.24, 0.045, 0.13), (0.3, 0.19, 0.24, 0.05, 0.13), sides=8)
    diffuser = beam((0.12, -0.875, 0.17, 0.07, 0.08), (0.37, -0.875, 0.19, 0.065, 0.085), power=4, sides=12)
    intakes = vent(0.42, 0.21, 0.19, 0.085, 0.062).mirrored()
    return [seat(RUBBER), painted(sill.mirrored() + diffuser), intakes, tail_lamps(0.27, 0.2, -0.93)]


def _front_wing(span: float) -> list[Mesh]:
    plates = fin((0.92, 0.07), (0.66, 0.07), (0.66, 0.24), (0.88, 0.17), x=span / 2, rounding=0.035)
    return [painted(aerofoil(span, 0.24, 0.125, 0.79, angle=-10)), accented(plates).mirrored()]


def _pylons(x: float, top: float) -> Mesh:
    pylon = fin((-0.84, 0.18), (-0.91, 0.18), (-0.92, top - 0.02), (-0.82, top), x=x, rounding=0.01)
    return tinted(pylon, GUNMETAL).mirrored()


# By the chassis upgrade's meshId.
DESIGNS = (needle, shovel, jet, biplane)
