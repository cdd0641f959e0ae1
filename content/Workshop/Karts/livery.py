"""Team decals, and how body panels are laid onto them.

A livery's texture holds the right flank and the left flank, each with the top of its side pod above it; then the
bonnet seen from the front, beside the wing seen from behind and a swatch of the stripe colour.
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

_WIDTH, _HEIGHT = 512, 672

# (left, top, width, height) in pixels
_RIGHT_FLANK = (0, 0, 512, 208)
_LEFT_FLANK = (0, 208, 512, 208)
_BONNET = (0, 416, 256, 256)
_WING = (256, 432, 256, 64)
_STRIPE_SWATCH = (256, 544, 256, 128)

_DECK = 80  # the rows of a flank that lie on top of the pod
_BADGE_ROW = 120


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
        deck = rect(0, 22, 512, 26, self.stripe)
        right = panel(0, _DECK, 512, 128, placed(512, 0, self.pattern, mirror=True), name)
        return svg(
            _WIDTH,
            _HEIGHT,
            rect(0, 0, _WIDTH, _HEIGHT, self.base),
            panel(*_RIGHT_FLANK, deck, right),
            panel(*_LEFT_FLANK, deck, panel(0, _DECK, 512, 128, self.pattern, name)),
            panel(*_BONNET, stripes, placed(128, _BADGE_ROW, self._badge())),
            panel(*_WING, placed(0, 0, self.pattern, name, scale=0.5)),
            rect(*_STRIPE_SWATCH, self.stripe),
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
    """A pod on the kart's right and its twin on the left, each showing the team's name to the side."""
    # Degrees up from the outer side; the wrap's join is hidden underneath.
    around = (right.uvs[:, 0] * 360 + 135) % 360 - 135
    v = np.interp(around, [-42, 52, 135], [1, _DECK / _RIGHT_FLANK[3], 0])
    _, _, z = _spans(right)
    return _laid(right, _RIGHT_FLANK, z, v) + _laid(right.scaled(-1, 1, 1), _LEFT_FLANK, 1 - z, v)


def as_bonnet(mesh: Mesh, spread: float = 1.1) -> Mesh:
    """Striped from end to end, with the team's badge in the middle.

    The bonnet's picture is laid `spread` times as wide as the mesh, which puts the badge across about half the width
    of a body that curves away at its sides; a flat plate wants more to carry a badge of the same size.
    """
    downhill = mesh.positions @ (0, -0.5, 0.87)
    from_middle = downhill - (downhill.min() + downhill.max()) / 2
    # One scale for both directions keeps the badge round; beyond the square the stripes simply run on.
    size = np.ptp(mesh.positions[:, 0]) * spread
    v = np.clip(_BADGE_ROW / _BONNET[3] + from_middle / size, 0, 1)
    return _laid(mesh, _BONNET, 0.5 - mesh.positions[:, 0] / size, v)


def as_wing(mesh: Mesh) -> Mesh:
    """Lettered on top for whoever is behind, and plain beneath."""
    is_top = mesh.face_areas() @ (0, 1, -0.5) > 0
    top = mesh.where(lambda *_: is_top)
    x, y, _ = _spans(top)
    return _laid(top, _WING, x, 1 - y) + in_stripe_colour(mesh.where(lambda *_: ~is_top))


def in_stripe_colour(mesh: Mesh) -> Mesh:
    return _laid(mesh, _STRIPE_SWATCH, np.full(len(mesh.positions), 0.5), 0.5)


def _laid(mesh: Mesh, region, u, v) -> Mesh:
    """Two pixels in from the region's edges, so that its neighbours do not bleed in."""
    inside = np.add(region, (2, 2, -4, -4)) / (_WIDTH, _HEIGHT, _WIDTH, _HEIGHT)
    return mesh.mapped(lambda *_: (u, v)).in_atlas(*inside)


def _spans(mesh: Mesh) -> np.ndarray:
    """How far across the mesh each vertex lies along x, y and z, from 0 to 1."""
    low, high = mesh.bounds()
    return ((mesh.positions - low) / (high - low)).T


def _edged(colour) -> str:
    return rect(0, 0, 512, 16, colour) + rect(0, 112, 512, 16, colour)


_SWOOSH = shape("M0 128V96C150 124 380 110 512 30V128Z", RACE_RED) + shape("M0 0H512V8C300 30 120 24 0 14Z", INK)
_BUBBLES = scattered(512, 128, 52, lambda x, y, random: ring(x, y, random.uniform(6, 17), "#BFE9FF", 5))
_STARS = scattered(512, 128, 58, lambda x, y, random: star(x, y, random.uniform(8, 18), COIN))
_DOTS = scattered(512, 128, 50, lambda x, y, _: disc(x, y, 13, PAPER))
_CHEVRONS = "".join(line(f"M{x + 40} -10L{x} 64L{x + 40} 138", PAPER, 20) for x in (14, 56, 420, 462))
_CLAWS = "".join(claw(x, -4, 100, INK) + claw(x + 32, 132, 80, INK, turn=180) for x in (14, 76, 408, 470))
_BOLTS = _edged(INK) + bolt(52, 64, 50, INK, turn=20) + bolt(462, 64, 50, INK, turn=20)
_PINSTRIPES = (
    rect(0, 14, 512, 7, COIN) + rect(0, 107, 512, 7, COIN) + crown(56, 64, 28, COIN) + crown(456, 64, 28, COIN)
)
_PAW = disc(0, 13, 20, INK, 0.85) + "".join(disc(x, y, 9, INK) for x, y in ((-27, -5), (-11, -21), (11, -21), (27, -5)))
_FIZZ = disc(-11, 11, 21, WHITE) + disc(19, -8, 13, WHITE) + disc(-3, -26, 9, WHITE)
_FLAGS = chequers(0, 0, 4, 4, 32, INK) + chequers(384, 0, 4, 4, 32, INK)
_ARROWS = line("M-24-20L0-2L24-20M-24 6L0 24L24 6", PAPER, 13)

UNSPONSORED = Livery(
    "", PAPER, INK, (INK, INK), rect(0, 52, 512, 30, INK) + rect(0, 90, 512, 8, INK), star(0, 2, 34, INK)
)

# By paintShopTextureIndex.
LIVERIES = (
    Livery("BRUMBLO", PAPER, RACE_RED, (INK, PAPER), _SWOOSH, words("B", 1, 0, 84, INK, slant=10)),
    Livery("FIZZO", "#1E8CFF", WHITE, (WHITE, INK), _BUBBLES, _FIZZ),
    Livery("SCORCH", "#23263A", "#FF7A1F", (PAPER, INK), flames(-10, 64, 300), flames(0, 34, 74, turn=-90)),
    Livery("VOLTIK", "#FFD91F", INK, (INK, "#FFD91F"), _BOLTS, bolt(0, 0, 42, INK)),
    Livery("FINISH", WHITE, INK, (RACE_RED, WHITE), _FLAGS, chequers(-33, -33, 3, 3, 22, INK)),
    Livery("GROWL", "#C8243C", COIN, (PAPER, INK), _CLAWS, _PAW),
    Livery("NOVA 9", "#5B2BC9", COIN, (WHITE, INK), _STARS, star(0, 2, 40, COIN)),
    Livery("MINTO", "#2FD9A8", PAPER, (PAPER, "#0B6B58"), _CHEVRONS, _ARROWS),
    Livery("DOTTY'S", "#FF5FA8", PAPER, (PAPER, "#8C1450"), _DOTS, heart(0, 2, 38, PAPER)),
    Livery("REGALO", "#1B1D2B", COIN, (COIN, "#1B1D2B"), _PINSTRIPES, crown(0, -2, 34, COIN)),
)
