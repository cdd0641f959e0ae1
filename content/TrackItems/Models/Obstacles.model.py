"""Things to knock over. Each is modelled around its centre of mass, with its foot `FOOT` below."""

from art.colour import COIN, PAPER, RACE_RED, SKY, darker
from art.model import Material, Node, arc, cylinder, emit_model, join, occluded, rounded_box, sheet

ORANGE = "#FF7A1A"
RUBBER = "#2A2D38"
FOOT = {"Cone": 0.3, "Barrel": 0.5, "TyreStack": 0.42}


def banded(sides, *bands):
    """A round shape from (colour, profile) bands, whose colours meet in crisp lines. Profiles are (radius, y) points
    that run outwards over the top and down the side."""
    around = arc(1, -90, 270, sides)
    return join(
        sheet([[(x * radius, y, z * radius) for x, z in around] for radius, y in profile]).coloured(colour)
        for colour, profile in bands
    )


def cone():
    def flank(*heights):
        return [(0.27 - 0.25 * height, height) for height in heights]

    return join(
        rounded_box(0.68, 0.07, 0.68, radius=0.03, steps=1).moved(y=0.035).coloured(darker(ORANGE, 0.2)),
        banded(
            10,
            (ORANGE, [(0, 0.86), (0.04, 0.86), *flank(0.82, 0.64)]),
            (PAPER, flank(0.64, 0.5)),
            (ORANGE, flank(0.5, 0.38)),
            (PAPER, flank(0.38, 0.26)),
            (ORANGE, flank(0.26, 0.06)),
        ),
    )


def barrel():
    def hoop(height):
        return darker(SKY, 0.3), [(0.38, height + 0.035), (0.415, height), (0.38, height - 0.035)]

    drum = banded(
        12,
        (darker(SKY, 0.15), [(0, 0.96), (0.34, 0.96)]),
        (SKY, [(0.34, 0.96), (0.35, 1.0), (0.4, 1.0), (0.38, 0.93), (0.38, 0.705)]),
        hoop(0.67),
        (COIN, [(0.38, 0.635), (0.38, 0.365)]),
        hoop(0.33),
        (SKY, [(0.38, 0.295), (0.38, 0.07), (0.4, 0), (0, 0)]),
    )
    return join(drum, cylinder(0.06, 0.05, sides=6).moved(0.2, 0.98, 0).coloured(PAPER))


def tyre_stack():
    def tyre(colour):
        return banded(
            10,
            (RUBBER, [(0.22, 0.03), (0.22, 0.24), (0.38, 0.28)]),
            (colour, [(0.38, 0.28), (0.47, 0.21), (0.47, 0.07), (0.38, 0)]),
            (RUBBER, [(0.38, 0), (0.22, 0.03)]),
        )

    layers = ((RACE_RED, 0, 0), (PAPER, 0.03, -0.02), (RACE_RED, -0.02, 0.01))
    return join(tyre(colour).moved(x, 0.28 * level, z) for level, (colour, x, z) in enumerate(layers))


for name, shape in (("Cone", cone()), ("Barrel", barrel()), ("TyreStack", tyre_stack())):
    shaded = occluded(shape, ground=0, strength=0.4).moved(y=-FOOT[name])
    emit_model(Node("shape", shaded, Material("paint", gloss=0.5)), name=name)
