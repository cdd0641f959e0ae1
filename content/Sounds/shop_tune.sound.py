"""The tune of the garage: a lazy shuffle in F, with a walking middle."""

from art.sound import emit_sound
from Workshop.Sound.instruments import bass, bell, hat, keys, kick, lead, marimba, open_hat, rim, snare
from Workshop.Sound.score import Score

# A chord: four notes that the bass walks, and the keyboard's hand.
CHORDS = {
    "F": ("F2 A2 C3 A2", "A3+C4+E4+G4"),
    "Dm": ("D2 F2 A2 F2", "A3+C4+D4+F4"),
    "Gm": ("G1 Bb1 D2 Bb1", "Bb3+D4+F4+A4"),
    "C": ("C2 E2 G2 E2", "Bb3+D4+E4+G4"),
    "Am": ("A1 C2 E2 C2", "G3+C4+E4+A4"),
    "D": ("D2 F#2 A2 F#2", "A3+C4+D4+F#4"),
    "Bb": ("Bb1 D2 F2 D2", "A3+D4+F4+Bb4"),
    "Bbm": ("Bb1 Db2 F2 Db2", "G3+Db4+F4+Bb4"),
}
TUNE_CHORDS = "F Dm Gm C Am D Gm C "
MIDDLE_CHORDS = "Bb Bbm Am Dm Gm Am Bb C "

TUNE = """-:2 A4:1 C5:2 D5:1 C5:2 A5:3 G5:1 F5:4 | -:2 D5:1 F5:2 D5:1 C5:2 A4:6 -:2 |
          -:2 Bb4:1 D5:2 F5:1 D5:2 A5:3 G5:1 F5:2 D5:2 | E5:3 G5:3 E5:2 C5:4 -:4 |
          -:2 C5:1 E5:2 G5:1 E5:2 C6:3 A5:1 G5:4 | F#5:3 A5:3 F#5:2 D5:2 C5:2 A4:4 |
          Bb4:2 D5:1 F5:2 G5:1 F5:2 D5:3 Bb4:1 A4:2 Bb4:2 | C5:3 E5:3 D5:2 C5:4 -:4 |"""
MIDDLE = """D5:6 F5:2 A5:6 G5:2 | F5:6 Db5:2 Bb4:8 | C5:6 E5:2 G5:6 F5:1 E5:1 | F5:4 D5:8 -:4 |
            Bb4:3 D5:3 G5:2 F5:8 | C5:3 E5:3 A5:2 G5:8 | D5:3 F5:3 Bb5:2 A5:4 F5:4 | G5:8 E5:4 -:4 |"""

score = Score(beats_a_minute=100, bars=32, swing=0.28)
MIDDLE_BARS = range(16, 24)

for bar, name in enumerate((2 * TUNE_CHORDS + MIDDLE_CHORDS + TUNE_CHORDS).split()):
    walk, hand = CHORDS[name]
    root, third, fifth, back = walk.split()
    if bar in MIDDLE_BARS:
        score.notes(bass, bar, f"{root}:4 {third}:4 {fifth}:4 {back}:4", 0.42, room=False)
        score.notes(keys, bar, f"{hand}:10 {hand}:6", 0.085, pan=-0.35)
    else:
        score.notes(bass, bar, f"{root}:3 -:3 {root}:1 {fifth}:3 -:1 {fifth}:1 {third}:2 {root}:2", 0.44, room=False)
        score.notes(keys, bar, f"{hand}:3 -:3 {hand}:2 -:3 {hand}:3", 0.085, pan=-0.35)

score.notes(marimba, 0, TUNE, 0.4, pan=0.2)
score.notes(keys, 8, TUNE, 0.3, pan=0.2)
score.notes(lead, 16, MIDDLE, 0.2, pan=0.1)
score.notes(marimba, 24, TUNE, 0.34, pan=0.2)
score.notes(bell, 24, TUNE, 0.07, pan=-0.3, shift=12)

score.drums(kick, range(32), "x... ...o ..x. ....", 0.6)
score.drums(rim, range(8), ".... x... .... x..o", 0.2, pan=-0.15, room=True)
score.drums(snare, range(8, 32), ".... x... .o.. x..o", 0.26, room=True)
score.drums(hat, range(32), "x.xo x.xo x.xo x.xo", 0.13, pan=0.35)
score.drums(open_hat, range(3, 32, 4), ".... .... .... ..x.", 0.12, pan=0.35)

emit_sound(score.mastered(0.75), "craziness loop 4", compressed=True, loop=True)
