#!/usr/bin/env bash
# The long runs. Stages (all by default, or those named on the command line):
#   levels  the robot through every level in English and the first hundred in each other language; no error
#           report, and the memory of a run may not grow past its warm-up by more than RSS_SLACK_MB; then
#           one seed twice, which must play the same game
#   monkey  random taps, swipes, back keys and pauses over many seeds under ASan and UBSan; after each run's
#           random input the robot must still finish a level
#   kills   SIGKILL at random moments of play; after each the save files all read, no completed level or
#           coin is lost, and the last start plays a level
#   writes  each write of a level failing in turn, then a full disk from a random write on: the game plays
#           the level out, the files stay whole, nothing is lost, and the next start plays a level
#   fuzz    each save reader's libFuzzer target for FUZZ_SECONDS (needs `make fuzz` first)
# Sizes come from the environment (defaults in brackets below). Figures go to stdout and to $SOAK_LOG.
set -euo pipefail
cd "$(dirname "$0")/.."

RELEASE=${RELEASE:-build/release}
SANITIZE=${SANITIZE:-build/sanitize}
FUZZ_BUILD=${FUZZ_BUILD:-build/fuzz}
JOBS=${SOAK_JOBS:-$(($(nproc) / 2))}
SOAK_LOG=${SOAK_LOG:-$(mktemp /tmp/zandrel-soak.XXXXXX.log)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export SDL_AUDIODRIVER=dummy

failures=0
note() { echo "$*" | tee -a "$SOAK_LOG"; }
fail() {
  note "FAIL: $*"
  failures=$((failures + 1))
}
json_field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1]).get(sys.argv[2], ""))' "$1" "$2"; }

# One robot run in a new data folder with its resident memory sampled; prints the JSON line plus
# "rss_warm_mb rss_end_mb rss_max_mb saves_kb".
measured_run() {
  local binary=$1 data out pid rss samples=() warm=0 end=0 max=0
  shift
  data=$(mktemp -d)
  out=$(mktemp)
  "$binary" --data-dir "$data" "$@" >"$out" 2>"$out.err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && samples+=("$rss")
    sleep 2
  done
  local rc=0
  wait "$pid" || rc=$?
  if [ ${#samples[@]} -gt 0 ]; then
    # Warm: a quarter of the way through, once the first boards and screens are loaded.
    warm=${samples[$((${#samples[@]} / 4))]}
    end=${samples[-1]}
    max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -n 1)
  fi
  local saves
  saves=$(du -sk "$data" | cut -f1)
  echo "$(tail -n 1 "$out") rc=$rc rss_warm_mb=$warm rss_end_mb=$end rss_max_mb=$max saves_kb=$saves"
  [ "$rc" -eq 0 ] || tail -n 20 "$out.err" >&2
  rm -rf "$data" "$out" "$out.err"
  return "$rc"
}

# One language's run (for xargs): prints its figures, or a line starting "FAIL:" and a non-zero status.
levels_one() {
  local language=$1 levels=$2 line warm end start=$SECONDS
  if ! line=$(measured_run "$RELEASE/autoplay" --language "$language" --levels "$levels" --seed 1); then
    echo "FAIL: levels $language: $line"
    return 1
  fi
  echo "levels $language $levels: $line time=$((SECONDS - start))s"
  warm=$(sed -n 's/.*rss_warm_mb=\([0-9]*\).*/\1/p' <<<"$line")
  end=$(sed -n 's/.*rss_end_mb=\([0-9]*\).*/\1/p' <<<"$line")
  [ $((end - warm)) -le "${RSS_SLACK_MB:-64}" ] || {
    echo "FAIL: levels $language: memory grew from $warm MB to $end MB"
    return 1
  }
}

# The robot's last line for a seed, without the memory figures, which vary from run to run.
seed_line() {
  local data line
  data=$(mktemp -d)
  line=$("$RELEASE/autoplay" --data-dir "$data" --seed "$1" --levels "${SAME_SEED_LEVELS:-60}" 2>/dev/null | tail -n 1)
  rm -rf "$data"
  sed -E 's/"rss[A-Za-z]*Kb": [0-9]+, //g' <<<"$line"
}

stage_levels() {
  local first second runs
  runs=$(mktemp)
  # English is the long run: it starts first, the other languages share the remaining jobs.
  export -f measured_run levels_one
  export RELEASE RSS_SLACK_MB
  printf '%s\n' "en ${EN_LEVELS:-1000}" de es fr it nl pl pt se |
    awk -v other="${OTHER_LEVELS:-100}" 'NF == 1 { $2 = other } 1' |
    xargs -P "$JOBS" -L 1 bash -c 'levels_one "$0" "$1"' | tee -a "$SOAK_LOG" "$runs" || true
  failures=$((failures + $(grep -c '^FAIL:' "$runs" || true)))
  rm -f "$runs"
  # One seed plays one game: no reading of the time, entropy or thread timing steers it.
  first=$(seed_line 7)
  second=$(seed_line 7)
  if [ "$first" != "$second" ]; then
    fail "levels: seed 7 played two ways:"$'\n'"  $first"$'\n'"  $second"
  else
    note "levels: seed 7 played the same way twice (${SAME_SEED_LEVELS:-60} levels)"
  fi
}

# One seed's random input, from one of four starting points in turn: a new player, a player some levels
# on (past the first tutorials and pack rewards), one three times as far, and the timed board (every start
# opens it, as the game's --scene timed does) for a player some levels on, whose level is then a timed board.
monkey_one() {
  local seed=$1 actions=${MONKEY_ACTIONS:-25000} played=0 scene=() data line rc=0
  case $((seed % 4)) in
  1) played=${MONKEY_AFTER_LEVELS:-25} ;;
  2) played=$((${MONKEY_AFTER_LEVELS:-25} * 3)) ;;
  3)
    played=${MONKEY_AFTER_LEVELS:-25}
    scene=(--scene timed)
    ;;
  esac
  data=$(mktemp -d)
  if [ "$played" -gt 0 ] &&
    ! "$SANITIZE/autoplay" --data-dir "$data" --seed "$((seed + 1000))" --levels "$played" >/dev/null 2>"$data.err"; then
    echo "monkey seed $seed: the $played levels before the random input failed"
    tail -n 30 "$data.err"
    rm -rf "$data" "$data.err"
    return 1
  fi
  line=$("$SANITIZE/autoplay" --data-dir "$data" --seed "$seed" --monkey "$actions" --levels 1 "${scene[@]}" \
    2>"$data.err" | tail -n 1) || rc=$?
  echo "monkey seed $seed after $played levels${scene:+ in the timed scene}: $line rc=$rc"
  # A crash, a sanitizer report, an "Error" or "Exception" report (4), a stall, a dead end or random input
  # cut short fails the seed.
  if [ "$rc" -ne 0 ] || [[ "$line" != *'"levels": 1,'* ]] ||
    [[ "$line" == *'"deadEnds": '[1-9]* ]] || [[ "$line" != *"\"monkey\": $actions"[,}]* ]]; then
    tail -n 30 "$data.err"
    rm -rf "$data" "$data.err"
    return 1
  fi
  rm -rf "$data" "$data.err"
}

stage_monkey() {
  local seeds=${MONKEY_SEEDS:-40} first=${MONKEY_FIRST_SEED:-1} start=$SECONDS out
  if [ ! -x "$SANITIZE/autoplay" ]; then
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize --target autoplay >/dev/null
  fi
  export -f monkey_one
  export SANITIZE MONKEY_ACTIONS MONKEY_AFTER_LEVELS
  out=$(mktemp)
  if ! seq "$first" $((first + seeds - 1)) | xargs -P "$JOBS" -I{} bash -c 'monkey_one {}' | tee -a "$SOAK_LOG" "$out"; then
    fail "monkey: a run crashed, reported an error, stopped short or could not finish a level"
  fi
  # The actions the robot says it made, not the ones asked for.
  local made
  made=$(sed -n 's/.*"monkey": \([0-9]*\).*/\1/p' "$out" | awk '{ n += $1 } END { print n + 0 }')
  note "monkey: seeds $first-$((first + seeds - 1)) x ${MONKEY_ACTIONS:-25000} actions asked, $made made, in $((SECONDS - start))s"
  rm -f "$out"
}

# Kills the robot at random moments in one data folder; checks the saves after each kill.
kill_series() {
  local series=$1 kills=$2 data state pid
  data=$(mktemp -d)
  state=$(mktemp -u)
  for k in $(seq 1 "$kills"); do
    "$RELEASE/autoplay" --data-dir "$data" --seed "$((series * 1000 + k))" --levels 100000 >/dev/null 2>&1 &
    pid=$!
    sleep "$(python3 -c "import random; print(random.uniform(0.05, ${KILL_MAX_SECONDS:-6}))")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! python3 tools/soak/check_saves.py "$data" "$state" >"$state.out"; then
      echo "kill series $series, kill $k: $(cat "$state.out")"
      return 1
    fi
  done
  local line
  line=$("$RELEASE/autoplay" --data-dir "$data" --seed 7 --levels 1 2>/dev/null | tail -n 1) || {
    echo "kill series $series: the start after the last kill failed: $line"
    return 1
  }
  echo "kill series $series: $kills kills, $(cat "$state.out"), then $line"
  rm -rf "$data" "$state" "$state.out"
}

stage_kills() {
  local total=${KILLS:-500} series=$JOBS start=$SECONDS
  local per=$(((total + series - 1) / series))
  export -f kill_series
  export RELEASE KILL_MAX_SECONDS
  if ! seq 1 "$series" | xargs -P "$series" -I{} bash -c "kill_series {} $per" | tee -a "$SOAK_LOG"; then
    fail "kills: a save was damaged or lost"
  fi
  note "kills: $((per * series)) in $((SECONDS - start))s"
}

# Failed writes, from outside the game: a preloaded library fails the rename that ends each atomic write
# (tools/soak/FailWrites.cpp). Each write of a level fails in turn, then every write from a random one on,
# as on a full disk. The level is still finished, the saves read, nothing kept before is lost, and the
# next start plays on.
faulty_level() {
  local data=$1 start=$2 label=$3 rc=0 line
  shift 3
  rm -rf "$data" && cp -r "$start" "$data"
  line=$(env "$@" LD_PRELOAD="$FAULTS" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" \
    "$RELEASE/autoplay" --data-dir "$data" --seed 2 --levels 1 2>/dev/null | tail -n 1) || rc=$?
  if { [ "$rc" -ne 0 ] && [ "$rc" -ne 4 ]; } || [[ "$line" != *'"levels": 1,'* ]]; then
    fail "writes $label: the level was not finished: $line rc=$rc"
    return
  fi
  cp "$start.state" "$data.state"
  python3 tools/soak/check_saves.py "$data" "$data.state" >/dev/null || fail "writes $label: $(python3 tools/soak/check_saves.py "$data" "$start.state")"
  "$RELEASE/autoplay" --data-dir "$data" --seed 3 --levels 1 >/dev/null 2>&1 || fail "writes $label: the next start failed"
}

stage_writes() {
  FAULTS=${FAULTS:-$RELEASE/tests/libzandrel_fail_writes.so}
  [ -f "$FAULTS" ] || { fail "writes: no $FAULTS"; return; }
  local work start count runs=${DISK_RUNS:-10}
  work=$(mktemp -d)
  start="$work/start"
  "$RELEASE/autoplay" --data-dir "$start" --seed 1 --levels 1 >/dev/null 2>&1 || { fail "writes: no first level"; return; }
  python3 tools/soak/check_saves.py "$start" "$start.state" >/dev/null
  rm -rf "$work/count" && cp -r "$start" "$work/count"
  LD_PRELOAD="$FAULTS" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" ZANDREL_COUNT_WRITES="$work/n" \
    "$RELEASE/autoplay" --data-dir "$work/count" --seed 2 --levels 1 >/dev/null 2>&1 || true
  count=$(cat "$work/n")
  for n in $(seq 1 "$count"); do
    faulty_level "$work/run" "$start" "failing write $n of $count" ZANDREL_FAIL_WRITE="$n"
  done
  for r in $(seq 1 "$runs"); do
    local from=$((RANDOM % count + 1))
    faulty_level "$work/run" "$start" "full disk from write $from" ZANDREL_FULL_DISK="$from"
  done
  note "writes: $count writes in a level, each failed in turn; $runs full disks"
  rm -rf "$work"
}

stage_fuzz() {
  local seconds=${FUZZ_SECONDS:-300} corpus
  [ -d "$FUZZ_BUILD/fuzz" ] || { fail "fuzz: no $FUZZ_BUILD/fuzz (run make fuzz)"; return; }
  for target in "$FUZZ_BUILD"/fuzz/fuzz_*; do
    local name=${target##*/fuzz_}
    corpus=$(mktemp -d)
    mkdir -p "fuzz/corpus/$name"
    ZANDREL_FUZZ_SEEDS="$corpus" "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -artifact_prefix="$corpus/" "$corpus" "fuzz/corpus/$name" >"$corpus.log" 2>&1 || {
      fail "fuzz $name: $(grep -m1 -E 'ERROR|Broken|runtime error|terminate' "$corpus.log")"
      for crash in "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-*; do
        [ -f "$crash" ] && cp "$crash" "fuzz/corpus/$name/" && note "  kept $crash as fuzz/corpus/$name/"
      done
    }
    note "fuzz $name: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$corpus.log" | tail -n 1)"
    rm -rf "$corpus" "$corpus.log"
  done
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(levels monkey kills writes fuzz)
note "soak: ${stages[*]} (log $SOAK_LOG)"
for stage in "${stages[@]}"; do
  start=$SECONDS
  "stage_$stage"
  note "stage $stage: $((SECONDS - start))s"
done
[ "$failures" -eq 0 ] || { note "soak: $failures failures"; exit 1; }
note "soak: all stages passed"
