# The two commands of the README: `make run` and `make test` (and `make bench`).
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench clean install package test-sanitize test-tsan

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

# `make test-sanitize`: both programs built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/, and the tests that run them: the widget tests, both programs' command lines and
# the end-to-end cases. SANITIZE_TARGETS=all SANITIZE_LABELS= runs every test but the fuzzing runs
# (the core's unit tests take a long build). Any report fails its test: a program ends with an error
# status, and tests/e2e/e2e.sh fails a case whose programs wrote a report (tests/sanitize/e2e_reports.sh).
SANITIZE_BUILD ?= build-sanitize
SANITIZE_TARGETS ?= grabwell grabwell-cli test_app test_app_base test_app_controls test_app_forms test_interface_language test_programs test_cli
SANITIZE_LABELS ?= ^(e2e|test_app|test_app_base|test_app_controls|test_app_forms|test_interface_language|test_programs|test_cli)$$
# The fast frame-pointer unwinder on malloc: full stacks (fast_unwind_on_malloc=0) make the program
# so slow that Qt's file dialogs lose typed keys.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  GRABWELL_SANITIZER_LOG=1
# The end-to-end cases run after the rest, one at a time with nothing beside them: the slower
# sanitized program then keeps the pace the cases expect.
test-sanitize: deps
	@test -f $(SANITIZE_BUILD)/build.ninja || \
	  cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DGRABWELL_SANITIZE=ON $(CMAKE_FLAGS)
	@cmake --build $(SANITIZE_BUILD) --target $(SANITIZE_TARGETS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j2 --timeout 600 \
	  $(if $(SANITIZE_LABELS),-L '$(SANITIZE_LABELS)') -LE '^e2e$$' -E '^fuzz_short_'; rest=$$?; \
	  $(SANITIZE_ENV) ctest --output-on-failure --timeout 600 -L '^e2e$$' && exit $$rest

# `make test-tsan`: the tests of our threads built with ThreadSanitizer (gcc) in build-tsan/: the
# core's unit tests (the pool's loops, the side-by-side GIF steps, the sound), both programs' command
# lines, the X11 platform (the sound with its bell, the screen grab) and the widget tests (captures
# rendered and saved as GIFs on the pool, the workbench, printing on the print thread); no fuzzing.
# Any report fails its test (halt_on_error). The memory calls of Qt and GLib, which hand work between
# their threads under locks ThreadSanitizer cannot see, are ignored in tests/sanitize/tsan.supp, one
# commented entry each; nothing of ours is.
TSAN_BUILD ?= build-tsan
TSAN_TESTS = test_base test_platform test_gif test_render_buffers test_render_pipeline test_files \
  test_files_numbered_memory test_print test_shell test_config test_capture test_cli \
  test_app test_app_base test_app_controls test_app_forms test_x11_screen test_programs
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/tests/sanitize/tsan.supp
test-tsan: deps
	@test -f $(TSAN_BUILD)/build.ninja || \
	  cmake -S . -B $(TSAN_BUILD) -G Ninja -DGRABWELL_TSAN=ON $(CMAKE_FLAGS)
	@cmake --build $(TSAN_BUILD) --target $(TSAN_TESTS)
	@cd $(TSAN_BUILD) && $(TSAN_ENV) ctest --output-on-failure -j2 --timeout 600 \
	  -L '^($(subst $() ,|,$(strip $(TSAN_TESTS))))$$'
