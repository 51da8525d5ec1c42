"""A small-hall reverb: a synthetic stereo impulse response convolved with the dry piano.

The response is a few early reflections followed by noise whose decay is faster in the high bands
than in the low ones, like air and walls absorbing treble; each channel gets its own noise, which
makes the tail wide. Convolution runs through the FFT, so a whole track takes about a second.
"""

import numpy as np

from piano import SAMPLE_RATE

PREDELAY = 0.014  # seconds
BAND_EDGES = (0.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0, SAMPLE_RATE / 2)
BAND_DECAY = (2.6, 2.5, 2.3, 2.0, 1.6, 1.1, 0.7)  # seconds to fall by 60 dB
EARLY_REFLECTIONS = ((0.011, 0.5), (0.019, 0.38), (0.027, 0.33), (0.037, 0.25), (0.049, 0.2), (0.063, 0.15))


def impulse_response(channel: int, length_seconds: float = 3.0) -> np.ndarray:
    rng = np.random.default_rng(1000 + channel)
    length = int(length_seconds * SAMPLE_RATE)
    time = np.arange(length) / SAMPLE_RATE
    noise_spectrum = np.fft.rfft(rng.standard_normal(length))
    freqs = np.fft.rfftfreq(length, 1.0 / SAMPLE_RATE)
    tail = np.zeros(length)
    for low, high, decay in zip(BAND_EDGES, BAND_EDGES[1:], BAND_DECAY):
        band = np.where((freqs >= low) & (freqs < high), noise_spectrum, 0.0)
        tail += np.fft.irfft(band, length) * np.exp(-6.91 * time / decay)
    onset = int(0.02 * SAMPLE_RATE)
    tail[:onset] *= np.linspace(0.0, 1.0, onset)  # the diffuse tail builds up after the first reflections
    tail /= np.sqrt(np.sum(tail ** 2))
    response = np.zeros(length + int(PREDELAY * SAMPLE_RATE))
    shift = int(PREDELAY * SAMPLE_RATE)
    response[shift:] = tail * 0.9
    for index, (delay, gain) in enumerate(EARLY_REFLECTIONS):
        jitter = 0.0013 * ((index * 5 + channel * 3) % 4)  # the two ears hear the walls at different times
        response[int((delay + jitter) * SAMPLE_RATE)] += gain * 0.12
    fade = int(0.2 * SAMPLE_RATE)
    response[-fade:] *= np.linspace(1.0, 0.0, fade)
    return response


def add_reverb(dry: np.ndarray, wet_level: float) -> np.ndarray:
    """`dry` is (samples, 2); the result is as long, so the caller leaves room for the tail."""
    out = dry.copy()
    for channel in range(2):
        response = impulse_response(channel)
        size = 1 << int(np.ceil(np.log2(len(dry) + len(response))))
        wet = np.fft.irfft(np.fft.rfft(dry[:, channel], size) * np.fft.rfft(response, size), size)
        out[:, channel] += wet_level * wet[:len(dry)]
    return out
