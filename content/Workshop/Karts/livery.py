"""Team decals, and how body panels are laid onto them.

A livery is 512 pixels square: the right flank and the left flank in a strip each, then the bonnet seen from the
front beside the wing seen from behind, under which lie two plain swatches.
"""

from dataclasses import dataclass

import numpy as np

from art.colour import COIN, INK, PAPER, RACE_RED, WHITE
from art.model import Mesh
from art.texture import svg
from Workshop.drawing import (
    bolt,
    chequers,
    claw,
    crown,
    disc,
    flames,
    heart,
    line,
    panel,
    placed,
    rect,
    ring,
    scattered,
    shape,
    star,
    words,
)


@dataclass(frozen=True)
class Livery:
    name: str
    base: str
    stripe: str
    lettering: tuple[str, str]  # fill and edge
    pattern: str  # 512 x 128, with the kart's nose to the left
    emblem: str  # within 40 of the origin

    def texture(self) -> str:
        name = self._name()
        stripes = "".join(rect(x, 0, width, 256, self.stripe) for x, width in ((84, 8), (100, 56), (164, 8)))
        return svg(
            512,
            512,
            rect(0, 0, 512, 512, self.base),
            panel(0, 0, 512, 128, placed(512, 0, self.pattern, mirror=True), name),
            panel(0, 128, 512, 128, self.pattern, name),
            panel(0, 256, 256, 256, stripes, placed(128, 120, self._badge())),
            panel(256, 272, 256, 64, placed(0, 0, self.pattern, name, scale=0.5)),
            rect(384, 384, 128, 128, self.stripe),
        )

    def sticker(self) -> str:
        """For the shop."""
        flank = panel(0, 0, 512, 128, rect(0, 0, 512, 128, self.base), self.pattern, self._name())
        banner = placed(14, 178, rect(-18, -18, 548, 164, INK, radius=26), flank, scale=0.445, turn=-4)
        return svg(256, 256, placed(128, 100, disc(0, 0, 66, INK), self._badge(), scale=1.4), banner)

    def _name(self) -> str:
        return words(self.name, 256, 68, 72, *self.lettering, slant=10)

    def _badge(self) -> str:
        return disc(0, 0, 60, self.stripe) + disc(0, 0, 51, self.base) + self.emblem


def as_flanks(right: Mesh) -> Mesh:
    """A panel on the kart's right and its twin on the left, each showing the team's name to the side."""
    z, y = _spans(right, 2), _spans(right, 1)
    left = right.scaled(-1, 1, 1).mapped(lambda *_: (1 - z, 1 - y))
    return right.mapped(lambda *_: (z, 1 - y)).in_atlas(0, 0.01, 1, 0.23) + left.in_atlas(0, 0.26, 1, 0.23)


def as_bonnet(mesh: Mesh) -> Mesh:
    """Striped from end to end, with the team's badge in the middle."""
    low, high = mesh.bounds()
    along = np.array([0, -0.6, 0.8])
    distance = mesh.positions @ along
    size = (high[0] - low[0]) * 1.05
    v = np.clip(0.47 + (distance - (distance.min() + distance.max()) / 2) / size, -9, 9)
    # A long bonnet overruns its square of the texture, so the badge is stretched just enough to fit.
    v = 0.47 + (v - 0.47) / max(1, np.ptp(v) / 0.9)
    return mesh.mapped(lambda x, y, z: (0.5 - x / size, v)).in_atlas(0, 0.5, 0.5, 0.5)


def as_wing(mesh: Mesh) -> Mesh:
    """Lettered for whoever is behind."""
    return mesh.mapped(lambda *_: (_spans(mesh, 0), _spans(mesh, 1, falling=True))).in_atlas(0.51, 0.535, 0.48, 0.118)


def in_base_colour(mesh: Mesh) -> Mesh:
    return mesh.in_atlas(0.625, 0.875)


def in_stripe_colour(mesh: Mesh) -> Mesh:
    return mesh.in_atlas(0.875, 0.875)


def _spans(mesh: Mesh, axis: int, falling: bool = False) -> np.ndarray:
    """How far along the mesh each vertex lies, from 0 to 1."""
    values = mesh.positions[:, axis] * (-1 if falling else 1)
    return (values - values.min()) / np.ptp(values)


def _edged(colour) -> str:
    return rect(0, 0, 512, 16, colour) + rect(0, 112, 512, 16, colour)


_SWOOSH = shape("M0 128V96C150 124 380 110 512 30V128Z", RACE_RED) + shape("M0 0H512V8C300 30 120 24 0 14Z", INK)
_BUBBLES = scattered(512, 128, 52, lambda x, y, random: ring(x, y, random.uniform(6, 17), "#BFE9FF", 5))
_STARS = scattered(512, 128, 58, lambda x, y, random: star(x, y, random.uniform(8, 18), COIN))
_DOTS = scattered(512, 128, 50, lambda x, y, _: disc(x, y, 13, PAPER))
_CHEVRONS = "".join(line(f"M{x + 40} -10L{x} 64L{x + 40} 138", PAPER, 20) for x in (14, 56, 420, 462))
_CLAWS = "".join(claw(x, -4, 85, INK) + claw(x + 32, 132, 70, INK, turn=180) for x in range(20, 512, 64))
_BOLTS = _edged(INK) + bolt(52, 64, 50, INK, turn=20) + bolt(462, 64, 50, INK, turn=20)
_PINSTRIPES = rect(0, 14, 512, 7, COIN) + rect(0, 107, 512, 7, COIN) + crown(56, 64, 28, COIN) + crown(456, 64, 28, COIN)
_PAW = disc(0, 13, 20, INK, 0.85) + "".join(disc(x, y, 9, INK) for x, y in ((-27, -5), (-11, -21), (11, -21), (27, -5)))
_FIZZ = disc(-11, 11, 21, WHITE) + disc(19, -8, 13, WHITE) + disc(-3, -26, 9, WHITE)
_ARROWS = line("M-24-20L0-2L24-20M-24 6L0 24L24 6", PAPER, 13)

UNSPONSORED = Livery("", PAPER, INK, (INK, INK), rect(0, 52, 512, 30, INK) + rect(0, 90, 512, 8, INK), star(0, 2, 34, INK))

# By paintShopTextureIndex.
LIVERIES = (
    Livery("BRUMBLO", PAPER, RACE_RED, (INK, PAPER), _SWOOSH, words("B", 1, 0, 84, INK, slant=10)),
    Livery("FIZZO", "#1E8CFF", WHITE, (WHITE, INK), _BUBBLES, _FIZZ),
    Livery("SCORCH", "#23263A", "#FF7A1F", (PAPER, INK), flames(-10, 64, 300), flames(0, 34, 74, turn=-90)),
    Livery("VOLTIK", "#FFD91F", INK, (INK, "#FFD91F"), _BOLTS, bolt(0, 0, 42, INK)),
    Livery("FINISH", WHITE, INK, (RACE_RED, WHITE), chequers(0, 0, 16, 4, 32, INK), chequers(-33, -33, 3, 3, 22, INK)),
    Livery("GROWL", "#FF8A1F", INK, (PAPER, INK), _CLAWS, _PAW),
    Livery("NOVA 9", "#5B2BC9", COIN, (WHITE, INK), _STARS, star(0, 2, 40, COIN)),
    Livery("MINTO", "#2FD9A8", PAPER, (PAPER, "#0B6B58"), _CHEVRONS, _ARROWS),
    Livery("DOTTY'S", "#FF5FA8", PAPER, (PAPER, "#8C1450"), _DOTS, heart(0, 2, 38, PAPER)),
    Livery("REGALO", "#1B1D2B", COIN, (COIN, "#1B1D2B"), _PINSTRIPES, crown(0, -2, 34, COIN)),
)
