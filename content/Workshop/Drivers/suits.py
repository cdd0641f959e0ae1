"""Racing suits. The texture is 256 units square: the torso unrolled from spine to spine, a sleeve and a trouser leg
with their outer sides in the middle, and swatches for the rest."""

from dataclasses import dataclass

from art.colour import COIN, INK, PAPER, RACE_RED, SKY, WHITE
from art.texture import svg
from Workshop.drawing import bolt, chequers, claw, crown, disc, flames, heart, line, panel, rect, scattered, shape, star

# (left, top, width, height) in UV
TORSO = (0, 0.005, 1, 0.49)
SLEEVE = (0.01, 0.51, 0.48, 0.355)
TROUSERS = (0.51, 0.51, 0.48, 0.355)
GLOVES = (0.125, 0.94, 0, 0)
COLLAR = (0.375, 0.94, 0, 0)
BOOTS = (0.55, 0.885, 0.4, 0.11)

_NIGHT = "#262A3D"


@dataclass(frozen=True)
class Suit:
    cloth: str
    trim: str
    gloves: str
    torso: str  # 256 x 128, the chest in the middle
    limb: str | None = None  # 128 x 96; by default a stripe of the trim
    belted: bool = True

    def texture(self) -> str:
        limb = rect(53, 0, 22, 96, self.trim) if self.limb is None else self.limb
        belt = rect(0, 86, 256, 11, INK) + rect(119, 84, 18, 15, COIN, radius=3) if self.belted else ""
        return svg(
            512,
            512,
            rect(0, 0, 256, 256, self.cloth),
            panel(0, 0, 256, 128, self.torso, belt),
            panel(0, 128, 128, 96, limb),
            panel(128, 128, 128, 96, limb),
            rect(0, 224, 64, 32, self.gloves),
            rect(64, 224, 64, 32, self.trim),
            rect(128, 224, 128, 32, self.gloves),
            rect(128, 249, 128, 7, PAPER),
            view=(0, 0, 256, 256),
        )


def _front_and_back(draw) -> str:
    return "".join(draw(x) for x in (0, 128, 256))


def _yoke(colour) -> str:
    return _front_and_back(lambda x: shape(f"M{x - 64} 0V30L{x} 54L{x + 64} 30V0Z", colour))


def _stripes(colour, *offsets, width=10) -> str:
    return _front_and_back(lambda x: "".join(rect(x + offset - width / 2, 0, width, 128, colour) for offset in offsets))


def _hoops(colour, pitch) -> str:
    return "".join(rect(0, y, 256, pitch / 2, colour) for y in range(pitch // 2, 128, pitch))


def _ribs(x) -> str:
    ribs = "".join(
        f"M{x - reach} {y + 5}Q{x} {y - 5} {x + reach} {y + 5}" for y, reach in ((30, 26), (46, 28), (62, 22))
    )
    return line(f"{ribs}M{x} 18V92", PAPER, 7) + heart(x, 102, 17, PAPER)


_CLAWS = "".join(
    claw(x, y, 46, INK, turn=turn) for x, turn in ((64, 90), (64, -90), (192, 90), (192, -90)) for y in (28, 52, 74)
)
_LIMB_CLAWS = "".join(claw(64, y, 48, INK, turn=turn) for turn in (90, -90) for y in (18, 46, 74))
_SPIRAL = "".join(line(f"M{x} 140L{x + 96} -12", PAPER, 13) for x in range(-128, 288, 32))
_SHIRT = shape("M104 0H152L128 88Z", WHITE) + shape("M128 30L113 21V39ZL143 21V39Z", RACE_RED, RACE_RED, 3)
_LIMB_BONES = line("M64 16V40M64 58V84", PAPER, 13) + "".join(
    disc(x, y, 7, PAPER) for x in (57, 71) for y in (14, 42, 56, 86)
)
_SURF = shape("M0 60" + "q16-22 32-12q-10 10 0 12" * 8 + "V128H0Z", "#0C5E9E", PAPER, 8)
_FIRE = "".join(flames(x, 98, 84, turn=-90) for x in range(0, 257, 43))
_STARS = _yoke("#2453E0") + _front_and_back(
    lambda x: star(x, 36, 13, WHITE) + star(x - 28, 27, 8, WHITE) + star(x + 28, 27, 8, WHITE)
)
_FIZZ = scattered(256, 128, 26, lambda x, y, random: disc(x, y, random.uniform(3, 6), "#D8FF8A")) + _yoke(PAPER)

SUITS = {
    "rookie": Suit(PAPER, RACE_RED, RACE_RED, _yoke(RACE_RED) + _stripes(RACE_RED, 0, width=12)),
    "streak": Suit("#2372F0", WHITE, WHITE, _stripes(WHITE, -9, 9) + _stripes(SKY, -22, 22, width=5)),
    "bumble": Suit(COIN, _NIGHT, _NIGHT, _hoops(_NIGHT, 34), _hoops(_NIGHT, 32)),
    "chequer": Suit(WHITE, _NIGHT, _NIGHT, chequers(0, 18, 16, 3, 16, _NIGHT), chequers(48, 0, 2, 6, 16, _NIGHT)),
    "blaze": Suit(_NIGHT, "#FF5A1F", "#FF5A1F", _FIRE, flames(64, 100, 90, turn=-90)),
    "lime": Suit("#4CCB3A", PAPER, PAPER, _FIZZ),
    "starlet": Suit(WHITE, RACE_RED, "#2453E0", _stripes(RACE_RED, -24, 0, 24, width=11) + _STARS),
    "zap": Suit("#7436E0", COIN, COIN, _front_and_back(lambda x: bolt(x, 48, 30, COIN, INK))),
    "tiger": Suit("#FF8A1F", INK, PAPER, _CLAWS + disc(128, 62, 22, PAPER, 1.7), _LIMB_CLAWS),
    "tuxedo": Suit(_NIGHT, WHITE, WHITE, _SHIRT + disc(128, 52, 2.5, INK) + disc(128, 64, 2.5, INK), "", belted=False),
    "bones": Suit(_NIGHT, PAPER, PAPER, _front_and_back(_ribs), _LIMB_BONES, belted=False),
    "candy": Suit("#FF6FB0", PAPER, "#7FE8D0", _SPIRAL, _SPIRAL),
    "tide": Suit("#1FD0C6", PAPER, "#FF8420", _SURF),
    "champion": Suit("#F5BD2E", WHITE, WHITE, _yoke(WHITE) + _front_and_back(lambda x: crown(x, 32, 13, "#D99410"))),
}
