#!/usr/bin/env python3
"""Prints how long the real program takes, on a virtual desktop of its own, from exec until
the title screen is mapped and painted, its resident memory then, and how long the main menu
takes to appear after a click: the first time, and later. Figures, not a test: it never fails
on a slow machine.

    python3 benchmarks/startup_and_menu.py build/bin/velurio [runs]
"""

import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/velurio")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 10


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


def wait_for(condition, seconds=10.0):
    deadline = time.perf_counter() + seconds
    while time.perf_counter() < deadline:
        if condition():
            return time.perf_counter()
        time.sleep(0.0005)
    raise RuntimeError("timed out")


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click_at(x, y):
    """Presses, then releases; returns when the release was launched. The program acts on the
    release, which xdotool sends within its own start-up time (measured below)."""
    xdotool("mousemove", str(x), str(y))
    xdotool("mousedown", "1")
    launched = time.perf_counter()
    subprocess.Popen(["xdotool", "mouseup", "1"])
    return launched


def xdotool_start_ms(runs=10):
    times = []
    for _ in range(runs):
        began = time.perf_counter()
        xdotool("mousemove", "1599", "1199")
        times.append((time.perf_counter() - began) * 1000)
    return statistics.median(times)


def main():
    work = tempfile.mkdtemp(prefix="velurio-bench")
    display_file = os.path.join(work, "display")
    with open(display_file, "w+") as displayfd:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(displayfd.fileno()), "-screen", "0", "1600x1200x24",
                                 "-fbdir", work, "-nolisten", "tcp"], pass_fds=[displayfd.fileno()],
                                stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.getsize(display_file) > 0)
    with open(display_file) as f:
        os.environ["DISPLAY"] = ":" + f.read().split()[0]
    screen = Screen(os.path.join(work, "Xvfb_screen0"))
    title_pixel, menu_pixel, arrow = (122, 79), (112, 85), (120 + 757, 77 + 588)
    drummers, back_link = (109 + 10 + 678, 82 + 10 + 520), (103 + 184, 83 + 584)

    starts, memories, first_menus, later_menus = [], [], [], []
    try:
        for _ in range(RUNS):
            began = time.perf_counter()
            program = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            painted = wait_for(lambda: screen.pixel(*title_pixel) == (255, 255, 255))
            starts.append((painted - began) * 1000)
            memories.append(resident_kib(program.pid) / 1024)
            time.sleep(0.3)
            menu_colour_before = screen.pixel(*menu_pixel)
            clicked = click_at(*arrow)
            shown = wait_for(lambda: screen.pixel(*menu_pixel) != menu_colour_before)
            first_menus.append((shown - clicked) * 1000)
            menu_colour = screen.pixel(*menu_pixel)
            time.sleep(0.3)
            click_at(*drummers)
            wait_for(lambda: screen.pixel(*menu_pixel) != menu_colour)
            time.sleep(0.3)
            clicked = click_at(*back_link)
            shown = wait_for(lambda: screen.pixel(*menu_pixel) == menu_colour)
            later_menus.append((shown - clicked) * 1000)
            program.kill()
            program.wait()
            time.sleep(0.2)
        overhead = xdotool_start_ms()
    finally:
        xvfb.kill()

    def report(what, values, unit):
        print("%-42s median %7.1f %s  (min %.1f, max %.1f, %d runs)" % (
            what, statistics.median(values), unit, min(values), max(values), len(values)))

    report("exec to the title screen painted", starts, "ms")
    report("resident memory at the painted title", memories, "MiB")
    report("arrow click to the menu painted, first", first_menus, "ms")
    report("link click to the menu painted, later", later_menus, "ms")
    print("(the two click figures include up to %.1f ms of xdotool's own start-up)" % overhead)


if __name__ == "__main__":
    main()
