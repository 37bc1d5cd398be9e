# Thin front for the CMake presets; scripts rely on these target names.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps run build test bench soak fuzz screenshots format

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@build/release/zandrel

test: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS) --repeat until-pass:2

# The benchmarks, then the whole game's figures (start-up, frames, still screens, memory) from tools/perf.sh.
bench: build
	@for b in build/release/benchmarks/*_bench; do "$$b"; done
	@tools/perf.sh

soak: build
	@tools/soak.sh

# The save readers' libFuzzer targets (clang), each run for FUZZ_SECONDS.
fuzz: deps
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
		-DZANDREL_SANITIZE=ON -DZANDREL_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	@tools/soak.sh fuzz

screenshots: build
	@tools/screenshots.sh

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
