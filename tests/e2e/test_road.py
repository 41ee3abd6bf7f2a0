"""The program's typical road, on the real desktop: the menu's "Sonidos", the drum, the typed
answer, "Corrección", the praise box, the forward arrow and back to the menu."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

SONIDOS = "Velurio- Sonidos"
FEEDBACK = screens.box(6240, 6720, 2895, 735)
FEEDBACK_BLUE = (0, 0, 255)


class Road(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)
        self.program = desktop.Program()
        self.addCleanup(self.program.stop)

    def test_from_the_menu_through_the_sounds_pages_and_back(self):
        self.program.window("Velurio- Orlenda").click(*screens.TITLE_ARROW)
        time.sleep(0.5)
        menu = self.program.window("Velurio- Orlenda")
        menu.move(*screens.activity_point("Picture7"))
        area = screens.caption_box("Picture7")
        self.assertGreater(screens.count_colour(menu, area, screens.CAPTION_YELLOW), 100, '"Sonidos" shows')
        menu.click(*screens.activity_point("Picture7"))

        page = self.program.window(SONIDOS)
        self.assertEqual(page.geometry(), (103, 83, 819, 640))
        desktop.wait_until(lambda: self.program.gone("Velurio- Orlenda"), 5, what="the menu to hide")

        recorder = desktop.Recorder()
        page.click(*screens.SOUNDS_LOUDSPEAKER)
        time.sleep(3.0)
        self.assertGreater(recorder.stop().peak(), 0.1, "the drum is heard")

        page.click(*screens.SOUNDS_TEXT1)
        desktop.type_text("tambo")
        page.click(*screens.SOUNDS_CORRECCION)
        self.assertGreater(screens.count_colour(page, FEEDBACK, FEEDBACK_BLUE, 60), 20, "the try-again text shows")
        page.click(*screens.SOUNDS_TEXT1)
        desktop.key("End")
        desktop.type_text("r")
        page.click(*screens.SOUNDS_CORRECCION)
        self.program.close_praise("Sonidos")
        self.assertEqual(screens.count_colour(page, FEEDBACK, FEEDBACK_BLUE, 60), 0, "the feedback label is hidden")

        page.click(*screens.FORM11_FORWARD)
        second = self.program.window_at(SONIDOS, (103, 91, 819, 640), 5)
        second.click(*screens.FORM12_BACK_TO_MENU)
        self.program.window("Velurio- Orlenda", 5)
        self.assertTrue(self.program.gone(SONIDOS))

if __name__ == "__main__":
    unittest.main()
