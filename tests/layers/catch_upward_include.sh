#!/usr/bin/env bash
# The layer checker passes a tiny clean tree and names every file of the same
# tree once upward includes and an OS header are planted in it.
# Usage: catch_upward_include.sh CHECK_LAYERS_PY. Exits 77 (skipped) without python3.
set -u

checker=$1
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir -p "$src"/{platform/headless,ui,data,shell,app}

# One file per folder, each including only what the rule allows.
printf '#include <SDL.h>\n#include <unistd.h>\n'                          > "$src/platform/surface.cpp"
printf '#include "headless_backend.h"\n#include "platform/surface.h"\n'   > "$src/platform/headless/headless_backend.cpp"
printf '#include "ui/button.h"\n#include "platform/surface.h"\n'          > "$src/ui/button.cpp"
printf '#include "data/colors.h"\n#include "platform/console.h"\n'        > "$src/data/colors.cpp"
printf '#include "data/turn_file.h"\n'                                     > "$src/data/turn_file.cpp"
printf '#include "data/colors.h"\n#include "ui/button.h"\n'               > "$src/shell/vantor.h"
printf '#include "shell/vantor.h"\n#include "fleet/fleet_menu.h"\n'        > "$src/shell/vantor.cpp"  # the main loop calls the menus
printf '#include "shell/vantor.h"\n'                                      > "$src/shell/redraw.cpp"
printf '#include "build_settings.h"\n#include "shell/vantor.h"\n#include "platform/headless/headless_backend.h"\n' > "$src/app/run.cpp"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$(python3 "$checker" "$src"); rc=$?
[ "$rc" -eq 0 ] || fail "clean tree: exit $rc, expected 0"$'\n'"$out"

echo '#include "shell/vantor.h"' >> "$src/data/colors.cpp"
echo '#include <SDL.h>'          >> "$src/ui/button.cpp"
echo '#include "ui/button.h"'    >> "$src/data/turn_file.cpp"
echo '#include "fleet/fleet_menu.h"' >> "$src/shell/redraw.cpp"   # only the main loop may
echo '#include "fleet/fleet_list.h"' >> "$src/shell/vantor.cpp"   # only the menus' entry points

out=$(python3 "$checker" "$src"); rc=$?
echo "$out"
[ "$rc" -eq 1 ] || fail "planted tree: exit $rc, expected 1"
for where in "data/colors.cpp:3:" "ui/button.cpp:3:" "data/turn_file.cpp:2:" "shell/redraw.cpp:2:" \
             "shell/vantor.cpp:3:"; do
    grep -qF "$where" <<<"$out" || fail "planted tree: $where not reported"
done
[ "$(grep -c . <<<"$out")" -eq 5 ] || fail "planted tree: expected exactly 5 violations"

exit $failed
