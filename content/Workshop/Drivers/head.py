"""The helmet's shape, around its own centre. Its texture is a map by longitude (0 ahead) and latitude."""

import numpy as np

from art.model import Mesh, cylinder, join, lathe, sheet
from Workshop.Karts.parts import aerofoil, fin

RADIUS = 0.235
VISOR_HALF_WIDTH, VISOR_HALF_HEIGHT, VISOR_LATITUDE = 68, 23, 1  # degrees
TRIM_LATITUDE = -54  # everything below is painted in the trim colour
_TRIM = (0.5, 0.98)


def helmet(*accessories: Mesh, sides: int = 24) -> Mesh:
    shell = _surface(*np.meshgrid(np.linspace(-180, 180, sides + 1), np.linspace(90, -58, sides * 5 // 12 + 1)))
    edge = RADIUS * np.array([np.cos(np.radians(58)), -np.sin(np.radians(58))])
    neck_roll = lathe([edge + (0.018, 0.018), edge + (0.012, -0.012), (0, edge[1] - 0.012)], sides // 2, crease=180)
    hinge = cylinder(0.04, 0.03, sides // 3).turned(z=90).moved(RADIUS, 0.005).turned(y=-14)
    return join(shell, _visor(), join(neck_roll, hinge.mirrored(), accessories).in_atlas(*_TRIM))


def spoiler() -> Mesh:
    plates = fin((-0.12, 0.12), (-0.22, 0.06), (-0.29, 0.17), (-0.2, 0.19), x=0.1, thickness=0.016, rounding=0.02)
    return aerofoil(0.2, 0.1, 0.16, -0.225, angle=-12) + plates.mirrored()


def direction(longitude, latitude) -> np.ndarray:
    """Seen from the front, longitude grows to the viewer's right."""
    longitude, latitude = np.radians(longitude), np.radians(latitude)
    return np.stack([-np.sin(longitude) * np.cos(latitude), np.sin(latitude), np.cos(longitude) * np.cos(latitude)], -1)


def visor_point(across, up) -> tuple[np.ndarray, np.ndarray]:
    """Longitude and latitude of a point of the visor, each argument running from -1 to 1."""
    longitude = across * np.sqrt(1 - 0.2 * up**2) * VISOR_HALF_WIDTH
    return longitude, up * np.sqrt(1 - 0.5 * across**2) * VISOR_HALF_HEIGHT + VISOR_LATITUDE


def _visor() -> Mesh:
    across, up = np.meshgrid([-1.04, *np.linspace(-0.98, 0.98, 9), 1.04], [1.1, 0.95, 0.33, -0.33, -0.95, -1.1])
    is_edge = (np.abs(across) > 1) | (np.abs(up) > 1)
    return _surface(*visor_point(across, up), lift=np.where(is_edge, -0.006, 0.011))


def _surface(longitude, latitude, lift=0.0) -> Mesh:
    chin = 0.13 * np.exp(-((longitude / 48) ** 2) - ((latitude + 38) / 17) ** 2)
    mesh = sheet(direction(longitude, latitude) * (RADIUS * (1 + chin) + lift)[..., None], crease=180)
    row, column = np.rint(mesh.uvs[:, ::-1] * (np.array(longitude.shape) - 1)).astype(int).T
    return mesh.mapped(lambda *_: (longitude[row, column] / 360 + 0.5, 0.5 - latitude[row, column] / 180))
