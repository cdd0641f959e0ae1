"""The garage behind the shop: a hum, a fan, and somebody at work with a ratchet."""

import numpy as np

from art.sound import emit_sound
from art.synth import add_wrapped, band, clock, edged, levelled, mix, noise, reverberated, struck, swell

SECONDS = 20
t = clock(SECONDS)

room = 0.5 * band(noise(SECONDS), 60, 420) * (1 + 0.2 * np.sin(2 * np.pi * 3 * t)) + 0.012 * np.sin(2 * np.pi * 100 * t)
tick = edged(struck(2300, 0.04, ((1, 1, 0.005), (1.7, 0.6, 0.004))), 0.0005)
ratchet = mix(*((pull * 0.5 + tooth * 0.035, tick) for pull in range(3) for tooth in range(7)))
spanner = edged(struck(1480, 0.9, ((1, 1, 0.16), (2.7, 0.6, 0.1), (5.1, 0.3, 0.05))))
air = band(noise(0.9, 1), 2500, 9000) * swell(0.9, 0.1)
for start, sound in (
    (2, 0.2 * ratchet),
    (6.5, 0.16 * spanner),
    (6.68, 0.08 * spanner),
    (11, 0.2 * air),
    (15, 0.14 * ratchet),
):
    add_wrapped(room, start, sound)

emit_sound(levelled(reverberated(room, 0.3, 0.8), 0.35), "shop ambient 01", compressed=True, loop=True)
