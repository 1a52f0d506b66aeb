#!/usr/bin/env bash
# The page in Debian's firefox-esr: builds it with tools/web.sh, takes
# puppeteer-core from npm, and runs firefox_test.mjs (over WebDriver BiDi). Exit 77
# (skipped) when the web toolchain or firefox-esr is not on this machine.
#   firefox_test.sh VANTOR_BINARY SOURCE_DIR
set -euo pipefail
vantor=$1
source=$2
here="$source/tests/web"

skip() { echo "web_firefox: SKIPPED: $*" >&2; exit 77; }

command -v emcmake >/dev/null || skip "emscripten is not installed (Debian package 'emscripten')"
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
firefox=${VANTOR_FIREFOX:-$(command -v firefox-esr || true)}
[ -n "$firefox" ] || skip "firefox-esr is not installed (Debian package 'firefox-esr'; or set VANTOR_FIREFOX)"

"$source/tools/web.sh" >/dev/null
# The browser is the system's; puppeteer-core downloads none.
if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
      cd firefox && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  skip "npm could not install puppeteer-core from the registry"
fi
exec node "$here/firefox_test.mjs" --vantor "$vantor" --page "$source/build-web" --source "$source" --firefox "$firefox"
