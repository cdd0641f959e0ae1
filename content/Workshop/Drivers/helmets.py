"""Helmet designs. Each is a stack of layers, sprayed onto the shell from one direction or wrapped around it."""

from collections.abc import Callable
from dataclasses import dataclass

import numpy as np

from art.colour import COIN, GEM, GO, INK, PAPER, RACE_RED, SKY, WHITE, darker, lighter
from art.model.space import unit
from art.texture import blend, coordinates, sample, smoothstep, svg, to_pixels
from Workshop.drawing import (
    bolt,
    chequers,
    claw,
    crown,
    disc,
    flames,
    heart,
    line,
    placed,
    rect,
    ring,
    shape,
    star,
    through,
)
from Workshop.Drivers import head

_WIDTH, _HEIGHT = 768, 384
_POINTS = head.shell_point(*coordinates(_WIDTH, _HEIGHT))
_X, _Y, _Z = np.moveaxis(_POINTS, -1, 0)
_NIGHT = "#262A3D"

Layer = Callable[[], np.ndarray]  # RGBA for every pixel of the map


@dataclass(frozen=True)
class Helmet:
    shell: str
    trim: str
    layers: tuple[Layer, ...]
    visor: str = "#1F4FA8"
    brow: float = 0.0  # degrees; the eyelids slope down towards the nose by this much

    def texture(self) -> np.ndarray:
        pixels = self.shell
        for layer in (*self.layers, _wrapped(self._fittings())):
            paint = layer()
            pixels = blend(pixels, paint[..., :3], paint[..., 3])
        return pixels[..., :3]

    def _fittings(self) -> str:
        side = np.linspace(-1, 1, 16)
        edge = np.ones(16)
        longitude, latitude = head.visor_point(np.r_[side, edge, -side, -edge], np.r_[edge, -side, -edge, side])
        outline = through(zip(longitude, -latitude))
        glass = (
            f'<linearGradient id="glass" x2="0" y2="1"><stop offset="0.2" stop-color="{darker(self.visor, 0.85)}"/>'
            f'<stop offset="1" stop-color="{self.visor}"/></linearGradient>'
        )
        return "".join(
            (
                rect(-180, -head.TRIM_LATITUDE, 360, 90, self.trim),
                glass + shape(outline, "url(#glass)", INK, 6),
                *(placed(0, 0, self._eye(), mirror=mirror) for mirror in (False, True)),
                line("M-54-8L-47-13M-53 1L-39-13", lighter(self.visor, 0.55), 2.2),
                line("M-9 35V42M0 35V43M9 35V42", INK, 3.4),
            )
        )

    def _eye(self) -> str:
        lid = f'<clipPath id="lid"><path d="M0 {-17 + self.brow}L36 {-17 - self.brow * 0.2}V20H0Z"/></clipPath>'
        eye = disc(17, -1, 11, WHITE, 1.28) + disc(15, 0, 6.2, INK, 1.3) + disc(13, -3.5, 2.2, WHITE)
        return f'{lid}<g clip-path="url(#lid)">{eye}</g>'


def _wrapped(*elements: str) -> Layer:
    """Drawn on the map itself, in degrees from the middle of the visor, y down."""
    return lambda: to_pixels(svg(_WIDTH, _HEIGHT, *elements, view=(-180, -90, 360, 180)))


def _sprayed(elements, across, down, reaches) -> Layer:
    def layer():
        picture = to_pixels(svg(400, 400, *elements, view=(-100, -100, 200, 200)))
        return sample(picture, 0.5 + across / 2, 0.5 + down / 2) * np.where(reaches[..., None], 1, (1, 1, 1, 0))

    return layer


def _sides(*elements: str) -> Layer:
    """In profile: the helmet is a disc of radius 100 with its visor to the left."""
    return _sprayed(elements, -_Z, -_Y, np.abs(_X) > 0)


def _back(*elements: str) -> Layer:
    return _sprayed(elements, _X, -_Y, _Z < 0)


def _front(*elements: str) -> Layer:
    return _sprayed(elements, -_X, -_Y, _Z > 0)


def _within(distance: np.ndarray, limit: float, colour) -> Layer:
    return lambda: np.dstack(
        [blend(colour, colour, distance)[..., :3], smoothstep(limit + 0.007, limit - 0.007, distance)]
    )


def _stripe(colour, half_width: float, offset: float = 0.0) -> Layer:
    """Over the top from brow to nape; an offset makes it a pair."""
    return _within(np.abs(np.abs(_X) - offset), half_width, colour)


def _strewn(count: int, size: float, *motifs: str) -> Layer:
    """Motifs of radius 10, spread evenly over the shell and turned every which way."""

    def layer():
        index = np.arange(count)
        centres = head.direction(index * 137.508 + 180, np.degrees(np.arcsin(1 - 2 * (index + 0.5) / count)))
        across = unit(np.cross(centres, np.random.default_rng(count).normal((0, 2, 0), 1, (count, 3))))
        nearest = (_POINTS @ centres.T).argmax(axis=-1)
        u, v = (0.5 + np.sum(_POINTS * axis[nearest], -1) / size / 2.4 for axis in (across, np.cross(centres, across)))
        cells = (placed(24 * i + 12, 12, motif) for i, motif in enumerate(motifs))
        strip = to_pixels(svg(96 * len(motifs), 96, *cells, view=(0, 0, 24 * len(motifs), 24)))
        return sample(strip, (nearest % len(motifs) + np.clip(u, 0.01, 0.99)) / len(motifs), v)

    return layer


def _both(*elements: str) -> str:
    return "".join(elements) + placed(0, 0, *elements, mirror=True)


def _gores(*colours) -> Layer:
    width = 360 / len(colours)
    return _wrapped(
        *(rect(-180 + (i - 0.5) * width, -90, width + 1, 180, c) for i, c in enumerate((*colours, colours[0])))
    )


_RAINBOW = (GEM, SKY, GO, COIN, "#FF8420", RACE_RED)
_RIND = (line(f"M{x}-90" + "l4 10l-4 10" * 8, "#1C7A34", 13) for x in range(-182, 182, 36))
_TIGER = _both(*(claw(104, y, length, INK, turn=95) for y, length in ((-52, 84), (-18, 80), (18, 76), (52, 80))))
_TEETH = shape("M-62 27Q0 22 62 27Q40 52 0 52T-62 27Z", "#B3182B", INK, 3) + shape(
    "M-60 26" + "l7.5 11l7.5-11" * 8, WHITE
)
_ICING = shape("M-180-90V-12" + "c8 0 2 26 14 26s6-26 14-26s4 12 9 12s3-12 8-12" * 8 + "V-90Z", "#FF7FBC")
_SPRINKLES = (line("M-7 0H7", colour, 6) for colour in (WHITE, SKY, COIN, GO))
_SURF = shape("M-180 8" + "c20 0 22-38 48-34c-16 10-10 34 12 34" * 6 + "V90H-180Z", "#0C5E9E", WHITE, 9)
_PATCHES = (
    shape("M-9-2C-9-10 0-7 3-9S11-4 8 1 6 10 0 8-9 6-9-2Z", _NIGHT),
    shape("M-8-5C-2-11 9-7 7 0S-2 4-4 8-11 0-8-5Z", _NIGHT),
)
_PLANET = disc(0, -18, 30, "#FF8420") + placed(0, -18, line("M-28-8C-75 14 75 14 28-8", COIN, 7), turn=-18)
_PANDA = _both(disc(64, -74, 30, _NIGHT))
# Dark patches that show round the top corners of the visor, like a panda's eyes.
_PANDA_EYES = _both(placed(50, -26, disc(0, 0, 40, _NIGHT, 0.75), turn=-35))
_BAMBOO = "".join(
    line(f"M{x} 88V{top}", "#3FB64A", 14)
    + "".join(line(f"M{x - 7} {y}H{x + 7}", "#1E7A34", 4) for y in range(60, top, -30))
    + shape(f"M{x} {top + 22}q18-26 44-22q-18 16-44 22Z", "#2E9E3E")
    for x, top in ((8, -46), (36, -24), (62, -40))
)
_TRACES = ("M-20-70H20L40-50H70", "M10-20H40L55-5H90", "M-10 20L15 45H70", "M-70-55L-50-40H10")
_PADS = (ring(x, y, 6, "#5CFFB0", 4) for x, y in ((-26, -70), (4, -20), (-14, 16), (16, -40)))
_DAISY = "".join(placed(0, 0, disc(0, -6, 2.8, WHITE, 1.5), turn=turn) for turn in range(0, 360, 45)) + disc(
    0, 0, 3.4, COIN
)
_THIRD_EYE = shape("M-62-14Q0-78 62-14Q0 46-62-14Z", WHITE, INK, 12) + disc(0, -16, 26, GO) + disc(0, -16, 14, INK)
_LAUREL = (
    placed(70 - i * 21, 5 - 24 * np.sqrt(i), disc(0, side * 10, 13, "#1E9B4B", 0.45), turn=28 - side * 30)
    for i in range(7)
    for side in (-1, 1)
)

HELMETS = {
    "rookie": Helmet(RACE_RED, PAPER, (_stripe(PAPER, 0.17), _stripe(PAPER, 0.025, 0.26))),
    "streak": Helmet("#2372F0", WHITE, (_stripe(WHITE, 0.08, 0.14), _stripe(SKY, 0.04, 0.31)), brow=7),
    "bumble": Helmet(
        COIN, _NIGHT, tuple(_within(np.abs(_Y - y), 0.11, _NIGHT) for y in (0.72, 0.25, -0.25)), "#B86A12"
    ),
    "chequer": Helmet(
        WHITE, RACE_RED, (_wrapped(chequers(-180, -62, 20, 6, 18, _NIGHT), rect(-180, -90, 360, 29, RACE_RED)),)
    ),
    "blaze": Helmet(
        _NIGHT, "#FF5A1F", (_sides(flames(-104, -56, 190, 4), flames(-70, 42, 165, -6)),), "#C2361B", brow=11
    ),
    "melon": Helmet("#66D64E", "#FF5670", (_wrapped(*_RIND),), "#D6304E"),
    "starlet": Helmet(
        "#2453E0", RACE_RED, (_strewn(30, 0.2, star(0, 0, 10, WHITE)), _stripe(WHITE, 0.17), _stripe(RACE_RED, 0.1))
    ),
    "zap": Helmet(
        "#7436E0",
        COIN,
        (_back(bolt(0, -14, 62, COIN, INK)), _front(bolt(0, -68, 26, COIN, INK)), _stripe(COIN, 0.03, 0.7)),
        brow=9,
    ),
    "tiger": Helmet(
        "#FF8A1F",
        PAPER,
        (_back(_TIGER), _front(_TIGER, disc(0, 66, 46, PAPER, 0.7)), _stripe(INK, 0.04)),
        "#1C8A4A",
        brow=9,
    ),
    "ladybird": Helmet(RACE_RED, _NIGHT, (_strewn(22, 0.2, disc(0, 0, 10, _NIGHT)), _stripe(_NIGHT, 0.03))),
    "chomper": Helmet(
        "#5C86B8",
        PAPER,
        (
            _within(_Y, -0.2, PAPER),
            _wrapped(_TEETH),
            _sides(line("M30-35q10 18 0 36m18-40q10 18 0 36m18-38q8 16 0 32", INK, 6)),
        ),
        brow=12,
    ),
    "sprinkles": Helmet("#F2C27D", PAPER, (_wrapped(_ICING), _strewn(90, 0.085, *_SPRINKLES)), "#8C3FB8"),
    "tide": Helmet("#1FD0C6", "#FF8420", (_wrapped(_SURF), _within(-_Y, -0.9, COIN))),
    "bullseye": Helmet(
        WHITE,
        RACE_RED,
        tuple(
            _within(np.abs(np.arccos(unit(_POINTS) @ unit((0, 0.3, -1))) - a), 0.13, RACE_RED)
            for a in np.arange(0.08, 2.6, 0.52)
        ),
        brow=6,
    ),
    "moo": Helmet(WHITE, "#FF9FBE", (_strewn(15, 0.38, *_PATCHES), _front(disc(0, 66, 48, "#FF9FBE", 0.6)))),
    "cosmos": Helmet(
        "#24206B", GEM, (_strewn(60, 0.11, star(0, 0, 10, COIN), disc(0, 0, 4, WHITE)), _back(_PLANET)), "#9B3FE0"
    ),
    "prism": Helmet(WHITE, SKY, tuple(_within(np.abs(_X - 0.17 * (i - 2.5)), 0.09, c) for i, c in enumerate(_RAINBOW))),
    "sweetheart": Helmet(
        "#FF8CC3",
        WHITE,
        (_strewn(26, 0.19, heart(0, 0, 10, RACE_RED, WHITE)), _back(heart(0, -14, 52, RACE_RED, WHITE))),
        "#B02A78",
    ),
    "beachball": Helmet(
        WHITE, SKY, (_gores(RACE_RED, WHITE, SKY, WHITE, COIN, WHITE, GO, WHITE), _within(-_Y, -0.95, WHITE))
    ),
    "bamboo": Helmet(
        WHITE,
        GO,
        (_sides(_BAMBOO), _back(_PANDA), _front(_PANDA, _PANDA_EYES)),
        _NIGHT,
    ),
    "circuit": Helmet(
        "#12383A",
        "#5CFFB0",
        (_sides(*(line(trace, "#5CFFB0", 5) for trace in _TRACES), *_PADS), _stripe("#5CFFB0", 0.03, 0.1)),
        "#10A070",
        brow=8,
    ),
    "daisy": Helmet(SKY, COIN, (_strewn(24, 0.25, _DAISY),)),
    "quisk": Helmet(GEM, GO, (_stripe(GO, 0.07), _back(_THIRD_EYE, disc(-9, -25, 6, WHITE))), "#1C8A4A"),
    "champion": Helmet(
        "#F9C22E",
        WHITE,
        (_sides(*_LAUREL), _back(crown(0, -28, 32, WHITE)), _front(star(0, -64, 20, WHITE))),
        "#8A4A10",
        brow=6,
    ),
}
