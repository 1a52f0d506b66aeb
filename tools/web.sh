#!/usr/bin/env bash
# Builds the web page into build-web/ with Debian's emscripten: static files only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if ! command -v emcmake >/dev/null; then
  echo "web.sh: emscripten is not installed (Debian package 'emscripten'; tools/setup.sh installs it)" >&2
  exit 1
fi
# Debian's emscripten takes its JavaScript modules (acorn) from Debian's node
# module folder, which a node from elsewhere does not search.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S . -B build-web/.cmake -DCMAKE_BUILD_TYPE=Release -DVANTOR_WEB_OUT="$root/build-web" >/dev/null
cmake --build build-web/.cmake -j "$(nproc)"

echo "The page is in build-web/. To use it here:"
echo "  python3 -m http.server --bind 127.0.0.1 --directory build-web 8000"
echo "and open http://127.0.0.1:8000/ (that server sends the files as they are; one that"
echo "sends the .gz beside each file, such as nginx with gzip_static, about a quarter of that:"
echo "docs/page.md)"
