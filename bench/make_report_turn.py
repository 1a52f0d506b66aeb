#!/usr/bin/env python3
"""Writes a turn far bigger than examples/large, for the report page's benchmark.

The large sample's generator with its counts raised: a 99-cell galaxy (the widest
whose sectors keep two digits in planet.txt's columns), as many planets as the
cells take twice, and reports over most of the sectors, the whole of report.txt's
reports written COPIES times over to reach the rows wanted.

    python3 bench/make_report_turn.py OUTDIR PLANETS REPORT_SECTORS [COPIES]

About 4 reports a sector: 10000 3600 gives some 25,000 rows of the report's
tables, 16000 8000 some 48,000, 18000 9400 2 some 94,000.
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "examples"))
import make_large as large  # noqa: E402  (found through the path above)


def repeat_reports(path, copies):
    """report.txt with its reports (the lines between the three of its head and the
    end line) written copies times."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    head, body, end = lines[:3], lines[3:-2], lines[-2:]
    with open(path, "wb") as f:
        f.write(b"\r\n".join(head + body * copies + end))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    outdir, planets, sectors = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    copies = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    large.N = 99
    # Half the planets share a cell with another: more planets than cells, some left empty.
    large.REPEATED_CELLS = planets // 2
    large.PLANETS_WANTED = planets
    large.REPORT_SECTORS = sectors
    sys.argv = [sys.argv[0], outdir]
    large.main()
    if copies > 1:
        repeat_reports(os.path.join(outdir, "report.txt"), copies)


if __name__ == "__main__":
    main()
