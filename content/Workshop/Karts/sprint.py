"""Sprint karts: moulded nose cones, side pods and bumpers."""

from art.colour import PANEL
from art.model import Mesh
from Workshop.Karts import layout
from Workshop.Karts.chassis import Chassis
from Workshop.Karts.livery import as_bonnet, as_flanks, in_stripe_colour
from Workshop.Karts.paint import RUBBER, accented, painted
from Workshop.Karts.parts import beam, fin, headlamp, mudguard, pod, seat, tail_lamps, vent


def clubman() -> Chassis:
    nose = beam((0, 0.75, 0.17, 0.15, 0.095), (0.24, 0.76, 0.16, 0.125, 0.085), (0.47, 0.735, 0.15, 0.075, 0.065))
    side_pod = pod(
        (-0.36, 0.43, 0.2, 0.135, 0.11), (-0.05, 0.43, 0.19, 0.14, 0.1), (0.2, 0.41, 0.17, 0.115, 0.08), power=3.6
    )
    return Chassis([seat(PANEL), painted(nose), *_bumper()], [as_bonnet(_fairing()), as_flanks(side_pod)])


def wedge() -> Chassis:
    nose = pod((0.36, 0, 0.2, 0.25, 0.12), (0.66, 0, 0.18, 0.3, 0.1), (0.9, 0, 0.12, 0.24, 0.04), power=4)
    splitter = accented(beam((0, 0.82, 0.095, 0.13, 0.025), (0.5, 0.75, 0.11, 0.08, 0.04), sides=8))
    side_pod = pod(
        (-0.37, 0.42, 0.23, 0.14, 0.14), (-0.15, 0.43, 0.21, 0.145, 0.12), (0.22, 0.42, 0.14, 0.11, 0.05), power=4.5
    )
    frame = [seat(RUBBER), painted(nose), splitter, *_bumper()]
    return Chassis(frame, [as_bonnet(_fairing()), as_flanks(side_pod)])


def bubble() -> Chassis:
    nose = beam((0, 0.71, 0.2, 0.2, 0.125), (0.2, 0.74, 0.19, 0.16, 0.115), (0.43, 0.745, 0.16, 0.09, 0.08), power=2.3)
    side_pod = pod(
        (-0.33, 0.42, 0.2, 0.12, 0.1), (-0.08, 0.43, 0.21, 0.155, 0.125), (0.17, 0.41, 0.19, 0.11, 0.09), power=2.3
    )
    side = headlamp(0.22, 0.3, 0.8, 0.08) + painted(mudguard(layout.REAR_SLOT, 0.23, 0.3, 40, 165))
    frame = [seat(PANEL), painted(nose), side.mirrored(), vent(0, 0.17, 0.897, 0.12, 0.028), *_bumper()]
    return Chassis(frame, [as_bonnet(_fairing()), as_flanks(side_pod)])


def shark() -> Chassis:
    snout = pod((0.36, 0, 0.2, 0.23, 0.12), (0.66, 0, 0.19, 0.22, 0.11), (0.88, 0, 0.17, 0.14, 0.07))
    blades = beam((0, 0.76, 0.12, 0.1, 0.035), (0.36, 0.76, 0.13, 0.1, 0.04), (0.53, 0.72, 0.17, 0.06, 0.06), sides=8)
    side_pod = pod(
        (-0.37, 0.41, 0.21, 0.12, 0.12), (-0.08, 0.43, 0.21, 0.145, 0.12), (0.17, 0.42, 0.2, 0.13, 0.1), power=3.6
    )
    tail_fin = fin((-0.08, 0.3), (-0.4, 0.3), (-0.56, 0.53), (-0.42, 0.5), x=0.42, thickness=0.035)
    vents = vent(0.42, 0.2, 0.196, 0.075, 0.055).mirrored() + vent(0, 0.168, 0.896, 0.08, 0.035)
    frame = [seat(RUBBER), painted(snout + tail_fin.mirrored()), vents, *_bumper()]
    return Chassis(frame, [as_bonnet(_fairing()), as_flanks(side_pod), in_stripe_colour(blades)])


def _fairing() -> Mesh:
    """The panel that climbs from the nose to the steering wheel."""
    shell = pod((-0.21, 0, 0, 0.15, 0.055), (0, 0, 0, 0.175, 0.075), (0.22, 0, -0.01, 0.15, 0.055), power=3.2)
    return shell.turned(x=24).moved(0, 0.315, 0.44)


def _bumper() -> list[Mesh]:
    """Narrow enough to leave the fat tyres in view."""
    shell = beam((0.12, -0.875, 0.18, 0.07, 0.09), (0.34, -0.87, 0.18, 0.068, 0.085), power=3.6, sides=12)
    return [painted(shell), tail_lamps(0.27, 0.2, -0.93)]


# By the chassis upgrade's meshId.
DESIGNS = (clubman, wedge, bubble, shark)
