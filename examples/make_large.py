#!/usr/bin/env python3
"""Writes examples/large/, a big invented turn for VANTOR.

A 45-cell galaxy with about 2,000 planets, 25 empires and a full fleet table of
500 fleets, in the dash style of the empire listing, with CR LF line ends.
Everything here (galaxy, empires, planets, fleets, reports) is invented.

The output depends only on the fixed seed below: running the script again
writes the same bytes.  Usage:  python3 examples/make_large.py [OUTDIR]
"""

import math
import os
import random
import sys

SEED = 31127
N = 45                      # map cells per side
PLANETS_WANTED = 2000
REPEATED_CELLS = 60         # cells that hold two planets
FLEETS = 500                # exactly the size of VANTOR's fleet table
STARBASES = 24              # the first starbases, which fleets guard and planets name
MORE_STARBASES = 40         # more of them, from a generator of their own (see below)
LISTED_PLANETS = 330        # the PLANETS list of empire.txt: the player's planets and more
ROWS_PER_PAGE = 50          # planet rows per printed page of planet.txt
WIDTH = 78                  # no line is longer than this

GAME = 'Hollowmere Expanse'
TURN, YEAR = 57, 2688
ME = 7

EMPIRE_NAMES = [
    'Aurel Dominion', 'Brisant League', 'Cindral Hegemony', 'Dravane Combine',
    'Eskari Clans', 'Fenwright Union', 'Kestrel Throne', 'Galen Compact',
    'Harrowgate Trust', 'Iomene Swarm', 'Jessamy Marches', 'Korvath Reach',
    'Lirael Concord', 'Morrow Syndicate', 'Nyssa Ascendancy', 'Orrin Free Worlds',
    'Pellam Directorate', 'Quarry Lords', 'Rhune Collective', 'Sable Wardens',
    'Tarsis Protectorate', 'Umber Pact', 'Valen Hierarchy', 'Wyck Covenant',
    'Zereth Imperium',
]
# status letters of the other-empires table: E at war, N neutral, A allied,
# T truce, D destroyed, blank for the player's own empire
STATUS = ['E', 'N', 'A', 'N', 'T', 'E', ' ', 'A', 'N', 'E', 'N', 'D', 'N', 'T',
          'E', 'N', 'A', 'N', 'D', 'E', 'N', 'T', 'N', 'N', 'E']
DEAD = {i + 1 for i, s in enumerate(STATUS) if s == 'D'}

COLORS = [
    (12, 4), (14, 6), (10, 2), (15, 9), (13, 5), (8, 12), (11, 3), (9, 1), (6, 14),
    (5, 13), (7, 8), (3, 11), (4, 12), (2, 10), (1, 9), (12, 14), (14, 12), (10, 11),
    (13, 9), (15, 4), (9, 14), (6, 3), (5, 10), (3, 12), (11, 13),
    (8, 10), (3, 9), (6, 7), (12, 4), (13, 5), (2, 7), (15, 1), (3, 15),
    (14, 11), (12, 14), (10, 4), (6, 11), (15, 7),
    (1, 9), (3, 11), (2, 10), (6, 14), (5, 13), (4, 12), (15, 7),
]

SYL_A = ['Al', 'Bar', 'Cor', 'Dal', 'Eth', 'Fal', 'Gar', 'Hal', 'Ith', 'Jor', 'Kal',
         'Lor', 'Mar', 'Nor', 'Or', 'Pel', 'Quor', 'Ras', 'Sel', 'Tor', 'Ul', 'Vor',
         'Wen', 'Yar', 'Zan', 'Bel', 'Cael', 'Dun', 'Esk', 'Fen', 'Grim', 'Hesp',
         'Ister', 'Kess', 'Lum', 'Mor', 'Ness', 'Oss', 'Pry', 'Rhen', 'Sarn', 'Thal',
         'Umb', 'Vey', 'Wyr', 'Xan', 'Ys', 'Zor']
SYL_B = ['a', 'e', 'i', 'o', 'u', 'ae', 'ia', 'io', 'ara', 'eth', 'on', 'is', 'an',
         'ov', 'ell', 'ith', 'ur', 'ys']
SYL_C = ['dor', 'mere', 'hold', 'gate', 'fall', 'wick', 'stead', 'var', 'mont',
         'thys', 'ros', 'nar', 'lin', 'des', 'ton', 'kar', 'quin', 'vel', 'ris', 'th',
         'x', 'n', 'sk', 'l', 'rd']
SECOND = ['Prime', 'Minor', 'Major', 'Deep', 'Reach', 'Gate', 'Hold', 'Rest',
          'Anchor', 'Harbor', 'Cross', 'Crown', 'Vale', 'Drift', 'Forge', 'Wells']


def ordinal(n):
    if n % 100 in (11, 12, 13):
        return f'{n}th'
    return f'{n}' + {1: 'st', 2: 'nd', 3: 'rd'}.get(n % 10, 'th')


def cheb(a, b):
    return max(abs(a[0] - b[0]), abs(a[1] - b[1]))


class Galaxy:
    def __init__(self, rng):
        self.rng = rng
        self.homes = self.place_homes()
        self.planets = []
        self.by_cell = {}
        self.make_planets()

    def place_homes(self):
        rng = self.rng
        homes = []
        for gy in range(5):
            for gx in range(5):
                x = 5 + gx * 9 + rng.randint(-2, 2)
                y = 5 + gy * 9 + rng.randint(-2, 2)
                homes.append((min(max(x, 1), N), min(max(y, 1), N)))
        rng.shuffle(homes)
        # the player's home near the middle of the map
        mid = min(range(25), key=lambda i: cheb(homes[i], (23, 23)))
        homes[ME - 1], homes[mid] = homes[mid], homes[ME - 1]
        return homes

    def name(self, used):
        rng = self.rng
        while True:
            n = rng.choice(SYL_A) + rng.choice(SYL_B) + rng.choice(SYL_C)
            if rng.random() < 0.3:
                n += ' ' + rng.choice(SECOND)
            if len(n) <= 22 and n not in used:
                used.add(n)
                return n

    def make_planets(self):
        rng = self.rng
        cells = [(x, y) for x in range(1, N + 1) for y in range(1, N + 1)]
        rng.shuffle(cells)
        single = PLANETS_WANTED - REPEATED_CELLS
        chosen = cells[:single]
        for home in self.homes:
            if home not in chosen:
                chosen[chosen.index(next(c for c in chosen if c not in self.homes))] = home
        chosen += rng.sample(chosen, REPEATED_CELLS)
        used = set()
        me_home = self.homes[ME - 1]
        for cell in chosen:
            e = min(range(25), key=lambda i: (cheb(cell, self.homes[i]), i)) + 1
            d = cheb(cell, self.homes[e - 1])
            known = cheb(cell, me_home)
            if cell == self.homes[e - 1] and cell not in self.by_cell:
                owner = e
            else:
                p_owned = 0.8 if d <= 3 else 0.55 if d <= 5 else 0.25
                owner = e if rng.random() < p_owned else 0
            if owner in DEAD:
                owner = 0
            unknown_p = 0.0 if known <= 8 else min(0.55, (known - 8) / 30)
            if owner != ME and rng.random() < unknown_p:
                owner = -1
            is_home = cell == self.homes[e - 1] and owner == e
            if owner == -1 and rng.random() < 0.7:
                name = 'Unknown'
                prod = '?'
            else:
                name = self.name(used)
                if is_home:
                    prod = rng.randint(140, 159)
                elif owner == 0 and rng.random() < 0.06:
                    prod = '*'
                else:
                    prod = rng.randint(30, 139)
            p = dict(x=cell[0], y=cell[1], name=name, owner=owner, prod=prod,
                     home=is_home)
            self.fill_columns(p, known)
            self.planets.append(p)
            self.by_cell.setdefault(cell, []).append(p)

    def fill_columns(self, p, known):
        rng = self.rng
        if p['prod'] == '?':
            p.update(seen=None, ars='?', gbs='?', curr='?', stored='?', scout=None)
            return
        mx = p['prod'] if isinstance(p['prod'], int) else 0
        if p['owner'] == ME:
            year = YEAR
        else:
            year = YEAR - min(40, known // 3 + rng.randint(0, 6))
        p['seen'] = year
        p['scout'] = year
        if p['owner'] == 0:
            p.update(ars=0, gbs=0, curr=0, stored='?')
        elif p['owner'] == -1:
            p.update(ars='?', gbs='?', curr='?', stored='?')
        else:
            p['ars'] = mx // 4 + rng.randint(0, 12)
            p['gbs'] = mx // 12 + rng.randint(0, 5)
            p['curr'] = max(0, mx - rng.randint(0, 9))
            p['stored'] = rng.randint(20, 900) if p['owner'] == ME else '?'


# ----------------------------------------------------------------- planet.txt

HEAD1 = 'Coord                               Max  Year               Curr Stored  Year'
HEAD2 = ' X,Y   Planet Name           Owner  Prod Seen    ARs  GBs   Prod Points  Scout'


def owner_code(o):
    return {0: 'N', -1: '?'}.get(o, f'#{o}')


# The maximum production that planet.txt lists. The game's own values (30 to 159)
# stay in empire.txt; the database shows some of the other empires' and the unowned
# planets with values from outside the bands, and more in the top bands, so that
# every band and the values beside them (below 30, 160 and more) occur. A generator
# of its own, so that nothing else in the turn changes.
LISTED_SEED = 60307
BAND_EDGES = [29, 30, 39, 40, 159, 160]


def listed_productions(ps):
    rng = random.Random(LISTED_SEED)
    listed = {}
    edges = list(BAND_EDGES)
    for p in ps:
        prod = p['prod']
        if not isinstance(prod, int) or p['owner'] == ME:
            continue
        r = rng.random()
        if edges:
            listed[id(p)] = edges.pop(0)
        elif r < 0.07:
            listed[id(p)] = rng.randint(1, 29)
        elif r < 0.12:
            listed[id(p)] = rng.randint(160, 240)
        elif r < 0.20:
            listed[id(p)] = rng.randint(140, 159)
    return listed


def planet_row(p, listed):
    def v(x, none='----'):
        return none if x is None else str(x)
    prod = listed.get(id(p), p['prod'])
    s = (f"{p['x']:2d},{p['y']:2d}  {p['name']:<22}{owner_code(p['owner']):<7}"
         f"{str(prod):>4} {v(p['seen']):>4}    {v(p['ars']):>3}  {v(p['gbs']):>3}   "
         f"{v(p['curr']):>4} {v(p['stored']):>6}  {v(p['scout']):<4}")
    return s.rstrip()


def planet_txt(g):
    ps = g.planets
    listed = listed_productions(ps)
    title = f'{GAME.upper()} -- TOTAL PLANET DATABASE'
    sub = f'{EMPIRE_NAMES[ME - 1]}, empire #{ME}     Turn {TURN}     Year {YEAR}'
    mine = sum(1 for p in ps if p['owner'] == ME)
    other = sum(1 for p in ps if p['owner'] > 0) - mine
    unowned = sum(1 for p in ps if p['owner'] == 0)
    unknown = sum(1 for p in ps if p['owner'] == -1)

    def pages(rows, what):
        out = []
        for i, r in enumerate(rows):
            if i and i % ROWS_PER_PAGE == 0:
                page = i // ROWS_PER_PAGE + 1
                # page break: the 'M' line and three heading lines
                out.append(f'More planets on page {page}')
                out.append(f'{title}   {what}, page {page}'.center(WIDTH).rstrip())
                out.append(HEAD1)
                out.append(HEAD2)
            out.append(r)
        return out

    out = [title.center(WIDTH).rstrip(), sub.center(WIDTH).rstrip(),
           'Index by planet name'.center(WIDTH).rstrip(), HEAD1, HEAD2]
    by_name = sorted(ps, key=lambda p: (p['name'], p['x'], p['y']))
    out += pages([planet_row(p, listed) for p in by_name], 'index')
    out.append('=' * WIDTH)
    out.append(f' Planets known: {len(ps)}   yours {mine}   others {other}'
               f'   no owner {unowned}   unknown {unknown}')
    out += [title.center(WIDTH).rstrip(), sub.center(WIDTH).rstrip(),
            'Listing by coordinates'.center(WIDTH).rstrip(), HEAD1, HEAD2]
    out.append('(sorted by X, then by Y)')
    by_xy = sorted(ps, key=lambda p: (p['x'], p['y']))
    out += pages([planet_row(p, listed) for p in by_xy], 'by coordinates')
    out.append(f'(End of database, {len(ps)} planets)')
    return out


# ----------------------------------------------------------------- fleets

WAR = ['BB', 'CA', 'DD']
ALL_SHIPS = ['BB', 'CA', 'DD', 'AR', 'TT', 'SC', 'ET']

MISSIONS = {
    1: 'Move to System (', 2: 'Seek friendly world in System(', 3: 'Patrol Sector (',
    5: 'Guard/blockade world in System (', 6: 'Bombard world in System (',
    7: 'Invade world in System (', 8: 'Blitz world in System (',
    9: 'View world in System (', 10: 'Scout Sector (', 11: 'Scout System (',
    12: 'Colonize world in System (', 14: 'Rendezvous at Sector (',
    15: 'SALVAGE Fleet at System (',
}


class Fleets:
    def __init__(self, rng, g):
        self.rng = rng
        self.g = g
        self.mine = [p for p in g.planets if p['owner'] == ME]
        self.enemy = [p for p in g.planets if p['owner'] > 0 and p['owner'] != ME
                      and STATUS[p['owner'] - 1] in 'ET']
        self.unowned = [p for p in g.planets if p['owner'] == 0 and p['prod'] != '*']
        self.unknown = [p for p in g.planets if p['owner'] == -1]
        self.any = g.planets
        self.starbases = self.make_starbases()
        self.fleets = self.make_fleets()

    def near(self, pool, cell, k=12):
        pool = sorted(pool, key=lambda p: (cheb((p['x'], p['y']), cell), p['x'], p['y']))
        return self.rng.choice(pool[:k])

    def cell_near(self, cell, r):
        x = min(max(cell[0] + self.rng.randint(-r, r), 1), N)
        y = min(max(cell[1] + self.rng.randint(-r, r), 1), N)
        return (x, y)

    def make_starbases(self):
        rng = self.rng
        hosts = sorted(self.mine, key=lambda p: (-int(p['prod']), p['x'], p['y']))
        hosts = hosts[:STARBASES]
        rng.shuffle(hosts)
        bases = []
        for i, p in enumerate(hosts, 1):
            loc = (p['x'], p['y'])
            dest, eta, op = loc, 0, f"Orbiting {p['name']}"
            others = [q for q in self.mine if (q['x'], q['y']) != loc]
            if len(op) > 21:
                op = 'In orbit'
            if i % 7 == 3:
                q = self.near(others, loc, 6)
                dest = (q['x'], q['y'])
                eta = max(1, math.ceil(cheb(loc, dest) / 2))
                op = f'Under tow to {dest[0]},{dest[1]}'
            note = None
            if i % 5 == 2 and dest == loc:
                year = YEAR + rng.randint(1, 4)
                q = self.near(others, loc, 8)
                note = (f'M     Refit under way, to be moved to System '
                        f"({q['x']},{q['y']}) in year {year}")
            elif i % 5 == 4:
                note = f'M     Maintenance crews report {rng.randint(2, 9)} hulls in dock'
            bases.append(dict(num=i, loc=loc, dest=dest, eta=eta, op=op, note=note,
                              escort='none'))
        return bases

    def more_starbases(self, rng):
        """Starbases 25 on, drawn from rng alone, so that every other line of the
        turn keeps its bytes: several to a cell, some towed, some in their own cell
        as destination, the four corners of the map, and notes ('M' lines) with and
        without a cell in them."""
        mine = sorted(self.mine, key=lambda p: (p['x'], p['y']))
        cells = []
        for sb in self.starbases[:8]:           # cells that already hold one
            cells += [sb['loc']] * rng.randint(1, 3)
        cells += [(1, 1), (N, 1), (1, N), (N, N)]
        empty = [(x, y) for x in range(18, 29) for y in range(18, 29)
                 if (x, y) not in self.g.by_cell]
        cells += rng.sample(empty, 2)                # in open space
        while len(cells) < MORE_STARBASES:
            p = rng.choice(mine)
            loc = (p['x'], p['y'])
            cells += [loc] * (2 if rng.random() < 0.3 else 1)
        cells = cells[:MORE_STARBASES]
        rng.shuffle(cells)
        bases = []
        for k, loc in enumerate(cells):
            num = STARBASES + 1 + k
            planets = self.g.by_cell.get(loc)
            dest, eta, note = loc, 0, None
            kind = k % 6
            if kind == 0:
                q = rng.choice(mine)
                dest = (q['x'], q['y'])
                eta = max(1, math.ceil(cheb(loc, dest) / 2))
                op = f'Under tow to {dest[0]},{dest[1]}'
            elif kind == 1:
                op = 'Under construction'
            elif kind == 2:
                op = f"Orbiting {planets[0]['name']}" if planets else 'In open space'
            elif kind == 3:
                op = 'In orbit' if planets else 'In open space'
                note = f'M     Maintenance crews report {rng.randint(2, 9)} hulls in dock'
            elif kind == 4:
                q = rng.choice(mine)
                op = 'Refit (stage 2) - dry'
                note = (f'M     Refit under way, to be moved to System '
                        f"({q['x']},{q['y']}) in year {YEAR + rng.randint(1, 4)}")
            else:
                q = rng.choice(mine)
                dest = (q['x'], q['y'])
                eta = max(1, math.ceil(cheb(loc, dest) / 3))
                op = f'Towed to {dest[0]},{dest[1]} - slow'
                if rng.random() < 0.5:
                    note = f"M     Escort of ({rng.randint(2, 6)} ships) waits at ({loc[0]},{loc[1]})"
            if not planets:
                dest, eta, op = loc, 0, 'In open space'
            if len(op) > 21:
                op = 'In orbit'
            escort = 'none'
            if rng.random() < 0.4:
                escort = ordinal(rng.choice(self.fleets)['num']) + ' Fleet'
            bases.append(dict(num=num, loc=loc, dest=dest, eta=eta, op=op, note=note,
                              escort=escort))
        return bases

    def ships(self, role):
        rng = self.rng
        if role == 'war':
            kinds = rng.sample(WAR, rng.randint(1, 3))
        elif role == 'invasion':
            kinds = ['TT', 'AR'] + rng.sample(WAR, rng.randint(0, 2))
        elif role == 'scout':
            kinds = ['SC'] + (['DD'] if rng.random() < 0.2 else [])
        elif role == 'colony':
            kinds = ['ET'] + rng.sample(['DD', 'SC', 'CA'], rng.randint(0, 2))
        elif role == 'salvage':
            kinds = ['TT'] + rng.sample(WAR, 1)
        else:
            kinds = rng.sample(ALL_SHIPS, rng.randint(1, 7))
        if rng.random() < 0.6:
            kinds.sort(key=ALL_SHIPS.index)
        else:
            rng.shuffle(kinds)
        out = []
        for k in kinds:
            if k == 'AR':
                n = rng.randint(2, 24)
            elif k == 'TT':
                n = rng.randint(1, 12)
            elif k in ('SC', 'ET'):
                n = rng.randint(1, 3)
            else:
                n = rng.choice([1, 1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20])
            out.append((k, n))
        return out

    def make_fleets(self):
        rng = self.rng
        numbers = sorted(rng.sample(range(1, FLEETS + 41), FLEETS))
        plan = [m for m in range(16) for _ in range(4)]          # every mission
        plan += [rng.choice([0, 0, 1, 1, 3, 5, 5, 9, 10, 11, 12, 14, 2, 4, 6, 7, 8, 13, 15])
                 for _ in range(FLEETS - len(plan))]
        rng.shuffle(plan)
        fleets = []
        me_home = self.g.homes[ME - 1]
        for num, m in zip(numbers, plan):
            base = self.near(self.mine, me_home, len(self.mine))
            loc = self.cell_near((base['x'], base['y']), 4)
            mx = rng.randint(2, 9)
            f = dict(num=num, mission=m, max=mx, roe=rng.randint(0, 10), time=0)
            dest = None
            role = 'war'
            if m == 0:
                if rng.random() < 0.5:
                    loc = (base['x'], base['y'])
                role = rng.choice(['war', 'mixed', 'colony'])
            elif m == 1:
                dest = self.near(self.any, loc, 20)
                role = rng.choice(['war', 'mixed'])
            elif m == 2:
                dest = self.near(self.mine, loc, 5)
                role = 'mixed'
            elif m == 3:
                dest = {'x': 0, 'y': 0}
                dest['x'], dest['y'] = self.cell_near(loc, 3) if rng.random() < 0.6 else loc
            elif m == 4:
                sb = rng.choice(self.starbases)
                loc = sb['loc']
                f['starbase'] = sb['num']
                if sb['escort'] == 'none':
                    sb['escort'] = ordinal(num) + ' Fleet'
                dest = {'x': loc[0], 'y': loc[1]}
            elif m == 5:
                dest = self.near(self.mine, loc, 20)
                loc = (dest['x'], dest['y'])
            elif m in (6, 7, 8):
                dest = self.near(self.enemy, loc, 25)
                loc = self.cell_near((dest['x'], dest['y']), 5)
                role = 'invasion' if m != 6 else 'war'
            elif m == 9:
                dest = self.near(self.any, loc, 40)
                role = rng.choice(['war', 'scout'])
            elif m == 10:
                dest = {'x': 0, 'y': 0}
                dest['x'], dest['y'] = self.cell_near(loc, 12)
                role = 'scout'
            elif m == 11:
                dest = self.near(self.unknown, loc, 30)
                role = 'scout'
            elif m == 12:
                dest = self.near(self.unowned, loc, 25)
                role = 'colony'
            elif m == 13:
                others = [o for o in fleets if o['mission'] != 13]
                if others:
                    target = rng.choice(others[-40:])
                    f['join'] = target['num']
                    dest = {'x': target['loc'][0], 'y': target['loc'][1]}
                    loc = self.cell_near(target['loc'], 3) if rng.random() < 0.7 \
                        else target['loc']
                else:
                    f['mission'] = m = 14
            if m == 14:
                dest = {'x': 0, 'y': 0}
                dest['x'], dest['y'] = self.cell_near(loc, 6)
            elif m == 15:
                dest = self.near(self.any, loc, 30)
                role = 'salvage'
            f['loc'] = loc
            f['ships'] = self.ships(role)
            in_system = loc in self.g.by_cell and (m in (4, 5) or rng.random() < 0.7)
            f['where'] = 'Y' if in_system else 'S'
            if m == 0:
                f['dest'] = loc
                f['speed'] = 0
            else:
                f['dest'] = (dest['x'], dest['y'])
                dist = cheb(loc, f['dest'])
                f['time'] = 0 if dist == 0 else max(1, math.ceil(dist / mx))
                f['speed'] = 0 if dist == 0 else rng.randint(1, mx)
            fleets.append(f)
        return fleets


def fleet_lines(f):
    x, y = f['loc']
    where = 'Solar System at  (' if f['where'] == 'Y' else 'Sector  ( '
    l1 = (f"{ordinal(f['num'])} Fleet;  {where}{x},{y});  Speed: {f['speed']};  "
          f"Maximum Speed: {f['max']};  ROE: {f['roe']}")
    l2 = '  Contents:  ' + '  '.join(f'{k}={n}' for k, n in f['ships'])
    m = f['mission']
    if m == 0:
        l3 = '  No standing orders;  Travel Time: None'
    else:
        if m == 4:
            text = f"Guard Starbase {f['starbase']} now in System ("
        elif m == 13:
            text = f"Join {ordinal(f['join'])} Fleet now in Sector ("
        else:
            text = MISSIONS[m]
        t = f['time']
        tt = 'None' if t < 1 else (f'{t} year' if t == 1 else f'{t} years')
        l3 = f"  {text}{f['dest'][0]},{f['dest'][1]});  Travel Time: {tt}"
    return [l1, l2, l3]


# ----------------------------------------------------------------- empire.txt

def listed_planets_beyond(rng, g, works, count):
    """Entries of the PLANETS list for planets that planet.txt does not hold."""
    used = {p['name'] for p in g.planets}
    out = []
    while len(out) < count:
        name = rng.choice(SYL_A) + rng.choice(SYL_B) + rng.choice(SYL_C)
        if rng.random() < 0.3:
            name += ' ' + rng.choice(SECOND)
        if len(name) > 22 or name in used:
            continue
        used.add(name)
        mx = rng.randint(30, 139)
        p = dict(curr=max(0, mx - rng.randint(0, 9)), ars=mx // 4 + rng.randint(0, 12),
                 gbs=mx // 12 + rng.randint(0, 5), stored=rng.randint(20, 900))
        coord = f'({rng.randint(1, N)},{rng.randint(1, N)})'
        a = (f"{name:<22}{coord:<10}{p['curr']:>4}  {mx:>3}   {p['ars']:>3}  {p['gbs']:>3}  "
             f"{p['stored']:>6}  year {YEAR - rng.randint(1, 50)}")
        b = '      ' + rng.choice(works).format(a=rng.randint(1, 3), b=rng.randint(1, 2),
                                                c=rng.randint(2, 8))
        out.append((a, b, p))
    return out


def empire_txt(rng, g, fl):
    rule = '-' * WIDTH
    me_name = EMPIRE_NAMES[ME - 1]
    mine = [p for p in g.planets if p['owner'] == ME]
    mine.sort(key=lambda p: (not p['home'], -int(p['prod']), p['name']))
    fleets = fl.fleets
    tot = dict.fromkeys(ALL_SHIPS, 0)
    for f in fleets:
        for k, n in f['ships']:
            tot[k] += n
    prod = sum(p['curr'] for p in mine)
    stored = sum(p['stored'] for p in mine)
    ars = sum(p['ars'] for p in mine)
    gbs = sum(p['gbs'] for p in mine)
    home = mine[0]
    homeline = f"Home system:  {home['name']}, Sector {home['x']},{home['y']}"

    out = ['*' * WIDTH,
           '*' + f'{GAME.upper()}  --  DETAILED EMPIRE LISTING'.center(WIDTH - 2) + '*',
           '*' + f'{me_name} (#{ME})     Turn {TURN}     Year {YEAR}'.center(WIDTH - 2) + '*',
           '*' * WIDTH, '']

    # profile: the title, then eight lines the viewer passes over, then the profile
    out += ['* YOUR PROFILE *', '================', '', rule,
            f'Empire #{ME}:  {me_name.upper():<30}Ruler:  Margravine Ilse Torvane',
            f"{homeline:<44}Joined in year {YEAR - 56}",
            rule,
            'Your empire this year, last year in parentheses'.center(75).rstrip(), '']

    def two(a, b):
        return f'{a:<40}{b}'.rstrip()
    at_war = sum(1 for s in STATUS if s == 'E')
    out += [
        two(f'Planets owned .......... {len(mine):>5} ({len(mine) - 3})',
            f'Total production ...{prod:>6} ({prod - 211})'),
        two(f'Points stored .......... {stored:>5} ({stored - 1302})',
            'Tax rate ...........   55% (55%)'),
        two(f'Armies on planets ...... {ars:>5} ({ars - 40})',
            f'Ground batteries ...{gbs:>6} ({gbs - 12})'),
        two(f'Fleets ................. {len(fleets):>5} ({len(fleets)})',
            f'Starbases ..........{len(fl.starbases):>6} ({len(fl.starbases) - 1})'),
        two(f"Battleships ............ {tot['BB']:>5} ({tot['BB'] - 31})",
            f"Cruisers ...........{tot['CA']:>6} ({tot['CA'] - 18})"),
        two(f"Destroyers ............. {tot['DD']:>5} ({tot['DD'] - 44})",
            f"Troop transports ...{tot['TT']:>6} ({tot['TT'] - 25})"),
        two(f"Armies in transports ... {tot['AR']:>5} ({tot['AR'] - 60})",
            f"Scouts .............{tot['SC']:>6} ({tot['SC'] + 4})"),
        two(f"ETACs .................. {tot['ET']:>5} ({tot['ET'] + 2})",
            'Planets colonized ..     4 (3)'),
        two('Empires met ............    24 (24)',
            f'Empires at war .....{at_war:>6} ({at_war - 1})'),
        '',
        'Technology:  weapons level 11,  drives level 9,  shields level 10',
        'The fleet table is full: 500 fleets in service.',
        '',
        'Score ................. 18842 (17960)     Rank 2nd of 23 empires',
        rule, '']

    # the player's planets, 24 shown lines per page, five lines of page break
    out += ['* PLANETS *', rule]
    ph1 = 'Planet Name           Coord     Curr  Max   ARs  GBs  Stored  Owned since'
    ph2 = '====================  =======   ====  ===   ===  ===  ======  ==========='
    works = ['Building {a} BB and {b} DD.', 'Building {a} CA.', 'Building {a} TT.',
             'Building ground batteries.', 'Building {c} armies.',
             'Building {b} ET.', 'Building nothing; points stored.',
             'Building {a} SC and {b} DD.']
    entries = []
    sb_at = {sb['loc']: sb['num'] for sb in fl.starbases}
    for p in mine:
        since = 'homeworld' if p['home'] else f'year {YEAR - rng.randint(1, 50)}'
        coord = f"({p['x']},{p['y']})"
        a = (f"{p['name']:<22}{coord:<10}{p['curr']:>4}  {p['prod']:>3}   "
             f"{p['ars']:>3}  {p['gbs']:>3}  {p['stored']:>6}  {since}")
        b = '      ' + rng.choice(works).format(a=rng.randint(1, 3), b=rng.randint(1, 2),
                                                c=rng.randint(2, 8))
        if (p['x'], p['y']) in sb_at:
            b += f"  Starbase {sb_at[(p['x'], p['y'])]} in orbit."
        entries.append((a, b))
    # A list long enough to page through (30 pages): more planets, which planet.txt
    # does not hold, from a generator of their own, so that every other section and
    # file keeps its bytes; they are listed after the player's own.
    extra = listed_planets_beyond(random.Random(SEED + 2), g, works,
                                  LISTED_PLANETS - len(mine))
    entries += [(a, b) for a, b, _ in extra]
    listed = {k: sum(p[k] for p in mine) + sum(e[k] for _, _, e in extra)
              for k in ('curr', 'ars', 'gbs', 'stored')}
    per_page = 11
    page = 1
    for i in range(0, len(entries), per_page):
        if i:
            page += 1
            out += ['', f'                                  - {page - 1} -', '',
                    f'{me_name.upper()}     Detailed empire listing     Turn {TURN}'
                    f'     page {page}', '']
        out += [ph1, ph2]
        for a, b in entries[i:i + per_page]:
            out += [a, b]
    out.append(rule)
    out.append(f"Total: {len(entries)} planets producing {listed['curr']} points, "
               f"{listed['ars']} armies, {listed['gbs']} ground batteries.")
    out.append(f"Points stored on your planets: {listed['stored']}.")
    out += ['', '']
    # the fifth line after that rule line is the next title

    out += ['* FLEETS *', rule]
    for f in fleets:
        out += fleet_lines(f)
        out.append(rule)

    out += ['', '* STARBASES *',
            'ID    Escort/Guard     Location       Destination   ETA  Present Operation',
            rule]
    for sb in fl.starbases + fl.more:
        loc = f"({sb['loc'][0]},{sb['loc'][1]})"
        dest = f"({sb['dest'][0]},{sb['dest'][1]})"
        out.append(f"{sb['num']:2d}    {sb['escort']:<17}{loc:<15}{dest:<14}"
                   f"{sb['eta']:<5}{sb['op']}")
        if sb['note']:
            out.append(sb['note'])
    out.append(rule)

    out += ['', '* OTHER EMPIRES *', rule,
            "NOTE: Previous Year's Information is Parenthesized.",
            'Status:  E = at war   N = neutral   A = allied   T = truce   D = destroyed']

    def at(pieces):
        line = ''
        for col, text in pieces:
            line = f'{line:<{col}}{text}'
        return line
    out.append(at([(2, '#'), (5, 'Empire Name'), (33, 'Planets'), (45, 'Production'),
                   (58, 'Fleets'), (67, 'Met'), (72, 'St')]))
    out.append(at([(2, '='), (5, '=' * 19), (32, '=' * 9), (44, '=' * 13),
                   (58, '=' * 6), (67, '=' * 4), (72, '==')]))
    counts = {}
    for p in g.planets:
        counts[p['owner']] = counts.get(p['owner'], 0) + 1
    for e in range(1, 26):
        st = STATUS[e - 1]
        if e in DEAD:
            pl, ppl, pr, ppr, nf = 0, rng.randint(1, 3), 0, rng.randint(30, 120), 0
        elif e == ME:
            pl, ppl, pr, ppr, nf = len(mine), len(mine) - 3, prod, prod - 211, len(fleets)
        else:
            pl = counts.get(e, 0) + rng.randint(0, 12)
            ppl = max(0, pl + rng.randint(-3, 2))
            pr = pl * rng.randint(70, 95)
            ppr = max(0, pr + rng.randint(-150, 90))
            nf = pl + rng.randint(0, 40)
        met = YEAR - 56 if e == ME else YEAR - rng.randint(5, 50)
        s = f'{e:3d}  {EMPIRE_NAMES[e - 1]:<19}'
        s = f'{s:<32}{pl:>3} ({ppl:>3})   {pr:>5} ({ppr:>5})   {nf:>3}    {met}'
        out.append(f'{s:<72}{st}')
    out += [rule, '', f'End of the detailed empire listing for Turn {TURN}.']
    return out


# ----------------------------------------------------------------- report.txt

def wrap(text, first, rest):
    words = text.split()
    lines, cur, width = [], '', first
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur, width = '  ' + w, rest
        else:
            cur = f'{cur} {w}' if cur else w
    if cur:
        lines.append(cur)
    return lines


REPORT_SECTORS = 620        # sectors named by reports, each by two to six of them


def report_txt(rng, g, fl):
    # A generator of its own: the reports change without touching the other files,
    # and the other files can change without reshuffling the reports.
    rng = random.Random(SEED + 3)
    fleets = fl.fleets
    mine = [p for p in g.planets if p['owner'] == ME]
    others = [p for p in g.planets if p['owner'] not in (ME, 0, -1)]
    race = EMPIRE_NAMES[ME - 1].split()[0]
    by_cell = {}
    for f in fleets:
        by_cell.setdefault(tuple(f['loc']), []).append(f)
    cells = sorted(by_cell) + sorted((p['x'], p['y']) for p in g.planets)
    cells = list(dict.fromkeys(cells))
    rng.shuffle(cells)
    cells = cells[:REPORT_SECTORS - 60]
    while len(cells) < REPORT_SECTORS:  # some empty space too
        c = (rng.randint(1, N), rng.randint(1, N))
        if c not in cells:
            cells.append(c)
    planet_at = {(p['x'], p['y']): p for p in g.planets}

    def fleet_name(cell):
        here = by_cell.get(cell)
        num = rng.choice(here)['num'] if here else rng.choice(fleets)['num']
        return ordinal(num) + ' Fleet'

    def battle_log(name, rounds):
        lines = []
        for r in range(1, rounds + 1):
            hit = rng.choice(['a battleship', 'a cruiser', 'two destroyers', 'a scout', 'an escort'])
            lines.append(f'Round {r}, the {name} fired on {hit} and '
                         f'{rng.choice(["missed", "hit it once", "crippled it", "destroyed it"])}.')
        return ' '.join(lines)

    def one_report(cell):
        x, y = cell
        name = fleet_name(cell)
        planet = planet_at.get(cell)
        kind = rng.random()
        if kind < 0.06:  # a long battle: more lines than the report box holds
            head = f'Combat: {name} ({race}) in Sector ({x},{y})'
            body = battle_log(name, rng.randint(10, 16)) + '  The enemy withdrew.'
            return head, 'BATTLE REPORT', body
        if kind < 0.25:
            head = f'Combat: {name} ({race}) in Sector ({x},{y})'
            lost, sunk = rng.randint(1, 4), rng.randint(1, 6)
            body = (f'Enemy warships engaged the {name}.  Your losses this year, '
                    f'{lost} destroyer{"s" if lost > 1 else ""}.  Enemy losses, '
                    f'{sunk} ship{"s" if sunk > 1 else ""}.  The enemy withdrew.')
            return head, 'BATTLE REPORT', body
        if planet and planet['owner'] == ME and kind < 0.40:
            head = f"Combat: planet {planet['name']} (#{ME}) was raided at ({x},{y})"
            body = (f"Raiders struck at {planet['name']}.  The ground batteries drove them "
                    f"off.  {rng.randint(2, 9)} armies were lost.")
            return head, 'RAID REPORT', body
        if planet and planet['owner'] == ME and kind < 0.55:
            head = f"Production report for {planet['name']}, Solar System ({x},{y})"
            body = (f"{planet['name']} produced {planet['curr']} points this year.  "
                    f"Points stored on the planet, {planet['stored']}.")
            return head, None, body
        if kind < 0.62 and others:
            sender = EMPIRE_NAMES[rng.choice(others)['owner'] - 1]
            head = f'Message from the {sender}, Solar System ({x},{y})'
            body = rng.choice(['Greetings.  Our treaty holds for another year.',
                               'Keep your warships out of our space or face war.',
                               'We offer a truce and the free passage of traders.'])
            return head, None, body
        if kind < 0.72:
            head = f'Enemy fleet sighted in Sector ({x},{y})'
            body = (f'The {name} reports a battle group of about {rng.randint(3, 20)} warships '
                    f'moving {rng.choice(["north", "south", "east", "west"])}.')
            return head, None, body
        if kind < 0.82:
            head = f'Scout report, {name} in Sector ({x},{y})'
            body = (f'The {name} reports '
                    f'{rng.choice(["nothing of note", "an empty sector", "ion storms", "old wreckage"])}'
                    ' in the sector.')
            return head, None, body
        head = f'Fleet report, {name} in Sector ({x},{y})'
        body = (f'The {name} holds its course.  Supplies are good, '
                f'crews report {rng.choice(["high", "steady", "low"])} morale.')
        return head, None, body

    reports = [one_report(c) for c in cells for _ in range(rng.randint(2, 6))]
    rng.shuffle(reports)
    out = [f'{EMPIRE_NAMES[ME - 1].upper()} -- Reports for Turn {TURN}, Year {YEAR}',
           f'{GAME}, played on the Lantern Hill BBS', '']
    for head, title, body in reports:
        assert '(s' not in head
        q = min(i for i in (head.find('('), head.find(':')) if i >= 0)
        # the first line of a report must be short enough that the reader,
        # stepping back 80 bytes from its end, lands before the sector reference
        first = min(WIDTH - 3, q - len(head) + 72 - 3)
        lines = ([title] if title else []) + wrap(body, first if not title else 70, 70)
        if title:
            assert len(title) <= first
        out.append(head)
        for line in lines:
            assert not any(c in line for c in '(:['), line
            out.append(' - ' + line)
        out.append('')
    out.append(' ' * 51 + '[End of reports]')
    return out


# ----------------------------------------------------------------- main

def write(path, lines):
    for s in lines:
        assert len(s) <= WIDTH, (len(s), s)
    with open(path, 'wb') as fh:
        fh.write(b''.join(s.encode('ascii') + b'\r\n' for s in lines))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'large')
    os.makedirs(outdir, exist_ok=True)
    rng = random.Random(SEED)
    g = Galaxy(rng)
    fl = Fleets(rng, g)
    # A generator of their own: the first one's draws, and so every other
    # section and file, stay as they were before these starbases were added.
    fl.more = fl.more_starbases(random.Random(SEED + 1))
    assert len(fl.fleets) == FLEETS
    assert sorted({f['mission'] for f in fl.fleets}) == list(range(16))
    write(os.path.join(outdir, 'planet.txt'), planet_txt(g))
    write(os.path.join(outdir, 'empire.txt'), empire_txt(rng, g, fl))
    write(os.path.join(outdir, 'report.txt'), report_txt(rng, g, fl))
    write(os.path.join(outdir, 'colors.cfg'), [f'{a} {b}' for a, b in COLORS])
    print(f'{outdir}: {len(g.planets)} planets, {len(fl.fleets)} fleets, '
          f'{len(fl.starbases) + len(fl.more)} starbases')


if __name__ == '__main__':
    main()
