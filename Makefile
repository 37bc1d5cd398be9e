# Thin front for the CMake presets; scripts rely on these target names.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
RELEASE = cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS)

.PHONY: deps test-deps run build test tidy bench soak fuzz screenshots format

# What building and playing needs; test-deps adds what the tests, benchmarks and checks need.
deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

build: deps
	@$(RELEASE)

run: build
	@build/release/zandrel

# Every test once: a test that fails is a fault to find, not one to run again. Then clang-tidy.
test: test-deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)
	@tools/tidy.sh build/sanitize

tidy: test-deps
	@cmake --preset sanitize >/dev/null
	@tools/tidy.sh build/sanitize

# The benchmarks, then the whole game's figures (start-up, frames, still screens, memory) from tools/perf.sh.
bench: test-deps
	@$(RELEASE)
	@for b in build/release/benchmarks/*_bench; do "$$b"; done
	@tools/perf.sh

soak: test-deps
	@$(RELEASE)
	@tools/soak.sh

# The save readers' libFuzzer targets (clang), each run for FUZZ_SECONDS.
fuzz: test-deps
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
		-DZANDREL_SANITIZE=ON -DZANDREL_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	@tools/soak.sh fuzz

screenshots: test-deps
	@$(RELEASE)
	@tools/screenshots.sh

format: test-deps
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
