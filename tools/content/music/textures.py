"""Accompaniment textures: each turns a chord span into the notes a pianist's hands would play.

Every texture keeps its upper voicing in `state` so that the next chord is voiced close to the last
one. Notes are held to the end of the span, as with the sustain pedal down, and overlap the next
chord a little because the pedal is changed just after the new chord sounds.
"""

from dataclasses import dataclass

from events import ChordSpan, Note
from harmony import Chord, bass_note, voice_lead

PEDAL_OVERLAP = 0.08  # beats


def held_to_end(span: ChordSpan, start: float) -> float:
    return span.end - start + PEDAL_OVERLAP


def note_above_bass(chord: Chord, bass: int) -> int:
    """The chord tone a fifth or so above the bass: the open left-hand interval."""
    for pitch in range(bass + 7, bass + 12):
        if pitch % 12 in chord.pitch_classes:
            return pitch
    return bass + 12


@dataclass(frozen=True)
class BrokenChord:
    """Arpeggios through bass, open fifth and an upper voicing; `pattern` indexes that spread."""

    pattern: tuple[int, ...]
    step: float  # beats between notes
    bass_low: int
    top: int
    upper_voices: int = 3

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        second = note_above_bass(span.chord, bass)
        low = min(max(second + 3, bass + 10), self.top - 14)  # a high bass must not squeeze the hand
        upper = voice_lead(span.chord, state.get("upper"), self.upper_voices, low, self.top)
        state["upper"] = upper
        spread = sorted({bass, second, *upper})
        while len(spread) <= max(self.pattern):
            spread.append(spread[len(spread) - len(upper)] + 12)
        notes = []
        steps = round(span.beats / self.step)
        for index in range(steps):
            start = span.start + index * self.step
            position = self.pattern[index % len(self.pattern)]
            weight = 1.0 if position == 0 else 0.86 - 0.03 * position
            notes.append(Note(start, held_to_end(span, start), spread[position], weight,
                              "bass" if position == 0 else "accompaniment"))
        return notes


@dataclass(frozen=True)
class Waltz:
    """Bass on the first beat, a soft chord on each of the others."""

    bass_low: int
    low: int
    high: int

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        upper = voice_lead(span.chord, state.get("upper"), 3, self.low, self.high)
        state["upper"] = upper
        notes = [Note(span.start, held_to_end(span, span.start), bass, 1.0, "bass")]
        for beat in range(1, round(span.beats)):
            notes += [Note(span.start + beat, 0.9, pitch, 0.7, "accompaniment") for pitch in upper]
        return notes


@dataclass(frozen=True)
class Chorale:
    """Hymn-like block chords: bass in octaves and three voices just below the melody, slightly rolled."""

    bass_low: int
    reach: int = 13  # how far below the melody the inner voices may go
    roll: float = 0.03  # beats between the notes of a rolled chord

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        ceiling = min(span.melody_pitches) - 1
        upper = voice_lead(span.chord, state.get("upper"), 3, ceiling - self.reach, ceiling)
        state["upper"] = upper
        pitches = [bass, bass + 12, *upper]
        notes = []
        for index, pitch in enumerate(pitches):
            start = span.start + index * self.roll
            role = "bass" if index < 2 else "accompaniment"
            notes.append(Note(start, held_to_end(span, start), pitch, 1.0 if index < 2 else 0.85, role))
        return notes


@dataclass(frozen=True)
class Comp:
    """Laid-back jazz comping: rootless chords on the one and on the and-of-two, bass underneath."""

    bass_low: int
    low: int
    high: int
    voices: int = 4
    hits: tuple[float, ...] = (0.0, 1.5)
    roll: float = 0.02

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        upper = voice_lead(span.chord, state.get("upper"), self.voices, self.low, self.high)
        state["upper"] = upper
        notes = [Note(span.start, held_to_end(span, span.start), bass, 1.0, "bass")]
        if span.beats >= 4:
            notes.append(Note(span.start + 2.5, held_to_end(span, span.start + 2.5), bass, 0.7, "bass"))
        hits = [offset for offset in self.hits if offset < span.beats]
        for hit_index, offset in enumerate(hits):
            following = hits[hit_index + 1] if hit_index + 1 < len(hits) else span.beats
            for index, pitch in enumerate(upper):
                start = span.start + offset + index * self.roll
                length = following - offset - index * self.roll + (PEDAL_OVERLAP if following == span.beats else 0.0)
                notes.append(Note(start, length, pitch, 0.85 if offset == 0 else 0.72, "accompaniment"))
        return notes


@dataclass(frozen=True)
class Alberti:
    """A steady pulse: bass in octaves and the chord broken low-high-middle-high."""

    bass_low: int
    low: int
    high: int
    step: float = 0.5
    order: tuple[int, ...] = (0, 2, 1, 2)

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        upper = voice_lead(span.chord, state.get("upper"), 3, self.low, self.high)
        state["upper"] = upper
        notes = [Note(span.start, held_to_end(span, span.start), pitch, 1.0, "bass") for pitch in (bass, bass + 12)]
        for index in range(round(span.beats / self.step)):
            start = span.start + index * self.step
            weight = 0.82 if index % 2 == 0 else 0.7
            notes.append(Note(start, held_to_end(span, start), upper[self.order[index % len(self.order)]], weight,
                              "accompaniment"))
        return notes


@dataclass(frozen=True)
class Pad:
    """Long chords rolled slowly from the bass upwards, for an ambient wash."""

    bass_low: int
    low: int
    high: int
    voices: int = 4
    roll: float = 0.18

    def play(self, span: ChordSpan, state: dict) -> list[Note]:
        bass = bass_note(span.chord, self.bass_low)
        upper = voice_lead(span.chord, state.get("upper"), self.voices, self.low, self.high)
        state["upper"] = upper
        pitches = [bass, note_above_bass(span.chord, bass), *upper]
        notes = []
        for index, pitch in enumerate(pitches):
            start = span.start + index * self.roll
            role = "bass" if index == 0 else "accompaniment"
            notes.append(Note(start, held_to_end(span, start), pitch, 1.0 if index == 0 else 0.8, role))
        return notes
