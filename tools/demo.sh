#!/usr/bin/env bash
# Installs what is missing, builds VANTOR and opens the bundled sample turn.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target vantor
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: drawing the map to demo.png instead (vantor --render)." >&2
  exec ./build/vantor --dir examples/demo --render demo.png
fi
exec ./build/vantor --dir examples/demo "$@"
