"""Keyframed motion of a model's nodes."""

from __future__ import annotations

from collections import defaultdict
from collections.abc import Callable
from dataclasses import dataclass

import numpy as np


@dataclass(frozen=True)
class Pose:
    """A node's place in its parent. What is None is not animated."""

    position: object = None
    rotation: object = None  # Euler angles or a matrix
    scale: object = None

    def properties(self) -> dict[str, object]:
        return {name: value for name, value in vars(self).items() if value is not None}


class Clip:
    """Keys are joined by straight lines, and rotations by the shorter way round."""

    def __init__(self, name: str, loops: bool = False):
        self.name = name
        self.loops = loops
        self.tracks: dict[tuple[str, str], dict[float, object]] = defaultdict(dict)  # (node, property): time: value

    def key(self, node: str, seconds: float, pose: Pose) -> Clip:
        for property_name, value in pose.properties().items():
            self.tracks[node, property_name][seconds] = value
        return self

    @staticmethod
    def sampled(name: str, seconds: float, poses: Callable[[float], dict[str, Pose]], rate=20, loops=False) -> Clip:
        """Keys `poses(t)`, a pose for each node by name, as t runs from 0 to 1."""
        clip = Clip(name, loops)
        for t in np.linspace(0, 1, max(round(seconds * rate), 1) + 1):
            for node, pose in poses(t).items():
                clip.key(node, t * seconds, pose)
        return clip

    @staticmethod
    def spinning(node: str, seconds: float, axis, against=()) -> Clip:
        """The loop "spin": one turn about the x, y or z axis. Its children in `against` stay upright."""
        clip = Clip("spin", loops=True)
        for t in np.linspace(0, 1, 25):
            angles = np.multiply(axis, 360 * t)
            clip.key(node, t * seconds, Pose(rotation=angles))
            for child in against:
                clip.key(child, t * seconds, Pose(rotation=-angles))
        return clip

    def without_still_tracks(self) -> Clip:
        """Leaves whatever this clip never moves to the clips beneath it."""
        clip = Clip(self.name, self.loops)
        for track, keys in self.tracks.items():
            if np.ptp(np.array(list(keys.values())), axis=0).max() > 1e-6:
                clip.tracks[track] = keys
        return clip
