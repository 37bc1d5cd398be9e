#!/usr/bin/env bash
# A picture of every screen and popup, each opened through the game's screen controller in a fresh headless
# game: build/screenshots/<language>/<aspect>/<plain|banner>/<id>.png, plus report.txt with what did not
# show, what the banner set leaves out because the game shows no banner there, and every text that does
# not fit. LANGUAGES, ASPECTS and ONLY narrow the set; SHOTS names the driver.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
shots=${SHOTS:-build/release/shots}
rm -rf "$out"
mkdir -p "$out"
pids=()
for language in ${LANGUAGES:-en de pl}; do
  "$shots" --out "$out" --languages "$language" --aspects "${ASPECTS:-9x16,9x20,3x4}" --only "${ONLY:-}" \
    --assets assets >"$out/report-$language.txt" 2>"$out/log-$language.txt" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$out"/report-*.txt >"$out/report.txt"
# The timed and builder scenes and the side panel's states are not opened through the main screen
# controller: their own tests draw them.
scenes="$out/scenes"
mkdir -p "$scenes"
tests=$(dirname "$shots")/tests
ZANDREL_SHOTS="$scenes" SDL_AUDIODRIVER=dummy "$tests/timed_tests" \
  --gtest_filter='TimedRenderTest.*:BuilderTest.ThePanel*' >"$out/log-scenes.txt" 2>&1 || status=1
ZANDREL_SHOTS="$scenes" SDL_AUDIODRIVER=dummy "$tests/game_tests" \
  --gtest_filter='SidePanelTest.EachItemThatTurnsReady*' >>"$out/log-scenes.txt" 2>&1 || status=1
rm -f "$out"/report-*.txt
find "$out" -name '*.png' | wc -l | xargs echo "pictures:"
cat "$out/report.txt"
exit $status
