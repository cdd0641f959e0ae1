"""Clicks, chimes and fanfares. They are all in C, so that they sit with the menu tune."""

import numpy as np

from art.sound import emit_sound
from art.synth import band, decay, edged, frames, glide, harmonics, levelled, mix, noise, phase, pitch
from art.synth import reverberated, swell, swept
from Workshop.Sound.instruments import bell, brass, crash, marimba, rim, snare


def emit(name, sound, peak=0.6, room=0.0):
    if room:
        sound = reverberated(np.pad(sound, (0, frames(0.5))), 0.16, room)
    emit_sound(levelled(edged(sound, 0.001), peak), name)


def run(instrument, notes, gap, held=0.12):
    return mix(*((index * gap, instrument(pitch(note), held)) for index, note in enumerate(notes.split())))


def chord(notes, held):
    return run(brass, notes, 0, held) / 2


def blip(start, end, seconds):
    return np.sin(phase(glide(start, end, seconds, 0.5), seconds)) * decay(seconds, seconds / 4)


def chime(hertz, _seconds=0):
    return bell(hertz, ring=0.11)


def beep(note, seconds):
    return edged(harmonics(pitch(note), seconds, lambda n: (n % 2) / n**1.7, 9), 0.004, seconds / 3)


def wind(start, end, seconds):
    return swept(band(noise(seconds), 20, 700), glide(start, end, seconds)) * swell(seconds, 0.4)


till = mix(rim(), (0.06, 0.7 * rim()), (0.1, run(chime, "G6 C7", 0.07)))

emit("button_click", mix(blip(520, 980, 0.09), 0.3 * rim()), 0.45)
emit("off click 02", mix(blip(640, 330, 0.11), 0.3 * rim()), 0.45)
emit("upgradeBtn_expand", mix(blip(330, 880, 0.16), (0.06, 0.4 * marimba(pitch("G5")))), 0.45)
emit("popup", mix(blip(240, 720, 0.18), 1.5 * wind(600, 2400, 0.25)), 0.4)
emit("whoosh", wind(500, 2600, 0.4), 0.35)

emit("coin", run(chime, "G6 C7", 0.06), 0.4)
emit("Coins27", run(chime, "C7 G6 E7 C7 G7 E7", 0.045), 0.4)
emit("coins_multiple", run(chime, " ".join(6 * ["C7 G6 E7 G6 G7 E7"]), 0.05), 0.35)
emit("gem1", run(bell, "E6 B6 E7", 0.05), 0.4)
emit("star", mix(run(bell, "C6 G6 C7", 0.04), 0.8 * blip(180, 90, 0.2)), 0.55, room=0.3)
emit("unlock", mix(rim(), (0.08, run(marimba, "G4 C5 E5 G5", 0.06))), 0.55, room=0.25)
emit("gift", run(bell, "C5 E5 G5 C6 E6 G6 C7", 0.055), 0.55, room=0.4)

emit("buy_cosmetic", mix(till, (0.2, 0.6 * run(bell, "E6 G6 C7", 0.06))), room=0.25)
emit("buy_booster", mix(till, (0.15, 0.8 * blip(260, 1040, 0.35))), room=0.25)
emit(
    "buy_upgrade", mix(*((0.04 * tooth, 0.7 * rim()) for tooth in range(5)), (0.2, run(bell, "C6 G6", 0.08))), room=0.25
)
emit("buy_driver", mix(till, (0.2, chord("D4 G4 B4", 0.12)), (0.35, chord("E4 G4 C5", 0.5))), room=0.3)
emit(
    "buy_kart",
    mix(till, (0.2, run(brass, "G4 C5 E5", 0.1)), (0.5, chord("C4 E5 G5 C6", 0.7)), (0.5, 0.4 * crash())),
    room=0.3,
)

emit("countdown_beep", beep("G4", 0.3), 0.5)
emit("countdown_go", beep("G5", 0.8), 0.55)
emit("lap", run(bell, "E6 G6", 0.1), 0.5)
emit("final_lap", mix(run(brass, "G4 G4 C5 E5", 0.11, 0.09), (0.44, chord("C5 E5 G5", 0.5))), room=0.3)
emit(
    "finish_race",
    mix(chord("F4 A4 C5", 0.2), (0.25, chord("G4 B4 D5", 0.2)), (0.5, chord("C4 G4 C5 E5", 0.8))),
    room=0.35,
)
emit(
    "win_race",
    mix(
        run(brass, "G4 C5 E5 G5", 0.11, 0.1),
        *((0.055 * stroke, 0.3 * snare()) for stroke in range(8)),
        (0.44, chord("Ab3 Eb5 Ab5", 0.3)),
        (0.8, chord("Bb3 F5 Bb5", 0.3)),
        (1.16, chord("C4 G4 E5 G5 C6", 1.1)),
        (1.16, 0.5 * crash()),
        (1.2, 0.3 * run(bell, "C6 E6 G6 C7", 0.07)),
    ),
    0.7,
    room=0.35,
)

emit("clock", mix(rim(), (0.09, rim()), (0.16, run(bell, "A6 A6", 0.07))), 0.5)
emit("pickup", run(marimba, "C5 E5 G5 C6 E6", 0.04), 0.55)
emit(
    "boost",
    mix(4 * wind(300, 3200, 1.1), 2 * band(noise(1.1, 4), 50, 260) * decay(1.1, 0.35), 0.3 * blip(160, 900, 0.9)),
)
wobble = 1 + 0.12 * np.sin(phase(9, 0.9))
emit("spinout", harmonics(glide(1300, 380, 0.9) * wobble, 0.9, lambda n: 1 / n**2, 5) * swell(0.9, 0.1), 0.45)
emit(
    "oil_drop",
    mix(blip(420, 110, 0.2), (0.1, 0.6 * blip(180, 520, 0.12)), band(noise(0.3), 400, 2200) * decay(0.3, 0.06)),
)
emit(
    "zap",
    harmonics(glide(1700, 110, 0.45, 0.6), 0.45, lambda n: 1 / n, 10) * np.sin(phase(42, 0.45)) * decay(0.45, 0.2),
    0.45,
)


def applause(seconds, claps):
    random = np.random.default_rng(5)
    clap = band(noise(0.05), 700, 3600) * decay(0.05, 0.01)
    moments = seconds * random.beta(1.5, 2.6, claps)
    return levelled(mix(*((moment, random.uniform(0.3, 1) * clap) for moment in moments)), 1)


victory = mix(
    *((0.05 * stroke, (0.1 + stroke / 90) * snare()) for stroke in range(24)),
    (1.2, run(brass, "C5 C5 C5", 0.13, 0.09)),
    (1.6, chord("C4 E5 G5", 0.45)),
    (2.15, chord("F4 F5 A5", 0.3)),
    (2.55, chord("G4 D5 B5", 0.3)),
    (2.95, chord("C4 G4 E5 G5 C6", 1.4)),
    (2.95, 0.5 * crash()),
)
well_done = mix((1.0, run(brass, "E4 G4 C5", 0.14)), (1.45, chord("F4 A4 D5", 0.3)), (1.85, chord("C4 G4 C5 E5", 1.1)))
emit("podium_gold", mix(levelled(victory, 1), (1.2, 0.4 * applause(7, 700))), 0.7, room=0.35)
emit("podium_place", mix(levelled(well_done, 1), (1.0, 0.4 * applause(6, 450))), room=0.35)
emit("podium_applause", applause(5, 140), 0.3, room=0.35)
