"""The ten scores. Chords are Roman numerals in the piece's key (see harmony.parse_chord); melodies
are scale degrees around the tonic named by `tonic` (see melody.py). Bars are separated by '|'."""

from arrangement import Piece, Section
from textures import Alberti, BrokenChord, Chorale, Comp, Pad, Waltz

FIRST_LIGHT_ARPEGGIO = BrokenChord(pattern=(0, 1, 2, 3, 4, 3, 2, 1), step=0.5, bass_low=36, top=60)
FIRST_LIGHT = Piece(
    title="First Light", tonic="Db4", mode="major", bpm=72, beats_per_bar=4, seed=1, reverb=0.3, warmth=8500,
    sections=(
        Section("Iadd9", "r:4", FIRST_LIGHT_ARPEGGIO),
        Section("Iadd9 | vi7 | IVmaj7 | Vsus4:2 V:2 | Iadd9 | vi7 | ii7 | Vsus4:2 V:2",
                "5:1.5 3:.5 2:1 3:1 | 1':1.5 6:.5 5:2 | 6:1 5:.5 4:.5 3:1 1:1 | 2:3 r:1 |"
                "5:1.5 3:.5 2:1 3:1 | 1':1.5 2':.5 3':2 | 2':1.5 1':.5 6:2 | 5:3 r:1", FIRST_LIGHT_ARPEGGIO),
        Section("IVmaj7 | V/7 | vi7 | iii7 | IVmaj7 | I/3 | ii7 | Vsus4:2 V:2",
                "1':1 6:.5 1':.5 3':2 | 2':1.5 1':.5 7:2 | 1':1 7:.5 6:.5 3:2 | 5:1.5 7:.5 5:2 |"
                "6:1 1':1 4':1.5 3':.5 | 3':2 2':1 1':1 | 6:1.5 1':.5 2':2 | 1':2 7:2", FIRST_LIGHT_ARPEGGIO,
                melody_level=0.64),
        Section("Iadd9", "1':4", FIRST_LIGHT_ARPEGGIO),
    ),
)

QUIET_RAIN_CHORDS = BrokenChord(pattern=(0, 2, 3, 4), step=1.0, bass_low=36, top=62)
QUIET_RAIN = Piece(
    title="Quiet Rain", tonic="A4", mode="minor", bpm=70, beats_per_bar=4, seed=2, reverb=0.34, warmth=8000,
    sections=(
        Section("i", "r:4", QUIET_RAIN_CHORDS),
        Section("i | VI | III | VII | i | VI | iv7 | V",
                "1:1 2:.5 3:.5 5:2 | 6:1.5 5:.5 3:2 | 3:1.5 5:.5 7:2 | 4:1.5 2:.5 7,:2 |"
                "1:1 2:.5 3:.5 5:1 1':1 | 1':1.5 7:.5 6:2 | 6:1 4:1 3:1 1:1 | 2:1.5 1:.5 #7,:2", QUIET_RAIN_CHORDS),
        Section("VImaj7 | VII | III | VI | iv7 | i | ii7b5 | V7",
                "6:1 1':1 3':2 | 2':1.5 1':.5 7:2 | 7:1 1':.5 7:.5 5:2 | 6:1 5:.5 4:.5 3:2 |"
                "4:1 6:1 1':2 | 3':1 2':.5 1':.5 5:2 | 4:1.5 6:.5 1':1 6:1 | 4:1.5 2:.5 #7,:2", QUIET_RAIN_CHORDS,
                melody_level=0.64),
        Section("i", "1:4", QUIET_RAIN_CHORDS),
    ),
)

LITTLE_WALTZ_HANDS = Waltz(bass_low=36, low=52, high=64)
LITTLE_WALTZ_A = ("3:1 5:1 1':1 | 1':2 7:1 | 6:2 1':1 | 5:3 | 4:1 6:1 1':1 | 2':2 7:1 | 1':3 |")
LITTLE_WALTZ = Piece(
    title="Little Waltz", tonic="F4", mode="major", bpm=84, beats_per_bar=3, seed=3, reverb=0.28, warmth=9000,
    sections=(
        Section("I | I", "r:3 | r:3", LITTLE_WALTZ_HANDS),
        Section("I | vi | IV | I | ii7 | V7 | I | V7", LITTLE_WALTZ_A + "7:1 5:1 4:1", LITTLE_WALTZ_HANDS),
        Section("IV | V | iii7 | vi | ii7 | I/3 | ii7 | V7",
                "6:1 1':1 3':1 | 2':2 7:1 | 5:1 7:1 2':1 | 1':2 6:1 | 4:1 6:1 1':1 | 3':2 1':1 | 2':1 1':1 6:1 |"
                "7:1 5:1 4:1", LITTLE_WALTZ_HANDS, melody_level=0.63),
        Section("I | vi | IV | I | ii7 | V7 | I | I", LITTLE_WALTZ_A + "1:3", LITTLE_WALTZ_HANDS),
    ),
)

EVENING_HYMN_HANDS = Chorale(bass_low=34)
EVENING_HYMN = Piece(
    title="Evening Hymn", tonic="Eb4", mode="major", bpm=63, beats_per_bar=4, seed=4, reverb=0.36, warmth=7500,
    final_hold=5.0,
    sections=(
        Section("I:2 IV:1 I:1 | vi:2 iii:2 | IV:2 I/5:1 V7:1 | I:2 vi7:2 | IVmaj7:2 ii7:1 iii7:1 | IV:2 V:2 |"
                "vi:2 ii7:1 V:1 | I:4",
                "5:2 6:1 5:1 | 1':2 7:2 | 6:2 5:1 4:1 | 3:4 | 3:2 4:1 5:1 | 6:2 2':2 | 1':1.5 7:.5 6:1 7:1 | 1':4",
                EVENING_HYMN_HANDS, melody_level=0.55, accompaniment_level=0.4),
        Section("vi:2 V:1 IV:1 | I/3:2 IV:2 | I/5:2 V7:1 I:1 | ii7:2 V:2 | IV:2 Vsus4:1 V:1 | vi:2 V:2 | I:4",
                "3':2 2':1 1':1 | 1':2 6:2 | 5:2 4:1 3:1 | 2:2 5:2 | 6:1 7:1 1':1 2':1 | 3':2 2':1 7:1 | 1':4",
                EVENING_HYMN_HANDS, melody_level=0.58, accompaniment_level=0.42),
    ),
)

COFFEE_STEAM_HANDS = Comp(bass_low=36, low=52, high=64)
COFFEE_STEAM_CHORDS = "IVmaj9 | iii7 | vi9 | V13 | IVmaj9 | iii7 | ii9:2 V13:2 | Imaj9"
COFFEE_STEAM = Piece(
    title="Coffee Steam", tonic="G4", mode="major", bpm=80, beats_per_bar=4, seed=5, swing=0.6, reverb=0.24,
    warmth=4500,
    sections=(
        Section("IVmaj9 | iii7", "r:4 | r:4", COFFEE_STEAM_HANDS),
        Section(COFFEE_STEAM_CHORDS,
                "r:1 3:.5 5:.5 6:1.5 5:.5 | 3:2 r:1 2:.5 3:.5 | 5:1 3:.5 5:.5 6:1.5 r:.5 | 6:.5 5:.5 3:2 r:1 |"
                "r:1 3:.5 5:.5 6:1 1':1 | 7:1.5 6:.5 5:2 | 4:1 3:1 2:1.5 7,:.5 | 1:3 r:1", COFFEE_STEAM_HANDS),
        Section(COFFEE_STEAM_CHORDS,
                "r:.5 5:.5 6:.5 1':.5 3':1.5 2':.5 | 2':1 7:1 5:2 | 6:1 5:.5 3:.5 5:2 | 4:1 3:.5 2:.5 3:2 |"
                "r:1 6:.5 1':.5 3':1 1':1 | 7:1.5 5:.5 3:2 | 4:1 3:.5 2:.5 3:1 2:1 | 1:4", COFFEE_STEAM_HANDS),
    ),
)

HARBOUR_ROLL = BrokenChord(pattern=(0, 1, 2, 3, 2, 1), step=1 / 3, bass_low=36, top=63)
HARBOUR_AT_DUSK = Piece(
    title="Harbour at Dusk", tonic="B4", mode="minor", bpm=66, beats_per_bar=4, seed=6, reverb=0.32, warmth=8000,
    sections=(
        Section("i", "r:4", HARBOUR_ROLL),
        Section("i | VII | VI | V | i | VII | VImaj7 | V",
                "1:2/3 2:1/3 3:1 5:2/3 3:1/3 1:1 | 2:2/3 1:1/3 7,:1 2:2 | 3:2/3 4:1/3 3:1 1:2/3 7,:1/3 6,:1 |"
                "#7,:1 2:2/3 1:1/3 #7,:2 | 1:2/3 2:1/3 3:1 5:2/3 6:1/3 5:1 | 4:2/3 3:1/3 2:1 7,:2 |"
                "1':2/3 7:1/3 6:1 5:2/3 3:1/3 5:1 | 5:1 2:2/3 1:1/3 #7,:2", HARBOUR_ROLL),
        Section("iv7 | VII | IIImaj7 | VImaj7 | ii7b5 | V",
                "1':1 6:2/3 4:1/3 6:2 | 7:1 4:2/3 2:1/3 4:2 | 3:2/3 5:1/3 7:1 2':2 | 1':1 7:2/3 6:1/3 5:2 |"
                "6:2/3 4:1/3 2:1 4:2 | #7,:1 2:2/3 #7,:1/3 5,:2", HARBOUR_ROLL, melody_level=0.63),
        Section("i", "1:4", HARBOUR_ROLL),
    ),
)

OPEN_FIELD_HANDS = Alberti(bass_low=33, low=52, high=63)
OPEN_FIELD = Piece(
    title="Open Field", tonic="E4", mode="major", bpm=84, beats_per_bar=4, seed=7, reverb=0.28, warmth=9000,
    sections=(
        Section("I | V/7", "r:4 | r:4", OPEN_FIELD_HANDS),
        Section("I | V/7 | vi | IV | I | V/7 | IV | Vsus4:2 V:2",
                "3:1 5:1 1':2 | 7:1.5 2':.5 7:1 5:1 | 6:1.5 1':.5 3':2 | 1':1.5 6:.5 4:2 |"
                "3:1 5:1 1':1 2':1 | 2':2 7:1 5:1 | 6:1 4:1 6:1 1':1 | 1':2 7:2", OPEN_FIELD_HANDS),
        Section("vi | IV | I | V | vi | IV | ii7:2 V:2 | I",
                "3':2 2':1 1':1 | 6:2 1':1 6:1 | 5:2 3:1 5:1 | 7:1 1':.5 7:.5 5:2 |"
                "6:1 1':1 3':2 | 4':1.5 3':.5 1':2 | 6:1 4:1 2':1 7:1 | 1':4", OPEN_FIELD_HANDS, melody_level=0.63),
    ),
)

NIGHT_LETTER_ARPEGGIO = BrokenChord(pattern=(0, 1, 2, 3, 4, 5, 4, 2), step=0.5, bass_low=31, top=62, upper_voices=4)
NIGHT_LETTER = Piece(
    title="Night Letter", tonic="F4", mode="minor", bpm=66, beats_per_bar=4, seed=8, reverb=0.34, warmth=7500,
    sections=(
        Section("i", "r:4", NIGHT_LETTER_ARPEGGIO),
        Section("i | VImaj7 | iv7 | V7 | i | iv7 | VII7 | IIImaj7",
                "5:1.5 4:.5 3:1 1:1 | 3:1.5 5:.5 1':2 | 6:1 1':.5 6:.5 4:1 3:1 | 4:1 2:1 #7,:2 |"
                "1:1 3:1 5:1.5 1':.5 | 3':1.5 1':.5 6:2 | 6:1 4:1 2:1 4:1 | 7:1.5 5:.5 3:2", NIGHT_LETTER_ARPEGGIO),
        Section("VImaj7 | iv7 | ii7b5 | V7 | iv7 | V7",
                "1':1.5 7:.5 6:1 5:1 | 4':1.5 3':.5 1':2 | 6:1 4:.5 6:.5 1':1 6:1 | #7:1 2':1 4':1 2':1 |"
                "1':1.5 6:.5 4:1 3:1 | 2:1 4:1 #7,:1 2:1", NIGHT_LETTER_ARPEGGIO, melody_level=0.64),
        Section("i", "1:4", NIGHT_LETTER_ARPEGGIO),
    ),
)

PAPER_LANTERNS_HANDS = BrokenChord(pattern=(0, 1, 2, 1), step=1.0, bass_low=36, top=60)
PAPER_LANTERNS = Piece(
    title="Paper Lanterns", tonic="Ab4", mode="major", bpm=76, beats_per_bar=4, seed=9, reverb=0.3, warmth=8000,
    sections=(
        Section("I", "r:4", PAPER_LANTERNS_HANDS),
        Section("I | vi7 | IVmaj7 | V | iii7 | vi7 | ii7 | Vsus4:2 V:2",
                "5:1.5 6:.5 5:1 3:1 | 1':1.5 6:.5 5:2 | 4:1 6:1 1':1.5 3':.5 | 2':3 r:1 |"
                "3':1.5 2':.5 7:1 5:1 | 6:1.5 5:.5 3:1 1:1 | 2:1 4:1 6:1 1':1 | 1':2 7:2", PAPER_LANTERNS_HANDS,
                melody_level=0.56, thirds_below=True),
        Section("I | vi7 | IVmaj7 | V | iii7 | vi7 | ii7:2 V7:2 | I",
                "5:1.5 6:.5 5:1 3:1 | 1':1.5 2':.5 3':2 | 4':1.5 3':.5 1':1 6:1 | 5:1 7:1 2':2 |"
                "3':1.5 2':.5 7:2 | 1':1.5 6:.5 5:1 3:1 | 4:1 6:1 5:1 2:1 | 1:4", PAPER_LANTERNS_HANDS,
                melody_level=0.58, thirds_below=True),
    ),
)

SLOW_DRIFT_HANDS = Pad(bass_low=34, low=52, high=69)
SLOW_DRIFT = Piece(
    title="Slow Drift", tonic="Bb4", mode="major", bpm=66, beats_per_bar=4, seed=10, reverb=0.45, warmth=7000,
    final_hold=5.0,
    sections=(
        Section("Imaj9 | vi9 | IVmaj9 | Vsus4 | Imaj9 | iii7 | IVmaj9 | Vsus2",
                "r:2 3:1 5:1 | 6:3 5:1 | 3:2 2:1 1:1 | 2:4 | r:1 5:1 1':1 2':1 | 3':3 2':1 | 1':2 6:2 | 6:2 5:2",
                SLOW_DRIFT_HANDS, melody_level=0.55, accompaniment_level=0.38),
        Section("vi9 | iii7 | IVmaj9 | Imaj9 | ii9 | IVmaj9 | Vsus4 | Iadd9",
                "r:2 6:1 1':1 | 2':3 3':1 | 3':2 1':2 | 2':4 | r:1 6:1 1':1 3':1 | 5:1 6:1 1':2 | 1':2 2':2 | 1':4",
                SLOW_DRIFT_HANDS, melody_level=0.57, accompaniment_level=0.38),
    ),
)

PIECES = (FIRST_LIGHT, QUIET_RAIN, LITTLE_WALTZ, EVENING_HYMN, COFFEE_STEAM,
          HARBOUR_AT_DUSK, OPEN_FIELD, NIGHT_LETTER, PAPER_LANTERNS, SLOW_DRIFT)
