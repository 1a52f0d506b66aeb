#!/usr/bin/env bash
# Installs the Debian packages VANTOR needs to build and test, if any are missing
# (python3 runs the tools: the layer check, the colour sets; brotli and esbuild
# write the page's precompressed files and vantor.html).
# As root it runs apt-get; otherwise it prints the line to run.
set -euo pipefail

packages=(cmake make g++ pkg-config libsdl2-dev libpng-dev libgif-dev libcli11-dev libxxhash-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb xdotool
          libdbus-1-dev libglib2.0-dev dbus-daemon xdg-user-dirs
          desktop-file-utils appstream man-db lintian dpkg-dev fakeroot file
          emscripten node-acorn brotli esbuild chromium firefox-esr python3 python3-jsonschema tidy poppler-utils)
# The page's browser test runs on node and npm; a node installed from elsewhere is kept.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "VANTOR needs these Debian packages; please run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
