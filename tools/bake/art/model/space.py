"""Vectors and rotations, by the game's conventions. A rotation is a 3 x 3 matrix that multiplies columns."""

import numpy as np

RIGHT, UP, FORWARD = np.eye(3)


def unit(vectors) -> np.ndarray:
    """Each vector at length 1; zero stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def about(axis, degrees: float) -> np.ndarray:
    x, y, z = unit(axis)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    angle = np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(x: float = 0, y: float = 0, z: float = 0) -> np.ndarray:
    """Applies z, then x, then y. Positive x dips the nose, positive y turns right, positive z leans left."""
    return about(UP, y) @ about(RIGHT, x) @ about(FORWARD, z)


def as_rotation(rotation) -> np.ndarray:
    """Takes a matrix or three Euler angles."""
    return np.asarray(rotation, float) if np.ndim(rotation) == 2 else euler(*rotation)


def swing(start, end) -> np.ndarray:
    """The shortest turn from one direction to another."""
    start, end = unit(start), unit(end)
    axis = np.cross(start, end)
    if np.linalg.norm(axis) < 1e-9:
        axis = perpendicular(start)
    return about(axis, np.degrees(np.arccos(np.clip(start @ end, -1, 1))))


def perpendicular(direction) -> np.ndarray:
    """A unit vector square to the direction, and level where there is a choice."""
    return unit(np.cross(UP if abs(unit(direction)[1]) < 0.99 else FORWARD, direction))


def quaternion(rotation: np.ndarray) -> np.ndarray:
    """(x, y, z, w)."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = rotation
    products = np.array(
        [
            [1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
            [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
            [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
            [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz],
        ]
    )
    # Every row is a multiple of the answer; the longest loses the least precision.
    return unit(products[np.argmax(products.diagonal())])
