#!/usr/bin/env python3
"""Checks the layer rule of VANTOR's source tree.

Every include must be on the list of what its folder may include:
- the C++ standard library headers, everywhere;
- any other header in angle brackets (the operating system, SDL, libpng,
  Emscripten...) only under platform/, and CLI11 in app/ as well;
- the project's own headers from the folder itself or from a folder of a lower
  rank (data/ and ui/ are kept apart), the backend folders platform/sdl/,
  platform/web/ and platform/headless/ from platform/ and app/ alone;
- build_settings.h, generated at configure time, everywhere.
A quoted include must name a file of the tree, from the src dir or beside the
including file.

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
    "map": 3, "turn": 3,
    "fleet": 4, "general": 4, "planet": 4, "report": 4,
    "program": 5,
    "app": 6,
}
# Lower folders that a folder may still not include.
FORBIDDEN = {"data": {"ui"}}
# Inside platform/, for platform/ and app/ alone.
BACKENDS = ("platform/sdl/", "platform/web/", "platform/headless/")
BACKEND_USERS = {"platform", "app"}
# Generated at configure time; every folder may include it.
ANYWHERE = {"build_settings.h"}

STANDARD_HEADERS = {
    # the C++ library
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono",
    "codecvt", "compare", "complex", "concepts", "condition_variable", "coroutine", "deque",
    "exception", "execution", "expected", "filesystem", "format", "forward_list", "fstream",
    "functional", "future", "initializer_list", "iomanip", "ios", "iosfwd", "iostream",
    "istream", "iterator", "latch", "limits", "list", "locale", "map", "memory",
    "memory_resource", "mutex", "new", "numbers", "numeric", "optional", "ostream", "print",
    "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set",
    "shared_mutex", "source_location", "span", "sstream", "stack", "stdexcept", "stop_token",
    "streambuf", "string", "string_view", "syncstream", "system_error", "thread", "tuple",
    "type_traits", "typeindex", "typeinfo", "unordered_map", "unordered_set", "utility",
    "valarray", "variant", "vector", "version",
    # the C library, as C++ gives it
    "cassert", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "climits", "clocale",
    "cmath", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib",
    "cstring", "ctime", "cuchar", "cwchar", "cwctype",
}
# Headers a folder may include besides the standard ones, by their first path part.
LIBRARY_PREFIXES = {"app": ("CLI/",)}
EXTENSIONS = (".h", ".cpp", ".hpp", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def slashed(path):
    return path.replace(os.sep, "/")


def first_folder(path):
    """Top folder of a path relative to the src dir; "" for a top-level file."""
    parts = slashed(path).split("/")
    return parts[0] if len(parts) > 1 else ""


def project_file(src, own_dir, name):
    """The included file's path relative to src, or None when the tree has no such file."""
    for candidate in (name, os.path.join(own_dir, name)):
        rel = os.path.normpath(candidate)
        if not rel.startswith("..") and os.path.isfile(os.path.join(src, rel)):
            return slashed(rel)
    return None


def why_not_library(own, name):
    """Reason a folder may not include a header in angle brackets, or None."""
    if name in STANDARD_HEADERS or own == "platform":
        return None
    if name.startswith(LIBRARY_PREFIXES.get(own, ())):
        return None
    return "<%s> is no C++ standard header; only platform/ may include it" % name


def why_not_project(own, target_path):
    """Reason folder `own` may not include the project file target_path, or None."""
    target = first_folder(target_path)
    if target_path.startswith(BACKENDS) and own not in BACKEND_USERS:
        return "%s is a backend's, for platform/ and app/ alone" % target_path
    if target == own:
        return None
    if target not in RANK:
        return "%s/ is not in the layer table (%s)" % (target, target_path) if target else \
            "%s is outside every layer" % target_path
    if RANK[target] >= RANK[own] or target in FORBIDDEN.get(own, ()):
        return "%s/ may not include %s/ (%s)" % (own, target, target_path)
    return None


def why_not(src, rel, quote, name):
    own = first_folder(rel)
    if own not in RANK:
        return "folder %s/ is not in the layer table" % own if own else \
            "a top-level file may include nothing"
    if name in ANYWHERE:
        return None
    target_path = project_file(src, os.path.dirname(rel), name)
    if target_path is not None and (quote == '"' or first_folder(name) in RANK):
        return why_not_project(own, target_path)
    if quote == '"':
        return '"%s" is no file of the tree' % name
    return why_not_library(own, name)


def check_file(src, rel):
    problems = []
    with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            why = why_not(src, rel, *m.groups())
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
