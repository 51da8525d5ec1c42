"""An additive piano: stretched partials from three slightly detuned strings, each with a two-stage decay, plus
hammer noise on the attack and a damper that releases the note.

Each key is rendered once as a soft and a hard strike, both ringing freely; a note crossfades the two
by velocity (harder strikes are brighter) and applies the damper where the key is let go.
"""

import math

import numpy as np

SAMPLE_RATE = 44100
RING_SECONDS = 12.0  # longest free ring that is rendered; longer notes are damped before its end
HIGHEST_PARTIAL_HZ = 15000.0
HAMMER_POSITION = 0.118  # where the hammer hits the string, as a fraction of its length


def frequency(pitch: int) -> float:
    return 440.0 * 2.0 ** ((pitch - 69) / 12)


def inharmonicity(pitch: int) -> float:
    """Stiffness of the string: partials are stretched more in the treble than in the bass."""
    return 2.5e-4 * 2.0 ** ((pitch - 60) / 18)


def fundamental_decay(pitch: int) -> float:
    """Time constant, in seconds, of the slow decay of the lowest partial: long in the bass."""
    return min(9.0, max(0.6, 3.0 * 2.0 ** (-(pitch - 60) / 20)))


def damper_time(pitch: int) -> float:
    """Time constant of the decay once the key is released: bass dampers are slower."""
    return 0.06 + 0.22 * min(1.0, max(0.0, (96 - pitch) / 70))


class Piano:
    def __init__(self) -> None:
        self._strikes: dict[int, tuple[np.ndarray, np.ndarray]] = {}

    def strike(self, pitch: int) -> tuple[np.ndarray, np.ndarray]:
        """The freely ringing soft and hard strikes of a key, each normalised to the same onset loudness."""
        if pitch not in self._strikes:
            self._strikes[pitch] = render_strikes(pitch)
        return self._strikes[pitch]

    def note(self, pitch: int, velocity: float, seconds: float) -> np.ndarray:
        """A mono note held for `seconds`, then damped; velocity 0..1 sets loudness and brightness."""
        soft, hard = self.strike(pitch)
        release = damper_time(pitch)
        tail = int(6 * release * SAMPLE_RATE)
        held = min(int(seconds * SAMPLE_RATE), len(soft) - tail)  # past the rendered ring, damp it early
        length = held + tail
        brightness = velocity ** 1.3
        sound = (1.0 - brightness) * soft[:length] + brightness * hard[:length]
        damping = np.ones(length)
        damped = np.arange(length - held) / SAMPLE_RATE
        damping[held:] = np.exp(-damped / release)
        fade = min(length, int(0.01 * SAMPLE_RATE))
        damping[length - fade:] *= np.linspace(1.0, 0.0, fade)  # ends at silence
        return sound * damping * velocity ** 1.6


def render_strikes(pitch: int) -> tuple[np.ndarray, np.ndarray]:
    rng = np.random.default_rng(pitch)
    length = int(RING_SECONDS * SAMPLE_RATE)
    time = np.arange(length) / SAMPLE_RATE
    soft = np.zeros(length)
    hard = np.zeros(length)
    f0 = frequency(pitch)
    stiffness = inharmonicity(pitch)
    slow = fundamental_decay(pitch)
    # The three strings of a key are tuned a fraction of a cent apart, so partials beat slowly and
    # irregularly; unequal levels keep the beats from cancelling the sound.
    detune = (0.35 + 0.5 * ((pitch * 7) % 5) / 5) / 1200 * math.log(2)
    string_tunings = ((1.0 + detune, 0.4), (1.0, 0.35), (1.0 - 0.7 * detune, 0.25))
    soft_cutoff = min(3000.0, max(700.0, 4.0 * f0))
    hard_cutoff = min(7500.0, max(2200.0, 11.0 * f0))
    for n in range(1, 60):
        fn = n * f0 * math.sqrt(1.0 + stiffness * n * n)
        if fn > HIGHEST_PARTIAL_HZ or fn > 0.45 * SAMPLE_RATE:
            break
        # Spectrum: falling with order, notched near multiples of the hammer position, thin below the
        # soundboard's lowest resonances, and rolled off above a cutoff that rises with strike force.
        base = (0.45 + 0.55 * abs(math.sin(math.pi * n * HAMMER_POSITION))) / n ** 0.9
        base /= math.sqrt(1.0 + (110.0 / fn) ** 2)
        soft_amp = base / math.sqrt(1.0 + (fn / soft_cutoff) ** 4) / n ** 0.4
        hard_amp = base / math.sqrt(1.0 + (fn / hard_cutoff) ** 4)
        if max(soft_amp, hard_amp) < 1e-4:
            continue
        tau = slow / (1.0 + (fn - f0) / 1100.0)
        support = min(length, int(tau * 9.0 * SAMPLE_RATE))
        t = time[:support]
        envelope = 0.55 * np.exp(-t / (0.2 * tau)) + 0.45 * np.exp(-t / tau)
        phases = rng.uniform(0.0, 2.0 * math.pi, len(string_tunings))
        omega = 2.0 * math.pi * fn
        strings = sum(level * np.sin(omega * tuning * t + phase)
                      for (tuning, level), phase in zip(string_tunings, phases))
        partial = envelope * strings
        soft[:support] += soft_amp * partial
        hard[:support] += hard_amp * partial
    attack_soft = 1.0 - np.exp(-time / 0.0028)
    attack_hard = 1.0 - np.exp(-time / 0.0012)
    soft = soft * attack_soft + hammer_noise(pitch, 0.25, rng, length)
    hard = hard * attack_hard + hammer_noise(pitch, 1.0, rng, length)
    onset = int(0.25 * SAMPLE_RATE)
    for layer in (soft, hard):
        layer /= math.sqrt(np.mean(layer[:onset] ** 2)) * 10.0
    return soft, hard


def hammer_noise(pitch: int, force: float, rng: np.random.Generator, length: int) -> np.ndarray:
    """The felt hitting the string: a short burst of band-limited noise and a soft low knock."""
    burst = int(0.09 * SAMPLE_RATE)
    t = np.arange(burst) / SAMPLE_RATE
    noise = rng.standard_normal(burst)
    spectrum = np.fft.rfft(noise)
    freqs = np.fft.rfftfreq(burst, 1.0 / SAMPLE_RATE)
    centre = min(4000.0, max(600.0, 3.0 * frequency(pitch)))
    spectrum *= np.exp(-0.5 * (np.log2(np.maximum(freqs, 1.0) / centre) / (0.8 + 0.6 * force)) ** 2)
    noise = np.fft.irfft(spectrum, burst)
    noise /= np.max(np.abs(noise))
    thump = np.sin(2.0 * math.pi * 95.0 * t) * np.exp(-t / 0.025)
    rise = 1.0 - np.exp(-t / 0.0008)
    click = (noise * np.exp(-t / (0.006 + 0.006 * (1 - force))) * 0.35 + thump * 0.25) * rise * force
    out = np.zeros(length)
    out[:burst] = click * 0.15
    return out
