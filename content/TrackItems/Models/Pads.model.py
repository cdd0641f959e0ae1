"""What lies flat on the road: the two boost pads and the oil slick. All face along z."""

import numpy as np

from art.colour import COIN, GEM, INK, PAPER, SKY, lighter, mix
from art.model import Material, Node, circle, emit_model, extrude, join, loft, polygon, rounded_rectangle

# Thick enough to show above a road that curves beneath it.
PAD_TOP = 0.05
SLICK_TOP = 0.04
CHEVRON = [(0, 0.62), (-1.1, -0.1), (-1.1, -0.62), (0, 0.06), (1.1, -0.62), (1.1, -0.1)]


def lying(shape, height):
    return shape.turned(x=90).moved(y=height)


def pad(trim, back, front):
    slab = extrude(rounded_rectangle(3.0, 3.8, 0.45, steps=3), 0.2, bevel=0.06)
    bed = polygon(rounded_rectangle(2.6, 3.4, 0.3, steps=3))
    chevrons = (
        lying(polygon(CHEVRON), PAD_TOP + 0.02).moved(z=z).coloured(mix(back, front, amount))
        for z, amount in ((-0.92, 0), (0, 0.5), (0.92, 1))
    )
    mesh = join(lying(slab, PAD_TOP - 0.1).coloured(trim), lying(bed, PAD_TOP + 0.01).coloured(INK), chevrons)
    return Node("pad", mesh, Material("lights", unlit=True))


def beacon(back, front):
    """Chevrons of light over a pad, because from the height of a kart the pad itself is a sliver until it is too late."""
    lights = join(polygon(CHEVRON).scaled(0.9, 0.42, 1).moved(y=y) for y in (0.42, 0.76, 1.1))
    glow = Material("glow", "#FFFFFFD0", unlit=True, alpha="blend", double_sided=True)
    return Node("beacon", lights.graded(back, front), glow, position=(0, 0, 1.7))


def puddle(radius, seed, sides):
    """Black at the edge, with rings of oily sheen towards the middle."""
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    outline = circle(radius, sides) * (1 + 0.16 * np.sin(3 * angles + seed) + 0.1 * np.sin(5 * angles - seed))[:, None]

    def ring(size, height):
        return np.column_stack([outline[:, 0] * size, np.full(sides, height), outline[:, 1] * size])

    stops = [(1, -0.03), (0.93, SLICK_TOP), (0.66, SLICK_TOP), (0.56, SLICK_TOP), (0.44, SLICK_TOP), (0, SLICK_TOP)]
    colours = ["#0C0B14", "#151222", "#8A4FE0", "#1EA5B8", "#151222"]
    bands = [loft([ring(*a), ring(*b)], caps=False) for a, b in zip(stops, stops[1:])]
    upward = [band if band.normals[:, 1].mean() > 0 else band.flipped() for band in bands]
    return join(band.coloured(colour) for band, colour in zip(upward, colours))


slick = join(puddle(1.25, 1, 24), puddle(0.3, 2, 8).moved(1.5, 0, 0.7), puddle(0.22, 4, 8).moved(-1.35, 0, -1.0))

for name, trim, *lights in (("TriggerPad", COIN, "#FF6A1A", "#FFF06A"), ("BoostPad", lighter(SKY, 0.2), GEM, PAPER)):
    emit_model(pad(trim, *lights), beacon(*lights), name=name)
emit_model(Node("slick", slick, Material("oil", unlit=True)), name="OilSlick")
