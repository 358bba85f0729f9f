"""Writes one of the game's sounds, chosen by the name of the output file.

Usage: render.py OUTPUT_FILE
"""

import io
import subprocess
import sys
import wave
from pathlib import Path

import numpy as np

import effects
import music
import synth

# Each sound with its peak, where 1 is full scale. The game plays everything at
# full volume, so this is the whole balance. It leaves room for the music, the
# fanfare and two fingers tapping at once.
SOUNDS = {
    "BGM.mp3": (music.tune, 0.18),
    "Click.mp3": (effects.click, 0.3),
    "Tap_Sound.mp3": (effects.tap, 0.14),
    "Correct_tap1.wav": (effects.correct, 0.21),
    "Wrong_tap.wav": (effects.wrong, 0.165),
    "Level_Finish.mp3": (effects.level_finish, 0.28),
}


def to_wav(track):
    data = io.BytesIO()
    with wave.open(data, "wb") as wav:
        wav.setnchannels(2)
        wav.setsampwidth(2)
        wav.setframerate(synth.RATE)
        wav.writeframes(np.round(track * 32767).astype("<i2").tobytes())
    return data.getvalue()


def write_mp3(track, path):
    # Given a real file, lame records in it how much padding it added at each end.
    # The decoder drops that much: effects start at once and the tune has no gap.
    command = ["lame", "--quiet", "--noreplaygain", "-b", "192", "-", str(path.absolute())]
    subprocess.run(command, input=to_wav(track), check=True)


def main(arguments):
    if len(arguments) != 1 or Path(arguments[0]).name not in SOUNDS:
        sys.exit("usage: render.py OUTPUT_FILE, named one of: " + ", ".join(SOUNDS))
    path = Path(arguments[0])
    compose, peak = SOUNDS[path.name]
    track = compose()
    track *= peak / np.abs(track).max()
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".mp3":
        write_mp3(track, path)
    else:
        path.write_bytes(to_wav(track))


if __name__ == "__main__":
    main(sys.argv[1:])
