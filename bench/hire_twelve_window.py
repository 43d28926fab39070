#!/usr/bin/env python3
"""Fast mode in the window: hires twelve wrestlers through their profiles (each
profile's skill bars pause ten times) in the real window under Xvfb, clicked by
xdotool, with fast = off and fast = on, and prints the wall times and their ratio.

    bench/hire_twelve_window.py [BUILD/bn4400] [--runs N]

Each click waits until the game waits for the pointer again (see
window_game.py). The time runs from the first click on HIRE A WRESTLER to the
main screen after the twelfth signing. Needs Xvfb and xdotool.
"""
import argparse
import os
import time

from window_game import OPENING, Display, WindowGame

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("game", nargs="?", default=os.path.join(here, "..", "build", "bn4400"))
parser.add_argument("--runs", type=int, default=2)
args = parser.parse_args()

display = Display()


def hire_twelve(fast):
    game = WindowGame(display, args.game, "fast = %s\n" % ("on" if fast else "off"))
    try:
        for x, y in OPENING:
            game.click(x, y)
        start = time.monotonic()
        for _ in range(12):
            game.click(320, 250)  # HIRE A WRESTLER
            game.click(100, 52)   # the first of the list: his profile, with the skill bars
            game.click(473, 422)  # YES
        game.next_wait()          # the main screen again
        took = time.monotonic() - start
        pauses = game.lines("delay")
    finally:
        game.close()
    return took, pauses


try:
    best = {}
    for _ in range(args.runs):
        for fast in (False, True):
            took, pauses = hire_twelve(fast)
            best[fast] = min(best.get(fast, took), took)
            print("fast = %-3s  %6.2f s  (%d pauses)" % ("on" if fast else "off", took, pauses), flush=True)
    print("hiring twelve through their profiles: %.2f s normal, %.2f s fast, ratio %.1f"
          % (best[False], best[True], best[False] / best[True]))
finally:
    display.close()
