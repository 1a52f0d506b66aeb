#!/usr/bin/env bash
# The turn report in a real browser. In Debian's chromium (the default): takes
# playwright-core and axe-core from npm (no browser download) and runs report_test.mjs.
# In firefox-esr: takes puppeteer-core, which speaks WebDriver BiDi, where the page's
# Firefox test has it (tests/web/firefox), and runs report_firefox_test.mjs. Exit 77
# (skipped) when node, npm, the browser, tidy or poppler-utils is not on this machine.
#   report_test.sh VANTOR_BINARY SOURCE_DIR [chromium|firefox]
set -euo pipefail
vantor=$1
source=$2
engine=${3:-chromium}
here="$source/tests/report"

skip() { echo "report_page ($engine): SKIPPED: $*" >&2; exit 77; }

command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
command -v tidy >/dev/null || skip "tidy is not installed (Debian package 'tidy')"
command -v pdftoppm >/dev/null || skip "pdftoppm is not installed (Debian package 'poppler-utils')"
# The screenshots and the print's pages stay in the work folder for a person to look at.
work=${VANTOR_REPORT_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/vantor-report-XXXXXX")}
mkdir -p "$work"
echo "report_page ($engine): work folder $work"

if [ "$engine" = firefox ]; then
  firefox=${VANTOR_FIREFOX:-$(command -v firefox-esr || true)}
  [ -n "$firefox" ] || skip "firefox-esr is not installed (Debian package 'firefox-esr'; or set VANTOR_FIREFOX)"
  driver="$source/tests/web/firefox"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || skip "npm could not install the driver in $driver"
  exec node "$here/report_firefox_test.mjs" --vantor "$vantor" --source "$source" --firefox "$firefox" --work "$work"
fi

chromium=${VANTOR_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "chromium is not installed (Debian package 'chromium'; or set VANTOR_CHROMIUM)"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  skip "npm could not install playwright-core and axe-core from the registry"
fi
exec node "$here/report_test.mjs" --vantor "$vantor" --source "$source" --chromium "$chromium" --work "$work"
