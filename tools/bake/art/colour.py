"""The game's palette, and colour arithmetic. A colour is "#RRGGBB", "#RRGGBBAA" or sRGB numbers from 0 to 1."""

import numpy as np

INK = "#14213D"
PANEL = "#22356B"
SKY = "#38B6FF"
GO = "#3DDC5B"
COIN = "#FFC51F"
RACE_RED = "#F0372F"
GEM = "#C45CFF"
PAPER = "#FFF8EC"
WHITE = "#FFFFFF"
BLACK = "#000000"


def rgba(colour) -> np.ndarray:
    """Four numbers from 0 to 1; an array of colours gives an array of them."""
    if isinstance(colour, str):
        colour = np.array(list(bytes.fromhex(colour.removeprefix("#")))) / 255
    colour = np.asarray(colour, float)
    if colour.shape[-1] == 4:
        return colour
    return np.concatenate([colour, np.ones((*colour.shape[:-1], 1))], axis=-1)


def mix(start, end, amount: float) -> str:
    red, green, blue, _ = np.rint((rgba(start) * (1 - amount) + rgba(end) * amount) * 255).astype(int)
    return f"#{red:02X}{green:02X}{blue:02X}"


def lighter(colour, amount: float = 0.3) -> str:
    return mix(colour, WHITE, amount)


def darker(colour, amount: float = 0.3) -> str:
    """Shades towards the ink, which keeps a colour livelier than black does."""
    return mix(colour, INK, amount)


def to_linear(colour) -> np.ndarray:
    """The same, clamped to 0..1 and in linear light, as glTF keeps colours; alpha is left as it is."""
    linear = np.clip(rgba(colour), 0, 1)
    srgb = linear[..., :3]
    linear[..., :3] = np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)
    return linear
