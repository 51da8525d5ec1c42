"""Turns a piece's score into timed notes: chords and melody per section, dynamics, rubato and timing."""

import math
import random
from dataclasses import dataclass

from events import ChordSpan, Note
from harmony import Key, note_number, parse_chord
from melody import MelodyNote, parse_bars, parse_melody

LEGATO = 0.1  # beats a melody note overlaps the next one
PHRASE_SHAPE = (0.94, 1.0, 1.05, 0.97)  # loudness over a four-bar phrase
FINAL_TEMPO = 0.68  # tempo at the end of the closing ritardando, relative to the piece's tempo


@dataclass(frozen=True)
class Section:
    chords: str  # bars of chords, see harmony.parse_chord; a bar's chords share it evenly unless timed
    melody: str  # bars of melody, see melody.py
    texture: object  # one of textures.py's classes
    melody_level: float = 0.6
    accompaniment_level: float = 0.42
    thirds_below: bool = False  # double the melody a diatonic third lower


@dataclass(frozen=True)
class Piece:
    title: str
    tonic: str  # note name of degree 1 of the melody's home octave
    mode: str
    bpm: float
    beats_per_bar: int
    sections: tuple[Section, ...]
    seed: int
    swing: float = 0.5  # where an off-beat eighth falls within its beat; 0.5 is straight
    ritardando_bars: float = 2.0  # bars of slowing down before the last bar
    final_hold: float = 4.0  # seconds the last bar rings on
    reverb: float = 0.3  # wet level
    warmth: float = 9000.0  # cutoff of the gentle top-end roll-off, Hz

    @property
    def key(self) -> Key:
        return Key(note_number(self.tonic), self.mode)


def chord_spans(text: str, start: float, beats_per_bar: int, key: Key, melody: list[MelodyNote]) -> list[ChordSpan]:
    spans = []
    for bar_index, bar in enumerate(parse_bars(text)):
        parsed = [parse_chord(token, key) for token in bar.split()]
        fixed = sum(beats for _, beats in parsed if beats is not None)
        open_count = sum(1 for _, beats in parsed if beats is None)
        position = bar_index * beats_per_bar
        for chord, beats in parsed:
            beats = beats if beats is not None else (beats_per_bar - fixed) / open_count
            sounding = tuple(note.pitch(key) for note in melody
                             if note.start < position + beats and note.start + note.beats > position)
            spans.append(ChordSpan(start + position, beats, chord, sounding))
            position += beats
        if abs(position - bar_index * beats_per_bar - beats_per_bar) > 1e-6:
            raise ValueError(f"chord bar {bar_index + 1} does not fill the bar: {bar!r}")
    return spans


def metric_accent(beat_in_bar: float) -> float:
    if beat_in_bar < 1e-6:
        return 1.06
    return 1.0 if abs(beat_in_bar - round(beat_in_bar)) < 1e-6 else 0.94


def score_notes(piece: Piece) -> tuple[list[Note], float]:
    """All notes in beats, with their velocities, and the length of the piece in beats."""
    key = piece.key
    notes: list[Note] = []
    state: dict = {}
    start = 0.0
    for section in piece.sections:
        melody = parse_melody(section.melody, piece.beats_per_bar)
        spans = chord_spans(section.chords, start, piece.beats_per_bar, key, melody)
        bar_count = len(parse_bars(section.chords))
        if len(parse_bars(section.melody)) != bar_count:
            raise ValueError(f"{piece.title}: a section's chords and melody differ in bar count")
        section_notes = [note for span in spans for note in section.texture.play(span, state)]
        section_notes = [Note(n.start, n.length, n.pitch, n.velocity * section.accompaniment_level, n.role)
                         for n in section_notes]
        for note in melody:
            section_notes.append(Note(start + note.start, note.beats + LEGATO, note.pitch(key),
                                      section.melody_level, "melody"))
            if section.thirds_below:
                pitch = key.pitch(note.degree - 2, note.octave)
                section_notes.append(Note(start + note.start, note.beats + LEGATO, pitch,
                                          0.72 * section.melody_level, "harmony"))
        for note in section_notes:
            bar = int((note.start - start + 1e-6) // piece.beats_per_bar)
            shape = PHRASE_SHAPE[bar % len(PHRASE_SHAPE)]
            accent = metric_accent((note.start - start) % piece.beats_per_bar)
            notes.append(Note(note.start, note.length, note.pitch, note.velocity * shape * accent, note.role))
        start += bar_count * piece.beats_per_bar
    return notes, start


class TempoMap:
    """Seconds for beat positions: swing inside each beat, steady tempo, then a closing ritardando."""

    RESOLUTION = 96  # steps per beat for integrating the tempo curve

    def __init__(self, piece: Piece, total_beats: float):
        self.swing = piece.swing
        slow_from = total_beats - (piece.ritardando_bars + 1) * piece.beats_per_bar
        steps = int(math.ceil(total_beats * self.RESOLUTION)) + 1
        self.seconds = [0.0]
        for index in range(steps):
            beat = (index + 0.5) / self.RESOLUTION
            progress = min(1.0, max(0.0, (beat - slow_from) / (total_beats - slow_from)))
            tempo = piece.bpm * (1.0 - (1.0 - FINAL_TEMPO) * progress)
            self.seconds.append(self.seconds[-1] + 60.0 / tempo / self.RESOLUTION)

    def swung(self, beat: float) -> float:
        whole = math.floor(beat + 1e-9)
        fraction = beat - whole
        if fraction < 0.5:
            return whole + fraction * 2 * self.swing
        return whole + self.swing + (fraction - 0.5) * 2 * (1 - self.swing)

    def __call__(self, beat: float) -> float:
        position = min(max(self.swung(beat), 0.0), (len(self.seconds) - 1) / self.RESOLUTION) * self.RESOLUTION
        index = min(int(position), len(self.seconds) - 2)
        fraction = position - index
        return self.seconds[index] * (1 - fraction) + self.seconds[index + 1] * fraction


def arrange(piece: Piece) -> list[Note]:
    """Notes in seconds, humanised, with the last bar held and no two notes sharing a string at once."""
    notes, total_beats = score_notes(piece)
    tempo = TempoMap(piece, total_beats)
    rng = random.Random(piece.seed)
    last_bar = total_beats - piece.beats_per_bar
    end_of_piece = tempo(total_beats)
    fade_from = tempo(last_bar - piece.beats_per_bar)
    timed = []
    for note in sorted(notes, key=lambda n: (n.start, n.pitch, n.role)):
        start = max(0.0, tempo(note.start) + rng.gauss(0.0, 0.007))
        end = tempo(note.start + note.length)
        if note.start >= last_bar - 1e-6:
            end = end_of_piece + piece.final_hold
        velocity = note.velocity * (1.0 + rng.uniform(-0.05, 0.05))
        if start > fade_from:  # the last phrase dies away
            velocity *= 1.0 - 0.12 * (start - fade_from) / max(end_of_piece - fade_from, 1e-6)
        timed.append(Note(start, max(end - start, 0.05), note.pitch, min(velocity, 1.0), note.role))
    return release_restruck_strings(timed)


def release_restruck_strings(notes: list[Note]) -> list[Note]:
    """A key struck again stops its previous sound, so cut each note at the next one of the same pitch.

    Two strikes of one key within a few milliseconds (a melody note doubling the accompaniment) are
    one strike: the louder velocity and the later end.
    """
    by_pitch: dict[int, list[Note]] = {}
    for note in sorted(notes, key=lambda n: (n.pitch, n.start, -n.velocity)):
        strikes = by_pitch.setdefault(note.pitch, [])
        if strikes and note.start - strikes[-1].start < 0.03:
            first = strikes[-1]
            end = max(first.start + first.length, note.start + note.length)
            strikes[-1] = Note(first.start, end - first.start, note.pitch, max(first.velocity, note.velocity),
                               first.role)
        else:
            strikes.append(note)
    result = []
    for strikes in by_pitch.values():
        for note, following in zip(strikes, strikes[1:] + [None]):
            length = note.length
            if following is not None:
                length = min(length, following.start - note.start)
            result.append(Note(note.start, length, note.pitch, note.velocity, note.role))
    return sorted(result, key=lambda n: (n.start, n.pitch))
