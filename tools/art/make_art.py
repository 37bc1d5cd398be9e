#!/usr/bin/env python3
"""Writes every sprite of the game into assets/Sprites (or the folder given), all as plain SVG.

python3 tools/art/make_art.py [output folder]
python3 tools/art/make_art.py --check    # writes into a temporary folder; fails when assets/Sprites differs
"""

import filecmp
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import categories  # noqa: E402
import icons  # noqa: E402
import kit  # noqa: E402
import pictures  # noqa: E402


def build(out):
    out.mkdir(parents=True, exist_ok=True)
    kit.build(out)
    icons.build(out)
    pictures.build(out)
    categories.build(out)


def files(folder):
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file()}


def check(committed):
    """Every committed sprite is what the generators write, and nothing else lies there."""
    with tempfile.TemporaryDirectory() as temp:
        fresh = Path(temp)
        build(fresh)
        wanted, shipped = files(fresh), files(committed)
        stray = [f"{n}: differs" for n in sorted(wanted & shipped)
                 if not filecmp.cmp(fresh / n, committed / n, shallow=False)]
        stray += [f"{n}: missing" for n in sorted(wanted - shipped)]
        stray += [f"{n}: not written by the generators" for n in sorted(shipped - wanted)]
    if stray:
        raise SystemExit(f"{len(stray)} sprites are not what tools/art writes (edit the generator and run it, "
                         "never the SVG):\n  " + "\n  ".join(stray))
    print(f"{len(shipped)} sprites are what tools/art writes")


def main():
    sprites = Path(__file__).resolve().parents[2] / "assets" / "Sprites"
    if sys.argv[1:] == ["--check"]:
        check(sprites)
        return
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else sprites
    build(out)
    count = sum(1 for _ in out.rglob("*.svg"))
    print(f"wrote {count} sprites under {out}")


if __name__ == "__main__":
    main()
