#!/usr/bin/env python3
"""Writes every sprite of the game into assets/Sprites (or the folder given), all as plain SVG.

python3 tools/art/make_art.py [output folder]
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import categories  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import pictures  # noqa: E402


def main():
    root = Path(__file__).resolve().parents[2]
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "assets" / "Sprites"
    out.mkdir(parents=True, exist_ok=True)
    kit.build(out)
    icons.build(out)
    pictures.build(out)
    categories.build(out)
    count = sum(1 for _ in out.rglob("*.svg"))
    print(f"wrote {count} sprites under {out}")


if __name__ == "__main__":
    main()
