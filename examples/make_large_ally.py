#!/usr/bin/env python3
"""Writes examples/large-ally/, an ally's turn of the game of examples/large/.

The same year of "Hollowmere Expanse" (Turn 57, Year 2688), seen by the Galen Compact
(empire 8, allied with the Kestrel Throne), for `vantor merge examples/large
examples/large-ally -o OUT`.  Its planet.txt is written from the one of examples/large/:
the ally knows most of the same planets, each seen in a year of its own (recent near its
home, old far from it, and its own planets this year); some far ones it does not know or
knows only as "Unknown"; some that examples/large/ lists as "Unknown" it knows by name;
some it saw later in other hands; a few it saw in the same year with another owner or
production (conflicts); and it knows planets examples/large/ does not: in free cells and
as second planets of cells examples/large/ knows one planet in.  empire.txt and
report.txt are short.  colors.cfg is copied.  Python 3 standard library, fixed seed: the
same bytes on every run.  Usage:  python3 examples/make_large_ally.py [OUTDIR]
"""

import os
import random
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the samples
import make_large as large  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, 'large')
SEED = 40961
ALLY = 8
TURN, YEAR = large.TURN, large.YEAR
CONFLICTS = 3          # rows seen in the same year as examples/large/, another owner or production
NEW_IN_FREE_CELLS = 40
SECOND_PLANETS = 15


def read(name):
    with open(os.path.join(SOURCE, name), 'rb') as f:
        return f.read().decode('cp437').split('\r\n')


def is_row(line):
    return len(line) > 30 and line[2] == ',' and line[0:2].strip().isdigit()


def parse(line):
    seen, ars, gbs, curr, stored, scout = line[40:].split()
    return dict(x=int(line[0:2]), y=int(line[3:5]), name=line[7:29].rstrip(),
                owner=line[29:36].strip(), prod=line[36:40].strip(), seen=seen, ars=ars,
                gbs=gbs, curr=curr, stored=stored, scout=scout)


def row(p):
    s = (f"{p['x']:2d},{p['y']:2d}  {p['name']:<22}{p['owner']:<7}"
         f"{p['prod']:>4} {p['seen']:>4}    {p['ars']:>3}  {p['gbs']:>3}   "
         f"{p['curr']:>4} {p['stored']:>6}  {p['scout']:<4}")
    return s.rstrip()


def unknown(x, y):
    return dict(x=x, y=y, name='Unknown', owner='?', prod='?', seen='----', ars='?', gbs='?',
                curr='?', stored='?', scout='----')


def seen_as(p, owner, prod, year):
    q = dict(p, owner=owner, prod=str(prod), seen=str(year), scout=str(year))
    if owner == 'N':
        q.update(ars='0', gbs='0', curr='0', stored='?')
    elif owner == '?':
        q.update(ars='?', gbs='?', curr='?', stored='?')
    elif q['ars'] in ('?', '0'):
        mx = int(prod) if str(prod).isdigit() else 40
        q.update(ars=str(mx // 4 + 3), gbs=str(mx // 12 + 1), curr=str(max(0, mx - 4)), stored='?')
    if owner == f'#{ALLY}':
        q['stored'] = str(100 + int(q['curr']) * 3)
    return q


def new_name(rng, used):
    while True:
        n = rng.choice(large.SYL_A) + rng.choice(large.SYL_B) + rng.choice(large.SYL_C) + ' ' + rng.choice(['Nova', 'Halo', 'Spire', 'Reef'])
        if len(n) <= 22 and n not in used:
            used.add(n)
            return n


def ally_planets(rng, mine):
    used = {p['name'] for p in mine}
    home = max((p for p in mine if p['owner'] == f'#{ALLY}'), key=lambda p: int(p['prod']) if p['prod'].isdigit() else 0)
    home = (home['x'], home['y'])
    out = []
    conflicts = 0
    for p in mine:
        d = large.cheb((p['x'], p['y']), home)
        if d > 24 and rng.random() < 0.5:
            continue  # too far: the ally does not know it
        if d > 20 and rng.random() < 0.3:
            out.append(unknown(p['x'], p['y']))
            continue
        year = YEAR if p['owner'] == f'#{ALLY}' else YEAR - min(40, d // 3 + rng.randint(0, 6))
        if p['name'] == 'Unknown':
            if d <= 12:  # named by the ally
                owner = rng.choice(['N', f'#{ALLY}', '?', '#3'])
                out.append(seen_as(dict(p, name=new_name(rng, used)), owner, rng.randint(30, 139), year))
            else:
                out.append(dict(p))
            continue
        q = dict(p)
        if p['seen'].isdigit() and int(p['seen']) == year and p['prod'].isdigit() and conflicts < CONFLICTS:
            conflicts += 1  # the same year, another count of the production
            out.append(seen_as(q, p['owner'], int(p['prod']) + 9, year))
            continue
        if p['seen'].isdigit() and year > int(p['seen']) and p['owner'] != f'#{large.ME}' and rng.random() < 0.15:
            owner = rng.choice([f'#{ALLY}', 'N', '#3', '#17']) if p['owner'] != f'#{ALLY}' else 'N'
            out.append(seen_as(q, owner, p['prod'] if p['prod'].isdigit() else 50, year))
            continue
        if p['seen'].isdigit():
            q.update(seen=str(year), scout=str(year))
        out.append(q)
    assert conflicts == CONFLICTS, conflicts
    taken = {(p['x'], p['y']) for p in mine}
    free = sorted((x, y) for x in range(1, large.N + 1) for y in range(1, large.N + 1)
                  if (x, y) not in taken)
    free.sort(key=lambda c: (large.cheb(c, home), c))
    for x, y in free[:NEW_IN_FREE_CELLS]:
        year = YEAR - rng.randint(0, 5)
        out.append(seen_as(unknown(x, y) | {'name': new_name(rng, used)}, rng.choice(['N', f'#{ALLY}', '#3']),
                           rng.randint(30, 139), year))
    singles = sorted({(p['x'], p['y']) for p in mine if p['name'] != 'Unknown'} -
                     {(p['x'], p['y']) for p in mine if p['name'] == 'Unknown'})
    counts = {}
    for p in mine:
        counts[(p['x'], p['y'])] = counts.get((p['x'], p['y']), 0) + 1
    singles = [c for c in singles if counts[c] == 1]
    singles.sort(key=lambda c: (large.cheb(c, home), c))
    for x, y in singles[:SECOND_PLANETS]:
        out.append(seen_as(unknown(x, y) | {'name': new_name(rng, used)}, 'N', rng.randint(30, 139), YEAR - 1))
    return out, home


def planet_txt(ps):
    title = f'{large.GAME.upper()} -- TOTAL PLANET DATABASE'
    sub = f'{large.EMPIRE_NAMES[ALLY - 1]}, empire #{ALLY}     Turn {TURN}     Year {YEAR}'
    W = large.WIDTH

    def pages(rows, what):
        out = []
        for i, r in enumerate(rows):
            if i and i % large.ROWS_PER_PAGE == 0:
                page = i // large.ROWS_PER_PAGE + 1
                out.append(f'More planets on page {page}')
                out.append(f'{title}   {what}, page {page}'.center(W).rstrip())
                out += [large.HEAD1, large.HEAD2]
            out.append(r)
        return out

    mine = sum(1 for p in ps if p['owner'] == f'#{ALLY}')
    other = sum(1 for p in ps if p['owner'].startswith('#')) - mine
    unowned = sum(1 for p in ps if p['owner'] == 'N')
    unknown_owner = sum(1 for p in ps if p['owner'] == '?')
    out = [title.center(W).rstrip(), sub.center(W).rstrip(),
           'Index by planet name'.center(W).rstrip(), large.HEAD1, large.HEAD2]
    out += pages([row(p) for p in sorted(ps, key=lambda p: (p['name'], p['x'], p['y']))], 'index')
    out.append('=' * W)
    out.append(f' Planets known: {len(ps)}   yours {mine}   others {other}'
               f'   no owner {unowned}   unknown {unknown_owner}')
    out += [title.center(W).rstrip(), sub.center(W).rstrip(),
            'Listing by coordinates'.center(W).rstrip(), large.HEAD1, large.HEAD2,
            '(sorted by X, then by Y)']
    out += pages([row(p) for p in sorted(ps, key=lambda p: (p['x'], p['y']))], 'by coordinates')
    out.append(f'(End of database, {len(ps)} planets)')
    return out


def empire_txt(ps, home, others):
    rule = '-' * large.WIDTH
    name = large.EMPIRE_NAMES[ALLY - 1]
    head = f'{large.GAME.upper()}  --  DETAILED EMPIRE LISTING'
    sub = f'{name} (#{ALLY})     Turn {TURN}     Year {YEAR}'
    mine = [p for p in ps if p['owner'] == f'#{ALLY}']
    out = ['*' * large.WIDTH, '*' + head.center(large.WIDTH - 2) + '*',
           '*' + sub.center(large.WIDTH - 2) + '*', '*' * large.WIDTH, '',
           '* YOUR PROFILE *', '================', '', rule,
           f'Empire #{ALLY}:  {name.upper()}',
           f'Home system:  Sector {home[0]},{home[1]}',
           rule, f'Planets owned ..........    {len(mine)}', rule, '',
           '* FLEETS *', rule]
    for n, (dx, dy, speed, mission) in enumerate([(0, 0, 0, 'No standing orders'),
                                                  (1, 0, 0, 'Guard/blockade world in System (%d,%d)'),
                                                  (2, 1, 3, 'Scout Sector (%d,%d)')], start=1):
        x, y = min(large.N, home[0] + dx), min(large.N, home[1] + dy)
        out += [f'{large.ordinal(n)} Fleet;  Solar System at  ({x},{y});  Speed: {speed};  Maximum Speed: 4;  ROE: 5',
                '  Contents:  BB=4  CA=2',
                '  ' + (mission % (x, y) if '%' in mission else mission) + ';  Travel Time: None', rule]
    out += ['', '* STARBASES *', 'ID    Escort/Guard     Location       Destination   ETA  Present Operation', rule, rule, '',
            '* OTHER EMPIRES *'] + others + ['', f'End of the detailed empire listing for Turn {TURN}.']
    return out


def other_empires(lines):
    start = lines.index('* OTHER EMPIRES *') + 1
    end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith('-'))
    block = lines[start:end + 1]
    for i, line in enumerate(block):
        if line[:3].strip() == str(ALLY):
            block[i] = line[:72] + ' '   # the ally's own line
        elif line[:3].strip() == str(large.ME):
            block[i] = line[:72] + 'A'
    return block


def report_txt(home):
    name = large.EMPIRE_NAMES[ALLY - 1]
    return [f'{name.upper()} -- Reports for Turn {TURN}, Year {YEAR}',
            f'{large.GAME}, played on the Lantern Hill BBS', '',
            f'Fleet report, 3rd Fleet in Sector ({home[0] + 2},{home[1] + 1})',
            ' - The 3rd Fleet scouts the sector. Nothing moves there.', '',
            'Message from the Kestrel Throne, Solar System (24,21)',
            ' - Our charts for yours: the alliance holds.', '',
            ' ' * 51 + '[End of reports]']


def write(outdir, name, lines):
    for s in lines:
        assert len(s) <= large.WIDTH, (len(s), s)
    with open(os.path.join(outdir, name), 'wb') as fh:
        fh.write(b''.join(s.encode('ascii') + b'\r\n' for s in lines))


def main():
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'large-ally')
    os.makedirs(outdir, exist_ok=True)
    lines = read('planet.txt')
    start = lines.index('(sorted by X, then by Y)') + 1
    mine = [parse(line) for line in lines[start:] if is_row(line)]
    ps, home = ally_planets(random.Random(SEED), mine)
    write(outdir, 'planet.txt', planet_txt(ps))
    write(outdir, 'empire.txt', empire_txt(ps, home, other_empires(read('empire.txt'))))
    write(outdir, 'report.txt', report_txt(home))
    shutil.copyfile(os.path.join(SOURCE, 'colors.cfg'), os.path.join(outdir, 'colors.cfg'))
    print(f'{outdir}: {len(ps)} planets')


if __name__ == '__main__':
    main()
