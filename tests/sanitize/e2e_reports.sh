# Sourced by tests/e2e/e2e.sh in sanitizer runs (GRABWELL_SANITIZER_LOG set by `make test-sanitize`).
# Every sanitized program the case starts writes its AddressSanitizer and LeakSanitizer reports to
# OUT/sanitizer.PID, wherever its standard error goes. gcc's UndefinedBehaviorSanitizer ignores
# log_path and writes to standard error, which the case keeps in OUT/*.log. When the case ends (after
# its own clean-up, so its programs have ended) a report file, or a log with a report, fails it.
SANITIZER_REPORTS=$OUT/sanitizer
rm -f "$SANITIZER_REPORTS".* "$OUT"/*.log  # an earlier run's reports and logs
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$SANITIZER_REPORTS"

sanitizer_verdict() {
  local report found=0
  for report in "$SANITIZER_REPORTS".* $(grep -lE 'runtime error:|ERROR: (Address|Leak)Sanitizer' "$OUT"/*.log 2>/dev/null); do
    [[ -e $report ]] || continue
    echo "FAIL ($CASE): sanitizer report in $report" >&2
    cat "$report" >&2
    found=1
  done
  ((found == 0)) || exit 1
}

# The case's own EXIT trap first, then the verdict.
eval "case_clean_up=$(trap -p EXIT | sed -E "s/^trap -- (.*) EXIT$/\1/")"
trap "$case_clean_up; sanitizer_verdict" EXIT
