#!/bin/sh
# Contact sheets of every sprite, drawn by the game's SVG loader and by librsvg, to compare by eye.
# Use: tools/art/check.sh [OUTPUT_DIR]   (needs librsvg2-bin and the SDL2 image development files)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sprites=$here/../../assets/Sprites
out=${1:-${TMPDIR:-/tmp}/zandrel-art-check}
mkdir -p "$out/rsvg"
cc -O2 -Wall -o "$out/sheet" "$here/sheet.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
cd "$sprites"
files=$(find . -name '*.svg' | sed 's|^\./||' | sort)
pngs=""
for f in $files; do
    png="$out/rsvg/$(echo "$f" | sed 's|/|__|g; s|\.svg$|.png|')"
    rsvg-convert -w 80 -h 80 --keep-aspect-ratio "$f" -o "$png"
    pngs="$pngs $png"
done
# shellcheck disable=SC2086
"$out/sheet" "$out/sheet_loader.png" 80 18 $files
# shellcheck disable=SC2086
"$out/sheet" "$out/sheet_rsvg.png" 80 18 $pngs
echo "$(echo "$files" | wc -l) sprites: $out/sheet_loader.png and $out/sheet_rsvg.png"
