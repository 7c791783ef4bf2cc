# Shared by the end-to-end scripts (sourced): polling for a condition and finding viewable windows.
# The sourcing script defines fail(). Under pipefail a `grep -q` that stops reading early can make
# the writer die of SIGPIPE and the pipeline fail, so long outputs go to a grep that reads them all.

wait_for() { # wait_for SECONDS WHAT COMMAND… : poll until COMMAND succeeds
  local t=$1 what=$2; shift 2
  local end=$((SECONDS + t))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS >= end)) && fail "timeout waiting for $what"
    sleep 0.05
  done
}

# The ids given that are viewable, one a line.
viewable() {
  local id
  for id in "$@"; do xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"; done
}
window_gone() { [[ -z $(viewable "$1") ]]; }  # unmapped or destroyed

# The whole window tree. xwininfo gives up when a window goes while it walks the tree (programs
# open and close windows all the time), so a walk that failed is made again.
window_tree() {
  local tree try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    tree=$(xwininfo -root -tree 2>/dev/null) && { printf '%s\n' "$tree"; return 0; }
  done
  return 1
}
