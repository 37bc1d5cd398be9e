#!/usr/bin/env python3
"""A new player plays the first levels by swipes alone, with power-ups and bonus words now and then; the
game is closed in the middle of a board and started again on the same data folder, and play goes on from
that very board. Fails when a level is not completed, an error is reported or progress is lost."""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile


def play(robot, data, *options):
    run = subprocess.run([robot, "--data-dir", data, *options], capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    result = json.loads(lines[-1]) if lines else {}
    if run.returncode != 0:
        print(run.stderr[-4000:])
        raise SystemExit(f"robot exit {run.returncode}: {result}")
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--robot", required=True)
    parser.add_argument("--levels", type=int, default=45)
    parser.add_argument("--stop-after", type=int, default=20)
    parser.add_argument("--tutorials", default="main,size9,size16,size25,hint,hintBoard,hintWord,wordPot,hiddenCoins")
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="zandrel-restart-")
    data = os.path.join(folder, "data")
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    try:
        first = play(args.robot, data, "--seed", "3", "--levels", str(args.stop_after), "--stop-mid-board")
        print("before the restart:", json.dumps(first))
        check(first["levels"] >= args.stop_after, "levels completed before the restart")
        check(first["stoppedMidBoard"], "closed in the middle of a board")
        left = first["lastBoard"]
        check(left is not None and left["found"] >= 1, "a word was found on the board left")

        rest = max(1, args.levels - first["levels"])
        second = play(args.robot, data, "--seed", "4", "--levels", str(rest))
        print("after the restart:", json.dumps(second))
        check(second["firstBoard"] == left, f"the board comes back as it was left: {second['firstBoard']} != {left}")
        check(second["levels"] == rest, "levels completed after the restart")

        with open(os.path.join(data, "prog_0.dat"), encoding="utf-8") as f:
            completed = json.load(f)["completedBoards"]
        check(len(set(completed)) >= args.levels, f"{len(set(completed))} levels saved as completed")
        tutorials = set(second["tutorials"])
        for name in args.tutorials.split(","):
            check(name in tutorials, f"tutorial {name} completed")
        check(first["packRewards"] + second["packRewards"] >= 1, "a pack reward")
        check(first["metaRewards"] + second["metaRewards"] >= 1, "a meta reward")
        check(first["powerUps"] + second["powerUps"] >= 1, "a power-up used")
        check(first["potWords"] + second["potWords"] >= 1, "a bonus word found")
        check(first["errors"] + second["errors"] == 0, "no error reported")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
