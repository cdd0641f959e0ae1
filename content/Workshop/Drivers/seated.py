"""The driver's part in the motions of a kart."""

from dataclasses import replace

import numpy as np

from art.model import Pose
from Workshop.Drivers.skeleton import Stance
from Workshop.Karts import layout
from Workshop.Karts.motion import Moment, Reach

_IN_THE_SEAT = Stance(
    hips=layout.HIPS,
    pelvis=(-7, 0, 0),
    elbows=(0.8, -1, -0.3),
    left_foot=(-0.1, 0.185, 0.09),
    right_foot=(0.1, 0.185, 0.09),
    left_toe=(-55, -5, 0),
    right_toe=(-55, 5, 0),
)
_EYES_ON_THE_ROAD = (5, 0, 0)


def pose(moment: Moment) -> dict[str, Pose]:
    body = replace(_IN_THE_SEAT, chest=moment.chest, head=np.add(moment.head, _EYES_ON_THE_ROAD))
    left, right = (body.from_waist(_hand(*hand, moment.steer)) for hand in ((moment.left, -1), (moment.right, 1)))
    return moment.carriage() | replace(body, left_hand=left, right_hand=right).poses()


def _hand(reach: Reach, side: int, steer: float) -> np.ndarray:
    on_rim = np.array([side * 0.97, 0.24, -0.08]) * layout.STEERING_RADIUS
    grip = layout.STEERING_HUB + layout.steering_rotation(steer) @ on_rim
    return grip + (layout.HIPS + reach.place - grip) * reach.amount
