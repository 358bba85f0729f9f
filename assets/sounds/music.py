"""The background tune: 24 lightly swung bars in C major, 48 seconds, as a loop.

The form is A B A'. Each bar has eight quavers: a note starts there, "-" holds
the note before, and "." is a rest. A bar has one chord, or one for each half.
"""

import synth

BEAT = 0.5  # seconds
SWING = 0.58  # the share of a beat that its first quaver takes

# Each row: chords, melody, second voice.
VERSE = [
    ("C",     "E5 -  G5 E5 -  D5 C5 - ", ".  .  .  .  .  .  .  . "),
    ("F",     "A4 -  C5 D5 -  C5 A4 - ", ".  .  .  .  .  .  .  . "),
    ("C",     "G4 -  C5 D5 E5 -  G5 E5", ".  .  .  .  .  .  .  . "),
    ("G",     "D5 -  -  -  .  .  C5 D5", ".  .  B5 A5 G5 -  .  . "),
    ("C",     "E5 -  G5 E5 -  D5 C5 - ", ".  .  .  .  .  .  .  . "),
    ("F",     "A4 -  C5 F5 -  G5 A5 - ", ".  .  .  .  .  .  .  . "),
    ("C G7",  "G5 -  E5 C5 D5 -  F5 B4", ".  .  .  .  .  .  .  . "),
    ("C",     "C5 -  -  -  .  .  .  . ", ".  .  .  G5 C6 -  G5 - "),
]
BRIDGE = [
    ("F",     "A5 -  -  G5 F5 -  C5 - ", ".  .  A4 C5 .  .  A4 . "),
    ("G",     "D5 -  G5 -  B5 -  A5 G5", "B4 .  .  .  D5 .  .  B4"),
    ("Em",    "G5 -  -  F5 E5 -  B4 - ", ".  B4 G4 .  .  .  G4 . "),
    ("Am",    "C5 -  E5 -  A5 -  G5 E5", "A4 .  .  .  C5 .  .  C5"),
    ("Dm",    "F5 -  -  E5 D5 -  A4 - ", ".  .  F4 A4 .  .  F4 . "),
    ("F",     "C5 -  F5 -  A5 -  G5 F5", "A4 .  .  .  C5 .  .  A4"),
    ("Gsus",  "G5 -  -  -  D5 -  C5 - ", ".  .  D5 C5 .  .  G4 . "),
    ("G7",    "B4 -  -  .  .  .  .  . ", ".  .  G4 A4 B4 G4 C5 D5"),
]
REPRISE = [
    ("C",     "E5 -  G5 E5 -  D5 C5 - ", "G4 -  -  -  -  -  E4 - "),
    ("F",     "A4 -  C5 D5 -  C5 A4 - ", "F4 -  -  -  -  -  -  - "),
    ("C Am",  "G4 -  C5 D5 E5 -  A5 E5", "E4 -  G4 -  C5 -  -  - "),
    ("G",     "D5 -  -  -  .  .  C5 D5", "B4 -  -  A4 G4 -  -  . "),
    ("C Am",  "E5 -  G5 E5 -  D5 C5 - ", "C5 -  -  -  A4 -  -  - "),
    ("F Dm",  "A4 -  C5 F5 -  G5 A5 - ", "F4 -  A4 -  D5 -  -  - "),
    ("C G7",  "G5 E5 C5 E5 F5 -  D5 B4", "E5 -  G4 -  B4 -  G4 - "),
    ("C",     "C5 -  -  -  .  G4 C5 D5", "E4 -  -  -  -  .  .  . "),
]

# The bass's root and fifth, and the ukulele's strings.
CHORDS = {
    "C":    ("C3 G2", "G3 C4 E4"),
    "Dm":   ("D3 A2", "A3 D4 F4"),
    "Em":   ("E2 B2", "G3 B3 E4"),
    "F":    ("F2 C3", "A3 C4 F4"),
    "G":    ("G2 D3", "G3 B3 D4"),
    "G7":   ("G2 D3", "B3 D4 F4"),
    "Gsus": ("G2 D3", "G3 C4 D4"),
    "Am":   ("A2 E2", "A3 C4 E4"),
}

# One bar of accompaniment: the bass (Root, Fifth), strums (Down, Up), shakes.
BOUNCING = ("R - - . F - . .", ". . D . . U D .", ". . x x . . x x")
STROLLING = ("R - - - - - F -", "D - - U - - D -", ". . x . . . x .")
SKIPPING = ("R - - R F - - .", ". . D U . U D U", "x x x x x x x x")

# Each row: bars, the melody's and second voice's (instrument, level), accompaniment.
FORM = [
    (VERSE,   (synth.marimba, 1.0),   (synth.music_box, 0.35), BOUNCING),
    (BRIDGE,  (synth.flute, 0.55),    (synth.marimba, 0.6),    STROLLING),
    (REPRISE, (synth.marimba, 0.95),  (synth.flute, 0.24),     SKIPPING),
]

ACCENTS = [1.0, 0.78, 0.92, 0.85, 0.96, 0.78, 0.9, 0.8]  # by quaver


def moment(quaver):
    """The time of a quaver, counted from the start of the tune."""
    return (quaver // 2 + quaver % 2 * SWING) * BEAT


def notes(bar, line):
    """Yields (symbol, quaver in the bar, start, seconds held) for one bar of a line."""
    symbols = line.split()
    for quaver, symbol in enumerate(symbols):
        if symbol in ("-", "."):
            continue
        end = quaver + 1
        while end < len(symbols) and symbols[end] == "-":
            end += 1
        yield symbol, quaver, moment(8 * bar + quaver), moment(end) - moment(quaver)


def play_line(track, bar, line, instrument, level, pan):
    for note, quaver, start, held in notes(bar, line):
        voice = instrument(synth.hertz(note), held)
        synth.add(track, start, voice, level * ACCENTS[quaver], pan)


def play_bass(track, bar, pattern, chords):
    for symbol, quaver, start, held in notes(bar, pattern):
        root, fifth = CHORDS[chords[quaver * len(chords) // 8]][0].split()
        # Where the chord changes in mid-bar, the bass marks it with the new root.
        note = root if symbol == "R" or len(chords) > 1 else fifth
        synth.add(track, start, synth.bass(synth.hertz(note), held), 0.4 * ACCENTS[quaver])


def play_strums(track, bar, pattern, chords):
    for stroke, quaver, start, held in notes(bar, pattern):
        strings = CHORDS[chords[quaver * len(chords) // 8]][1].split()
        for order, note in enumerate(strings if stroke == "D" else strings[::-1]):
            voice = synth.ukulele(synth.hertz(note), held)
            synth.add(track, start + 0.011 * order, voice, 0.3 * ACCENTS[quaver], pan=-0.4)


def play_shaker(track, bar, pattern):
    for _, quaver, start, _ in notes(bar, pattern):
        level = 0.1 if quaver in (2, 6) else 0.055
        synth.add(track, start, synth.shaker(seed=8 * bar + quaver), level, pan=0.5)


def tune():
    bars = [(row, players) for rows, *players in FORM for row in rows]
    track = synth.silence(moment(8 * len(bars)))
    for bar, (row, players) in enumerate(bars):
        chords, melody, second_voice = row
        lead, partner, (bass, strums, shakes) = players
        play_line(track, bar, melody, *lead, pan=0.05)
        play_line(track, bar, second_voice, *partner, pan=0.35)
        play_bass(track, bar, bass, chords.split())
        play_strums(track, bar, strums, chords.split())
        play_shaker(track, bar, shakes)
    return synth.in_room(track, seconds=1.2, wet=0.25)
