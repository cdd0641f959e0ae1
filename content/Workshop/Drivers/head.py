"""The helmet's shape, around its own centre. Its texture is a map by longitude (0 ahead) and latitude."""

import numpy as np

from art.model import Mesh, cylinder, join, lathe, sheet
from Workshop.Karts.parts import pod

RADIUS = 0.235
VISOR_HALF_WIDTH, VISOR_HALF_HEIGHT, VISOR_LATITUDE = 68, 23, 1  # degrees
TRIM_LATITUDE = -54  # everything below is painted in the trim colour
_TRIM = (0.5, 0.98)
_COLUMNS, _ROWS, _LOWEST_LATITUDE = 24, 10, -58
_SHELL_GRID = np.meshgrid(np.linspace(-180, 180, _COLUMNS + 1), np.linspace(90, _LOWEST_LATITUDE, _ROWS + 1))


def helmet(*accessories: Mesh) -> Mesh:
    shell = _surface(*_SHELL_GRID)
    edge = RADIUS * direction(0, _LOWEST_LATITUDE)[[2, 1]]
    neck_roll = lathe([edge + (0.018, 0.018), edge + (0.012, -0.012), (0, edge[1] - 0.012)], 12, crease=180)
    hinge = cylinder(0.04, 0.03, 10).turned(z=90).moved(RADIUS, 0.005).turned(y=-14)
    return join(shell, _visor(), join(neck_roll, hinge.mirrored(), accessories).in_atlas(*_TRIM))


def spoiler() -> Mesh:
    """A ducktail that grows out of the back, low enough for any hat's brim to pass over it."""
    return pod((-0.27, 0, 0.095, 0.1, 0.012), (-0.21, 0, 0.075, 0.12, 0.028), (-0.12, 0, 0.06, 0.12, 0.04), sides=8)


def direction(longitude, latitude) -> np.ndarray:
    """Seen from the front, longitude grows to the viewer's right."""
    longitude, latitude = np.radians(longitude), np.radians(latitude)
    return np.stack([-np.sin(longitude) * np.cos(latitude), np.sin(latitude), np.cos(longitude) * np.cos(latitude)], -1)


def shell_point(u: np.ndarray, v: np.ndarray) -> np.ndarray:
    """Where a texel lies on the shell's flat facets, in radii. Painting by this keeps straight lines straight."""
    across, down = u * _COLUMNS, np.minimum(v * 180 / (90 - _LOWEST_LATITUDE), 0.9999) * _ROWS
    column, row = across.astype(int), down.astype(int)
    s, t = (across - column)[..., None], (down - row)[..., None]
    grid = _points(*_SHELL_GRID) / RADIUS
    off_diagonal = np.where(s > t, grid[row, column + 1], grid[row + 1, column])
    return (
        grid[row, column] * (1 - np.maximum(s, t))
        + off_diagonal * np.abs(s - t)
        + grid[row + 1, column + 1] * np.minimum(s, t)
    )


def visor_point(across, up) -> tuple[np.ndarray, np.ndarray]:
    """Longitude and latitude of a point of the visor, each argument running from -1 to 1."""
    longitude = across * np.sqrt(1 - 0.2 * up**2) * VISOR_HALF_WIDTH
    return longitude, up * np.sqrt(1 - 0.5 * across**2) * VISOR_HALF_HEIGHT + VISOR_LATITUDE


def _visor() -> Mesh:
    across, up = np.meshgrid([-1.04, *np.linspace(-0.98, 0.98, 9), 1.04], [1.1, 0.95, 0.33, -0.33, -0.95, -1.1])
    is_edge = (np.abs(across) > 1) | (np.abs(up) > 1)
    return _surface(*visor_point(across, up), lift=np.where(is_edge, -0.006, 0.011))


def _points(longitude, latitude, lift=0.0) -> np.ndarray:
    chin = 0.13 * np.exp(-((longitude / 48) ** 2) - ((latitude + 38) / 17) ** 2)
    return direction(longitude, latitude) * (RADIUS * (1 + chin) + lift)[..., None]


def _surface(longitude, latitude, lift=0.0) -> Mesh:
    mesh = sheet(_points(longitude, latitude, lift), crease=180)
    row, column = np.rint(mesh.uvs[:, ::-1] * (np.array(longitude.shape) - 1)).astype(int).T
    return mesh.mapped(lambda *_: (longitude[row, column] / 360 + 0.5, 0.5 - latitude[row, column] / 180))
