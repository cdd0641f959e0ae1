"""Soft contact shadows, baked into vertex colours."""

import numpy as np

from art.model.mesh import Mesh, join

_RAYS = 64
_STEPS = 10  # voxels that a ray crosses
_MOST_VOXELS = 256  # along the longest side


def occluded(mesh: Mesh, *others: Mesh, reach: float | None = None, strength=0.55, ground: float | None = None) -> Mesh:
    """Darkens each vertex by how much of its sky is hidden within `reach` (by default a fifth of the mesh's size) by
    the mesh itself, by `others`, and by a floor at the height `ground`."""
    scene = join(mesh, others)
    low, high = scene.bounds()
    reach = reach or np.ptp(mesh.positions, axis=0).max() / 5
    voxel = max(reach / _STEPS, (high - low).max() / _MOST_VOXELS)
    origin = low - voxel * 1.5
    solid = np.zeros(((high - origin) / voxel).astype(int) + 3, bool)
    solid[tuple(((_surface_points(scene, voxel * 0.7) - origin) / voxel).astype(int).T)] = True

    directions = _spread_directions(_RAYS)
    # Rays start clear of the voxels that the vertex's own surface fills.
    starts = mesh.positions + mesh.normals * voxel * 1.75
    hidden = np.zeros((len(starts), _RAYS))
    for step in range(_STEPS, 0, -1):
        points = starts[:, None] + directions * voxel * step
        cells = np.clip(((points - origin) / voxel).astype(int), 0, np.array(solid.shape) - 1)
        hit = solid[cells[..., 0], cells[..., 1], cells[..., 2]]
        if ground is not None:
            hit |= points[..., 1] < ground
        hidden[hit] = 1 - (step / (_STEPS + 1)) ** 2

    facing = np.maximum(mesh.normals @ directions.T, 0)
    return mesh.shaded(1 - strength * np.sum(hidden * facing, axis=1) / np.maximum(facing.sum(axis=1), 1e-9))


def _surface_points(mesh: Mesh, spacing: float) -> np.ndarray:
    corners = mesh.positions[mesh.triangles]
    longest = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).max(axis=1)
    divisions = np.ceil(longest / spacing).astype(int).clip(1)
    points = []
    for count in np.unique(divisions):
        row, column = np.tril_indices(count + 1)
        blends = np.column_stack([count - row, row - column, column]) / count
        points.append((blends @ corners[divisions == count]).reshape(-1, 3))
    return np.concatenate(points)


def _spread_directions(count: int) -> np.ndarray:
    """A spiral over half the sphere and its mirror image, so that a symmetrical model is shaded symmetrically."""
    half = count // 2
    x = (np.arange(half) + 0.5) / half
    angles = np.arange(half) * np.pi * (3 - np.sqrt(5))
    right = np.column_stack([x, np.sqrt(1 - x * x) * np.cos(angles), np.sqrt(1 - x * x) * np.sin(angles)])
    return np.concatenate([right, right * (-1, 1, 1)])
