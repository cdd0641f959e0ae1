"""The band. A pitched instrument is a function of (hertz, seconds held), and a drum of nothing."""

import numpy as np

from art.synth import band, clock, decay, edged, glide, harmonics, mix, noise, phase, struck


def bass(hertz, seconds):
    t = clock(seconds)
    string = harmonics(hertz, seconds, lambda n: np.exp(-t * (1.2 + 1.6 * n)) / n, count=14)
    return edged(string + 0.5 * np.sin(phase(hertz, seconds)), 0.004, 0.03)


def lead(hertz, seconds):
    """A reedy pulse that scoops into the note and sings once it is held."""
    t = clock(seconds)
    sung = hertz * (1 - 0.02 * np.exp(-t / 0.02) + 0.007 * np.minimum(1, t / 0.35) ** 2 * np.sin(2 * np.pi * 5.6 * t))
    reed = harmonics(sung, seconds, lambda n: np.sin(0.32 * np.pi * n) / n * np.exp(-n * hertz / 5200), count=14)
    return edged(reed * (0.75 + 0.25 * decay(seconds, 0.09)), 0.008, 0.04)


def brass(hertz, seconds):
    t = clock(seconds)
    bite = 900 + 2600 * np.minimum(1, t / 0.03) * np.exp(-t / 0.3)
    players = (harmonics(hertz * tune, seconds, lambda n: np.exp(-n * hertz / bite) / n, 16) for tune in (0.997, 1.003))
    return edged(sum(players), 0.012, 0.05)


def keys(hertz, seconds):
    """An electric piano."""
    seconds += 0.08
    turned = phase(hertz, seconds)
    tine = np.sin(
        turned + 1.5 * decay(seconds, 0.25) * np.sin(turned) + 0.2 * decay(seconds, 0.03) * np.sin(7 * turned)
    )
    return edged(tine * decay(seconds, 0.9), 0.003, 0.08)


def marimba(hertz, _seconds=0):
    return edged(struck(hertz, 0.8, ((1, 1, 0.19), (4, 0.35, 0.05), (9.8, 0.1, 0.015))), 0.001)


def bell(hertz, _seconds=0, ring=0.25):
    return edged(
        struck(hertz, 5 * ring, ((1, 1, ring), (2, 0.3, ring / 2), (3, 0.16, ring / 3), (5.4, 0.07, ring / 6)))
    )


def kick():
    return edged(np.sin(phase(48 + 130 * decay(0.28, 0.022), 0.28)) * decay(0.28, 0.085), 0.0005)


def snare():
    skin = np.sin(phase(glide(230, 175, 0.22), 0.22)) * decay(0.22, 0.04)
    return edged(0.6 * skin + band(noise(0.22, 1), 1300, 9000) * decay(0.22, 0.055), 0.0005)


def clap():
    hands = band(noise(0.2, 2), 900, 4200)
    return edged(
        mix(*((start, hands * decay(0.2, fade)) for start, fade in ((0, 0.005), (0.011, 0.005), (0.023, 0.04))))
    )


def rim():
    return edged(struck(820, 0.08, ((1, 1, 0.012), (2.1, 0.6, 0.008), (0.45, 0.5, 0.015))), 0.0005)


def _cymbal(seconds, fade, low):
    return edged(band(noise(seconds, 3), low, 14000) * decay(seconds, fade), 0.001)


def hat():
    return _cymbal(0.08, 0.016, 7500)


def open_hat():
    return _cymbal(0.25, 0.08, 6500)


def crash():
    return _cymbal(2, 0.45, 3800)
