#!/usr/bin/env bash
# The layer checker passes a tiny clean tree, and fails on each include planted in
# a copy of it that the rule does not allow, naming the file and line planted.
# Usage: catch_upward_include.sh CHECK_LAYERS_PY. Exits 77 (skipped) without python3.
set -u

checker=$1
command -v python3 >/dev/null || { echo "skipped: python3 is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clean=$work/clean
mkdir -p "$clean"/{platform/headless,platform/sdl,platform/web,ui,data,map,fleet,general,program,app}

# One file per folder, each including only what the rule allows.
printf '#include <SDL.h>\n#include <unistd.h>\n#include <cstdio>\n'      > "$clean/platform/surface.cpp"
printf '#include <vector>\n'                                               > "$clean/platform/surface.h"
printf '#include <cstdint>\n'                                              > "$clean/platform/console.h"
printf '#include "headless_backend.h"\n#include "platform/surface.h"\n'   > "$clean/platform/headless/headless_backend.cpp"
printf '#include <string>\n'                                               > "$clean/platform/headless/headless_backend.h"
printf '#include <SDL.h>\n#include "platform/headless/headless_backend.h"\n' > "$clean/platform/sdl/sdl_backend.cpp"
printf '#include <emscripten.h>\n#include "platform/sdl/sdl_backend.h"\n' > "$clean/platform/web/web_backend.cpp"
printf '#include <memory>\n'                                               > "$clean/platform/sdl/sdl_backend.h"
printf '#include "ui/button.h"\n#include "platform/surface.h"\n'          > "$clean/ui/button.cpp"
printf '#include <optional>\n#include <string_view>\n'                     > "$clean/ui/button.h"
printf '#include "data/colors.h"\n#include "platform/console.h"\n'        > "$clean/data/colors.cpp"
printf '#include <string>\n'                                               > "$clean/data/colors.h"
printf '#include "data/colors.h"\n'                                        > "$clean/data/turn_file.cpp"
printf '#include "data/colors.h"\n#include "ui/button.h"\n'               > "$clean/map/redraw.h"
printf '#include "map/redraw.h"\n#include <algorithm>\n'                 > "$clean/map/redraw.cpp"
printf '#include "map/redraw.h"\n'                                       > "$clean/fleet/fleet_menu.h"
printf '#include "fleet/fleet_menu.h"\n'                                   > "$clean/fleet/fleet_menu.cpp"
printf '#include "map/redraw.h"\n'                                       > "$clean/general/general_menu.h"
printf '#include "fleet/fleet_menu.h"\n#include "general/general_menu.h"\n' > "$clean/program/vantor.h"  # the main loop calls the menus
printf '#include <CLI/CLI.hpp>\n#include "build_settings.h"\n#include "program/vantor.h"\n#include "platform/headless/headless_backend.h"\n#include "platform/sdl/sdl_backend.h"\n' > "$clean/app/run.cpp"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$(python3 "$checker" "$clean"); rc=$?
[ "$rc" -eq 0 ] || fail "clean tree: exit $rc, expected 0"$'\n'"$out"

# file | the line planted at its end. Each is planted alone in a fresh copy.
cases=(
    'ui/button.cpp|#include <emscripten.h>'
    'ui/button.cpp|#include <X11/Xlib.h>'
    'ui/button.cpp|#include <GL/gl.h>'
    'ui/button.cpp|#include <zlib.h>'
    'ui/button.cpp|#include <pwd.h>'
    'ui/button.cpp|#include <SDL.h>'
    'ui/button.cpp|#include "zlib.h"'
    'map/redraw.cpp|#include "platform/sdl/sdl_backend.h"'
    'fleet/fleet_menu.cpp|#include "platform/headless/headless_backend.h"'
    'program/vantor.h|#include "platform/sdl/sdl_backend.h"'
    'data/colors.cpp|#include "map/redraw.h"'
    'data/turn_file.cpp|#include "ui/button.h"'
    'map/redraw.cpp|#include "fleet/fleet_menu.h"'
    'map/redraw.cpp|#include "program/vantor.h"'
    'fleet/fleet_menu.cpp|#include "general/general_menu.h"'
    'general/general_menu.h|#include "program/vantor.h"'
    'program/vantor.h|#include <CLI/CLI.hpp>'
    'platform/surface.cpp|#include "ui/button.h"'
)

for c in "${cases[@]}"; do
    file=${c%%|*}
    planted=${c#*|}
    tree=$work/planted
    rm -rf "$tree"
    cp -r "$clean" "$tree"
    echo "$planted" >> "$tree/$file"
    where="$tree/$file:$(wc -l < "$tree/$file"):"
    out=$(python3 "$checker" "$tree"); rc=$?
    [ "$rc" -eq 1 ] || fail "$file with $planted: exit $rc, expected 1"
    grep -qF "$where" <<<"$out" || fail "$file with $planted: not reported"$'\n'"$out"
    others=$(grep -vF "$where" <<<"$out")
    [ -z "$others" ] || fail "$file with $planted: more reported than the planted line"$'\n'"$others"
done

exit $failed
