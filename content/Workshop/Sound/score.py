"""Writes a looping tune down, in sixteenth notes."""

from functools import cache

import numpy as np

from art.synth import add_wrapped, driven, frames, levelled, pitch, reverberated

STEPS_A_BAR = 16


@cache
def _sounded(instrument, *arguments):
    return instrument(*arguments)


class Score:
    def __init__(self, beats_a_minute: float, bars: int, swing: float = 0):
        self.step = 15 / beats_a_minute
        self.swing = swing
        self.dry = np.zeros((2, frames(bars * STEPS_A_BAR * self.step)))
        self.wet = np.zeros_like(self.dry)

    def notes(self, instrument, bar: int, text: str, level: float, pan: float = 0, room: bool = True, shift: int = 0):
        """Words are "C5:2" (a note of two steps), "C4+E4:4" (a chord) or "-:2" (a rest); "|" checks a bar line."""
        step = bar * STEPS_A_BAR
        for word in text.split():
            if word == "|":
                assert step % STEPS_A_BAR == 0, f"bar {step // STEPS_A_BAR} does not add up: {text}"
                continue
            names, length = word.split(":")
            for name in names.split("+") if names != "-" else ():
                sound = _sounded(instrument, pitch(name) * 2 ** (shift / 12), 0.92 * int(length) * self.step)
                self._place(sound * level, step, pan, room)
            step += int(length)

    def drums(self, drum, bars, pattern: str, level: float, pan: float = 0, room: bool = False):
        """In each of the bars: "x" is a hit, "o" a soft one, "." nothing."""
        for bar in bars:
            for step, mark in enumerate(pattern.replace(" ", "")):
                if mark != ".":
                    strength = level if mark == "x" else 0.45 * level
                    self._place(_sounded(drum) * strength, bar * STEPS_A_BAR + step, pan, room)

    def mastered(self, peak: float) -> np.ndarray:
        sides = [self.dry[side] + reverberated(self.wet[side], 0.28, 0.3, seed=side) for side in (0, 1)]
        return levelled(driven(np.stack(sides, axis=1), 1.3), peak)

    def _place(self, sound, step, pan, room):
        start = (step + self.swing * (step % 2)) * self.step
        for side, share in enumerate((1 - pan, 1 + pan)):
            add_wrapped((self.wet if room else self.dry)[side], start, sound * (share / 2) ** 0.5)
