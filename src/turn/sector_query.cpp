#include "turn/sector_query.h"

namespace vantor {

namespace {

// A note once, however many of the sector's things it names.
void add_note(const note& n, std::vector<const note*>& notes) {
    for (const note* had : notes)
        if (had == &n) return;
    notes.push_back(&n);
}

void add_notes(const notes_file& f, sector_records& r) {
    for (const note& n : f.notes)
        if (n.kind == note_kind::sector && n.x == r.x && n.y == r.y) r.notes.push_back(&n);
    for (const planet_row* p : r.planets)
        for (const note& n : f.notes)
            if (note_names_planet(n, p->name)) add_note(n, r.notes);
    for (const node* fleet : r.fleets)
        for (const note& n : f.notes)
            if (n.kind == note_kind::fleet && n.number == fleet->number) add_note(n, r.notes);
}

}  // namespace

sector_records records_in_sector(const turn_model& turn, short x, short y) {
    sector_records r;
    r.x = x;
    r.y = y;
    for (const planet_row& p : turn.planets)
        if (p.x == x && p.y == y) r.planets.push_back(&p);
    for (const node& f : turn.fleets)
        if (f.xloc == x && f.yloc == y) r.fleets.push_back(&f);
    for (const starbase& s : turn.starbases)
        if (s.x == x && s.y == y) r.starbases.push_back(&s);
    for (const report& rep : turn.reports)
        if (rep.ref.has_numbers && rep.ref.x == x && rep.ref.y == y) r.reports.push_back(&rep);
    add_notes(turn.notes.file, r);
    return r;
}

namespace {

int floor_div(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The index whose centre, at `size` * index from the origin, is nearest to `at`; a tie
// goes to the lower index, unless that one is off the map (below 1).
int nearest_index(int at, int size) {
    const int below = floor_div(at, size);
    const int to_below = at - below * size, to_above = (below + 1) * size - at;
    return to_below < to_above || (to_below == to_above && below >= 1) ? below : below + 1;
}

}  // namespace

bool cell_at_pixel(const map_geometry& g, int px, int py, map_cell& cell) {
    if (g.cw <= 0 || g.ch <= 0 || g.n <= 0) return false;
    const int x = nearest_index(px - g.xoff, g.cw), y = nearest_index(479 - g.yoff - py, g.ch);
    if (x < 1 || x > g.n || y < 1 || y > g.n) return false;
    cell = {short(x), short(y)};
    return true;
}

// Squared distances order the candidates as the picker's single-precision roots do:
// no two squares under 639² round to one root.
bool planet_pick(const turn_model& turn, const map_geometry& g, int px, int py, map_cell& picked) {
    constexpr long farthest = 639;
    long best = farthest * farthest;
    bool found = false;
    for (const planet_row& p : turn.planets) {
        if (p.x < 1 || p.x > g.n || p.y < 1 || p.y > g.n) continue;
        const long dx = g.grid_x(p.x) - px, dy = g.grid_y(p.y) - py, d = dx * dx + dy * dy;
        const bool first_of_tie = found && d == best && (p.x < picked.x || (p.x == picked.x && p.y < picked.y));
        if (d < best || first_of_tie) {
            best = d;
            picked = {p.x, p.y};
            found = true;
        }
    }
    return found;
}

}  // namespace vantor
