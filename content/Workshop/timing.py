"""Curves that motions are made of. Each takes t, which runs from 0 to 1 over a clip."""

import numpy as np

from art.texture import smoothstep


def wave(t: float, cycles: float, phase: float = 0.0) -> float:
    return np.sin(2 * np.pi * (t * cycles + phase))


def rise(t: float, start: float, end: float) -> float:
    """Eases from 0 to 1."""
    return smoothstep(start, end, t)


def hold(t: float, start: float, end: float, ease: float = 0.18) -> float:
    """Eases up to 1, stays there, and eases back."""
    return rise(t, start, start + ease) - rise(t, end - ease, end)


def pulse(t: float, start: float, end: float) -> float:
    """One arch, like a hop."""
    return np.sin(np.pi * _progress(t, start, end))


def jolt(t: float, start: float, end: float) -> float:
    """A sharp kick to about 1, a rebound, and rest."""
    progress = _progress(t, start, end)
    return 1.4 * np.sin(3 * np.pi * progress) * (1 - progress) ** 2


def _progress(t: float, start: float, end: float) -> float:
    return np.clip((t - start) / (end - start), 0, 1)
