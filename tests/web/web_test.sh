#!/usr/bin/env bash
# The page in Debian's chromium: builds it with tools/web.sh, takes playwright-core
# from npm, and runs TEST (page_test.mjs unless named) against the desktop program's
# headless runs. Exit 77 (skipped) when the web toolchain is not on this machine.
#   web_test.sh VANTOR_BINARY SOAK_SCRIPT_BINARY SOURCE_DIR [TEST]
set -euo pipefail
vantor=$1
soak_script=$2
source=$3
test=${4:-page_test.mjs}
here="$source/tests/web"

skip() { echo "$test: SKIPPED: $*" >&2; exit 77; }

command -v emcmake >/dev/null || skip "emscripten is not installed (Debian package 'emscripten')"
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
chromium=${VANTOR_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "chromium is not installed (Debian package 'chromium'; or set VANTOR_CHROMIUM)"

"$source/tools/web.sh" >/dev/null
# The browser is the system's; playwright-core downloads none.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  skip "npm could not install playwright-core from the registry"
fi
exec node "$here/$test" --vantor "$vantor" --soak-script "$soak_script" --page "$source/build-web" --source "$source" --chromium "$chromium"
