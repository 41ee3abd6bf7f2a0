"""The human body puzzle on the real desktop: opened from the menu's poster, two pieces dragged
with real pointer motion onto their places and one onto a wrong place."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

MENU = "Velurio- Orlenda"
PUZZLE = "Velurio- Cuerpo humano"
ARROW = (11040 // 15 + 21, 8520 // 15 + 20)  # the title screen's forward arrow
POSTER = (8 + 2 + 592 + 50, 8 + 2 + 16 + 69)  # the middle of the menu's human body poster
BARE_BOARD = (5, 5)


def pixels(twips):
    return (twips * 2 + 15) // 30


def place(left, top, width, height):
    return tuple(pixels(v) for v in (left, top, width, height))


HEAD, HEAD_TARGET = place(240, 1800, 2760, 2730), place(7080, 720, 2760, 2730)
SHORTS, SHORTS_TARGET = place(3000, 4320, 2235, 1320), place(7440, 5520, 2235, 1320)
TSHIRT, ARM_TARGET = place(2760, 5880, 2715, 2550), place(9760, 2910, 1995, 1200)


class Puzzle(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)

    def test_dragged_pieces_land_on_their_places_only(self):
        program = desktop.Program()
        self.addCleanup(program.stop)
        title = program.window(MENU)
        title.click(*ARROW)
        menu = program.window_at(MENU, (109, 82))
        menu.click(*POSTER)
        puzzle = program.window(PUZZLE)
        self.assertEqual(puzzle.geometry(), (111, 83, 819, 640))

        desktop.park_pointer()
        before = desktop.Shot(puzzle)
        puzzle.drag(screens.middle(HEAD), screens.middle(HEAD_TARGET))
        puzzle.drag(screens.middle(SHORTS), screens.middle(SHORTS_TARGET))
        puzzle.drag(screens.middle(TSHIRT), screens.middle(ARM_TARGET))  # not the T-shirt's place
        desktop.park_pointer()
        after = desktop.Shot(puzzle)
        shot_file = os.path.join(os.environ.get("VELURIO_TEST_WORK", "/tmp"), "puzzle.png")
        desktop.Framebuffer().save_png(shot_file, puzzle.geometry())

        board = after.pixel(*BARE_BOARD)
        for name, piece, target in (("head", HEAD, HEAD_TARGET), ("shorts", SHORTS, SHORTS_TARGET)):
            # The piece's drawing now stands over its place, and its old place shows the bare board.
            drawn = [(x - piece[0], y - piece[1]) for x, y in before.points(piece) if before.pixel(x, y) != board]
            self.assertGreater(len(drawn), piece[2] * piece[3] // 2, name)
            same = sum(after.pixel(target[0] + dx, target[1] + dy) == before.pixel(piece[0] + dx, piece[1] + dy)
                       for dx, dy in drawn)
            self.assertGreater(same / len(drawn), 0.9, "%s drawn over its place" % name)
            self.assertTrue(all(after.pixel(x, y) == board for x, y in after.points(piece)),
                            "%s gone from the left half" % name)

        # Everything else is as it was: the T-shirt in its place, the arm's place still grey.
        changed = [(x, y) for y in range(after.height) for x in range(after.width)
                   if not any(screens.inside(r, x, y) for r in (HEAD, HEAD_TARGET, SHORTS, SHORTS_TARGET))
                   and after.pixel(x, y) != before.pixel(x, y)]
        self.assertEqual(changed, [], "only the two pieces and their places changed; see " + shot_file)
        self.assertIn((0xc8, 0xc8, 0xc8), [after.pixel(x, y) for x, y in after.points(ARM_TARGET)])

        self.assertTrue(puzzle.viewable())
        self.assertTrue(program.gone("Rompecabezas"), "no praise box")
        self.assertIsNone(program.process.poll())
        program.stop()
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    unittest.main()
