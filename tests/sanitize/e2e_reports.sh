# Sourced by tests/e2e/e2e.sh in sanitizer runs (GRABWELL_SANITIZER_LOG set by `make test-sanitize`).
# Every sanitized program the case starts writes its AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer reports to OUT/sanitizer.PID rather than into a log nobody reads; when
# the case ends (after its own clean-up, so the programs have ended) any such file fails it.
SANITIZER_REPORTS=$OUT/sanitizer
rm -f "$SANITIZER_REPORTS".*
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$SANITIZER_REPORTS"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$SANITIZER_REPORTS"

sanitizer_verdict() {
  local report found=0
  for report in "$SANITIZER_REPORTS".*; do
    [[ -e $report ]] || continue
    echo "FAIL ($CASE): sanitizer report $report" >&2
    cat "$report" >&2
    found=1
  done
  ((found == 0)) || exit 1
}

# The case's own EXIT trap first, then the verdict.
eval "case_clean_up=$(trap -p EXIT | sed -E "s/^trap -- (.*) EXIT$/\1/")"
trap "$case_clean_up; sanitizer_verdict" EXIT
