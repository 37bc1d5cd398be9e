#!/usr/bin/env bash
# Builds the main-thread queue and its test alone under ThreadSanitizer and runs them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
out="${1:-$root/build/services/tsan}"
mkdir -p "$out"
g++ -std=c++20 -g -O1 -fsanitize=thread -I"$root/src" "$root/src/platform/sdk/ads/MainThreadQueue.cpp" \
    "$root/tests/platform/sdk/MainThreadQueueTest.cpp" -lgtest -lgtest_main -pthread -o "$out/queue_tsan"
TSAN_OPTIONS=halt_on_error=1 "$out/queue_tsan"
