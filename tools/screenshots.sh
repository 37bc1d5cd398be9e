#!/usr/bin/env bash
# Every screen and popup the robot reaches, as PNG, per language, into build/screenshots/<language>/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
rm -rf "$out"
for language in ${LANGUAGES:-en de pl}; do
  data=$(mktemp -d)
  build/release/autoplay --data-dir "$data" --language "$language" --levels "${LEVELS:-6}" \
    --shots "$out/$language" >/dev/null
  rm -rf "$data"
done
find "$out" -name '*.png' | sort
