"""The program and its display: a display that goes away under it (a logout, a crashed or
dropped display server) and no display at all."""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

HEAP_ERRORS = ("double free", "corrupt", "AddressSanitizer", "free(): ", "malloc")


class PrivateDisplay:
    """A virtual display of the test's own, which the test may kill."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=self.name),
                              capture_output=True, text=True).stdout

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "1")
        time.sleep(0.3)

    def shows(self, pid, title):
        return self.xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", "^%s$" % title).split()

    def kill(self):
        if self.server.poll() is None:
            self.server.kill()
        self.server.wait()


class Display(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)

    def test_losing_the_display_ends_the_program_without_a_crash(self):
        display = PrivateDisplay()
        self.addCleanup(display.kill)
        program = desktop.Program(env={"DISPLAY": display.name})
        self.addCleanup(program.stop)
        pid = program.process.pid
        title = desktop.wait_until(lambda: display.shows(pid, "Velurio- Orlenda"), what="the title screen")
        # Several screens with their sound devices, and a cue sounding, when the display goes.
        display.click(120 + screens.TITLE_ARROW[0], 77 + screens.TITLE_ARROW[1])
        desktop.wait_until(lambda: display.shows(pid, "Velurio- Orlenda") not in ([], title), what="the menu")
        menu = (109, 82)
        sounds = screens.activity_point("Picture7")
        display.click(menu[0] + sounds[0], menu[1] + sounds[1])
        desktop.wait_until(lambda: display.shows(pid, "Velurio- Sonidos"), what="the sounds page")
        loudspeaker = screens.centre(7920, 4320, 975, 765)
        display.click(103 + loudspeaker[0], 83 + loudspeaker[1])
        display.kill()
        status = program.wait_exit(10)
        output = program.output()
        self.assertNotEqual(status, -signal.SIGABRT, "no abort:\n" + output)
        self.assertGreaterEqual(status, 0, "not ended by a signal:\n" + output)
        for error in HEAP_ERRORS:
            self.assertNotIn(error, output)

    def test_without_a_display_it_says_so_in_one_line(self):
        free = next(n for n in range(917, 999) if not os.path.exists("/tmp/.X11-unix/X%d" % n))
        for display, named in ((None, "DISPLAY"), (":%d" % free, '":%d"' % free)):
            with self.subTest(display=display):
                program = desktop.Program(env={"DISPLAY": display})
                status = program.wait_exit(10)
                lines = program.output().splitlines()
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("no se pudo abrir la pantalla", lines[0])
                self.assertIn(named, lines[0])


if __name__ == "__main__":
    unittest.main()
