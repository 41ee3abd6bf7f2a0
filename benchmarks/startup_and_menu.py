#!/usr/bin/env python3
"""Prints how fast the real program comes up and how much memory it holds, on a virtual
desktop of its own with a session bus and a sound server with a null sink:

- exec until the title screen is mapped and painted, beside an empty Qt widget window of the
  same size started the same way;
- the first and a later showing of each of the nine activities from the menu (click to the
  screen painted);
- resident memory at the painted title, and three seconds after every screen has been shown
  once, with its anonymous, file-backed and shared parts.

Figures, not a test: it never fails on a slow machine.

    python3 benchmarks/startup_and_menu.py build/bin/velurio [runs]
"""

import ctypes
import mmap
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import screens  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/velurio")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
EMPTY_WINDOW = os.path.join(os.path.dirname(PROGRAM), "velurio_empty_window")

TITLE, MENU = (120, 77), (109, 82)
WHITE = (255, 255, 255)

# activity picture: (its first screen's client area on the desktop, that screen's back-to-menu link in twips)
ACTIVITIES = {
    "Picture3": ((108, 90), (1080, 8040, 2295, 855)),
    "Picture4": ((105, 93), (360, 8760, 3615, 495)),
    "Picture5": ((111, 83), (8280, 9000, 3615, 495)),
    "Picture6": ((113, 85), (960, 8880, 3615, 495)),
    "Picture7": ((103, 83), (960, 8520, 3615, 495)),
    "Picture8": ((120, 85), (360, 8880, 3615, 495)),
    "Picture9": ((120, 85), (360, 8760, 3615, 495)),
    "Picture10": ((119, 91), (360, 8760, 3615, 495)),
    "Picture11": ((119, 83), (480, 8880, 3375, 615)),
}

# The further pages, so that every screen is shown once: from an area's first screen, its
# forward arrows (client area, arrow in twips), then the last page's back-to-menu link.
PAGES = {
    "Picture3": [((108, 90), (10080, 8040, 630, 615)), ((108, 98), (10440, 7920, 630, 615)),
                 ((115, 98), (1320, 8040, 2295, 855))],
    "Picture10": [((119, 91), (11040, 8520, 630, 615)), ((119, 83), (10800, 8280, 630, 615)),
                  ((103, 83), (120, 8640, 3615, 495))],
    "Picture7": [((103, 83), (11160, 8400, 630, 615)), ((103, 91), (600, 8520, 3615, 495))],
}
CONFIRMATION = (338, 256)


class Screen:
    """Xvfb's frame buffer, mapped: a pixel can be read as soon as the server draws it."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        self.offset = fields[0] + fields[19] * 12
        self.bytes_per_line = fields[12]

    def pixel(self, x, y):
        at = self.offset + y * self.bytes_per_line + x * 4
        blue, green, red = self.map[at], self.map[at + 1], self.map[at + 2]
        return red, green, blue


class Pointer:
    """Real X input through XTest on one open connection, so that no tool's start-up counts."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(display.encode()))
        if not self.display:
            raise RuntimeError("cannot open " + display)

    def click(self, x, y):
        """Moves, presses and releases; returns when the release has gone to the server."""
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.x11.XFlush(self.display)
        time.sleep(0.02)
        self.xtest.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x11.XFlush(self.display)
        return time.perf_counter()


def wait_for(condition, seconds=10.0):
    deadline = time.perf_counter() + seconds
    while time.perf_counter() < deadline:
        if condition():
            return time.perf_counter()
        time.sleep(0.0005)
    raise RuntimeError("timed out")


def memory_mib(pid):
    """VmRSS and its anonymous, file-backed and shared parts, in MiB."""
    wanted = ("VmRSS", "RssAnon", "RssFile", "RssShmem")
    found = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            key = line.split(":")[0]
            if key in wanted:
                found[key] = int(line.split()[1]) / 1024
    return [found.get(key, 0.0) for key in wanted]


def start_services(work):
    """Xvfb with a frame buffer file, a session bus, and a sound server with a null sink."""
    read, write = os.pipe()
    processes = [subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                                   "-fbdir", work, "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)]
    os.close(write)
    with os.fdopen(read) as number:
        os.environ["DISPLAY"] = ":" + number.readline().strip()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes.append(bus)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
    socket = os.path.join(work, "pulse.sock")
    processes.append(subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % socket,
         "--load=module-null-sink sink_name=bench_null rate=44100"],
        env=dict(os.environ, HOME=work), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    os.environ["PULSE_SERVER"] = "unix:" + socket
    wait_for(lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0)
    return processes


def start_until_painted(screen, executable):
    began = time.perf_counter()
    process = subprocess.Popen([executable], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    painted = wait_for(lambda: screen.pixel(TITLE[0] + 2, TITLE[1] + 2) == WHITE)
    return process, (painted - began) * 1000


def stop(process, screen):
    process.kill()
    process.wait()
    wait_for(lambda: screen.pixel(TITLE[0] + 2, TITLE[1] + 2) != WHITE)
    time.sleep(0.1)


def show_by_click(screen, pointer, at, probe):
    """Clicks, then waits until the pixel at the probe changes: the new screen's first frame."""
    before = screen.pixel(*probe)
    clicked = pointer.click(*at)
    shown = wait_for(lambda: screen.pixel(*probe) != before)
    time.sleep(0.15)
    return (shown - clicked) * 1000


def on(origin, twips):
    x, y = screens.centre(*twips)
    return origin[0] + x, origin[1] + y


def tour(screen, pointer, first, later, menu_first):
    """Every activity from the menu, twice; then every other screen once."""
    menu_probe = (MENU[0] + 3, MENU[1] + 3)
    menu_first.append(show_by_click(screen, pointer, on(TITLE, (11040, 8520, 630, 615)), menu_probe))
    for name, (origin, link) in ACTIVITIES.items():
        picture = tuple(m + p for m, p in zip(MENU, screens.activity_point(name)))
        probe = (origin[0] + 3, origin[1] + 3)
        first[name].append(show_by_click(screen, pointer, picture, probe))
        show_by_click(screen, pointer, on(origin, link), menu_probe)
        later[name].append(show_by_click(screen, pointer, picture, probe))
        show_by_click(screen, pointer, on(origin, link), menu_probe)
    for name, steps in PAGES.items():
        pointer.click(*(m + p for m, p in zip(MENU, screens.activity_point(name))))
        time.sleep(0.3)
        for origin, arrow_or_link in steps:
            pointer.click(*on(origin, arrow_or_link))
            time.sleep(0.3)
    pointer.click(*(m + p for m, p in zip(MENU, screens.LIGHT_SWITCH)))
    time.sleep(0.3)
    pointer.click(*on(CONFIRMATION, (2400, 1080, 735, 735)))  # "No"
    time.sleep(0.3)


def main():
    build = os.path.dirname(os.path.dirname(PROGRAM))
    if not os.path.exists(EMPTY_WINDOW):
        subprocess.run(["cmake", "--build", build, "--target", "velurio_empty_window"], check=True,
                       stdout=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="velurio-bench")
    services = start_services(work)
    try:
        screen = Screen(os.path.join(work, "Xvfb_screen0"))
        pointer = Pointer(os.environ["DISPLAY"])
        starts, empties, at_title, after_all, menu_first = [], [], [], [], []
        first = {name: [] for name in ACTIVITIES}
        later = {name: [] for name in ACTIVITIES}
        for _ in range(RUNS):
            empty, millis = start_until_painted(screen, EMPTY_WINDOW)
            empties.append(millis)
            stop(empty, screen)
            program, millis = start_until_painted(screen, PROGRAM)
            starts.append(millis)
            at_title.append(memory_mib(program.pid))
            time.sleep(2.0)  # the opening cue plays on; the arrow stops it
            tour(screen, pointer, first, later, menu_first)
            time.sleep(3.0)
            after_all.append(memory_mib(program.pid))
            stop(program, screen)
    finally:
        for process in services:
            process.kill()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)

    def report(what, values, unit="ms"):
        print("%-50s median %7.1f %s  (min %.1f, max %.1f, %d runs)" % (
            what, statistics.median(values), unit, min(values), max(values), len(values)))

    report("exec to the title screen mapped and painted", starts)
    report("exec to an empty Qt widget window painted", empties)
    print("%-50s %7.2f" % ("  the title against the empty window (medians)", statistics.median(starts) / statistics.median(empties)))
    report("arrow click to the menu painted, first", menu_first)
    for name, (caption, *_) in zip(ACTIVITIES, (screens.ACTIVITIES[n][2:] for n in ACTIVITIES)):
        report("  %s, first showing" % caption, first[name])
        report("  %s, later showing" % caption, later[name])
    every_first = [statistics.median(first[name]) for name in ACTIVITIES]
    print("%-50s median %7.1f ms  (slowest activity %.1f)" % ("first showing of an activity", statistics.median(every_first), max(every_first)))
    for index, part in enumerate(("resident", "  anonymous", "  file-backed", "  shared")):
        report("%s memory at the painted title" % part, [m[index] for m in at_title], "MiB")
    for index, part in enumerate(("resident", "  anonymous", "  file-backed", "  shared")):
        report("%s memory, every screen shown once" % part, [m[index] for m in after_all], "MiB")


if __name__ == "__main__":
    main()
