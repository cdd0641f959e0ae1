"""The driver's bones, and stances given by where the hands and feet are. The body is modelled standing on the
ground with its arms straight out."""

from dataclasses import dataclass, fields, replace

import numpy as np

from art.model import Node, Pose
from art.model.space import FORWARD, RIGHT, UP, euler, unit
from Workshop.Karts import layout

# Joints of the right side, in the model's space.
HIPS = np.array([0, 0.41, 0])
WAIST = np.array([0, 0.46, 0])
NECK = np.array([0, 0.73, 0])
SHOULDER = np.array([0.15, 0.655, 0])
HIP_JOINT = np.array([0.078, 0.39, 0])
HELMET_CENTRE = np.array([0, 0.915, 0.012])
UPPER_ARM, FOREARM = 0.17, 0.2  # the forearm reaches to the middle of the fist
THIGH, SHIN = 0.16, 0.155
ANKLE_HEIGHT = HIP_JOINT[1] - THIGH - SHIN

SIDES = (("L", np.array([-1, 1, 1])), ("R", np.array([1, 1, 1])))


def bones(helmet: Node) -> Node:
    """Under "Rig" the space is the chassis's, and "Whole" and "Sprung" move as the chassis's nodes do."""
    arms, legs = [], []
    for side, mirror in SIDES:
        forearm = Node(f"Forearm{side}", position=RIGHT * UPPER_ARM * mirror)
        arms.append(Node(f"UpperArm{side}", position=(SHOULDER - WAIST) * mirror, children=[forearm]))
        shin = Node(f"Shin{side}", position=-UP * THIGH, children=[Node(f"Foot{side}", position=-UP * SHIN)])
        legs.append(Node(f"Thigh{side}", position=(HIP_JOINT - HIPS) * mirror, children=[shin]))
    head = Node("Head01", position=NECK - WAIST, children=[replace(helmet, position=HELMET_CENTRE - NECK)])
    hips = Node("Hips", position=HIPS, children=[Node("Chest", position=WAIST - HIPS, children=[head, *arms]), *legs])
    whole = Node("Whole", position=layout.DRIVER_FROM_CHASSIS, children=[Node("Sprung", children=[hips])])
    return Node("Rig", position=-layout.DRIVER_FROM_CHASSIS, children=[whole])


@dataclass(frozen=True)
class Stance:
    """Angles are Euler degrees. Hands are measured from the waist and turn with the chest; the hips and the ankles
    are measured from the ground. The defaults stand at ease."""

    hips: tuple = (0, 0.4, 0)
    pelvis: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_hand: tuple = (-0.27, -0.13, 0.05)
    right_hand: tuple = (0.27, -0.13, 0.05)
    elbows: tuple = (0.5, -0.3, -1)  # the way that the right one points
    left_foot: tuple = (-0.105, ANKLE_HEIGHT, 0)
    right_foot: tuple = (0.105, ANKLE_HEIGHT, 0)
    left_toe: tuple = (0, -12, 0)
    right_toe: tuple = (0, 12, 0)

    def towards(self, other: "Stance", amount: float) -> "Stance":
        pairs = ((getattr(self, field.name), getattr(other, field.name)) for field in fields(self))
        return Stance(*(np.multiply(own, 1 - amount) + np.multiply(others, amount) for own, others in pairs))

    def mirrored(self) -> "Stance":
        place, turn = np.array([-1, 1, 1]), np.array([1, -1, -1])
        return Stance(
            *(self.hips * place, self.pelvis * turn, self.chest * turn, self.head * turn),
            *(self.right_hand * place, self.left_hand * place, self.elbows),
            *(self.right_foot * place, self.left_foot * place, self.right_toe * turn, self.left_toe * turn),
        )

    def from_waist(self, point) -> np.ndarray:
        """Where a hand must be to touch a point that is measured from the ground."""
        pelvis = euler(*self.pelvis)
        return (pelvis @ euler(*self.chest)).T @ (point - (self.hips + pelvis @ (WAIST - HIPS)))

    def poses(self) -> dict[str, Pose]:
        pelvis = euler(*self.pelvis)
        poses = {
            "Hips": Pose(self.hips, pelvis),
            "Chest": Pose(rotation=self.chest),
            "Head01": Pose(rotation=self.head),
        }
        limbs = ((self.left_hand, self.left_foot, self.left_toe), (self.right_hand, self.right_foot, self.right_toe))
        for (side, mirror), (hand, foot, toe) in zip(SIDES, limbs):
            to_hand = hand - (SHOULDER - WAIST) * mirror
            upper, fore = _bend(to_hand, UPPER_ARM, FOREARM, self.elbows * mirror, _frame(RIGHT * mirror, -FORWARD))
            to_foot = pelvis.T @ np.subtract(foot, self.hips) - (HIP_JOINT - HIPS) * mirror
            thigh, shin = _bend(to_foot, THIGH, SHIN, (0.25, 0.5, 1) * mirror, _frame(-UP, FORWARD))
            rotations = {
                "UpperArm": upper,
                "Forearm": upper.T @ fore,
                "Thigh": thigh,
                "Shin": thigh.T @ shin,
                "Foot": (pelvis @ shin).T @ euler(*toe),
            }
            poses |= {bone + side: Pose(rotation=rotation) for bone, rotation in rotations.items()}
        return poses


def _frame(along, joint_side) -> np.ndarray:
    """The axes of a bone: its length, its hinge, and the side that its joint sticks out to."""
    along = unit(along)
    hinge = unit(np.cross(along, joint_side))
    return np.column_stack([along, hinge, np.cross(hinge, along)])


def _bend(target, first: float, second: float, joint_side, at_rest) -> tuple[np.ndarray, np.ndarray]:
    """The rotations of a limb's two bones, both in its parent's space, that bring its end nearest to the target."""
    along, hinge, outward = _frame(target, joint_side).T
    distance = np.clip(np.linalg.norm(target), abs(first - second) + 0.01, first + second - 1e-4)
    to_joint = (distance**2 + first**2 - second**2) / (2 * distance)
    joint = along * to_joint + outward * np.sqrt(first**2 - to_joint**2)
    bones_along = (unit(joint), unit(along * distance - joint))
    return tuple(np.column_stack([bone, hinge, np.cross(hinge, bone)]) @ at_rest.T for bone in bones_along)
