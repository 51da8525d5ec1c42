"""The melody notation used by the scores.

Bars are separated by '|'. A note is a scale degree with optional accidental and octave marks and an
optional duration in beats: '5', '#7,' (raised seventh, an octave down), "3':1.5" (an octave up, one
and a half beats), '2:2/3'. 'r' is a rest. A note without a duration keeps the previous one. A
trailing '~' ties a note to the next one, which must have the same pitch. Every bar must add up to the
bar length, which catches most typing mistakes in a score.
"""

import re
from dataclasses import dataclass

from harmony import ACCIDENTALS, Key, parse_beats

NOTE_PATTERN = re.compile(r"(?:(?P<rest>r)|(?P<alter>[#b]?)(?P<degree>[1-7])(?P<octave>[',]*))"
                          r"(?::(?P<beats>[\d./]+))?(?P<tie>~?)")


@dataclass(frozen=True)
class MelodyNote:
    start: float  # beats from the start of the section
    beats: float
    degree: int
    octave: int
    alter: int

    def pitch(self, key: Key) -> int:
        return key.pitch(self.degree, self.octave, self.alter)


def parse_bars(text: str) -> list[str]:
    return [bar.strip() for bar in text.split("|")]


def parse_melody(text: str, beats_per_bar: float) -> list[MelodyNote]:
    notes: list[MelodyNote] = []
    beats = 1.0
    tied = False
    for bar_index, bar in enumerate(parse_bars(text)):
        position = bar_index * beats_per_bar
        bar_start = position
        for token in bar.split():
            match = NOTE_PATTERN.fullmatch(token)
            if not match:
                raise ValueError(f"bar {bar_index + 1}: not a note: {token!r}")
            if match["beats"]:
                beats = parse_beats(match["beats"])
            if match["rest"]:
                if tied:
                    raise ValueError(f"bar {bar_index + 1}: a tie ends on a rest")
            else:
                octave = match["octave"].count("'") - match["octave"].count(",")
                note = MelodyNote(position, beats, int(match["degree"]), octave, ACCIDENTALS[match["alter"]])
                if tied:
                    held = notes.pop()
                    if (held.degree, held.octave, held.alter) != (note.degree, note.octave, note.alter):
                        raise ValueError(f"bar {bar_index + 1}: a tie joins two different notes")
                    note = MelodyNote(held.start, held.beats + beats, note.degree, octave, note.alter)
                notes.append(note)
                tied = bool(match["tie"])
            position += beats
        if abs(position - bar_start - beats_per_bar) > 1e-6:
            raise ValueError(f"bar {bar_index + 1} lasts {position - bar_start:g} beats, not {beats_per_bar:g}: {bar!r}")
    if tied:
        raise ValueError("the melody ends inside a tie")
    return notes
