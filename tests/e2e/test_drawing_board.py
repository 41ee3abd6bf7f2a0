"""The drawing board on the real desktop: opened from the menu's girl drawing, figures drawn
with real clicks, printed on the print server's default PDF printer and read back from the
PDF; without a printer, or with one that refuses the job, a box says so and the board stays as
it is; every visit begins with an empty board."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from collections import Counter

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import screens  # noqa: E402

TITLE = "Velurio- Orlenda"
BOARD = "Velurio- ¡A dibujar!"
ARROW = (11040 // 15 + 21, 8520 // 15 + 20)  # the title screen's forward arrow
GIRL = (8 + 2 + 243 + 62, 8 + 2 + 470 + 73)  # the middle of the menu's girl drawing shapes
BOARD_SIZE = (819, 640)
BUTTON_FACE = (255, 128, 255)
BUTTONS = (656, 160, 106, 378)  # the column of the seven buttons
PRINTER = (632 + 32, 544 + 35)  # the printer picture
LINK = (32 + 112, 592 + 20)  # "Volver al menú principal"


def button(number):
    """The middle of Command1 ("Círculos") to Command7 ("Borrar todo")."""
    return 656 + 52, 160 + 56 * (number - 1) + 20


CIRCLES, FILLED_CIRCLES, BOXES, FILLED_BOXES, LINES, DOTS, CLEAR = range(1, 8)


def park_pointer():
    desktop.run("xdotool", "mousemove", "1590", "1190")
    time.sleep(0.4)


class Picture:
    """Rows of (red, green, blue): a window's client area from the frame buffer, or a PPM."""

    def __init__(self, rows):
        self.rows = rows
        self.height = len(rows)
        self.width = len(rows[0]) if rows else 0

    @classmethod
    def of_window(cls, window):
        left, top, width, height = window.geometry()
        frame = desktop.Framebuffer()
        step = frame.bits_per_pixel // 8
        rows = []
        for y in range(top, top + height):
            start = frame.offset + y * frame.bytes_per_line + left * step
            row = frame.data[start:start + width * step]
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), step)])
        return cls(rows)

    @classmethod
    def of_ppm(cls, path):
        with open(path, "rb") as f:
            data = f.read()
        fields, at = [], 0
        while len(fields) < 4:  # P6, width, height, maximum, each after blanks
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        at += 1
        width, height = int(fields[1]), int(fields[2])
        rows = []
        for y in range(height):
            row = data[at + y * width * 3:at + (y + 1) * width * 3]
            rows.append([tuple(row[i:i + 3]) for i in range(0, len(row), 3)])
        return cls(rows)

    def pixel(self, x, y):
        return self.rows[y][x]

    def uniform(self, x, y, reach=3):
        """Whether the pixels around (x, y) all have its colour."""
        colour = self.rows[y][x]
        return all(self.rows[v][u] == colour
                   for v in range(max(y - reach, 0), min(y + reach + 1, self.height))
                   for u in range(max(x - reach, 0), min(x + reach + 1, self.width)))

    def differences(self, other, leave_out=None):
        return [(x, y) for y in range(self.height) for x in range(self.width)
                if not (leave_out and screens.inside(leave_out, x, y)) and self.rows[y][x] != other.rows[y][x]]


def close(a, b, tolerance=28):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class DrawingBoard(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)

    def open_board(self, env=None):
        program = desktop.Program(env=env)
        self.addCleanup(program.stop)
        program.window(TITLE).click(*ARROW)
        menu = program.window_at(TITLE, (109, 82))
        menu.click(*GIRL)
        board = program.window(BOARD)
        self.assertEqual(board.geometry(), (119, 83) + BOARD_SIZE)
        return program, menu, board

    def draw(self, board):
        for number, times in ((FILLED_BOXES, 6), (FILLED_CIRCLES, 4), (CIRCLES, 2), (BOXES, 2), (LINES, 3), (DOTS, 2)):
            for _ in range(times):
                board.click(*button(number))
        park_pointer()

    def boxes_over(self, program, board):
        """The program's other windows with the board's title: the message box."""
        return [w for w in program.windows(BOARD) if w.id != board.id]

    def printer_queue(self):
        queue, folder = os.environ.get("VELURIO_PRINTER"), os.environ.get("VELURIO_PDF_DIR")
        if not (queue and folder):
            if os.environ.get("CI"):
                self.fail("no test printer: VELURIO_PRINTER and VELURIO_PDF_DIR unset")
            self.skipTest("run through tools/run_tests.sh as root (no test printer)")
        return queue, folder

    def test_prints_the_board_as_shown_on_the_default_printer(self):
        queue, folder = self.printer_queue()
        program, _, board = self.open_board()
        self.draw(board)
        shown = Picture.of_window(board)
        jobs_before = self.completed_jobs(queue)
        clicked = time.time()
        board.click(*PRINTER)
        park_pointer()
        desktop.wait_until(lambda: self.completed_jobs(queue) - jobs_before, 90, 0.25, what="the print job")
        pdf = desktop.wait_until(lambda: self.newest_pdf(folder, clicked), 10, what="the printed PDF")
        self.addCleanup(os.unlink, pdf)
        page = self.page_image(pdf)

        # The board on the page: everything that is not white paper. A landscape page may come
        # out as a portrait sheet with the board turned a quarter.
        marked = [(x, y) for y in range(page.height) for x in range(page.width) if page.pixel(x, y) != (255, 255, 255)]
        left, top = min(x for x, _ in marked), min(y for _, y in marked)
        width = max(x for x, _ in marked) - left + 1
        height = max(y for _, y in marked) - top + 1
        turned = width < height
        long_side, short_side = max(width, height), min(width, height)
        self.assertAlmostEqual(long_side / short_side, BOARD_SIZE[0] / BOARD_SIZE[1], delta=0.02)
        self.assertGreater(long_side, 1200, "the board fills the page")

        def on_page(x, y, turn):
            u, v = (x + 0.5) / BOARD_SIZE[0], (y + 0.5) / BOARD_SIZE[1]
            u, v = {0: (u, v), 90: (1 - v, u), 180: (1 - u, 1 - v), 270: (v, 1 - u)}[turn]
            return page.pixel(left + int(u * width), top + int(v * height))

        back = Counter(p for row in shown.rows for p in row).most_common(1)[0][0]
        samples = []
        for y in range(4, BOARD_SIZE[1] - 4, 6):
            for x in range(4, BOARD_SIZE[0] - 4, 6):
                if shown.uniform(x, y):
                    samples.append((x, y, shown.pixel(x, y)))
        kinds = Counter("back" if c == back else "button" if c == BUTTON_FACE else "figure or picture"
                        for _, _, c in samples)
        self.assertGreater(kinds["back"], 500)
        self.assertGreater(kinds["button"], 50)
        self.assertGreater(kinds["figure or picture"], 200)
        wrong = {turn: [((x, y), c, on_page(x, y, turn)) for x, y, c in samples if not close(on_page(x, y, turn), c)]
                 for turn in ((90, 270) if turned else (0, 180))}
        turn = min(wrong, key=lambda t: len(wrong[t]))
        self.assertEqual(wrong[turn], [], "the page shows what the board showed")

        self.assertEqual(Picture.of_window(board).differences(shown), [], "printing leaves the board as it was")
        self.assertEqual(self.boxes_over(program, board), [], "no dialog, no message")
        program.stop()
        self.assertEqual(program.output(), "")

    def completed_jobs(self, queue):
        listing = desktop.run("lpstat", "-W", "completed", "-o", queue, check=False)
        return {line.split()[0] for line in listing.splitlines() if line.strip()}

    @staticmethod
    def newest_pdf(folder, since):
        if not os.path.isdir(folder):
            return None
        pdfs = [os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".pdf")]
        pdfs = [p for p in pdfs if os.path.getmtime(p) >= since - 1 and os.path.getsize(p) > 0]
        return max(pdfs, key=os.path.getmtime) if pdfs else None

    @staticmethod
    def page_image(pdf):
        out = tempfile.mktemp(dir=os.environ.get("VELURIO_TEST_WORK"))
        subprocess.run(["pdftoppm", "-r", "150", "-singlefile", pdf, out], check=True)
        picture = Picture.of_ppm(out + ".ppm")
        os.unlink(out + ".ppm")
        return picture

    def assert_print_refused(self, program, board):
        """A click on the printer opens the message box; after OK the board is as it was and
        still answers its buttons."""
        self.draw(board)
        before = Picture.of_window(board)
        board.click(*PRINTER)
        box = desktop.wait_until(lambda: self.boxes_over(program, board), what="the message box")[0]
        desktop.key("Return")
        desktop.wait_until(lambda: not box.viewable(), what="the message box to close")
        park_pointer()
        self.assertIsNone(program.process.poll(), "the program goes on")
        self.assertEqual(Picture.of_window(board).differences(before, leave_out=BUTTONS), [],
                         "the board keeps what it shows")
        board.click(*button(CLEAR))
        park_pointer()
        cleared = Picture.of_window(board)
        self.assertNotEqual(cleared.differences(before, leave_out=BUTTONS), [], "and still answers its buttons")

    def test_without_a_printer_the_board_stays_and_the_program_goes_on(self):
        program, _, board = self.open_board(env={"CUPS_SERVER": "/nonexistent"})
        self.assert_print_refused(program, board)

    def test_a_default_printer_that_refuses_jobs_gets_none(self):
        queue, folder = self.printer_queue()
        for refuse, allow in (("cupsdisable", "cupsenable"), ("cupsreject", "cupsaccept")):
            with self.subTest(refuse):
                desktop.run(refuse, queue)
                program = None
                try:
                    program, _, board = self.open_board()
                    jobs_before = self.completed_jobs(queue)
                    clicked = time.time()
                    self.assert_print_refused(program, board)
                    self.assertEqual(desktop.run("lpstat", "-o", queue, check=False).strip(), "", "no job waits")
                    self.assertEqual(self.completed_jobs(queue), jobs_before, "no job was printed")
                    self.assertIsNone(self.newest_pdf(folder, clicked), "no PDF")
                    program.stop()
                    self.assertEqual(program.output(), "")
                finally:
                    # Whatever happened, the tests after this one find the queue empty and taking jobs.
                    if program:
                        program.stop()
                    desktop.run("cancel", "-a", queue, check=False)
                    desktop.run(allow, queue)

    def test_every_visit_from_the_menu_begins_with_an_empty_board(self):
        program, menu, board = self.open_board()
        park_pointer()
        empty = Picture.of_window(board)
        self.draw(board)
        self.assertNotEqual(Picture.of_window(board).differences(empty, leave_out=BUTTONS), [])
        board.click(*LINK)
        desktop.wait_until(lambda: not board.viewable(), what="the board to hide")
        menu.click(*GIRL)
        desktop.wait_until(lambda: board.viewable(), what="the board again")
        park_pointer()
        time.sleep(0.3)
        self.assertEqual(Picture.of_window(board).differences(empty, leave_out=BUTTONS), [])


if __name__ == "__main__":
    unittest.main()
