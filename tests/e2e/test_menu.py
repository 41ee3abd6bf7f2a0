"""The main menu and the exit confirmation on the real desktop: captions under the pointer,
the light switch, "No" and "Sí", and the program's end."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

ORLENDA = "Velurio- Orlenda"
SALIDA = "Sorvaldo- Salida"


class MenuAndExit(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)
        self.program = desktop.Program()
        self.addCleanup(self.program.stop)

    def test_title_menu_captions_and_the_way_out(self):
        title = self.program.window(ORLENDA)
        title.click(*screens.TITLE_ARROW)
        menu = desktop.wait_until(lambda: self.viewable(ORLENDA, (109, 82, 819, 640)), what="the menu")
        self.assertEqual(self.viewable_count(ORLENDA), 1, "the title screen is hidden")

        for name, (_, _, caption) in screens.ACTIVITIES.items():
            menu.move(*screens.activity_point(name))
            area = screens.caption_box(name)
            self.assertGreater(screens.count_colour(menu, area, screens.CAPTION_YELLOW), area[2] * area[3] // 3,
                               caption + ": its yellow tag")
            self.assertGreater(screens.count_colour(menu, area, screens.CAPTION_BLUE, 60), 20, caption + ": its letters")

        menu.click(*screens.LIGHT_SWITCH)
        confirmation = self.program.window(SALIDA)
        self.assertEqual(confirmation.geometry(), (338, 256, 292, 151))
        confirmation.click(*screens.EXIT_NO)
        desktop.wait_until(lambda: self.program.gone(SALIDA), 5, what="the confirmation to hide")
        menu.click(*screens.LIGHT_SWITCH)
        confirmation = self.program.window(SALIDA)

        confirmation.move(*screens.EXIT_SI)
        clicked = time.monotonic()
        desktop.run("xdotool", "click", "1")
        streams = desktop.wait_until(self.program.sound_streams, 1.5, step=0.01, what="the goodbye's stream")
        self.assertTrue(streams)
        status = self.program.wait_exit(5)
        ended = time.monotonic() - clicked
        self.assertEqual(status, 0)
        self.assertGreaterEqual(ended, 0.6)
        self.assertLess(ended, 1.5)
        self.assertEqual(self.program.output(), "", "the program prints nothing")

    def viewable(self, title, geometry):
        window = desktop.find_window(title, self.program.process.pid)
        return window if window and window.geometry() == geometry else None

    def viewable_count(self, title):
        ids = desktop.run("xdotool", "search", "--all", "--pid", str(self.program.process.pid),
                          "--name", "^%s$" % title, check=False).split()
        return sum(1 for i in ids if desktop.Window(int(i)).viewable())


if __name__ == "__main__":
    unittest.main()
