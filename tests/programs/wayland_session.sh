#!/usr/bin/env bash
# grabwell in a Wayland session, on the project's test desktop standing in for XWayland: with
# WAYLAND_DISPLAY set (and QT_QPA_PLATFORM=wayland, as such a session may set it) it runs on the X
# server all the same, holds its keys and its icon, and says once in its popup that hotkeys and
# grabs reach only X11 windows; the popup goes by itself.
#
#   tests/programs/wayland_session.sh GRABWELL OUTDIR
set -uo pipefail

GRABWELL=$(realpath "$1")
OUT=$2/wayland_session
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/../.." && pwd)
CHECK=$TOP/tests/e2e/x11check.py

if [[ -z "${WAYLAND_TEST_INSIDE:-}" ]]; then
  WAYLAND_TEST_INSIDE=1 exec "$TOP/scripts/test-desktop" run --no-cups -- "$0" "$@"
fi

mkdir -p "$OUT"
HOME=$(mktemp -d "${TMPDIR:-/tmp}/grabwell-wayland.XXXXXX")
export HOME XDG_CONFIG_HOME=$HOME/.config TMPDIR=$HOME
GW_PID=
trap '[[ -n $GW_PID ]] && { kill "$GW_PID"; wait "$GW_PID"; } 2>/dev/null; rm -rf "$HOME"' EXIT

fail() { echo "FAIL (wayland_session): $*" >&2; import -window root "$OUT/failure.png" 2>/dev/null; exit 1; }
source "$TOP/tests/e2e/common.sh"
has_icon() { window_tree | grep '"grabwell": ("grabwell" "grabwell")' >/dev/null; }
popup_windows() { viewable $(window_tree | grep '"从 Grabwell 来的信息消息"' | awk '{print $1}'); }
popup_shown() { [[ -n $(popup_windows) ]]; }
popup_hidden() { [[ -z $(popup_windows) ]]; }
selection_window() { window_tree | grep '"Qt Selection Owner for grabwell"' | head -1 | awk '{print $1}'; }

WAYLAND_DISPLAY=wayland-grabwell-test QT_QPA_PLATFORM=wayland \
  QT_LOGGING_RULES=qt.qpa.clipboard.warning=false "$GRABWELL" >"$OUT/grabwell.log" 2>&1 &
GW_PID=$!
wait_for 10 "the icon" has_icon
/usr/bin/python3 "$CHECK" answers "$(selection_window)" 10 || fail "grabwell's event loop does not answer"
/usr/bin/python3 "$CHECK" can-grab Print && fail "grabwell does not hold Print"
wait_for 10 "the Wayland popup" popup_shown
import -window root "$OUT/popup.png" 2>/dev/null
[[ $(popup_windows | wc -l) -eq 1 ]] || fail "$(popup_windows | wc -l) popups"
wait_for 10 "the popup to go by itself" popup_hidden
kill -0 "$GW_PID" 2>/dev/null || fail "grabwell ended"
grep -qi wayland "$OUT/grabwell.log" && fail "Qt tried Wayland: $(cat "$OUT/grabwell.log")"
echo "wayland_session: passed"
