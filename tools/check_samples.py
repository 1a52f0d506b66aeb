#!/usr/bin/env python3
"""Sanity check for VANTOR turn directories (examples/demo, examples/large, ...).

Re-implements, in a few lines each, the way VANTOR's readers walk the four turn
files, and prints what they would find:

  planet.txt  the map painter's sizing count and tier, the planet rows it draws,
              the maximum-production reader, the planet-info search;
  empire.txt  the fleet loader (FLEETS), the starbase readers (STARBASES), the
              profile, the planet list pages (PLANETS) and the other-empires table;
  report.txt  the report marks and the report reader (which sector each report
              block is filed under);
  colors.cfg  45 lines of two colours each.

It also checks line ends (CR LF), line lengths and coordinate ranges.

Usage:  tools/check_samples.py [--fleets-csv] DIR [DIR ...]
Exit status 0 when every directory passes, 1 otherwise.
"""

import sys
import os

EOF = None
NL = 10


class Text:
    """A file read in DOS text mode: CR LF arrives as one line feed."""

    def __init__(self, data):
        self.d = data
        self.p = 0
        self.prev = 0

    def getc(self):
        self.prev = self.p
        d, p = self.d, self.p
        if p >= len(d):
            return EOF
        if d[p] == 13 and p + 1 < len(d) and d[p + 1] == 10:
            self.p = p + 2
            return NL
        self.p = p + 1
        return d[p]

    def back(self):
        self.p = self.prev

    def fgets(self, size):
        """Whole-line read into a buffer of `size` bytes (size - 1 characters)."""
        out = bytearray()
        while len(out) < size - 1:
            c = self.getc()
            if c is EOF:
                break
            out.append(c)
            if c == NL:
                break
        if not out:
            return None
        return bytes(out)

    def scan_int(self):
        """A "%d" read: leading white space skipped, a non-number left unread."""
        while True:
            c = self.getc()
            if c is EOF:
                return None
            if c not in b' \t\n\r\v\f':
                break
        start = self.prev
        sign = 1
        if c in b'+-':
            sign = -1 if c == ord('-') else 1
            c = self.getc()
        digits = bytearray()
        while c is not EOF and 48 <= c <= 57:
            digits.append(c)
            c = self.getc()
        if c is not EOF:
            self.back()
        if not digits:
            self.p = start
            return None
        return sign * int(digits)

    def read_until(self, chars):
        while True:
            c = self.getc()
            if c is EOF or c in chars:
                return c


def ch(line, i):
    if line is None or i >= len(line):
        return None
    return line[i]


class Problems:
    def __init__(self):
        self.errors = []
        self.warnings = []

    def err(self, msg):
        self.errors.append(msg)

    def warn(self, msg):
        self.warnings.append(msg)


# ----------------------------------------------------------------- line checks

def check_lines(name, data, probs, limit=78):
    if data and not data.endswith(b'\r\n'):
        probs.warn(f'{name}: last line has no CR LF')
    lines = data.split(b'\r\n')
    for no, line in enumerate(lines, 1):
        if b'\n' in line or b'\r' in line:
            probs.err(f'{name}:{no}: bare CR or LF (line ends must be CR LF)')
        if len(line) > 80:
            probs.err(f'{name}:{no}: {len(line)} characters (readers split it)')
        elif len(line) > limit:
            probs.warn(f'{name}:{no}: {len(line)} characters (over {limit})')


# ------------------------------------------------------------------ planet.txt

TIERS = [(44, 18), (79, 27), (124, 36), (10 ** 9, 45)]


def tier_for(k):
    for top, n in TIERS:
        if k <= top:
            return n
    return 45


def sizing_count(data, probs):
    t = Text(data)
    short = []

    def nextline():
        line = t.fgets(81)
        if line is None:
            raise EOFError
        if len(line.rstrip(b'\n')) < 3:
            short.append(line)
        return line

    def comma(line):
        return ch(line, 2) == ord(',')

    def pee(line):
        return ch(line, 1) == ord('P')

    k = 0
    try:
        while not comma(nextline()):
            pass
        while True:
            last = nextline()
            if not comma(last):
                k -= 1
                while True:
                    last = nextline()
                    if comma(last) or pee(last):
                        break
            k += 1
            if pee(last):
                break
        k -= 1
    except EOFError:
        probs.err('planet.txt: file ends before the sizing count is complete')
        return None
    if short:
        probs.warn(f'planet.txt: {len(short)} line(s) shorter than 3 characters '
                   'inside the sizing count (their test characters are undefined)')
    return k


def skip_to_marker(t):
    while True:
        line = t.fgets(81)
        if line is None:
            return False
        if line[0] == ord('('):
            return True


def planet_rows(data, probs, with_prod=False):
    """The row loop of the map painter (and, with_prod, of the max-production reader)."""
    t = Text(data)
    rows = []
    if not skip_to_marker(t):
        probs.err('planet.txt: no row-list marker')
        return rows
    x = t.scan_int(); sep = t.getc(); y = t.scan_int()
    while True:
        if sep == ord('M'):
            for _ in range(4):
                t.fgets(81)
            x = t.scan_int(); sep = t.getc(); y = t.scan_int()
        c = t.getc()
        while c == ord(' '):
            c = t.getc()
        for _ in range(21):
            t.getc()
        c = t.read_until(b'?#N')
        if c is EOF:
            probs.err('planet.txt: end of file inside a planet row')
            break
        owner = chr(c)
        n = {'?': -1, 'N': 0}.get(owner)
        if owner == '#':
            n = t.scan_int()
        prod = None
        if with_prod:
            t.read_until(b' ')
            c = t.getc()
            while c == ord(' '):
                c = t.getc()
            if c in (ord('*'), ord('?')):
                prod = chr(c)
            else:
                t.back()
                prod = t.scan_int()
        rows.append((x, y, owner, n, prod))
        t.fgets(81)
        x = t.scan_int(); sep = t.getc(); y = t.scan_int()
        if sep is EOF or sep == ord('(') or sep == NL:
            break
    return rows


def planet_info(data, mx, my):
    """The planet-info search: the rest of the first line starting with mx,my."""
    t = Text(data)
    t.scan_int(); t.getc(); t.scan_int()
    while True:
        while True:
            c = t.getc()
            if c is EOF or c == NL:
                break
        x = t.scan_int(); sep = t.getc(); y = t.scan_int()
        if x is not None and y is not None and (x, y) == (mx, my):
            rest = t.fgets(74)
            return rest
        if sep is EOF:
            return None


def check_planets(d, probs, out):
    data = open(os.path.join(d, 'planet.txt'), 'rb').read()
    check_lines('planet.txt', data, probs)
    k = sizing_count(data, probs)
    n = tier_for(k) if k is not None else 18
    out['k'] = k
    out['N'] = n
    rows = planet_rows(data, probs, with_prod=True)
    out['planets'] = rows
    owners = {}
    for x, y, owner, e, prod in rows:
        key = owner if owner != '#' else f'#{e}'
        owners[key] = owners.get(key, 0) + 1
        if x is None or y is None or not (1 <= x <= n and 1 <= y <= n):
            probs.err(f'planet.txt: row ({x},{y}) outside 1..{n}')
        if owner == '#' and not (1 <= (e or 0) <= 25):
            probs.err(f'planet.txt: row ({x},{y}) empire {e} outside 1..25')
        if prod is None:
            probs.err(f'planet.txt: row ({x},{y}) has no production field')
    out['owners'] = owners
    cells = {}
    for r in rows:
        cells.setdefault((r[0], r[1]), 0)
        cells[(r[0], r[1])] += 1
    out['repeated_cells'] = sum(1 for v in cells.values() if v > 1)
    # the info search must land on a line that carries the same planet
    # the info search must find a line for every planet the map draws; the line it
    # shows must name the same owner as the row the map drew last for that cell
    drawn = {}
    for x, y, owner, e, prod in rows:
        drawn[(x, y)] = (owner, e)
    misses, differ = 0, 0
    for (x, y), (owner, e) in list(drawn.items())[:300]:
        rest = planet_info(data, x, y)
        if rest is None:
            misses += 1
            continue
        body = rest.lstrip(b' ')[22:]
        code = next((chr(c) for c in body if c in b'?#N'), None)
        if code != owner:
            differ += 1
    if misses:
        probs.err(f'planet.txt: planet-info search misses {misses} planets')
    if differ:
        probs.warn(f'planet.txt: planet info shows another owner than the map for '
                   f'{differ} cells (repeated cells or head lines)')
    out['breaks'] = sum(1 for line in data.split(b'\r\n')
                        if line.lstrip(b' ')[:1] == b'M')
    return rows


# ------------------------------------------------------------------ empire.txt

FIELDS = ['number', 'loc', 'xloc', 'yloc', 'speed', 'max_speed', 'ROE', 'BB', 'CA',
          'DD', 'AR', 'TT', 'SC', 'ET', 'mission', 'j_fleet', 'starbase', 'xend',
          'yend', 'time', 'range']
SHIP = {ord('B'): 'BB', ord('C'): 'CA', ord('D'): 'DD', ord('A'): 'AR',
        ord('T'): 'TT', ord('S'): 'SC', ord('E'): 'ET'}

FLEETS_BANNER = bytes.fromhex('DBDFDF20DB202020DBDFDF20DBDFDF20DFDFDBDFDF20DBDFDF')
STARBASES_BANNER = bytes.fromhex(
    'DBDFDF20DFDFDBDFDF20DBDFDFDB20DBDFDFDB20DBDFDFDC20DBDFDFDB20DBDFDF20DBDFDF20DBDFDF')
PLANETS_BANNER = bytes.fromhex(
    'DBDFDFDB20DB202020DBDFDFDB20DBDFDFDB20DBDFDF20DFDFDBDFDF20DBDFDF')
PROFILE_BANNER = bytes.fromhex(
    'db2020db20dbdfdfdb20db2020db20dbdfdfdb2020202020dbdfdfdb20dbdfdfdb20'
    'dbdfdfdb20dbdfdf20db20db202020dbdfdf')
NOTE = b"NOTE: Previous Year's Information is Parenthesized."


def is_rule(line):
    return line is not None and line[:1] in (b'-', b'\xc4')


def load_fleets(data, probs):
    t = Text(data)
    while True:
        line = t.fgets(81)
        if line is None:
            probs.err('empire.txt: no rule line')
            return [], None
        if is_rule(line):
            break
    style = 'dash' if line[0] == ord('-') else 'box'
    while True:
        line = t.fgets(81)
        if line is None:
            probs.err('empire.txt: no FLEETS title')
            return [], style
        if style == 'dash' and line[:10] == b'* FLEETS *':
            break
        if style == 'box' and line[:25] == FLEETS_BANNER:
            break
    while True:
        line = t.fgets(81)
        if line is None:
            return [], style
        if is_rule(line):
            break
    fleets = []
    num = t.scan_int()
    while True:
        f = dict.fromkeys(FIELDS, 0)
        f['number'] = num
        if t.read_until(b'S') is EOF:
            probs.err('empire.txt: end of file inside a fleet entry')
            break
        f['loc'] = 1 if t.getc() == ord('o') else 0
        t.read_until(b'(')
        f['xloc'] = t.scan_int(); t.getc(); f['yloc'] = t.scan_int()
        for key in ('speed', 'max_speed', 'ROE'):
            t.read_until(b':')
            f[key] = t.scan_int()
        t.read_until(b':')
        t.getc(); t.getc(); letter = t.getc()
        while True:
            if letter in SHIP:
                t.getc(); t.getc()
                f[SHIP[letter]] = t.scan_int()
            c = t.getc()
            if c == NL or c is EOF:
                break
            t.getc(); letter = t.getc()
            if letter == NL or letter is EOF:
                break
        c = t.getc()
        while c == ord(' ') or c == ord('\t'):
            c = t.getc()
        m = None
        if c == ord('N'):
            m = 0
            f['xend'], f['yend'] = f['xloc'], f['yloc']
        elif c in b'MPIVCR':
            m = {'M': 1, 'P': 3, 'I': 7, 'V': 9, 'C': 12, 'R': 14}[chr(c)]
        elif c == ord('B'):
            m = 6 if t.getc() == ord('o') else 8
        elif c == ord('G'):
            for _ in range(4):
                t.getc()
            if t.getc() == ord(' '):
                m = 4
                for _ in range(9):
                    t.getc()
                f['starbase'] = t.scan_int()
            else:
                m = 5
        elif c == ord('J'):
            m = 13
            t.read_until(b' ')
            f['j_fleet'] = t.scan_int()
        else:
            c2 = t.getc()
            if c2 == ord('e'):
                m = 2
            elif c2 == ord('A'):
                m = 15
            else:
                # scouting: the 8th character of the mission text tells them apart
                for _ in range(5):
                    t.getc()
                m = 10 if t.getc() == ord('e') else 11
        f['mission'] = m
        if m != 0:
            t.read_until(b'(')
            f['xend'] = t.scan_int(); t.getc(); f['yend'] = t.scan_int()
            t.read_until(b':')
        t.getc()
        if t.getc() != ord('N'):
            t.back()
            v = t.scan_int()
            if v is not None:
                f['time'] = v
        while True:
            line = t.fgets(81)
            if line is None:
                probs.err('empire.txt: FLEETS section runs to the end of the file')
                fleets.append(f)
                return fleets, style
            if is_rule(line):
                break
        fleets.append(f)
        num = t.scan_int()
        c = t.getc()
        if c in (0xDB, ord('*')) or c is EOF:
            break
        if len(fleets) >= 500:
            probs.err('empire.txt: more than 500 fleets')
            break
    return fleets, style


def find_title(t, dash_title, banner):
    style = None
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if style is None and is_rule(line):
            style = 'dash' if line[0] == ord('-') else 'box'
            continue
        if style == 'dash' and line[:len(dash_title)] == dash_title:
            return line
        if style == 'box' and line[:len(banner)] == banner:
            return line


def show_starbases(data):
    t = Text(data)
    if find_title(t, b'* STARBASES *', STARBASES_BANNER) is None:
        return None
    marks = []
    c = t.read_until(b'(')
    if c is EOF:
        return marks
    while True:
        x = t.scan_int(); t.getc(); y = t.scan_int()
        c = t.read_until(b'(')
        if c is EOF:
            marks.append(((x, y), None))
            break
        ex = t.scan_int(); t.getc(); ey = t.scan_int()
        marks.append(((x, y), (ex, ey)))
        while True:
            c = t.getc()
            if c is EOF:
                return marks
            if c == ord('M'):
                t.fgets(10 ** 6)
                continue
            if c in (ord('('), 0xC4, ord('-')):
                break
        if c != ord('('):
            break
    return marks


def review_starbases(data):
    lr, sc = Text(data), Text(data)
    if find_title(lr, b'* STARBASES *', STARBASES_BANNER) is None:
        return None
    find_title(sc, b'* STARBASES *', STARBASES_BANNER)
    while True:
        a = lr.fgets(81); sc.fgets(81)
        if a is None:
            return []
        if a[:1] in (b'\xc4', b'(', b'-'):
            break
    if a[:1] == b'(':
        return []
    recs = []
    while True:
        text = lr.fgets(81)
        if text is None:
            break
        sc.read_until(b'(')
        x = sc.scan_int(); sc.getc(); y = sc.scan_int()
        sc.fgets(10 ** 6)
        recs.append(((x, y), text.rstrip(b'\n')))
        c = sc.getc()
        if c == ord('M'):
            lr.fgets(81)
            sc.fgets(10 ** 6)
            c = sc.getc()
        if c in (0xC4, ord('-')) or c is EOF:
            break
        sc.back()
    return recs


def profile_lines(data):
    t = Text(data)
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if line[:1] in (b'*', b'\xdb'):
            break
    dash = line[0] == ord('*')
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if dash and line[:16] == b'* YOUR PROFILE *':
            break
        if not dash and line[:52] == PROFILE_BANNER:
            break
    for _ in range(9):
        line = t.fgets(81)
    shown = []
    while line is not None and not is_rule(line):
        shown.append(line.rstrip(b'\n'))
        line = t.fgets(81)
    return shown


def planet_pages(data):
    t = Text(data)
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if line[:1] in (b'*', b'\xdb'):
            break
    dash = line[0] == ord('*')
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if dash and line[:11] == b'* PLANETS *':
            break
        if not dash and line[:32] == PLANETS_BANNER:
            break
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if line[:1] == b'P':
            break
    pages = []
    cur = line
    while True:
        page = []
        for _ in range(24):
            if cur is None or is_rule(cur):
                break
            page.append(cur.rstrip(b'\n'))
            cur = t.fgets(81)
        pages.append(page)
        for _ in range(5):
            cur = t.fgets(81)
        if cur is None or cur[:1] in (b'*', b'\xdb'):
            break
        if len(pages) > 1000:
            break
    return pages, cur


def other_empires(data):
    t = Text(data)
    while True:
        line = t.fgets(81)
        if line is None:
            return None
        if line[:51] == NOTE:
            break
    for _ in range(3):
        t.fgets(81)
    cur = t.fgets(81)
    lines = []
    k = 1
    markers = []
    while cur is not None:
        status = chr(cur[72]) if len(cur) > 72 and cur[72] != NL else ' '
        paren = len(cur) > 24 and cur[24] == ord('(')
        if not paren:
            lines.append((k, status, cur.rstrip(b'\n')))
            markers.append(k)
        else:
            markers[-1] = k
        cur = t.fgets(81)
        k += 1
        if is_rule(cur):
            break
    return lines, markers


def check_empire(d, probs, out, n):
    data = open(os.path.join(d, 'empire.txt'), 'rb').read()
    check_lines('empire.txt', data, probs)
    fleets, style = load_fleets(data, probs)
    out['style'] = style
    out['fleets'] = fleets
    for f in fleets:
        for a, b in (('xloc', 'yloc'), ('xend', 'yend')):
            if f[a] is None or f[b] is None or not (1 <= f[a] <= n and 1 <= f[b] <= n):
                probs.err(f'fleet {f["number"]}: {a},{b} = {f[a]},{f[b]} outside 1..{n}')
        if None in f.values():
            probs.err(f'fleet {f["number"]}: a field was not read')
    missions = sorted({f['mission'] for f in fleets})
    out['missions'] = missions
    marks = show_starbases(data)
    recs = review_starbases(data)
    out['starbases'] = marks
    if marks is None or recs is None:
        probs.err('empire.txt: no STARBASES section')
    else:
        if [m[0] for m in marks] != [r[0] for r in recs]:
            probs.err('starbases: marks and review disagree: '
                      f'{[m[0] for m in marks]} vs {[r[0] for r in recs]}')
        for (loc, dest) in marks:
            for p in (loc, dest):
                if p is None or not (1 <= p[0] <= n and 1 <= p[1] <= n):
                    probs.err(f'starbase pair {p} outside 1..{n}')
        out['starbase_text'] = recs
    prof = profile_lines(data)
    if not prof:
        probs.err('empire.txt: profile not found or empty')
    else:
        out['profile'] = prof
        for line in prof:
            if len(line) > 75:
                probs.warn(f'profile line wider than its box: {line!r}')
    pp = planet_pages(data)
    if pp is None:
        probs.err('empire.txt: PLANETS list not found')
    else:
        pages, after = pp
        out['planet_pages'] = [len(p) for p in pages]
        if after is None:
            probs.err('PLANETS: list runs to the end of the file')
        for p in pages:
            for line in p:
                if len(line) > 74:
                    probs.warn(f'PLANETS line wider than its box: {line!r}')
    oe = other_empires(data)
    if oe is None:
        probs.err('empire.txt: no other-empires note line')
    else:
        lines, markers = oe
        out['empires'] = lines
        if markers != [k for k, _, _ in lines]:
            probs.warn('other empires: a parenthesized line shifts the markers')
    return data


# ------------------------------------------------------------------ report.txt

def report_marks(data):
    t = Text(data)
    refs = []
    if t.read_until(b'-') is EOF:
        return refs
    while True:
        c = t.read_until(b'(:')
        if c is EOF:
            break
        if c == ord('('):
            if t.getc() == ord('s'):
                break
            t.back()
        else:
            t.read_until(b'(')
            t.read_until(b'(')
        x = t.scan_int(); t.getc(); y = t.scan_int()
        refs.append((x, y))
        if t.read_until(b'\n') is EOF:
            break
        while True:
            line = t.fgets(81)
            if line is None or ch(line, 1) != ord('-'):
                break
        if line is None:
            break
    return refs


def report_reader(data, crlf_bytes=True):
    """Flag 1 reading: the (sector, block lines) of every report shown in order."""
    if not crlf_bytes:
        data = data.replace(b'\r\n', b'\n')
    lead, trail = Text(data), Text(data)
    shown = []

    def col(line, i, c):
        return ch(line, i) == ord(c)

    ll = lead.fgets(80)
    while True:
        while not (col(ll, 1, '-') or col(ll, 51, '[')):
            if trail.fgets(80) is None:
                return shown
            ll = lead.fgets(80)
            if ll is None:
                return shown
        if not col(ll, 1, '-'):
            return shown
        lead.p = max(0, lead.p - 80)
        c = lead.read_until(b'(:[')
        if c is EOF or c == ord('['):
            return shown
        if c == ord(':'):
            lead.read_until(b'(')
            lead.read_until(b'(')
        x = lead.scan_int(); lead.getc(); y = lead.scan_int()
        ll = lead.fgets(80)
        block = []
        tl = trail.fgets(80)
        while True:
            if tl is None:
                break
            block.append(tl.rstrip(b'\n'))
            tl = trail.fgets(80)
            if not col(tl, 1, '-'):
                break
        shown.append(((x, y), block))
        ll = lead.fgets(80)
        while True:
            ll = lead.fgets(80)
            if ll is None or not col(ll, 1, '-'):
                break
        ll = lead.fgets(80)
        if ll is None or col(ll, 51, '['):
            return shown
        while not (col(ll, 1, '-') or col(ll, 51, '[')):
            if trail.fgets(80) is None:
                return shown
            ll = lead.fgets(80)
            if ll is None:
                return shown
        if col(ll, 51, '['):
            return shown


def check_reports(d, probs, out, n):
    data = open(os.path.join(d, 'report.txt'), 'rb').read()
    check_lines('report.txt', data, probs)
    marks = report_marks(data)
    out['report_marks'] = marks
    for p in marks:
        if None in p or not (1 <= p[0] <= n and 1 <= p[1] <= n):
            probs.err(f'report.txt: sector {p} outside 1..{n}')
    blocks = report_reader(data)
    out['report_blocks'] = blocks
    if [b[0] for b in blocks] != marks:
        probs.err('report.txt: marks and reader disagree: '
                  f'{marks} vs {[b[0] for b in blocks]}')
    lf = report_reader(data, crlf_bytes=False)
    if [b[0] for b in lf] != [b[0] for b in blocks]:
        probs.err('report.txt: the reader files the reports differently without CR')
    nblocks = 0
    prev = False
    for line in data.split(b'\r\n'):
        cur = ch(line, 1) == ord('-')
        if cur and not prev:
            nblocks += 1
        prev = cur
    if nblocks != len(blocks):
        probs.err(f'report.txt: {nblocks} report blocks, reader shows {len(blocks)}')
    for _, block in blocks:
        for line in block:
            if len(line) > 78:
                probs.warn(f'report line wider than the box: {line!r}')


# ------------------------------------------------------------------ colors.cfg

def check_colors(d, probs, out):
    data = open(os.path.join(d, 'colors.cfg'), 'rb').read()
    check_lines('colors.cfg', data, probs)
    lines = data.split(b'\r\n')
    if lines and lines[-1] == b'':
        lines = lines[:-1]
    if len(lines) != 45:
        probs.err(f'colors.cfg: {len(lines)} lines, not 45')
    pairs = []
    for no, line in enumerate(lines, 1):
        parts = line.split(b' ')
        if len(parts) != 2 or not all(p.lstrip(b'-').isdigit() for p in parts):
            probs.err(f'colors.cfg:{no}: not "%d %d": {line!r}')
            continue
        a, b = int(parts[0]), int(parts[1])
        for v in (a, b):
            if not 1 <= v <= 15:
                probs.err(f'colors.cfg:{no}: colour {v} outside 1..15')
        pairs.append((a, b))
    emp = pairs[:25]
    if len(set(emp)) != len(emp):
        probs.err('colors.cfg: two empires share a colour pair')
    out['colors'] = pairs


# ------------------------------------------------------------------ main

def check_dir(d, csv=False):
    probs = Problems()
    out = {}
    for name in ('empire.txt', 'report.txt', 'planet.txt', 'colors.cfg'):
        if not os.path.exists(os.path.join(d, name)):
            probs.err(f'{name} missing')
    if probs.errors:
        return probs, out
    check_planets(d, probs, out)
    n = out['N']
    check_empire(d, probs, out, n)
    check_reports(d, probs, out, n)
    check_colors(d, probs, out)
    return probs, out


def main(argv):
    csv = '--fleets-csv' in argv
    dirs = [a for a in argv if not a.startswith('--')]
    if not dirs:
        print(__doc__)
        return 2
    ok = True
    for d in dirs:
        probs, out = check_dir(d)
        if csv and 'fleets' in out:
            print(','.join(FIELDS))
            for f in out['fleets']:
                print(','.join(str(f[k]) for k in FIELDS))
            continue
        print(f'== {d}')
        if 'k' in out:
            print(f'  planet.txt: sizing count {out["k"]} -> {out["N"]}-cell map; '
                  f'{len(out["planets"])} planet rows, {out["breaks"]} page-break lines, '
                  f'{out["repeated_cells"]} cells with more than one row')
            owners = ', '.join(f'{k}:{v}' for k, v in sorted(
                out['owners'].items(), key=lambda kv: (kv[0][0] != '#', kv[0][0],
                                                       int(kv[0][1:] or 0) if kv[0][0] == '#' else 0)))
            print(f'    owners {owners}')
        if 'fleets' in out:
            print(f'  empire.txt ({out["style"]} style): {len(out["fleets"])} fleets, '
                  f'missions {out["missions"]}')
            if out.get('starbases') is not None:
                print(f'    {len(out["starbases"])} starbases: '
                      + ' '.join(f'{a}->{b}' for a, b in out['starbases'][:12])
                      + (' ...' if len(out['starbases']) > 12 else ''))
            if 'profile' in out:
                print(f'    profile: {len(out["profile"])} lines, first: '
                      f'{out["profile"][0].decode("cp437")!r}')
            if 'planet_pages' in out:
                print(f'    PLANETS pages (lines shown): {out["planet_pages"]}')
            if 'empires' in out:
                st = ''.join(s for _, s, _ in out['empires'])
                print(f'    other empires: {len(out["empires"])} lines, status letters '
                      f'{sorted(set(st))!r}')
        if 'report_marks' in out:
            print(f'  report.txt: {len(out["report_marks"])} report sectors marked, '
                  f'{len(out["report_blocks"])} blocks read')
        if 'colors' in out:
            print(f'  colors.cfg: {len(out["colors"])} pairs')
        for w in probs.warnings:
            print(f'  warning: {w}')
        for e in probs.errors:
            print(f'  ERROR: {e}')
        if probs.errors:
            ok = False
        else:
            print('  OK')
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
