"""The tune of the menus and the map: verse, chorus, a breather and the chorus again, in C."""

from art.sound import emit_sound
from Workshop.Sound.instruments import bass, bell, brass, clap, crash, hat, keys, kick, lead, marimba, open_hat, snare
from Workshop.Sound.score import Score

# A chord: its root, fifth and octave for the bass, and the keyboard's hand.
CHORDS = {
    "C": ("C2", "G2", "C3", "E4+G4+C5"),
    "Am": ("A1", "E2", "A2", "E4+A4+C5"),
    "F": ("F2", "C3", "F3", "F4+A4+C5"),
    "Fm": ("F2", "C3", "F3", "F4+Ab4+C5"),
    "G": ("G1", "D2", "G2", "D4+G4+B4"),
    "Dm": ("D2", "A2", "D3", "D4+F4+A4"),
    "Em": ("E2", "B2", "E3", "E4+G4+B4"),
    "E": ("E2", "B2", "E3", "E4+G#4+B4"),
    "Bb": ("Bb1", "F2", "Bb2", "D4+F4+Bb4"),
}
VERSE_CHORDS = "C Am F G C Am Dm G "
CHORUS_CHORDS = "F G Em Am F G Bb C "
BREATHER_CHORDS = "Am F C G Am F Fm G "

CALL = "G4:2 C5:2 E5:1 G5:3 E5:2 C5:2 D5:2 E5:2 | C5:3 A4:3 C5:2 E5:4 -:4 |"
VERSE = f"""{CALL} A4:2 C5:2 F5:1 A5:3 G5:2 F5:2 E5:2 F5:2 | D5:3 B4:3 D5:2 G5:4 -:4 |
            {CALL} F5:2 E5:2 D5:1 F5:3 A5:2 F5:2 E5:2 D5:2 | B4:2 D5:2 G5:2 F5:2 D5:4 -:4 |"""
HOOK = "A5:3 A5:3 G5:2 F5:2 G5:2 A5:4 | B5:3 B5:3 A5:2 G5:4 D5:2 F5:2 |"
CHORUS = f"""{HOOK} G5:3 G5:3 E5:2 B4:2 D5:2 G5:4 | E5:3 C5:3 D5:2 E5:6 -:2 |
             {HOOK} F5:3 Bb5:3 F5:2 D5:2 F5:2 Bb5:2 D6:2 | C6:8 -:8 |"""
BREATHER = """E5:6 D5:2 C5:4 B4:2 C5:2 | A4:8 -:4 A4:2 C5:2 | G5:6 F5:2 E5:4 D5:2 E5:2 | D5:8 -:4 B4:2 D5:2 |
              E5:6 A5:2 G5:4 E5:4 | F5:6 E5:2 C5:8 | Ab5:6 G5:2 F5:4 C5:4 | D5:4 E5:4 F5:4 G5:4 |"""

score = Score(beats_a_minute=132, bars=40)
VERSES, CHORUSES, QUIET = range(16), [*range(16, 24), *range(32, 40)], range(24, 32)

for bar, name in enumerate((2 * VERSE_CHORDS + CHORUS_CHORDS + BREATHER_CHORDS + CHORUS_CHORDS).split()):
    root, fifth, octave, hand = CHORDS[name]
    if bar in QUIET:
        score.notes(bass, bar, f"{root}:6 {root}:6 {fifth}:4", 0.4, room=False)
        score.notes(keys, bar, f"{hand}:6 {hand}:10", 0.1, pan=-0.4)
        score.notes(marimba, bar, " ".join(f"{note}:2" for note in (3 * hand.split("+"))[:8]), 0.1, pan=0.5)
        continue
    line = f"{root}:3 {root}:1 -:2 {octave}:1 -:1 {root}:2 {fifth}:2 {octave}:2 {fifth}:2"
    score.notes(bass, bar, line, 0.42, room=False)
    score.notes(keys, bar, f"-:2 {hand}:1 -:3 {hand}:2 -:2 {hand}:1 -:2 {hand}:2", 0.11, pan=-0.4)
    if bar in CHORUSES:
        score.notes(brass, bar, f"{hand}:2 -:1 {hand}:2 -:1 {hand}:6", 0.045, pan=0.45)

score.notes(marimba, 0, VERSE, 0.45, pan=0.1)
score.notes(lead, 8, VERSE, 0.27)
score.notes(marimba, 8, VERSE, 0.16, pan=0.5, shift=-12)
score.notes(lead, 16, CHORUS, 0.28)
score.notes(bell, 24, BREATHER, 0.28, pan=-0.1)
score.notes(lead, 32, CHORUS, 0.26)
score.notes(bell, 32, CHORUS, 0.08, pan=0.4, shift=12)

score.drums(kick, VERSES, "x... ..x. x... ....", 0.75)
score.drums(kick, CHORUSES, "x... x... x... x...", 0.75)
score.drums(kick, QUIET, "x... .... ..o. ....", 0.65)
score.drums(snare, [*VERSES, *CHORUSES], ".... x... .... x...", 0.42, room=True)
score.drums(snare, (7, 15, 23, 31, 39), ".... .... ..oo .oxx", 0.36, room=True)
score.drums(clap, [*CHORUSES, *QUIET[4:]], ".... x... .... x...", 0.4, pan=-0.2, room=True)
score.drums(hat, range(40), "x.xo x.xo x.xo x.xo", 0.16, pan=0.3)
score.drums(open_hat, CHORUSES, "..x. ..x. ..x. ..x.", 0.12, pan=0.3)
score.drums(crash, (8, 16, 24, 32), "x", 0.2, pan=-0.3)

emit_sound(score.mastered(0.8), "craziness loop 8", compressed=True, loop=True)
