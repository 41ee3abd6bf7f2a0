"""`cmake --install` gives a layout that runs: the program and its cues side by side, a link
on the path, a desktop entry and the icon; started through the link, it finds its cues."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402


class Install(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)

    def test_installed_program_runs_with_its_cues(self):
        prefix = os.path.join(desktop.work_folder("install"), "usr")
        subprocess.run(["cmake", "--install", os.environ["VELURIO_BUILD"], "--prefix", prefix],
                       check=True, capture_output=True)
        program_dir = os.path.join(prefix, "lib", "velurio")
        self.assertEqual(sorted(os.listdir(program_dir)), sorted(desktop.CUE_NAMES + ["velurio", "libvelurio_printing.so"]))
        link = os.path.join(prefix, "bin", "velurio")
        self.assertTrue(os.path.islink(link))
        self.assertTrue(os.path.isfile(os.path.join(prefix, "share", "applications", "velurio.desktop")))
        for size in ("32x32", "48x48"):
            self.assertTrue(os.path.isfile(os.path.join(prefix, "share", "icons", "hicolor", size, "apps", "velurio.svg")))

        recorder = desktop.Recorder()
        program = desktop.Program(executable=link)
        self.addCleanup(program.stop)
        program.window("Velurio- Orlenda")
        time.sleep(3.5)
        self.assertGreater(recorder.stop().peak(), 0.1, "the opening cue beside the program is found and heard")


if __name__ == "__main__":
    unittest.main()
