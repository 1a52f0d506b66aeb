# Sourced by window_test.sh, whose helpers and display it uses: which turn folder a
# window run opens when started where there is none, what a new turn folder gets,
# what the player keeps, and what a drop on the window opens.

home=$work/home
mkdir -p "$home" "$work/runtime"
last_turn_file=$XDG_CONFIG_HOME/vantor/last-turn
# A user's session with the variables a desktop gives; no bus unless one is started.
desktop_env=(HOME="$home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=)

# new_turn NAME [no-colors]: a copy of the fixture at $work/NAME, echoing its path.
new_turn() {
    mkdir -p "$work/$1"
    cp "$fixture"/* "$work/$1/"
    [ "${2:-}" = no-colors ] && rm "$work/$1/colors.cfg"
    echo "$work/$1"
}

# session_bus: a D-Bus session bus of the test's own; sets bus_address.
session_bus() {
    local out=$work/bus.address
    dbus-daemon --session --nofork --print-address=3 3>"$out" 2>"$work/bus.log" &
    children+=($!)
    until_ok 10 test -s "$out" || return 1
    bus_address=$(head -n 1 "$out")
}
# portal ANSWER NAME: the fake portal on that bus answering ANSWER (a folder, or
# "cancel"), its log at $work/NAME.portal; stops the one before.
portal_pid=""
portal() {
    [ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null && wait "$portal_pid" 2>/dev/null
    portal_log=$work/$2.portal
    DBUS_SESSION_BUS_ADDRESS=$bus_address "$fake_portal" "$1" "$portal_log" &
    portal_pid=$!
    children+=($portal_pid)
    until_ok 10 grep -qx ready "$portal_log"
}
# asked_portal [FOLDER]: the portal was asked for a directory, opening in FOLDER if given.
asked_portal() { grep -qx "OpenFile title=VANTOR: open a turn folder directory=true${1:+ current_folder=$1}" "$portal_log"; }

close_window() { python3 "$tools/x11_close.py" "$win" && finish; }
title_is() { [ "$(xdotool getwindowname "$win")" = "$1" ]; }

session_bus || { fail "no session bus could be started"; return; }

# --- the portal answers a folder: its turn opens, and is kept as the last one -----
rm -f "$last_turn_file"
# A name the portal's URI must escape.
chosen=$(new_turn "chosen turn 100%")
portal "$chosen" chosen
launch_env=("${desktop_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address")
launch portal_chosen "$home" "$vantor" --scale 1
find_window || fail "portal: no window after the portal chose a folder"
asked_portal || fail "portal: not asked for a directory: $(cat "$portal_log")"
xdotool windowfocus "$win"
shots=0
welcome_screenshot "$chosen" || fail "portal: the chosen turn's welcome box is not shown, or F12 wrote elsewhere"
close_window
[ "$status" -eq 0 ] || fail "portal: closing the window ended with status $status"
says "$last_turn_file" "$chosen"$'\n' || fail "portal: the last turn folder kept is '$(cat "$last_turn_file")'"

# --- the portal's dialog is cancelled: nothing opens, nothing is written ---------
portal cancel cancelled
before=$(ls -R "$XDG_CONFIG_HOME" "$home")
launch portal_cancel "$home" "$vantor"
finish
[ "$status" -eq 0 ] || fail "cancel: the run ended with status $status, not 0"
asked_portal "$chosen" || fail "cancel: the portal was not asked to open in the last folder: $(cat "$portal_log")"
says "$run/out" "" || fail "cancel: the console says: $(cat "$run/out")"
[ "$(ls -R "$XDG_CONFIG_HOME" "$home")" = "$before" ] || fail "cancel: files were written"

# --- the desktop entry's command, from $HOME: the chooser, then the turn's map ------
exec_line=$(sed -n 's/^Exec=//p' "$source_dir"/data/*.desktop | head -n 1 | sed 's/ *%[fFuU]//g')
mkdir -p "$work/bin"
ln -sf "$vantor" "$work/bin/vantor"
portal "$chosen" entry
launch_env=("${desktop_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus_address" PATH="$work/bin:$PATH")
launch entry "$home" /bin/sh -c "exec $exec_line --scale 1"
find_window || fail "desktop entry ($exec_line): no window"
asked_portal "$chosen" || fail "desktop entry: the folder chooser was not shown in the last folder: $(cat "$portal_log")"
turn_dir=$chosen
welcome_closed || fail "desktop entry: the welcome box of the chosen turn was not closed"
matching_screenshot "$work/menu.png" || fail "desktop entry: the map of the chosen turn is not shown"
close_window

# Without a chooser (no bus, nothing on PATH but vantor), the last turn folder opens.
launch_env=("${desktop_env[@]}" PATH="$work/bin")
launch entry_last "$home" /bin/sh -c "exec $exec_line --scale 1"
find_window || fail "desktop entry without a chooser: no window"
grep -q "opening the last turn folder, $chosen\$" "$run/err" || fail "desktop entry without a chooser: $(cat "$run/err")"
xdotool windowfocus "$win"
shots=0
welcome_screenshot "$chosen" || fail "desktop entry without a chooser: the last turn is not shown"
close_window

# --- a turn folder without colors.cfg starts with the last folder's colours --------
fresh=$(new_turn fresh no-colors)
launch_env=("${desktop_env[@]}")
launch fresh "$fresh" "$vantor" --scale 1
find_window || fail "fresh turn: no window"
# What a start from the desktop's menu would not show on stderr is in the title for 4 s.
until_ok 3 title_is "VANTOR — this turn folder had no colors.cfg; it now has the colours of $chosen/colors.cfg" ||
    fail "fresh turn: the title says $(xdotool getwindowname "$win")"
until_ok 8 title_is VANTOR || fail "fresh turn: the title did not come back"
xdotool windowfocus "$win"
shots=0
welcome_screenshot "$fresh" || fail "fresh turn: the welcome box in the last folder's colours is not shown"
close_window
cmp -s "$fresh/colors.cfg" "$chosen/colors.cfg" || fail "fresh turn: colors.cfg is not the last folder's"
[ "$(head -n 1 "$run/err")" = "vantor: this turn folder had no colors.cfg; it now has the colours of $chosen/colors.cfg" ] ||
    fail "fresh turn: stderr says: $(cat "$run/err")"

# --- a folder that cannot be written: colours in memory, F12 to the pictures folder -
# As root a mode does not stop a write: the folder is mounted read-only for the run.
pictures=$home/Bilder
mkdir -p "$pictures"
printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
locked=$(new_turn locked no-colors)
read_only=()
if [ "$(id -u)" -eq 0 ]; then
    read_only=("$(command -v unshare)" -m /bin/sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$locked")
    "${read_only[@]}" /bin/true 2>/dev/null || read_only=(skip)
else
    chmod a-w "$locked"
fi
if [ "${read_only[0]:-}" = skip ]; then
    echo "skipped: a read-only folder (unshare -m is not allowed here)"
else
    launch locked "$locked" "${read_only[@]}" "$vantor" --scale 1
    find_window || fail "read-only turn: no window"
    xdotool windowfocus "$win"
    shots=0
    welcome_screenshot "$pictures" || fail "read-only turn: the welcome box, or F12 into $pictures: $(cat "$run/err")"
    title=$(xdotool getwindowname "$win")
    [ "$title" = "VANTOR — screenshot written to $shot" ] || fail "read-only turn: the title says '$title'"
    until_ok 8 title_is VANTOR || fail "read-only turn: the title did not come back"
    close_window
    [ "$status" -eq 0 ] || fail "read-only turn: closing the window ended with status $status"
    [ ! -e "$locked/colors.cfg" ] || fail "read-only turn: colors.cfg appeared"
    grep -qF "cannot be given one ($locked/colors.cfg: " "$run/err" &&
        grep -qF "this run uses the colours of $fresh/colors.cfg without saving them there" "$run/err" ||
        fail "read-only turn: stderr says: $(cat "$run/err")"
    chmod u+w "$locked"
fi

# --- the speed is kept only when the Mouse dialog closes -------------------------
printf '25\n' >"$speed_file"
launch_env=()
start speed_open --scale 1
welcome_closed || fail "speed with the dialog open: the welcome box was not closed"
# At speed 25 the pointer goes half the hand's way: from (0, 0) onto "Mouse".
xdotool mousemove --window "$win" 500 24 click 1
# The knob opens at 25: the pointer is put on it, at y 133 - 25.
until_ok 10 cursor_at 279 108 || fail "speed with the dialog open: the dialog did not open at 25"
close_window
[ "$status" -eq 0 ] || fail "speed with the dialog open: closing the window ended with status $status"
says "$speed_file" $'25\n' || fail "speed with the dialog open: the kept speed became $(cat "$speed_file")"

# --- a drop waits for the main loop, then the run starts again in that folder -----
printf '50\n' >"$speed_file"
dropped=$(new_turn dropped)
start drop --scale 1
welcome_closed || fail "drop: the welcome box was not closed"
xdotool mousemove --window "$win" 250 12 click 1
until_ok 10 cursor_at 279 83 || fail "drop: the Mouse dialog did not open"
python3 "$tools/x11_drop.py" "$win" "$dropped/planet.txt" || fail "drop: the window took no drop"
sleep 0.5
says "$run/out" "$startup_lines" || fail "drop: the run started again inside the Mouse dialog"
xdotool click 1  # the dialog closes: the main loop is back
until_ok 10 says "$run/out" "$startup_lines$startup_lines" || fail "drop: no new start-up: $(cat "$run/out")"
welcome_screenshot "$dropped" || fail "drop: the dropped turn's welcome box is not shown, or F12 wrote elsewhere"
# Something that is no turn is said and left.
python3 "$tools/x11_drop.py" "$win" "$home" || fail "drop: the window took no second drop"
xdotool mousemove --window "$win" 300 300 click 1
until_ok 10 grep -q "vantor: $home holds no turn" "$run/err" || fail "drop of a folder without a turn: $(cat "$run/err")"
close_window
[ "$status" -eq 0 ] || fail "drop: closing the window ended with status $status"
says "$run/out" "$startup_lines$startup_lines" || fail "drop: the console after the drops: $(cat "$run/out")"
