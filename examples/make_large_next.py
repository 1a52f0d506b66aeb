#!/usr/bin/env python3
"""Writes examples/large-next/, the turn after examples/large/ (a year later).

It takes the three listings of examples/large/ and changes a few things of every
kind that `vantor diff` reports: planets won, lost and changing hands, a planet newly
seen and one no longer listed, a production; fleets gone, new, renumbered, moved,
with a new mission, a new destination and other ship counts; starbases moved,
retargeted and new; empires whose status changed and one gone; profile lines; the
reports.  Two planet rows also trade places in the file without changing the map.
colors.cfg is copied.  Python 3 standard library only, no randomness: the same bytes
on every run.  Usage:  python3 examples/make_large_next.py [OUTDIR]
"""

import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, 'large')
CRLF = '\r\n'


def read(name):
    with open(os.path.join(SOURCE, name), 'rb') as f:
        return f.read().decode('cp437').split(CRLF)


def write(outdir, name, lines):
    with open(os.path.join(outdir, name), 'wb') as f:
        f.write(CRLF.join(lines).encode('cp437'))


def replace_line(lines, old, new):
    """Every copy of a line (the planet database lists a planet twice)."""
    hits = [i for i, line in enumerate(lines) if line == old]
    assert hits, old
    for i in hits:
        lines[i] = new


def is_row(line):
    return len(line) > 30 and line[2] == ',' and line[0:2].strip().isdigit()


def owner_of(row):
    return row[29:36].strip()


def with_owner(row, owner):
    return row[:29] + owner.ljust(7) + row[36:]


def planets(lines):
    start = lines.index('(sorted by X, then by Y)') + 1
    rows = [i for i in range(start, len(lines)) if is_row(lines[i])]
    pick = lambda owner, skip=0: [i for i in rows if owner_of(lines[i]) == owner][skip]

    for owner, new_owner, skip in (('#1', '#7', 0), ('#7', '#3', 4), ('#2', '#9', 0)):
        i = pick(owner, skip)
        replace_line(lines, lines[i], with_owner(lines[i], new_owner))

    i = pick('N', 2)  # production changed
    row = lines[i]
    replace_line(lines, row, row[:36] + str(int(row[36:40]) + 7).rjust(4) + row[40:])

    gone = lines[pick('?', 3)]  # no longer listed
    lines[:] = [line for line in lines if line != gone]

    # Newly seen, in the first free cell: in the name index and in the list by cell.
    start = lines.index('(sorted by X, then by Y)') + 1
    taken = {(int(lines[i][0:2]), int(lines[i][3:5])) for i in range(start, len(lines))
             if is_row(lines[i])}
    x, y = next((x, y) for x in range(1, 46) for y in range(1, 46) if (x, y) not in taken)
    seen = '%2d,%2d  %-22s%-7s%4d %4d     %2d   %2d    %3d      ?  %4d' % (
        x, y, 'Aaron Vale', '#5', 88, 2689, 20, 6, 80, 2689)
    lines.insert(5, seen)
    start = lines.index('(sorted by X, then by Y)') + 1
    at = next(i for i in range(start, len(lines)) if is_row(lines[i])
              and (int(lines[i][0:2]), int(lines[i][3:5])) > (x, y))
    lines.insert(at, seen)

    # Two rows of other cells trade places in the file: the map is the same.
    a = next(i for i in range(start + 10, len(lines)) if is_row(lines[i])
             and is_row(lines[i + 1]))
    lines[a], lines[a + 1] = lines[a + 1], lines[a]


def ordinal(n):
    if 11 <= n % 100 <= 13:
        return '%dth' % n
    return '%d%s' % (n, {1: 'st', 2: 'nd', 3: 'rd'}.get(n % 10, 'th'))


def fleets(lines):
    first = lines.index('* FLEETS *') + 2
    end = lines.index('* STARBASES *') - 1  # the blank line before it
    entries = [lines[i:i + 4] for i in range(first, end, 4)]
    by_number = {int(e[0].split(' ')[0][:-2]): e for e in entries}

    def cell_of(text):
        inner = text[text.index('(') + 1:text.index(')')]
        return tuple(int(v) for v in inner.split(','))

    spare = {10, 20, 21, 22, 30}  # changed below in other ways
    top = max(by_number)  # new numbers come after the highest in use
    moving = next(n for n, e in sorted(by_number.items())
                  if e[2].strip().startswith('Move to System') and n not in spare)
    e = by_number[moving]  # moved on towards its destination
    x, y = cell_of(e[0])
    e[0] = re.sub(r'\( *\d+,\d+\)', '(%d,%d)' % (x, y + 1 if y < 45 else y - 1), e[0], count=1)

    idle = next(n for n, e in sorted(by_number.items()) if e[2].strip().startswith('No standing') and n not in spare)
    e = by_number[idle]  # a new mission
    x, y = cell_of(e[0])
    e[2] = '  Patrol Sector (%d,%d);  Travel Time: None' % (x, y)

    retarget = next(n for n, e in sorted(by_number.items())
                    if e[2].strip().startswith('Move to System') and n != moving and n not in spare)
    e = by_number[retarget]  # the same mission, another destination
    x, y = cell_of(e[2])
    e[2] = e[2].replace('(%d,%d)' % (x, y), '(%d,%d)' % (x + 1 if x < 45 else x - 1, y), 1)

    e = by_number[10]  # other ship counts
    kind, count = e[1].split()[1].split('=')
    e[1] = e[1].replace('%s=%s' % (kind, count), '%s=%d' % (kind, int(count) + 3), 1)

    for gone in (20, 21, 22):
        del by_number[gone]

    e = by_number.pop(30)  # renumbered, the same ships in the same cell
    e[0] = ordinal(top + 3) + e[0][len(ordinal(30)):]
    by_number[top + 3] = e

    rule = entries[0][3]
    by_number[top + 1] = [ordinal(top + 1) + ' Fleet;  Solar System at  (24,21);  Speed: 0;  Maximum Speed: 6;  ROE: 6',
                      '  Contents:  BB=2  DD=4', '  No standing orders;  Travel Time: None', rule]
    by_number[top + 2] = [ordinal(top + 2) + ' Fleet;  Sector  (26,23);  Speed: 4;  Maximum Speed: 4;  ROE: 3',
                      '  Contents:  ET=2  DD=1', '  Colonize world in System (27,25);  Travel Time: 1 year', rule]
    body = [line for n, e in sorted(by_number.items()) for line in e]
    lines[first:end] = body
    return len(by_number)


def starbases(lines):
    start = lines.index('* STARBASES *') + 3
    close = next(i for i in range(start, len(lines)) if lines[i].startswith('-'))
    records = [i for i in range(start, close) if not lines[i].startswith('M')]
    moved = lines[records[2]]  # the one under tow arrives: moved and retargeted
    lines[records[2]] = moved.replace('(22,25)        (21,24)       1    Under tow to 21,24',
                                      '(21,24)        (21,24)       0    Orbiting after tow')
    assert lines[records[2]] != moved
    towed = lines[records[4]]  # a new tow order: retargeted only
    lines[records[4]] = towed[:30] + '(24,22)       2    Under tow to 24,22'
    lines[close:close] = [
        '65    none             (24,21)        (24,21)       0    At Sarniaris Hold',
        '66    none             (26,23)        (26,23)       0    Built this year',
    ]


def empires(lines):
    at = lines.index("NOTE: Previous Year's Information is Parenthesized.") + 4
    lines[at + 1] = lines[at + 1][:72] + 'E'   # empire 2 at war now
    lines[at + 23] = lines[at + 23][:72] + 'D'  # empire 24 destroyed
    del lines[at + 24]                         # empire 25 no longer listed


def profile(lines, fleet_count):
    replace_line(lines, 'Fleets .................   500 (500)    Starbases ..........    24 (23)',
                 'Fleets .................   %3d (500)    Starbases ..........    26 (24)' % fleet_count)
    replace_line(lines, 'The fleet table is full: 500 fleets in service.',
                 'The fleet table has room: %d fleets in service.' % fleet_count)
    replace_line(lines, 'Score ................. 18842 (17960)     Rank 2nd of 23 empires',
                 'Score ................. 19311 (18842)     Rank 2nd of 22 empires')


def next_year(lines):
    for i, line in enumerate(lines):
        lines[i] = line.replace('Turn 57', 'Turn 58').replace('Year 2688', 'Year 2689')


def reports(lines):
    end = max(i for i, line in enumerate(lines) if line.strip() == '[End of reports]')
    last = max(i for i in range(end) if lines[i].startswith('Fleet report'))
    del lines[last:end - 1]  # the last report and the blank line after it


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'large-next')
    os.makedirs(outdir, exist_ok=True)
    empire = read('empire.txt')
    count = fleets(empire)
    starbases(empire)
    empires(empire)
    profile(empire, count)
    next_year(empire)
    planet = read('planet.txt')
    planets(planet)
    next_year(planet)
    report = read('report.txt')
    reports(report)
    next_year(report)
    write(outdir, 'empire.txt', empire)
    write(outdir, 'planet.txt', planet)
    write(outdir, 'report.txt', report)
    shutil.copyfile(os.path.join(SOURCE, 'colors.cfg'), os.path.join(outdir, 'colors.cfg'))


if __name__ == '__main__':
    main()
