# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j2 --timeout 600

run: build
	@scripts/run $(BUILD)

bench: configure
	@cmake --build $(BUILD) --target bench
	@scripts/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD)
