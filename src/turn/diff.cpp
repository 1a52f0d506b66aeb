#include "turn/diff.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>

#include "data/missions.h"
#include "platform/content_hash.h"
#include "turn/export.h"

namespace vantor {

namespace {

struct kind_words {
    const char* name;
    const char* heading;
};

constexpr kind_words kind_table[change_kind_count] = {
    {"planet_won", "Planets won"},
    {"planet_lost", "Planets lost"},
    {"planet_changed_hands", "Planets changing hands between others"},
    {"planet_seen", "Planets newly seen"},
    {"planet_gone", "Planets no longer listed"},
    {"planet_production", "Production changed"},
    {"fleet_new", "New fleets"},
    {"fleet_gone", "Fleets gone"},
    {"fleet_renumbered", "Fleets renumbered"},
    {"fleet_moved", "Fleets moved"},
    {"fleet_mission", "Missions changed"},
    {"fleet_destination", "Destinations changed"},
    {"fleet_ships", "Ship counts changed"},
    {"starbase_new", "New starbases"},
    {"starbase_gone", "Starbases gone"},
    {"starbase_moved", "Starbases moved"},
    {"starbase_retargeted", "Starbases retargeted"},
    {"empire_status", "Empire status changed"},
    {"empire_new", "New empires"},
    {"empire_gone", "Empires gone"},
    {"profile_line", "Profile lines changed"},
    {"report_new", "New reports"},
    {"report_gone", "Reports gone"},
    {"report_changed", "Reports changed"},
};

// The plain form, such as 12,7, serves as planet key and as old or new value; the parentheses of
// the text output are added later.
std::string cell_text(short x, short y) { return std::to_string(x) + "," + std::to_string(y); }

change at_cell(change c, short x, short y) {
    c.has_cell = true;
    c.x = x;
    c.y = y;
    return c;
}

// Records the earlier cell beside the current one; used for moves, where at_cell has already
// stored the new position.
change from_cell(change c, short x, short y) {
    c.has_from = true;
    c.from_x = x;
    c.from_y = y;
    return c;
}

// ---------------------------------------------------------------- planets

std::string owner_text(const planet_row& p) {
    // The empire number is part of the text, so a planet passing from #3 to #5 differs although
    // the owner character is '#' in both turns.
    if (p.owner == '#') return "#" + std::to_string(p.empire);
    return std::string(1, char(p.owner));
}

std::string production_text(const planet_row& p) {
    // A mark of 0 means that the value counts. '*' and '?' stand for themselves, and any other
    // mark gives an empty text, so two rows with different marks of that sort compare as equal.
    if (p.production.mark == 0) return std::to_string(p.production.value);
    if (p.production.mark == '*' || p.production.mark == '?') return std::string(1, char(p.production.mark));
    return "";
}

// A player number of 0 matches no planet, so without a known player nothing is reported as won or
// lost.
bool is_players(const planet_row& p, short player) { return player != 0 && p.owner == '#' && p.empire == player; }

using cell = std::pair<short, short>;

cell cell_of(const planet_row* r) { return {r->x, r->y}; }

// The rows ordered by cell, in the map's order within a cell.
std::vector<const planet_row*> rows_by_cell(const std::vector<planet_row>& rows) {
    std::vector<const planet_row*> sorted;
    sorted.reserve(rows.size());
    for (const planet_row& r : rows) sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](const planet_row* x, const planet_row* y) { return cell_of(x) < cell_of(y); });
    return sorted;
}

using row_iterator = std::vector<const planet_row*>::const_iterator;

// The rows of one cell, in the map's order.
struct cell_rows {
    row_iterator first, last;
    std::size_t size() const { return std::size_t(last - first); }
    const planet_row* only() const { return first == last ? nullptr : *first; }  // of a cell of one or none
};

// The rows of cell c from `at` on (none when `at` is at another cell); `at` moves past them.
cell_rows take_cell(row_iterator& at, row_iterator end, cell c) {
    const row_iterator from = at;
    while (at != end && cell_of(*at) == c) ++at;
    return {from, at};
}

// The planets of one cell paired: same names first, then the rest in the map's order.
std::vector<std::pair<const planet_row*, const planet_row*>> pair_planets(std::vector<const planet_row*> old_rows,
                                                                            std::vector<const planet_row*> new_rows) {
    std::vector<std::pair<const planet_row*, const planet_row*>> pairs;
    // A multimap, because planets in one cell may share a name: each match is erased once used, so
    // two old rows of the same name take two different new rows.
    std::multimap<std::string, std::size_t> new_by_name;
    for (std::size_t i = 0; i < new_rows.size(); ++i) new_by_name.emplace(new_rows[i]->name, i);
    for (auto& o : old_rows) {
        const auto n = new_by_name.find(o->name);
        if (n == new_by_name.end()) continue;
        pairs.emplace_back(o, new_rows[n->second]);
        // Matched entries are nulled in both lists, which are copies made for this purpose; the
        // second pass skips the nulls.
        new_rows[n->second] = nullptr;
        o = nullptr;
        new_by_name.erase(n);
    }
    auto o = old_rows.begin();
    auto n = new_rows.begin();
    // Pairs what is left by position, and with null once one side runs out. Old A, B, C against
    // new C, D first gives A without a match, B without a match and C with C; then A goes with D,
    // and B goes with null and is reported as gone.
    for (;;) {
        while (o != old_rows.end() && !*o) ++o;
        while (n != new_rows.end() && !*n) ++n;
        if (o == old_rows.end() && n == new_rows.end()) break;
        pairs.emplace_back(o != old_rows.end() ? *o++ : nullptr, n != new_rows.end() ? *n++ : nullptr);
    }
    return pairs;
}

// A planet's changes, keyed by its cell and, where the cell holds more than one, its name.
void diff_planet(const planet_row* o, const planet_row* n, cell at, bool shared, short player,
                 std::vector<change>& out) {
    // Most planets: nothing to say, and no change built.
    if (o && n && owner_text(*o) == owner_text(*n) && production_text(*o) == production_text(*n)) return;
    const planet_row& r = n ? *n : *o;
    change c{};
    c.key = cell_text(at.first, at.second) + (shared ? " " + r.name : "");
    c.label = r.name;
    c = at_cell(c, r.x, r.y);
    if (!o) {
        c.kind = change_kind::planet_seen;
        c.field = "owner";
        c.has_old = false;
        c.new_value = owner_text(*n);
        out.push_back(c);
        return;
    }
    if (!n) {
        c.kind = change_kind::planet_gone;
        c.field = "owner";
        c.old_value = owner_text(*o);
        c.has_new = false;
        out.push_back(c);
        return;
    }
    if (owner_text(*o) != owner_text(*n)) {
        change owner = c;
        owner.kind = is_players(*n, player)   ? change_kind::planet_won
                     : is_players(*o, player) ? change_kind::planet_lost
                                              : change_kind::planet_changed_hands;
        owner.field = "owner";
        owner.old_value = owner_text(*o);
        owner.new_value = owner_text(*n);
        out.push_back(owner);
    }
    if (production_text(*o) != production_text(*n)) {
        change production = c;
        production.kind = change_kind::planet_production;
        production.field = "production";
        production.numbers = true;
        production.old_value = production_text(*o);
        production.new_value = production_text(*n);
        out.push_back(production);
    }
}

void diff_planets(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    const short player = b.identity.empire ? b.identity.empire : a.identity.empire;
    const std::vector<const planet_row*> old_cells = rows_by_cell(a.planets), new_cells = rows_by_cell(b.planets);
    // Both walked together, cell by cell in order.
    row_iterator o = old_cells.begin(), n = new_cells.begin();
    while (o != old_cells.end() || n != new_cells.end()) {
        const cell c = o == old_cells.end()   ? cell_of(*n)
                       : n == new_cells.end() ? cell_of(*o)
                                              : std::min(cell_of(*o), cell_of(*n));
        const auto old_rows = take_cell(o, old_cells.end(), c), new_rows = take_cell(n, new_cells.end(), c);
        // One planet in either turn or both (most cells): they pair whatever their names.
        if (old_rows.size() <= 1 && new_rows.size() <= 1) {
            diff_planet(old_rows.only(), new_rows.only(), c, false, player, out);
            continue;
        }
        for (const auto& [op, np] : pair_planets({old_rows.first, old_rows.last}, {new_rows.first, new_rows.last}))
            diff_planet(op, np, c, true, player, out);
    }
}

// ---------------------------------------------------------------- fleets

constexpr const char* ship_names[ship_type_count] = {"BB", "CA", "DD", "AR", "TT", "SC", "ET"};

// The order of the counts must match ship_names, since the same t indexes both. t must lie in 0 to
// ship_type_count - 1; it is not checked.
short ships_of(const node& f, int t) {
    const short counts[ship_type_count] = {f.BB, f.CA, f.DD, f.AR, f.TT, f.SC, f.ET};
    return counts[t];
}

bool same_ships(const node& a, const node& b) {
    for (int t = 0; t < ship_type_count; ++t)
        if (ships_of(a, t) != ships_of(b, t)) return false;
    return true;
}

// Types with a count of 0 are left out, so two BB and five SC read BB=2 SC=5, and a fleet without
// ships gives an empty text.
std::string ships_text(const node& f) {
    std::string text;
    for (int t = 0; t < ship_type_count; ++t)
        if (ships_of(f, t) != 0) text += (text.empty() ? "" : " ") + std::string(ship_names[t]) + "=" +
                                         std::to_string(ships_of(f, t));
    return text;
}

std::string fleet_label(short number) { return std::to_string(number) + ordinal_suffix(number) + " Fleet"; }


// The key, label and cell all come from f, so callers pass the newer node except for a fleet that
// is gone.
change fleet_change(change_kind kind, const node& f, const char* field) {
    change c{};
    c.kind = kind;
    c.key = std::to_string(f.number);
    c.label = fleet_label(f.number);
    c.field = field;
    return at_cell(c, f.xloc, f.yloc);
}

void diff_fleet(const node& o, const node& n, std::vector<change>& out) {
    if (o.xloc != n.xloc || o.yloc != n.yloc) {
        change c = from_cell(fleet_change(change_kind::fleet_moved, n, "cell"), o.xloc, o.yloc);
        c.old_value = cell_text(o.xloc, o.yloc);
        c.new_value = cell_text(n.xloc, n.yloc);
        out.push_back(c);
    }
    if (fleet_mission_text(o) != fleet_mission_text(n)) {
        change c = fleet_change(change_kind::fleet_mission, n, "mission");
        c.old_value = fleet_mission_text(o);
        c.new_value = fleet_mission_text(n);
        out.push_back(c);
    }
    if (o.mission != mission_none && n.mission != mission_none && (o.xend != n.xend || o.yend != n.yend)) {
        change c = fleet_change(change_kind::fleet_destination, n, "destination");
        c.old_value = cell_text(o.xend, o.yend);
        c.new_value = cell_text(n.xend, n.yend);
        out.push_back(c);
    }
    for (int t = 0; t < ship_type_count; ++t)
        if (ships_of(o, t) != ships_of(n, t)) {
            change c = fleet_change(change_kind::fleet_ships, n, ship_names[t]);
            c.numbers = true;
            c.old_value = std::to_string(ships_of(o, t));
            c.new_value = std::to_string(ships_of(n, t));
            out.push_back(c);
        }
}

// Whether a new fleet is a gone one under another number: the same ships, in the
// gone fleet's cell or at its destination.
bool renumbered(const node& gone, const node& fresh) {
    // A fleet gone from 4,5 with destination 9,9 is matched by a new fleet with equal ships at 4,5
    // or at 9,9, but not by one at 7,7 on the way.
    const bool at_cell = fresh.xloc == gone.xloc && fresh.yloc == gone.yloc;
    const bool at_destination = fresh.xloc == gone.xend && fresh.yloc == gone.yend;
    return same_ships(gone, fresh) && (at_cell || at_destination);
}

void diff_fleets(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    std::map<short, const node*> old_fleets, new_fleets;
    for (const node& f : a.fleets) old_fleets.emplace(f.number, &f);
    for (const node& f : b.fleets) new_fleets.emplace(f.number, &f);
    std::vector<const node*> gone, fresh;
    for (const auto& [number, f] : old_fleets)
        if (!new_fleets.count(number)) gone.push_back(f);
    for (const auto& [number, f] : new_fleets)
        if (!old_fleets.count(number)) fresh.push_back(f);

    std::vector<change> found;
    for (const node*& g : gone)
        for (const node*& f : fresh)
            if (g && f && renumbered(*g, *f)) {
                change c = fleet_change(change_kind::fleet_renumbered, *f, "number");
                c.numbers = true;
                c.old_value = std::to_string(g->number);
                c.new_value = std::to_string(f->number);
                found.push_back(c);
                diff_fleet(*g, *f, found);
                g = f = nullptr;
            }
    for (const node* f : fresh)
        if (f) {
            change c = fleet_change(change_kind::fleet_new, *f, "ships");
            c.has_old = false;
            c.new_value = ships_text(*f);
            found.push_back(c);
        }
    for (const node* g : gone)
        if (g) {
            change c = fleet_change(change_kind::fleet_gone, *g, "ships");
            c.old_value = ships_text(*g);
            c.has_new = false;
            found.push_back(c);
        }
    for (const auto& [number, o] : old_fleets)
        if (const auto n = new_fleets.find(number); n != new_fleets.end()) diff_fleet(*o, *n->second, found);
    out.insert(out.end(), found.begin(), found.end());
}

// ---------------------------------------------------------------- starbases

std::string destination_text(const starbase& sb) { return sb.has_destination ? cell_text(sb.xend, sb.yend) : ""; }

// Starbases are named by their place in the list counted from 1, so index 0 becomes key 1 and
// label Starbase 1.
change starbase_change(change_kind kind, std::size_t index, const starbase& sb, const char* field) {
    change c{};
    c.kind = kind;
    c.key = std::to_string(index + 1);
    c.label = "Starbase " + c.key;
    c.field = field;
    return at_cell(c, sb.x, sb.y);
}

void diff_starbases(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    const std::size_t common = std::min(a.starbases.size(), b.starbases.size());
    for (std::size_t i = 0; i < common; ++i) {
        const starbase &o = a.starbases[i], &n = b.starbases[i];
        if (o.x != n.x || o.y != n.y) {
            change c = from_cell(starbase_change(change_kind::starbase_moved, i, n, "cell"), o.x, o.y);
            c.old_value = cell_text(o.x, o.y);
            c.new_value = cell_text(n.x, n.y);
            out.push_back(c);
        }
        if (destination_text(o) != destination_text(n)) {
            change c = starbase_change(change_kind::starbase_retargeted, i, n, "destination");
            c.old_value = destination_text(o);
            c.new_value = destination_text(n);
            c.has_old = o.has_destination;  // none: null
            c.has_new = n.has_destination;
            out.push_back(c);
        }
    }
    for (std::size_t i = common; i < b.starbases.size(); ++i) {
        change c = starbase_change(change_kind::starbase_new, i, b.starbases[i], "cell");
        c.has_old = false;
        c.new_value = cell_text(b.starbases[i].x, b.starbases[i].y);
        out.push_back(c);
    }
    for (std::size_t i = common; i < a.starbases.size(); ++i) {
        change c = starbase_change(change_kind::starbase_gone, i, a.starbases[i], "cell");
        c.old_value = cell_text(a.starbases[i].x, a.starbases[i].y);
        c.has_new = false;
        out.push_back(c);
    }
}

// ---------------------------------------------------------------- empires, profile, reports

std::string trimmed(const std::string& text) {
    // Strips spaces only, not tabs or line ends. For two spaces, ab and one space, first is 2 and
    // the last letter is at 3, so the length is 3 - 2 + 1 = 2. The early return covers empty and
    // all-space text.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void diff_empires(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    // Parenthesized lines take no part, and for a repeated number the first remaining line is the
    // one compared.
    std::map<int, const empire_line*> old_lines, new_lines;
    for (const empire_line& e : a.empires.lines)
        if (!e.parenthesized) old_lines.emplace(e.number, &e);
    for (const empire_line& e : b.empires.lines)
        if (!e.parenthesized) new_lines.emplace(e.number, &e);
    std::set<int> numbers;
    for (const auto& [k, e] : old_lines) numbers.insert(k);
    for (const auto& [k, e] : new_lines) numbers.insert(k);
    // Collected apart so that the output lists status changes, new empires and gone empires as
    // groups, each in ascending order of number.
    std::vector<change> status, fresh, gone;
    for (const int k : numbers) {
        const auto o = old_lines.find(k);
        const auto n = new_lines.find(k);
        change c{};
        c.key = std::to_string(k);
        c.label = "Empire " + c.key;
        if (o == old_lines.end()) {
            c.kind = change_kind::empire_new;
            c.field = "line";
            c.has_old = false;
            c.new_value = trimmed(n->second->text);
            fresh.push_back(c);
        } else if (n == new_lines.end()) {
            c.kind = change_kind::empire_gone;
            c.field = "line";
            c.old_value = trimmed(o->second->text);
            c.has_new = false;
            gone.push_back(c);
        } else if (o->second->status != n->second->status) {
            // For an empire listed in both turns only the status is compared; other differences in
            // its line produce no record.
            c.kind = change_kind::empire_status;
            c.field = "status";
            c.old_value = std::string(1, o->second->status);
            c.new_value = std::string(1, n->second->status);
            status.push_back(c);
        }
    }
    for (auto* group : {&status, &fresh, &gone}) out.insert(out.end(), group->begin(), group->end());
}

void diff_profile(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    // Lines are compared by index up to the longer profile. A line inserted near the top therefore
    // shifts those below it, and each one that differs from its new neighbour at that index is
    // reported.
    const std::size_t lines = std::max(a.profile.size(), b.profile.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const bool in_old = i < a.profile.size(), in_new = i < b.profile.size();
        if (in_old && in_new && a.profile[i] == b.profile[i]) continue;
        change c{};
        c.kind = change_kind::profile_line;
        c.key = std::to_string(i + 1);
        c.label = "line " + c.key;
        c.field = "line";
        // The flags tell a line that does not exist from one that exists but is empty; both leave
        // the value as an empty text.
        c.has_old = in_old;
        c.has_new = in_new;
        if (in_old) c.old_value = a.profile[i];
        if (in_new) c.new_value = b.profile[i];
        out.push_back(c);
    }
}

// A report's heading and sector: what it is about.
using report_key = std::tuple<bool, short, short, std::string_view>;

report_key key_of(const report& r) {
    return {r.ref.has_numbers, r.ref.has_numbers ? r.ref.x : short(0), r.ref.has_numbers ? r.ref.y : short(0),
            r.heading};
}

change report_change(change_kind kind, const report& r) {
    change c{};
    c.kind = kind;
    c.key = r.heading;
    c.label = r.heading.empty() ? "Report" : r.heading;
    c.field = "text";
    return r.ref.has_numbers ? at_cell(c, r.ref.x, r.ref.y) : c;
}

// A report's key and lines as one value to compare, without copying them.
std::tuple<bool, short, short, std::string_view, const std::vector<std::string_view>&> key_and_lines(const report& r) {
    return {r.ref.has_numbers, r.ref.has_numbers ? r.ref.x : short(0), r.ref.has_numbers ? r.ref.y : short(0),
            r.heading, r.lines};
}

std::uint64_t hash_of_key_and_lines(const report& r) {
    const auto [numbers, x, y, heading, lines] = key_and_lines(r);
    std::uint64_t h = content_hash_of(heading.data(), heading.size()) ^
                      (std::uint64_t(numbers) << 32 | std::uint64_t(std::uint16_t(x)) << 16 | std::uint16_t(y));
    for (const std::string_view line : lines) h = h * 1099511628211u ^ content_hash_of(line.data(), line.size());
    return h;
}

// Each report's hash with its place, ordered by hash, then place.
std::vector<std::pair<std::uint64_t, std::size_t>> hashed_in_order(const std::vector<report>& reports) {
    std::vector<std::pair<std::uint64_t, std::size_t>> hashed;
    hashed.reserve(reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) hashed.emplace_back(hash_of_key_and_lines(reports[i]), i);
    std::sort(hashed.begin(), hashed.end());
    return hashed;
}

// Which reports of each turn are the same, by text, as one of the other's: of the
// reports alike, as many on each side as the other side has, the first in the file.
struct unchanged {
    std::vector<bool> old_same, new_same;
};

unchanged unchanged_reports(const std::vector<report>& old_reports, const std::vector<report>& new_reports) {
    unchanged u{std::vector<bool>(old_reports.size()), std::vector<bool>(new_reports.size())};
    const auto olds = hashed_in_order(old_reports), news = hashed_in_order(new_reports);
    // Both walked together by hash; within one hash, each old report in turn takes the
    // first new one alike that no other took.
    for (std::size_t o = 0, n = 0; o < olds.size() && n < news.size();) {
        if (olds[o].first < news[n].first) {
            ++o;
            continue;
        }
        if (news[n].first < olds[o].first) {
            ++n;
            continue;
        }
        const std::uint64_t h = olds[o].first;
        std::size_t o_end = o, n_end = n;
        while (o_end < olds.size() && olds[o_end].first == h) ++o_end;
        while (n_end < news.size() && news[n_end].first == h) ++n_end;
        for (; o < o_end; ++o) {
            const report& r = old_reports[olds[o].second];
            for (std::size_t k = n; k < n_end; ++k) {
                const std::size_t j = news[k].second;
                if (!u.new_same[j] && key_and_lines(r) == key_and_lines(new_reports[j])) {
                    u.old_same[olds[o].second] = u.new_same[j] = true;
                    break;
                }
            }
        }
        n = n_end;
    }
    return u;
}

std::string first_paragraph(const report& r) {
    const std::vector<std::string> p = report_paragraphs(r.lines);
    return p.empty() ? "" : p[0];
}

// The first paragraphs in which two texts differ ("" where one has no more).
void first_difference(const report& o, const report& n, change& c) {
    const std::vector<std::string> a = report_paragraphs(o.lines), b = report_paragraphs(n.lines);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) i = 0;  // the same words, wrapped otherwise
    c.old_excerpt = i < a.size() ? a[i] : "";
    c.new_excerpt = i < b.size() ? b[i] : "";
}

void diff_reports(const turn_model& a, const turn_model& b, std::vector<change>& out) {
    const auto [old_same, new_same] = unchanged_reports(a.reports, b.reports);
    std::multimap<report_key, std::size_t> old_left;  // equal keys stay in the file's order
    for (std::size_t i = 0; i < a.reports.size(); ++i)
        if (!old_same[i]) old_left.emplace(key_of(a.reports[i]), i);
    for (std::size_t i = 0; i < b.reports.size(); ++i) {
        if (new_same[i]) continue;
        const report& n = b.reports[i];
        change c = report_change(change_kind::report_new, n);
        c.new_value = joined_report_text(n.lines);
        c.has_old = false;
        c.new_excerpt = first_paragraph(n);
        if (const auto o = old_left.find(key_of(n)); o != old_left.end()) {
            c.kind = change_kind::report_changed;
            c.old_value = joined_report_text(a.reports[o->second].lines);
            c.has_old = true;
            first_difference(a.reports[o->second], n, c);
            old_left.erase(o);
        }
        out.push_back(c);
    }
    std::vector<std::size_t> gone;
    for (const auto& [key, i] : old_left) gone.push_back(i);
    std::sort(gone.begin(), gone.end());
    for (const std::size_t i : gone) {
        change c = report_change(change_kind::report_gone, a.reports[i]);
        c.old_value = joined_report_text(a.reports[i].lines);
        c.old_excerpt = first_paragraph(a.reports[i]);
        c.has_new = false;
        out.push_back(c);
    }
}

// Both turns hold the file (or neither does); otherwise it is left out.
bool comparable(const turn_model& a, const turn_model& b, turn_file_kind k, turn_diff& d) {
    // Equal readability means both or neither. If neither turn has the file, the result is false
    // but nothing is noted; only a file held by just one turn goes into left_out.
    if (a.readable(k) == b.readable(k)) return a.readable(k);
    d.left_out.push_back(k);
    return false;
}

bool is_planet_change(change_kind k) { return k <= change_kind::planet_production; }
bool is_fleet_change(change_kind k) { return k >= change_kind::fleet_new && k <= change_kind::fleet_ships; }
bool is_empire_change(change_kind k) { return k >= change_kind::empire_status && k <= change_kind::empire_gone; }

bool touches(const change& c, const note& n) {
    const std::string number = std::to_string(n.number);
    switch (n.kind) {
        case note_kind::sector:
            return (c.has_cell && c.x == n.x && c.y == n.y) || (c.has_from && c.from_x == n.x && c.from_y == n.y);
        case note_kind::fleet:
            return is_fleet_change(c.kind) &&
                   (c.key == number || (c.kind == change_kind::fleet_renumbered && c.old_value == number));
        case note_kind::planet: return is_planet_change(c.kind) && note_names_planet(n, c.label);
        case note_kind::empire:
            if (is_empire_change(c.kind)) return c.key == number;
            return is_planet_change(c.kind) && c.field == "owner" &&
                   ((c.has_old && c.old_value == "#" + number) || (c.has_new && c.new_value == "#" + number));
    }
    return false;
}

void mark_noted(std::vector<change>& changes, const notes_file& notes) {
    if (notes.notes.empty()) return;
    for (change& c : changes)
        for (const note& n : notes.notes)
            if (touches(c, n)) c.note += (c.note.empty() ? "" : "; ") + n.text;
}

}  // namespace

// Neither lookup checks its range, so kind must be one of the listed enumerators.
const char* change_kind_name(change_kind kind) { return kind_table[int(kind)].name; }
const char* change_kind_heading(change_kind kind) { return kind_table[int(kind)].heading; }

turn_diff diff_turns(const turn_model& a, const turn_model& b) {
    turn_diff d;
    std::vector<change> all;
    if (comparable(a, b, planet_file, d)) diff_planets(a, b, all);
    if (comparable(a, b, empire_file, d)) {
        diff_fleets(a, b, all);
        diff_starbases(a, b, all);
        diff_empires(a, b, all);
        diff_profile(a, b, all);
    }
    if (comparable(a, b, report_file, d)) diff_reports(a, b, all);
    std::stable_sort(all.begin(), all.end(), [](const change& x, const change& y) { return x.kind < y.kind; });
    mark_noted(all, b.notes.file);
    d.changes = std::move(all);
    return d;
}

std::vector<const char*> change_header() { return {"kind", "key", "name", "field", "old", "new", "x", "y", "note"}; }

namespace {

bool is_number(const std::string& value) {
    const std::size_t sign = !value.empty() && value[0] == '-' ? 1 : 0;
    return value.size() > sign && value.size() - sign <= 9 &&
           value.find_first_not_of("0123456789", sign) == std::string::npos;
}

record_field value_field(const char* name, bool has, const std::string& value, bool numbers) {
    if (!has) return absent_field(name, true);
    return numbers && is_number(value) ? number_field(name, std::stol(value)) : text_field(name, value);
}

record_field identity_field(const char* name, short value) {
    return value ? number_field(name, value) : absent_field(name);
}

}  // namespace

record change_record(const change& c) {
    return {text_field("kind", change_kind_name(c.kind)),
            text_field("key", c.key),
            text_field("name", c.label),
            text_field("field", c.field),
            value_field("old", c.has_old, c.old_value, c.numbers),
            value_field("new", c.has_new, c.new_value, c.numbers),
            c.has_cell ? number_field("x", c.x) : absent_field("x"),
            c.has_cell ? number_field("y", c.y) : absent_field("y"),
            c.note.empty() ? absent_field("note", true) : utf8_text_field("note", c.note)};
}

std::vector<const char*> history_change_header() {
    std::vector<const char*> header = change_header();
    header.insert(header.end(), {"old_folder", "old_year", "old_turn", "new_folder", "new_year", "new_turn"});
    return header;
}

void add_turns(record& r, const turn_model& a, const turn_model& b) {
    r.insert(r.end(), {text_field("old_folder", a.folder), identity_field("old_year", a.identity.year),
                       identity_field("old_turn", a.identity.turn), text_field("new_folder", b.folder),
                       identity_field("new_year", b.identity.year), identity_field("new_turn", b.identity.turn)});
}

namespace {

std::string sector_text(const change& c) { return c.has_cell ? "(" + cell_text(c.x, c.y) + ")" : ""; }

std::string text_line(const change& c) {
    const std::string& o = c.old_value;
    const std::string& n = c.new_value;
    switch (c.kind) {
        case change_kind::planet_won: return c.label + ": won from " + o;
        case change_kind::planet_lost: return c.label + ": lost to " + n;
        case change_kind::planet_changed_hands: return c.label + ": " + o + " -> " + n;
        case change_kind::planet_seen: return c.label + ": newly seen, owner " + n;
        case change_kind::planet_gone: return c.label + ": no longer listed (owner was " + o + ")";
        case change_kind::planet_production: return c.label + ": production " + o + " -> " + n;
        case change_kind::fleet_new: return c.label + ": new, " + n;
        case change_kind::fleet_gone: return c.label + ": gone, " + o;
        case change_kind::fleet_renumbered: return c.label + ": was the " + fleet_label(short(std::stoi(o)));
        case change_kind::fleet_moved: return c.label + ": moved from (" + o + ") to (" + n + ")";
        case change_kind::fleet_mission: return c.label + ": mission " + o + " -> " + n;
        case change_kind::fleet_destination: return c.label + ": destination (" + o + ") -> (" + n + ")";
        case change_kind::fleet_ships: return c.label + ": " + c.field + " " + o + " -> " + n;
        case change_kind::starbase_new: return c.label + ": new";
        case change_kind::starbase_gone: return c.label + ": gone";
        case change_kind::starbase_moved: return c.label + ": moved from (" + o + ") to (" + n + ")";
        case change_kind::starbase_retargeted:
            return c.label + ": destination " + (o.empty() ? "none" : "(" + o + ")") + " -> " +
                   (n.empty() ? "none" : "(" + n + ")");
        case change_kind::empire_status:
            return c.label + ": status '" + o + "' -> '" + n + "'";
        case change_kind::empire_new: return c.label + ": new, " + n;
        case change_kind::empire_gone: return c.label + ": gone, " + o;
        case change_kind::profile_line:
            return c.label + ": " + (c.has_old ? o : "(none)") + "\n        -> " + (c.has_new ? n : "(none)");
        case change_kind::report_new: return c.label + ": " + c.new_excerpt;
        case change_kind::report_gone: return c.label + ": " + c.old_excerpt;
        case change_kind::report_changed:
            return c.label + ": " + c.old_excerpt + "\n        -> " + c.new_excerpt;
    }
    return "";
}

}  // namespace

void write_diff_text(std::ostream& out, const turn_diff& d, text_encoding encoding) {
    if (d.changes.empty()) {
        out << "No changes.\n";
        return;
    }
    for (std::size_t i = 0; i < d.changes.size(); ++i) {
        const change& c = d.changes[i];
        if (i == 0 || d.changes[i - 1].kind != c.kind) out << (i ? "\n" : "") << change_kind_heading(c.kind) << ":\n";
        std::string sector = sector_text(c);
        if (!sector.empty()) sector.resize(std::max<std::size_t>(sector.size() + 1, 10), ' ');
        // The notes are the player's UTF-8, written as they are.
        out << "  " << sector << encoded(text_line(c), encoding) << (c.note.empty() ? "" : "  (noted: " + c.note + ")")
            << '\n';
    }
}

std::string change_line(const change& c) { return text_line(c); }

}  // namespace vantor
