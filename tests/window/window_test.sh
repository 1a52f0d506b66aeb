#!/usr/bin/env bash
# The real window on a virtual X server of its own: it opens at its size, follows
# clicks as the headless mode does, takes F12 screenshots of the frame, ends on
# "Exit" and on a close request with status 0, on SIGINT and SIGTERM with 130 and
# 143; without a display the mouse check fails.
# During a long read (a slow disk) the window still answers: a close request or
# SIGINT ends the run within a second.
# From a folder without a turn it asks the desktop portal (a fake one on a bus of
# the test's own) or opens the last turn folder; the desktop entry's command does
# the same from $HOME. A new turn folder gets its colours; the speed is kept only
# when the Mouse dialog closes; F12 in a folder that cannot take it writes to the
# pictures folder; a folder dropped on the window opens when the main loop is back.
# Usage: window_test.sh VANTOR FIXTURE_DIR SLOW_READ_LIBRARY FAKE_PORTAL SOURCE_DIR.
# Exits 77 (skipped) without the tools.
set -u

vantor=$(realpath "$1")
fixture=$(realpath "$2")
slow_read=${3:+$(realpath "$3")}
fake_portal=$(realpath "$4")
source_dir=$(realpath "$5")
tools=$(cd "$(dirname "$0")" && pwd)
skipped=77

for tool in Xvfb xdotool python3 dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $skipped; }
done

work=$(mktemp -d)
children=()
cleanup() {
    for p in "${children[@]}"; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
run=""
fail() {
    echo "FAIL: $*"
    if [ -n "$run" ] && [ -s "$run/err" ]; then sed 's/^/  vantor stderr: /' "$run/err"; fi
    failures=$((failures + 1))
}

# until SECONDS COMMAND...: retries the command until it succeeds or time is up.
until_ok() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.05
    done
}

# x_server NAME SIZE: a virtual X server of that size; sets display. Xvfb picks a
# free display number itself and writes it to fd 3.
x_server() {
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$work/$1.display" 2>"$work/$1.log" &
    children+=($!)
    until_ok 10 test -s "$work/$1.display" || { echo "skipped: Xvfb did not start"; cat "$work/$1.log"; exit $skipped; }
    display=":$(head -n 1 "$work/$1.display")"
}
# Room for twice the screen and a window's decorations.
x_server xvfb 1360x1024
export DISPLAY=$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export PYTHONDONTWRITEBYTECODE=1  # nothing written into the source tree
# The window keeps the mouse speed in the user's configuration directory: never
# the real one here.
export XDG_CONFIG_HOME=$work/config

sigint_default='import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])'

# launch NAME DIR COMMAND...: the command (vantor, or what runs it) from DIR with
# the variables in launch_env, its output in $work/NAME; sets run, pid and
# turn_dir (DIR, where screenshots are looked for).
launch_env=()
launch() {
    run=$work/$1
    local dir=$2
    turn_dir=$dir
    shift 2
    mkdir -p "$run"
    # A script's background job ignores SIGINT; a program run from a terminal does not.
    (cd "$dir" && exec env "${launch_env[@]}" "$python" -c "$sigint_default" "$@" >"$run/out" 2>"$run/err") &
    pid=$!
    children+=($pid)
}
# The interpreter itself, not a wrapper that needs a PATH of its own.
python=$(python3 -c 'import sys; print(sys.executable)')

# find_window: the shown window of class vantor (its title may hold a first run's
# message, which xdotool's name search cannot read past ASCII); sets win.
find_window() {
    # Only a shown window: a first one made for GL may be replaced by a software one.
    win=$(timeout 10 xdotool search --sync --onlyvisible --classname '^vantor$' 2>/dev/null | head -n 1)
    [ -n "$win" ]
}

# start NAME ARGS...: vantor in a fresh copy of the fixture; sets run, pid, win.
start() {
    mkdir -p "$work/$1/turn"
    cp "$fixture"/* "$work/$1/turn/"
    launch "$1" "$work/$1/turn" "$vantor" "${@:2}"
    find_window || { fail "$(basename "$run"): no window"; exit 1; }
}

exited() { [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" = Z ] || ! kill -0 "$pid" 2>/dev/null; }

# Waits for vantor to end; sets status (or fails and kills it after 15 s).
finish() {
    if ! until_ok 15 exited; then
        fail "$(basename "$run"): vantor did not end"
        kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid"
    status=$?
}

geometry() { xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p'; }

# The system cursor at window position (x, y).
cursor_at() {
    local wx wy
    eval "$(xdotool getwindowgeometry --shell "$win" | grep -E '^[XY]=' | sed 's/^/w/')"
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    [ "$X" -eq $((wX + $1)) ] && [ "$Y" -eq $((wY + $2)) ]
}

# headless NAME SCRIPT: the headless snapshot at the end of SCRIPT, as NAME.png.
headless() {
    mkdir -p "$work/headless"
    cp "$fixture"/* "$work/headless/"
    printf '%b' "$2" >"$work/$1.script"
    (cd "$work/headless" && "$vantor" --headless --script "$work/$1.script" --snapshot "$work/$1.png" >/dev/null)
}

shots=0
shot=""
# screenshot [FOLDER]: presses F12 and waits for the file it names on stderr, in
# the folder (turn_dir unless given); sets shot.
screenshot() {
    local folder=${1:-$turn_dir}
    shots=$((shots + 1))
    xdotool key F12
    until_ok 10 test "$(grep -c 'screenshot written to' "$run/err")" -ge $shots || return 1
    shot=$(grep 'screenshot written to' "$run/err" | sed -n "${shots}s/.*screenshot written to //p")
    [ -f "$shot" ] && case "$shot" in "$folder/vantor-"*.png) ;; *) false ;; esac
}

same_pixels() { python3 "$tools/same_pixels.py" "$@"; }
# says FILE TEXT: the file holds exactly the text.
says() { printf '%s' "$2" | cmp -s - "$1"; }
startup_lines=$'looking for mouse\nmouse found\n'

# welcome_screenshot [FOLDER]: F12 until the screenshot shows the welcome box (it
# is up soon after the window; one taken before it was drawn is taken again).
welcome_screenshot() {
    local attempt
    for attempt in 1 2 3 4 5; do
        screenshot "$@" || return 1
        same_pixels "$shot" "$work/welcome.png" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}

# --- clicks, F12 and Exit at scale 1 -------------------------------------------
headless welcome 'hold 500\n'
headless menu 'click 0 0\n'
start exit --scale 1
# The window's module, and SDL with it, are loaded for the window alone.
grep -q '/vantor-window\.so$' "/proc/$pid/maps" && grep -q '/libSDL2' "/proc/$pid/maps" ||
    fail "the open window maps not the window's module and SDL"
[ "$(geometry)" = 640x480 ] || fail "--scale 1 gives a window of $(geometry), not 640x480"
xdotool windowfocus "$win"
welcome_screenshot || fail "F12 at the welcome box: $(same_pixels "$shot" "$work/welcome.png" 2>&1)"
# The pointer is pinned at (0, 0) while the box waits: the hand is put back there.
xdotool mousemove --window "$win" 300 300 click 1
until_ok 10 cursor_at 0 0 || fail "the cursor was not put back on the pinned pointer at (0, 0)"
screenshot || fail "F12 in the main loop wrote no screenshot"
same_pixels "$shot" "$work/menu.png" || fail "F12 in the main loop differs from the headless snapshot"
python3 "$tools/shows_frame.py" "$win" "$shot" 1 0 0 || fail "the window does not show the frame with the pointer at (0, 0)"
xdotool mousemove --window "$win" 20 12 click 1
finish
[ "$status" -eq 0 ] || fail "Exit ended with status $status"
says "$run/out" "$startup_lines" || fail "console after Exit: $(cat "$run/out")"

# --- the keyboard as the mouse, at scale 1 ---------------------------------------
# The minimal turn's 18-cell map: cells of 30 x 22. Space closes the welcome box,
# which leaves the pointer at (0, 0); the arrows stride from there, the driver
# keeping the pointer on the screen; Enter clicks where the pointer is.
start keys --scale 1
xdotool windowfocus "$win"
shots=0
welcome_screenshot || fail "keys: no welcome box"
xdotool key space
until_ok 10 cursor_at 0 0 || fail "keys: Space did not close the welcome box with the pointer at (0, 0)"
xdotool key Right Down
until_ok 10 cursor_at 30 22 || fail "keys: Right and Down did not move the pointer one cell each"
xdotool key shift+Right
until_ok 10 cursor_at 31 22 || fail "keys: Shift+Right did not move the pointer one pixel"
xdotool key ctrl+Left
until_ok 10 cursor_at 0 22 || fail "keys: Ctrl+Left did not stop the pointer at the screen's edge"
# To "Exit" at (20, 12): Up to y 0, then the pixels across and down.
xdotool key Up
until_ok 10 cursor_at 0 0 || fail "keys: Up did not reach the top"
for i in $(seq 20); do xdotool key shift+Right; done
for i in $(seq 12); do xdotool key shift+Down; done
until_ok 10 cursor_at 20 12 || fail "keys: Shift+arrows did not reach (20, 12)"
xdotool key Return
finish
[ "$status" -eq 0 ] || fail "keys: Enter on Exit ended with status $status"

# --- the title says what stands under the pointer -------------------------------
# Alpha at (3, 4), grid point (115, 361), with the 1st Fleet; (4, 4) beside it is
# empty, and "Info on a planet" picks Alpha there; (5, 300) is left of the map, where
# the title names the turn (the minimal turn states none). The title is VANTOR
# until the first input. Its em dash and middle dot are past ASCII: they must
# reach _NET_WM_NAME, which xdotool reads.
titled() { [ "$(xdotool getwindowname "$win")" = "$1" ]; }
shot_titled() { [[ "$(xdotool getwindowname "$win")" == "VANTOR — screenshot written to "?* ]]; }
xdotool mousemove 0 0  # off the window to come: no motion reaches it
start title --scale 1
xdotool windowfocus "$win"
sleep 0.5
titled "VANTOR" || fail "title: $(xdotool getwindowname "$win") before any input"
xdotool mousemove --window "$win" 300 300 click 1
until_ok 10 cursor_at 0 0 || fail "title: the welcome box did not close"
xdotool mousemove --window "$win" 115 361
until_ok 10 titled "VANTOR — (3,4) Alpha #1 40 · 1 fleet" ||
  fail "title over Alpha: $(xdotool getwindowname "$win")"
xdotool mousemove --window "$win" 145 361
until_ok 10 titled "VANTOR — (4,4) · Info on a planet picks (3,4) Alpha #1 40" ||
  fail "title beside Alpha: $(xdotool getwindowname "$win")"
xdotool mousemove --window "$win" 5 300
until_ok 10 titled "VANTOR" || fail "title off the map: $(xdotool getwindowname "$win")"
# The screenshot's message keeps the title for its 4 seconds, then the pointer's
# line is back.
xdotool key F12
until_ok 10 shot_titled || fail "title: F12 did not name its screenshot: $(xdotool getwindowname "$win")"
xdotool mousemove --window "$win" 115 361
sleep 1
shot_titled || fail "title: the pointer's line replaced the screenshot's message: $(xdotool getwindowname "$win")"
until_ok 10 titled "VANTOR — (3,4) Alpha #1 40 · 1 fleet" ||
  fail "title over Alpha after the screenshot's message: $(xdotool getwindowname "$win")"
python3 "$tools/x11_close.py" "$win" || fail "title: could not ask the window to close"
finish

# --- keys only: the title follows from the first key, off the map the turn -------
# The large turn's 46-cell map; Enter closes the welcome box with the pointer at
# (0, 0), on the menu bar; three strides right and down reach (3,45).
large=$work/title_keys/turn
mkdir -p "$large"
cp "$source_dir"/examples/large/* "$large/"
xdotool mousemove 0 0  # the mouse stays off the window
launch title_keys "$large" "$vantor" --scale 1
find_window || fail "title by keys: no window"
xdotool windowfocus "$win"
# Enter until the welcome box has taken one (a key before the box is up may be lost);
# one more on the menu bar's corner does nothing.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    xdotool key Return
    until_ok 1 cursor_at 0 0 && break
done
until_ok 10 titled "VANTOR — Kestrel Throne, Turn 57, Year 2688" ||
  fail "title by keys, off the map: $(xdotool getwindowname "$win")"
for i in 1 2 3; do xdotool key Right Down; done
until_ok 10 titled "VANTOR — (3,45) Ithonris Major ? 157" || fail "title by keys: $(xdotool getwindowname "$win")"
python3 "$tools/x11_close.py" "$win" || fail "title by keys: could not ask the window to close"
finish

# --- a close request ends the run, with the default scale ------------------------
start close
[ "$(geometry)" = 1280x960 ] || fail "the default scale on 1360x1024 gives $(geometry), not 1280x960"
xdotool windowfocus "$win"
shots=0
welcome_screenshot || fail "F12 at the welcome box at scale 2: $(same_pixels "$shot" "$work/welcome.png" 2>&1)"
python3 "$tools/shows_frame.py" "$win" "$shot" 2 || fail "the window at scale 2 does not show the frame"
python3 "$tools/x11_close.py" "$win" || fail "could not ask the window to close"
finish
[ "$status" -eq 0 ] || fail "closing the window ended with status $status"
says "$run/out" "$startup_lines" || fail "console after closing: $(cat "$run/out")"

# --- the default scale leaves room for the decorations ---------------------------
# Twice the screen would fill this display's width, with no room for the borders.
main_display=$DISPLAY
x_server small 1280x1024
export DISPLAY=$display
start small
[ "$(geometry)" = 640x480 ] || fail "the default scale on 1280x1024 gives $(geometry), not 640x480"
python3 "$tools/x11_close.py" "$win" || fail "small display: could not ask the window to close"
finish
[ "$status" -eq 0 ] || fail "small display: closing the window ended with status $status"
export DISPLAY=$main_display

# --- SIGINT (Ctrl+C) and SIGTERM end the run as interrupted, not as "Exit" ---------
for signal in INT:130 TERM:143; do
    start "sig${signal%:*}" --scale 1
    xdotool windowfocus "$win"
    shots=0
    welcome_screenshot || fail "SIG${signal%:*}: the welcome box was not shown"
    kill "-${signal%:*}" "$pid"
    finish
    [ "$status" -eq "${signal#*:}" ] || fail "SIG${signal%:*} ended the run with status $status, not ${signal#*:}"
    says "$run/out" "$startup_lines" || fail "console after SIG${signal%:*}: $(cat "$run/out")"
    extra=$(ls "$run/turn" | grep -v -e '^colors.cfg$' -e '^empire.txt$' -e '^planet.txt$' \
        -e '^report.txt$' -e '^vantor-.*\.png$')
    [ -z "$extra" ] || fail "SIG${signal%:*}: the run wrote into the turn directory: $extra"
done

# --- the mouse speed: set slow in the dialog, the same hand motion moves the ------
# --- pointer less, and the next run starts at that speed ------------------------
speed_file=$XDG_CONFIG_HOME/vantor/mouse-speed
# matching_screenshot PNG: F12 until the screenshot is PNG (a key taken in the same
# batch as the motion before it sees the screen before the program redrew).
matching_screenshot() {
    local attempt
    for attempt in 1 2 3 4 5; do
        screenshot || return 1
        same_pixels "$shot" "$1" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}
# welcome_closed: the welcome box waits and is closed; the cursor is on the pinned pointer.
welcome_closed() {
    xdotool windowfocus "$win"
    shots=0
    welcome_screenshot || return 1
    xdotool mousemove --window "$win" 300 300 click 1
    until_ok 10 cursor_at 0 0
}
headless knob113 'click 0 0\nclick 250 12\nmove 279 113\n'
start speed_set --scale 1
welcome_closed || fail "speed: the welcome box was not closed"
# At the driver's speed 50 the pointer follows the hand 1:1 onto "Mouse".
xdotool mousemove --window "$win" 250 12 click 1
until_ok 10 cursor_at 279 83 || fail "speed: the dialog did not put the pointer on its knob at (279, 83)"
xdotool mousemove --window "$win" 279 113
matching_screenshot "$work/knob113.png" || fail "speed: the knob does not follow the hand to y 113 as headless"
xdotool mousemove --window "$win" 279 400
until_ok 10 cursor_at 279 132 || fail "speed: the pointer is not held at the bottom of the slider"
xdotool click 1
until_ok 10 says "$speed_file" $'5\n' || fail "speed: the speed file does not hold 5 after the bottom click"
# A hundred pixels of hand move the pointer ten at speed 5; the cursor is kept on it.
xdotool mousemove --window "$win" 379 132
until_ok 10 cursor_at 289 132 || fail "speed: 100 pixels of hand at speed 5 did not move the pointer 10"
python3 "$tools/x11_close.py" "$win" || fail "speed: could not ask the window to close"
finish
[ "$status" -eq 0 ] || fail "speed: closing the window ended with status $status"

start speed_kept --scale 1
welcome_closed || fail "speed kept: the welcome box was not closed"
xdotool mousemove --window "$win" 100 50
until_ok 10 cursor_at 10 5 || fail "speed kept: the next run does not move the pointer at speed 5"
python3 "$tools/x11_close.py" "$win" || fail "speed kept: could not ask the window to close"
finish
[ "$status" -eq 0 ] || fail "speed kept: closing the window ended with status $status"
says "$speed_file" $'5\n' || fail "speed kept: a run that set no speed changed the file: $(cat "$speed_file")"

# A bad file is the default speed: the pointer follows the hand 1:1.
printf 'fast\n' >"$speed_file"
start speed_bad --scale 1
welcome_closed || fail "bad speed file: the welcome box was not closed"
xdotool mousemove --window "$win" 100 50
screenshot || fail "bad speed file: F12 wrote no screenshot"
until_ok 10 python3 "$tools/shows_frame.py" "$win" "$shot" 1 100 50 ||
    fail "bad speed file: the pointer is not shown where the hand is, at (100, 50)"
python3 "$tools/x11_close.py" "$win" || fail "bad speed file: could not ask the window to close"
finish
[ "$status" -eq 0 ] || fail "bad speed file: closing the window ended with status $status"
for r in speed_set speed_kept speed_bad; do
    extra=$(ls "$work/$r/turn" | grep -v -e '^colors.cfg$' -e '^empire.txt$' -e '^planet.txt$' \
        -e '^report.txt$' -e '^vantor-.*\.png$')
    [ -z "$extra" ] || fail "$r wrote into the turn directory: $extra"
done

# --- a long read: a 255 MB planet.txt through a disk that waits 20 ms at each read,
# --- about 10 s for the map's first pass; a close or Ctrl+C ends it within a second
# ms_since T0: milliseconds since T0, a date +%s%N.
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }
if [ -n "$slow_read" ]; then
    for way in close:0 INT:130; do
        run=$work/long-read-${way%:*}
        mkdir -p "$run/turn"
        cp "$fixture"/* "$run/turn/"
        : >"$run/turn/planet.txt"
        truncate -s 255M "$run/turn/planet.txt"
        (cd "$run/turn" && LD_PRELOAD=$slow_read VANTOR_SLOW_READ_MS=20 exec python3 -c "$sigint_default" \
            "$vantor" --scale 1 >"$run/out" 2>"$run/err") &
        pid=$!
        children+=($pid)
        win=$(timeout 10 xdotool search --sync --onlyvisible --name '^VANTOR$' 2>/dev/null | head -n 1)
        [ -n "$win" ] || { fail "long read: no window titled VANTOR"; continue; }
        sleep 2
        exited && { fail "long read (${way%:*}): the run ended before the read could"; continue; }
        # Timed from the moment the request is sent.
        if [ "${way%:*}" = close ]; then
            python3 "$tools/x11_close.py" "$win" || fail "long read: could not ask the window to close"
            t0=$(date +%s%N)
        else
            t0=$(date +%s%N)
            kill -INT "$pid"
        fi
        until_ok 5 exited
        took=$(ms_since "$t0")
        finish
        echo "long read: ${way%:*} ended the run in $took ms, status $status"
        [ "$took" -lt 1000 ] || fail "long read: ${way%:*} took $took ms to end the run"
        [ "$status" -eq "${way#*:}" ] || fail "long read: ${way%:*} ended the run with status $status"
    done
fi

# --- no display: the mouse check fails, with SDL_VIDEODRIVER unset or empty -------
# (empty names no driver; SDL must not fall back to its offscreen one, where no hand
# could move the mouse). The executable ends the last line for the shell's prompt.
for driver in unset empty; do
    run=$work/nodisplay-$driver
    mkdir -p "$run/turn"
    cp "$fixture"/* "$run/turn/"
    if [ $driver = unset ]; then
        (cd "$run/turn" && env -u DISPLAY timeout 15 "$vantor" >"$run/out" 2>"$run/err")
    else
        (cd "$run/turn" && env -u DISPLAY SDL_VIDEODRIVER= timeout 15 "$vantor" >"$run/out" 2>"$run/err")
    fi
    status=$?
    [ "$status" -eq 1 ] || fail "without a display (SDL_VIDEODRIVER $driver) the status is $status, not 1"
    expected=$'looking for mouse\nmouse not found\nyou need a mouse to run this program\n'
    says "$run/out" "$expected" ||
        fail "without a display (SDL_VIDEODRIVER $driver) the console says: $(cat "$run/out")"
    [ "$(wc -l <"$run/err")" -eq 1 ] && grep -q -- '--render' "$run/err" && grep -q -- '--headless' "$run/err" ||
        fail "without a display (SDL_VIDEODRIVER $driver) stderr is not one line suggesting --render or --headless"
done

# --- the turn folder of a run started where there is none ------------------------
source "$tools/window_turns.sh"

[ $failures -eq 0 ] && echo "window test passed"
exit $((failures > 0))
