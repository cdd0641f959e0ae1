"""A single-cylinder two-stroke: one bang a turn, rung through its exhaust. Every loop holds a whole number of turns."""

import numpy as np

from art.sound import emit_sound
from art.synth import add_wrapped, band, clock, decay, driven, edged, frames, levelled, noise, resonant

SECONDS = 1.8
LOUDNESS = 0.2  # root mean square at full throttle, the same at every speed so that the cross-fades are level


def engine(rpm, throttle, misfires=0.0):
    random = np.random.default_rng(rpm)
    turn = 60 / rpm
    bangs = np.zeros(frames(SECONDS))
    for index in range(round(SECONDS / turn)):
        # Off the throttle a two-stroke only fires properly on every other turn.
        strength = random.normal(1, 0.1) * (1 if index % 2 else 0.6 + 0.35 * throttle) * (random.random() >= misfires)
        add_wrapped(bangs, (index + 0.25 + random.normal(0, 0.008)) * turn, strength * decay(0.006, 0.0008))

    pipe = 1 + rpm / 16000
    exhaust = resonant(
        bangs, ((150 * pipe, 2, 1), (390 * pipe, 4, 0.9), (860 * pipe, 5, 0.5 + 0.7 * throttle), (1900, 4, throttle))
    )
    rasp = band(noise(SECONDS, rpm), 900, 5000) * band(bangs, 10, 900)
    sound = band(driven(levelled(exhaust, 1) + levelled(rasp, 0.22), 1.2 + 1.3 * throttle), 45, 2200 + 3000 * throttle)
    return sound * (LOUDNESS * (0.6 + 0.4 * throttle) / sound.std())


def skid():
    """Rubber that sticks and slips: a wavering squeal over a scrub, loud enough to be heard over the engine."""
    t = clock(SECONDS)
    waver = levelled(band(noise(SECONDS, 1), 4, 22), 9)
    squeal = sum(np.sin(n * (2 * np.pi * 880 * t + waver)) / n**1.6 for n in (1, 2, 3))
    chatter = 1 + levelled(band(noise(SECONDS, 2), 20, 90), 0.8)
    return levelled(squeal * chatter + levelled(resonant(noise(SECONDS, 3), ((700, 3, 1), (1500, 5, 0.8))), 2.2), 0.8)


emit_sound(engine(2000, 0.3), "idle_2000", loop=True)
for rpm in (4000, 7000, 10000):
    emit_sound(engine(rpm, 1), f"on_{rpm}", loop=True)
    emit_sound(engine(rpm, 0), f"off_{rpm}", loop=True)
emit_sound(engine(4000, 0.4, misfires=0.3), "EngineDamaged", loop=True)
emit_sound(levelled(edged(band(noise(0.12), 120, 1800) * decay(0.12, 0.018), 0.0005), 0.4), "RevLimiterPop")
emit_sound(skid(), "Skid", loop=True)
