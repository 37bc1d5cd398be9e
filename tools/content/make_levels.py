#!/usr/bin/env python3
"""Writes the packs, levels, hourly puzzles and word-length combinations from levels.txt.

Run from anywhere: python3 tools/content/make_levels.py. The output is deterministic.
"""
import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLE = Path(__file__).with_name("levels.txt")
OUT = ROOT / "assets" / "ConfigFiles"
SUFFIX = "_v1"
LEVELS_PER_PART = 250
GRAVITY = {"none": 0, "top": 1, "right": 2, "bottom": 3, "left": 4}

# Global level number at which the board side first reaches each size.
SIDE_STEPS = [(1, 2), (2, 3), (7, 4), (20, 5), (60, 6), (140, 7), (280, 8), (480, 9), (760, 10)]

# Words per board: (fewest, most) a combination may have, by side; keeps the answer grid readable.
WORD_COUNTS = {2: (1, 1), 3: (2, 3), 4: (2, 5), 5: (3, 7), 6: (4, 8), 7: (5, 9), 8: (6, 10), 9: (7, 11), 10: (9, 12)}
LONGEST = {2: 4, 3: 6, 4: 8, 5: 9, 6: 10, 7: 11, 8: 12, 9: 12, 10: 12}
SHORTEST = 3
COMBINATIONS_PER_SIZE = 48


def read_packs():
    packs = []
    for line in TABLE.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        key, count, gravity, dictionary, colour = line.split()
        packs.append({"key": key, "count": int(count), "gravity": GRAVITY[gravity],
                      "dictionary": int(dictionary), "colour": colour})
    return packs


def base_side(global_number):
    side = 2
    for start, s in SIDE_STEPS:
        if global_number >= start:
            side = s
    return side


def level_side(global_number, index_in_pack, gravity):
    side = base_side(global_number)
    # Easier boards in between: each pack opens one step down, and every fourth level rests.
    if side > 3 and global_number > 6 and (index_in_pack == 0 or index_in_pack % 4 == 3):
        side -= 1
    if gravity == 0:
        side = min(max(side, 4), 6)
    return side


def word_bounds(side, global_number, dictionary):
    if side == 2:
        return 1, 1
    if side == 3:
        return (3, 3) if global_number <= 3 else (2, 3)
    low, high = WORD_COUNTS[side]
    # Small dictionaries fill boards more easily with more, shorter words.
    if dictionary <= 2:
        low = min(high, low + 1)
    return low, high


def revealed_letters(side, global_number):
    base = {2: 0, 3: 0, 4: 1, 5: 1, 6: 2, 7: 2, 8: 3, 9: 4, 10: 5}[side]
    if 4 < global_number <= 40:
        base += 1
    return base


def pot_capacity(side, global_number):
    if global_number < 4:
        return 0
    return min(10, side + (1 if side >= 6 else 0))


def hidden_coins(side, global_number):
    if global_number < 8 or global_number % 3 != 0:
        return 0
    return 1 if side < 6 else 2 if side < 9 else 3


def carats(side):
    return 1 + (side >= 6) + (side >= 9)


def complete_ratio(rng, global_number):
    return round(max(31.0, 99.0 - 60.0 * math.sqrt(global_number / 1000.0) + rng.uniform(-2.5, 2.5)), 1)


def make_level(rng, level_id, position, side, gravity, bounds, global_number, metapoints=None):
    low, high = bounds
    return {
        "levelID": level_id,
        "levelPosition": position,
        "width": side,
        "height": side,
        "gravity": gravity,
        "metaPoints": carats(side) if metapoints is None else metapoints,
        "maxNumberHiddenWords": pot_capacity(side, global_number),
        "maxNumberHiddenCoins": hidden_coins(side, global_number),
        "minNumberWords": low,
        "maxNumberWords": high,
        "playerCompleteRatio": complete_ratio(rng, global_number),
        "revealedLetters": revealed_letters(side, global_number),
    }


def build_levels(packs):
    rng = random.Random(1000)
    pack_records, levels = [], []
    global_number = 1
    for position, pack in enumerate(packs):
        pack_id = position + 1
        pack_records.append({
            "packID": pack_id,
            "packPosition": position,
            "reward": 40 + 10 * min(position, 16),
            "shapeID": pack["key"],
            "packColor": pack["colour"],
            "categoryColor": "255_250_240",
            "dictionary": pack["dictionary"],
        })
        for index in range(pack["count"]):
            side = level_side(global_number, index, pack["gravity"])
            gravity = 3 if side <= 3 else pack["gravity"]
            bounds = word_bounds(side, global_number, pack["dictionary"])
            levels.append(make_level(rng, pack_id * 1000 + index, index, side, gravity, bounds, global_number))
            global_number += 1
    return pack_records, levels


def build_hourly():
    rng = random.Random(999)
    pack = {"packID": 999, "packPosition": 999, "reward": 0, "shapeID": "hourly", "packColor": "255_201_60",
            "categoryColor": "255_250_240", "dictionary": 3}
    levels = []
    for index, side in enumerate([4, 5, 5, 6, 5, 6, 6, 7, 6, 7]):
        gravity = [3, 3, 1, 3, 2, 3, 4, 3, 0, 3][index]
        level = make_level(rng, 999000 + index, index, side, gravity, WORD_COUNTS[side], 500, 10 + 2 * side)
        level["maxNumberHiddenWords"] = 0
        levels.append(level)
    return pack, levels


def partitions(total, count, low, high):
    """Non-increasing length lists of `count` parts in [low, high] adding up to `total`."""
    if count == 0:
        if total == 0:
            yield []
        return
    for first in range(min(high, total - low * (count - 1)), low - 1, -1):
        if first * count < total:
            break
        for rest in partitions(total - first, count - 1, low, first):
            yield [first] + rest


def combinations_for(side):
    cells = side * side
    if side == 2:
        return ["4"]
    if side == 3:
        return ["3_3_3", "4_5", "5_4", "3_6", "6_3"]
    low, high = WORD_COUNTS[side]
    candidates = []
    for count in range(low, high + 1):
        for parts in partitions(cells, count, SHORTEST, LONGEST[side]):
            spread = parts[0] - parts[-1]
            if spread <= 5:
                candidates.append(parts)
    rng = random.Random(cells)
    by_count = {}
    for parts in candidates:
        by_count.setdefault(len(parts), []).append(parts)
    chosen = []
    per_count = max(1, COMBINATIONS_PER_SIZE // len(by_count))
    for count in sorted(by_count):
        group = sorted(by_count[count], key=lambda p: (p[0] - p[-1], p))
        chosen.extend(group[:per_count])
    texts = []
    for parts in chosen:
        order = parts[:]
        rng.shuffle(order)
        texts.append("_".join(str(p) for p in order))
    return texts


def write_json(path, records):
    path.write_text(json.dumps({"Info": records}, ensure_ascii=False, indent=1) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    packs, levels = build_levels(read_packs())
    hourly_pack, hourly_levels = build_hourly()
    write_json(OUT / f"Packs{SUFFIX}.json", packs + [hourly_pack])
    all_levels = levels + hourly_levels
    for old in OUT.glob(f"Levels{SUFFIX}_*.json"):
        old.unlink()
    for part in range(math.ceil(len(all_levels) / LEVELS_PER_PART)):
        chunk = all_levels[part * LEVELS_PER_PART:(part + 1) * LEVELS_PER_PART]
        write_json(OUT / f"Levels{SUFFIX}_{part}.json", chunk)
    combos = [{"size": s * s, "combinations": ";".join(combinations_for(s))} for s in range(2, 11)]
    write_json(OUT / "Combinations.json", combos)
    sides = {}
    for level in levels:
        sides[level["width"]] = sides.get(level["width"], 0) + 1
    print(f"{len(packs)} packs, {len(levels)} levels, {len(hourly_levels)} hourly; sides {dict(sorted(sides.items()))}")


if __name__ == "__main__":
    main()
