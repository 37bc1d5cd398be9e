#!/usr/bin/env python3
"""The real window on a private X server: a new player swipes the first board's word with the mouse and
the level is saved as completed.

The tile centres come from the robot, which lays out the same scenes headless at the same window size.
Exit 77 (skipped) when Xvfb or xdotool is missing."""
import argparse
import itertools
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SIZE = (540, 960)
SKIP = 77


def start_display(folder):
    # No reset when the last client leaves: a game that connects during a reset is turned away.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        stdout=subprocess.PIPE, stderr=open(os.path.join(folder, "xvfb.log"), "w"), text=True)
    number = server.stdout.readline().strip()
    if not number:
        raise SystemExit("Xvfb gave no display number")
    return server, ":" + number


def completed_boards(data):
    try:
        with open(os.path.join(data, "prog_0.dat"), encoding="utf-8") as f:
            return json.load(f).get("completedBoards", [])
    except (OSError, ValueError):
        return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--robot", required=True)
    parser.add_argument("--timeout", type=float, default=120)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed (tools/install-deps.sh installs it)")
            return SKIP

    folder = tempfile.mkdtemp(prefix="zandrel-e2e-")
    server = game = None
    try:
        # Where the words lie, from a headless run of its own.
        layout = subprocess.run([args.robot, "--data-dir", os.path.join(folder, "layout"), "--board-paths"],
                                capture_output=True, text=True, timeout=120)
        if layout.returncode != 0:
            print(layout.stdout, layout.stderr)
            return 1
        paths = json.loads(layout.stdout.strip().splitlines()[-1])
        assert tuple(paths["size"]) == SIZE, paths["size"]
        words = paths["words"]
        assert words and all(words), "the first board has words to trace"

        server, display = start_display(folder)
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
        env.pop("WAYLAND_DISPLAY", None)
        data = os.path.join(folder, "data")
        game = subprocess.Popen([args.game, "--data-dir", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], env=env,
                                stdout=open(os.path.join(folder, "game.out"), "w"),
                                stderr=open(os.path.join(folder, "game.err"), "w"))

        def xdotool(*command):
            return subprocess.run(["xdotool", *command], env=env, capture_output=True, text=True,
                                  timeout=20).stdout

        window = ""
        deadline = time.monotonic() + args.timeout
        while not window and time.monotonic() < deadline and game.poll() is None:
            window = xdotool("search", "--onlyvisible", "--name", "^Zandrel$").split("\n")[0]
            time.sleep(0.2)
        assert window, "the game window appears"

        def swipe(points):
            # The pointer glides from tile to tile in small steps, as a finger does.
            x, y = points[0]
            xdotool("mousemove", "--window", window, str(x), str(y))
            xdotool("mousedown", "1")
            for (ax, ay), (bx, by) in zip(points, points[1:]):
                for s in range(1, 7):
                    t = s / 6
                    xdotool("mousemove", "--window", window, str(round(ax + (bx - ax) * t)),
                            str(round(ay + (by - ay) * t)))
                    time.sleep(0.015)
            time.sleep(0.05)
            xdotool("mouseup", "1")

        # The board shows after the loading and its entry animation. The tiles' places are the robot's,
        # but each new player's board deals its letters anew, so the swipe tries the orders of those
        # places until one spells the word; a swipe that came too early is simply made again.
        time.sleep(3)
        orders = [list(order) for points in words for order in itertools.permutations(points)]
        attempt = 0
        while "01000" not in completed_boards(data) and time.monotonic() < deadline and game.poll() is None:
            swipe(orders[attempt % len(orders)])
            attempt += 1
            time.sleep(0.8)
        done = "01000" in completed_boards(data)
        if done:
            time.sleep(2)
            subprocess.run(["import", "-window", "root", os.path.join(folder, "after_first_level.png")], env=env,
                           capture_output=True, timeout=20)
        running = game.poll() is None
        game.send_signal(signal.SIGTERM)
        code = game.wait(timeout=30)
        if not (done and running and code == 0):
            with open(os.path.join(folder, "game.err"), encoding="utf-8", errors="replace") as f:
                print(f.read()[-4000:])
            print(f"first level completed: {done}, still running: {running}, exit code: {code}")
            return 1
        print(f"first level completed through the window after {attempt} swipe(s)")
        return 0
    finally:
        if game and game.poll() is None:
            game.kill()
        if server:
            server.terminate()
            server.wait(timeout=10)
        if os.environ.get("ZANDREL_KEEP_E2E"):
            print("kept", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
