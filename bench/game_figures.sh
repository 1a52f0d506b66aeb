#!/usr/bin/env bash
# The figures of a long game, as whole processes: `vantor standings` of a 100-turn
# history (the goal: 300 ms), `vantor report` of a 50-turn history of the large sample
# (the goals: 2 s and 4 MB), and `vantor timeline` of the same. Best of three runs; it
# checks nothing, it prints.
#   bench/game_figures.sh VANTOR_BINARY
set -euo pipefail
vantor=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/vantor-game-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/../examples/make_history.py" "$work/h100" 100
python3 "$here/../examples/make_history.py" "$work/h50" 50

best() {
  local best=
  for _ in 1 2 3; do
    local t0 t1 ms
    t0=$(date +%s%N)
    "$@" >/dev/null
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}

echo "standings, 100 turns: $(best "$vantor" standings "$work/h100") ms (goal 300 ms)"
echo "report, 50 turns of large: $(best "$vantor" report "$work/h50" -o "$work/game.html") ms (goal 2000 ms)," \
     "$(stat -c %s "$work/game.html") bytes (goal 4194304)"
echo "timeline GIF, 50 turns of large: $(best "$vantor" timeline "$work/h50" -o "$work/game.gif") ms," \
     "$(stat -c %s "$work/game.gif") bytes"
