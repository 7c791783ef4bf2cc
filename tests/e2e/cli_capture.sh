#!/usr/bin/env bash
# `grabwell-cli capture` on the project's test desktop (two monitors side by side, openbox, no
# tray) against a known desktop picture: each area option, --pointer, a picture option, and
# standard output through a pipe.
#
#   tests/e2e/cli_capture.sh GRABWELL_CLI OUTDIR
set -uo pipefail

CLI=$(realpath "$1")
OUT=$2/cli_capture
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/../.." && pwd)
CHECK=$HERE/x11check.py

if [[ -z "${CLI_CAPTURE_INSIDE:-}" ]]; then
  CLI_CAPTURE_INSIDE=1 exec "$TOP/scripts/test-desktop" run --no-cups --no-tray --geometry 3840x1080x24 --monitors 2 \
    -- "$0" "$@"
fi

unset QT_QPA_PLATFORM
mkdir -p "$OUT"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/grabwell-cli-capture.XXXXXX")
MSG_PID=
trap '[[ -n $MSG_PID ]] && kill "$MSG_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
export TMPDIR=$WORK/tmp   # where capture - writes its picture before copying it out
mkdir -p "$TMPDIR"

fail() { echo "FAIL (cli_capture): $*" >&2; import -window root "$OUT/failure.png" 2>/dev/null; exit 1; }
source "$HERE/common.sh"
info() { /usr/bin/python3 "$CHECK" gif "$@"; }        # info FILE X Y: "W H RRGGBB"
same() { /usr/bin/python3 "$CHECK" same "$1" "$2"; }
crop() { convert "$KNOWN" -crop "$1" +repage "BMP3:$2"; }  # crop WxH+X+Y FILE: of the known picture
capture() { # capture FILE ARGS…: succeeds or fails the case
  "$CLI" capture "$@" 2>"$WORK/err" || fail "capture $*: status $? ($(cat "$WORK/err"))"
  [[ -s $WORK/err ]] && fail "capture $* said: $(cat "$WORK/err")"
  return 0
}
screen_shows() { [[ $(screen_pixel "$1" "$2") == "$3" ]]; }  # screen_shows X Y RRGGBB
screen_pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'; }

# The known desktop: a gradient with a block on each monitor, as the root window's picture.
KNOWN=$WORK/known.bmp
convert -size 3840x1080 gradient:'#204080-#E0C020' -fill '#CC3311' -draw 'rectangle 200,200 700,600' \
  -fill '#11AA44' -draw 'rectangle 2500,300 3000,800' "BMP3:$KNOWN"
display -window root "$KNOWN"
wait_for 10 "the known desktop" screen_shows 2600 400 11AA44
xdotool mousemove --sync 3839 1079   # out of every area but the desktop's last pixel

# The whole desktop, by default and by --desktop: the known picture, pixel for pixel.
capture "$WORK/default.png"
same "$WORK/default.png" "$KNOWN" || fail "the default capture is not the desktop"
capture "$WORK/desktop.bmp" --desktop
same "$WORK/desktop.bmp" "$KNOWN" || fail "--desktop is not the desktop"

# Each monitor, the primary (left) one first; a third one is not there.
crop 1920x1080+0+0 "$WORK/left.bmp"
crop 1920x1080+1920+0 "$WORK/right.bmp"
capture "$WORK/m1.png" --monitor 1
same "$WORK/m1.png" "$WORK/left.bmp" || fail "--monitor 1 is not the left half"
capture "$WORK/m2.png" --monitor 2
same "$WORK/m2.png" "$WORK/right.bmp" || fail "--monitor 2 is not the right half"
"$CLI" capture "$WORK/m3.png" --monitor 3 2>"$WORK/err"
rc=$?
((rc == 2)) || fail "--monitor 3 ended with $rc"
grep -q "there is no monitor 3 (the system has 2)" "$WORK/err" || fail "--monitor 3 said: $(cat "$WORK/err")"
[[ -e $WORK/m3.png ]] && fail "--monitor 3 wrote a file"

# A rectangle, and one reaching beyond the desktop (black there).
crop 600x500+150+180 "$WORK/rect.bmp"
capture "$WORK/rect.png" --rectangle 150 180 600 500
same "$WORK/rect.png" "$WORK/rect.bmp" || fail "--rectangle is not that part of the desktop"
capture "$WORK/edge.png" --rectangle 3790 1030 100 100
[[ $(info "$WORK/edge.png" 99 99) == "100 100 000000" ]] || fail "beyond the desktop: $(info "$WORK/edge.png" 99 99)"
[[ $(info "$WORK/edge.png" 10 10) == "100 100 $(info "$KNOWN" 3800 1040 | cut -d' ' -f3)" ]] ||
  fail "the desktop's part of the edge rectangle: $(info "$WORK/edge.png" 10 10)"

# A picture option: rendered as grabwell-cli render renders the same grab, sides exchanged.
capture "$WORK/turned.bmp" --rectangle 150 180 600 500 --rotation 90 --invert
"$CLI" render "$WORK/rect.bmp" "$WORK/turned-expected.bmp" --rotation 90 --exchange --invert || fail "render failed"
[[ $(info "$WORK/turned.bmp" 0 0 | cut -d' ' -f1-2) == "500 600" ]] || fail "turned: $(info "$WORK/turned.bmp" 0 0)"
same "$WORK/turned.bmp" "$WORK/turned-expected.bmp" || fail "the turned capture is not the rendered grab"

# The pointer: the arrow with its tip where the pointer is, relative to the area's corner.
xdotool mousemove --sync 1000 500
capture "$WORK/pointer.png" --rectangle 990 490 40 40 --pointer
[[ $(info "$WORK/pointer.png" 10 10) == "40 40 000000" ]] || fail "the arrow's tip: $(info "$WORK/pointer.png" 10 10)"
[[ $(info "$WORK/pointer.png" 11 12) == "40 40 FFFFFF" ]] || fail "the arrow's inside: $(info "$WORK/pointer.png" 11 12)"
[[ $(info "$WORK/pointer.png" 20 10) == "40 40 $(info "$KNOWN" 1010 500 | cut -d' ' -f3)" ]] ||
  fail "beside the arrow: $(info "$WORK/pointer.png" 20 10)"
capture "$WORK/no-pointer.png" --rectangle 990 490 40 40
crop 40x40+990+490 "$WORK/pointer-area.bmp"
same "$WORK/no-pointer.png" "$WORK/pointer-area.bmp" || fail "without --pointer the arrow is there"
xdotool mousemove --sync 2000 100
capture "$WORK/m2-pointer.png" --monitor 2 --pointer
[[ $(info "$WORK/m2-pointer.png" 80 100) == "1920 1080 000000" ]] ||
  fail "the arrow on monitor 2: $(info "$WORK/m2-pointer.png" 80 100)"
xdotool mousemove --sync 3839 1079

# Standard output through a pipe: a PNG by default, a BMP by --format bmp.
"$CLI" capture - --rectangle 150 180 600 500 2>"$WORK/err" | cat >"$WORK/piped.png"
[[ ${PIPESTATUS[0]} == 0 ]] || fail "capture - failed: $(cat "$WORK/err")"
[[ $(head -c 8 "$WORK/piped.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "standard output is no PNG"
same "$WORK/piped.png" "$WORK/rect.bmp" || fail "the piped PNG is not that part of the desktop"
"$CLI" capture - --format bmp --rectangle 150 180 600 500 2>"$WORK/err" | cat >"$WORK/piped.bmp"
[[ ${PIPESTATUS[0]} == 0 ]] || fail "capture - --format bmp failed: $(cat "$WORK/err")"
[[ $(head -c 2 "$WORK/piped.bmp") == BM ]] || fail "standard output is no BMP"
same "$WORK/piped.bmp" "$WORK/rect.bmp" || fail "the piped BMP is not that part of the desktop"
[[ -z $(ls -A "$TMPDIR") ]] || fail "capture - left $(ls -A "$TMPDIR") behind"

# The active window: with its frame (the window manager's), and its client area alone.
xmessage -geometry 320x180+2200+150 -title knownwindow "A known window" &
MSG_PID=$!
wait_for 10 "the known window" sh -c "xdotool search --onlyvisible --name knownwindow"
id=$(xdotool search --onlyvisible --name knownwindow | head -1)
xdotool windowactivate --sync "$id"
wait_for 5 "the known window to be active" sh -c "[ \"\$(xdotool getactivewindow)\" = $id ]"
frame=$id   # the window manager's frame: the ancestor just below the root
root=$(xwininfo -root | awk '/Window id:/{print $4}')
while parent=$(xwininfo -children -id "$frame" | awk '/Parent window id:/{print $4}') && [[ $parent != "$root" ]]; do
  frame=$parent
done
[[ $frame != "$id" ]] || fail "openbox gave the window no frame"
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'; }
import -window root -crop "$(geometry "$frame")" +repage "BMP3:$WORK/frame-expected.bmp"
import -window root -crop "$(geometry "$id")" +repage "BMP3:$WORK/client-expected.bmp"
capture "$WORK/window.png" --window
same "$WORK/window.png" "$WORK/frame-expected.bmp" || fail "--window is not the framed window ($(geometry "$frame"))"
capture "$WORK/client.png" --client
same "$WORK/client.png" "$WORK/client-expected.bmp" || fail "--client is not the client area ($(geometry "$id"))"
[[ $(info "$WORK/client.png" 0 0 | cut -d' ' -f1-2) == "$(geometry "$id" | sed 's/+.*//; s/x/ /')" ]] ||
  fail "the client area's size: $(info "$WORK/client.png" 0 0)"

echo "cli_capture: passed"
