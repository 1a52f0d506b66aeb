#!/usr/bin/env python3
"""Writes examples/history/, five turns of "Hollowmere Expanse" for the Kestrel Throne.

The first two turns are examples/large/ and examples/large-next/ (links to them);
this script writes the three years after them, 2690 to 2692, each from the year
before: every empire's planets, production and fleets move a little (last year's
figures in the parentheses), the player's profile figures grow, a few planets
change hands on the map, empire 9 is destroyed in 2691, and empire 25, no longer
listed in 2689, is met again in 2692.  Python 3 standard library only, a fixed
seed: the same bytes on every run.  Usage:  python3 examples/make_history.py [OUTDIR [TURNS]]
(TURNS, 5 by default, makes a longer game for the benchmarks: each year after 2692 as
the years before it.)
"""

import os
import random
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = '\r\n'
NOTE = "NOTE: Previous Year's Information is Parenthesized."
ROW = re.compile(r'^( *\d+  .{26}) *(\d+) \( *(\d+)\) +(\d+) \( *(\d+)\) +(\d+) +(\d+)')
FIGURE = re.compile(r'^(.*?\.+ +)(\d+)(%?) \((\d+)(%?)\)(.*)$')


def read(folder, name):
    with open(os.path.join(folder, name), 'rb') as f:
        return f.read().decode('cp437').split(CRLF)


def write(folder, name, lines):
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(CRLF.join(lines).encode('cp437'))


def next_year(lines, turn, year):
    return [line.replace('Turn %d' % turn, 'Turn %d' % (turn + 1)).replace('Year %d' % year, 'Year %d' % (year + 1))
            for line in lines]


def drift(rng, value, low, high):
    return max(0, int(round(value * (1 + rng.uniform(low, high)))))


def own_figure(lines, label):
    """This year's and last year's figure of a profile line."""
    for line in lines:
        m = re.search(label + r' \.+ +(\d+) \((\d+)\)', line)
        if m:
            return int(m.group(1)), int(m.group(2))
    raise ValueError(label)


def empires(lines, rng, year, player):
    """Every line's figures move; the parentheses take this year's."""
    at = lines.index(NOTE) + 4
    end = next(i for i in range(at, len(lines)) if lines[i].startswith('-'))
    for i in range(at, end):
        m = ROW.match(lines[i])
        if not m:
            continue
        number = int(lines[i][:3])
        planets, production, fleets, met = int(m.group(2)), int(m.group(4)), int(m.group(6)), int(m.group(7))
        status = lines[i][72:73] if len(lines[i]) > 72 else ' '
        if number == player:  # as the profile counts them
            new_planets, planets = own_figure(lines, 'Planets owned')
            new_production, production = own_figure(lines, 'Total production')
            fleets = own_figure(lines, 'Fleets')[0]
        elif status == 'D':
            new_planets, new_production = planets, production
        else:
            new_planets = drift(rng, planets, -0.06, 0.08)
            new_production = drift(rng, production, -0.05, 0.09)
        if number != player and status != 'D':
            fleets = drift(rng, fleets, -0.1, 0.1)
        if year + 1 == 2691 and number == 9:  # destroyed
            new_planets, new_production, fleets, status = 0, 0, 0, 'D'
        lines[i] = '%s%4d (%3d)  %6d (%5d)  %4d    %4d %s' % (m.group(1), new_planets, planets, new_production,
                                                            production, fleets, met, status)
    if year + 1 == 2692:  # met again
        lines.insert(end, ' 25  Zereth Imperium             44 ( 49)    3402 ( 3796)    77    2692 N')


def profile(lines, rng):
    """The player's figures grow; the parentheses take this year's."""
    start = lines.index('* YOUR PROFILE *')
    end = next(i for i in range(start + 12, len(lines)) if lines[i].startswith('-----'))
    for i in range(start, end):
        halves = re.split(r'(?<=\)) {2,}(?=[A-Z])', lines[i])
        if len(halves) > 2 or not FIGURE.match(halves[0]):
            continue
        out = []
        for half in halves:
            m = FIGURE.match(half)
            if not m:
                out.append(half)
                continue
            value = int(m.group(2))
            new = value if m.group(3) else drift(rng, value, -0.02, 0.06)
            if half.startswith('Fleets'):
                new = value
            text = '%s%d%s (%d%s)%s' % (m.group(1), new, m.group(3), value, m.group(5), m.group(6))
            out.append(text.rjust(len(half)) if len(text) < len(half) else text)
        joined = '   '.join(out) if len(out) > 1 else out[0]
        if len(out) > 1:
            left = out[0]
            joined = left.ljust(len(halves[0])) + lines[i][len(halves[0]):len(lines[i]) - len(halves[1])] + out[1]
        lines[i] = joined
    tech = next(i for i in range(start, end) if lines[i].startswith('Technology:'))
    lines[tech] = re.sub(r'weapons level (\d+)', lambda m: 'weapons level %d' % (int(m.group(1)) + 1), lines[tech])


def planets(lines, rng, player):
    """A few planets change hands: the same row in the name index and in the list by cell."""
    start = lines.index('(sorted by X, then by Y)') + 1
    rows = [i for i in range(start, len(lines)) if len(lines[i]) > 36 and lines[i][2] == ','
            and lines[i][29] == '#']
    for i in rng.sample(rows, 6):
        old = lines[i]
        owner = '#%d' % rng.choice([player, 1, 3, 5, 8])
        new = old[:29] + owner.ljust(7) + old[36:]
        lines[:] = [new if line == old else line for line in lines]


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'history')
    turns = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    os.makedirs(outdir, exist_ok=True)
    for name, target in (('2688', 'large'), ('2689', 'large-next')):
        link = os.path.join(outdir, name)
        if not os.path.lexists(link):
            os.symlink(os.path.relpath(os.path.join(HERE, target), outdir), link)
    rng = random.Random(2690)
    source, turn, year, player = os.path.join(HERE, 'large-next'), 58, 2689, 7
    for _ in range(turns - 2):
        folder = os.path.join(outdir, str(year + 1))
        os.makedirs(folder, exist_ok=True)
        empire = read(source, 'empire.txt')
        profile(empire, rng)
        empires(empire, rng, year, player)
        write(folder, 'empire.txt', next_year(empire, turn, year))
        planet = read(source, 'planet.txt')
        planets(planet, rng, player)
        write(folder, 'planet.txt', next_year(planet, turn, year))
        write(folder, 'report.txt', next_year(read(source, 'report.txt'), turn, year))
        shutil.copyfile(os.path.join(source, 'colors.cfg'), os.path.join(folder, 'colors.cfg'))
        source, turn, year = folder, turn + 1, year + 1


if __name__ == '__main__':
    main()
