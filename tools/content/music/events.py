"""What the arranger and the textures pass around: chord spans and the notes played over them."""

from dataclasses import dataclass

from harmony import Chord


@dataclass(frozen=True)
class ChordSpan:
    start: float  # beats from the start of the piece
    beats: float
    chord: Chord
    melody_pitches: tuple[int, ...]  # melody notes sounding during the span, for textures that stay below them

    @property
    def end(self) -> float:
        return self.start + self.beats


@dataclass(frozen=True)
class Note:
    start: float  # beats while arranging, seconds once timed
    length: float
    pitch: int
    velocity: float  # 0..1; textures give a weight that the arranger scales by the section's level
    role: str  # "melody", "harmony", "accompaniment" or "bass"
