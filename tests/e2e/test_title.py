"""The title screen on the real desktop: where it stands, the opening cue, and the arrow."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

TITLE = "Velurio- Orlenda"
ARROW = (11040 // 15 + 21, 8520 // 15 + 20)  # the middle of the forward arrow
TITLE_BLUE = (0, 0, 255)


class TitleScreen(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)

    def start(self, **kwargs):
        program = desktop.Program(**kwargs)
        self.addCleanup(program.stop)
        return program

    def test_comes_up_in_place_and_plays_the_opening_cue(self):
        recorder = desktop.Recorder()
        program = self.start()
        window = program.window(TITLE)
        self.assertEqual(window.geometry(), (120, 77, 819, 640))
        time.sleep(3.5)  # the null sink holds a second or more before its monitor gives it out
        self.assertGreater(recorder.stop().peak(), 0.1, "the opening cue is heard")

    def test_the_arrow_stops_the_cue_while_it_plays(self):
        program = self.start()
        window = program.window(TITLE)
        desktop.wait_until(program.sound_streams, 2, step=0.02, what="the cue's stream")
        window.click(*ARROW)  # well before the cue's end
        desktop.wait_until(lambda: not program.sound_streams(), 1.5, step=0.02, what="the cue's stream to leave")

    def test_without_cue_files_in_an_odd_folder_it_comes_up_silent(self):
        folder = os.path.join(desktop.work_folder("odd"), "Carpeta con ñandú y blancos")
        recorder = desktop.Recorder()
        program = self.start(folder=folder, cues=False)
        window = program.window(TITLE)
        time.sleep(2.5)
        self.assertLess(recorder.stop().peak(), 0.001, "nothing is heard")
        self.assertFalse(program.sound_streams())
        window.click(*ARROW)
        self.assertIsNone(program.process.poll(), "the program goes on")
        self.assertEqual(sorted(os.listdir(folder)), ["velurio"], "nothing is written")

    def test_in_a_folder_whose_name_is_not_utf8_it_comes_up_silent_and_looks_nowhere_else(self):
        folder = os.fsdecode(os.fsencode(desktop.work_folder("latin1")) + b"/Programas de Mar\xeda")
        trace = os.path.join(desktop.work_folder("trace"), "files")
        recorder = desktop.Recorder()
        program = self.start(folder=folder, wrapper=("strace", "-f", "-qq", "-e", "trace=%file", "-o", trace))
        program.pid = desktop.wait_until(lambda: self.traced_program(trace), what="the traced program")
        window = program.window(TITLE)
        time.sleep(2.5)
        self.assertLess(recorder.stop().peak(), 0.001, "nothing is heard")
        self.assertFalse(program.sound_streams())
        window.click(*ARROW)
        self.assertTrue(program.window("Velurio- Orlenda"), "the arrow works")
        with open(trace, "rb") as log:
            looked_up = [line for line in log if b".wav" in line]
        self.assertEqual(looked_up, [], "no cue is looked up outside the program's folder")

    @staticmethod
    def traced_program(trace):
        """The pid of the program that strace started, once it runs."""
        if not os.path.exists(trace):
            return None
        with open(trace, "rb") as log:
            for line in log:
                if b"execve(" in line and line.rstrip().endswith(b"= 0"):
                    return int(line.split()[0])
        return None

    def test_stays_left_to_right_on_every_desktop(self):
        label = (2160 // 15, 1920 // 15, 8415 // 15, 975 // 15)  # "Velurio", left-aligned
        left_part = (label[0], label[1], 200, label[3])
        right_part = (label[0] + 260, label[1], label[2] - 260, label[3])
        for what, kwargs in (("a right-to-left language", {"env": {"LANG": "he_IL.UTF-8", "LC_ALL": None,
                                                                     "LC_MESSAGES": None, "LANGUAGE": None}}),
                             ("Qt's own -reverse option", {"args": ["-reverse"]})):
            with self.subTest(what):
                program = self.start(**kwargs)
                window = program.window(TITLE)
                time.sleep(0.5)
                self.assertGreater(screens.count_colour(window, left_part, TITLE_BLUE, 60), 300, "at the left")
                self.assertEqual(screens.count_colour(window, right_part, TITLE_BLUE, 60), 0, "nothing at the right")
                program.stop()

    def test_prints_nothing(self):
        program = self.start()
        window = program.window(TITLE)
        window.click(*ARROW)
        time.sleep(0.5)
        program.stop()
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    unittest.main()
