"""Notes, instruments and a small mixing desk.

A voice is a mono array of samples; a track is an array of (left, right) rows.
An instrument takes a frequency and the seconds for which the note is held.
"""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample in a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def ramp(time, seconds):
    """Rises smoothly from 0 to 1 in the given time, and stays there."""
    return np.sin(np.pi / 2 * np.clip(time / seconds, 0, 1)) ** 2


def soften(voice, attack, release):
    """Rounds off both ends, so that the voice starts and stops without a click."""
    time = np.arange(len(voice)) / RATE
    return voice * ramp(time, attack) * ramp(time[::-1], release)


def noise(seconds, low, high, seed):
    """Noise between two frequencies, with an RMS of 1."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    bins = np.fft.rfftfreq(len(white), 1 / RATE)[1:]
    band = np.append(0, 1 / (1 + (low / bins) ** 4) / (1 + (bins / high) ** 4))
    voice = np.fft.irfft(np.fft.rfft(white) * band, len(white))
    return voice / voice.std()


def ring(frequency, seconds, partials):
    """Sums dying sines, each given as (frequency ratio, level, decay time).

    The frequency is one number, or one for each sample.
    """
    time = clock(seconds)
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(frequency, time.shape)) / RATE
    return sum(level * np.sin(ratio * phase) * np.exp(-time / decay)
               for ratio, level, decay in partials)


def glide(start, end, lag, seconds):
    """A frequency that slides from start towards end: most of the way after lag."""
    return end * (start / end) ** np.exp(-clock(seconds) / lag)


# Instruments


def marimba(frequency, held):
    decay = 0.30 * (523 / frequency) ** 0.5
    partials = [(1, 1, decay), (2, 0.08, decay / 2), (4, 0.28, decay / 5), (9.9, 0.05, 0.012)]
    return soften(ring(frequency, held + 0.35, partials), 0.003, 0.3)


def music_box(frequency, held):
    partials = [(1, 0.8, 0.6), (1.003, 0.2, 0.7), (2, 0.25, 0.35), (3, 0.07, 0.2),
                (6.27, 0.05, 0.05)]
    return soften(ring(frequency, held + 0.35, partials), 0.002, 0.35)


def ukulele(frequency, held):
    """A string plucked near a fifth of its length; high harmonics die first."""
    partials = [(n, np.sin(0.22 * np.pi * n) / n ** 1.3, 0.5 / n ** 0.8) for n in range(1, 13)]
    return soften(ring(frequency, held + 0.06, partials), 0.004, 0.09)


def bass(frequency, held):
    """Round, but with enough harmonics to be heard on a phone's speaker."""
    partials = [(1, 1, 0.6), (2, 0.6, 0.4), (3, 0.3, 0.25), (4, 0.15, 0.16), (5, 0.07, 0.1)]
    return soften(ring(frequency, held + 0.04, partials), 0.008, 0.1)


def flute(frequency, held):
    seconds = held + 0.05
    time = clock(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5 * time) * ramp(time, 0.5)
    tone = ring(frequency * vibrato, seconds, [(1, 1, 4), (2, 0.25, 3), (3, 0.1, 2)])
    breath = 0.015 * noise(seconds, 900, 3000, seed=round(frequency))
    return soften(tone + breath, 0.06, 0.14)


def shaker(seed):
    hiss = noise(0.12, 4500, 9000, seed) * np.exp(-clock(0.12) / 0.025)
    return soften(hiss, 0.012, 0.03)


# Mixing


def silence(seconds):
    return np.zeros((samples(seconds), 2))


def add(track, start, voice, level=1.0, pan=0.0):
    """Mixes a voice in, panned from -1 (left) to 1 (right).

    What runs past the end of the track comes round to its start.
    """
    angle = (pan + 1) * np.pi / 4
    rows = (samples(start) + np.arange(len(voice))) % len(track)
    track[rows] += level * np.outer(voice, [np.cos(angle), np.sin(angle)])


def in_room(track, seconds, wet):
    """Adds reverberation that falls by 60 dB in the given time.

    As in add(), the tail comes round to the start.
    """
    time = clock(seconds)
    shape = ramp(time - 0.012, 0.015) * 1000 ** (-time / seconds)
    echoes = np.column_stack([noise(seconds, 250, 4000, seed) * shape for seed in (1, 2)])
    echoes /= np.linalg.norm(echoes, axis=0)
    spectrum = np.fft.rfft(track, axis=0) * np.fft.rfft(echoes, len(track), axis=0)
    return track + wet * np.fft.irfft(spectrum, len(track), axis=0)
