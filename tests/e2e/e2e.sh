#!/usr/bin/env bash
# End-to-end tests of the resident program on the project's test desktop (Xvfb, openbox without
# key bindings, trayer as the notification area). Each case starts its own desktop.
#
#   tests/e2e/e2e.sh GRABWELL OUTDIR CASE
#
# OUTDIR receives the case's screenshots and logs (not part of the repository).
set -uo pipefail

GRABWELL=$(realpath "$1")
OUT=$2
CASE=$3
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/../.." && pwd)
CHECK=$HERE/x11check.py
CLI=${GRABWELL_CLI:-}  # grabwell-cli, for the cases that compare with its render

if [[ -z "${E2E_INSIDE:-}" ]]; then
  opts=(--no-cups)
  [[ $CASE == printer_* ]] && opts=()  # the printing cases print on the desktop's CUPS
  [[ $CASE == two_monitors || $CASE == rectangle_two_monitors ]] && opts+=(--geometry 3840x1080x24 --monitors 2)
  [[ $CASE == front_under_xfwm4 ]] && opts+=(--no-wm)
  [[ $CASE == no_tray ]] && opts+=(--no-tray)
  # Cases that read the windows through the accessibility bus run in a session bus of their own.
  wrap=()
  [[ $CASE == refused_key ]] && wrap=(dbus-run-session --)
  E2E_INSIDE=1 exec "$TOP/scripts/test-desktop" run "${opts[@]}" -- "${wrap[@]}" "$0" "$@"
fi

# The program must talk to the test desktop, whatever the caller's Qt platform is.
unset QT_QPA_PLATFORM
# The cases check the system's own texts: no catalogue of another language, whatever the caller's locale.
export LANGUAGE=zh_CN
mkdir -p "$OUT/$CASE"
OUT=$OUT/$CASE
HOME=$(mktemp -d "${TMPDIR:-/tmp}/grabwell-e2e.XXXXXX")
export HOME XDG_CONFIG_HOME=$HOME/.config TMPDIR=$HOME
REG=$XDG_CONFIG_HOME/grabwell/registry.reg
PICTURES=$HOME/pictures
mkdir -p "$PICTURES"
GW_PID=
HELPER_PIDS=()
trap 'stop_grabwell; stop_helpers; rm -rf "$HOME"' EXIT
# Sanitizer runs (make test-sanitize): a sanitizer report of any program of the case fails it.
[[ -n ${GRABWELL_SANITIZER_LOG:-} ]] && source "$TOP/tests/sanitize/e2e_reports.sh"

fail() { echo "FAIL ($CASE): $*" >&2; screenshot failure; exit 1; }
log() { echo "e2e $CASE: $*" >&2; }

source "$HERE/common.sh"

screenshot() { import -window root "$OUT/$1.png" 2>/dev/null || true; }

start_grabwell() {
  # The readiness request (see ready) is refused with a clipboard warning that says nothing here.
  QT_LOGGING_RULES=qt.qpa.clipboard.warning=false "$GRABWELL" >>"$OUT/grabwell.log" 2>&1 &
  GW_PID=$!
  wait_for 10 "the settings file" test -s "$REG"
}

# Programs a case starts beside grabwell, stopped by PID when it ends.
start_helper() { # start_helper LOG COMMAND…
  "${@:2}" </dev/null >>"$OUT/$1" 2>&1 &
  HELPER_PIDS+=($!)
}
# The last started first: a bus outlives the programs that use it.
stop_helpers() {
  local i
  for ((i = ${#HELPER_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${HELPER_PIDS[i]}" 2>/dev/null
    wait "${HELPER_PIDS[i]}" 2>/dev/null
  done
  HELPER_PIDS=()
}

stop_grabwell() {
  [[ -n "$GW_PID" ]] || return 0
  kill "$GW_PID" 2>/dev/null
  wait "$GW_PID" 2>/dev/null
  GW_PID=
}

# Waits up to SECONDS for grabwell to end, its exit status then in GW_RC; fails with WHY if it
# runs on. (Not in a subshell: only this shell can wait for grabwell.)
ended_within() { # ended_within SECONDS WHY
  local end=$((SECONDS + $1))
  while kill -0 "$GW_PID" 2>/dev/null; do ((SECONDS < end)) || fail "$2"; sleep 0.05; done
  wait "$GW_PID"
  GW_RC=$?
  GW_PID=
}

# The icon's windows in the notification area (the embedded windows of our class).
tray_icons() { window_tree | grep -c '"grabwell": ("grabwell" "grabwell")'; }
has_icon() { [[ $(tray_icons) -ge 1 ]]; }
icon_centre() {
  local id
  id=$(window_tree | grep '"grabwell": ("grabwell" "grabwell")' | head -1 | awk '{print $1}')
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x+int(w/2), y+int(h/2)}'
}

# Grabwell is ready for a key once it holds it. It grabs its keys during start-up, after its icon
# is in the tray; start-up is over once its event loop answers a request on Qt's selection window.
# Only then are the keys tried, so a try never takes a key grabwell is about to grab.
# A window of the tree matches the pattern (grep -E).
tree_has() { window_tree | grep -E "$1" >/dev/null; }
selection_window() { window_tree | grep '"Qt Selection Owner for grabwell"' | head -1 | awk '{print $1}'; }
ready() { # ready KEY… : Print, F12, alt+Print
  wait_for 10 "the icon" has_icon
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 10 || fail "grabwell's event loop does not answer"
  local key mod
  for key in "$@"; do
    mod=
    [[ $key == alt+* ]] && mod=alt
    /usr/bin/python3 "$CHECK" can-grab "${key#alt+}" $mod && fail "grabwell does not hold $key"
  done
  return 0
}

# Viewable top-level windows whose name matches the pattern, one id a line.
visible_windows() { viewable $(window_tree | grep -E "\"$1\"" | awk '{print $1}'); }
workbench() { visible_windows 'Grabwell   \( v5\.10 完整汉化版 \)' | head -1; }
workbench_shown() { [[ -n $(workbench) ]]; }
popup_shown() { [[ -n $(visible_windows '从 Grabwell 来的信息消息') ]]; }
popup_hidden() { [[ -z $(visible_windows '从 Grabwell 来的信息消息') ]]; }

# A numbered save by the key: the file appears, then the popup, which comes just before the
# capture ends. A key pressed while a capture runs is dropped, so the next press waits for the
# popup to go again.
save_by_key() {
  wait_for 5 "the popup to go" popup_hidden
  xdotool key "$1"
  wait_for 10 "$2" test -s "$2"
  wait_for 5 "the popup" popup_shown
}
workbench_hidden() { [[ -z $(workbench) ]]; }

# The colour RRGGBB of one pixel of the screen.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'; }

# A pixel well inside the workbench's picture view.
picture_pixel() {
  local id=$1
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  pixel $((x + 60)) $((y + 150))
}
picture_shows() { [[ $(picture_pixel "$1") == "$2" ]]; }  # picture_shows WINDOW RRGGBB

# Sets a value of the settings file: dword NAME NUMBER, or text NAME TEXT.
set_dword() { sed -i "s|^\"$1\"=dword:.*|\"$1\"=dword:$(printf '%08x' "$2")|" "$REG"; grep -q "^\"$1\"=dword:$(printf '%08x' "$2")" "$REG" || fail "cannot set $1"; }
set_text() { sed -i "s|^\"$1\"=\".*\"|\"$1\"=\"$2\"|" "$REG"; }

# A first run writes the complete settings file; the case then changes values in it.
prepare_settings() {
  start_grabwell
  wait_for 10 "the icon" has_icon
  stop_grabwell
  set_text AutoFolder "$PICTURES"
}

gif_info() { /usr/bin/python3 "$CHECK" gif "$@"; }
files_in() { (cd "$1" && ls | sort | tr '\n' ' '); }
root_size() { xwininfo -root | awk '/Width/{w=$2} /Height/{h=$2} END{print w, h}'; }

right_click_icon() {
  read -r ix iy < <(icon_centre)
  xdotool mousemove "$ix" "$iy" click 3
  # Viewable: a menu's window stays in place, unmapped, after its first use.
  wait_for 5 "the tray menu" popup_menu_shown
  # The menu takes the keyboard as it opens, while grabwell handles the click; once its event
  # loop answers a later request, the click has been handled and the menu's keys reach it.
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
}

# Exit from the tray menu: the program ends by itself, with status 0.
exit_by_tray() {
  right_click_icon
  xdotool key e
  ended_within 10 "still running after exit"
  ((GW_RC == 0)) || fail "ended with $GW_RC"
}

# ---- the rectangle overlay and the object picker -------------------------------------------------

# A varied picture on the desktop, and the desktop as it is now, as a reference.
varied_desktop() {
  read -r w h <<<"$(root_size)"
  /usr/bin/python3 "$CHECK" varied "$w" "$h" "$HOME/desktop.png"
  display -window root "$HOME/desktop.png"
}
reference() { import -window root "$HOME/$1.png" || fail "cannot read the screen"; }
# The overlay: our window over the whole root window, once viewable.
overlay() {
  viewable $(xwininfo -root -children | grep "\"grabwell\": (\"grabwell\" \"grabwell\")  $(root_size | tr ' ' x)+0+0" | awk '{print $1}')
}
overlay_shown() { [[ -n $(overlay) ]]; }
overlay_gone() { [[ -z $(overlay) ]]; }
# A menu of ours whose top-left is at the point.
menu_at() { xwininfo -root -children | grep "\"grabwell\": (\"grabwell\" \"grabwell\")  [0-9]*x[0-9]*+$1+$2 " >/dev/null; }
drag() { xdotool mousemove "$1" "$2" mousedown 1 mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) mousemove "$3" "$4" mouseup 1; }
# same FILE REFERENCE X Y: the file holds the reference's pixels at X, Y.
same_picture() { /usr/bin/python3 "$CHECK" same "$@" || fail "$1 differs from $2 at $3,$4"; }

case_first_start() {
  start_grabwell
  wait_for 10 "the icon" has_icon
  [[ $(grep -c '^"' "$REG") -eq 127 ]] || fail "settings file holds $(grep -c '^"' "$REG") values, not 127"
  [[ -z $(visible_windows 'Grabwell') ]] || fail "a window is visible after start"
  local started=$SECONDS
  timeout 10 "$GRABWELL" >>"$OUT/second.log" 2>&1
  local rc=$?
  ((rc == 0)) || fail "second start ended with $rc"
  ((SECONDS - started <= 3)) || fail "second start took $((SECONDS - started)) s"
  [[ $(tray_icons) -eq 1 ]] || fail "$(tray_icons) icons in the notification area"
  kill -0 "$GW_PID" || fail "the first instance ended"
}

case_print_screen() {
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  local id
  id=$(workbench_with_desktop 336699)
  screenshot workbench
  xsetroot -solid '#993311'
  xdotool key Print
  sleep 1
  [[ $(picture_pixel "$id") == 336699 ]] || fail "a second Print Screen while open changed the picture"
  xdotool windowactivate --sync "$id" key Escape
  wait_for 10 "the workbench to close" workbench_hidden
  xdotool key Print
  wait_for 10 "the workbench again" workbench_shown
  id=$(workbench)
  wait_for 5 "the new capture 993311" picture_shows "$id" 993311
}

case_save_numbered() {
  xsetroot -solid '#336699'
  prepare_settings
  set_dword HotKey1 123  # F12 for action 102
  start_grabwell
  ready F12
  save_by_key F12 "$PICTURES/MyPicture1.gif"
  save_by_key F12 "$PICTURES/MyPicture2.gif"
  rm "$PICTURES/MyPicture1.gif"
  save_by_key F12 "$PICTURES/MyPicture1.gif"
  save_by_key F12 "$PICTURES/MyPicture3.gif"
  [[ $(files_in "$PICTURES") == "MyPicture1.gif MyPicture2.gif MyPicture3.gif " ]] ||
    fail "files: $(files_in "$PICTURES")"
  read -r w h <<<"$(root_size)"
  [[ $(gif_info "$PICTURES/MyPicture3.gif" 100 100) == "$w $h 336699" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture3.gif" 100 100)"
  workbench_hidden || fail "the workbench opened"
}

case_client_area() {
  prepare_settings
  set_dword Client 1
  set_dword HotKey3 0           # Alt+Print for action 105 (window, saved) instead of 104
  set_dword HotKey4 44
  set_dword Modifier4 1
  start_grabwell
  ready alt+Print
  xmessage -geometry 320x180+200+150 -title knownwindow "A known window" &
  local msg=$!
  wait_for 10 "the known window" sh -c "xdotool search --onlyvisible --name knownwindow"
  local id
  id=$(xdotool search --onlyvisible --name knownwindow | head -1)
  xdotool windowactivate --sync "$id"
  wait_for 5 "the known window to be active" sh -c "[ \"\$(xdotool getactivewindow)\" = $id ]"
  read -r cw ch < <(xwininfo -id "$id" | awk '/Width/{w=$2} /Height/{h=$2} END{print w, h}')
  xdotool key alt+Print
  wait_for 10 "MyPicture1.gif" test -s "$PICTURES/MyPicture1.gif"
  kill "$msg"
  read -r w h _ <<<"$(gif_info "$PICTURES/MyPicture1.gif" 0 0)"
  [[ "$w $h" == "$cw $ch" ]] || fail "picture is $w x $h, the client area $cw x $ch"
}

case_two_monitors() {
  /usr/bin/python3 "$CHECK" halves 3840 1080 AA0000 0000BB "$HOME/halves.png"
  display -window root "$HOME/halves.png"
  prepare_settings
  set_dword HotKey1 123
  set_dword Monitor_0 0
  set_dword Monitor_2 1
  start_grabwell
  ready F12
  xdotool key F12
  wait_for 10 "MyPicture1.gif" test -s "$PICTURES/MyPicture1.gif"
  [[ $(gif_info "$PICTURES/MyPicture1.gif" 10 10) == "1920 1080 0000BB" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture1.gif" 10 10)"
}

case_suspend() {
  start_grabwell
  ready Print
  /usr/bin/python3 "$CHECK" can-grab Print && fail "another client could grab Print while we hold it"
  right_click_icon
  screenshot tray-menu
  xdotool key s
  wait_for 5 "Print to be free" /usr/bin/python3 "$CHECK" can-grab Print
  /usr/bin/python3 "$CHECK" can-grab Print alt || fail "Alt+Print still held while suspended"
  xdotool key Print
  sleep 1
  workbench_hidden || fail "a hotkey worked while suspended"
  right_click_icon
  xdotool key s
  wait_for 5 "Print to be held again" sh -c "! /usr/bin/python3 '$CHECK' can-grab Print"
  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
}

case_exit() {
  start_grabwell
  wait_for 10 "the icon" has_icon
  rm "$REG"
  exit_by_tray
  [[ $(grep -c '^"' "$REG" 2>/dev/null) -eq 127 ]] || fail "exit did not write the settings"
  [[ $(tray_icons) -eq 0 ]] || fail "the icon is still there"
}

case_hidden_icon() {
  prepare_settings
  set_dword Tray 1
  start_grabwell
  wait_for 10 "the small controller window" tree_has '"Grabwell": \("grabwell" "grabwell"\)  107x43'
  # Made and sized before it is mapped.
  wait_for 5 "the controller window to be shown" controller_shown
  sleep 0.5
  [[ $(tray_icons) -eq 0 ]] || fail "the icon is in the notification area"
  screenshot controller
}

# ---- the clipboard and the external editor ----

# What the clipboard offers now, one type a line.
clipboard_offers() { xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx "$1"; }
same_pixels() { /usr/bin/python3 "$CHECK" same "$1" "$2"; }

# The workbench showing a Print Screen of the desktop in colour RRGGBB; prints its window.
workbench_with_desktop() {
  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
  local id
  id=$(workbench)
  wait_for 5 "the picture of the desktop $1" picture_shows "$id" "$1"
  echo "$id"
}

# A clipboard manager that keeps what the clipboard held when its owner exits: Xfce's settings
# daemon holds the CLIPBOARD_MANAGER selection, to which programs hand their clipboard as they
# exit. It needs a session bus (a private one here) and takes Print for itself unless grabwell
# already holds it, so it starts after grabwell is ready.
# Its settings service may still write as it ends, so its settings live in the output folder.
start_clipboard_manager() {
  local config=$OUT/clipboard-manager-config
  XDG_CONFIG_HOME=$config dbus-daemon --session --nofork --print-address=3 3>"$HOME/bus-address" \
    >>"$OUT/clipboard-manager.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_for 5 "the session bus" test -s "$HOME/bus-address"
  XDG_CONFIG_HOME=$config DBUS_SESSION_BUS_ADDRESS=$(head -1 "$HOME/bus-address") NO_AT_BRIDGE=1 \
    xfsettingsd --disable-wm-check >>"$OUT/clipboard-manager.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_for 10 "the clipboard manager" /usr/bin/python3 "$CHECK" owned CLIPBOARD_MANAGER
}

case_clipboard_paste_copy() {
  xsetroot -solid '#336699'
  convert -size 320x240 xc:'#CC3311' -fill '#1133CC' -draw 'rectangle 200,20 300,90' "$HOME/in.png"
  start_grabwell
  ready Print
  local id
  id=$(workbench_with_desktop 336699)
  # Another program's picture: xclip serves it until someone else takes the clipboard.
  xclip -selection clipboard -t image/png -i "$HOME/in.png"
  wait_for 5 "xclip's picture" clipboard_offers image/png
  xdotool windowactivate --sync "$id" key ctrl+v
  wait_for 5 "the pasted picture" picture_shows "$id" CC3311
  screenshot pasted
  xdotool key ctrl+c
  wait_for 5 "grabwell's copy" clipboard_offers image/bmp
  xclip -selection clipboard -o -t image/png >"$HOME/out.png" || fail "no PNG on the clipboard"
  xclip -selection clipboard -o -t image/bmp >"$HOME/out.bmp" || fail "no bitmap on the clipboard"
  same_pixels "$HOME/in.png" "$HOME/out.png" || fail "the copied PNG is not the pasted picture"
  same_pixels "$HOME/in.png" "$HOME/out.bmp" || fail "the copied bitmap is not the pasted picture"
}

case_clipboard_after_exit() {
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  start_clipboard_manager
  local id
  id=$(workbench_with_desktop 336699)
  xdotool windowactivate --sync "$id" key ctrl+c
  wait_for 5 "grabwell's copy" clipboard_offers image/bmp
  exit_by_tray
  wait_for 5 "the clipboard manager's copy" clipboard_offers image/png
  xclip -selection clipboard -o -t image/png >"$HOME/kept.png" || fail "no PNG on the clipboard after exit"
  read -r w h <<<"$(root_size)"
  [[ $(gif_info "$HOME/kept.png" 100 100) == "$w $h 336699" ]] || fail "kept picture: $(gif_info "$HOME/kept.png" 100 100)"
}

case_editor() {
  xsetroot -solid '#336699'
  prepare_settings
  # A stand-in editor that records its arguments; its path has a space.
  local editor="$HOME/fake editor"
  cat >"$editor" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$#" "$@" >"$0.tmp" && mv "$0.tmp" "$0.args"
SCRIPT
  chmod +x "$editor"
  set_text Editor "$editor"
  start_grabwell
  ready Print
  local id
  id=$(workbench_with_desktop 336699)
  xdotool windowactivate --sync "$id" key ctrl+e
  wait_for 10 "the editor" test -s "$editor.args"
  [[ $(cat "$editor.args") == "1"$'\n'"$HOME/~MyBitmap.Bmp" ]] || fail "editor arguments: $(cat "$editor.args")"
  read -r w h <<<"$(root_size)"
  [[ $(gif_info "$HOME/~MyBitmap.Bmp" 100 100) == "$w $h 336699" ]] ||
    fail "bitmap: $(gif_info "$HOME/~MyBitmap.Bmp" 100 100)"
}

# ---- keys other programs hold, no notification area, the save defaults ----

A11Y=$HERE/a11y.py
# The accessibility bus in the case's session bus; grabwell joins it as a screen reader needs.
start_a11y() {
  start_helper a11y.log /usr/libexec/at-spi-bus-launcher --launch-immediately
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Another program holds Print before grabwell starts, as many desktops do. The hotkey dialog
# marks the row, F9 chosen there works at once, and the settings keep it.
case_refused_key() {
  local hint='此热键已被其他程序占用 ( 请选择另一个 )' held=$HOME/print-held
  start_a11y
  start_helper holder.log /usr/bin/python3 "$CHECK" hold Print "$held"
  wait_for 5 "the other program to hold Print" test -e "$held"
  start_grabwell
  ready alt+Print
  /usr/bin/python3 "$A11Y" ready 10 || fail "grabwell is not on the accessibility bus"
  /usr/bin/python3 "$A11Y" wait 10 '从 Grabwell 来的信息消息' '~101 获得桌面' ||
    fail "the popup does not name action 101: $(/usr/bin/python3 "$A11Y" text '从 Grabwell 来的信息消息')"
  /usr/bin/python3 "$A11Y" wait 1 '从 Grabwell 来的信息消息' '~"定义热键"' || fail "the popup does not name the command"
  /usr/bin/python3 "$A11Y" gone 1 '从 Grabwell 来的信息消息' '~104' || fail "the popup names 104, which grabwell holds"
  screenshot popup

  xdotool key alt+Print
  wait_for 10 "the workbench" workbench_shown
  # The menu opened from the keyboard starts at its first item, " 定义热键(&H) ..." (whose letter
  # the hidden-icon item shares); the pointer is kept off it.
  xdotool mousemove 0 0
  xdotool windowactivate --sync "$(workbench)" key alt+o
  /usr/bin/python3 "$A11Y" wait 5 'Grabwell' '~定义热键' || fail "the options menu did not open"
  xdotool key Return
  /usr/bin/python3 "$A11Y" wait 10 '热键设置' ' 获得桌面' "$hint" || fail "the row of 101 is not marked as taken"
  /usr/bin/python3 "$A11Y" gone 1 '热键设置' ' 获得活动窗口' "$hint" || fail "the row of 104 is marked"
  screenshot hotkey-dialog
  local dialog
  dialog=$(visible_windows '热键设置          \( Grabwell \)' | head -1)
  [[ -n $dialog ]] || fail "the hotkey dialog is not visible"
  wait_for 5 "the hotkey dialog to take the keyboard" is_active "$dialog"
  # The first list has the focus; typing picks the entry.
  xdotool type --delay 50 F9
  /usr/bin/python3 "$A11Y" wait 5 '热键设置' F9 || fail "F9 was not chosen: $(/usr/bin/python3 "$A11Y" text '热键设置')"
  /usr/bin/python3 "$A11Y" gone 5 '热键设置' ' 获得桌面' "$hint" || fail "F9 is marked as taken"
  xdotool key Return
  wait_for 5 "the hotkey dialog to close" window_gone "$dialog"
  xdotool windowactivate --sync "$(workbench)" key Escape
  wait_for 10 "the workbench to close" workbench_hidden
  wait_for 5 "grabwell to hold F9" sh -c "! /usr/bin/python3 '$CHECK' can-grab F9"
  xdotool key F9
  wait_for 10 "the workbench by F9" workbench_shown
  xdotool windowactivate --sync "$(workbench)" key Escape
  wait_for 10 "the workbench to close" workbench_hidden

  exit_by_tray
  grep -q '^"HotKey0"=dword:00000078' "$REG" || fail "the settings hold $(grep '^"HotKey0"' "$REG")"
  grep -q '^"IndexH0"=dword:0000000a' "$REG" || fail "the settings hold $(grep '^"IndexH0"' "$REG")"
}

controller_shown() { [[ -n $(visible_windows 'Grabwell') ]]; }
controller_hidden() { [[ -z $(visible_windows 'Grabwell') ]]; }
tray_host() { start_helper trayer.log trayer --edge bottom --align left --widthtype pixel --width 200 --height 24; }

# A desktop without a notification area: the small controller window stands in for the icon;
# when a notification area appears the icon takes over, and when it goes the window is back.
case_no_tray() {
  start_grabwell
  wait_for 10 "the small controller window" controller_shown
  [[ $(tray_icons) -eq 0 ]] || fail "an icon without a notification area"
  screenshot controller
  tray_host
  wait_for 10 "the icon" has_icon
  wait_for 5 "the controller window to go" controller_hidden
  screenshot icon
  stop_helpers
  wait_for 10 "the controller window again" controller_shown
  grep -q '^"Tray"=dword:00000000' "$REG" || fail "the hidden-icon setting changed"
}

# The active window is the given one (ids as xwininfo prints them).
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == $(($1)) ]]; }
# A left click at a point of a window's client area.
click_in() { # click_in WINDOW X Y
  local wx wy
  read -r wx wy < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  xdotool mousemove $((wx + $2)) $((wy + $3)) click 1
}

# The save-defaults dialog on the desktop: a folder chosen in the folder browser and a typed name
# are the settings after exit.
case_save_defaults() {
  start_grabwell
  ready Print
  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
  xdotool mousemove 0 0
  xdotool windowactivate --sync "$(workbench)" key alt+o
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  xdotool key d
  local dialog browser
  wait_for 10 "the save-defaults dialog" tree_has '"Grabwell \( 选择默认 \)"'
  dialog=$(visible_windows 'Grabwell \( 选择默认 \)' | head -1)
  wait_for 5 "the save-defaults dialog to be active" is_active "$dialog"
  screenshot save-defaults
  click_in "$dialog" 160 78  # Button1, "改变当前目录"
  wait_for 10 "the folder browser" tree_has 请选择一个目录
  browser=$(visible_windows '请选择一个目录 *' | head -1)
  wait_for 5 "the folder browser to be active" is_active "$browser"
  screenshot folder-browser
  xdotool type --delay 20 "$PICTURES"
  xdotool key Return
  wait_for 5 "the folder browser to close" window_gone "$browser"
  wait_for 5 "the save-defaults dialog to be active again" is_active "$dialog"
  # The click goes in only once grabwell has taken in the browser's end and the activation.
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  click_in "$dialog" 80 128  # Edit1
  xdotool key ctrl+a
  xdotool type --delay 20 Shot
  screenshot name-typed  # shows where the typing went, should the name not arrive
  xdotool key Return
  wait_for 5 "the save-defaults dialog to close" window_gone "$dialog"
  xdotool windowactivate --sync "$(workbench)" key Escape
  wait_for 10 "the workbench to close" workbench_hidden
  exit_by_tray
  grep -qx "\"AutoFolder\"=\"$PICTURES\"" "$REG" || fail "the settings hold $(grep '^"AutoFolder"' "$REG")"
  grep -qx '"DefaultFile"="Shot"' "$REG" || fail "the settings hold $(grep '^"DefaultFile"' "$REG")"
}

# What a window states to the window manager, in words: the first kind of _NET_WM_WINDOW_TYPE,
# the Motif functions and decorations ("unsaid" where its flags leave them to the window
# manager) and whether its size is fixed (minimum and maximum equal).
frame_of() { # frame_of WINDOW
  local type flags functions decorations words=() i min max
  type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p')
  read -r flags functions decorations _ < <(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //; s/,//gp')
  local fnames=(all resize move minimize maximize close) dnames=(all border resizeh title menu minimize maximize)
  if ((flags & 1)); then
    for i in "${!fnames[@]}"; do ((functions & (1 << i))) && words+=("${fnames[i]}"); done
  else words+=(unsaid); fi
  words+=(/)
  if ((flags & 2)); then
    for i in "${!dnames[@]}"; do ((decorations & (1 << i))) && words+=("${dnames[i]}"); done
  else words+=(unsaid); fi
  min=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*minimum size: //p')
  max=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*maximum size: //p')
  [[ -n $min && $min == "$max" ]] && words+=(fixed) || words+=(resizable)
  echo "$type ${words[*]}"
}
expect_frame() { # expect_frame WHAT WINDOW EXPECTED
  local got
  got=$(frame_of "$2")
  log "$1: $got"
  [[ $got == "$3" ]] || fail "$1 states \"$got\", not \"$3\""
}
window_shown() { [[ -n $(visible_windows "$1") ]]; }
# Opens an item of the workbench's Options menu by the keys given after Alt+O; DIALOG is the
# window whose name matches the pattern, once it is shown.
options_dialog() { # options_dialog PATTERN KEY…
  local pattern=$1
  shift
  xdotool windowactivate --sync "$(workbench)" key alt+o
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  xdotool key "$@"
  wait_for 10 "the window \"$pattern\"" window_shown "$pattern"
  DIALOG=$(visible_windows "$pattern" | head -1)
}

# Each window states its kind and frame: the stand-in for the icon a tool window that can only be
# moved, the popup and the dialogs fixed dialogs with the window menu and the close icon only,
# the workbench a normal window that can be resized and maximised. Read once each is shown.
case_window_frames() {
  prepare_settings
  set_dword Tray 1        # the small controller window stands in for the icon
  set_dword HotKey2 123   # F12 copies the desktop to the clipboard, which shows the popup
  start_grabwell
  wait_for 10 "the small controller window" controller_shown
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 10 || fail "grabwell's event loop does not answer"
  /usr/bin/python3 "$CHECK" can-grab F12 && fail "grabwell does not hold F12"
  expect_frame "the controller window" "$(visible_windows 'Grabwell' | head -1)" "UTILITY move / border title fixed"

  xdotool key F12
  wait_for 10 "the popup" popup_shown
  expect_frame "the popup" "$(visible_windows '从 Grabwell 来的信息消息' | head -1)" \
    "DIALOG move close / border title menu fixed"
  wait_for 5 "the popup to go" popup_hidden

  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
  expect_frame "the workbench" "$(workbench)" \
    "NORMAL resize move maximize close / border resizeh title menu maximize resizable"
  xdotool mousemove 0 0
  options_dialog '热键设置 +\( Grabwell \)' Return
  expect_frame "the hotkey dialog" "$DIALOG" "DIALOG move close / border title menu fixed"
  screenshot hotkey-dialog
  xdotool windowactivate --sync "$DIALOG" key Return
  wait_for 5 "the hotkey dialog to close" window_gone "$DIALOG"
  options_dialog 'Grabwell \( 选择默认 \)' d
  expect_frame "the save-defaults dialog" "$DIALOG" "DIALOG move close / border title menu fixed"
  xdotool windowactivate --sync "$DIALOG" key Return
  wait_for 5 "the save-defaults dialog to close" window_gone "$DIALOG"
  options_dialog '关于 Grabwell v5\.10' Right Return  # the menu bar's next entry, "关于"
  expect_frame "the About box" "$DIALOG" "DIALOG move close / border title menu fixed"
  xdotool windowactivate --sync "$DIALOG" key Return
  wait_for 5 "the About box to close" window_gone "$DIALOG"
}

# ---- saving, loading and the load history ----

# Viewable windows that are children of the root itself: popup menus, which no window manager frames.
root_popups() { viewable $(xwininfo -root -children | grep '"grabwell": ("grabwell" "grabwell")' | awk '{print $1}'); }
popup_menu_shown() { [[ -n $(root_popups) ]]; }
dialog_active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }

# A key in the workbench opens Qt's file dialog of that title; the path is typed into its name box.
file_dialog() { # file_dialog WORKBENCH KEY TITLE PATH
  xdotool windowactivate --sync "$1" key "$2"
  wait_for 10 "the dialog $3" dialog_active "$3"
  xdotool type --delay 10 "$4"
  xdotool key Return
}

# Picture options from the settings file apply to a Print Screen; Ctrl+S writes the rendered
# picture, the same as grabwell-cli renders from a grab of the same desktop.
case_save_rendered() {
  [[ -x $CLI ]] || fail "GRABWELL_CLI does not name grabwell-cli"
  convert -size 1920x1080 gradient:'#204080-#E0C020' -fill '#CC3311' -draw 'rectangle 200,200 700,600' \
    "BMP3:$HOME/desktop.bmp"
  display -window root "$HOME/desktop.bmp"
  prepare_settings
  set_dword Inversed 1
  set_dword Vertically 1
  set_dword Brightness 60
  set_dword Frame 5
  set_dword Rotation 30
  start_grabwell
  ready Print
  import -window root "BMP3:$HOME/grab.bmp"
  [[ $(gif_info "$HOME/grab.bmp" 300 300) == "1920 1080 CC3311" ]] || fail "desktop: $(gif_info "$HOME/grab.bmp" 300 300)"
  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
  local id
  id=$(workbench)
  file_dialog "$id" ctrl+s "保存图片为 ..." "$PICTURES/saved.bmp"
  wait_for 10 "the saved picture" test -s "$PICTURES/saved.bmp"
  wait_for 5 "the popup" popup_shown
  "$CLI" render "$HOME/grab.bmp" "$HOME/expected.bmp" --invert --flip-v --brightness 60 --frame 5 --rotation 30 ||
    fail "grabwell-cli render failed"
  same_pixels "$HOME/expected.bmp" "$PICTURES/saved.bmp" || fail "the saved picture is not the rendered one"
}

# A picture loaded by Ctrl+L is in the history menu after a restart; its entry loads it again.
case_load_history() {
  xsetroot -solid '#336699'
  convert -size 640x480 xc:'#11AA44' "BMP3:$PICTURES/loaded one.bmp"
  start_grabwell
  ready Print
  local id
  id=$(workbench_with_desktop 336699)
  file_dialog "$id" ctrl+l "加载图片" "$PICTURES/loaded one.bmp"
  wait_for 5 "the loaded picture" picture_shows "$id" 11AA44
  exit_by_tray
  grep -qx "\"Hist1\"=\"$PICTURES/loaded one.bmp\"" "$REG" || fail "history: $(grep '^"Hist1"' "$REG")"

  start_grabwell
  ready Print
  id=$(workbench_with_desktop 336699)
  # The load button's arrow: the right end of the first button of the tool bar, under the menu bar.
  read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  xdotool mousemove $((x + 64)) $((y + 50)) click 1
  wait_for 5 "the history menu" popup_menu_shown
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  screenshot history-menu
  xdotool key Down Return
  wait_for 5 "the picture of the history entry" picture_shows "$id" 11AA44
}

# An EMF and a WMF that grabwell-cli wrote from a sample, loaded by Ctrl+L and saved by Ctrl+S as
# bitmaps: each the same as grabwell-cli renders from the metafile.
case_load_metafiles() {
  [[ -x $CLI ]] || fail "GRABWELL_CLI does not name grabwell-cli"
  "$CLI" sample "$HOME/sample.bmp" 640 400 || fail "grabwell-cli sample failed"
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  local id kind
  for kind in emf wmf; do
    "$CLI" render "$HOME/sample.bmp" "$PICTURES/m.$kind" || fail "grabwell-cli render to .$kind failed"
    id=$(workbench_with_desktop 336699)
    file_dialog "$id" ctrl+l "加载图片" "$PICTURES/m.$kind"
    # The view leaves the desktop's colour once the picture is drawn; a box says it was not.
    loaded_or_refused() { error_box_shown || ! picture_shows "$id" 336699; }
    wait_for 10 "m.$kind shown or refused" loaded_or_refused
    error_box_shown && fail "a box instead of m.$kind"
    file_dialog "$id" ctrl+s "保存图片为 ..." "$PICTURES/shown-$kind.bmp"
    wait_for 10 "the saved picture of m.$kind" test -s "$PICTURES/shown-$kind.bmp"
    wait_for 5 "the popup" popup_shown
    "$CLI" render "$PICTURES/m.$kind" "$HOME/expected-$kind.bmp" || fail "grabwell-cli render of m.$kind failed"
    same_pixels "$HOME/expected-$kind.bmp" "$PICTURES/shown-$kind.bmp" ||
      fail "the picture shown of m.$kind is not grabwell-cli's render of it"
    xdotool windowactivate --sync "$id" key Escape
    wait_for 10 "the workbench to close" workbench_hidden
  done
}

# ---- the rectangle overlay and the object picker ----

# Action 108 by F10: a drag on the frozen desktop saves exactly the dragged pixels, also when the
# desktop changes while the overlay is open; then the right-click menu's 32 x 32 rectangle.
rectangle_by_key() {
  varied_desktop
  prepare_settings
  set_dword HotKey7 121
  set_text DefaultExt .BMP
  start_grabwell
  ready F10
  reference before
  xdotool key F10
  wait_for 10 "the overlay" overlay_shown
  xsetroot -solid '#00FF00'
  drag 100 100 299 149
  wait_for 10 "MyPicture1.bmp" test -s "$PICTURES/MyPicture1.bmp"
  wait_for 5 "the overlay to go" overlay_gone
  [[ $(gif_info "$PICTURES/MyPicture1.bmp" 0 0 | cut -d' ' -f1-2) == "200 50" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture1.bmp" 0 0)"
  same_picture "$PICTURES/MyPicture1.bmp" "$HOME/before.png" 100 100
  [[ $(pixel 150 120) == 00FF00 ]] || fail "the desktop did not change meanwhile"
  [[ -n ${1:-} ]] && return 0

  display -window root "$HOME/desktop.png"
  wait_for 5 "the popup to go" popup_hidden
  reference again
  xdotool key F10
  wait_for 10 "the overlay" overlay_shown
  xdotool mousemove 400 300 click 3
  wait_for 5 "the overlay's menu" menu_at 400 300
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  xdotool key Down Down Return
  wait_for 5 "the menu to go" sh -c "! xwininfo -root -children | grep -q '+400+300 '"
  drag 500 400 520 430
  wait_for 10 "MyPicture2.bmp" test -s "$PICTURES/MyPicture2.bmp"
  [[ $(gif_info "$PICTURES/MyPicture2.bmp" 0 0 | cut -d' ' -f1-2) == "32 32" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture2.bmp" 0 0)"
  same_picture "$PICTURES/MyPicture2.bmp" "$HOME/again.png" 489 399
}
case_rectangle_by_key() { rectangle_by_key; }
# The same in device pixels with Qt scaling everything by 2.
case_rectangle_scaled() { QT_SCALE_FACTOR=2 rectangle_by_key first-only; }

# Ctrl+R in the workbench: the workbench goes, the drag's pixels come back in it (and, with
# auto-copy on, on the clipboard, where the test reads them).
case_rectangle_command() {
  varied_desktop
  prepare_settings
  set_dword ClipBoard 1
  start_grabwell
  ready Print
  xdotool key Print
  wait_for 10 "the workbench" workbench_shown
  local id
  id=$(workbench)
  reference before
  xdotool windowactivate --sync "$id" key ctrl+r
  wait_for 10 "the overlay" overlay_shown
  workbench_hidden || fail "the workbench is still shown"
  drag 100 100 299 149
  wait_for 10 "the workbench again" workbench_shown
  clip() { xclip -selection clipboard -t image/png -o >"$HOME/clip.png" && [[ $(gif_info "$HOME/clip.png" 0 0 | cut -d' ' -f1-2) == "200 50" ]]; }
  wait_for 10 "the rectangle on the clipboard" clip
  same_picture "$HOME/clip.png" "$HOME/before.png" 100 100
}

# Action 111 by F11 over a known window: its text area (a window of its own) alone; its caption:
# the whole window with its frame.
case_object_by_key() {
  varied_desktop
  prepare_settings
  set_dword HotKey10 122
  set_text DefaultExt .BMP
  start_grabwell
  ready F11
  xmessage -geometry 320x180+200+150 -title knownwindow "A known window" &
  local msg=$! id inner
  wait_for 10 "the known window" sh -c "xdotool search --onlyvisible --name knownwindow"
  id=$(xdotool search --onlyvisible --name knownwindow | head -1)
  # The text area: the largest of its inner windows smaller than the window itself.
  inner=$(xwininfo -tree -id "$id" | awk '/\+[0-9]+\+[0-9]+ *\+[0-9]+\+[0-9]+$/ {split($(NF-1), s, "[x+]"); if (s[1] * s[2] < 320 * 180) print s[1] * s[2], $1}' | sort -n | tail -1 | cut -d' ' -f2)
  [[ -n $inner ]] || fail "no inner window in the known window"
  read -r ix iy iw ih ib < <(xwininfo -id "$inner" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} /Border width/{b=$3} END{print x, y, w, h, b}')
  reference before
  xdotool mousemove $((ix + iw - 20)) $((iy + ih / 2))
  xdotool key F11
  wait_for 10 "the picker" overlay_shown
  xdotool click 1
  wait_for 10 "MyPicture1.bmp" test -s "$PICTURES/MyPicture1.bmp"
  [[ $(gif_info "$PICTURES/MyPicture1.bmp" 0 0 | cut -d' ' -f1-2) == "$((iw + 2 * ib)) $((ih + 2 * ib))" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture1.bmp" 0 0), the text area $iw x $ih, border $ib"
  # xwininfo's upper-left corner is the border's.
  same_picture "$PICTURES/MyPicture1.bmp" "$HOME/before.png" "$ix" "$iy"

  # The frame around it, as the window manager announces it: left, right, top, bottom.
  read -r cx cy cw ch < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}')
  read -r el er et eb < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  local fw=$((cw + el + er)) fh=$((ch + et + eb))
  ((et > 0)) || fail "no caption on the known window"
  wait_for 5 "the popup to go" popup_hidden
  xdotool mousemove $((cx + cw / 2)) $((cy - et / 2))
  xdotool key F11
  wait_for 10 "the picker" overlay_shown
  xdotool click 3
  wait_for 10 "MyPicture2.bmp" test -s "$PICTURES/MyPicture2.bmp"
  kill "$msg"
  [[ $(gif_info "$PICTURES/MyPicture2.bmp" 0 0 | cut -d' ' -f1-2) == "$fw $fh" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture2.bmp" 0 0), the framed window $fw x $fh"
}

# The same over a button of a GTK window, with the accessibility bus running: the button's extent
# as the bus gives it (the window itself has no X window for it).
case_object_accessible() {
  # What the case starts goes with it, the launcher's own bus too.
  STARTED=()
  trap 'for p in "${STARTED[@]}"; do kill $(ps -o pid= --ppid "$p") "$p" 2>/dev/null; done; stop_grabwell; rm -rf "$HOME"' EXIT
  local bus pid
  { read -r bus; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  STARTED+=("$pid")
  export DBUS_SESSION_BUS_ADDRESS=$bus
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
  STARTED+=($!)
  wait_for 10 "the accessibility bus" sh -c "xprop -root AT_SPI_BUS | grep -q unix:"
  varied_desktop
  prepare_settings
  set_dword HotKey10 122
  set_text DefaultExt .BMP
  start_grabwell
  ready F11
  xdotool mousemove 5 5
  gtk3-demo --run=dialog >"$OUT/gtk3-demo.log" 2>&1 &
  STARTED+=($!)
  find_button() { /usr/bin/python3 "$CHECK" accessible "Message Dialog" >"$HOME/button"; }
  wait_for 20 "the dialog's button on the accessibility bus" find_button
  wait_for 10 "the dialog on the screen" sh -c "xdotool search --onlyvisible --name 'Dialogs and Message Boxes'"
  read -r x y w h <"$HOME/button"
  reference before
  xdotool key F11
  wait_for 10 "the picker" overlay_shown
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  wait_for 10 "MyPicture1.bmp" test -s "$PICTURES/MyPicture1.bmp"
  [[ $(gif_info "$PICTURES/MyPicture1.bmp" 0 0 | cut -d' ' -f1-2) == "$w $h" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture1.bmp" 0 0), the button $w x $h"
  same_picture "$PICTURES/MyPicture1.bmp" "$HOME/before.png" "$x" "$y"
}

# Two monitors: the overlay covers both, and a drag across their seam takes both halves.
case_rectangle_two_monitors() {
  /usr/bin/python3 "$CHECK" halves 3840 1080 AA0000 0000BB "$HOME/halves.png"
  display -window root "$HOME/halves.png"
  prepare_settings
  set_dword HotKey7 121
  set_text DefaultExt .BMP
  start_grabwell
  ready F10
  xdotool key F10
  wait_for 10 "the overlay over both monitors" overlay_shown
  drag 1900 100 1999 149
  wait_for 10 "MyPicture1.bmp" test -s "$PICTURES/MyPicture1.bmp"
  [[ $(gif_info "$PICTURES/MyPicture1.bmp" 19 10) == "100 50 AA0000" ]] || fail "picture: $(gif_info "$PICTURES/MyPicture1.bmp" 19 10)"
  [[ $(gif_info "$PICTURES/MyPicture1.bmp" 20 10) == "100 50 0000BB" ]] || fail "picture: $(gif_info "$PICTURES/MyPicture1.bmp" 20 10)"
}

# Under a window manager that prevents focus stealing (xfwm4 so set up), the workbench a hotkey
# shows comes to the front over the window the user was typing in, the key still held.
case_front_under_xfwm4() {
  STARTED=()
  trap 'for p in "${STARTED[@]}"; do kill $(ps -o pid= --ppid "$p") "$p" 2>/dev/null; done; stop_grabwell; rm -rf "$HOME"' EXIT
  local bus pid id
  { read -r bus; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  STARTED+=("$pid")
  export DBUS_SESSION_BUS_ADDRESS=$bus
  mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="prevent_focus_stealing" type="bool" value="true"/>
  </property>
</channel>
XML
  xfwm4 --compositor=off --sm-client-disable >"$OUT/xfwm4.log" 2>&1 &
  STARTED+=($!)
  wait_for 10 "xfwm4" sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
  [[ $(xfconf-query -c xfwm4 -p /general/prevent_focus_stealing) == true ]] || fail "focus stealing is not prevented"
  start_grabwell
  ready Print
  gtk3-demo --run=dialog >"$OUT/gtk3-demo.log" 2>&1 &
  STARTED+=($!)
  wait_for 10 "the GTK window" sh -c "xdotool search --onlyvisible --name 'Dialogs and Message Boxes'"
  id=$(xdotool search --onlyvisible --name 'Dialogs and Message Boxes' | head -1)
  xdotool windowactivate --sync "$id"
  xdotool type --window "$id" abc
  wait_for 5 "the GTK window to be active" sh -c "[ \"\$(xdotool getactivewindow)\" = $id ]"
  xdotool keydown Print
  wait_for 10 "the workbench" workbench_shown
  front() { [[ $(xdotool getactivewindow) == $(($(workbench))) ]]; }
  wait_for 5 "the workbench in front" front
  xdotool keyup Print
}

# ---- printing on the test desktop's CUPS (the PDF printer TESTPDF, the default) ----

PRINT_CHECK=$HERE/print_check.py
completed_jobs() { lpstat -W completed -o TESTPDF 2>/dev/null | grep -c '^TESTPDF-'; }
jobs_completed() { [[ $(completed_jobs) -ge $1 ]]; }
error_box() { visible_windows 'Grabwell v5\.10' | head -1; }
error_box_shown() { [[ -n $(error_box) ]]; }
cupsd_pid() {
  local pid
  while read -r pid; do [[ $(cat "/proc/$pid/comm" 2>/dev/null) == cupsd ]] && echo "$pid"; done <"$TEST_DESKTOP_DIR/pids"
}
cups_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

# Direct printing on: Print Screen prints the desktop (colour 336699) without the workbench.
direct_print_settings() {
  xsetroot -solid '#336699'
  prepare_settings
  set_dword Direct 1
}

# The printed page: the whole picture, placed as the page layout computes it.
check_page() { # check_page ORIENTATION FOOTER_LINES
  pdfimages -list "$TESTENV_PDF_OUT" >"$OUT/images.txt" 2>&1
  read -r w h <<<"$(root_size)"
  awk 'NR == 3 {print $4, $5, $9}' "$OUT/images.txt" | grep -qx "$w $h image" ||
    fail "the page's picture: $(sed -n 3p "$OUT/images.txt")"
  /usr/bin/python3 "$PRINT_CHECK" layout "$TESTENV_PDF_OUT" "$TEST_DESKTOP_DIR/cups/etc/ppd/TESTPDF.ppd" \
    "$1" "$2" "$w" "$h" 336699 >"$OUT/layout.txt" || fail "layout: $(tr '\n' ' ' <"$OUT/layout.txt")"
  log "$1: $(tr '\n' ' ' <"$OUT/layout.txt")"
}

case_printer_copies() {
  direct_print_settings
  set_dword Copies 3
  set_dword FUserInfo 1
  set_dword FText 1
  start_grabwell
  ready Print
  xdotool key Print
  wait_for 30 "three completed jobs" jobs_completed 3
  wait_for 5 "the popup" popup_shown
  workbench_hidden || fail "the workbench opened"
  [[ $(completed_jobs) -eq 3 ]] || fail "$(completed_jobs) jobs"
  [[ $(pdfinfo "$TESTENV_PDF_OUT" | sed -n 's/^Title: *//p') == "Printed from $(id -un)" ]] ||
    fail "document name: $(pdfinfo "$TESTENV_PDF_OUT" | grep Title)"
  check_page portrait 3
  # The footer: the date and time, the user line, the footer text, in that order.
  pdftotext -layout "$TESTENV_PDF_OUT" - | sed 's/^ *//; /^$/d' >"$OUT/footer.txt"
  grep -Eq '^[A-Z][a-z]+day, [A-Z][a-z]{2} [0-9]{2}, [0-9]{4} +[0-9]{2}:[0-9]{2} [AP]M$' <(sed -n 1p "$OUT/footer.txt") ||
    fail "date line: $(sed -n 1p "$OUT/footer.txt")"
  [[ $(sed -n 2p "$OUT/footer.txt") == "用户: $(id -un) "* ]] || fail "user line: $(sed -n 2p "$OUT/footer.txt")"
  [[ $(sed -n 3p "$OUT/footer.txt") == "Grabwell Version 5.10" ]] || fail "footer text: $(sed -n 3p "$OUT/footer.txt")"
  [[ $(wc -l <"$OUT/footer.txt") -eq 3 ]] || fail "footer: $(cat "$OUT/footer.txt")"
  pdffonts "$TESTENV_PDF_OUT" | grep -q LiberationSans || fail "footer font: $(pdffonts "$TESTENV_PDF_OUT")"
}

case_printer_landscape() {
  direct_print_settings
  set_dword Portrait 0
  set_dword Landscape 1
  start_grabwell
  ready Print
  xdotool key Print
  wait_for 30 "the job" jobs_completed 1
  check_page landscape 1
}

# The error box, answered with Enter; it must come at once.
answer_error_box() { # answer_error_box SCREENSHOT
  wait_for 15 "the error box" error_box_shown
  screenshot "$1"
  local box
  box=$(error_box)
  xdotool windowactivate --sync "$box" key Return
  wait_for 5 "the error box to go" window_gone "$box"
}

# A job the printer refuses, then CUPS gone: each time the error box; the next Print Screen,
# CUPS back, prints.
case_printer_failures() {
  direct_print_settings
  start_grabwell
  ready Print
  cupsreject TESTPDF
  xdotool key Print
  answer_error_box refused
  cupsaccept TESTPDF
  local pid
  pid=$(cupsd_pid)
  [[ -n "$pid" ]] || fail "no cupsd"
  local cmd=()
  mapfile -d '' -t cmd <"/proc/$pid/cmdline"
  kill "$pid"
  wait_for 10 "cupsd to stop" sh -c "! kill -0 $pid"
  xdotool key Print
  answer_error_box no-cups
  "${cmd[@]}" >"$OUT/cupsd-again.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_for 15 "cupsd again" cups_running
  xdotool key Print
  wait_for 30 "the job" jobs_completed 1
}

# ---- the English catalogue ----

# The English catalogue in the real program: with LANGUAGE=en the workbench opens with its English
# title (the other cases keep LANGUAGE=zh_CN and the source texts).
case_english() {
  export LANGUAGE=en
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  xdotool key Print
  english_workbench_shown() { [[ -n $(visible_windows 'Grabwell   \( v5\.10 Full Version \)') ]]; }
  wait_for 10 "the English workbench" english_workbench_shown
  local id
  id=$(visible_windows 'Grabwell   \( v5\.10 Full Version \)' | head -1)
  wait_for 5 "the picture of the desktop 336699" picture_shows "$id" 336699
  screenshot workbench_english
  [[ -z $(workbench) ]] || fail "a workbench with the source title is shown"
}

# ---- faults survived: the desktop around the program failing or changing under it ----

FAULTS=$HERE/faults.py
# The PID of a program the test desktop started (by its command name).
desktop_pid() {
  local pid
  while read -r pid; do [[ $(cat "/proc/$pid/comm" 2>/dev/null) == "$1" ]] && echo "$pid"; done <"$TEST_DESKTOP_DIR/pids"
}
gone() { # gone PID : ended (a zombie waiting for its reaper counts as gone)
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 0
  [[ -z $state || $state == Z ]]
}
# Every entry of a folder, hidden ones too.
entries_in() { (cd "$1" && ls -A | sort | tr '\n' ' '); }

# A session bus of the case's own with the accessibility bus on it, for reading the boxes' texts.
start_a11y_bus() {
  start_helper bus.log dbus-daemon --session --nofork --print-address=3 3>"$HOME/bus-address"
  wait_for 5 "the session bus" test -s "$HOME/bus-address"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$HOME/bus-address")
  start_a11y
}
# A box of ours says the text; it is answered with Enter.
box_says() { # box_says TEXT SCREENSHOT
  wait_for 15 "a message box" error_box_shown
  /usr/bin/python3 "$A11Y" wait 5 'Grabwell v5.10' "$1" ||
    fail "the box does not say \"$1\": $(/usr/bin/python3 "$A11Y" text 'Grabwell v5.10')"
  answer_error_box "$2"
}

# The notification-area host killed and started again: the icon goes, the small controller window
# stands in, and the icon returns and works (its menu ends the program).
case_fault_tray_restart() {
  start_grabwell
  ready Print
  local tray
  tray=$(desktop_pid trayer)
  [[ -n $tray ]] || fail "no trayer"
  kill "$tray"
  wait_for 10 "the notification area to go" sh -c "! /usr/bin/python3 '$CHECK' owned _NET_SYSTEM_TRAY_S0"
  wait_for 10 "the controller window" controller_shown
  tray_host
  wait_for 10 "the icon again" has_icon
  wait_for 5 "the controller window to go" controller_hidden
  [[ $(tray_icons) -eq 1 ]] || fail "$(tray_icons) icons in the notification area"
  screenshot icon-again
  exit_by_tray
}

# The window manager replaced while the program runs, then killed outright and another started:
# each time the hotkeys still work, and the workbench shows under the window manager of the time.
case_fault_wm_replaced() {
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  local old
  old=$(desktop_pid openbox)
  [[ -n $old ]] || fail "no openbox"
  start_helper openbox-new.log openbox --replace --sm-disable --config-file "$TEST_DESKTOP_DIR/openbox-rc.xml" \
    --startup "touch '$HOME/wm.ready'"
  wait_for 10 "the new window manager" test -e "$HOME/wm.ready"
  wait_for 10 "the old window manager to end" gone "$old"
  local id
  id=$(workbench_with_desktop 336699)
  xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '= ' || fail "the new window manager does not frame the workbench"
  xdotool windowactivate --sync "$id" key Escape
  wait_for 10 "the workbench to close" workbench_hidden

  local crashed=${HELPER_PIDS[-1]}
  kill -KILL "$crashed"
  wait "$crashed" 2>/dev/null
  wait_for 10 "no window manager" sh -c "! /usr/bin/python3 '$CHECK' owned WM_S0"
  start_helper openbox-third.log openbox --sm-disable --config-file "$TEST_DESKTOP_DIR/openbox-rc.xml" \
    --startup "touch '$HOME/wm-third.ready'"
  wait_for 10 "another window manager" test -e "$HOME/wm-third.ready"
  id=$(workbench_with_desktop 336699)
  xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '= ' || fail "the third window manager does not frame the workbench"
}

# The picture folder removed, made read-only, and filled (a file-size limit on the program) during
# numbered saving: each time the box "Invalid Picture Type", no file or temporary file left, and
# the next capture, the fault gone, is saved.
case_fault_picture_folder() {
  # The read-only folder: permission bits bind no root, the immutable mark does.
  read_only() { if ((EUID == 0)); then chattr +i "$PICTURES"; else chmod a-w "$PICTURES"; fi; }
  writable() { if ((EUID == 0)); then chattr -i "$PICTURES"; else chmod u+w "$PICTURES"; fi; }
  trap 'writable 2>/dev/null; stop_grabwell; stop_helpers; rm -rf "$HOME"' EXIT
  start_a11y_bus
  prepare_settings
  set_dword HotKey1 123
  set_text DefaultExt .BMP  # 6 MB a picture: far above the size limit below
  start_grabwell
  ready F12
  /usr/bin/python3 "$A11Y" ready 10 || fail "grabwell is not on the accessibility bus"
  save_by_key F12 "$PICTURES/MyPicture1.bmp"

  rm -r "$PICTURES"
  wait_for 5 "the popup to go" popup_hidden
  xdotool key F12
  box_says "Invalid Picture Type" removed
  [[ ! -e $PICTURES ]] || fail "the removed folder is back: $(entries_in "$PICTURES")"
  mkdir "$PICTURES"
  save_by_key F12 "$PICTURES/MyPicture1.bmp"

  read_only
  xdotool key F12
  box_says "Invalid Picture Type" read-only
  writable
  [[ $(entries_in "$PICTURES") == "MyPicture1.bmp " ]] || fail "after the read-only folder: $(entries_in "$PICTURES")"
  save_by_key F12 "$PICTURES/MyPicture2.bmp"

  prlimit --pid "$GW_PID" --fsize=1000000: || fail "cannot limit the file size"
  wait_for 5 "the popup to go" popup_hidden
  xdotool key F12
  box_says "Invalid Picture Type" filled
  kill -0 "$GW_PID" 2>/dev/null || fail "grabwell ended"
  [[ $(entries_in "$PICTURES") == "MyPicture1.bmp MyPicture2.bmp " ]] || fail "after the full folder: $(entries_in "$PICTURES")"
  prlimit --pid "$GW_PID" --fsize=unlimited: || fail "cannot lift the file-size limit"
  save_by_key F12 "$PICTURES/MyPicture3.bmp"
  read -r w h <<<"$(root_size)"
  [[ $(gif_info "$PICTURES/MyPicture3.bmp" 0 0 | cut -d' ' -f1-2) == "$w $h" ]] ||
    fail "picture: $(gif_info "$PICTURES/MyPicture3.bmp" 0 0)"
}

# The clipboard's owner gone before a paste (xclip killed after offering its picture), and gone in
# the middle of one (it ends when the picture is asked for): no hang, no crash, the picture shown
# stays; a box says there is no picture or why none came.
case_fault_clipboard_owner_gone() {
  xsetroot -solid '#336699'
  convert -size 320x240 xc:'#CC3311' "$HOME/in.png"
  start_a11y_bus
  start_grabwell
  ready Print
  /usr/bin/python3 "$A11Y" ready 10 || fail "grabwell is not on the accessibility bus"
  local id owner
  id=$(workbench_with_desktop 336699)
  xclip -quiet -selection clipboard -t image/png -i "$HOME/in.png" 2>>"$OUT/xclip.log" &
  owner=$!
  wait_for 5 "xclip's picture" clipboard_offers image/png
  kill "$owner"
  wait "$owner" 2>/dev/null
  wait_for 5 "the clipboard to have no owner" sh -c "! /usr/bin/python3 '$CHECK' owned CLIPBOARD"
  xdotool windowactivate --sync "$id" key ctrl+v
  box_says '~剪贴板中没有图片！' no-owner
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  picture_shows "$id" 336699 || fail "the picture changed to $(picture_pixel "$id")"

  start_helper fickle-owner.log /usr/bin/python3 "$FAULTS" fickle-owner image/png "$HOME/owner.ready"
  wait_for 5 "the fickle owner" test -e "$HOME/owner.ready"
  owner=${HELPER_PIDS[-1]}
  local asked=$SECONDS
  xdotool windowactivate --sync "$id" key ctrl+v
  wait_for 10 "the owner to end at the request" gone "$owner"
  box_says '~Can not read the picture on the clipboard (image/png)' owner-ended
  log "the box came $((SECONDS - asked)) s after the paste"
  /usr/bin/python3 "$CHECK" answers "$(selection_window)" 5 || fail "grabwell's event loop does not answer"
  picture_shows "$id" 336699 || fail "the picture changed to $(picture_pixel "$id")"
  kill -0 "$GW_PID" 2>/dev/null || fail "grabwell ended"
}

# SIGTERM while a numbered save runs (grabwell stopped as its temporary file appears): the save
# finishes, the program ends as its Exit does (status 0, the settings written whole, no temporary
# file left), the finished pictures are intact, and the next start saves on with the next number.
case_fault_sigterm_during_save() {
  prepare_settings
  set_dword HotKey1 123
  set_text DefaultExt .BMP
  start_grabwell
  ready F12
  save_by_key F12 "$PICTURES/MyPicture1.bmp"
  save_by_key F12 "$PICTURES/MyPicture2.bmp"
  wait_for 5 "the popup to go" popup_hidden
  local sums temp= try watcher rc finished=()
  # The save may end before the watcher stops it: then it is tried again with the next number.
  for try in 1 2 3 4 5; do
    finished=("$PICTURES"/MyPicture*.bmp)
    sums=$(md5sum "${finished[@]}")
    rm -f "$HOME/watch.ready"
    /usr/bin/python3 "$FAULTS" stop-at-temp "$PICTURES" "$GW_PID" "$HOME/watch.ready" >"$HOME/temp-name" &
    watcher=$!
    wait_for 5 "the watcher" test -e "$HOME/watch.ready"
    xdotool key F12
    wait "$watcher" || fail "no temporary file appeared"
    temp=$(cat "$HOME/temp-name")
    [[ -e $PICTURES/$temp ]] && break
    log "the save ended before it was stopped (try $try)"
    temp=
    kill -CONT "$GW_PID"
    wait_for 5 "the popup" popup_shown
    wait_for 5 "the popup to go" popup_hidden
  done
  [[ -n $temp ]] || fail "no save was stopped in the middle"
  kill -TERM "$GW_PID"
  kill -CONT "$GW_PID"
  wait "$GW_PID"
  rc=$?
  GW_PID=
  ((rc == 0)) || fail "ended with $rc after SIGTERM, not by its orderly end"
  log "ended by SIGTERM during the save of $temp; the folder holds $(entries_in "$PICTURES")"
  [[ $(md5sum "${finished[@]}") == "$sums" ]] || fail "a finished picture changed"
  # The end wrote the settings as the program held them: whole, with the folder of the saves.
  [[ $(grep -c '^"' "$REG") -eq 127 ]] || fail "settings file holds $(grep -c '^"' "$REG") values, not 127"
  grep -qx "\"SaveFolder\"=\"$PICTURES/\"" "$REG" || fail "the settings hold $(grep '^"SaveFolder"' "$REG")"
  [[ $(entries_in "$PICTURES") != *.tmp* ]] || fail "temporary file left at the end: $(entries_in "$PICTURES")"
  start_grabwell
  ready F12
  [[ $(entries_in "$PICTURES") != *.tmp* ]] || fail "temporary file left after the next start: $(entries_in "$PICTURES")"
  local next
  next=$(ls "$PICTURES" | wc -l)
  save_by_key F12 "$PICTURES/MyPicture$((next + 1)).bmp"
}

# The X server gone under the running program: it ends by itself without a crash report and with
# an exit status (not a signal), and the settings file is as it was.
case_fault_x_server_gone() {
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  workbench_with_desktop 336699 >/dev/null
  local sum xvfb
  sum=$(md5sum <"$REG")
  xvfb=$(desktop_pid Xvfb)
  [[ -n $xvfb ]] || fail "no Xvfb"
  : >"$OUT/grabwell.log"
  kill "$xvfb"
  ended_within 10 "still running without its X server"
  local rc=$GW_RC
  log "ended with $rc: $(tr '\n' ' ' <"$OUT/grabwell.log")"
  ((rc < 128)) || fail "ended by signal $((rc - 128))"
  ! grep -Eiq 'core dumped|abort|sanitizer|terminate called|segmentation' "$OUT/grabwell.log" ||
    fail "crash report: $(cat "$OUT/grabwell.log")"
  [[ $(md5sum <"$REG") == "$sum" ]] || fail "the settings file changed"
}

# ---- the end of the session ----

# Temporary files of any of our writes under the case's home (pictures, settings, editor file).
temporaries() { find "$HOME" \( -name '*.tmp' -o -name '*.tmp-*' \) -printf '%P '; }
footer_is() { grep -qx "\"Footer\"=\"$1\"" "$REG"; }

# The footer text typed into its dialog in the open workbench: a change that nothing writes to
# the settings file before the workbench closes or the program ends.
change_footer() { # change_footer TEXT
  local dialog
  workbench_with_desktop 336699 >/dev/null
  options_dialog '页脚文本 *' f
  dialog=$DIALOG
  wait_for 5 "the footer dialog to be active" is_active "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_for 5 "the footer dialog to close" window_gone "$dialog"
  footer_is "$1" && fail "the footer was written at once: this case needs a change that waits"
  return 0
}

# The signal a session sends at its end, right after the change: the program ends as its Exit
# does, with the change in the settings file, status 0 and no temporary file.
end_by_signal() { # end_by_signal TERM|HUP
  xsetroot -solid '#336699'
  # The change must still wait when the signal comes, however slow the machine.
  GRABWELL_SETTINGS_QUIET_MS=60000 start_grabwell
  ready Print
  change_footer "Kept at $1"
  kill -"$1" "$GW_PID"
  ended_within 10 "still running after SIG$1"
  local rc=$GW_RC
  ((rc == 0)) || fail "ended with $rc after SIG$1"
  footer_is "Kept at $1" || fail "the settings hold $(grep '^"Footer"' "$REG")"
  [[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"
  [[ $(tray_icons) -eq 0 ]] || fail "the icon is still there"
}
case_session_end_sigterm() { end_by_signal TERM; }
case_session_end_sighup() { end_by_signal HUP; }
case_session_end_sigint() { end_by_signal INT; }

# A second signal while the orderly end still runs (held up here by a clipboard manager that never
# answers) ends the program at once, by that signal; the change was written before.
case_session_end_second_signal() {
  xsetroot -solid '#336699'
  start_helper mute-manager.log /usr/bin/python3 "$CHECK" mute-manager "$HOME/manager-asked"
  wait_for 10 "the mute clipboard manager" /usr/bin/python3 "$CHECK" owned CLIPBOARD_MANAGER
  GRABWELL_SETTINGS_QUIET_MS=60000 start_grabwell
  ready Print
  change_footer "Kept before the second signal"
  xdotool windowactivate --sync "$(workbench)" key ctrl+c
  wait_for 5 "grabwell's copy" clipboard_offers image/bmp
  kill -TERM "$GW_PID"
  wait_for 10 "the end to hand the clipboard over" test -e "$HOME/manager-asked"
  kill -TERM "$GW_PID"
  ended_within 3 "still running after the second SIGTERM"
  ((GW_RC == 128 + 15)) || fail "ended with $GW_RC, not by the second SIGTERM"
  footer_is "Kept before the second signal" || fail "the settings hold $(grep '^"Footer"' "$REG")"
}

# A session manager's request to save (XSMP SaveYourself, as before a logout) writes a change that
# still waits, and the program runs on.
case_session_end_save_request() {
  xsetroot -solid '#336699'
  local sm=$HOME/session-manager
  mkdir -p "$sm"
  start_helper session-manager.log "$GRABWELL_SESSION_MANAGER" "$sm"
  wait_for 10 "the session manager" test -s "$sm/address"
  SESSION_MANAGER=$(cat "$sm/address") GRABWELL_SETTINGS_QUIET_MS=60000 start_grabwell
  ready Print
  wait_for 10 "grabwell to join the session" test -e "$sm/registered"
  change_footer "Kept at the save request"
  kill -USR1 "${HELPER_PIDS[-1]}"
  wait_for 10 "grabwell's answer to the save request" test -s "$sm/saved"
  [[ $(cat "$sm/saved") == 1 ]] || fail "grabwell reported a failed save"
  footer_is "Kept at the save request" || fail "the settings hold $(grep '^"Footer"' "$REG")"
  kill -0 "$GW_PID" 2>/dev/null || fail "the program ended"
  exit_by_tray
}

# Killed outright after a change: the change reached the settings file by itself moments after
# it was made, while the program ran on.
case_session_end_kill() {
  xsetroot -solid '#336699'
  start_grabwell
  ready Print
  change_footer "Kept before the kill"
  wait_for 10 "the change in the settings file" footer_is "Kept before the kill"
  kill -0 "$GW_PID" || fail "the program ended by itself"
  kill -KILL "$GW_PID"
  wait "$GW_PID"
  GW_PID=
  footer_is "Kept before the kill" || fail "the settings hold $(grep '^"Footer"' "$REG")"
  [[ $(grep -c '^"' "$REG") -eq 127 ]] || fail "settings file holds $(grep -c '^"' "$REG") values, not 127"
}

# The X server gone right after a change: Qt's X11 platform ends the program with exit(1), and the
# change still waiting for its quiet spell is written on the way out.
case_session_end_display_gone() {
  xsetroot -solid '#336699'
  GRABWELL_SETTINGS_QUIET_MS=60000 start_grabwell
  ready Print
  local xvfb
  xvfb=$(desktop_pid Xvfb)
  [[ -n $xvfb ]] || fail "no Xvfb"
  change_footer "Kept without a display"
  kill "$xvfb"
  ended_within 10 "still running without its X server"
  local rc=$GW_RC
  log "ended with $rc: $(tr '\n' ' ' <"$OUT/grabwell.log")"
  ((rc < 128)) || fail "ended by signal $((rc - 128))"
  footer_is "Kept without a display" || fail "the settings hold $(grep '^"Footer"' "$REG")"
  [[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"
}

"case_$CASE" || exit 1
log passed
