#!/usr/bin/env bash
# clang-tidy over the game's sources with the checks of .clang-tidy, in parallel; any finding fails.
#   tools/tidy.sh [BUILD_DIR]    (a configured build with compile_commands.json; default build/sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/sanitize}"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json; configure first" >&2; exit 2; }
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14) || { echo "tidy: run-clang-tidy is missing" >&2; exit 2; }
echo "clang-tidy over src/ ..."
# The GCC build's own warning switches are unknown to clang; they are not findings.
if ! "$tidy" -quiet -p "$build" -j "${JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option \
    "$(pwd)/src/.*\.cpp$" >"$build/tidy.log" 2>&1; then
  sed "s/\x1b\[[0-9;]*m//g" "$build/tidy.log" | grep -E "(warning|error):" | sort -u >&2 || true
  echo "tidy: findings above (whole log in $build/tidy.log)" >&2
  exit 1
fi
echo "clang-tidy: clean"
