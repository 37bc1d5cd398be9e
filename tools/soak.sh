#!/usr/bin/env bash
# The long runs: the robot through every level in English and the first hundred in each other language,
# then random input over many seeds. Each run starts from an empty data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
run() {
  local data
  data=$(mktemp -d)
  echo "autoplay $*"
  build/release/autoplay --data-dir "$data" "$@" | tail -n 1
  rm -rf "$data"
}
run --language en --levels "${EN_LEVELS:-1000}"
for language in de es fr it nl pl pt se; do
  run --language "$language" --levels "${OTHER_LEVELS:-100}"
done
for seed in $(seq 1 "${MONKEY_SEEDS:-20}"); do
  run --seed "$seed" --monkey "${MONKEY_ACTIONS:-50000}" --levels 1
done
