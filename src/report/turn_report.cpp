#include "report/turn_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <span>
#include <utility>

#include "data/missions.h"
#include "platform/surface.h"
#include "report/empire_names.h"
#include "report/game_report.h"
#include "report/html.h"
#include "report/report_assets.h"
#include "turn/export.h"

namespace vantor {

namespace {

// Indexed by drawn(), so it needs exactly 16 entries, in the order of palette_rgb: marker_cell
// names a colour by the same index css_color paints it with.
const char* const palette_names[16] = {
    "black",     "blue",       "green",       "cyan",      "red",           "magenta",
    "brown",     "light grey", "dark grey",   "light blue", "light green",  "light cyan",
    "light red", "light magenta", "yellow",   "white",
};

// A colour of the table as the surface draws it: its low four bits.
int drawn(int c) { return c & 15; }

// Masks the index first, so 17 gives the colour of entry 1. The buffer holds the hash, six digits
// and the terminator, which suffices while the palette entries stay within 24 bits.
std::string css_color(int palette_index) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(palette_rgb[drawn(palette_index)]));
    return hex;
}

// Whether the row shows a production: the number, or the mark written in its place;
// not a mark no byte can be.
bool shows_production(const max_production& p) { return p.mark == 0 || (p.mark > 0 && p.mark < 256); }

// Percent of the frame, short enough to keep a big map's targets small.
std::string percent_text(int pixels, int whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", 100.0 * pixels / whole);
    return text;
}

// A sector's cell box on the frame, cut to the frame; empty when the cell lies off it.
struct cell_box {
    // The defaults put right and bottom before left and top, so a box nobody filled in counts as
    // off the frame.
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
    bool on_frame() const { return left <= right && top <= bottom; }
};

// The box is centred on the grid point and its edges are inclusive: with cw 20 and px 100 it runs
// from 90 to 110, 21 pixels.
cell_box box_of(const map_geometry& g, short x, short y) {
    const int px = g.grid_x(x), py = g.grid_y(y);
    cell_box b{px - g.cw / 2, py - g.ch / 2, px + g.cw / 2, py + g.ch / 2};
    // Each edge is cut on its own side only, which is what lets on_frame() detect a cell wholly
    // outside. With cw 20 and px -30 the box is -40 to -20; left becomes 0, right stays -20, and
    // left is then past right.
    if (b.left < 0) b.left = 0;
    if (b.top < 0) b.top = 0;
    if (b.right > screen_width - 1) b.right = screen_width - 1;
    if (b.bottom > screen_height - 1) b.bottom = screen_height - 1;
    return b;
}

// What one sector holds: indices into the model's tables, in their order.
struct sector_contents {
    std::span<const int> notes, changes, planets, fleets, starbases, reports;
};
using sector_key = std::pair<short, short>;
struct sector {
    sector_key key;
    sector_contents contents;
};

// The key in one number that orders as the pair does.
std::uint32_t key_order(sector_key k) {
    return std::uint32_t(std::uint16_t(k.first ^ 0x8000)) << 16 | std::uint16_t(k.second ^ 0x8000);
}

// Every sector that holds anything, in the order of their keys. One sorted table of
// what lies where: a big turn has thousands of sectors, and each row of the page looks
// its sector up.
class sector_index {
public:
    // The tables in the order their indices are kept.
    enum kind { notes, changes, planets, fleets, starbases, reports };
    struct at {
        at(sector_key k, kind t, int i) : order(key_order(k)), key(k), table(t), index(i) {}
        std::uint32_t order;
        sector_key key;
        kind table;
        int index;
    };
    // Things given in the order of their tables and, in each, of their indices.
    explicit sector_index(std::vector<at> things);
    sector_index(const sector_index&) = delete;
    sector_index& operator=(const sector_index&) = delete;
    const sector* find(sector_key key) const;
    std::vector<sector>::const_iterator begin() const { return sectors_.begin(); }
    std::vector<sector>::const_iterator end() const { return sectors_.end(); }

private:
    std::vector<int> indices_;  // the sectors' spans point into it
    std::vector<sector> sectors_;
    std::vector<std::uint32_t> orders_;  // of each sector, for the look-up
};

sector_index::sector_index(std::vector<at> things) {
    static constexpr std::span<const int> sector_contents::*const tables[] = {
        &sector_contents::notes,   &sector_contents::changes,   &sector_contents::planets,
        &sector_contents::fleets,  &sector_contents::starbases, &sector_contents::reports};
    // Sorted by the sector's key and then by the place given, so each sector keeps its
    // things in the order given; one number a thing sorts fast.
    std::vector<std::uint64_t> sorted(things.size());
    for (std::size_t i = 0; i < things.size(); ++i) sorted[i] = std::uint64_t(things[i].order) << 32 | i;
    std::sort(sorted.begin(), sorted.end());
    auto thing = [&](std::size_t i) -> const at& { return things[sorted[i] & 0xFFFFFFFF]; };
    indices_.reserve(things.size());
    std::size_t sectors = 0;
    for (std::size_t i = 0; i < things.size(); ++i) {
        indices_.push_back(thing(i).index);
        sectors += i == 0 || thing(i).order != thing(i - 1).order;
    }
    sectors_.reserve(sectors);
    orders_.reserve(sectors);
    for (std::size_t i = 0; i < things.size();) {
        const at& first = thing(i);
        if (sectors_.empty() || orders_.back() != first.order) {
            sectors_.push_back({first.key, {}});
            orders_.push_back(first.order);
        }
        std::size_t end = i;
        while (end < things.size() && thing(end).order == first.order && thing(end).table == first.table) ++end;
        sectors_.back().contents.*tables[first.table] = std::span(indices_.data() + i, end - i);
        i = end;
    }
}

const sector* sector_index::find(sector_key key) const {
    const std::uint32_t o = key_order(key);
    const auto s = std::lower_bound(orders_.begin(), orders_.end(), o);
    return s != orders_.end() && *s == o ? &sectors_[std::size_t(s - orders_.begin())] : nullptr;
}

// Where a note stands on the map: its sector, or the present cell of its planet (the
// first of that name) or its fleet; an empire's, or one of a thing not in the turn, nowhere.
bool note_sector(const turn_model& t, const note& n, sector_key& at) {
    switch (n.kind) {
        case note_kind::sector: at = {n.x, n.y}; return true;
        case note_kind::planet:
            for (const planet_row& p : t.planets)
                if (note_names_planet(n, p.name)) {
                    at = {p.x, p.y};
                    return true;
                }
            return false;
        case note_kind::fleet:
            for (const node& f : t.fleets)
                if (f.number == n.number) {
                    at = {f.xloc, f.yloc};
                    return true;
                }
            return false;
        case note_kind::empire: return false;
    }
    return false;
}

sector_index index_sectors(const turn_model& t, const turn_diff* d) {
    using index = sector_index;
    std::vector<index::at> s;
    s.reserve(t.planets.size() + t.fleets.size() + t.starbases.size() + t.reports.size());
    const std::vector<note>& notes = t.notes.file.notes;
    for (int i = 0; i < int(notes.size()); ++i)
        if (sector_key at; note_sector(t, notes[i], at)) s.push_back({at, index::notes, i});
    if (d)
        for (int i = 0; i < int(d->changes.size()); ++i)
            if (d->changes[i].has_cell) s.push_back({{d->changes[i].x, d->changes[i].y}, index::changes, i});
    for (int i = 0; i < int(t.planets.size()); ++i) s.push_back({{t.planets[i].x, t.planets[i].y}, index::planets, i});
    for (int i = 0; i < int(t.fleets.size()); ++i) s.push_back({{t.fleets[i].xloc, t.fleets[i].yloc}, index::fleets, i});
    for (int i = 0; i < int(t.starbases.size()); ++i)
        s.push_back({{t.starbases[i].x, t.starbases[i].y}, index::starbases, i});
    for (int i = 0; i < int(t.reports.size()); ++i)
        if (t.reports[i].ref.has_numbers) s.push_back({{t.reports[i].ref.x, t.reports[i].ref.y}, index::reports, i});
    return sector_index(std::move(s));
}

// "empire 5, Eskari Clans" where the table names it, else as owner_text says; bytes of the files.
std::string named_owner(const empire_names& names, int owner, short empire) {
    std::string s = owner_text(owner, empire);
    if (owner == '#')
        if (const auto n = names.find(empire); n != names.end()) s += ", " + n->second;
    return s;
}

// A change whose owner values ("#5") are named from the table, for the page.
change with_owner_names(change c, const empire_names& names) {
    if (c.field != "owner") return c;
    for (std::string* v : {&c.old_value, &c.new_value}) {
        if (v->size() < 2 || (*v)[0] != '#' || v->find_first_not_of("0123456789", 1) != std::string::npos ||
            v->size() > 6)
            continue;
        *v = named_owner(names, '#', short(std::stoi(v->substr(1))));
    }
    return c;
}

// For each planet row, "seen by empire 3 in 3011" where the merge ledger says it came
// from another empire than the turn's; "" for the rest; none at all without a ledger.
// Rows are matched by cell and name, in the order of the file, never by a number the
// ledger gives.
std::vector<std::string> ally_marks(const turn_model& t, const std::vector<merged_row>* merged) {
    if (!merged || merged->empty() || t.identity.empire == 0) return {};
    std::vector<std::string> marks(t.planets.size());
    std::map<std::tuple<short, short, std::string>, std::vector<const merged_row*>> by_planet;
    for (const merged_row& r : *merged) by_planet[{r.x, r.y, r.name}].push_back(&r);
    std::map<std::tuple<short, short, std::string>, std::size_t> taken;
    for (std::size_t i = 0; i < t.planets.size(); ++i) {
        const planet_row& p = t.planets[i];
        const std::tuple<short, short, std::string> key{p.x, p.y, cp437_to_utf8(p.name)};
        const auto rows = by_planet.find(key);
        if (rows == by_planet.end() || taken[key] >= rows->second.size()) continue;
        const merged_row& r = *rows->second[taken[key]++];
        if (r.empire == 0 || r.empire == t.identity.empire) continue;
        marks[i] = "seen by empire " + std::to_string(r.empire) + (r.seen ? " in " + std::to_string(r.seen) : "");
    }
    return marks;
}

// The columns of the tables (a leading '~': a column of text, else of numbers).
constexpr const char* fleet_columns[] = {"#",   "~Sector", "MPH", "Max", "ROE", "~Orders", "~Dest", "ETA",
                                         "BB",  "CA",      "DD",  "TT",  "AR",  "SC",      "ET"};
constexpr const char* planet_columns[] = {"~Sector", "~Name", "Owner", "Max prod"};  // then planet_rest_columns
constexpr const char* starbase_columns[] = {"#", "~Sector", "~Destination", "~Listing line"};
constexpr const char* empire_columns[] = {"#", "~Status", "~Marker colours", "~Listing line"};
constexpr const char* change_columns[] = {"#", "~Sector", "~Kind", "~Change", "~From"};
constexpr const char* note_columns[] = {"#", "~Sector", "~On", "~Note"};
// The notes column that the fleets, planets and empires tables end in when there are notes.
constexpr const char* notes_column[] = {"~Notes"};
const char* column_name(const char* column) { return column[0] == '~' ? column + 1 : column; }

// On a narrow screen a row folds into lines and the heading row no longer stands over
// its cells: each cell past the second is named by its column (a line of text needs none).
void append_cell_names(std::string& css, const char* table, const char* const* columns, int first, int count) {
    for (int c = 0; c < count; ++c) {
        if (first + c < 2) continue;
        css += "#" + std::string(table) + "-t td:nth-child(" + std::to_string(first + c + 1) +
               "):not(.line)::before{content:\"" + column_name(columns[c]) + " \"}";
    }
}

std::string folded_cell_names() {
    std::string css = "@media screen and (max-width:600px){";
    append_cell_names(css, "fleets", fleet_columns, 0, std::size(fleet_columns));
    append_cell_names(css, "planets", planet_columns, 0, std::size(planet_columns));
    append_cell_names(css, "planets", planet_rest_columns, std::size(planet_columns), planet_rest_column_count);
    append_cell_names(css, "starbases", starbase_columns, 0, std::size(starbase_columns));
    append_cell_names(css, "empires", empire_columns, 0, std::size(empire_columns));
    append_cell_names(css, "changes", change_columns, 0, std::size(change_columns));
    append_cell_names(css, "notes", note_columns, 0, std::size(note_columns));
    append_cell_names(css, "fleets", notes_column, std::size(fleet_columns), 1);
    append_cell_names(css, "planets", notes_column, std::size(planet_columns) + planet_rest_column_count, 1);
    append_cell_names(css, "empires", notes_column, std::size(empire_columns), 1);
    return css + "}\n";
}

// Rows past these in each table are written hidden, in groups of as many: the browser
// lays out only what shows, so a big turn opens at once. Print shows them all; "Show
// all" reveals them.
constexpr int rows_shown = 50;
// The page goes out in pieces of about this size.
constexpr std::size_t piece_size = 1 << 16;

class page {
public:
    page(const report_source& src, const std::function<bool(std::string_view)>& write)
        : write_(write), src_(src), t_(src.turn), g_(geometry(t_.colors)), sectors_(index_sectors(t_, src.changes)),
          names_(names_of(t_.empires)), ally_marks_(ally_marks(t_, src.merged)) {
        out_.reserve(piece_size * 2);
        mark_targets();
        mark_linked_rows();
    }
    bool write();

private:
    void head();
    void masthead();
    void map_section();
    void fleet_table();
    void planet_table();
    void starbase_table();
    void empire_table();
    void report_table();
    void change_table();
    void notes_section();
    void profile_section();
    void print_choice();

    bool has(report_part p) const { return (src_.parts & part_bit(p)) != 0; }
    const std::vector<note>& notes() const { return t_.notes.file.notes; }
    // The notes column's cell, when the tables have one.
    void notes_cell(const std::string& notes_on);
    void notes_heading() {
        if (!notes().empty()) *this << "<th scope=\"col\">Notes</th>";
    }
    int notes_columns() const { return notes().empty() ? 0 : 1; }
    bool has_planets() const { return has(report_part::planets) || has(report_part::own_planets); }
    // A row's end: the page is handed on in pieces.
    void row_end();
    // Before a row: past the rows shown the rows go out in hidden groups of as many,
    // so that the browser styles a group, not each of its rows, until one is shown.
    void row_group(int row) {
        if (row >= rows_shown && row % rows_shown == 0) *this << "\n</tbody>\n<tbody hidden>\n";
    }
    // A row's opening tag up to its id, where a target leads to it.
    void row_start(char table, int i) {
        *this << "<tr";
        if (!linked(table, i)) return;
        *this << " id=\"";
        out_ += table;
        *this << long(i) << "\"";
    }
    void spill();
    // A row of the page: the table's letter and the index in it; no letter for none.
    struct row_id {
        char table = 0;
        int index = 0;
    };
    row_id first_row_written(const sector_contents& c) const;
    void mark_linked_rows() {
        if (!has(report_part::map)) return;
        for (const auto& [key, c] : sectors_)
            if (has_target(key.first, key.second))
                if (const row_id first = first_row_written(c); first.table != 0) {
                    std::vector<bool>& rows = linked_rows_[first.table];
                    if (rows.size() <= std::size_t(first.index)) rows.resize(std::size_t(first.index) + 1);
                    rows[std::size_t(first.index)] = true;
                }
    }
    bool linked(char table, int i) const {
        const auto rows = linked_rows_.find(table);
        return rows != linked_rows_.end() && std::size_t(i) < rows->second.size() && rows->second[std::size_t(i)];
    }

    // Whether a sector that holds anything has a target: its cell lies on the map drawn.
    bool on_map(short x, short y) const {
        return has(report_part::map) && !src_.map_png.empty() && g_.cw > 0 && box_of(g_, x, y).on_frame();
    }
    // Every row of every table asks whether its sector has a map target: for the map's
    // own square the answer is looked up at once, elsewhere the sectors are searched.
    void mark_targets() {
        if (g_.n <= 0 || g_.n > 254) return;
        side_ = g_.n + 2;  // x and y from 0 to n + 1
        targets_.assign(std::size_t(side_ * side_), false);
        for (const auto& [key, contents] : sectors_)
            if (in_square(key.first, key.second))
                targets_[std::size_t(key.second * side_ + key.first)] = on_map(key.first, key.second);
    }
    bool in_square(short x, short y) const { return x >= 0 && y >= 0 && x < side_ && y < side_; }
    bool has_target(short x, short y) const {
        return in_square(x, y) ? targets_[std::size_t(y * side_ + x)] : on_map(x, y) && sectors_.find({x, y});
    }
    // The sector as a cell's text: a link to its map target when it has one; sorted by
    // the keys when there are some.
    void sector_cell(short x, short y, std::initializer_list<long> sort_keys = {});
    // "12,7"
    void sector(short x, short y) {
        *this << long(x);
        out_ += ',';
        *this << long(y);
    }
    // ' data-s="12,7"'
    void sector_attribute(const char* name, short x, short y) {
        *this << " " << name << "=\"";
        sector(x, y);
        *this << "\"";
    }
    // The id of the sector's map target: "m12_7".
    void target(short x, short y) {
        out_ += 'm';
        *this << long(x);
        out_ += '_';
        *this << long(y);
    }
    // Pixels as a percent of the frame's width and of its height. A big map has thousands
    // of targets on a few dozen columns and rows: each percent is made once.
    void across(int pixels) { percent(x_percents_, pixels, screen_width); }
    void down(int pixels) { percent(y_percents_, pixels, screen_height); }
    void percent(std::vector<std::string>& made, int pixels, int whole) {
        if (pixels < 0 || std::size_t(pixels) >= made.size()) return void(out_ += percent_text(pixels, whole));
        std::string& p = made[std::size_t(pixels)];
        if (p.empty()) p = percent_text(pixels, whole);
        out_ += p;
    }
    // The production as the row shows it, escaped.
    void production(const max_production& p) {
        if (p.mark == 0) {
            *this << long(p.value);
        } else if (shows_production(p)) {
            const char mark = char(p.mark);
            text(std::string_view(&mark, 1));
        }
    }
    // Numbers separated by blanks, as a cell's sort key says them.
    void keys(std::initializer_list<long> values);
    // The owner as named_owner says it, escaped.
    void owner(int owner, short empire);
    // with_notes: the table ends in the notes column, when there are notes.
    void table_start(const char* id, const char* caption, const char* const* columns, std::size_t count,
                     bool with_notes = false);
    template <std::size_t n>
    void table_start(const char* id, const char* caption, const char* const (&columns)[n], bool with_notes = false) {
        table_start(id, caption, columns, n, with_notes);
    }
    void table_start(const char* id, const char* caption, std::initializer_list<const char*> columns) {
        table_start(id, caption, columns.begin(), columns.size());
    }
    void section_start(const char* id, const char* heading, std::size_t count);
    // A table without rows says so in one, as a table body may not be empty.
    void table_end(std::size_t rows, int columns);
    // What the sector holds, as its map target's label says it.
    void sector_label(const sector_key& key, const sector_contents& c);
    bool own_planets_only() const { return !has(report_part::planets); }
    std::size_t planet_rows() const {
        if (!own_planets_only()) return t_.planets.size();
        std::size_t n = 0;
        for (const planet_row& p : t_.planets) n += is_own(p);
        return n;
    }
    bool is_own(const planet_row& p) const {
        return p.owner == '#' && t_.identity.empire != 0 && p.empire == t_.identity.empire;
    }

    void text(std::string_view cp437) { append_text(out_, cp437); }
    void ours(std::string_view utf8) { append_escaped(out_, utf8); }
    page& operator<<(std::string_view raw) {
        out_ += raw;
        return *this;
    }
    page& operator<<(long n) {
        out_.append_number(n);
        return *this;
    }

    const std::function<bool(std::string_view)>& write_;
    bool written_ = true;
    const report_source& src_;
    const turn_model& t_;
    map_geometry g_;
    sector_index sectors_;
    empire_names names_;
    std::vector<std::string> ally_marks_;
    int side_ = 0;
    std::vector<bool> targets_;  // side_ by side_, row by row
    std::vector<std::string> x_percents_ = std::vector<std::string>(screen_width + 1);
    std::vector<std::string> y_percents_ = std::vector<std::string>(screen_height + 1);
    // The rows a map target leads to: the only rows with an id, as each id takes the
    // browser a place in its index of the page.
    std::map<char, std::vector<bool>> linked_rows_;  // by the table's letter, a flag a row
    html_buffer out_;
};

// "Kestrel Throne (empire 7), Turn 57, Year 2688", as far as the files state it; UTF-8.
std::string identity_title(const turn_identity& id, const empire_names& names, std::string_view fallback) {
    std::string s;
    if (id.empire) {
        const auto n = names.find(id.empire);
        s += n != names.end() ? utf8_text(n->second) + " (empire " + std::to_string(id.empire) + ")"
                              : "Empire " + std::to_string(id.empire);
    }
    if (id.turn) s += (s.empty() ? "" : ", ") + std::string("Turn ") + std::to_string(id.turn);
    if (id.year) s += (s.empty() ? "" : ", ") + std::string("Year ") + std::to_string(id.year);
    if (s.empty()) s = std::string(fallback);
    return s;
}

void page::head() {
    *this << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
             "style-src 'unsafe-inline'; script-src 'unsafe-inline'; form-action 'none'\">\n"
             "<meta name=\"generator\" content=\"VANTOR\">\n<title>";
    ours(identity_title(t_.identity, names_, src_.title));
    *this << " \xE2\x80\x94 turn report</title>\n<style>" << report_style << folded_cell_names()
          << (src_.game ? game_style : "") << "</style>\n</head>\n";
}

void page::masthead() {
    *this << "<body>\n<a class=\"skip\" href=\"#tables\">Skip the map, to the tables</a>\n<header>\n<h1>";
    ours(identity_title(t_.identity, names_, src_.title));
    *this << "</h1>\n<p class=\"sub\">The turn report of ";
    ours(src_.title);
    *this << ", written by VANTOR.</p>\n<nav aria-label=\"Sections\"><ul>";
    auto item = [this](const char* id, const char* name, long count) {
        *this << "<li><a href=\"#" << id << "\">" << name << "</a>";
        if (count >= 0) *this << " (" << count << ")";
    };
    if (has(report_part::map)) item("map", "Map", -1);
    if (src_.game) *this << game_nav_items(*src_.game);
    if (src_.changes && has(report_part::changes)) item("changes", "Changes", long(src_.changes->changes.size()));
    if (!notes().empty()) item("notes", "Notes", long(notes().size()));
    if (has(report_part::fleets)) item("fleets", "Fleets", long(t_.fleets.size()));
    if (has_planets()) item("planets", "Planets", long(planet_rows()));
    if (has(report_part::starbases)) item("starbases", "Starbases", long(t_.starbases.size()));
    if (has(report_part::empires)) item("empires", "Other empires", long(t_.empires.lines.size()));
    if (has(report_part::reports)) item("reports", "Reports", long(t_.reports.size()));
    if (has(report_part::profile)) item("profile", "Profile", -1);
    *this << "</ul></nav>\n";
    print_choice();
    *this << "<div class=\"find\" role=\"search\"><label for=\"filter\">Filter the tables</label> "
             "<input id=\"filter\" type=\"search\" autocomplete=\"off\" "
             "placeholder=\"a name, a number or a sector such as 12,7\"> "
             "<output id=\"shown\" for=\"filter\" aria-live=\"polite\"></output></div>\n</header>\n<main>\n";
}

// What to print: a box for each part the page holds. The print style reads the boxes
// (so it works without the script too); the script adds a button that prints.
void page::print_choice() {
    *this << "<details class=\"print-choice\"><summary>Print\xE2\x80\xA6</summary>\n<fieldset><legend>Sections to "
             "print</legend>";
    auto box = [this](const char* id, const char* name) {
        *this << "<label><input type=\"checkbox\" id=\"print-" << id << "\" checked> " << name << "</label> ";
    };
    if (has(report_part::map)) box("map", "Map");
    if (src_.changes && has(report_part::changes)) box("changes", "Changes");
    if (has(report_part::fleets)) box("fleets", "Fleets");
    if (has(report_part::own_planets) && t_.identity.empire) box("own-planets", "Your planets");
    if (has(report_part::planets)) box("planets", "All planets");
    if (has(report_part::starbases)) box("starbases", "Starbases");
    if (has(report_part::empires)) box("empires", "Other empires");
    if (has(report_part::reports)) box("reports", "Reports");
    if (has(report_part::profile)) box("profile", "Profile");
    *this << "</fieldset></details>\n";
}

// The first of the sector's rows that the page holds, in the order of the tables.
page::row_id page::first_row_written(const sector_contents& c) const {
    if (has_planets())
        for (int i : c.planets)
            if (!own_planets_only() || is_own(t_.planets[i])) return {'p', i};
    if (has(report_part::fleets) && !c.fleets.empty()) return {'f', c.fleets[0]};
    if (has(report_part::starbases) && !c.starbases.empty()) return {'b', c.starbases[0]};
    if (has(report_part::reports) && !c.reports.empty()) return {'r', c.reports[0]};
    if (has(report_part::changes) && !c.changes.empty()) return {'c', c.changes[0]};
    if (!c.notes.empty()) return {'n', c.notes[0]};
    return {};
}

void page::spill() {
    if (out_.size() < piece_size) return;
    if (written_) written_ = write_(out_.view());
    out_.clear();
}

void page::row_end() {
    // Closed, so that an empty last cell is empty; no line break after it, which would
    // be a text node between every two rows for the browser to build.
    *this << "</tr>";
    spill();
}

void page::sector_label(const sector_key& key, const sector_contents& c) {
    *this << "Sector ";
    sector(key.first, key.second);
    *this << ":";
    const char* sep = " ";
    for (int i : c.planets) {
        const planet_row& p = t_.planets[i];
        *this << sep;
        text(p.name);
        *this << ", ";
        owner(p.owner, p.empire);
        if (is_own(p)) *this << " (yours)";
        if (shows_production(p.production)) {
            *this << ", production ";
            production(p.production);
        }
        sep = "; ";
    }
    auto count = [&](std::size_t n, const char* one, const char* many) {
        if (n == 0) return;
        *this << sep << long(n) << " " << (n == 1 ? one : many);
        sep = "; ";
    };
    count(c.fleets.size(), "fleet", "fleets");
    count(c.starbases.size(), "starbase", "starbases");
    count(c.reports.size(), "report", "reports");
    count(c.changes.size(), "change since the last turn", "changes since the last turn");
    for (int i : c.notes) {
        *this << sep << "noted: ";
        ours(notes()[std::size_t(i)].text);
        sep = "; ";
    }
}

void page::map_section() {
    *this << "<section id=\"map\" aria-labelledby=\"map-h\">\n<h2 id=\"map-h\">Map</h2>\n";
    if (!src_.colors_note.empty()) {
        *this << "<p class=\"note\" id=\"colors-note\">";
        ours(src_.colors_note);
        *this << "</p>\n";
    }
    if (src_.map_png.empty()) {
        *this << "<p>The map could not be drawn: VANTOR needs planet.txt, empire.txt and colors.cfg to start up "
                 "in this folder.</p>\n</section>\n";
        return;
    }
    *this << "<p class=\"hint\" id=\"map-hint\">Every sector that holds anything is a link: hover over it or "
             "focus it to see what is there, follow it to its rows. Tab and the arrow keys move between "
             "sectors; Escape closes the tip.</p>\n"
             "<div class=\"frame\" id=\"frame\">\n<div class=\"map\" id=\"chart\" style=\"--cw:";
    across(g_.cw);
    *this << ";--ch:";
    down(g_.ch);
    *this << "\">\n<img src=\"data:image/png;base64," << base64(src_.map_png)
          << "\" width=\"640\" height=\"480\" alt=\"The galaxy map as VANTOR draws it, " << long(g_.n) << " by "
          << long(g_.n) << " sectors\">\n";
    for (const auto& [key, c] : sectors_) {
        if (!has_target(key.first, key.second)) continue;
        const cell_box b = box_of(g_, key.first, key.second);
        *this << "<a class=\"sector" << (c.changes.empty() ? "" : " changed") << "\" id=\"";
        target(key.first, key.second);
        *this << "\" href=\"#";
        if (const row_id first = first_row_written(c); first.table == 0) {
            target(key.first, key.second);
        } else {
            out_ += first.table;
            *this << long(first.index);
        }
        *this << "\" data-s=\"";
        sector(key.first, key.second);
        *this << "\" style=\"left:";
        across(b.left);
        *this << ";top:";
        down(b.top);
        if (b.right - b.left + 1 < g_.cw) {
            *this << ";width:";
            across(b.right - b.left + 1);
        }
        if (b.bottom - b.top + 1 < g_.ch) {
            *this << ";height:";
            down(b.bottom - b.top + 1);
        }
        *this << "\" aria-label=\"";
        sector_label(key, c);
        *this << "\"></a>\n";
        spill();  // a big map's targets are a third of the page
    }
    *this << "<div id=\"outline\" class=\"outline\" hidden></div>\n"
             "<div id=\"tip\" class=\"tip\" role=\"tooltip\" hidden></div>\n</div>\n</div>\n</section>\n";
}

// The id is used bare for the section and with -h for its heading; table_start() adds -t for the
// table. The navigation links use the bare form, so these ids must match those in masthead().
void page::section_start(const char* id, const char* heading, std::size_t count) {
    *this << "<section id=\"" << id << "\" aria-labelledby=\"" << id << "-h\">\n<h2 id=\"" << id << "-h\">"
          << heading << " <span class=\"count\">(" << long(count) << ")</span></h2>\n";
}

// A table's opening: caption and header row. Every column sorts; one named with a
// leading '~' holds text, every other one numbers.
void page::table_start(const char* id, const char* caption, const char* const* columns, std::size_t count,
                       bool with_notes) {
    *this << "<div class=\"scroll\" tabindex=\"0\"><table id=\"" << id << "-t\">\n<caption>" << caption
          << "</caption>\n<thead><tr>";
    for (const char* col : std::span(columns, count)) {
        if (col[0] == '~')
            *this << "<th scope=\"col\">" << (col + 1) << "</th>";
        else
            *this << "<th scope=\"col\" data-num>" << col << "</th>";
    }
    if (with_notes) notes_heading();
    *this << "</tr></thead>\n<tbody>\n";
}

void page::notes_cell(const std::string& notes_on) {
    if (notes().empty()) return;
    *this << "<td class=\"notes\">";
    ours(notes_on);
}

// Closes the table, its scroll container and the section, so it must follow an opening of all
// three. The column count must equal the number of headings, or the row that says None will not
// span the table.
void page::table_end(std::size_t rows, int columns) {
    if (rows == 0) *this << "<tr><td colspan=\"" << long(columns) << "\">None\n";
    *this << "</tbody></table></div>\n</section>\n";
}

void page::sector_cell(short x, short y, std::initializer_list<long> sort_keys) {
    *this << "<td";
    if (sort_keys.size() != 0) {
        *this << " data-v=\"";
        keys(sort_keys);
        *this << "\"";
    }
    *this << ">";
    if (has_target(x, y)) {
        *this << "<a href=\"#";
        target(x, y);
        *this << "\">";
        sector(x, y);
        *this << "</a>";
    } else {
        sector(x, y);
    }
}

void page::keys(std::initializer_list<long> values) {
    const char* sep = "";
    for (long v : values) {
        *this << sep << v;
        sep = " ";
    }
}

void page::owner(int owner, short empire) {
    if (owner == '#') {
        *this << "empire " << long(empire);
        if (const auto n = names_.find(empire); n != names_.end()) {
            *this << ", ";
            text(n->second);
        }
    } else {
        *this << (owner == 'N' ? "no owner" : "owner unknown");
    }
}

void page::fleet_table() {
    section_start("fleets", "Fleets", t_.fleets.size());
    if (t_.fleets_dropped > 0)
        *this << "<p>The fleet table holds 500 fleets; " << long(t_.fleets_dropped)
              << " more in the listing are not in it.</p>\n";
    table_start("fleets", "Your fleets, in the listing's order. Sort by a column's heading.",
                fleet_columns, true);
    for (int i = 0; i < int(t_.fleets.size()); ++i) {
        const node& f = t_.fleets[i];
        row_group(i);
        row_start('f', i);
        sector_attribute("data-s", f.xloc, f.yloc);
        if (f.xend != f.xloc || f.yend != f.yloc) sector_attribute("data-d", f.xend, f.yend);
        *this << "><td>" << long(f.number);
        sector_cell(f.xloc, f.yloc);
        *this << "<td>" << long(f.speed) << "<td>" << long(f.max_speed) << "<td>" << long(f.ROE)
              << "<td data-v=\"";
        keys({f.mission, f.time});
        *this << "\">";
        ours(mission_short_name(f.mission, f.mission == mission_join ? f.j_fleet : f.starbase));
        sector_cell(f.xend, f.yend, {f.xend, f.time, f.yend});
        *this << "<td>" << long(f.time);
        for (short ships : {f.BB, f.CA, f.DD, f.TT, f.AR, f.SC, f.ET}) {
            *this << "<td>";
            if (ships != 0) *this << long(ships);
        }
        notes_cell(notes_of_fleet(t_.notes.file, f.number));
        row_end();
    }
    table_end(t_.fleets.size(), 15 + notes_columns());
}

void page::planet_table() {
    section_start("planets", own_planets_only() ? "Your planets" : "Planets", planet_rows());
    std::string caption = own_planets_only() ? "Your planets of planet.txt that the map draws, in its order"
                                             : "Every planet of planet.txt that the map draws, in its order";
    if (t_.identity.empire && !own_planets_only()) caption += "; yours are marked \xE2\x80\x9Cyours\xE2\x80\x9D";
    caption += ".";
    *this << "<div class=\"scroll\" tabindex=\"0\"><table id=\"planets-t\">\n<caption>";
    ours(caption);
    *this << "</caption>\n<thead><tr>";
    for (const char* c : planet_columns)
        *this << (c[0] == '~' ? "<th scope=\"col\">" : "<th scope=\"col\" data-num>") << column_name(c) << "</th>";
    for (const char* c : planet_rest_columns) *this << "<th scope=\"col\">" << c << "</th>";
    notes_heading();
    *this << "</tr></thead>\n<tbody>\n";
    int row = 0;
    for (int i = 0; i < int(t_.planets.size()); ++i) {
        const planet_row& p = t_.planets[i];
        if (own_planets_only() && !is_own(p)) continue;
        row_group(row++);
        row_start('p', i);
        sector_attribute("data-s", p.x, p.y);
        if (is_own(p)) *this << " class=\"own\"";
        *this << ">";
        sector_cell(p.x, p.y);
        *this << "<td>";
        text(p.name);
        if (std::size_t(i) < ally_marks_.size() && !ally_marks_[std::size_t(i)].empty()) {
            *this << " <span class=\"tag\">";
            ours(ally_marks_[std::size_t(i)]);
            *this << "</span>";
        }
        *this << "<td data-v=\"" << long(p.owner == '#' ? p.empire : p.owner == 'N' ? 0 : -1) << "\">";
        owner(p.owner, p.empire);
        if (is_own(p)) *this << " <strong>(yours)</strong>";
        *this << (p.production.mark == 0 ? "<td>" : "<td data-v=\"-1\">");
        production(p.production);
        const auto fields = planet_rest_fields(p.rest);
        for (int c = 0; c < planet_rest_column_count; ++c) {
            *this << "<td>";
            if (c < int(fields.size())) text(fields[c]);
        }
        notes_cell(notes_of_planet(t_.notes.file, p.name));
        row_end();
    }
    table_end(std::size_t(row), 4 + planet_rest_column_count + notes_columns());
}

void page::starbase_table() {
    section_start("starbases", "Starbases", t_.starbases.size());
    if (!t_.starbases_found) *this << "<p>The listing has no STARBASES section.</p>\n";
    table_start("starbases", "Your starbases, each with its line of the listing.",
                starbase_columns);
    for (int i = 0; i < int(t_.starbases.size()); ++i) {
        const starbase& b = t_.starbases[i];
        row_group(i);
        row_start('b', i);
        sector_attribute("data-s", b.x, b.y);
        if (b.has_destination) sector_attribute("data-d", b.xend, b.yend);
        *this << "><td>" << long(i + 1);
        sector_cell(b.x, b.y);
        if (b.has_destination)
            sector_cell(b.xend, b.yend);
        else
            *this << "<td data-v=\"-32768\">none";
        *this << "<td class=\"line cols\">";
        text(line_as_said(b.text));
        row_end();
    }
    table_end(t_.starbases.size(), 4);
}

void marker_cell(html_buffer& out, const color_pairs& colors, int number) {
    out += "<td>";
    if (!has_empire_pair(number)) {
        out += "none";
        return;
    }
    const int first = colors[number - 1][0], second = colors[number - 1][1];
    out += "<span class=\"marker\" aria-hidden=\"true\" style=\"border-color:" + css_color(first) + " " +
           css_color(first) + " " + css_color(second) + " " + css_color(second) + "\">\xE2\x96\xAA</span> ";
    out += palette_names[drawn(first)];
    out += " / ";
    out += palette_names[drawn(second)];
}

// The status letter in the colour the list draws it with, the letter itself written.
void status_cell(html_buffer& out, char status) {
    const int c = status_color(status);
    out += "<td data-v=\"" + std::to_string(int(static_cast<unsigned char>(status))) +
           "\"><span class=\"status\" style=\"background:" + css_color(c) + ";color:" +
           css_color(text_color_on(c)) + "\">";
    if (status == ' ')
        out += "blank";
    else
        append_text(out, std::string_view(&status, 1));
    out += "</span>";
}

void page::empire_table() {
    section_start("empires", "Other empires", t_.empires.lines.size());
    if (!t_.empires.found) *this << "<p>The listing has no table of the other empires.</p>\n";
    if (!t_.empires.header.empty()) {
        *this << "<pre class=\"listing\" tabindex=\"0\">";
        for (const std::string& h : t_.empires.header) {
            text(line_as_said(h));
            *this << "\n";
        }
        *this << "</pre>\n";
    }
    table_start("empires",
                "The table of the empires, with each empire's status letter and the two colours of its marker. "
                "Lines of last year's figures are marked \xE2\x80\x9Clast year\xE2\x80\x9D.",
                empire_columns, true);
    int row = 0;
    for (const empire_line& e : t_.empires.lines) {
        row_group(row++);
        *this << "<tr";
        if (e.parenthesized) *this << " class=\"last-year\"";
        *this << "><td>" << long(e.number);
        status_cell(out_, e.status);
        marker_cell(out_, t_.colors, e.number);
        *this << "<td class=\"line cols\">";
        if (e.parenthesized) *this << "<span class=\"tag\">last year</span> ";
        text(line_as_said(e.text));
        notes_cell(notes_of_empire(t_.notes.file, e.number));
        row_end();
    }
    table_end(t_.empires.lines.size(), 4 + notes_columns());
}

void page::report_table() {
    section_start("reports", "Reports", t_.reports.size());
    table_start("reports",
                "The reports of the turn in the order of report.txt, each with its sector and heading, its text as "
                "the game wrote it to be read.",
                {"#", "~Sector", "~Heading", "~Report"});
    for (int i = 0; i < int(t_.reports.size()); ++i) {
        const report& r = t_.reports[i];
        row_group(i);
        row_start('r', i);
        if (r.ref.has_numbers) sector_attribute("data-s", r.ref.x, r.ref.y);
        *this << "><td>" << long(i + 1);
        if (r.ref.has_numbers)
            sector_cell(r.ref.x, r.ref.y);
        else
            *this << "<td data-v=\"-32768 -32768\">none";
        *this << "<td>";
        text(r.heading);
        *this << "<td class=\"line\">";
        const char* sep = "";
        for (const std::string& paragraph : report_paragraphs(r.lines)) {
            *this << sep;
            text(paragraph);
            sep = "\n";
        }
        row_end();
    }
    table_end(t_.reports.size(), 4);
}

// The changes since the older turn, as `vantor diff` words them, each with its sector.
void page::change_table() {
    if (!src_.changes) return;
    const turn_diff& d = *src_.changes;
    section_start("changes", "Changes", d.changes.size());
    *this << "<p>Since ";
    ours(src_.previous_title);
    *this << ". Sectors with a change are outlined in dashes on the map.</p>\n";
    for (const turn_file_kind k : d.left_out)
        *this << "<p>" << turn_file_names[k] << " is missing or unreadable in one of the two turns: what it holds "
              << "is not compared.</p>\n";
    table_start("changes", "The changes since the older turn, grouped by kind.",
                change_columns);
    for (int i = 0; i < int(d.changes.size()); ++i) {
        const change& c = d.changes[i];
        row_group(i);
        row_start('c', i);
        if (c.has_cell) sector_attribute("data-s", c.x, c.y);
        if (c.has_from) sector_attribute("data-d", c.from_x, c.from_y);
        *this << "><td>" << long(i + 1);
        if (c.has_cell)
            sector_cell(c.x, c.y);
        else
            *this << "<td data-v=\"-32768 -32768\">none";
        *this << "<td data-v=\"" << long(int(c.kind)) << "\">" << change_kind_heading(c.kind) << "<td class=\"line\">";
        text(change_line(with_owner_names(c, names_)));
        if (!c.note.empty()) {
            *this << " <span class=\"tag\">noted: ";
            ours(c.note);
            *this << "</span>";
        }
        if (c.has_from)
            sector_cell(c.from_x, c.from_y);
        else
            *this << "<td>";
        row_end();
    }
    table_end(d.changes.size(), 5);
}

// Every note of the notes file, in its order, with the sector it stands on where it has one.
void page::notes_section() {
    section_start("notes", "Notes", notes().size());
    *this << "<p>From " << notes_file_name << ".</p>\n";
    if (!t_.notes.file.unread.empty())
        *this << "<p>" << long(t_.notes.file.unread.size())
              << " lines of the file are not notes: they are kept as they are and not shown.</p>\n";
    table_start("notes", "Your notes on sectors, fleets, planets and empires, in the file's order.", note_columns);
    for (int i = 0; i < int(notes().size()); ++i) {
        const note& n = notes()[i];
        sector_key at;
        const bool placed = note_sector(t_, n, at);
        row_group(i);
        row_start('n', i);
        if (placed) sector_attribute("data-s", at.first, at.second);
        *this << "><td>" << long(i + 1);
        if (placed)
            sector_cell(at.first, at.second);
        else
            *this << "<td data-v=\"-32768 -32768\">none";
        *this << "<td>" << note_kind_word(n.kind) << " ";
        ours(note_key(n));
        *this << "<td class=\"line\">";
        ours(n.text);
        row_end();
    }
    table_end(notes().size(), 4);
}

void page::profile_section() {
    *this << "<section id=\"profile\" aria-labelledby=\"profile-h\">\n<h2 id=\"profile-h\">Profile</h2>\n";
    if (t_.profile.empty()) {
        *this << "<p>The listing has no profile.</p>\n";
    } else {
        *this << "<pre class=\"listing\" tabindex=\"0\">";
        for (const std::string& line : t_.profile) {
            text(line_as_said(line));
            *this << "\n";
        }
        *this << "</pre>\n";
    }
    *this << "</section>\n";
}

bool page::write() {
    head();
    masthead();
    if (has(report_part::map)) map_section();
    if (src_.game) {
        if (written_) written_ = write_(out_.view());
        out_.clear();
        if (written_) written_ = write_game_sections(*src_.game, write_);
    }
    *this << "<div id=\"tables\" tabindex=\"-1\">\n";
    if (has(report_part::changes)) change_table();
    if (!notes().empty()) notes_section();
    if (has(report_part::fleets)) fleet_table();
    if (has_planets()) planet_table();
    if (has(report_part::starbases)) starbase_table();
    if (has(report_part::empires)) empire_table();
    if (has(report_part::reports)) report_table();
    if (has(report_part::profile)) profile_section();
    *this << "</div>\n</main>\n<script>" << report_script << "</script>\n";
    if (src_.game) *this << "<script>" << game_script << "</script>\n";
    *this << "</body>\n</html>\n";
    if (written_ && !out_.empty()) written_ = write_(out_.view());
    return written_;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for full white; the three weights
// add up to 1.
double luminance(int palette_index) {
    const std::uint32_t rgb = palette_rgb[drawn(palette_index)];
    auto channel = [](unsigned v) {
        const double c = v / 255.0;
        // Undoes the sRGB curve, which is a straight line near black and a power above it. A
        // channel of 10 is about 0.0392 and takes the line; 11 is about 0.0431 and takes the
        // power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 255) + 0.7152 * channel((rgb >> 8) & 255) + 0.0722 * channel(rgb & 255);
}

}  // namespace

// The empire number is read only for '#', so callers may pass any value with other owners.
std::string owner_text(int owner, short empire) {
    if (owner == '#') return "empire " + std::to_string(empire);
    if (owner == 'N') return "no owner";
    return "owner unknown";
}

// The larger luminance goes on top, so the order of the arguments does not matter and the result
// is at least 1. The 0.05 also keeps the divisor above zero: luminances 1 and 0 give 1.05 / 0.05 =
// 21.
double contrast_ratio(int a, int b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tie goes to black. With black at luminance 0 and white at 1, a background of 0.5 gives 11
// against about 1.9, so black; the choice turns to white below about 0.18.
int text_color_on(int palette_index) {
    return contrast_ratio(palette_index, BLACK) >= contrast_ratio(palette_index, WHITE) ? BLACK : WHITE;
}

const report_part_name report_part_names[9] = {
    {report_part::map, "map"},           {report_part::changes, "changes"},     {report_part::fleets, "fleets"},
    {report_part::own_planets, "own-planets"}, {report_part::planets, "planets"}, {report_part::starbases, "starbases"},
    {report_part::empires, "empires"},   {report_part::reports, "reports"},     {report_part::profile, "profile"},
};

bool write_turn_report(const report_source& source, const std::function<bool(std::string_view)>& write) {
    return page(source, write).write();
}

std::string turn_report_html(const report_source& source) {
    std::string html;
    write_turn_report(source, [&html](std::string_view piece) {
        html += piece;
        return true;
    });
    return html;
}

}  // namespace vantor
