"""The models that stand for boosters."""

from art.colour import COIN, GO, PAPER, RACE_RED
from art.model import Material, Node, cylinder, extrude, fillet, join, rounded_box, tube

GLOSSY = Material("glossy", gloss=0.7)


def oil_can() -> Node:
    can = rounded_box(0.7, 0.78, 0.3, 0.09, steps=3).coloured(RACE_RED)
    handle = tube(fillet([(0.26, 0.35, 0), (0.26, 0.55, 0), (-0.04, 0.55, 0), (-0.04, 0.35, 0)], 0.08), 0.045)
    cap = cylinder(0.09, 0.2, bevel=0.02).turned(z=28).moved(-0.25, 0.44).coloured(COIN)
    flash = [(0.09, 0.3), (-0.18, -0.05), (-0.02, -0.05), (-0.09, -0.3), (0.18, 0.07), (0.02, 0.07)]
    return Node(
        "can", join(can, handle.coloured(PAPER), cap, extrude(flash, 0.04).moved(z=-0.16).coloured(COIN)), GLOSSY
    )


def fast_forward() -> Node:
    arrow = extrude(fillet([(0, 0.42), (0.56, 0), (0, -0.42)], 0.1, closed=True), 0.2, bevel=0.025)
    bar = rounded_box(0.16, 0.72, 0.2, 0.05).moved(x=1.0).coloured(PAPER)
    return Node("arrows", join(arrow.coloured(GO), arrow.moved(0.42, 0, 0.01).coloured(GO), bar), GLOSSY)
