// The inspector over a turn from the bytes: the input's parts, split at each "\n~~\n",
// are empire.txt, planet.txt, report.txt and then what a player types into the page's
// find box, then the player's notes file. Whatever the bytes, every sector a record names answers with records of
// that sector only, its lines and JSON are written, find ends, and a pixel's cell is on
// the map.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/inspector.h"
#include "fuzz_check.h"
#include "fuzz_turns.h"

namespace {

void ask_sector(const vantor::turn_model& t, short x, short y) {
    const vantor::sector_records r = vantor::records_in_sector(t, x, y);
    for (const vantor::planet_row* p : r.planets) check(p->x == x && p->y == y);
    for (const vantor::node* f : r.fleets) check(f->xloc == x && f->yloc == y);
    for (const vantor::starbase* s : r.starbases) check(s->x == x && s->y == y);
    for (const vantor::report* rep : r.reports) check(rep->ref.has_numbers && rep->ref.x == x && rep->ref.y == y);
    for (const vantor::note* n : r.notes)
        check(n->kind != vantor::note_kind::sector || (n->x == x && n->y == y));
    const std::string json = vantor::sector_json(r);
    check(json.front() == '{' && json.back() == '}');
    check(!vantor::sector_line(r).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = parts_of(std::string(reinterpret_cast<const char*>(data), size));
    vantor::turn_model t = turn_of(parts, 0);
    if (parts.size() > 4) t.notes.file = vantor::parse_notes(parts[4]);
    for (const vantor::planet_row& p : t.planets) ask_sector(t, p.x, p.y);
    for (const vantor::node& f : t.fleets) ask_sector(t, f.xloc, f.yloc);
    for (const vantor::starbase& s : t.starbases) ask_sector(t, s.x, s.y);
    for (const vantor::report& r : t.reports) ask_sector(t, r.ref.x, r.ref.y);
    for (const vantor::note& n : t.notes.file.notes) ask_sector(t, n.x, n.y);
    vantor::map_cell cell;
    if (parts.size() > 3 && vantor::find_sector(t, parts[3], cell)) ask_sector(t, cell.x, cell.y);
    const vantor::map_geometry g = vantor::geometry(t.colors);
    for (int py = -8; py < 488; py += 7)
        for (int px = -8; px < 656; px += 7)
            if (vantor::cell_at_pixel(g, px, py, cell)) check(cell.x >= 1 && cell.x <= g.n && cell.y >= 1 && cell.y <= g.n);
    return 0;
}
