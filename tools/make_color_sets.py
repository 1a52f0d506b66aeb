#!/usr/bin/env python3
"""Makes the colour sets for colour-blind players: one colors.cfg a folder.

Usage:
  python3 tools/make_color_sets.py OUT_DIR    write OUT_DIR/NAME/colors.cfg for every set
  python3 tools/make_color_sets.py --check DIR
                                             exit 1 unless DIR holds exactly what this
                                             script makes (the committed sets are data/color-sets)
  python3 tools/make_color_sets.py --report  the worst pair of every group, per vision

How a colour looks to a dichromat: the Machado, Oliveira and Fernandes (2009) matrices
for protanopia, deuteranopia and tritanopia at severity 1.0, applied to linear RGB (the
sRGB transfer curve undone), the result clipped to [0, 1]. How far apart two colours
look: CIEDE2000 between their CIELAB values (sRGB primaries, D65 white). Two colours
closer than THRESHOLD look alike; `vantor --check-colors` uses the same rule.

The rule for a set, group by group (empire markers, missions, production bands):
1. Only palette colours that stand out from what the group is drawn on may be used:
   THRESHOLD or more, under every vision, from the black map (and, for the missions and
   the bands, whose bars label their buttons in them, from the light-grey buttons); and
   a luminance contrast against the black map of 3:1 at least (4.5:1 in the
   high-contrast set), as WCAG 2 counts it, under normal vision and the set's own.
   Dark grey stays the production display's mark of a planet outside the band.
2. Every two colours of a group are THRESHOLD or more apart under each of the three
   dichromat visions, so every set passes the check whoever looks at it.
3. As few entries share a colour as can be: 25 empires take 5 colours and every
   ordered pair of them once; the missions and the bands take as many colours as rule 2
   allows.
4. Among the choices left, the set's own vision decides: the colours, together with
   the backgrounds of rule 1, whose closest pair is farthest apart (then the next
   closest, and so on; then the lowest palette indices). The high-contrast set takes
   the worst over normal vision and all three dichromat visions.
Entries no group covers (highlights, ship types, spares) keep the default table's
colours (data/colors.cfg).
"""

import itertools
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_TABLE = ROOT / "data" / "colors.cfg"

# The fixed EGA/VGA palette.
PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
BLACK, LIGHT_GREY, DARK_GREY = 0, 7, 8

# Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
VISIONS = {
    "normal": ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
DICHROMAT = ("protanopia", "deuteranopia", "tritanopia")
THRESHOLD = 10.0

# name -> the visions whose worst pair the set pushes apart, and the contrast its
# colours keep against the black map.
SETS = {
    "protanopia": (("protanopia",), 3.0),
    "deuteranopia": (("deuteranopia",), 3.0),
    "tritanopia": (("tritanopia",), 3.0),
    "high-contrast": (("normal",) + DICHROMAT, 4.5),
}


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab_of(rgb_linear):
    r, g, b = rgb_linear
    x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b

    def f(t):
        return t ** (1.0 / 3.0) if t > (6.0 / 29.0) ** 3 else t / (3.0 * (6.0 / 29.0) ** 2) + 4.0 / 29.0

    fx, fy, fz = f(x / 0.95047), f(y / 1.0), f(z / 1.08883)
    return (116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz))


def simulated(index, vision):
    value = PALETTE[index]
    rgb = [linear((value >> shift) & 0xFF) for shift in (16, 8, 0)]
    m = VISIONS[vision]
    return [min(1.0, max(0.0, sum(m[i][j] * rgb[j] for j in range(3)))) for i in range(3)]


def seen_as(index, vision):
    return lab_of(simulated(index, vision))


def contrast_on_black(index, vision):
    r, g, b = simulated(index, vision)
    return (0.2126729 * r + 0.7151522 * g + 0.0721750 * b + 0.05) / 0.05


def ciede2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2.0
    g = 0.5 * (1.0 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25.0 ** 7)))
    a1p, a2p = (1.0 + g) * a1, (1.0 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360.0 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360.0 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    dh = 0.0
    if c1p * c2p:
        dh = h2p - h1p
        if dh > 180.0:
            dh -= 360.0
        elif dh < -180.0:
            dh += 360.0
    dh_big = 2.0 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2.0))
    l_mean, cp_mean = (l1 + l2) / 2.0, (c1p + c2p) / 2.0
    if c1p * c2p == 0:
        h_mean = h1p + h2p
    elif abs(h1p - h2p) <= 180.0:
        h_mean = (h1p + h2p) / 2.0
    elif h1p + h2p < 360.0:
        h_mean = (h1p + h2p + 360.0) / 2.0
    else:
        h_mean = (h1p + h2p - 360.0) / 2.0
    t = (1.0 - 0.17 * math.cos(math.radians(h_mean - 30.0)) + 0.24 * math.cos(math.radians(2.0 * h_mean))
         + 0.32 * math.cos(math.radians(3.0 * h_mean + 6.0)) - 0.20 * math.cos(math.radians(4.0 * h_mean - 63.0)))
    d_theta = 30.0 * math.exp(-(((h_mean - 275.0) / 25.0) ** 2))
    r_c = 2.0 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25.0 ** 7))
    s_l = 1.0 + 0.015 * (l_mean - 50.0) ** 2 / math.sqrt(20.0 + (l_mean - 50.0) ** 2)
    s_c = 1.0 + 0.045 * cp_mean
    s_h = 1.0 + 0.015 * cp_mean * t
    r_t = -math.sin(math.radians(2.0 * d_theta)) * r_c
    return math.sqrt((dl / s_l) ** 2 + (dc / s_c) ** 2 + (dh_big / s_h) ** 2
                     + r_t * (dc / s_c) * (dh_big / s_h))


LAB = {v: [seen_as(i, v) for i in range(16)] for v in VISIONS}


def distance(a, b, vision):
    return ciede2000(LAB[vision][a], LAB[vision][b])


# Missions by their entries (flat index, the editor's label). When a group has fewer
# colours than entries, entries share in this order: alike missions first, so that a
# colour still says what kind of order a fleet has.
MISSIONS = [(50, "None"), (51, "Move Fleet"), (52, "Seek Home"), (53, "Patrol a Sector"),
            (54, "Guard Starbase/World"), (56, "Bombard a World"), (57, "Invade a World"),
            (58, "Blitz a World"), (59, "View a World"), (60, "Scout Sector/System"),
            (62, "Colonize a World"), (63, "Join another fleet"), (64, "Rendezvous at a sector"),
            (65, "Salvage a fleet")]
MISSION_SHARING = [("Rendezvous at a sector", "Move Fleet"), ("Scout Sector/System", "View a World"),
                   ("Guard Starbase/World", "Patrol a Sector"), ("Blitz a World", "Bombard a World"),
                   ("Salvage a fleet", "Join another fleet"), ("Seek Home", "None"),
                   ("Invade a World", "Bombard a World"), ("Colonize a World", "Join another fleet"),
                   ("View a World", "Patrol a Sector"), ("Seek Home", "Move Fleet")]
FIRST_EMPIRE, EMPIRES, EMPIRE_COLORS = 0, 25, 5
FIRST_BAND, BANDS = 76, 13


class Group:
    def __init__(self, name, backgrounds, reserved):
        self.name = name
        self.backgrounds = backgrounds
        self.reserved = reserved

    def candidates(self, contrast, visions):
        return [c for c in range(16) if c not in self.backgrounds + self.reserved and all(
            distance(c, b, v) >= THRESHOLD for b in self.backgrounds for v in VISIONS)
            and all(contrast_on_black(c, v) >= contrast for v in ("normal",) + visions)]


EMPIRE_GROUP = Group("empire markers", (BLACK,), (DARK_GREY,))
MISSION_GROUP = Group("missions", (BLACK, LIGHT_GREY), ())
BAND_GROUP = Group("production bands", (BLACK, LIGHT_GREY), (DARK_GREY,))


def apart_for_all(colors):
    return all(distance(a, b, v) >= THRESHOLD for a, b in itertools.combinations(colors, 2) for v in DICHROMAT)


def closeness(colors, group, visions):
    """The distances that decide between two choices, closest first."""
    pairs = list(itertools.combinations(colors, 2)) + [(c, b) for c in colors for b in group.backgrounds]
    return sorted(min(distance(a, b, v) for v in visions) for a, b in pairs)


def choose(group, size, visions, contrast):
    """The `size` colours of the group that rules 2 and 4 choose, or None."""
    best, best_key = None, None
    for colors in itertools.combinations(group.candidates(contrast, visions), size):
        if not apart_for_all(colors):
            continue
        key = [-d for d in closeness(colors, group, visions)]
        if best_key is None or key < best_key:
            best, best_key = colors, key
    return best


def choose_most(group, most, visions, contrast):
    for size in range(min(most, len(group.candidates(contrast, visions))), 0, -1):
        colors = choose(group, size, visions, contrast)
        if colors:
            return colors
    raise SystemExit("no colours for the %s" % group.name)


def lightness_order(colors, visions):
    return sorted(colors, key=lambda c: (min(LAB[v][c][0] for v in visions), c))


def empire_pairs(colors):
    """Every ordered pair of the five colours once: two-colour markers first."""
    k = len(colors)
    return [(colors[i], colors[(i + shift) % k]) for shift in list(range(1, k)) + [0] for i in range(k)]


def mission_colors(colors):
    """Mission label -> colour: entries share as MISSION_SHARING says until they fit."""
    owner = {label: label for _, label in MISSIONS}

    def root(label):
        while owner[label] != label:
            label = owner[label]
        return label

    shares = len(MISSIONS) - len(colors)
    if shares > len(MISSION_SHARING):
        raise SystemExit("too few mission colours")
    for joining, into in MISSION_SHARING[:shares]:
        owner[root(joining)] = root(into)
    roots = []
    for _, label in MISSIONS:
        if root(label) not in roots:
            roots.append(root(label))
    return {label: colors[roots.index(root(label))] for _, label in MISSIONS}


def band_colors(colors, visions):
    """Bands in runs as even as can be, the lowest runs longest; darker colours for
    lower bands, so the map reads from dark to bright as production grows."""
    ordered = lightness_order(colors, visions)
    k = len(ordered)
    long_runs = BANDS % k
    result = []
    for run, c in enumerate(ordered):
        result += [c] * (BANDS // k + (1 if run < long_runs else 0))
    return result


def read_table(path):
    numbers = [int(n) for n in path.read_text().split()]
    return [numbers[i] if i < len(numbers) else numbers[-1] for i in range(90)]


def make_set(visions, contrast):
    flat = read_table(DEFAULT_TABLE)
    empire = choose(EMPIRE_GROUP, EMPIRE_COLORS, visions, contrast)
    if not empire:
        raise SystemExit("no five empire colours")
    for n, (first, second) in enumerate(empire_pairs(empire)):
        flat[FIRST_EMPIRE + 2 * n], flat[FIRST_EMPIRE + 2 * n + 1] = first, second
    missions = mission_colors(choose_most(MISSION_GROUP, len(MISSIONS), visions, contrast))
    for f, label in MISSIONS:
        flat[f] = missions[label]
    for k, c in enumerate(band_colors(choose_most(BAND_GROUP, BANDS, visions, contrast), visions)):
        flat[FIRST_BAND + k] = c
    return flat


def cfg_text(flat):
    return "".join("%d %d\r\n" % (flat[2 * p], flat[2 * p + 1]) for p in range(45))


def worst_pairs(flat):
    """Per group and vision, the closest two different colours the set uses."""
    groups = {
        "empire markers": sorted(set(flat[0:2 * EMPIRES])),
        "missions": sorted(set(flat[f] for f, _ in MISSIONS)),
        "production bands": sorted(set(flat[FIRST_BAND:FIRST_BAND + BANDS])),
    }
    out = {}
    for name, colors in groups.items():
        out[name] = {v: min(distance(a, b, v) for a, b in itertools.combinations(colors, 2))
                     for v in VISIONS}
    return groups, out


def report():
    for name, (visions, contrast) in SETS.items():
        flat = make_set(visions, contrast)
        groups, worst = worst_pairs(flat)
        print(name)
        for group, colors in groups.items():
            print("  %-17s colours %-28s %s" % (group, " ".join(map(str, colors)),
                  "  ".join("%s %.1f" % (v, worst[group][v]) for v in VISIONS)))


def main(argv):
    if argv == ["--report"]:
        report()
        return 0
    if len(argv) == 2 and argv[0] == "--check":
        if not Path(argv[1]).is_dir():
            print("%s is not a directory" % argv[1])
            return 1
        wrong = [name for name, made in SETS.items()
                 if not (Path(argv[1]) / name / "colors.cfg").is_file()
                 or (Path(argv[1]) / name / "colors.cfg").read_bytes() != cfg_text(make_set(*made)).encode()]
        extra = sorted(p.name for p in Path(argv[1]).iterdir() if p.name not in SETS)
        for name in wrong:
            print("%s/colors.cfg is not what tools/make_color_sets.py makes" % name)
        for name in extra:
            print("%s is no set that tools/make_color_sets.py makes" % name)
        return 1 if wrong or extra else 0
    if len(argv) != 1 or argv[0].startswith("-"):
        print(__doc__, file=sys.stderr)
        return 2
    for name, made in SETS.items():
        folder = Path(argv[0]) / name
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "colors.cfg").write_bytes(cfg_text(make_set(*made)).encode())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
