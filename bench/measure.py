"""Takes the figures that show from outside the real program, then runs Frames.cpp for the rest."""

import os
import re
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from program import BUILD, Program, environment, virtual_display


def launch_seconds(display, home):
    """Until the middle of the display, which Xvfb keeps in a file, is no longer black."""
    time.sleep(0.5)
    with (Path(home) / "Xvfb_screen0").open("rb") as screen:
        middle = os.path.getsize(screen.name) // 2
        start = time.monotonic()
        with Program(display, home):
            while not any(os.pread(screen.fileno(), 8192, middle)):
                time.sleep(0.002)
            return time.monotonic() - start


def cpu_share(game, seconds):
    def used():
        fields = Path(f"/proc/{game.process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    before = used()
    time.sleep(seconds)
    return (used() - before) / seconds


def megabytes(game, field):
    status = Path(f"/proc/{game.process.pid}/status").read_text()
    return int(re.search(field + r":\s+(\d+)", status)[1]) * 1024 / 1e6


with tempfile.TemporaryDirectory() as home, virtual_display(options=["-fbdir", home]) as display:
    print(f"launch to first frame: {statistics.median(launch_seconds(display, home) for _ in range(7)):.2f} s")

    with Program(display, home) as game:
        game.open_level(4)
        print(f"CPU on an idle board: {cpu_share(game, 5):.0%} of a core")
        print(f"resident memory: {megabytes(game, 'VmRSS'):.0f} MB, at most {megabytes(game, 'VmHWM'):.0f} MB")
        game.run("xdotool", "windowunmap", "--sync", game.window)
        time.sleep(1)
        print(f"CPU while hidden: {cpu_share(game, 10):.1%} of a core", flush=True)

    subprocess.run([BUILD / "bench/frames", BUILD / "assets", Path(home) / "settings"],
                   env=environment(home, DISPLAY=display), check=True)
