#!/usr/bin/env bash
# Builds the web page with Debian's emscripten and writes the page's files alone
# into build-web/, the folder to serve: the build tree is build-web-cmake/, and
# only the files of its page list (build-web-cmake/page-files.txt) are copied.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tree=$root/build-web-cmake
serve=$root/build-web

if ! command -v emcmake >/dev/null; then
  echo "web.sh: emscripten is not installed (Debian package 'emscripten'; tools/setup.sh installs it)" >&2
  exit 1
fi
# Debian's emscripten takes its JavaScript modules (acorn) from Debian's node
# module folder, which a node from elsewhere does not search.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" -j "$(nproc)"

# A fresh folder every time, so nothing of an older build or of the tree is served.
rm -rf "$serve"
mkdir -p "$serve"
(cd "$tree/page" && xargs -d '\n' cp --parents --no-dereference -t "$serve" < "$tree/page-files.txt")

echo "The page is in build-web/, with vantor.html, the page in one file. To use it here:"
echo "  python3 -m http.server --bind 127.0.0.1 --directory build-web 8000"
echo "and open http://127.0.0.1:8000/ (that server sends the files as they are; one that"
echo "sends the .br or .gz beside each file, such as nginx with brotli_static or gzip_static,"
echo "far less: docs/page.md)"
