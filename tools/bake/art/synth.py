"""A small synthesiser. Sounds are numpy arrays of samples; filters work in a circle, so a loop stays seamless."""

import numpy as np

from art.sound import SAMPLE_RATE

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# A little below half the sample rate, so that nothing is made that would alias.
_HIGHEST_HERTZ = 0.45 * SAMPLE_RATE


def frames(seconds: float) -> int:
    return round(seconds * SAMPLE_RATE)


def clock(seconds: float) -> np.ndarray:
    """The time of every sample."""
    return np.arange(frames(seconds)) / SAMPLE_RATE


def pitch(note: str) -> float:
    """The frequency of a note such as "A4", "F#3" or "Bb5"."""
    semitone = _SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def phase(hertz, seconds: float) -> np.ndarray:
    """Radians turned at a frequency, which may be one value a sample."""
    return 2 * np.pi * np.cumsum(np.broadcast_to(hertz, frames(seconds))) / SAMPLE_RATE


def glide(start: float, end: float, seconds: float, bend: float = 1) -> np.ndarray:
    """Frequencies from one to another, evenly in pitch; a `bend` below 1 does most of it early."""
    return start * (end / start) ** (np.linspace(0, 1, frames(seconds)) ** bend)


def harmonics(hertz, seconds: float, weight, count: int = 24) -> np.ndarray:
    """A tone whose nth harmonic has the strength `weight(n)`, a number or one a sample. Nothing aliases."""
    turned = phase(hertz, seconds)
    audible = min(count, int(_HIGHEST_HERTZ / np.max(hertz)))
    return sum(weight(n) * np.sin(n * turned) for n in range(1, audible + 1))


def struck(hertz: float, seconds: float, modes) -> np.ndarray:
    """Something hit, which rings in (frequency ratio, strength, seconds to fade) modes."""
    t = clock(seconds)
    ringing = (mode for mode in modes if mode[0] * hertz < _HIGHEST_HERTZ)
    return sum(level * np.sin(2 * np.pi * hertz * ratio * t) * np.exp(-t / fade) for ratio, level, fade in ringing)


def noise(seconds: float, seed: int = 0) -> np.ndarray:
    return np.random.default_rng(seed).uniform(-1, 1, frames(seconds))


def decay(seconds: float, fade: float) -> np.ndarray:
    return np.exp(-clock(seconds) / fade)


def swell(seconds: float, peak: float = 0.5) -> np.ndarray:
    """Rises from silence to 1 at that share of its length, and falls back."""
    return np.sin(np.interp(clock(seconds) / seconds, (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def edged(sound: np.ndarray, attack: float = 0.002, release: float = 0.02) -> np.ndarray:
    """Fades both ends, so that the sound neither starts nor stops with a click."""
    t = np.arange(len(sound)) / SAMPLE_RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def filtered(sound: np.ndarray, response) -> np.ndarray:
    """Scales every frequency by `response(hertz)`."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / SAMPLE_RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * response(hertz), len(sound))


def band(sound: np.ndarray, low: float, high: float) -> np.ndarray:
    return filtered(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def resonant(sound: np.ndarray, peaks) -> np.ndarray:
    """Rings the sound through (hertz, sharpness, strength) resonances."""
    return filtered(sound, lambda f: sum(level / (1 + 1j * q * (f / at - at / f)) for at, q, level in peaks))


def swept(sound: np.ndarray, hertz: np.ndarray) -> np.ndarray:
    """Carries a low rumble up to a moving centre frequency, which makes noise into wind."""
    return sound * np.sin(phase(hertz, len(sound) / SAMPLE_RATE))


def mix(*placed) -> np.ndarray:
    """Adds up sounds, each by itself or as (start in seconds, sound)."""
    placed = [entry if isinstance(entry, tuple) else (0, entry) for entry in placed]
    total = np.zeros(max(frames(start) + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[frames(start) : frames(start) + len(sound)] += sound
    return total


def add_wrapped(loop: np.ndarray, start: float, sound: np.ndarray) -> None:
    """Adds a sound to a loop; what runs past the end comes in at the beginning."""
    loop[(frames(start) + np.arange(len(sound))) % len(loop)] += sound


def reverberated(loop: np.ndarray, fade: float, amount: float, seed: int = 0) -> np.ndarray:
    """Adds a room. The tail wraps round, so a sound that is no loop needs silence at its end."""
    seconds = min(6 * fade, len(loop) / SAMPLE_RATE)
    tail = edged(band(noise(seconds, seed), 250, 5500) * decay(seconds, fade), attack=0.02)
    tail *= amount / np.linalg.norm(tail)
    return loop + np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(tail, len(loop)), len(loop))


def levelled(sound: np.ndarray, peak: float) -> np.ndarray:
    return sound * (peak / np.abs(sound).max())


def driven(sound: np.ndarray, amount: float) -> np.ndarray:
    """Rounds off the peaks, which thickens the sound."""
    return np.tanh(levelled(sound, amount))
