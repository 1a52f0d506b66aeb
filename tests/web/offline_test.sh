#!/usr/bin/env bash
# The page offline in Debian's chromium: builds it with tools/web.sh, takes
# playwright-core from npm, and runs offline_test.mjs. Exit 77 (skipped) when the
# web toolchain is not on this machine.
#   offline_test.sh VANTOR_BINARY SOURCE_DIR
set -euo pipefail
vantor=$1
source=$2
here="$source/tests/web"

skip() { echo "web_offline: SKIPPED: $*" >&2; exit 77; }

command -v emcmake >/dev/null || skip "emscripten is not installed (Debian package 'emscripten')"
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
chromium=${VANTOR_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "chromium is not installed (Debian package 'chromium'; or set VANTOR_CHROMIUM)"

"$source/tools/web.sh" >/dev/null
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  skip "npm could not install playwright-core from the registry"
fi
exec node "$here/offline_test.mjs" --vantor "$vantor" --page "$source/build-web" --source "$source" --chromium "$chromium"
