"""The output of X.sound.py programs."""

import io

import numpy as np
import soundfile

from art import job

SAMPLE_RATE = 44100

# The Vorbis encoder overflows its stack when it is handed a whole tune at once.
_FRAMES_A_WRITE = 16384


def emit_sound(
    samples, name: str | None = None, *, rate: int = SAMPLE_RATE, compressed: bool = False, loop: bool = False
) -> None:
    """Writes samples from -1 to 1, shaped (frames,) or (frames, 2), as 16-bit WAV, or as Ogg Vorbis if compressed.
    A `loop` is refused if, as it will be heard, it jumps where its end comes round to its start."""
    samples = np.asarray(samples, np.float32)
    peak = np.abs(samples).max()
    if not peak <= 1:
        raise ValueError(f"the sound {name or ''} peaks at {peak:.3f} and would clip; keep it within 1")

    container, encoding = ("OGG", "VORBIS") if compressed else ("WAV", "PCM_16")
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    file = io.BytesIO()
    with soundfile.SoundFile(file, "w", rate, channels, encoding, format=container) as writer:
        for start in range(0, len(samples), _FRAMES_A_WRITE):
            writer.write(samples[start : start + _FRAMES_A_WRITE])
    if loop:
        _check_seam(file.getvalue(), name)
    job.emit(file.getvalue(), f".{container.lower()}", name)


def _check_seam(encoded: bytes, name: str | None) -> None:
    """A jump at the seam clicks once it is bigger than nearly every step between neighbouring samples."""
    heard, _ = soundfile.read(io.BytesIO(encoded), always_2d=True)
    jump = np.abs(heard[0] - heard[-1]).max()
    usual = np.percentile(np.abs(np.diff(heard, axis=0)), 99)
    if jump > usual:
        raise ValueError(
            f"the loop {name or ''} jumps by {jump:.3f} where it comes round, beyond its usual steps of {usual:.3f},"
            " and would click"
        )
