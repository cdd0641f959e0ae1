"""Outlines and paths: arrays of points for lathes, tubes, lofts and extrusions."""

import numpy as np

from art.model.space import unit


def arc(radius: float, start: float, end: float, steps: int = 8, centre=(0, 0)) -> np.ndarray:
    """`steps` + 1 points; angles run from the first axis towards the second."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([np.cos(angles), np.sin(angles)]) * radius + centre


def circle(radius: float, sides: int = 16) -> np.ndarray:
    return arc(radius, 0, 360, sides)[:-1]


def squircle(power: float, sides: int = 16) -> np.ndarray:
    """A unit circle at power 2, swelling towards a square as the power grows."""
    points = circle(1, sides)
    return np.sign(points) * np.abs(points.round(9)) ** (2 / power)


def star(outer: float, inner: float, points: int = 5) -> np.ndarray:
    """With one point straight up."""
    return arc(1, 90, 450, points * 2)[:-1] * np.tile([outer, inner], points)[:, None]


def rounded_rectangle(width: float, height: float, radius: float, steps: int = 2) -> np.ndarray:
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.concatenate([arc(radius, 90 * i, 90 * i + 90, steps, centre) for i, centre in enumerate(corners)])


def fillet(points, reach: float, steps: int = 3, closed: bool = False) -> np.ndarray:
    """Rounds every corner of a line, beginning `reach` before it: a bent pipe, a softened outline."""
    points = np.asarray(points, float)
    t = np.linspace(0, 1, steps + 1)[:, None]

    def towards(corner, neighbour):
        return corner + unit(neighbour - corner) * min(reach, 0.49 * np.linalg.norm(neighbour - corner))

    bends = [
        (1 - t) ** 2 * towards(corner, before) + 2 * t * (1 - t) * corner + t**2 * towards(corner, after)
        for before, corner, after in zip(np.roll(points, 1, 0), points, np.roll(points, -1, 0))
    ]
    return np.concatenate(bends if closed else [points[:1], *bends[1:-1], points[-1:]])


def spline(points, steps: int = 4, closed: bool = False) -> np.ndarray:
    """A smooth curve through points of any dimension, in `steps` pieces from each to the next."""
    points = np.asarray(points, float)
    if closed:
        padded = np.concatenate([points[-1:], points, points[:2]])
    else:
        padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    catmull_rom = np.array([[0, 2, 0, 0], [-1, 0, 1, 0], [2, -5, 4, -1], [-1, 3, -3, 1]]) / 2
    weights = np.vander(np.arange(steps) / steps, 4, increasing=True) @ catmull_rom
    spans = [np.tensordot(weights, padded[i : i + 4], 1) for i in range(len(padded) - 3)]
    return np.concatenate(spans if closed else [*spans, points[-1:]])
