"""The real thing: launcher, Java machine, shared library, window and mixer."""

import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np

from program import BUILD, PATIENCE, Program, environment, virtual_display, wait_for
from window_manager import FRAME, window_manager

PICTURES = [f"Image_{number:02}.png" for number in range(1, 13)]
BOXES = [(x, y) for y in (632, 512, 392, 272) for x in (144, 264, 384, 504, 624)]  # Of level 3.
SCORE, BEST = (135, 843), (633, 843)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.display = self.enterContext(virtual_display())

    def start(self, *options, **variables):
        return self.enterContext(Program(self.display, self.home, *options, **variables))


class WholeGame(ProgramTest):
    def read_board(self, game):
        """The boxes that show the target and those that do not, once a fresh puzzle has grown in."""
        def read():
            view = game.look()
            target, *boxes = [next((name for name in PICTURES if view.shows(name, point)), None)
                              for point in [(384, 852), *BOXES]]
            if target and all(boxes):
                return [[box for box, name in zip(BOXES, boxes) if (name == target) == same] for same in (True, False)]
            return None

        return wait_for(read, "a whole board")

    def test_a_game_is_played_to_its_end_and_the_next_process_shows_its_best_score(self):
        recording = self.home / "sound.raw"
        game = self.start(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))
        game.open_level(3)
        zero = game.look().white_text(BEST)

        wrong = self.read_board(game)[1]
        wait_for(lambda: game.look().white_text(SCORE).sum() > 1.5 * zero.sum(), "-30",
                 after=lambda: game.click(wrong[0]))
        score = -30
        settings = self.home / ".local/share/picture-match/settings"
        for _ in range(3):
            correct = self.read_board(game)[0]
            game.click(correct[0])
            wait_for(lambda: not any(game.look().shows(name, correct[0]) for name in PICTURES), "the find to dim")
            for box in correct[1:]:
                time.sleep(0.1)  # A player's pace: a board's worth of chimes in one instant would clip.
                game.click(box)
            score += 100 * len(correct)
        self.read_board(game)
        self.assertEqual(settings.read_text(), f"LEVEL_HSCORE_KEY={score}\n")
        best = game.look().white_text(BEST)
        self.assertGreater(np.sum(best != zero), 200)
        self.assertLess(np.sum(best != game.look().white_text(SCORE)), 20)

        game.wait_to_see("star_01.png", (266, 696))
        game.wait_to_see("home.png", (384, 235))
        game.wait_for_home(after=lambda: game.click((384, 235)))
        self.assertEqual(game.quit(), 0)
        self.assertEqual(game.log(), "")
        peak = np.abs(np.fromfile(recording, dtype=np.int16).astype(int)).max()
        self.assertTrue(7000 < peak < 32767, f"effects over the music, and no clipping; the peak is {peak}")

        game = self.start()
        game.open_level(3)
        self.assertLess(np.sum(best != game.look().white_text(BEST)), 20)


class Window(ProgramTest):
    def test_every_second_opening_reaches_the_host_and_escape_at_home_quits(self):
        game = self.start("--verbose")
        for opening in range(1, 5):
            game.open_selection()
            self.assertEqual(game.log().count("showInterstitial\n"), opening // 2)
            game.wait_for_home(after=game.escape if opening % 2 else lambda: game.click((70, 880)))
        self.assertEqual(game.size, (768, 1024))
        self.assertIn("opengl", game.log())
        self.assertEqual(game.quit(), 0)

    def test_a_resized_window_is_letterboxed_and_ctrl_c_ends_it_even_when_hidden(self):
        game = self.start("--size", "384x512")
        game.wait_for_home()
        self.assertEqual(game.size, (384, 512))
        game.run("xdotool", "windowmove", game.window, 0, 0, "windowsize", "--sync", game.window, 1268, 1152)
        game.open_selection()
        game.run("xdotool", "windowunmap", "--sync", game.window)
        game.process.send_signal(signal.SIGINT)
        self.assertEqual(game.process.wait(PATIENCE), 0)
        self.assertEqual(game.log(), "")

    def test_the_default_window_fits_the_display_with_its_frame_and_a_given_size_stands(self):
        for room, options, size in [((1366, 768), [], (543, 724)),
                                    ((600, 1200), [], (594, 792)),
                                    ((1400, 1070), [], (768, 1024)),
                                    ((1366, 768), ["--size", "576x768"], (576, 768))]:
            with (self.subTest(room=room, options=options), virtual_display("%dx%d" % room) as display,
                  window_manager(display), Program(display, self.home, *options) as game):
                game.wait_for_home()
                self.assertEqual(game.size, size)
                if not options:
                    left, top = game.to_screen(0, 1024)
                    right, bottom = game.to_screen(768, 0)
                    margins = (left, room[0] - right, top, room[1] - bottom)
                    self.assertTrue(np.all(np.greater_equal(margins, FRAME)), margins)

    def test_it_plays_on_a_small_display_without_gl_or_sound(self):
        self.display = self.enterContext(virtual_display("1280x800"))
        game = self.start(SDL_OPENGL_LIBRARY="absent", SDL_VIDEO_GL_DRIVER="absent", SDL_AUDIODRIVER="absent")
        game.open_selection()
        self.assertEqual(game.size, (600, 800))
        self.assertRegex(game.log(), r"\A[^\n]*no sound device[^\n]*\n\Z")


class BadInput(ProgramTest):
    def expect_one_line(self, status, text, *options, build=BUILD, **variables):
        result = subprocess.run([build / "picture-match", *options], env=environment(self.home, **variables),
                                cwd=self.home, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual((result.returncode, result.stdout, result.stderr.count("\n")), (status, "", 1), result.stderr)
        self.assertIn(text, result.stderr)

    def test_a_bad_option_or_size(self):
        for options in ["--fast", "--size", "--size 540", "--size 0x960", "--size -5x9", "--size 99999999999x9"]:
            with self.subTest(options):
                self.expect_one_line(2, "usage", *options.split())

    def test_no_display(self):
        self.expect_one_line(1, "no display", SDL_AUDIODRIVER="absent")

    def test_a_missing_or_undecodable_asset(self):
        copy = self.home / "a copy é"
        shutil.copytree(BUILD / "assets", copy / "assets")
        for name in ["picture-match", "host.jar", "libpicturematch.so"]:
            shutil.copy(BUILD / name, copy)
        for name in ["GameOver.png", "BGM.mp3", "Click.mp3", "Wrong_tap.wav", "arial.ttf", "Cmplt.plist"]:
            asset = copy / "assets" / name
            whole = asset.read_bytes()
            with self.subTest(name):
                asset.unlink()
                self.expect_one_line(1, name, build=copy, DISPLAY=self.display)
                asset.write_bytes(whole[:30])
                self.expect_one_line(1, name, build=copy, DISPLAY=self.display)
            asset.write_bytes(whole)


if __name__ == "__main__":
    unittest.main()
