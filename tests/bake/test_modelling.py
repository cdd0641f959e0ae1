"""The modelling library."""

import sys
import unittest
from math import pi
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from art import model  # noqa: E402

L_SHAPE = [(0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2)]


class ModellingTest(unittest.TestCase):
    def test_solids_are_closed_face_outwards_and_hold_their_volume(self):
        cases = {
            "box": (model.box(1, 2, 3), 6),
            "mirror image": (model.box(1, 2, 3).moved(x=2).mirrored(), 12),
            "rounded box": (model.rounded_box(1, 2, 3, radius=0.05), 6),
            "sphere": (model.sphere(1, sides=48), 4 * pi / 3),
            "cone": (model.cone(1, 3, sides=48), pi),
            "torus": (model.torus(2, 0.5, 48, 48), pi**2),
            "capsule": (model.capsule((1, 1, 1), (1, -1, 1), 1, sides=48), 2 * pi + 4 * pi / 3),
            "tube": (model.tube([(0, 0, 0), (0, 2, 0), (0, 4, 0)], 0.5, sides=48), pi),
            "lathe from below": (model.lathe([(0, 0), (1, 0), (1, 1), (0, 1)], sides=48), pi),
            "concave extrusion": (model.extrude(L_SHAPE, 2), 6),
            "clockwise extrusion": (model.extrude(L_SHAPE[::-1], 2), 6),
        }
        for name, (mesh, volume) in cases.items():
            with self.subTest(name):
                areas, first = mesh.face_areas(), mesh.triangles[:, 0]
                np.testing.assert_allclose(areas.sum(axis=0), 0, atol=1e-9)
                self.assertAlmostEqual(np.sum(areas * mesh.positions[first]) / 3, volume, delta=volume * 0.02)
                self.assertGreater(np.sum(areas * mesh.normals[first], axis=1).min(), 0)

    def test_occlusion_darkens_what_is_sheltered_and_nothing_else(self):
        ball = model.occluded(model.sphere(1), reach=1, ground=-1)
        by_height = ball.colours[np.argsort(ball.positions[:, 1]), 0]
        self.assertLess(by_height[0], 0.6)
        self.assertAlmostEqual(by_height[-1], 1, delta=0.02)
