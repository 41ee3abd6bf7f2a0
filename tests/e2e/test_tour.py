"""Every activity of the menu on the real desktop: a click opens its first screen where it
belongs, and its back-to-menu link brings the menu back, as it was left."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

ORLENDA = "Velurio- Orlenda"

# activity picture: (window caption, client area's place on the desktop, its back-to-menu link in twips)
FIRST_SCREENS = {
    "Picture3": ("Velurio- Lectoescritura", (108, 90), (1080, 8040, 2295, 855)),
    "Picture4": ("Velurio- Figuras geométricas y colores", (105, 93), (360, 8760, 3615, 495)),
    "Picture5": ("Velurio- Cuerpo humano", (111, 83), (8280, 9000, 3615, 495)),
    "Picture6": ("Velurio- Tamaños y colores", (113, 85), (960, 8880, 3615, 495)),
    "Picture7": ("Velurio- Sonidos", (103, 83), (960, 8520, 3615, 495)),
    "Picture8": ("Velurio- Matemáticas", (120, 85), (360, 8880, 3615, 495)),
    "Picture9": ("Velurio- Secuencias temporales", (120, 85), (360, 8760, 3615, 495)),
    "Picture10": ("Velurio- Ubicación espacial", (119, 91), (360, 8760, 3615, 495)),
    "Picture11": ("Velurio- ¡A dibujar!", (119, 83), (480, 8880, 3375, 615)),
}


class Tour(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)
        self.program = desktop.Program()
        self.addCleanup(self.program.stop)

    def test_every_activity_opens_and_comes_back(self):
        self.program.window(ORLENDA).click(*screens.TITLE_ARROW)
        time.sleep(0.5)
        for picture, (caption, place, link) in FIRST_SCREENS.items():
            with self.subTest(caption):
                menu = self.program.window(ORLENDA)
                menu.click(*screens.activity_point(picture))
                screen = self.program.window(caption)
                self.assertEqual(screen.geometry(), place + (819, 640))
                desktop.wait_until(lambda: self.program.gone(ORLENDA), 5, what="the menu to hide")
                screen.click(*screens.centre(*link))
                menu = self.program.window(ORLENDA, 5)
                desktop.wait_until(lambda: self.program.gone(caption), 5, what=caption + " to hide")
                area = screens.caption_box(picture)
                self.assertGreater(screens.count_colour(menu, area, screens.CAPTION_YELLOW), 100,
                                   "the menu shows the caption of the activity just left")
        self.assertIsNone(self.program.process.poll())


if __name__ == "__main__":
    unittest.main()
