#!/usr/bin/env bash
# The installed program checked by the ecosystem's own tools. One check a call:
#   check_package.sh tree|desktop|appstream|man|icons BUILD_DIR
#   check_package.sh deb BUILD_DIR OUT_DIR      (tools/package.sh OUT_DIR: OUT_DIR/vantor_*.deb)
#   check_package.sh lintian|installed BUILD_DIR OUT_DIR
# A tool that is not installed makes the check say so and end with 77, which CTest
# reports as skipped: never a silent pass.
set -euo pipefail
check=$1
build=$(cd "$2" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
skip=77

need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (tools/setup.sh installs it)"
      exit $skip
    fi
  done
}
fail() { echo "FAILED: $*" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

stage() {
  DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
  echo "$scratch/stage/usr"
}

only_deb() {
  local debs=("$1"/vantor_*.deb)
  if [ ! -f "${debs[0]}" ]; then
    echo "SKIPPED: no package in $1 (the deb check was skipped or failed)"
    exit $skip
  fi
  [ ${#debs[@]} -eq 1 ] || fail "expected one vantor_*.deb in $1"
  echo "${debs[0]}"
}

case $check in
tree)
  usr=$(stage)
  expected=(bin/vantor share/man/man6/vantor.6.gz share/applications/vantor.desktop
            share/doc/vantor/copyright share/doc/vantor/changelog.gz)
  for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/vantor.png"); done
  for turn in demo demo-box large; do
    for f in planet.txt empire.txt report.txt colors.cfg; do expected+=("share/vantor/examples/$turn/$f"); done
  done
  for set in protanopia deuteranopia tritanopia high-contrast; do
    expected+=("share/vantor/color-sets/$set/colors.cfg")
  done
  for f in "${expected[@]}"; do [ -f "$usr/$f" ] || fail "not installed: $f"; done
  [ "$(ls "$usr/bin")" = vantor ] || fail "bin holds more than vantor: $(ls "$usr/bin")"
  [ "$(ls "$usr/share/metainfo" | wc -l)" -eq 1 ] || fail "expected one metainfo file"
  gzip -t "$usr/share/man/man6/vantor.6.gz" || fail "the manual page is not gzip"
  for f in $(cd "$usr" && find . -type f); do
    case $f in
      ./bin/vantor|./share/*) ;;
      *) fail "installed outside bin/ and share/: $f" ;;
    esac
    case $f in *test*|*bench*|*fuzz*) fail "a test, benchmark or fuzz file installed: $f" ;; esac
  done
  for size in 16 32 48 64 128 256; do
    file "$usr/share/icons/hicolor/${size}x${size}/apps/vantor.png" | grep -q "$size x $size" ||
      fail "icon ${size}x${size} has another size"
  done
  echo "install tree complete: ${#expected[@]} files and one metainfo file"
  ;;
desktop)
  need desktop-file-validate
  usr=$(stage)
  out=$(desktop-file-validate "$usr/share/applications/vantor.desktop" 2>&1) || fail "$out"
  [ -z "$out" ] || fail "$out"
  grep -q '^Categories=.*Game;.*StrategyGame;' "$usr/share/applications/vantor.desktop" || fail "categories"
  echo "desktop entry valid"
  ;;
appstream)
  if command -v appstreamcli >/dev/null 2>&1; then
    usr=$(stage)
    appstreamcli validate --no-net --pedantic "$usr"/share/metainfo/*.metainfo.xml
  else
    need appstream-util
    usr=$(stage)
    appstream-util validate-relax --nonet "$usr"/share/metainfo/*.metainfo.xml
  fi
  ;;
man)
  need man
  page="$build/install-data/vantor.6"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed"
  [ -z "$warnings" ] || fail "man warnings: $warnings"
  # The page covers every option --help lists.
  for option in $("$build/vantor" --help | grep -o -- '--[a-z]*' | sort -u); do
    grep -q -- "$(echo "$option" | sed 's/-/\\\\-/g')" "$page" || fail "the manual page lacks $option"
  done
  for topic in "HEADLESS SCRIPT" "EXIT STATUS" "colors.cfg" "mouse\\\\-speed" "XDG_CONFIG_HOME" F12 Alt+Enter; do
    grep -q -- "$topic" "$page" || fail "the manual page lacks $topic"
  done
  echo "manual page: no warnings, every option covered"
  ;;
icons)
  need python3 cmp
  python3 "$source/tools/make_icons.py" "$scratch/icons"
  for size in 16 32 48 64 128 256; do
    f="hicolor/${size}x${size}/apps/vantor.png"
    cmp "$scratch/icons/$f" "$source/data/icons/$f" || fail "data/icons/$f is not what tools/make_icons.py draws"
  done
  echo "the committed icons are the ones tools/make_icons.py draws"
  ;;
deb)
  need cpack dpkg-deb dpkg-shlibdeps tar
  out=$3
  JOBS=${JOBS:-3} "$source/tools/package.sh" "$out" >/dev/null
  deb=$(only_deb "$out")
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "$(basename "$deb"): Depends: $depends"
  for lib in libc6 libpng libsdl2; do echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib"; done
  contents=$(dpkg-deb -c "$deb")
  for f in ./usr/games/vantor ./usr/share/man/man6/vantor.6.gz ./usr/share/doc/vantor/copyright; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
  done
  grep -q "^License: GPL-2" <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vantor/copyright) ||
    fail "the copyright file lacks the font's licence"
  ;;
lintian)
  need lintian
  only_deb "$3" >/dev/null
  deb=$(only_deb "$3")
  lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors"
  echo "lintian: no errors"
  ;;
installed)
  need dpkg-deb cmp
  only_deb "$3" >/dev/null
  deb=$(only_deb "$3")
  root="$scratch/root"
  dpkg-deb -x "$deb" "$root"
  version=$("$root/usr/games/vantor" --version)
  [ "$version" = "$("$build/vantor" --version)" ] || fail "installed --version says '$version'"
  "$root/usr/games/vantor" "$root/usr/share/vantor/examples/demo" --render "$scratch/installed.png" >/dev/null
  "$build/vantor" "$source/examples/demo" --render "$scratch/built.png" >/dev/null
  cmp "$scratch/installed.png" "$scratch/built.png" || fail "the installed program renders the demo otherwise"
  for set in "$root"/usr/share/vantor/color-sets/*/; do
    "$root/usr/games/vantor" --check-colors "$set" >/dev/null || fail "the installed set $set fails --check-colors"
  done
  echo "installed program: $version, renders the installed demo as the build tree does"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
