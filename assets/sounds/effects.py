"""The five effects. Their notes come from C major pentatonic, to suit the tune."""

import synth
from synth import hertz


def chime(note, seconds):
    """A small bright bell that dies away in the given time."""
    decay = seconds / 3
    partials = [(1, 1, decay), (2, 0.3, decay * 0.7), (3, 0.1, decay / 2), (4, 0.06, decay / 4)]
    return synth.soften(synth.ring(hertz(note), seconds, partials), 0.003, seconds / 2)


def hoot(above, note, seconds):
    """A hollow, rubbery tone that sags onto its note."""
    pitch = synth.glide(hertz(above), hertz(note), 0.03, seconds)
    partials = [(1, 1, 0.12), (2, 0.55, 0.1), (3, 0.4, 0.08), (5, 0.08, 0.05)]
    return synth.soften(synth.ring(pitch, seconds, partials), 0.006, seconds / 2)


def click():
    """A button: two quick knocks on wood."""
    wood = [(1, 1, 0.02), (2.4, 0.3, 0.008), (4.1, 0.1, 0.004)]
    track = synth.silence(0.14)
    for start, note, level in [(0, "G5", 1), (0.04, "C6", 0.6)]:
        knock = synth.soften(synth.ring(hertz(note), 0.1, wood), 0.0015, 0.04)
        synth.add(track, start, knock, level)
    return track


def tap():
    """A bubble's pop, short enough to be the first syllable of correct() or wrong()."""
    pitch = synth.glide(hertz("C4"), hertz("E5"), 0.01, 0.07)
    pop = synth.ring(pitch, 0.07, [(1, 1, 0.018), (2, 0.25, 0.01)])
    track = synth.silence(0.07)
    synth.add(track, 0, synth.soften(pop, 0.002, 0.03))
    return track


def correct():
    """Three bells going up. The first is soft, to leave room for the pop."""
    track = synth.silence(0.36)
    synth.add(track, 0.00, chime("G5", 0.13), 0.5, pan=-0.05)
    synth.add(track, 0.05, chime("C6", 0.16), 0.95)
    synth.add(track, 0.10, chime("E6", 0.26), 1.0, pan=0.05)
    return track


def wrong():
    """A mild "uh-oh", going down."""
    track = synth.silence(0.29)
    synth.add(track, 0.00, synth.soften(hoot("A4", "G4", 0.1), 0.025, 0.01))
    synth.add(track, 0.10, hoot("E4", "D4", 0.19), 0.9)
    return track


def level_finish():
    """A run up the marimba, with a flute, to a chord with a sparkle on top."""
    track = synth.silence(1.15)
    for start, note, level in [(0, "C5", 0.6), (0.09, "E5", 0.7), (0.18, "G5", 0.8)]:
        synth.add(track, start, synth.marimba(hertz(note), 0), level)
        synth.add(track, start, synth.flute(hertz(note), 0.07), 0.3)

    landing = 0.33
    synth.add(track, landing, synth.flute(hertz("C6"), 0.35), 0.45)
    synth.add(track, landing, synth.music_box(hertz("C6"), 0.25), 0.4)
    for order, note in enumerate(["C4", "G4", "E5", "G5"]):
        string = synth.ukulele(hertz(note), 0.45)
        synth.add(track, landing + 0.012 * order, string, 0.4, pan=0.2 * order - 0.3)
    synth.add(track, 0.48, chime("G6", 0.3), 0.2, pan=-0.4)
    synth.add(track, 0.56, chime("C7", 0.35), 0.16, pan=0.4)
    return synth.in_room(track, seconds=0.45, wet=0.15)
