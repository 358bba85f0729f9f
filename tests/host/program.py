"""Runs the real program in a window under Xvfb, clicks it, and reads its pixels."""

import contextlib
import functools
import os
import re
import subprocess
import time
from pathlib import Path

import numpy as np
from PIL import Image, ImageGrab

BUILD = Path(os.environ.get("BUILD_DIR", Path(__file__).resolve().parents[2] / "build"))
PATIENCE = 120  # Seconds. Only a failure waits that long.

PLAY_BUTTON = (570, 375)
LEVEL_BUTTONS = [(384, 656), (384, 500), (384, 347), (384, 191)]


def wait_for(condition, what, after=lambda: None):
    """`after` is the click or key that leads there. A fade swallows input, so it is repeated now and then."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        after()
        retry = time.monotonic() + 5
        while time.monotonic() < retry:
            if result := condition():
                return result
            time.sleep(0.02)
    raise AssertionError(f"waited in vain for {what}")


@contextlib.contextmanager
def virtual_display(size="1280x1200", options=()):
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{size}x24", *options]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


def environment(home, **variables):
    """Nothing of the user's own desktop, sound or settings."""
    return {"PATH": os.environ["PATH"], "HOME": str(home), "SDL_AUDIODRIVER": "dummy", **variables}


@functools.cache
def template(name):
    picture = Image.open(BUILD / "assets" / name).convert("RGBA")
    return np.asarray(picture.reduce(2), dtype=int)


class Program:
    """One run of the game on a 3:4 screen. Positions are in design coordinates."""

    def __init__(self, display, home, *options, **variables):
        self.display = display
        self.environment = environment(home, DISPLAY=display, **variables)
        self.log_file = Path(home) / "log"
        # Tests that run as a background job would hand down their deafness to Ctrl-C.
        command = ["env", "--default-signal=INT", BUILD / "picture-match", *options]
        with self.log_file.open("w") as log:
            self.process = subprocess.Popen(command, env=self.environment, cwd="/", stdout=log, stderr=log)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def run(self, *command):
        return subprocess.check_output(list(map(str, command)), env=self.environment, text=True)

    def log(self):
        return self.log_file.read_text()

    def find_window(self):
        def search():
            assert self.process.poll() is None, "the program ended: " + self.log()
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.environment, capture_output=True, text=True)
            return re.search(r'(0x\w+) "My Game".* (\d+)x(\d+)\S+ +\+(\d+)\+(\d+)', tree.stdout)

        self.window, *numbers = wait_for(search, "the window").groups()
        width, height, left, top = map(int, numbers)
        self.size = (width, height)
        self.zoom = min(width / 768, height / 1024)
        self.origin = (left + (width - 768 * self.zoom) / 2, top + (height - 1024 * self.zoom) / 2)

    def to_screen(self, x, y):
        return round(self.origin[0] + x * self.zoom), round(self.origin[1] + (1024 - y) * self.zoom)

    def click(self, point):
        self.run("xdotool", "mousemove", *self.to_screen(*point), "click", "--delay", 0, 1)

    def escape(self):
        self.run("xdotool", "mousemove", *self.to_screen(384, 1000), "key", "Escape")

    def look(self):
        area = self.to_screen(0, 1024) + self.to_screen(768, 0)
        return View(ImageGrab.grab(area, xdisplay=self.display).resize((768, 1024)))

    def wait_to_see(self, name, point, **trigger):
        wait_for(lambda: self.look().shows(name, point), f"{name} at {point}", **trigger)

    def wait_for_home(self, **trigger):
        def is_ready():
            self.find_window()
            view = self.look()
            return view.shows("main_bg.png", (384, 512)) and view.covers("main_bg.png", PLAY_BUTTON)

        wait_for(is_ready, "the home scene with its play button", **trigger)

    def open_selection(self):
        self.wait_for_home()
        self.wait_to_see("Level_01.png", LEVEL_BUTTONS[0], after=lambda: self.click(PLAY_BUTTON))

    def open_level(self, level):
        self.open_selection()
        self.wait_to_see("back.png", (100, 70), after=lambda: self.click(LEVEL_BUTTONS[level - 1]))

    def quit(self):
        """From the home scene. Returns the exit status."""
        wait_for(lambda: self.process.poll() is not None, "the end of the program", after=self.escape)
        return self.process.returncode


class View:
    """A screenshot, at one pixel to a design unit."""

    def __init__(self, image):
        self.image = image
        self.pixels = np.asarray(image, dtype=int)

    def around(self, point, width, height):
        left, top = point[0] - width // 2, 1024 - point[1] - height // 2
        return self.pixels[top:top + height, left:left + width]

    def shows(self, name, point):
        """Whether most of the picture is there, neither dimmed nor deep in a fade."""
        wanted = template(name)
        solid = wanted[..., 3] == 255
        error = (wanted[..., :3] - self.around(point, wanted.shape[1], wanted.shape[0]))[solid]
        return np.mean(np.abs(error).max(axis=1) < 16) > 0.5

    def covers(self, background, point):
        """Whether something hides the background at a point."""
        bare = template(background)[1024 - point[1], point[0], :3]
        return np.abs(self.around(point, 1, 1) - bare).max() > 32

    def white_text(self, point):
        return self.around(point, 150, 40).min(axis=2) > 160
