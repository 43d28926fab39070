#!/usr/bin/env python3
"""Idle CPU of the game's window: starts the game in the real window under Xvfb
with the companion panel shown, and again hidden, clicks its way to the main
screen of a new game, then leaves it waiting and reads from /proc the CPU time
the process used meanwhile. Prints the figure for each.

    bench/idle_window.py [BUILD/bn4400] [--seconds N]

Needs Xvfb and xdotool (see window_game.py).
"""
import argparse
import os
import time

from window_game import OPENING, Display, WindowGame

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("game", nargs="?", default=os.path.join(here, "..", "build", "bn4400"))
parser.add_argument("--seconds", type=float, default=20.0)
args = parser.parse_args()

ticks = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def idle(display, panel):
    game = WindowGame(display, args.game, "panel = %s\n" % ("on" if panel else "off"))
    try:
        for x, y in OPENING:
            game.click(x, y)
        game.next_wait()  # the main screen
        time.sleep(1.0)
        before = cpu_seconds(game.process.pid)
        time.sleep(args.seconds)
        return cpu_seconds(game.process.pid) - before
    finally:
        game.close()


display = Display()
try:
    for panel in (True, False):
        used = idle(display, panel)
        print("panel %-3s: %.2f s of CPU in %.0f s waiting at the main screen (%.2f %%)"
              % ("on" if panel else "off", used, args.seconds, 100.0 * used / args.seconds), flush=True)
finally:
    display.close()
