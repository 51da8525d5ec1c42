"""Keys, chords written as Roman numerals, and voicings that move smoothly from chord to chord."""

import itertools
import re
from dataclasses import dataclass

LETTER_PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"#": 1, "b": -1, "": 0}
SCALE_STEPS = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10)}

# Intervals above the root. Upper-case numerals are major-based, lower-case ones minor-based.
MAJOR_QUALITIES = {
    "": (0, 4, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "9": (0, 4, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14), "add9": (0, 4, 7, 14), "6": (0, 4, 7, 9), "69": (0, 4, 7, 9, 14),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10), "13": (0, 4, 10, 14, 21),
}
MINOR_QUALITIES = {
    "": (0, 3, 7), "7": (0, 3, 7, 10), "9": (0, 3, 7, 10, 14), "add9": (0, 3, 7, 14),
    "6": (0, 3, 7, 9), "7b5": (0, 3, 6, 10), "o": (0, 3, 6),
}
NUMERAL_DEGREES = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7}
NUMERALS = ("VII", "VI", "IV", "V", "III", "II", "I")  # longest first, so the pattern matches greedily
CHORD_PATTERN = re.compile(
    r"(?P<alter>[b#]?)(?P<numeral>" + "|".join(NUMERALS + tuple(n.lower() for n in NUMERALS)) + r")"
    r"(?P<quality>[^/:]*)(?:/(?P<bass_alter>[b#]?)(?P<bass_degree>[1-7]))?(?::(?P<beats>[\d./]+))?"
)


def note_number(name: str) -> int:
    """MIDI note number of a name such as 'Db4' (middle C is C4 = 60)."""
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not match:
        raise ValueError(f"not a note name: {name!r}")
    return 12 * (int(match[3]) + 1) + LETTER_PITCH_CLASSES[match[1]] + ACCIDENTALS[match[2]]


def parse_beats(text: str) -> float:
    """A duration in beats: '1', '0.5', '.5' or a fraction such as '2/3'."""
    if "/" in text:
        numerator, denominator = text.split("/")
        return float(numerator) / float(denominator)
    return float(text)


@dataclass(frozen=True)
class Key:
    tonic: int  # MIDI number of scale degree 1 in the melody's home octave
    mode: str

    def pitch(self, degree: int, octave: int = 0, alter: int = 0) -> int:
        """Pitch of a scale degree (1-based; 0 and below count downwards) shifted by octaves."""
        steps = SCALE_STEPS[self.mode]
        index = degree - 1
        return self.tonic + 12 * (octave + index // 7) + steps[index % 7] + alter

    def pitch_class(self, degree: int, alter: int = 0) -> int:
        return self.pitch(degree, 0, alter) % 12


@dataclass(frozen=True)
class Chord:
    root: int  # pitch class
    intervals: tuple[int, ...]
    bass: int  # pitch class of the lowest note

    @property
    def pitch_classes(self) -> frozenset[int]:
        return frozenset((self.root + interval) % 12 for interval in self.intervals)

    @property
    def colour_tones(self) -> frozenset[int]:
        """Tones an upper voicing must contain: all of a triad; without root and fifth otherwise."""
        if len(self.intervals) <= 3:
            return self.pitch_classes
        return frozenset((self.root + i) % 12 for i in self.intervals if i % 12 not in (0, 7))


def parse_chord(token: str, key: Key) -> tuple[Chord, float | None]:
    """A chord such as 'IVmaj7', 'vi9', 'bVII', 'V/7' (bass on degree 7) or 'ii7:2' (two beats)."""
    match = CHORD_PATTERN.fullmatch(token)
    if not match:
        raise ValueError(f"not a chord: {token!r}")
    numeral = match["numeral"]
    qualities = MAJOR_QUALITIES if numeral.isupper() else MINOR_QUALITIES
    if match["quality"] not in qualities:
        raise ValueError(f"unknown chord quality in {token!r}")
    degree = NUMERAL_DEGREES[numeral.upper()]
    root = key.pitch_class(degree, ACCIDENTALS[match["alter"]])
    bass = root
    if match["bass_degree"]:
        bass = key.pitch_class(int(match["bass_degree"]), ACCIDENTALS[match["bass_alter"]])
    beats = parse_beats(match["beats"]) if match["beats"] else None
    return Chord(root, qualities[match["quality"]], bass), beats


def bass_note(chord: Chord, low: int) -> int:
    """The chord's bass in the octave starting at `low`."""
    return low + (chord.bass - low) % 12


def voice_lead(chord: Chord, previous: tuple[int, ...] | None, voices: int, low: int, high: int) -> tuple[int, ...]:
    """The voicing of `voices` distinct chord tones within [low, high] that moves least from `previous`.

    Missing colour tones, semitone rubs between neighbouring voices, close intervals in the low
    register and wide spans all cost extra, so the choice also sounds like a pianist's hand.
    """
    candidates = [p for p in range(low, high + 1) if p % 12 in chord.pitch_classes]
    voices = min(voices, len(chord.pitch_classes))
    best, best_cost = None, None
    for voicing in itertools.combinations(candidates, voices):
        classes = {p % 12 for p in voicing}
        if len(classes) < voices:
            continue
        cost = 10.0 * len(chord.colour_tones - classes)
        for lower, upper in zip(voicing, voicing[1:]):
            gap = upper - lower
            if gap == 1 or (gap <= 2 and lower < 55) or (gap <= 4 and lower < 48):
                cost += 5.0
        cost += max(0, voicing[-1] - voicing[0] - 14)
        if previous:
            if len(previous) == voices:
                cost += sum(abs(a - b) for a, b in zip(voicing, previous))
            else:
                cost += sum(min(abs(a - b) for b in previous) for a in voicing)
        else:
            cost += 0.5 * abs(sum(voicing) / voices - (low + high) / 2)
        if best_cost is None or cost < best_cost:
            best, best_cost = voicing, cost
    if best is None:
        raise ValueError(f"no voicing of {chord} in [{low}, {high}]")
    return best
