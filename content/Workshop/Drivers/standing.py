"""What a driver does on foot: in the garage, in the lobby and on the podium."""

from collections.abc import Callable
from dataclasses import replace

import numpy as np

from art.model import Clip, Pose
from Workshop.Drivers.skeleton import ANKLE_HEIGHT, Stance
from Workshop.Karts import layout
from Workshop.timing import hold, pulse, rise, wave

# An emote fades in over 0.8 s and is left 0.9 s before its end, so it needs room for the act between.
_EMOTE_SECONDS = 3.6
_IDLE_SECONDS = 4.0

AT_EASE = Stance()
AKIMBO = Stance(left_hand=(-0.19, 0, 0.04), right_hand=(0.19, 0, 0.04), elbows=(1, 0, -0.4), chest=(-4, 0, 0))
_FEET_APART = {"left_foot": (-0.17, ANKLE_HEIGHT, 0), "right_foot": (0.17, ANKLE_HEIGHT, 0)}
_ELBOWS_DOWN = (0.7, -1, -0.2)


def pose(stance: Stance) -> dict[str, Pose]:
    on_the_ground = {"Whole": Pose(layout.DRIVER_FROM_CHASSIS, (0, 0, 0)), "Sprung": Pose((0, 0, 0), (0, 0, 0))}
    return on_the_ground | stance.poses()


def clips() -> list[Clip]:
    idle = Clip.sampled("Idle", _IDLE_SECONDS, lambda t: pose(_idle(t)), rate=8, loops=True)
    return [idle, *(_emote(name, act) for name, act in _EMOTES.items())]


def _emote(name: str, act: Callable[[float], Stance]) -> Clip:
    return Clip.sampled(name, _EMOTE_SECONDS, lambda t: pose(AT_EASE.towards(act(t), hold(t, 0, 1, ease=0.1))))


def _mirrored(act: Callable[[float], Stance]) -> Callable[[float], Stance]:
    return lambda t: act(t).mirrored()


def _both_hands(x: float, y: float, z: float) -> dict:
    return {"left_hand": (-x, y, z), "right_hand": (x, y, z)}


def _lifted(stance: Stance, height: float) -> Stance:
    up = np.array([0, height, 0])
    return replace(stance, hips=stance.hips + up, left_foot=stance.left_foot + up, right_foot=stance.right_foot + up)


def _idle(t):
    breath, sway = wave(t, 2), wave(t, 1)
    return Stance(
        hips=(0.012 * sway, 0.397 + 0.005 * breath, 0),
        chest=(-1.5 * breath, 3 * sway, 2 * sway),
        head=(1.5 * wave(t, 2, 0.2), 7 * wave(t, 1, 0.15), -2.5 * sway),
        **_both_hands(0.27 + 0.008 * breath, -0.125, 0.05),
    )


def _cheer(t):
    bounce = wave(t, 5)
    arms = _both_hands(0.41, 0.42 + 0.08 * bounce, 0.06)
    crouched = Stance(
        hips=(0, 0.4 + 0.07 * min(bounce, 0), 0), head=(-12, 0, 7 * wave(t, 2.5)), elbows=_ELBOWS_DOWN, **arms
    )
    return _lifted(crouched, 0.15 * max(bounce, 0))


def _dance(t):
    beat, step = wave(t, 8, 0.25), wave(t, 4)
    return Stance(
        hips=(0.06 * step, 0.365 + 0.02 * beat, 0),
        pelvis=(0, 22 * step, 7 * step),
        chest=(4, -30 * step, -14 * step),
        head=(6 * beat, 10 * step, 10 * step),
        left_hand=(-0.33, 0.22 - 0.2 * step, 0.17),
        right_hand=(0.33, 0.22 + 0.2 * step, 0.17),
        elbows=_ELBOWS_DOWN,
        left_foot=(-0.14, ANKLE_HEIGHT + 0.06 * max(step, 0), 0),
        right_foot=(0.14, ANKLE_HEIGHT + 0.06 * max(-step, 0), 0),
    )


def _waving(t, facing):
    swing = wave(t, 7)
    hand = (0.41 + 0.07 * swing, 0.42 - 0.05 * swing, 0.1)
    return Stance(
        chest=(0, facing * 0.5, 6), head=(-5, facing * 0.5, 7 + 2 * swing), right_hand=hand, elbows=(1, -0.8, -0.4)
    )


def _wave_right(t):
    return _waving(t, 50)


def _wave_all_round(t):
    return _waving(t, 55 * wave(t, 1.2, -0.1))


def _taunting(t, facing):
    """Fists beside the helmet, and a wiggle."""
    wiggle = wave(t, 6)
    return Stance(
        hips=(0.04 * wiggle, 0.37, -0.04),
        pelvis=(8, facing * 0.5, 6 * wiggle),
        chest=(10, facing * 0.3, -9 * wiggle),
        head=(-16, facing * 0.2, 14 * wiggle),
        elbows=(1, -0.6, 0),
        **_both_hands(0.33, 0.41 + 0.03 * wave(t, 12), 0.08),
        **_FEET_APART,
    )


def _point_right(t):
    """Both fists jab towards a rival."""
    jab = wave(t, 5)
    return Stance(
        hips=(-0.02, 0.375 + 0.01 * jab, 0),
        pelvis=(0, 22, 0),
        chest=(-8, 30, 0),
        head=(4, 8, -10),
        left_hand=(-0.1, 0.17, 0.27 - 0.07 * jab),
        right_hand=(0.17, 0.19, 0.29 + 0.07 * jab),
        elbows=_ELBOWS_DOWN,
        **_FEET_APART,
    )


def _flex(t):
    squeeze, side = wave(t, 4), wave(t, 1.5)
    arms = _both_hands(0.36 - 0.025 * squeeze, 0.36, 0.05)
    body = {"hips": (0, 0.36 - 0.012 * squeeze, 0), "chest": (-6, 22 * side, 0), "head": (6, 32 * side, 0)}
    return Stance(elbows=(1, -0.8, 0), **body, **arms, **_FEET_APART)


def _pirouette(t):
    """A crouch, a spinning leap, and arms flung wide."""
    crouch, leap, turn = pulse(t, 0.1, 0.3) + pulse(t, 0.52, 0.64), pulse(t, 0.28, 0.54), 360 * rise(t, 0.28, 0.54)
    flourish = rise(t, 0.2, 0.36)
    across = np.array([np.cos(np.radians(turn)), 0, -np.sin(np.radians(turn))]) * 0.11
    ankle = np.array([0, ANKLE_HEIGHT + 0.06 * leap, 0])
    facing = (turn + 180) % 360 - 180
    stance = Stance(
        hips=(0, 0.4 - 0.1 * crouch, 0),
        pelvis=(0, facing, 0),
        chest=(18 * crouch - 6 * flourish, 0, 0),
        head=(-10 * flourish, 0, 0),
        left_foot=ankle - across,
        right_foot=ankle + across,
        left_toe=(0, facing - 12, 0),
        right_toe=(0, facing + 12, 0),
        **_both_hands(0.3 + 0.16 * flourish, -0.08 + 0.46 * flourish, 0.04),
    )
    return _lifted(stance, 0.32 * leap)


def _square_up(t):
    bob, punch = wave(t, 6), wave(t, 3)
    return Stance(
        hips=(0.015 * punch, 0.355 + 0.015 * bob, 0),
        chest=(10, 16 * punch, 0),
        head=(0, -14 * punch, 0),
        left_hand=(-0.13, 0.16, 0.22 + 0.14 * max(punch, 0)),
        right_hand=(0.13, 0.16, 0.22 + 0.14 * max(-punch, 0)),
        elbows=_ELBOWS_DOWN,
        left_foot=(-0.15, ANKLE_HEIGHT, 0.07),
        right_foot=(0.15, ANKLE_HEIGHT, -0.07),
    )


def _shake_head(t):
    return replace(AKIMBO, chest=(9, 0, 0), head=(15, 30 * wave(t, 4), 0))


def _look_around(t):
    gaze = np.tanh(3 * wave(t, 1.2, -0.1))
    return Stance(chest=(6, 22 * gaze, 0), head=(-8, 42 * gaze, 0), right_hand=(0.2, 0.42, 0.27), elbows=(1, -0.5, 0))


def _size_up_rivals(t):
    gaze = np.tanh(4 * wave(t, 1.5))
    arms = {"left_hand": (0.06, 0.09, 0.17), "right_hand": (-0.06, 0.14, 0.19), "elbows": (1, -0.5, 0.3)}
    return Stance(chest=(-5, 12 * gaze, 0), head=(4 + 7 * wave(t, 6), 52 * gaze, 0), **arms)


def _tap_foot(t):
    tap = max(wave(t, 8), 0)
    return replace(
        AKIMBO,
        hips=(-0.03, 0.39, 0),
        head=(-10 + 2 * tap, -22 * wave(t, 1), 10),
        right_foot=(0.14, ANKLE_HEIGHT + 0.015 * tap, 0.07),
        right_toe=(-30 * tap, 25, 0),
    )


_EMOTES = {
    "cheer": _cheer,
    "dance": _dance,
    "wave left": _mirrored(_wave_right),
    "wave right": _wave_right,
    "wave centre allround": _wave_all_round,
    "taunt left": lambda t: _taunting(t, -55),
    "taunt right": lambda t: _taunting(t, 55),
    "taunt centre": lambda t: _taunting(t, 0),
    "orvane left": _mirrored(_point_right),
    "orvane right": _point_right,
    "vrosk": _flex,
    "plimbo centre": _pirouette,
    "agressive stance": _square_up,
    "shaking head": _shake_head,
    "looking around": _look_around,
    "looking around at competition": _size_up_rivals,
    "bored tapping foot": _tap_foot,
}
