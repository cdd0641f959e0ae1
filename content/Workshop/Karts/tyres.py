"""Wheels: the axle lies along x and +x is the outer face. Their texture is that face beside a strip of tread."""

from dataclasses import dataclass

import numpy as np

from art.colour import COIN, PAPER, RACE_RED, SKY, darker
from art.model import Material, Mesh, Node, join, lathe, loft
from art.model.space import UP
from art.texture import svg
from Workshop.drawing import disc, line, placed, rect, ring
from Workshop.Karts.layout import FRONT_TYRE_RADIUS, REAR_TYRE_RADIUS
from Workshop.Karts.paint import RUBBER, SOOT

SIDES = 18
RIM = 0.6  # of the tyre's radius

# (rim, sidewall stripe), by the tyre upgrade's textureId
COLOURS = (
    ("#D5DCE8", PAPER),
    (PAPER, RACE_RED),
    (RACE_RED, PAPER),
    (SKY, PAPER),
    ("#596178", "#B6F02A"),
    (COIN, COIN),
)


@dataclass(frozen=True)
class TyreSet:
    front_width: float
    rear_width: float
    shoulder: float  # how far the tread rounds off, as a share of the radius
    spokes: int  # 0 for a domed hubcap
    spoke_width: float = 0.0  # share of the radius
    spoke_sweep: float = 0.0  # degrees

    def front(self) -> Node:
        return self._wheel(FRONT_TYRE_RADIUS, self.front_width)

    def rear(self) -> Node:
        return self._wheel(REAR_TYRE_RADIUS, self.rear_width)

    def _wheel(self, radius: float, width: float) -> Node:
        half = width / radius / 2
        mesh = join(_tyre(half, self.shoulder), self._rim(half)).turned(z=-90).scaled(radius)
        return Node("tyre", mesh, Material("tires", texture=texture(*COLOURS[0]), gloss=0.3))

    def _rim(self, half: float) -> Mesh:
        lip = [(RIM - 0.1, half - 0.02), (RIM, half - 0.05)]
        if not self.spokes:
            dome = lathe([(0, half + 0.06), (0.24, half + 0.01), (0.4, half - 0.13), *lip], SIDES)
            return _on_face(dome)
        well = _on_face(lathe([(0, half - 0.3), lip[0]], SIDES)).shaded(0.22) + _on_face(lathe(lip, SIDES))
        hub = _on_face(lathe([(0, half + 0.04), (0.14, half + 0.01), (0.22, half - 0.2)], 6))
        return join(well, hub, self._spoke(half).ringed(self.spokes).in_atlas(0.25 + 0.25 * (RIM - 0.05), 0.5))

    def _spoke(self, half: float) -> Mesh:
        def section(reach, width, top, sweep):
            ridge = [(-width, top - 0.1), (0, top), (width, top - 0.1)]
            return [(x + np.radians(sweep) * reach, y, reach) for x, y in ridge]

        inner = section(0.08, self.spoke_width, half, 0)
        return loft([inner, section(RIM - 0.07, self.spoke_width, half - 0.02, self.spoke_sweep)], caps=False)


def texture(rim, stripe) -> str:
    flashes = (placed(0, 0, line("M-42-88A98 98 0 0 1 42-88", stripe, 11), turn=turn) for turn in (0, 120, 240))
    face = placed(
        128,
        128,
        *flashes,
        disc(0, 0, 128 * RIM + 3, SOOT),
        disc(0, 0, 128 * RIM, rim),
        ring(0, 0, 128 * (RIM - 0.17), darker(rim, 0.3), 5),
        disc(0, 0, 15, PAPER),
    )
    grooves = "".join(rect(x - 4, 0, 8, 256, SOOT) for x in (346, 422))
    sipes = "".join(line(f"M276 {y}l56 9M492 {y}l-56 9", SOOT, 4) for y in range(6, 256, 32))
    return svg(512, 256, rect(0, 0, 512, 256, RUBBER), face, rect(300, 0, 168, 256, "#343845"), grooves, sipes)


def _tyre(half: float, shoulder: float) -> Mesh:
    """Of radius 1 and lying flat, like the rim."""
    edge, crown = (1 - shoulder * 0.3, half - shoulder * 0.3), (1, half - shoulder)
    wall = lathe([(RIM, half - 0.05), (1 - shoulder * 0.85, half), edge], SIDES)
    tread = lathe([edge, crown, (1, -crown[1]), (edge[0], -edge[1])], SIDES)
    tread = tread.mapped(lambda x, y, z: (0.5 + y / half / 2, tread.uvs[:, 0] * 2)).in_atlas(0.52, 0, 0.46, 1)
    back = lathe([(edge[0], -edge[1]), (RIM, -half), (0, -half)], SIDES).in_atlas(0.51, 0.5)
    return join(_on_face(wall), tread, back).smoothed(65)


def _on_face(mesh: Mesh) -> Mesh:
    return mesh.facing(UP).mapped(lambda x, y, z: (0.25 + x / 4, 0.5 - z / 2))


# By generation, then by the tyre upgrade's meshId.
TYRE_SETS = {
    "vintage": (TyreSet(0.13, 0.18, 0.34, spokes=0), TyreSet(0.14, 0.2, 0.3, spokes=8, spoke_width=0.05)),
    "sprint": (TyreSet(0.16, 0.23, 0.26, spokes=3, spoke_width=0.17), TyreSet(0.17, 0.25, 0.24, 5, 0.11)),
    "super": (TyreSet(0.18, 0.26, 0.2, spokes=6, spoke_width=0.08), TyreSet(0.19, 0.28, 0.18, 7, 0.08, 32)),
}
