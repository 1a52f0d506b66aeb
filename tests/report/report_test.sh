#!/usr/bin/env bash
# The turn report in Debian's chromium: takes playwright-core and axe-core from npm
# (no browser download) and runs report_test.mjs. Exit 77 (skipped) when node, npm,
# chromium, tidy or poppler-utils is not on this machine.
#   report_test.sh VANTOR_BINARY SOURCE_DIR
set -euo pipefail
vantor=$1
source=$2
here="$source/tests/report"

skip() { echo "report_page: SKIPPED: $*" >&2; exit 77; }

command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"
command -v tidy >/dev/null || skip "tidy is not installed (Debian package 'tidy')"
command -v pdftoppm >/dev/null || skip "pdftoppm is not installed (Debian package 'poppler-utils')"
chromium=${VANTOR_CHROMIUM:-$(command -v chromium || true)}
[ -n "$chromium" ] || skip "chromium is not installed (Debian package 'chromium'; or set VANTOR_CHROMIUM)"

export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null); then
  skip "npm could not install playwright-core and axe-core from the registry"
fi
# The screenshots and the print's pages stay in the work folder for a person to look at.
work=${VANTOR_REPORT_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/vantor-report-XXXXXX")}
mkdir -p "$work"
echo "report_page: work folder $work"
exec node "$here/report_test.mjs" --vantor "$vantor" --source "$source" --chromium "$chromium" --work "$work"
