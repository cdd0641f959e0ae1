"""Colours of frames and engines.

Their textures hold three bands: the main colour, its accent, and white. Whatever keeps its own colour lies on the
white band and is tinted by its vertices, so that a whole frame or engine takes a single draw.
"""

import numpy as np

from art.colour import COIN, INK, PAPER, RACE_RED, SKY, WHITE, rgba
from art.model import Mesh
from art.texture import ramp

RUBBER = "#2A2D38"
STEEL = "#9AA5BA"
GUNMETAL = "#4A5268"
LEATHER = "#A35A2E"
SOOT = "#14151C"
LAMP = "#FFF3B0"

# (main, accent), by paintShopTextureIndex
CHASSIS_COLOURS = (
    (RACE_RED, PAPER),
    (SKY, PAPER),
    (COIN, INK),
    ("#35CC52", PAPER),
    ("#FF8420", PAPER),
    ("#9B4DF2", COIN),
    ("#FF74B8", PAPER),
    ("#14C9BC", COIN),
    ("#2453E0", "#FF8420"),
    ("#F6F8FF", RACE_RED),
    ("#2B3045", "#B6F02A"),
    ("#C38A1E", "#7A1F2B"),
)

# (main, accent), by the engine upgrade's textureId
ENGINE_COLOURS = ((RACE_RED, COIN), ("#2F8CFF", PAPER), ("#35CC52", COIN), (COIN, RACE_RED))


def swatches(main, accent) -> np.ndarray:
    bands = np.array([rgba(colour) for colour in (main, accent, WHITE, WHITE)])
    return np.tile(np.repeat(bands, 8, axis=0), (8, 1, 1))


def painted(mesh: Mesh) -> Mesh:
    return mesh.in_atlas(0.125, 0.5)


def accented(mesh: Mesh) -> Mesh:
    return mesh.in_atlas(0.375, 0.5)


def tinted(mesh: Mesh, colour) -> Mesh:
    return mesh.in_atlas(0.75, 0.5).coloured(colour)


def chromed(mesh: Mesh) -> Mesh:
    """Mirrors a sky and a road of its own, since the paint that it shares is not metallic."""
    mirror_image = ramp(mesh.normals[:, 1], (-1, STEEL), (-0.3, "#56648A"), (0.3, "#B4C8E6"), (0.9, WHITE))
    return tinted(mesh, mirror_image)
