"""Renders an arranged piece to a finished stereo track and writes it as a 16-bit WAV file."""

import math
import wave
from pathlib import Path

import numpy as np

from arrangement import Piece, arrange
from piano import SAMPLE_RATE, Piano
from reverb import add_reverb

LEAD_IN = 0.25  # seconds of silence before the first note
TAIL = 2.5  # seconds after the last note is released, for the reverb to die away
FADE_OUT = 3.0
TARGET_RMS_DBFS = -21.0
PEAK_LIMIT_DBFS = -1.5
STEREO_WIDTH = 0.35  # how far the lowest and highest keys sit from the centre, 1 being hard left/right


def pan_gains(pitch: int) -> tuple[float, float]:
    """Constant-power pan from the pianist's seat: bass to the left, treble to the right."""
    position = max(-1.0, min(1.0, (pitch - 64) / 30)) * STEREO_WIDTH
    angle = (position + 1.0) * math.pi / 4
    return math.cos(angle), math.sin(angle)


def play(piece: Piece, piano: Piano) -> np.ndarray:
    notes = arrange(piece)
    end = max(note.start + note.length for note in notes)
    length = int((LEAD_IN + end + 2.0 + TAIL) * SAMPLE_RATE)
    mix = np.zeros((length, 2))
    for note in notes:
        sound = piano.note(note.pitch, note.velocity, note.length)
        offset = int(round((LEAD_IN + note.start) * SAMPLE_RATE))
        left, right = pan_gains(note.pitch)
        mix[offset:offset + len(sound), 0] += sound * left
        mix[offset:offset + len(sound), 1] += sound * right
    last_sound = np.nonzero(np.max(np.abs(mix), axis=1) > 1e-4 * np.max(np.abs(mix)))[0][-1]
    return mix[:last_sound + int(TAIL * SAMPLE_RATE)]


def shape_tone(audio: np.ndarray, warmth: float) -> np.ndarray:
    """Zero-phase tone shaping: a gentle treble roll-off at `warmth` Hz and a rumble cut below 35 Hz."""
    size = len(audio) + SAMPLE_RATE
    freqs = np.fft.rfftfreq(size, 1.0 / SAMPLE_RATE)
    response = 1.0 / np.sqrt(1.0 + (freqs / warmth) ** 2)
    response *= 1.0 / np.sqrt(1.0 + (35.0 / np.maximum(freqs, 1e-3)) ** 4)
    shaped = np.fft.irfft(np.fft.rfft(audio, size, axis=0) * response[:, None], size, axis=0)
    return shaped[:len(audio)]


def loudness_dbfs(audio: np.ndarray) -> float:
    """RMS over the 400 ms blocks within 20 dB of the loudest one, so fades and pauses don't count."""
    block = int(0.4 * SAMPLE_RATE)
    blocks = len(audio) // block
    powers = np.mean(audio[:blocks * block].reshape(blocks, block, 2) ** 2, axis=(1, 2))
    loud = powers[powers > np.max(powers) * 0.01]
    return 10.0 * math.log10(np.mean(loud))


def finish(audio: np.ndarray, piece: Piece) -> np.ndarray:
    audio = shape_tone(add_reverb(audio, piece.reverb), piece.warmth)
    fade = int(FADE_OUT * SAMPLE_RATE)
    audio[-fade:] *= (0.5 + 0.5 * np.cos(np.linspace(0.0, math.pi, fade)))[:, None]
    rise = int(0.02 * SAMPLE_RATE)
    audio[:rise] *= np.linspace(0.0, 1.0, rise)[:, None]
    audio *= 10.0 ** ((TARGET_RMS_DBFS - loudness_dbfs(audio)) / 20.0)
    peak = 20.0 * math.log10(np.max(np.abs(audio)))
    if peak > PEAK_LIMIT_DBFS:
        raise ValueError(f"{piece.title}: peak {peak:.1f} dBFS at the target loudness; soften its loud notes")
    return audio


def render(piece: Piece, piano: Piano) -> np.ndarray:
    return finish(play(piece, piano), piece)


def write_wav(path: Path, audio: np.ndarray) -> None:
    samples = np.round(np.clip(audio, -1.0, 1.0) * 32767.0).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(samples.tobytes())
