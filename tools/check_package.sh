#!/usr/bin/env bash
# The installed program checked by the ecosystem's own tools. One check a call:
#   check_package.sh tree|desktop|appstream|man|icons|completion BUILD_DIR
#   check_package.sh deb BUILD_DIR OUT_DIR      (tools/package.sh OUT_DIR: OUT_DIR/vantor_*.deb)
#   check_package.sh lintian|installed|man-paths|hardening BUILD_DIR OUT_DIR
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

# The AppStream id, which names the desktop entry too.
app_id() {
  sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$1"/share/metainfo/*.metainfo.xml
}

# The window's module under the prefix, when the build in $1 has one.
window_module() {
  local module
  module=$(sed -n 's/^VANTOR_WINDOW_MODULE:INTERNAL=//p' "$1/CMakeCache.txt")
  [ -f "$1/$module" ] && echo "$module"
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
  expected=(bin/vantor share/man/man6/vantor.6.gz "share/applications/$(app_id "$usr").desktop"
            share/doc/vantor/copyright share/doc/vantor/changelog.gz share/doc/vantor/README.md.gz
            share/doc/vantor/NEWS share/doc/vantor/PHILOSOPHY.md.gz share/doc/vantor/docs/map.png
            share/vantor/colors.cfg share/bash-completion/completions/vantor)
  for page in "$source"/docs/*.md; do expected+=("share/doc/vantor/docs/$(basename "$page").gz"); done
  for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/vantor.png"); done
  module=$(window_module "$build") && expected+=("$module")
  for turn in demo demo-box large; do
    for f in planet.txt empire.txt report.txt colors.cfg; do expected+=("share/vantor/examples/$turn/$f"); done
  done
  for set in protanopia deuteranopia tritanopia high-contrast; do
    expected+=("share/vantor/color-sets/$set/colors.cfg")
  done
  for f in "${expected[@]}"; do [ -f "$usr/$f" ] || fail "not installed: $f"; done
  [ "$(ls "$usr/bin")" = vantor ] || fail "bin holds more than vantor: $(ls "$usr/bin")"
  [ "$(ls "$usr/share/metainfo" | wc -l)" -eq 1 ] || fail "expected one metainfo file"
  [ "$(ls "$usr/share/applications")" = "$(app_id "$usr").desktop" ] ||
    fail "the desktop entry is not named by the AppStream id: $(ls "$usr/share/applications")"
  cmp "$usr/share/vantor/colors.cfg" "$source/data/colors.cfg" || fail "the default colour table differs"
  zcmp "$usr/share/doc/vantor/README.md.gz" "$source/README.md" || fail "the installed README differs"
  zcmp "$usr/share/doc/vantor/PHILOSOPHY.md.gz" "$source/PHILOSOPHY.md" || fail "the installed PHILOSOPHY.md differs"
  for page in "$source"/docs/*.md; do
    zcmp "$usr/share/doc/vantor/docs/$(basename "$page").gz" "$page" || fail "the installed docs/$(basename "$page") differs"
  done
  cmp "$usr/share/doc/vantor/docs/map.png" "$source/docs/map.png" || fail "the installed map picture differs"
  gzip -t "$usr/share/man/man6/vantor.6.gz" || fail "the manual page is not gzip"
  for f in $(cd "$usr" && find . -type f); do
    case $f in
      ./bin/vantor|./share/*|"./${module:-none}") ;;
      *) fail "installed outside bin/, share/ and the window's module: $f" ;;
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
  entry="$usr/share/applications/$(app_id "$usr").desktop"
  out=$(desktop-file-validate "$entry" 2>&1) || fail "$out"
  [ -z "$out" ] || fail "$out"
  grep -q '^Categories=.*Game;.*StrategyGame;' "$entry" || fail "categories"
  # A file manager hands over the folder or file opened with VANTOR.
  grep -qx 'Exec=vantor %f' "$entry" || fail "Exec is $(grep '^Exec=' "$entry")"
  grep -q '^MimeType=.*inode/directory;' "$entry" || fail "file managers are not offered VANTOR for a folder"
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
  for f in ./usr/games/vantor ./usr/share/man/man6/vantor.6.gz ./usr/share/doc/vantor/copyright \
           "./usr/$(window_module "$out")"; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
  done
  grep -q "^License: GPL-2" <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vantor/copyright) ||
    fail "the copyright file lacks the font's licence"
  ;;
lintian)
  need lintian
  only_deb "$3" >/dev/null
  deb=$(only_deb "$3")
  tags=$(lintian -I --pedantic --fail-on error --tag-display-limit 0 "$deb" 2>/dev/null) || fail "lintian found errors: $tags"
  # The sample turns are the program's data, opened where the manual page says,
  # not documentation: their .txt names alone make lintian take them for it.
  others=$(grep -v ': package-contains-documentation-outside-usr-share-doc \[usr/share/vantor/examples/' <<<"$tags" || true)
  [ -z "$others" ] || fail "lintian -I --pedantic: $others"
  echo "lintian -I --pedantic: no tag but the sample turns' documentation-outside-doc"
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
completion)
  usr=$(stage)
  turns="$scratch/turns"
  mkdir -p "$turns/turn 31" "$turns/turn 32"
  touch "$turns/script.txt"
  # Completes the words given (the last one being typed) as bash would; the
  # offers in sorted order, as bash shows them.
  complete_words() {
    (cd "$turns" && COMPLETION="$usr/share/bash-completion/completions/vantor" bash -c '
      source "$COMPLETION"
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      compopt() { :; }  # only inside a real completion
      _vantor "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
      printf "%s\n" "${COMPREPLY[@]}"' completion "$@" | sort | tr "\n" "|")
  }
  expect() {
    local want=$1; shift
    local got; got=$(complete_words "$@")
    [ "$got" = "$want" ] || fail "completing '$*': '$got', expected '$want'"
  }
  vantor="$build/vantor"
  expect "--export|" "$vantor" --exp
  expect "--headless|--help|--hold|" "$vantor" --h
  expect "empires|fleets|planets|reports|starbases|" "$vantor" --export ""
  expect "planets|" "$vantor" --export pl
  expect "turn 31|turn 32|" "$vantor" tu       # the turn directory: folders only
  expect "turn 31|turn 32|" "$vantor" --dir t
  expect "diff|" "$vantor" di                    # the command, first word only
  expect "turn 31|turn 32|" "$vantor" diff t
  expect "script.txt|" "$vantor" --headless --script s
  expect "1|10|11|12|13|14|15|16|" "$vantor" --scale 1
  expect "report|" "$vantor" rep                # a subcommand, in the first place only
  expect "--previous|" "$vantor" report "turn 31" --p
  expect "turn 31|turn 32|" "$vantor" report "turn 31" --previous t
  expect "script.txt|" "$vantor" report "turn 31" -o s
  # The installed file registers the function for the command itself.
  grep -qx 'complete -F _vantor vantor' "$usr/share/bash-completion/completions/vantor" || fail "no complete line"
  echo "bash completion: options, their values and the turn directory"
  ;;
man-paths)
  need dpkg-deb man
  deb=$(only_deb "$3")
  root="$scratch/root"
  dpkg-deb -x "$deb" "$root"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man --no-hyphenation --no-justification -l "$root/usr/share/man/man6/vantor.6.gz")
  paths=$(grep -oE '(^|[[:space:]])/[^[:space:],;)]+' <<<"$text" | sed -E 's/^[[:space:]]+//; s/\.$//' | sort -u)
  grep -qx /usr/share/vantor/examples/demo <<<"$paths" || fail "the manual page does not name the installed demo: $paths"
  grep -qx /usr/share/vantor/colors.cfg <<<"$paths" || fail "the manual page does not name the default colours: $paths"
  while read -r path; do
    # A placeholder in capitals (such as NAME) stands for any one entry of its folder.
    pattern=$(sed -E 's#/[A-Z][A-Z_-]*(/|$)#/*\1#g' <<<"$path")
    compgen -G "$root$pattern" >/dev/null || fail "the manual page names $path, which the package does not hold"
  done <<<"$paths"
  echo "manual page: every path it names is in the package:" $paths
  ;;
hardening)
  need dpkg-deb readelf
  deb=$(only_deb "$3")
  root="$scratch/root"
  dpkg-deb -x "$deb" "$root"
  bin="$root/usr/games/vantor"
  readelf -hW "$bin" | grep -qE 'Type:[[:space:]]+DYN' || fail "not a position-independent executable"
  # The program only: the module may have no call whose size is unknown at compile time.
  grep -qE ' __[a-z]+_chk(@|$)' <(readelf --dyn-syms -W "$bin") || fail "no fortified libc functions"
  for elf in "$bin" "$root/usr/$(window_module "$3")"; do
    readelf -lW "$elf" | grep -q GNU_RELRO || fail "$elf: no read-only relocations (relro)"
    readelf -dW "$elf" | grep -qE 'BIND_NOW|FLAGS.*[[:space:]]NOW' || fail "$elf: relocations not bound at start-up (now)"
    grep -q ' __stack_chk_fail' <(readelf --dyn-syms -W "$elf") || fail "$elf: no stack protector"
    ! readelf -SW "$elf" | grep -qE '\.comment([[:space:]]|$)' || fail "$elf: the .comment section is still there"
    if command -v hardening-check >/dev/null 2>&1; then
      hardening-check --quiet "$elf" || fail "hardening-check: $(hardening-check "$elf")"
    fi
  done
  echo "hardening: PIE, relro, bind-now, stack protector, fortified functions; no .comment"
  ;;
*)
  fail "unknown check $check"
  ;;
esac
