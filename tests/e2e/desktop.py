"""The real program on the test desktop: start it, find its windows, click and type with
real X input, read the screen's pixels and hear what it plays."""

import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest

PROGRAM = os.environ.get("VELURIO_PROGRAM", "")
CUE_NAMES = ["comienzo.wav", "adios.wav", "tambores.wav", "elefante.wav", "OKAY!.wav", "wah.wav", "fx 90.wav"]


def need_desktop(test_case):
    missing = [v for v in ("DISPLAY", "PULSE_SERVER", "VELURIO_FRAMEBUFFER") if not os.environ.get(v)]
    if missing and os.environ.get("CI"):
        test_case.fail("no test desktop: %s unset" % ", ".join(missing))
    if missing:
        raise unittest.SkipTest("run through tools/run_tests.sh (missing %s)" % ", ".join(missing))


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def wait_until(condition, seconds=10.0, step=0.05, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


class Program:
    """The program as built, or a copy of it in a folder of its own, or a given executable."""

    def __init__(self, folder=None, cues=True, env=None, executable=None, args=(), wrapper=()):
        if folder:
            os.makedirs(folder, exist_ok=True)
            shutil.copy2(PROGRAM, os.path.join(folder, "velurio"))
            if cues:
                for name in CUE_NAMES:
                    shutil.copy2(os.path.join(os.path.dirname(PROGRAM), name), folder)
            executable = os.path.join(folder, "velurio")
        executable = executable or PROGRAM
        environment = dict(os.environ)
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        self.process = subprocess.Popen([*wrapper, executable, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        stdin=subprocess.DEVNULL, env=environment)
        self.pid = self.process.pid  # the program's own, where a wrapper starts it
        self.started = time.monotonic()

    def window(self, title, seconds=10.0):
        return wait_until(lambda: find_window(title, self.pid), seconds, what="window " + title)

    def gone(self, title):
        return find_window(title, self.pid) is None

    def windows(self, title):
        return find_windows(title, self.pid)

    def window_at(self, title, place, seconds=10.0):
        """The window of that title whose client area stands at place (left, top, and the size
        too if given): screens that share a title are told apart by where they stand."""
        def shown():
            window = find_window(title, self.pid)
            return window if window and window.geometry()[:len(place)] == tuple(place) else None
        return wait_until(shown, seconds, what="%s at %s" % (title, place))

    def close_praise(self, title):
        """The praise box of that title, closed with Enter as a child would."""
        self.window(title, 5)
        key("Return")
        wait_until(lambda: self.gone(title), 5, what="the praise box to close")

    def wait_exit(self, seconds=10.0):
        return self.process.wait(timeout=seconds)

    def output(self):
        out, err = self.process.communicate(timeout=5)
        return out.decode() + err.decode()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def sound_streams(self):
        """The program's playback streams on the sound server."""
        listing = run("pactl", "list", "sink-inputs")
        return [block for block in listing.split("\n\n")
                if re.search(r'application\.process\.id = "%d"' % self.pid, block)]


class Window:
    def __init__(self, window_id):
        self.id = window_id

    def geometry(self):
        """Client area: (left, top, width, height) on the desktop."""
        info = run("xwininfo", "-id", str(self.id))
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"))

    def viewable(self):
        return "IsViewable" in run("xwininfo", "-id", str(self.id), check=False)

    def to_desktop(self, x, y):
        left, top, _, _ = self.geometry()
        return left + x, top + y

    def click(self, x, y):
        dx, dy = self.to_desktop(x, y)
        run("xdotool", "mousemove", str(dx), str(dy))
        time.sleep(0.05)
        run("xdotool", "click", "1")
        time.sleep(0.15)

    def move(self, x, y):
        dx, dy = self.to_desktop(x, y)
        run("xdotool", "mousemove", str(dx), str(dy))
        time.sleep(0.1)

    def drag(self, start, end, steps=8):
        self.press(*start)
        self.glide(*end, steps=steps)
        self.release()

    def press(self, x, y):
        """The left button held down at a point."""
        self.pointer = self.to_desktop(x, y)
        run("xdotool", "mousemove", *map(str, self.pointer))
        time.sleep(0.05)
        run("xdotool", "mousedown", "1")

    def glide(self, x, y, steps=8):
        """The pointer moved from where it was pressed or glided last to a point, step by step."""
        (dx, dy), (ex, ey) = self.pointer, self.to_desktop(x, y)
        for step in range(1, steps + 1):
            run("xdotool", "mousemove", str(dx + (ex - dx) * step // steps), str(dy + (ey - dy) * step // steps))
            time.sleep(0.03)
        self.pointer = (ex, ey)

    def release(self):
        run("xdotool", "mouseup", "1")
        time.sleep(0.2)

    def pixel(self, x, y):
        dx, dy = self.to_desktop(x, y)
        return Framebuffer().pixel(dx, dy)


def find_windows(title, pid):
    """Every window of the process with that title that is on the desktop now."""
    ids = run("xdotool", "search", "--all", "--pid", str(pid), "--name", "^%s$" % re.escape(title), check=False).split()
    return [window for window in map(Window, map(int, ids)) if window.viewable()]


def find_window(title, pid):
    windows = find_windows(title, pid)
    return windows[0] if windows else None


def key(name):
    run("xdotool", "key", name)
    time.sleep(0.1)


def type_text(text):
    run("xdotool", "type", "--delay", "20", text)
    time.sleep(0.1)


class Framebuffer:
    """Xvfb's screen as the XWD file it keeps (-fbdir): pixels without a screenshot tool."""

    def __init__(self, path=None):
        with open(path or os.environ["VELURIO_FRAMEBUFFER"], "rb") as f:
            self.data = f.read()
        fields = struct.unpack(">25I", self.data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        self.bits_per_pixel, self.bytes_per_line, colours = fields[11], fields[12], fields[19]
        self.offset = header_size + colours * 12

    def pixel(self, x, y):
        at = self.offset + y * self.bytes_per_line + x * (self.bits_per_pixel // 8)
        blue, green, red = self.data[at], self.data[at + 1], self.data[at + 2]
        return red, green, blue

    def save_png(self, path, box=None):
        """For a person to look at: the desktop (or a box of it) as a PNG, through ImageMagick."""
        left, top, width, height = box or (0, 0, self.width, self.height)
        rows = bytearray()
        for y in range(top, top + height):
            for x in range(left, left + width):
                rows += bytes(self.pixel(x, y))
        with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
            ppm.write(b"P6 %d %d 255\n" % (width, height) + bytes(rows))
        run("convert", ppm.name, path)
        os.unlink(ppm.name)


class Shot:
    """A window's pixels, taken from the frame buffer at one moment."""

    def __init__(self, window):
        self.left, self.top, self.width, self.height = window.geometry()
        frame = Framebuffer()
        step = frame.bits_per_pixel // 8
        self.rows = []
        for y in range(self.top, self.top + self.height):
            start = frame.offset + y * frame.bytes_per_line + self.left * step
            row = frame.data[start:start + self.width * step]
            self.rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), step)])

    def pixel(self, x, y):
        return self.rows[y][x]

    def points(self, rect):
        left, top, width, height = rect
        return [(x, y) for y in range(top, top + height) for x in range(left, left + width)]


def park_pointer():
    # Away from every window, so that the pointer is not in the picture.
    run("xdotool", "mousemove", "1590", "1190")
    time.sleep(0.4)


class Recorder:
    """Records the null sink's monitor: what the program played."""

    def __init__(self):
        self.path = tempfile.mktemp(suffix=".wav", dir=os.environ.get("VELURIO_TEST_WORK"))
        self.process = subprocess.Popen(["parecord", "--device=velurio_null.monitor", "--file-format=wav",
                                         "--channels=1", self.path], stderr=subprocess.DEVNULL)
        time.sleep(0.3)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=5)
        return self

    def peak(self):
        """The highest absolute sample of the recording, 0 to 1."""
        stats = subprocess.run(["sox", self.path, "-n", "stat"], capture_output=True, text=True).stderr
        match = re.search(r"Maximum amplitude:\s+(-?[\d.]+)", stats)
        low = re.search(r"Minimum amplitude:\s+(-?[\d.]+)", stats)
        return max(abs(float(match.group(1))), abs(float(low.group(1)))) if match and low else 0.0


def work_folder(name):
    return tempfile.mkdtemp(prefix=name, dir=os.environ.get("VELURIO_TEST_WORK"))
