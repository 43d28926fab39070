#!/usr/bin/env python3
"""Fast mode in the window: hires twelve wrestlers through their profiles (each
profile's skill bars pause ten times) in the real window under Xvfb, clicked by
xdotool, with fast = off and fast = on, and prints the wall times and their ratio.

    bench/hire_twelve_window.py [BUILD/bn4400] [--runs N]

Each click waits until the game waits for the pointer again (its transcript,
BN4400_TRACE, gets a new wait line), as a player waits for the screen; a click
during a pause would be dropped. The time runs from the first click on HIRE A
WRESTLER to the main screen after the twelfth signing. Needs Xvfb and xdotool.
"""
import argparse
import os
import shutil
import subprocess
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
parser = argparse.ArgumentParser()
parser.add_argument("game", nargs="?", default=os.path.join(here, "..", "build", "bn4400"))
parser.add_argument("--runs", type=int, default=2)
args = parser.parse_args()

read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
os.close(write_end)
display = ":" + os.read(read_end, 64).decode().strip()
env = {k: v for k, v in os.environ.items()
       if k not in ("BN4400_SCRIPT", "BN4400_SEED", "BN4400_RECORD", "BN4400_OPTIONS", "SDL_VIDEODRIVER")}
env["DISPLAY"] = display


def waits(trace):
    try:
        with open(trace) as f:
            return sum(1 for line in f if line.startswith("wait"))
    except FileNotFoundError:
        return 0


def hire_twelve(fast):
    folder = tempfile.mkdtemp(prefix="bn4400-bench-")
    for name in ("GRAPH.TPU", "EGAVGA.BGI"):
        with open(os.path.join(folder, name), "w") as f:
            f.write("stamp\n")
    with open(os.path.join(folder, "BN4400.CFG"), "w") as f:
        f.write("fast = %s\n" % ("on" if fast else "off"))
    trace = os.path.join(folder, "trace.txt")
    game = subprocess.Popen([args.game, "--data", folder], env=dict(env, BN4400_TRACE=trace),
                            stderr=subprocess.DEVNULL)
    seen = 0
    window = None

    def next_wait():
        nonlocal seen
        while waits(trace) <= seen:
            time.sleep(0.005)
        seen = waits(trace)

    def click(x, y):
        nonlocal window
        next_wait()
        if window is None:
            window = subprocess.run(["xdotool", "search", "--name", "Bruiser Nation 4400"], env=env,
                                    capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env=env)

    try:
        # The start-up check, the disclaimer, the logo, ECW, the promoter's two pages.
        for x, y in [(577, 422)] * 3 + [(320, 120), (577, 422), (577, 422)]:
            click(x, y)
        start = time.monotonic()
        for _ in range(12):
            click(320, 250)  # HIRE A WRESTLER
            click(100, 52)   # the first of the list: his profile, with the skill bars
            click(473, 422)  # YES
        next_wait()          # the main screen again
        took = time.monotonic() - start
        with open(trace) as f:
            pauses = sum(1 for line in f if line.startswith("delay"))
    finally:
        game.terminate()
        game.wait()
        shutil.rmtree(folder)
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
    xvfb.terminate()
    xvfb.wait()
