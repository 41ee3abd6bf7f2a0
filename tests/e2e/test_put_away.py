"""The two put-away screens on the real desktop, with real pointer drags (press, several moves,
release): green candies into the medium jar past the other two jars, and blue triangles into
the box past the other shapes, to the praise box; what changed is read on the screen."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

ORLENDA = "Velurio- Orlenda"
FEEDBACK_INK = (0, 0, 192)


def ink(shot, area):
    """The columns of a label's area that hold letters of its colour."""
    return sorted({x for x, y in shot.points(area)
                   if all(abs(a - b) <= 60 for a, b in zip(shot.pixel(x, y), FEEDBACK_INK))})


def bare(shot, area, ground):
    return all(shot.pixel(x, y) == ground for x, y in shot.points(area))


def drawn(shot, area, ground):
    """How much of an area shows something other than the ground."""
    points = shot.points(area)
    return sum(shot.pixel(x, y) != ground for x, y in points) / len(points)


class PutAway(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)
        self.program = desktop.Program()
        self.addCleanup(self.program.stop)
        self.shots = os.environ.get("VELURIO_TEST_WORK", "/tmp")

    def open(self, picture, caption):
        self.program.window(ORLENDA).click(*screens.TITLE_ARROW)
        menu = self.program.window_at(ORLENDA, (109, 82))
        menu.click(*screens.activity_point(picture))
        screen = self.program.window(caption)
        desktop.wait_until(lambda: self.program.gone(ORLENDA), 5, what="the menu to hide")
        desktop.park_pointer()
        return screen

    def shot(self, screen, name):
        desktop.park_pointer()
        desktop.Framebuffer().save_png(os.path.join(self.shots, name + ".png"), screen.geometry())
        return desktop.Shot(screen)

    def assertNoPraise(self, title):
        time.sleep(0.2)
        self.assertTrue(self.program.gone(title), "no praise box yet")

    def assertOnlyChanged(self, before, after, areas, what):
        changed = [(x, y) for y in range(after.height) for x in range(after.width)
                   if after.pixel(x, y) != before.pixel(x, y) and not any(screens.inside(a, x, y) for a in areas)]
        self.assertEqual(changed[:5], [], what)

    def test_green_candies_go_into_the_medium_jar_only(self):
        sizes = self.open("Picture6", "Velurio- Tamaños y colores")
        candies = screens.GREEN_CANDIES
        before = self.shot(sizes, "sizes_before")
        ground = before.pixel(*candies["Image8"][:2])  # the lavender in a candy's corner
        for name, candy in candies.items():
            self.assertGreater(drawn(before, candy, ground), 0.5, name + " shows at first")
        self.assertEqual(ink(before, screens.FORM14_FEEDBACK), [], "the feedback label is empty at first")

        # Released on the small jar: its hint, and the candy stays.
        sizes.drag(screens.middle(candies["Image8"]), screens.middle(screens.SMALL_JAR))
        small = self.shot(sizes, "sizes_small_jar")
        small_hint = ink(small, screens.FORM14_FEEDBACK)
        self.assertGreater(len(small_hint), 100, "the small jar's hint shows")
        self.assertOnlyChanged(before, small, [screens.FORM14_FEEDBACK], "only the label changed")

        # Over the large jar its hint, then over the medium jar the candy goes while the button
        # is held; released back on its old place it stays away.
        sizes.press(*screens.middle(candies["Image9"]))
        sizes.glide(*screens.middle(screens.LARGE_JAR))
        large = desktop.Shot(sizes)
        large_hint = ink(large, screens.FORM14_FEEDBACK)
        self.assertGreater(len(large_hint), 100, "the large jar's hint shows")
        self.assertGreater(large_hint[-1], small_hint[-1], "GRANDE is a longer word than CHICO")
        self.assertGreater(drawn(large, candies["Image9"], ground), 0.5, "the candy stays")
        sizes.glide(*screens.middle(screens.MEDIUM_JAR))
        held = desktop.Shot(sizes)
        self.assertTrue(bare(held, candies["Image9"], ground), "the candy is gone before the release")
        self.assertGreater(drawn(held, candies["Image8"], ground), 0.5, "the other candies stay")
        self.assertEqual(ink(held, screens.FORM14_FEEDBACK), [], "the hint is gone")
        sizes.glide(*screens.middle(candies["Image9"]))
        sizes.release()
        self.assertTrue(bare(self.shot(sizes, "sizes_one_away"), candies["Image9"], ground), "it stays away")

        for name in ("Image8", "Image10", "Image11"):
            sizes.drag(screens.middle(candies[name]), screens.middle(screens.MEDIUM_JAR))
        self.assertNoPraise("Tamaños y colores")
        sizes.drag(screens.middle(candies["Image13"]), screens.middle(screens.MEDIUM_JAR))
        self.program.close_praise("Tamaños y colores")

        after = self.shot(sizes, "sizes_after")
        for name, candy in candies.items():
            self.assertTrue(bare(after, candy, ground), name + " put away")
        self.assertEqual(ink(after, screens.FORM14_FEEDBACK), [])
        self.assertOnlyChanged(before, after, candies.values(), "the jars and the other candies are as they were")
        self.assertIsNone(self.program.process.poll())

    def test_blue_triangles_go_into_the_box_only(self):
        shapes = self.open("Picture4", "Velurio- Figuras geométricas y colores")
        triangles = screens.BLUE_TRIANGLES
        before = self.shot(shapes, "shapes_before")
        ground = (192, 255, 192)  # the screen's pale green
        for name, triangle in triangles.items():
            self.assertGreater(drawn(before, triangle, ground), 0.3, name + " shows at first")

        # Released on the other triangles, or over the girl where her picture lies on the box's
        # right edge: nothing changes.
        left, top, width, _ = screens.OPEN_BOX
        girl_over_box = (left + width - 3, top + 90)
        self.assertTrue(screens.inside(screens.GIRL, *girl_over_box))
        for name, place in (("Image8", screens.middle(screens.PINK_TRIANGLE)),
                            ("Image9", screens.middle(screens.GREEN_TRIANGLE)),
                            ("Image11", girl_over_box)):
            shapes.drag(screens.middle(triangles[name]), place)
        missed = self.shot(shapes, "shapes_missed")
        self.assertOnlyChanged(before, missed, [], "nothing changed")

        shapes.press(*screens.middle(triangles["Image10"]))
        shapes.glide(*screens.middle(screens.OPEN_BOX))
        held = desktop.Shot(shapes)
        self.assertTrue(bare(held, triangles["Image10"], ground), "the triangle is gone before the release")
        self.assertGreater(drawn(held, triangles["Image8"], ground), 0.3, "the other triangles stay")
        shapes.release()

        for name in ("Image8", "Image9", "Image11"):
            shapes.drag(screens.middle(triangles[name]), screens.middle(screens.OPEN_BOX))
        self.assertNoPraise("Figuras geométricas y colores")
        shapes.drag(screens.middle(triangles["Image13"]), screens.middle(screens.OPEN_BOX))
        self.program.close_praise("Figuras geométricas y colores")

        after = self.shot(shapes, "shapes_after")
        for name, triangle in triangles.items():
            self.assertTrue(bare(after, triangle, ground), name + " put away")
        self.assertEqual(ink(after, screens.FORM15_FEEDBACK), [])
        self.assertOnlyChanged(before, after, triangles.values(), "the box and the other shapes are as they were")
        self.assertIsNone(self.program.process.poll())


if __name__ == "__main__":
    unittest.main()
