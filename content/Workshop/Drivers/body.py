"""The driver's skinned body, laid out on a racing suit (see suits.py)."""

import numpy as np

from art.model import Mesh, join, lathe, occluded, sphere, torus, tube
from art.model.space import RIGHT
from art.texture import smoothstep
from Workshop.Drivers import skeleton, suits
from Workshop.Karts.parts import pod


def body(*accessories: Mesh) -> Mesh:
    limbs = [limb(side, mirror) for side, mirror in skeleton.SIDES for limb in (_arm, _leg)]
    return occluded(join(_torso(), limbs, accessories), reach=0.09, strength=0.3)


def scarf() -> Mesh:
    """Knotted behind, with two ends flying over the left shoulder."""
    wrap = torus(0.115, 0.04, 10, 5).moved(y=0.705)
    paths = (
        [(-0.07, 0.7, -0.1), (-0.15, 0.7, -0.2), (-0.22, 0.75, -0.29), (-0.3, 0.74, -0.38)],
        [(-0.07, 0.7, -0.1), (-0.17, 0.66, -0.17), (-0.25, 0.66, -0.22), (-0.32, 0.62, -0.27)],
    )
    ends = [tube(path, [0.022, 0.034, 0.042, 0.012], 5).smoothed() for path in paths]
    return join(wrap, ends).in_atlas(*suits.GLOVES).bound("Chest")


def _torso() -> Mesh:
    profile = [
        (0, 0.74),
        (0.1, 0.72),
        (0.155, 0.665),
        (0.162, 0.58),
        (0.15, 0.49),
        (0.152, 0.41),
        (0.11, 0.345),
        (0, 0.33),
    ]
    trunk = lathe(profile, 12, crease=180).scaled(1, 1, 0.82)
    trunk = trunk.mapped(lambda x, y, z: (trunk.uvs[:, 0], (0.74 - y) / 0.41)).in_atlas(*suits.TORSO)
    collar = lathe([(0.07, 0.77), (0.112, 0.735), (0.1, 0.69)], 10, crease=180).in_atlas(*suits.COLLAR)
    return (trunk + collar).bound("Hips").blended("Chest", lambda x, y, z: smoothstep(0.42, 0.56, y))


def _limb(profile, region) -> Mesh:
    """Hanging from the origin, with the middle of its texture to the front."""
    mesh = lathe(profile, 8, crease=180)
    top, bottom = profile[0][1], profile[-1][1]
    return mesh.mapped(lambda x, y, z: (mesh.uvs[:, 0], (top - y) / (top - bottom))).in_atlas(*region)


def _arm(side: str, mirror: np.ndarray) -> Mesh:
    elbow, fist = skeleton.UPPER_ARM, skeleton.UPPER_ARM + skeleton.FOREARM
    profile = [
        (0, 0.066),
        (0.05, 0.045),
        (0.067, 0),
        (0.058, 0.04 - elbow),
        (0.056, -0.03 - elbow),
        (0.047, 0.07 - fist),
    ]
    sleeve = _limb(profile, suits.SLEEVE).turned(y=90).turned(z=90)
    cuff = lathe([(0.04, -0.035), (0.064, -0.085), (0.04, -0.088)], 8, crease=70).aimed(RIGHT).moved(x=fist)
    thumb = sphere(0.027, 5, 3).scaled(1, 1, 1.3).moved(fist - 0.012, 0, 0.055)
    glove = join(cuff, thumb, sphere(0.062, 8, 5).scaled(1.05, 0.88, 1).moved(x=fist)).in_atlas(*suits.GLOVES)
    arm = (sleeve + glove).bound(f"UpperArm{side}")
    arm = arm.blended(f"Forearm{side}", lambda x, y, z: smoothstep(elbow - 0.07, elbow + 0.06, x))
    return arm.moved(*skeleton.SHOULDER).scaled(*mirror)


def _leg(side: str, mirror: np.ndarray) -> Mesh:
    knee, ankle = -skeleton.THIGH, -skeleton.THIGH - skeleton.SHIN
    profile = [(0, 0.07), (0.076, 0.01), (0.07, knee + 0.04), (0.067, knee - 0.03), (0.058, ankle + 0.01)]
    trousers = _limb(profile, suits.TROUSERS).turned(y=90).bound(f"Thigh{side}")
    trousers = trousers.blended(f"Shin{side}", lambda x, y, z: smoothstep(knee + 0.07, knee - 0.06, y))
    boot = pod((-0.045, 0, 0.06, 0.062, 0.06), (0.03, 0, 0.056, 0.068, 0.056), (0.105, 0, 0.04, 0.06, 0.04), sides=8)
    boot = boot.mapped(lambda x, y, z: (0.5, 1 - y / 0.12)).in_atlas(*suits.BOOTS).bound(f"Foot{side}")
    return (trousers.moved(*skeleton.HIP_JOINT) + boot.moved(x=skeleton.HIP_JOINT[0])).scaled(*mirror)
