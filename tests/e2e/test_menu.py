"""The main menu and the exit confirmation on the real desktop: captions under the pointer,
the light switch, "No" and "Sí", and the program's end."""

import os
import signal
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
        menu = self.program.window_at(ORLENDA, (109, 82, 819, 640))
        self.assertEqual(len(self.program.windows(ORLENDA)), 1, "the title screen is hidden")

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

    def test_captions_follow_a_held_button_and_a_quick_sweep(self):
        self.program.window(ORLENDA).click(*screens.TITLE_ARROW)
        menu = self.program.window_at(ORLENDA, (109, 82, 819, 640))
        # Along one row of the floor: the tunnel, the blocks and the nests, with bare floor between.
        row = 380
        tunnel, blocks, nests = (120, row), (420, row), (660, row)
        floor_left, floor_middle, floor_right = (5, row), (280, row), (790, row)
        shows = {}
        for name, point in (("Picture10", tunnel), ("Picture4", blocks), ("Picture9", nests), ("Picture3", None)):
            menu.move(*(screens.in_menu(*point) if point else screens.activity_point(name)))
            time.sleep(0.2)
            shows[name] = self.captions(menu)
        self.assertEqual(len(set(shows.values())), 4, "each activity has a caption of its own")

        def caption_is(name):
            desktop.wait_until(lambda: self.captions(menu) == shows[name], 2, what="the caption of " + name)

        # A quick sweep ending on the bare floor leaves the caption of the last activity passed
        # over, also when the program was too busy to follow: it is held still during the sweep.
        for path, last in (((floor_left, tunnel, floor_middle, blocks, nests, floor_right), "Picture9"),
                           ((floor_right, nests, blocks, floor_middle, tunnel, floor_left), "Picture10")):
            menu.move(*screens.activity_point("Picture3"))
            caption_is("Picture3")
            menu.move(*screens.in_menu(*path[0]))
            self.program.process.send_signal(signal.SIGSTOP)
            try:
                self.sweep(menu, path)
            finally:
                self.program.process.send_signal(signal.SIGCONT)
            time.sleep(0.3)
            caption_is(last)

        # With the button held, pressed on the bare floor or on an activity, the captions follow
        # the pointer; releasing over another place is no click.
        for pressed_on, path, last in ((floor_middle, (blocks, nests), "Picture9"),
                                       (tunnel, (floor_middle, blocks), "Picture4")):
            menu.move(*screens.activity_point("Picture3"))
            caption_is("Picture3")
            menu.move(*screens.in_menu(*pressed_on))
            desktop.run("xdotool", "mousedown", "1")
            for point in path:
                self.sweep(menu, (pressed_on, point))
                pressed_on = point
            caption_is(last)
            desktop.run("xdotool", "mouseup", "1")
            time.sleep(0.4)
            self.assertEqual(len(self.program.windows(ORLENDA)), 1, "the menu stays")
            self.assertEqual(self.captions(menu), shows[last])

    def captions(self, menu):
        """The corner of the classroom where every caption stands, as pixels."""
        frame = desktop.Framebuffer()
        left, top = menu.to_desktop(*screens.in_menu(16, 16))
        return tuple(frame.pixel(x, y) for y in range(top, top + 70, 2) for x in range(left, left + 270, 2))

    def sweep(self, menu, points, steps=12):
        """One quick motion through the points of the menu, every step sent at once."""
        left, top = menu.to_desktop(*screens.in_menu(0, 0))
        moves = []
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, steps + 1):
                moves += ["mousemove", str(left + x0 + (x1 - x0) * step // steps), str(top + y0 + (y1 - y0) * step // steps)]
        desktop.run("xdotool", *moves)

if __name__ == "__main__":
    unittest.main()
