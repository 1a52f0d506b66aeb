/*
 * Turns the records of one map sector into text, and finds a sector from what a player types.
 * describe_sector gives each record a line through a formatter for its kind, and sector_json wraps
 * those same groups and adds the notes; sector_line builds its shorter summary on its own. Turn
 * file text stays in code page 437 through the formatters and is converted at the edge, by the
 * JSON writer or by cp437_to_utf8 for the title and the name search.
 */
#include "app/inspector.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "data/missions.h"
#include "fleet/fleet_list.h"
#include "turn/json_writer.h"
#include "turn/records.h"

namespace vantor {

namespace {

// A line as the file held it, without its line end and trailing blanks.
std::string trimmed(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r' || line[end - 1] == ' ')) --end;
    // Leading blanks go as well. A line of nothing but blanks comes out empty, which report_line
    // and find_sector test for.
    std::size_t begin = 0;
    while (begin < end && line[begin] == ' ') ++begin;
    return std::string(line.substr(begin, end - begin));
}

std::string owner_text(const planet_row& p) {
    if (p.owner == '#') return "empire #" + std::to_string(p.empire);
    if (p.owner == 'N') return "no owner";
    return "owner unknown";
}

// A mark of 0 means that value holds a number; '*' and '?' are shown in its place, and any other
// mark reads as no maximum.
std::string production_text(const max_production& p) {
    if (p.mark == 0) return "max production " + std::to_string(p.value);
    if (p.mark == '*' || p.mark == '?') return std::string("max production ") + char(p.mark);
    return "no max production";
}

// The columns after Max Prod, as planet.txt's headings name them.
constexpr const char* row_field_names[] = {"year seen", "ARs", "GBs", "current production", "stored points",
                                           "year scouted"};

// Each of the row's further columns with its name, so a screen reader says what each
// number is; a column past the named ones as it stands.
std::string named_fields(std::string_view rest) {
    std::string text;
    std::size_t field = 0, at = 0;
    // A run of blanks counts as one gap: in "12  3" the second blank gives end == at, adds nothing
    // and leaves field alone, so 3 is still named "ARs". The last column finds no blank, so end is
    // the size and at passes it.
    while (at < rest.size()) {
        const std::size_t end = std::min(rest.find(' ', at), rest.size());
        if (end > at) {
            std::string part(rest.substr(at, end - at));
            if (field < std::size(row_field_names)) part = std::string(row_field_names[field]) + " " + part;
            text += ", " + part;
            ++field;
        }
        at = end + 1;
    }
    return text;
}

std::string planet_line(const planet_row& p) {
    return trimmed(p.name) + ": " + owner_text(p) + ", " + production_text(p.production) + named_fields(trimmed(p.rest));
}

std::string ships_text(const node& f) {
    const struct {
        const char* name;
        short count;
    } ships[] = {{"BB", f.BB}, {"CA", f.CA}, {"DD", f.DD}, {"TT", f.TT}, {"AR", f.AR}, {"SC", f.SC}, {"ET", f.ET}};
    std::string text;
    // Zero counts are left out: two BB and one SC give "BB=2 SC=1".
    for (const auto& s : ships)
        if (s.count != 0) text += (text.empty() ? "" : " ") + std::string(s.name) + "=" + std::to_string(s.count);
    return text.empty() ? "no ships" : text;
}

std::string travel_time_text(short time) {
    if (time < 1) return "travel time None";
    return std::to_string(time) + (time == 1 ? " year" : " years");
}

std::string fleet_line(const node& f) {
    // mission_short_name takes one number besides the mission: starbase for a guard, j_fleet for a
    // join, 0 for the rest.
    const int number = f.mission == mission_guard_starbase ? f.starbase : f.mission == mission_join ? f.j_fleet : 0;
    std::string line = "Fleet " + std::to_string(f.number) + ": " + mission_short_name(f.mission, number) + ", " +
                       ships_text(f);
    if (f.mission != mission_none)
        line += ", to (" + std::to_string(f.xend) + "," + std::to_string(f.yend) + "), " + travel_time_text(f.time);
    return line;
}

std::string report_line(const report& r) {
    std::string line;
    for (const std::string_view l : r.lines) {
        const std::string t = trimmed(l);
        // Blank lines are dropped before the separator is added, so none leaves an empty piece
        // between two slashes.
        if (!t.empty()) line += (line.empty() ? "" : " / ") + t;
    }
    return line;
}

// A whole number, alone, with an ordinal suffix or after '#'; false otherwise.
bool fleet_number(const std::string& what, int& number) {
    std::size_t i = what[0] == '#' ? 1 : 0;
    const std::size_t digits = i;
    number = 0;
    // The limit keeps number within int, at 999999 or less. Digits left over fall into the suffix
    // and fail there: 1234567 stops at 123456 and leaves "7".
    for (; i < what.size() && std::isdigit(static_cast<unsigned char>(what[i])) && number < 100000; ++i)
        number = number * 10 + (what[i] - '0');
    if (i == digits) return false;
    const std::string suffix = what.substr(i);
    return suffix.empty() || suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th";
}

bool sector_text(const std::string& what, map_cell& cell) {
    int x = 0, y = 0, *n = &x;
    bool digits = false, comma = false;
    // n points at the coordinate being read. In "(12, 7)" the digits make x 12, the comma moves n
    // to y and clears digits, so that a number must follow it, and 7 makes y.
    for (char c : what) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            *n = *n * 10 + (c - '0');
            // Checked at each digit, so neither the int here nor the short it is cast to below can
            // overflow.
            if (*n > 9999) return false;
            digits = true;
        } else if (c == ',' && !comma && digits) {
            comma = true;
            digits = false;
            n = &y;
        } else if (c != ' ' && c != '(' && c != ')') {
            return false;
        }
    }
    if (!comma || !digits) return false;
    cell = {short(x), short(y)};
    return true;
}

std::string lower(std::string s) {
    // The cast matters for bytes of 128 and up, where char may be negative and std::tolower
    // undefined.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A title holds a few words of a note; the inspector shows it whole.
constexpr std::size_t title_note_words = 5;

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string sector_line(const sector_records& r) {
    std::string line = "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")";
    if (!r.planets.empty()) {
        const planet_row& p = *r.planets.front();
        const max_production& m = p.production;
        line += " " + cp437_to_utf8(trimmed(p.name)) + " " +
                (p.owner == '#' ? "#" + std::to_string(p.empire) : p.owner == 'N' ? "unowned" : "?");
        // Any other mark adds nothing here, where the planet's line in describe_sector says "no
        // max production".
        if (m.mark == 0) line += " " + std::to_string(m.value);
        else if (m.mark == '*' || m.mark == '?') line += std::string(" ") + char(m.mark);
    }
    const struct {
        std::size_t n;
        const char *one, *many;
    } counts[] = {{r.fleets.size(), "fleet", "fleets"},
                  {r.starbases.size(), "starbase", "starbases"},
                  {r.reports.size(), "report", "reports"}};
    for (const auto& c : counts)
        if (c.n > 0) line += " \xc2\xb7 " + counted(c.n, c.one, c.many);  // a middle dot, in UTF-8
    if (!r.notes.empty()) line += " \xc2\xb7 noted: " + first_words(r.notes.front()->text, title_note_words);
    return line;
}

std::vector<inspector_group> describe_sector(const sector_records& r) {
    std::vector<inspector_group> groups;
    // line_of is any callable that takes one record, so another kind needs only one more call
    // below. An empty kind adds no heading. The heading is kept as a bare pointer and must outlive
    // the groups, as these literals do.
    auto group = [&](const char* heading, auto& records, auto line_of) {
        if (records.empty()) return;
        inspector_group g{heading, {}};
        for (const auto* rec : records) g.lines.push_back(line_of(*rec));
        groups.push_back(std::move(g));
    };
    group("Planets", r.planets, planet_line);
    group("Fleets", r.fleets, fleet_line);
    group("Starbases", r.starbases, [](const starbase& s) { return trimmed(s.text); });
    group("Reports", r.reports, report_line);
    return groups;
}

std::string sector_json(const sector_records& r) {
    json_writer json;
    json.begin_object().key("x").number(r.x).key("y").number(r.y).key("groups").begin_array();
    for (const inspector_group& g : describe_sector(r)) {
        json.begin_object().key("heading").text(g.heading).key("lines").begin_array();
        for (const std::string& line : g.lines) json.text(line);
        json.end_array().end_object();
    }
    json.end_array().key("notes").begin_array();
    // The key and text of a note go through utf8_text because they are UTF-8 already; text is for
    // the turn files' bytes.
    for (const note* n : r.notes)
        json.begin_object()
            .key("kind")
            .text(note_kind_word(n->kind))
            .key("key")
            .utf8_text(note_key(*n))
            .key("text")
            .utf8_text(n->text)
            .end_object();
    return json.end_array().end_object().str();
}

bool find_sector(const turn_model& turn, const std::string& what, map_cell& cell) {
    const std::string text = trimmed(what);
    if (text.empty()) return false;
    // The readings are tried in this order: coordinates, fleet number, planet name. Coordinates
    // are not looked up in the turn. Text that reads as a fleet number is settled there, so "12"
    // with no such fleet gives false without a try at the planet names.
    if (sector_text(text, cell)) return true;
    int number = 0;
    if (fleet_number(text, number)) {
        for (const node& f : turn.fleets)
            if (f.number == number) {
                cell = {f.xloc, f.yloc};
                return true;
            }
        return false;
    }
    const std::string name = lower(text);
    for (const planet_row& p : turn.planets)
        if (lower(cp437_to_utf8(trimmed(p.name))) == name) {
            cell = {p.x, p.y};
            return true;
        }
    return false;
}

int sector_distance(map_cell a, map_cell b) {
    // fleet_range measures from a point to a fleet, so b stands in as a zeroed node with only its
    // position set.
    node at{};
    at.xloc = b.x;
    at.yloc = b.y;
    return fleet_range(a.x, a.y, at);
}

}  // namespace vantor
