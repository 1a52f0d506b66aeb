#!/usr/bin/env python3
"""Writes the page's script and its offline parts beside its files: page.js, the
service worker (sw.js), and vantor.html, the whole page in one file.

  page_bundle.py PAGE_DIR MODULES_DIR FILE_LIST ESBUILD

page.js is esbuild's bundle of the page's modules (MODULES_DIR/page.js and what it
imports), one file for the page to fetch and compile; the extras' script stays a
file of its own, which the page imports on first use.

FILE_LIST names the page's files, one a line, relative to PAGE_DIR; the service
worker caches those a browser asks for (not the .gz and .br beside them, not
vantor.html; the extras once the page first asks for them), under a version that is the hash of their bytes, so a changed file
makes a new worker, which takes the new files.

vantor.html holds the page, its script as one module (esbuild's bundle of page.js
and its imports, the extras' script among them), the program's script, and every file the page asks for (the
wasm, the demo turn, the colour tables), base64, in a table that answers the
page's requests by path: opened from disk, the page asks no server for anything.
"""
import base64
import gzip
import hashlib
import json
import re
import subprocess
import sys
from pathlib import Path

# The files vantor.html answers for; the page's own markup, style and script are
# written into it instead.
BUNDLED_TYPES = {".wasm": "application/wasm", ".txt": "text/plain", ".cfg": "text/plain", ".png": "image/png"}
# Written here, so neither is in the service worker's list of itself.
WRITTEN = ["sw.js", "vantor.html"]
# The page's extras, which it loads on first use (program.js): the worker keeps them
# then, as it keeps every answer, and does not fetch them with the first visit.
ON_FIRST_USE = ["vantor-extras.js", "vantor-extras.wasm"]


def page_files(page_dir, file_list):
    names = [n for n in file_list.read_text().split("\n") if n]
    return [n for n in names if not n.endswith((".gz", ".br")) and n not in WRITTEN]


def version_of(page_dir, names):
    h = hashlib.sha256()
    for name in sorted(names):
        h.update(name.encode() + b"\0" + (page_dir / name).read_bytes() + b"\0")
    return h.hexdigest()[:16]


def write_service_worker(page_dir, names):
    cached = ["./"] + [n for n in names if n not in ON_FIRST_USE]
    template = (Path(__file__).parent / "service_worker.js.in").read_text()
    text = template.replace("@VERSION@", version_of(page_dir, names)).replace("@FILES@", json.dumps(sorted(set(cached)), indent=1))
    (page_dir / "sw.js").write_text(text)


def bundle(modules_dir, esbuild, *options):
    return subprocess.run([esbuild, str(modules_dir / "page.js"), "--bundle", "--format=esm", "--log-level=warning", *options],
                          check=True, capture_output=True, text=True).stdout


def write_page_script(page_dir, modules_dir, esbuild):
    hint = (Path(__file__).parent / "eager_compile.js").read_text()
    (page_dir / "page.js").write_text(bundle(modules_dir, esbuild, "--external:./vantor-extras.js", "--banner:js=" + hint))


def script_safe(text, what):
    # Inline, a "</script" would end the element early.
    if re.search(r"</script", text, re.IGNORECASE):
        sys.exit(f"page_bundle.py: {what} holds </script and cannot be written inline")
    return text


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def write_single_file(page_dir, modules_dir, names, esbuild):
    html = (page_dir / "index.html").read_text()
    css = (page_dir / "page.css").read_text()
    program = script_safe((page_dir / "vantor.js").read_text(), "vantor.js")
    module = script_safe(bundle(modules_dir, esbuild), "the page's modules")
    table = {n: [BUNDLED_TYPES[Path(n).suffix], base64.b64encode(gzip.compress((page_dir / n).read_bytes(), 9, mtime=0)).decode()]
             for n in names if Path(n).suffix in BUNDLED_TYPES}
    files = script_safe((Path(__file__).parent / "bundled_files.js.in").read_text().replace("@FILES@", json.dumps(table)),
                        "the bundled files")
    icon = "data:image/png;base64," + base64.b64encode((page_dir / "icon.png").read_bytes()).decode()
    csp = ("default-src 'none'; script-src " + " ".join(csp_hash(t) for t in (files, program, module)) +
           " 'wasm-unsafe-eval'; img-src blob: data:; style-src " + csp_hash(css) + "; connect-src 'none'")

    replacements = [
        (r'content="default-src[^"]*"', f'content="{csp}"'),
        (r'<link rel="stylesheet" href="page.css">', f"<style>{css}</style>"),
        (r'<link rel="icon" href="icon.png">', f'<link rel="icon" href="{icon}">'),
        (r'<link rel="manifest" href="manifest.webmanifest">\n', ""),
        # From disk there is no download to start early: the bundled files answer.
        (r'<link rel="preload" href="vantor.wasm"[^>]*>\n', ""),
        (r'<script src="vantor.js" defer></script>', f"<script>{files}</script>\n<script>{program}</script>"),
        (r'<script type="module" src="page.js"></script>', f'<script type="module">{module}</script>'),
    ]
    for pattern, text in replacements:
        html, n = re.subn(pattern, lambda _: text, html, count=1)
        if n != 1:
            sys.exit(f"page_bundle.py: index.html has no {pattern}")
    (page_dir / "vantor.html").write_text(html)


def main():
    page_dir, modules_dir, file_list, esbuild = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4]
    names = page_files(page_dir, file_list)
    write_page_script(page_dir, modules_dir, esbuild)
    write_service_worker(page_dir, names)
    write_single_file(page_dir, modules_dir, names, esbuild)


if __name__ == "__main__":
    main()
