#!/usr/bin/env python3
"""Checks the layer rule of VANTOR's source tree.

A file in folder L may include project headers only from L itself or from a
folder of a lower rank; data/ is kept apart from ui/ too. Operating-system and
library headers (SDL, libpng, POSIX, Windows) belong to platform/ alone.

Usage:  tools/check_layers.py SRC_DIR
Prints every violation as PATH:LINE: WHY; exit status 1 if any, 0 otherwise.
"""

import os
import re
import sys

# Bottom to top. Folders of the same rank may not include each other.
RANK = {
    "platform": 0,
    "ui": 1,
    "data": 2,
    "shell": 3, "turn": 3,
    "fleet": 4, "general": 4, "planet": 4, "report": 4,
    "app": 5,
}
# Lower folders that a folder may still not include.
FORBIDDEN = {"data": {"ui"}}
# Generated at configure time; every folder may include it.
ANYWHERE = {"build_settings.h"}
# The main loop sits at the top although its module is in shell/: it calls the
# three command menus, and only their entry points.
MAIN_LOOP = "shell/vantor.cpp"
MENU_ENTRY_POINTS = {"fleet/fleet_menu.h", "general/general_menu.h", "planet/planet_menu.h"}

OS_HEADERS = {"sdl.h", "png.h", "unistd.h", "windows.h", "fcntl.h",
              "dirent.h", "pthread.h", "dlfcn.h", "termios.h"}
OS_PREFIXES = ("sdl2/", "sys/", "sdl_")
EXTENSIONS = (".h", ".cpp", ".hpp", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def is_os_header(name):
    name = name.lower()
    return name in OS_HEADERS or name.startswith(OS_PREFIXES)


def first_folder(path):
    """Top folder of a path relative to the src dir; "" for a top-level file."""
    parts = path.replace(os.sep, "/").split("/")
    return parts[0] if len(parts) > 1 else ""


def included_folder(own_dir, quote, name):
    """Folder an include names, or None when it is no project header."""
    if first_folder(name) in RANK:
        return first_folder(name)
    if quote != '"':
        return None
    # Anything else quoted is looked up beside the including file.
    return first_folder(os.path.normpath(os.path.join(own_dir, name)))


def why_not(own, target):
    """Reason `own` may not include `target`, or None when it may."""
    if target == own:
        return None
    if own not in RANK:
        return "folder %s/ is not in the layer table" % own if own else \
            "a top-level file may include no project header"
    if target not in RANK:
        return None  # outside the src dir: not a project header
    if RANK[target] >= RANK[own] or target in FORBIDDEN.get(own, ()):
        return "%s/ may not include %s/" % (own, target)
    return None


def check_file(src, rel):
    own = first_folder(rel)
    problems = []
    with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, name = m.groups()
            why = None
            if is_os_header(name):
                if own != "platform":
                    why = "%s is an OS header, only platform/ may include it" % name
            elif name in ANYWHERE:
                pass
            elif rel.replace(os.sep, "/") == MAIN_LOOP and name in MENU_ENTRY_POINTS:
                pass
            else:
                target = included_folder(os.path.dirname(rel), quote, name)
                if target is not None:
                    why = why_not(own, target)
                    if why:
                        why += " (%s)" % name
            if why:
                problems.append("%s:%d: %s" % (os.path.join(src, rel), number, why))
    return problems


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: check_layers.py SRC_DIR")
    src = sys.argv[1]
    problems = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(EXTENSIONS):
                problems += check_file(src, os.path.relpath(os.path.join(root, name), src))
    for p in problems:
        print(p)
    if problems:
        return 1
    print("layers OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
