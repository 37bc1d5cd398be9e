# Thin front for the CMake presets; scripts rely on these target names.
SHELL := /bin/bash
JOBS ?= $(shell nproc)

.PHONY: deps run build test bench soak screenshots format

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

bench: build
	@for b in build/release/benchmarks/*_bench; do "$$b"; done

soak: build
	@tools/soak.sh

screenshots: build
	@tools/screenshots.sh

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
