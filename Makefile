# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench clean install package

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

# `make install PREFIX=/usr/local` (DESTDIR=... stages the tree elsewhere, as cmake --install does).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# `make package`: the Debian package grabwell_<version>_<arch>.deb in $(BUILD).
package: build
	@cd $(BUILD) && cpack -G DEB
