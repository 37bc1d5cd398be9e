#!/usr/bin/env python3
"""Checks a data folder after a killed run: every save file reads, and nothing kept before is lost.

Usage: check_saves.py DATA_DIR STATE_FILE
STATE_FILE holds what the previous check saw (completed levels, coins); it is updated on success.
Exit 1 with a message on a damaged file or a lost level or coin.
"""
import json
import pathlib
import re
import sys


def parse(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    if path.name == "sto.dat":  # the store's writer spells booleans True and False
        text = re.sub(r"\bTrue\b", "true", re.sub(r"\bFalse\b", "false", text))
    return json.loads(text)


def main():
    folder, state_file = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    problems = []
    records = {}
    for path in sorted(list(folder.glob("*.dat")) + list((folder / "platform").glob("*.json"))):
        try:
            records[path.name] = parse(path)
        except (ValueError, UnicodeError) as error:
            problems.append(f"{path.name} does not read: {error}")
    player = records.get("pla.dat", {})
    progress = records.get("prog_0.dat", {})
    now = {
        "completed": sorted(set(progress.get("completedBoards", []))),
        "coins": player.get("hardCurrencyBalance"),
        "spent": player.get("numOfPowerUpsUsed", 0),
    }
    before = json.loads(state_file.read_text()) if state_file.exists() else {"completed": [], "coins": None}
    lost = sorted(set(before["completed"]) - set(now["completed"]))
    if lost:
        problems.append(f"completed levels lost: {lost[:10]}")
    if before.get("coins") is not None:
        if now["coins"] is None:
            problems.append("the player record is gone")
        elif now["coins"] < before["coins"] and now["spent"] == before.get("spent", 0):
            problems.append(f"coins lost: {before['coins']} -> {now['coins']}")
    if problems:
        print("; ".join(problems))
        return 1
    state_file.write_text(json.dumps(now))
    print(f"{len(now['completed'])} levels, {now['coins']} coins")
    return 0


if __name__ == "__main__":
    sys.exit(main())
