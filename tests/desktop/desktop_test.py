#!/usr/bin/env python3
"""Runs the real program as a player would: desktop_test.py BIN_FOLDER [TEST...]"""

import os
import re
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

BIN = Path(sys.argv.pop(1)).resolve()
WIDTH, HEIGHT = 540, 960
PATIENCE = 120


class DesktopTest(unittest.TestCase):
    def setUp(self):
        # Beside the programs, so that they can be hard-linked into it.
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(dir=BIN.parent)))
        self.environment = {
            name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        }
        # A sound system that is there but has no device.
        self.environment.update(ALSOFT_DRIVERS="alsa", ALSA_CONFIG_PATH=os.devnull)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def launch(self, *options, program=BIN / "velmora"):
        return self.start(program, "--data-dir", self.folder / "data", "--size", f"{WIDTH}x{HEIGHT}", *options,
                          stderr=subprocess.PIPE)

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"Waited in vain for {what}")
            time.sleep(0.1)

    def assert_refused(self, game, naming):
        errors = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 1, errors)
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertIn(naming, errors)

    def assert_quits_quietly(self, game, number):
        game.send_signal(number)
        self.assertEqual(game.communicate(timeout=PATIENCE)[1], "")
        self.assertEqual(game.returncode, 0)


class BadInput(DesktopTest):
    def test_no_display(self):
        self.assert_refused(self.launch(), "no display")

    def test_options_and_folders(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        self.assert_refused(self.launch("--colour"), "--colour")
        self.assert_refused(self.launch("--scene", "attic"), "attic")
        self.assert_refused(self.launch("--tables", self.folder / "nothing"), "nothing")
        # Without a window to show it in, the reason goes to standard error alone, and the game does not wait.
        deep = '{"Board":' + "[" * 50_000 + "]" * 50_000 + "}"
        for name, file, text, naming in (
                ("huge", "Currencies.json", '{"EN": 99999999999}', "Currencies.json: /EN is 99999999999"),
                ("negative", "Currencies.json", '{"MO": -500}', "Currencies.json: /MO is -500"),
                ("deep", "Settings.json", deep, "Settings.json: Malformed JSON: nested more than 128 deep"),
                ("list", "Settings.json", "[1, 2]", "Settings.json: it is an array, where the game expects an object")):
            (self.folder / name).mkdir()
            (self.folder / name / file).write_text(text)
            self.assert_refused(self.launch("--tables", self.folder / name), naming)
        # A folder where the device's identifier is kept.
        (self.folder / "blocked/device-id").mkdir(parents=True)
        self.assert_refused(self.start(BIN / "velmora", "--data-dir", self.folder / "blocked", stderr=subprocess.PIPE),
                            "blocked/device-id cannot be read")
        (self.folder / "file").touch()
        self.assert_refused(self.start(BIN / "velmora", "--data-dir", self.folder / "file/data", stderr=subprocess.PIPE),
                            "file/data")

    def test_assets(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        program = self.folder / "bin/velmora"
        program.parent.mkdir()
        os.link(BIN / "velmora", program)
        share = self.folder / "share/velmora"
        for root in ("assets", "generated"):
            (share / root).mkdir(parents=True)
            source = (BIN.parent / "share/velmora" / root).resolve()
            subprocess.run(["cp", "--recursive", "--symbolic-link", f"{source}/.", share / root], check=True)

        for name in ("catalogues/ItemVisuals.json", "art/ui/panel.svg", "tables/Board.json"):
            with self.subTest(name):
                asset = share / "assets" / name
                shipped = asset.readlink()
                asset.unlink()
                self.assert_refused(self.launch(program=program), asset.stem)
                asset.write_text("{<")
                self.assert_refused(self.launch(program=program), asset.stem)
                asset.unlink()
                asset.symlink_to(shipped)


class Window(DesktopTest):
    def setUp(self):
        super().setUp()
        # The window fills the screen, whose pixels the server keeps in a file.
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder,
                            "-noreset", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def layout(self, script, *options):
        """The centre and size in pixels, by name, of the nodes that show at the end of a play script."""
        tree = subprocess.run([BIN / "velmora-drive", *options], input=script + "\ntree\n", text=True,
                              stdout=subprocess.PIPE, check=True).stdout
        return {name: [int(number) * WIDTH // 1080 for number in numbers]
                for name, *numbers in re.findall(r"(\w+) @(\d+),(\d+) (\d+)x(\d+)", tree)}

    def picture(self, box):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack_from(">20I", dump)
        start, stride = header[0] + 12 * header[19], header[12]
        x, y, width, height = box
        left = start + (x - width // 2) * 4
        return b"".join(dump[left + row * stride:left + row * stride + width * 4]
                        for row in range(y - height // 2, y + height // 2))

    def has_ink(self, box):
        """Whether something in the text's dark brown lies on a light ground there."""
        greens = self.picture(box)[1::4]
        return sum(green < 100 for green in greens) > 100 and sum(green > 200 for green in greens) > len(greens) / 2

    def click(self, box, button):
        subprocess.run(["xdotool", "mousemove", str(box[0]), str(box[1]), "click", str(button)], env=self.environment,
                       check=True)

    def test_the_theme_draws_and_answers_the_mouse(self):
        nodes = self.layout("wait 1", "--scene", "gallery")
        game = self.launch("--scene", "gallery")
        # The Japanese, Korean and Turkish lines, without the icons in front of them.
        lines = [(x + 30, y, width - 100, height - 20) for x, y, width, height in (nodes[f"Row{n}"] for n in (2, 3, 4))]
        self.wait_for("the texts", lambda: all(map(self.has_ink, lines + [nodes["Status"]])))

        status = self.picture(nodes["Status"])
        self.click(nodes["CountButton"], 1)
        self.wait_for("the click to be counted", lambda: self.picture(nodes["Status"]) != status)

        line = self.picture(lines[0])
        self.click(nodes["List"], 5)
        self.wait_for("the list to scroll", lambda: self.picture(lines[0]) != line)
        self.assert_quits_quietly(game, signal.SIGINT)

    def drag(self, start, stop, steps=6, pause=0.05):
        """Presses, moves in that many even steps with a pause after each, and lets go."""
        moves = [word for step in range(1, steps + 1)
                 for word in ("mousemove", *(str(a + (b - a) * step // steps) for a, b in zip(start, stop)),
                              "sleep", str(pause))]
        subprocess.run(["xdotool", "mousemove", *map(str, start), "mousedown", "1", "sleep", "0.1", *moves, "mouseup", "1"],
                       env=self.environment, check=True)

    def stored(self, key):
        """The text under the first key that ends so, or the empty one."""
        try:
            with closing(sqlite3.connect(f"file:{self.folder}/data/prefs.db?mode=ro", uri=True)) as store:
                row = store.execute("SELECT value FROM prefs WHERE key LIKE ?", ["%" + key]).fetchone()
                return str(row[0]) if row else ""
        except sqlite3.OperationalError:
            return ""

    def test_the_mouse_merges_cooks_and_serves_and_a_restart_keeps_it(self):
        scripts = Path(__file__).resolve().parent.parent / "play"
        tables = ["--tables", scripts / "tables/quiet"]
        nodes = self.layout(f"include {scripts}/start.inc", "--data-dir", self.folder / "data", *tables)
        x, y, width, height = nodes["Board"]
        play, done = (270, 790), (188, 226)

        def cell(column, row):
            return x + (column - 3) * width // 7, y + (row - 4) * height // 9

        def repeat(action, key, result):
            """The game takes its time to load and to animate, and a gesture that comes too early does nothing."""
            def is_done():
                action()
                time.sleep(2)
                return re.search(result, self.stored(key).replace("\\", ""))
            self.wait_for(result, is_done)

        def merge(start, stop, chain, level, first=lambda: None, **gesture):
            repeat(lambda: (first(), self.drag(cell(*start), cell(*stop), **gesture)), "BoardPlayerData",
                   '"%d-%d":{[^{]*"I":"%s","O":%d' % (*stop, chain, level))

        def open_board():
            self.click(play, 1)
            time.sleep(1)

        game = self.launch(*tables)
        merge((2, 4), (3, 4), "Pans", 1, open_board)
        # A flick: one motion from the press onto the twin, let go a moment later.
        merge((1, 4), (3, 4), "Pans", 2, steps=1, pause=0.2)
        self.assert_quits_quietly(game, signal.SIGTERM)

        game = self.launch(*tables)
        merge((3, 4), (3, 5), "Pans", 3, open_board)
        for column in (3, 2):
            repeat(lambda: self.click(cell(3, 5), 1), "BoardPlayerData", '"%d-4":{"I":"Eggs"' % column)
        merge((2, 4), (3, 4), "Eggs", 1)
        merge((3, 4), (3, 6), "Eggs", 2)
        repeat(lambda: self.click(done, 1), "CurrencyCacheData", '"Money":[1-9]')
        self.assert_quits_quietly(game, signal.SIGTERM)

    def test_the_game_keeps_its_folder_to_itself_says_so_in_a_window_and_ends_cleanly(self):
        game = self.launch()
        self.wait_for("the game's clock", lambda: self.stored("LastTime"))
        second = self.launch()

        def message():
            """The window of the message, whose UTF-8 name xdotool cannot match."""
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.environment, stdout=subprocess.PIPE,
                                  text=True).stdout
            return re.findall(r'(0x[0-9a-f]+) "Velmora cannot start"', tree)
        self.wait_for("the message in a window", message)
        subprocess.run(["xdotool", "windowfocus", "--sync", message()[0], "key", "Return"], env=self.environment,
                       check=True)
        self.assert_refused(second, "already running")
        self.assert_quits_quietly(game, signal.SIGTERM)


if __name__ == "__main__":
    unittest.main()
