"""The game in its real window under Xvfb, clicked by xdotool: what the window
benchmarks share. Each click waits until the game waits for the pointer again
(its transcript, BN4400_TRACE, gets a new wait line), as a player waits for the
screen; a click during a pause would be dropped. Needs Xvfb and xdotool."""
import os
import shutil
import subprocess
import tempfile
import time

# The start-up check, the disclaimer, the logo, ECW, the promoter's two pages:
# then the main screen of a new game.
OPENING = [(577, 422)] * 3 + [(320, 120), (577, 422), (577, 422)]


class Display:
    """A virtual display, and the environment of a game shown on it."""

    def __init__(self, screen="1280x1024x24"):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", screen],
                                     pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("BN4400_SCRIPT", "BN4400_SEED", "BN4400_RECORD", "BN4400_OPTIONS",
                                 "BN4400_PANEL", "SDL_VIDEODRIVER")}
        self.env["DISPLAY"] = ":" + os.read(read_end, 64).decode().strip()

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


class WindowGame:
    """The game started on the display in a data folder of its own, whose
    options file holds `options` (the files the game needs it builds)."""

    def __init__(self, display, game, options):
        self.env = display.env
        self.folder = tempfile.mkdtemp(prefix="bn4400-bench-")
        for name in ("GRAPH.TPU", "EGAVGA.BGI"):
            with open(os.path.join(self.folder, name), "w") as f:
                f.write("stamp\n")
        with open(os.path.join(self.folder, "BN4400.CFG"), "w") as f:
            f.write(options)
        self.trace = os.path.join(self.folder, "trace.txt")
        self.process = subprocess.Popen([game, "--data", self.folder], env=dict(self.env, BN4400_TRACE=self.trace),
                                        stderr=subprocess.DEVNULL)
        self.seen = 0
        self.window = None

    def waits(self):
        try:
            with open(self.trace) as f:
                return sum(1 for line in f if line.startswith("wait"))
        except FileNotFoundError:
            return 0

    def next_wait(self):
        while self.waits() <= self.seen:
            time.sleep(0.005)
        self.seen = self.waits()

    def click(self, x, y):
        self.next_wait()
        if self.window is None:
            self.window = subprocess.run(["xdotool", "search", "--name", "Bruiser Nation 4400"], env=self.env,
                                         capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"], env=self.env)

    def lines(self, prefix):
        with open(self.trace) as f:
            return sum(1 for line in f if line.startswith(prefix))

    def close(self):
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.folder)
