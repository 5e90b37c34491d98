#!/usr/bin/env python3
"""Start-up of the suite's programs as the user sees it: the time from
starting a program to its first window painted on an X display, beside the
bare window of zuv_first_window, measured the same way in one run.

Run from the build folder under a virtual display, for example:
    Xvfb :47 -screen 0 1280x1024x24 -br &
    DISPLAY=:47 ../bench/startup/first_paint.py --runs 15

A window counts as painted once a pixel of it is no longer the display's
black background. Each program runs in a fresh copy of the staged
installation folder whose database has been through the first-run setup and
holds a committed day (so the settings tools and the re-print tool open
their windows, as they do for a user), and is ended as soon as its window is
painted."""

import argparse
import ctypes
import os
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]

# A window may go away between listing and reading it: such errors are not
# worth stopping for.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))


def top_windows(display, root):
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return []
    windows = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    return windows


def painted(display, window):
    """Whether a viewable window shows anything but black on a grid of points."""
    attributes = WindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return False
    if attributes.map_state != IS_VIEWABLE or attributes.width < 50 or attributes.height < 50:
        return False
    image = x11.XGetImage(display, window, 0, 0, attributes.width, attributes.height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    try:
        for i in range(1, 8):
            for j in range(1, 8):
                if x11.XGetPixel(image, attributes.width * i // 8, attributes.height * j // 8) & 0xFFFFFF:
                    return True
        return False
    finally:
        x11.XFree(image)  # the image structure; its pixels go with the display's next free


def first_paint(display, root, program, folder, timeout):
    # The run's own work folder: a program ended at once leaves its copies there.
    environment = dict(os.environ, ZUV_WORK_DIR=os.path.join(folder, "work"))
    before = set(top_windows(display, root))
    start = time.monotonic()
    process = subprocess.Popen(program, cwd=folder, env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        while time.monotonic() - start < timeout:
            for window in top_windows(display, root):
                if window not in before and painted(display, window):
                    return time.monotonic() - start
            if process.poll() is not None and process.returncode != 0:
                return None
            time.sleep(0.001)
        return None
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()
        # Children the program started (the launcher starts nothing at start).
        time.sleep(0.05)


def set_up(folder):
    """The staged database as a user has it after the first-run setup and a
    committed day: the setup marked done, and a nutrition direction beside
    the shipped work list and settings row."""
    with sqlite3.connect(os.path.join(folder, "temp.mdb")) as db:
        db.execute("UPDATE sokutei SET Thigh = 'AlreadyDone' WHERE rowid = (SELECT min(rowid) FROM sokutei)")
        db.execute("INSERT INTO \"18\" (\"Date\") VALUES (date('now', '-1 day'))")
    db.close()


TOOLS = ["liftstyles", "mealplanner", "movelist", "restdays", "syncfolders", "targetpicker"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=".", help="the build folder (default: the current folder)")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--only", nargs="+", metavar="PROGRAM",
                        help="measure only these programs (the bare window is always measured beside them)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = [("bare window", [os.path.join(build, "bench/startup/zuv_first_window"), "--stay"]),
                ("launcher", [os.path.join(build, "launcher/launcher")]),
                ("trainer", [os.path.join(build, "trainer/trainer")]),
                ("charts", [os.path.join(build, "charts/charts")]),
                ("lastsheets", [os.path.join(build, "lastsheets/lastsheets")])]
    programs += [(tool, [os.path.join(build, "tools", tool, tool)]) for tool in TOOLS]
    if args.only:
        unknown = set(args.only) - {name for name, _ in programs}
        if unknown:
            sys.exit(f"no such program: {', '.join(sorted(unknown))}")
        programs = [(name, program) for name, program in programs if name == "bare window" or name in args.only]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display: set DISPLAY (e.g. to a virtual one made by Xvfb -br)")
    root = x11.XDefaultRootWindow(display)
    print(f"load average {os.getloadavg()[0]:.2f}; {args.runs} runs each, median and spread in ms")

    times = {name: [] for name, _ in programs}
    with tempfile.TemporaryDirectory(prefix="zuv-first-paint-") as scratch:
        for run in range(args.runs):
            # Interleaved runs, so a change of the machine's load falls on every program alike.
            for name, program in programs:
                folder = os.path.join(scratch, f"{run}-{name.replace(' ', '-')}")
                shutil.copytree(os.path.join(build, "stage"), folder)
                set_up(folder)
                seconds = first_paint(display, root, program, folder, args.timeout)
                if seconds is None:
                    sys.exit(f"{name}: no painted window within {args.timeout} s")
                times[name].append(seconds * 1000)
                shutil.rmtree(folder)

    bare = statistics.median(times["bare window"])
    for name, _ in programs:
        values = sorted(times[name])
        median = statistics.median(values)
        print(f"{name:12s} {median:8.1f}  ({values[0]:.1f} .. {values[-1]:.1f})  {median / bare:5.2f}x the bare window")


if __name__ == "__main__":
    main()
