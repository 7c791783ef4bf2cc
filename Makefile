# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench clean install package test-sanitize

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

# `make test-sanitize`: every test but the fuzzing runs (widget, end-to-end, unit tests and the fuzz
# replays) on a build with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/. Any
# report fails its test: the programs end with an error status, and tests/e2e/e2e.sh fails a case
# whose programs wrote a report (GRABWELL_SANITIZER_LOG, see tests/sanitize/e2e_reports.sh).
SANITIZE_BUILD ?= build-sanitize
# The fast frame-pointer unwinder on malloc: full stacks (fast_unwind_on_malloc=0) make the program
# so slow that Qt's file dialogs lose typed keys.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  GRABWELL_SANITIZER_LOG=1
test-sanitize: deps
	@test -f $(SANITIZE_BUILD)/build.ninja || \
	  cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DGRABWELL_SANITIZE=ON $(CMAKE_FLAGS)
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j2 --timeout 600 -E '^fuzz_short_'
