#!/usr/bin/env bash
# The page offline, in one engine: builds it with tools/web.sh, takes the driver
# from npm (playwright-core for chromium, puppeteer-core for firefox, which speaks
# WebDriver BiDi), and runs offline_test.mjs or firefox_test.mjs. Exit 77 (skipped)
# when the web toolchain or the browser is not on this machine.
#   offline_test.sh chromium|firefox VANTOR_BINARY SOURCE_DIR
set -euo pipefail
engine=$1
vantor=$2
source=$3
here="$source/tests/web"

skip() { echo "web_offline ($engine): SKIPPED: $*" >&2; exit 77; }

command -v emcmake >/dev/null || skip "emscripten is not installed (Debian package 'emscripten')"
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
if [ "$engine" = firefox ]; then
  browser=${VANTOR_FIREFOX:-$(command -v firefox-esr || true)}
  [ -n "$browser" ] || skip "firefox-esr is not installed (Debian package 'firefox-esr'; or set VANTOR_FIREFOX)"
  test=firefox_test.mjs
  drivers=("$here" "$here/firefox")
else
  browser=${VANTOR_CHROMIUM:-$(command -v chromium || true)}
  [ -n "$browser" ] || skip "chromium is not installed (Debian package 'chromium'; or set VANTOR_CHROMIUM)"
  test=offline_test.mjs
  drivers=("$here")
fi

"$source/tools/web.sh" >/dev/null
# The browser is the system's; the drivers download none.
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
for d in "${drivers[@]}"; do
  (cd "$d" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || skip "npm could not install the driver in $d"
done
exec node "$here/$test" --vantor "$vantor" --page "$source/build-web" --source "$source" --"$engine" "$browser"
