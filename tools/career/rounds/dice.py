"""Chance that never changes. Python promises the same numbers in every version only for `random()` itself."""

import random


class Dice:
    def __init__(self, *seed):
        self._random = random.Random(repr(seed))

    def roll(self) -> float:
        return self._random.random()

    def pick(self, choices):
        return choices[int(self.roll() * len(choices))]

    def side(self) -> int:
        return self.pick((-1, 1))
