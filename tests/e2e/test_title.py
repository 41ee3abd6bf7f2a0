"""The title screen on the real desktop: where it stands, the opening cue, and the arrow."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402

TITLE = "Velurio- Orlenda"
ARROW = (11040 // 15 + 21, 8520 // 15 + 20)  # the middle of the forward arrow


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

    def test_prints_nothing(self):
        program = self.start()
        window = program.window(TITLE)
        window.click(*ARROW)
        time.sleep(0.5)
        program.stop()
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    unittest.main()
