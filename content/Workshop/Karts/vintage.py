"""Vintage karts: bare tubes, chrome and leather.

The body takes the chassis colour, as on the other karts, and the team's decals go on the flanks, on a stripe
down the body's back and on a plate for the badge.
"""

import numpy as np

from art.model import Mesh, box, cylinder, join, rounded_box
from Workshop.Karts import layout
from Workshop.Karts.chassis import Chassis
from Workshop.Karts.livery import as_bonnet, as_flanks, in_stripe_colour
from Workshop.Karts.paint import LEATHER, STEEL, accented, chromed, painted, tinted
from Workshop.Karts.parts import fin, headlamp, hoop, mudguard, pipe, pod, seat, tail_lamps, vent


def bedstead() -> Chassis:
    side_board = pod((-0.32, 0.49, 0.215, 0.035, 0.09), (0.15, 0.49, 0.2, 0.035, 0.075), power=5)
    board, plate = _front_board()
    return Chassis([*_tubework(), *_cockpit(), _front_hoop(), board], [plate, as_flanks(side_board)])


def lamplighter() -> Chassis:
    tank = pod((-0.3, 0.4, 0.2, 0.085, 0.085), (0.13, 0.4, 0.2, 0.085, 0.085), power=2)
    cap = chromed(cylinder(0.03, 0.04, 6).moved(0.4, 0.295, 0.05))
    lamps = (headlamp(0.2, 0.33, 0.73, 0.075) + cap).mirrored()
    grab_rail = chromed(hoop((0.19, 0.1, -0.42), (0.17, 0.53, -0.49), radius=0.02))
    board, plate = _front_board()
    frame = [*_tubework(), *_cockpit(), _front_hoop(), lamps, grab_rail, board]
    return Chassis(frame, [plate, as_flanks(tank)])


def soapbox() -> Chassis:
    cigar = pod(
        (0.26, 0, 0.27, 0.19, 0.17), (0.52, 0, 0.25, 0.185, 0.155), (0.78, 0, 0.21, 0.13, 0.11), power=2.3, sides=14
    )
    collar = painted(pod((0.77, 0, 0.21, 0.142, 0.122), (0.82, 0, 0.205, 0.128, 0.11), power=2.3, sides=14))
    pannier = pod((-0.33, 0.4, 0.19, 0.05, 0.05), (-0.1, 0.41, 0.2, 0.1, 0.09), (0.14, 0.41, 0.2, 0.09, 0.08), power=2)
    guards = painted(mudguard(layout.REAR_SLOT, 0.225, 0.25, 35, 160)).mirrored()
    body, stripe = _striped(cigar)
    frame = [*_tubework(), seat(LEATHER), body, collar, vent(0, 0.205, 0.85, 0.075, 0.062), guards]
    return Chassis(frame, [stripe, as_flanks(pannier)])


def hot_rod() -> Chassis:
    bonnet = pod((0.25, 0, 0.27, 0.2, 0.165), (0.7, 0, 0.255, 0.165, 0.15), power=4)
    radiator = chromed(rounded_box(0.35, 0.35, 0.09, 0.044)).moved(0, 0.26, 0.76)
    bars = chromed(join(box(0.014, 0.25, 0.02).moved(x, 0.26, 0.815) for x in (-0.07, 0, 0.07)))
    header = join(
        pipe((0.16, 0.3, z), (0.29, 0.3, z - 0.04), (0.34, 0.22, z - 0.2), radius=0.022) for z in (0.42, 0.32)
    )
    sill = pod((-0.34, 0.42, 0.19, 0.1, 0.085), (0.14, 0.42, 0.18, 0.1, 0.07), power=4)
    side = join(
        chromed(header), headlamp(0.26, 0.3, 0.76, 0.07), painted(mudguard(layout.REAR_SLOT, 0.225, 0.26, 20, 150))
    )
    mascot = in_stripe_colour(fin((0.68, 0.42), (0.8, 0.42), (0.66, 0.51), rounding=0.02))
    body, stripe = _striped(bonnet)
    frame = [*_rear_bumper(), seat("#B3262E"), body, radiator, vent(0, 0.26, 0.797, 0.125, 0.13), bars, side.mirrored()]
    return Chassis(frame, [stripe, as_flanks(sill), mascot])


def _tubework() -> list[Mesh]:
    nerf_bar = pipe((0.25, 0.1, -0.36), (0.47, 0.14, -0.36), (0.47, 0.14, 0.2), (0.22, 0.1, 0.22), radius=0.028)
    return [painted(nerf_bar).mirrored(), *_rear_bumper()]


def _rear_bumper() -> list[Mesh]:
    upper = hoop((0.24, 0.1, -0.78), (0.34, 0.28, -0.9), radius=0.03)
    lower = hoop((0.54, 0.13, -0.84), (0.46, 0.13, -0.92), radius=0.034)
    return [painted(upper + lower), tail_lamps(0.26, 0.27, -0.925)]


def _front_hoop() -> Mesh:
    lower = hoop((0.2, 0.1, 0.55), (0.33, 0.13, 0.8), radius=0.032, bend=0.12)
    return painted(lower) + chromed(hoop((0.2, 0.1, 0.6), (0.2, 0.26, 0.74)))


def _front_board() -> tuple[Mesh, Mesh]:
    """The board in the chassis colour, and the team's plate screwed to its face, its badge nearly filling it."""
    board = rounded_box(0.3, 0.04, 0.36, 0.02, steps=1)
    plate = rounded_box(0.19, 0.012, 0.3, 0.01, steps=1).moved(y=0.024)
    board, plate = (part.turned(x=48).moved(0, 0.32, 0.42) for part in (board, plate))
    return painted(board), as_bonnet(plate, spread=1.8)


def _striped(body: Mesh) -> tuple[Mesh, Mesh]:
    """A body along the kart in the chassis colour, and the team's stripe and badge along the top of it."""
    mapped = as_bonnet(body)
    low, high = body.bounds()
    middle, half_width = (low + high) / 2, (high - low) / 2

    def on_top(x, y, _):
        return (np.abs(x - middle[0]) < half_width[0] * 0.5) & (y > middle[1])

    return painted(body.where(lambda *centre: ~on_top(*centre))), mapped.where(on_top)


def _cockpit() -> list[Mesh]:
    pedals = tinted(box(0.07, 0.12, 0.02).turned(x=20).moved(0.11, 0.17, 0.27), STEEL).mirrored()
    fuel_can = accented(rounded_box(0.17, 0.13, 0.15, 0.035, steps=1)).moved(0, 0.16, 0.5)
    stay = painted(hoop((0.21, 0.1, 0.3), (0.08, 0.37, 0.24), radius=0.02))
    return [seat(LEATHER), pedals, fuel_can, stay]


# By the chassis upgrade's meshId.
DESIGNS = (bedstead, lamplighter, soapbox, hot_rod)
