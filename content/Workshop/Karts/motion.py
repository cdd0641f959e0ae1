"""Everything that a kart and its driver do together. A chassis and a driver are separate models, and each takes its
own part of the same motion, which is what keeps the driver in the seat and the hands on the wheel."""

from collections.abc import Callable
from dataclasses import dataclass, replace

import numpy as np

from art.model import Clip, Pose
from art.model.space import euler
from Workshop.Karts import layout
from Workshop.timing import hold, jolt, pulse, rise, wave

_TYRE_EDGE = 0.58
_ROLL_CENTRE = (0, 0.14, -0.1)


@dataclass(frozen=True)
class Reach:
    """A hand that leaves the wheel, by `amount`, for a place measured from the hips."""

    place: tuple = (0, 0, 0)
    amount: float = 0.0


@dataclass(frozen=True)
class Moment:
    """Angles are Euler degrees: pitch forwards, yaw right, lean left."""

    shift: tuple = (0, 0, 0)  # of the whole kart
    tilt: tuple = (0, 0, 0)
    pivot: tuple = (0, 0, 0)
    sag: float = 0.0  # of the body on its tyres
    rock: tuple = (0, 0, 0)
    steer: float = 0.0
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left: Reach = Reach()
    right: Reach = Reach()

    def mirrored(self) -> "Moment":
        places = {name: np.multiply(getattr(self, name), (-1, 1, 1)) for name in ("shift", "pivot")}
        angles = {name: np.multiply(getattr(self, name), (1, -1, -1)) for name in ("tilt", "rock", "chest", "head")}
        left, right = (Reach(np.multiply(hand.place, (-1, 1, 1)), hand.amount) for hand in (self.right, self.left))
        return replace(self, steer=-self.steer, left=left, right=right, **places, **angles)

    def carriage(self) -> dict[str, Pose]:
        """The two nodes that both models have."""
        return {
            "Whole": _turned_about(self.pivot, self.tilt, self.shift),
            "Sprung": _turned_about(_ROLL_CENTRE, self.rock, (0, -self.sag, 0)),
        }

    def chassis(self) -> dict[str, Pose]:
        hub = Pose(rotation=(0, self.steer * layout.FRONT_WHEEL_LOCK, 0))
        wheel = Pose(rotation=layout.steering_rotation(self.steer))
        return self.carriage() | {"HubFL": hub, "HubFR": hub, "SteeringWheel": wheel}


@dataclass(frozen=True)
class Motion:
    seconds: float
    at: Callable[[float], Moment]  # from 0 to 1
    loops: bool = False
    is_emote: bool = False  # played over the driving, so it keys only the nodes that it moves

    def mirrored(self) -> "Motion":
        return replace(self, at=lambda t: self.at(t).mirrored())


def clips(pose: Callable[[Moment], dict[str, Pose]]) -> list[Clip]:
    """Every motion, for the model that `pose` poses."""
    made = []
    for name, motion in MOTIONS.items():
        clip = Clip.sampled(name, motion.seconds, lambda t: pose(motion.at(t)), rate=24, loops=motion.loops)
        made.append(clip.without_still_tracks() if motion.is_emote else clip)
    return made


def _turned_about(pivot, angles, shift) -> Pose:
    rotation = euler(*angles)
    return Pose(np.add(pivot, shift) - rotation @ pivot, rotation)


def _idle(t):
    return Moment(sag=0.002 * wave(t, 8), chest=(0.8 * wave(t, 1), 0, 0), head=(1.2 * wave(t, 2), 0, 1.5 * wave(t, 1)))


def _turn_right(t):
    return Moment(steer=t, rock=(0, 0, 2.5 * t), chest=(2 * t, 4 * t, -11 * t), head=(0, 20 * t, -7 * t))


def _accelerate(t):
    return Moment(rock=(-0.8 * t, 0, 0), chest=(3 * t, 0, 0), head=(-1 * t, 0, 0))


def _brake(t):
    return Moment(rock=(2.2 * t, 0, 0), chest=(8 * t, 0, 0), head=(7 * t, 0, 0))


def _jump_and_land(t):
    air, landing = max(0, 1 - (t / 0.2 - 1) ** 2), jolt(t, 0.4, 0.9)
    return Moment(
        shift=(0, 0.16 * air, 0),
        tilt=(-5 * air, 0, 0),
        sag=0.04 * landing,
        chest=(12 * landing - 5 * air, 0, 0),
        head=(16 * jolt(t, 0.44, 0.95) - 8 * air, 0, 0),
    )


def _thrown_right(t):
    hit = jolt(t, 0, 0.8)
    head = (0, 0, 20 * jolt(t, 0.05, 0.85))
    return Moment(shift=(0.04 * hit, 0, 0), rock=(0, 0, -6 * hit), steer=-0.4 * hit, chest=(0, 0, 13 * hit), head=head)


def _onto_right_wheels(t):
    up, landing = pulse(t, 0, 0.55), jolt(t, 0.52, 0.9)
    return Moment(
        tilt=(0, 0, -24 * up),
        pivot=(_TYRE_EDGE, 0, 0),
        sag=0.03 * landing,
        rock=(0, 0, 5 * landing),
        steer=0.6 * up,
        chest=(0, 0, 17 * up),
        head=(12 * landing, 0, 12 * up),
        left=Reach((-0.45, 0.42, 0.05), up),
    )


def _front_bump(t):
    hit = jolt(t, 0, 0.8)
    return Moment(
        shift=(0, 0, -0.04 * hit), rock=(4 * hit, 0, 0), chest=(13 * hit, 0, 0), head=(18 * jolt(t, 0.05, 0.85), 0, 0)
    )


def _heavy_front_bump(t):
    up, landing = pulse(t, 0, 0.45), jolt(t, 0.42, 0.85)
    dizzy = hold(t, 0.4, 0.9) * wave(t, 4)
    return Moment(
        tilt=(17 * up, 0, 0),
        pivot=layout.FRONT_SLOT * (0, 1, 1),
        sag=0.035 * landing,
        chest=(17 * up - 7 * landing, 0, 0),
        head=(16 * up - 10 * landing, 16 * dizzy, 0),
    )


def _rear_bump(t):
    hit = jolt(t, 0, 0.8)
    return Moment(
        shift=(0, 0, 0.06 * hit), rock=(-4 * hit, 0, 0), chest=(-6 * hit, 0, 0), head=(-24 * jolt(t, 0.04, 0.85), 0, 0)
    )


def _wheelie(t):
    up, landing = hold(t, 0, 0.72, ease=0.2), jolt(t, 0.68, 0.95)
    return Moment(
        tilt=(-up * (13 + 1.5 * wave(t, 4)), 0, 0),
        pivot=layout.REAR_SLOT * (0, 1, 1),
        sag=0.025 * landing,
        chest=(-5 * up + 8 * landing, 0, 0),
        head=(-9 * up + 10 * landing, 0, 0),
    )


def _spinout(t):
    spun = 1 - (1 - min(t / 0.85, 1)) ** 2
    panic = hold(t, 0, 0.85)
    return Moment(
        tilt=(0, 720 * spun, 0),
        rock=(0, 0, 5 * panic * wave(t, 3)),
        steer=-panic,
        chest=(0, 0, 10 * panic),
        head=(-8 * panic, 0, 14 * panic * wave(t, 4)),
        left=Reach((-0.42, 0.48 + 0.08 * wave(t, 6), 0.05), panic),
        right=Reach((0.42, 0.48 - 0.08 * wave(t, 6), 0.05), panic),
    )


def _look_right(t):
    look = hold(t, 0, 1, ease=0.25)
    return Moment(rock=(0, 0, -1.2 * look), head=(0, 72 * look, -6 * look))


def _look_behind(t):
    look = hold(t, 0, 1, ease=0.25)
    hand = Reach((0.4, 0.36 + 0.04 * wave(t, 4), -0.14), look)
    return Moment(rock=(0, 0, -1.5 * look), chest=(0, 32 * look, -6 * look), head=(0, 112 * look, 0), right=hand)


def _shake_right_fist(t):
    angry, shake = hold(t, 0, 1), wave(t, 6)
    fist = Reach((0.4, 0.48 + 0.04 * shake, 0.1 + 0.07 * shake), angry)
    return Moment(rock=(0, 0, angry * shake), head=(4 * angry * shake, 48 * angry, 0), right=fist)


def _cheer(t):
    glad, pump = hold(t, 0, 1, ease=0.12), wave(t, 4)
    height = 0.52 + 0.07 * pump
    return Moment(
        sag=-0.012 * glad * pump,
        chest=(-4 * glad, 0, 7 * glad * wave(t, 2)),
        head=(-14 * glad, 0, 9 * glad * wave(t, 2)),
        left=Reach((-0.41, height, 0.04), glad),
        right=Reach((0.41, height, 0.04), glad),
    )


def _deploy(t):
    busy, toss = hold(t, 0, 1), rise(t, 0.35, 0.6)
    hand = Reach((0.3 + 0.12 * toss, 0.12 + 0.42 * toss, 0.15 - 0.32 * toss), busy)
    return Moment(rock=(-2 * pulse(t, 0.4, 0.8), 0, 0), head=(busy * (14 - 22 * toss), 40 * busy, 0), right=hand)


def _burn_out(t):
    revving = hold(t, 0, 1)
    return Moment(
        tilt=(0, 9 * revving * wave(t, 3), 0),
        pivot=layout.FRONT_SLOT * (0, 0, 1),
        rock=(-2 * revving, 0, revving * wave(t, 9)),
        steer=-0.6 * revving * wave(t, 3),
        chest=(12 * revving, 0, 0),
        head=(revving * (5 * wave(t, 6) - 8), 0, 0),
    )


# The game lets go of an event 0.2 s before its end, so each has settled by then.
MOTIONS = {
    "Idle drive": Motion(2.0, _idle, loops=True),
    "Turn Left": Motion(0.5, _turn_right).mirrored(),
    "Turn Right": Motion(0.5, _turn_right),
    "accelarate(NoReturn)": Motion(0.25, _accelerate),
    "brake": Motion(0.25, _brake),
    "jump and land": Motion(1.5, _jump_and_land),
    "right bump": Motion(0.7, _thrown_right),
    "Left bump": Motion(0.7, _thrown_right).mirrored(),
    "right bump 2 wheeler": Motion(1.2, _onto_right_wheels),
    "left bump 2wheeler heavy": Motion(1.2, _onto_right_wheels).mirrored(),
    "front bump": Motion(0.7, _front_bump),
    "front bump heavy": Motion(1.2, _heavy_front_bump),
    "rear bump": Motion(0.7, _rear_bump),
    "quick acceleration": Motion(1.4, _wheelie),
    "spinout": Motion(1.8, _spinout),
    "look Left": Motion(1.3, _look_right, is_emote=True).mirrored(),
    "look right": Motion(1.3, _look_right, is_emote=True),
    "look behind": Motion(1.8, _look_behind, is_emote=True),
    "shake fist Left": Motion(1.7, _shake_right_fist, is_emote=True).mirrored(),
    "shake fist Right": Motion(1.7, _shake_right_fist, is_emote=True),
    "winner cheer": Motion(2.6, _cheer, is_emote=True),
    "deploy power up": Motion(1.0, _deploy, is_emote=True),
    "burn out": Motion(1.5, _burn_out, is_emote=True),
}
