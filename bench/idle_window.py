#!/usr/bin/env python3
"""Idle CPU of the game's window: starts the game in the real window under Xvfb
with the companion panel shown (or hidden), clicks its way to the main screen
of a new game, then leaves it waiting and reads the CPU time the process used
over that time from /proc. Prints the figure for each.

    bench/idle_window.py [BUILD/bn4400] [--seconds N]

Each click waits until the game waits for the pointer again (its transcript,
BN4400_TRACE, gets a new wait line). Needs Xvfb and xdotool.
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
parser.add_argument("--seconds", type=float, default=20.0)
args = parser.parse_args()

read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
                        pass_fds=(write_end,), stderr=subprocess.DEVNULL)
os.close(write_end)
display = ":" + os.read(read_end, 64).decode().strip()
env = {k: v for k, v in os.environ.items() if not k.startswith("BN4400_") and k != "SDL_VIDEODRIVER"}
env["DISPLAY"] = display
ticks = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def waits(trace):
    try:
        with open(trace) as f:
            return sum(1 for line in f if line.startswith("wait"))
    except FileNotFoundError:
        return 0


def idle(panel):
    folder = tempfile.mkdtemp(prefix="bn4400-idle-")
    for name in ("GRAPH.TPU", "EGAVGA.BGI"):
        with open(os.path.join(folder, name), "w") as f:
            f.write("stamp\n")
    with open(os.path.join(folder, "BN4400.CFG"), "w") as f:
        f.write("panel = %s\n" % ("on" if panel else "off"))
    trace = os.path.join(folder, "trace.txt")
    game = subprocess.Popen([args.game, "--data", folder], env=dict(env, BN4400_TRACE=trace),
                            stderr=subprocess.DEVNULL)
    seen = 0
    window = None

    def next_wait():
        nonlocal seen
        while waits(trace) <= seen:
            time.sleep(0.01)
        seen = waits(trace)

    try:
        # The start-up check, the disclaimer, the logo, ECW, the promoter's two pages.
        for x, y in [(577, 422)] * 3 + [(320, 120), (577, 422), (577, 422)]:
            next_wait()
            if window is None:
                window = subprocess.run(["xdotool", "search", "--name", "Bruiser Nation 4400"], env=env,
                                        capture_output=True, text=True).stdout.split()[0]
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env=env)
        next_wait()  # the main screen
        time.sleep(1.0)
        before = cpu_seconds(game.pid)
        time.sleep(args.seconds)
        used = cpu_seconds(game.pid) - before
    finally:
        game.terminate()
        game.wait()
        shutil.rmtree(folder)
    return used


try:
    for panel in (True, False):
        used = idle(panel)
        print("panel %-3s: %.2f s of CPU in %.0f s waiting at the main screen (%.2f %%)"
              % ("on" if panel else "off", used, args.seconds, 100.0 * used / args.seconds), flush=True)
finally:
    xvfb.terminate()
    xvfb.wait()
