#!/usr/bin/env bash
# Builds the Debian package: build-pkg/vantor_<version>_<arch>.deb (or in the build
# directory given). A release build of the program alone, its binary in /usr/games
# as Debian has it for games; dependencies come from its shared libraries. The
# prefix is the package's, so the paths the manual page names are the installed ones.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-pkg}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" >/dev/null
rm -f "$build"/vantor_*.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/_CPack_Packages_root" >/dev/null
mv "$build"/_CPack_Packages_root/vantor_*.deb "$build/"
ls "$build"/vantor_*.deb
