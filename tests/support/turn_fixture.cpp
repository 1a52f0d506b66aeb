/*
 * Builds the text of a turn's files from a turn_fixture, then hands the same bytes on as a parsed
 * model, a CSV table or a folder on disk. The listing, planet and report builders compose their
 * text with plain LF and pass it through line_ends last, so the fixture's crlf flag decides every
 * line end in one place. bytes_of gathers the three texts, and both model_of and write_turn start
 * from it, so a parsed fixture and a written one agree.
 */
#include "support/turn_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace vantor::test {

namespace {

// Drops each CR before adding its own, so pieces that already end in CR LF are not doubled:
// "a\r\nb\n" becomes "a\r\nb\r\n" with crlf set and "a\nb\n" without.
std::string line_ends(const std::string& text, bool crlf) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n' && crlf) out += '\r';
        out += c;
    }
    return out;
}

std::string rule(const turn_fixture& t) { return listing_rule(t.box ? listing_style::box : listing_style::dash); }

// In the box style a name other than FLEETS or STARBASES gets the YOUR PROFILE rows, so a new
// section needs a branch of its own here.
std::string banner(const turn_fixture& t, const std::string& name) {
    if (!t.box) return section_banner(listing_style::dash, name);
    if (name == "FLEETS") return section_banner(listing_style::box, name);
    if (name == "STARBASES")
        return "\xDB\xDF\xDF\x20\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDC\x20\xDB"
               "\xDF\xDF\xDB\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\n\xDB\n\xDB\n";
    // YOUR PROFILE
    return "\xDB\x20\x20\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\x20\x20\xDB\x20\xDB\xDF\xDF\xDB\x20\x20\x20\x20\x20\xDB\xDF\xDF"
           "\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\xDB\x20\xDB\xDF\xDF\x20\xDB\x20\xDB\x20\x20\x20\xDB\xDF\xDF\n\xDB\n\xDB\n";
}

}  // namespace

std::string empire_txt(const turn_fixture& t) {
    const std::string id = std::to_string(t.empire);
    std::string text = (t.box ? "\xDB\xDB\xDB\n" : "") + std::string("* Test Empire (#") + id + ")  Turn 7  Year " +
                       std::to_string(t.year) + " *\n\n" + banner(t, "YOUR PROFILE");
    if (!t.box) text += "================\n";
    // Eight lines before the profile's first: the box banner's two more rows take the
    // place of the title's underline and the blank line after "this year".
    text += "\n" + rule(t) + "Empire #" + id + ":  TEST EMPIRE\n\n" + rule(t) + "  this year\n" + (t.box ? "" : "\n");
    for (const std::string& line : t.profile) text += line + "\n";
    text += rule(t) + "\n" + banner(t, "FLEETS") + rule(t);
    for (const fleet_entry& f : t.fleets) text += fleet_entry_text(f) + rule(t);
    text += "\n" + banner(t, "STARBASES") + "ID  Location  Destination\n" + rule(t);
    // Starbase IDs come from the position in the list, so reordering t.starbases renumbers them.
    int id_number = 1;
    for (const fixture_starbase& s : t.starbases) {
        char line[96];
        std::snprintf(line, sizeof line, "%2d    (%d,%d)    (%d,%d)\n", id_number++, s.x, s.y, s.xend, s.yend);
        text += line;
    }
    text += rule(t) + "\nNOTE: Previous Year's Information is Parenthesized.\nStatus:\n  #  Empire\n  =  ====\n";
    int number = 1;
    for (const std::string& e : t.empires) {
        // Each entry needs its colon: the name is what precedes it, the status the single
        // character after it. "Orlan:E" gives number 1, the name padded to 66 columns, and E at
        // offset 72; a longer name would push the status to the right.
        const std::size_t colon = e.find(':');
        char line[96];
        std::snprintf(line, sizeof line, "%3d  %-66s %c\n", number++, e.substr(0, colon).c_str(), e[colon + 1]);
        text += line;
    }
    text += rule(t);
    return line_ends(text, t.crlf);
}

std::string planet_txt(const turn_fixture& t) {
    // The head lists one fixed planet whatever the fixture holds; t.planets appear only after the
    // "(Coordinates)" line.
    std::string text = "TOTAL PLANET DATABASE, empire #" + std::to_string(t.empire) + "  Year " + std::to_string(t.year) +
                       "\n X,Y   Planet Name           Owner\n 1, 1  Known\n\n Planets known\n(Coordinates)\n";
    for (const fixture_planet& p : t.planets) {
        char line[128];
        // The widths fix the columns: name at offset 7, owner at 29, production right-aligned in
        // 36 to 39. A name over 22 characters would shift all that follows it.
        std::snprintf(line, sizeof line, "%2d,%2d  %-22s%-7s%4s 3001\n", p.x, p.y, p.name.c_str(), p.owner.c_str(),
                      p.production.c_str());
        text += line;
    }
    return line_ends(text, t.crlf);
}

std::string report_txt(const turn_fixture& t) {
    std::string text = "Reports for Year " + std::to_string(t.year) + "\n\n";
    for (const std::string& r : t.reports) {
        // The first space ends the sector, so the coordinates must hold none: "(3,4) first"
        // becomes "Report in Sector (3,4)" and " -first".
        const std::size_t space = r.find(' ');
        text += "Report in Sector " + r.substr(0, space) + "\n -" + r.substr(space + 1) + "\n\n";
    }
    return line_ends(text, t.crlf);
}

turn_bytes bytes_of(const turn_fixture& t) {
    turn_bytes b;
    b.files[empire_file] = empire_txt(t);
    b.files[planet_file] = planet_txt(t);
    b.files[report_file] = report_txt(t);
    return b;
}

turn_model model_of(const turn_fixture& t) { return build_turn(bytes_of(t)); }

std::string csv_export(const turn_model& t, export_table table) {
    std::ostringstream out;
    write_export(out, t, table, output_format::csv);
    return out.str();
}

std::string csv_export(turn_file_kind kind, const std::string& bytes, export_table table) {
    turn_bytes b;
    b.files[kind] = bytes;
    return csv_export(build_turn(b), table);
}

void write_turn(const turn_fixture& t, const std::string& folder) {
    std::filesystem::create_directories(folder);
    const turn_bytes b = bytes_of(t);
    // Kinds that bytes_of left unset get no file. Binary mode keeps the line ends exactly as
    // line_ends made them.
    for (int k = 0; k < turn_file_kind_count; ++k)
        if (b.files[k]) std::ofstream(folder + "/" + turn_file_names[k], std::ios::binary) << *b.files[k];
    std::ofstream(folder + "/colors.cfg", std::ios::binary) << read_file(source_path("examples/demo/colors.cfg"));
}

turn_fixture base_turn() {
    turn_fixture t;
    // Order matters to callers that change planets by index. The two planets at (9,9) give one
    // cell with two entries, and the owners cover the player, rivals, "N" and "?".
    t.planets = {{3, 4, "Home", "#4", "100"}, {5, 6, "Rival", "#2", "50"}, {7, 8, "Wild", "N", "*"},
                 {9, 9, "Twin A", "#3", "20"}, {9, 9, "Twin B", "?", "?"}};
    fleet_entry first;
    first.number = 1;
    first.x = 3, first.y = 4;
    first.ships = "BB=2  CA=1";
    fleet_entry second;
    second.number = 2;
    second.x = 5, second.y = 6;
    second.ships = "SC=1";
    second.mission = "Move to System (7,8);  Travel Time: 2 years";
    t.fleets = {first, second};
    t.starbases = {{3, 4, 3, 4}, {5, 6, 7, 8}};
    // Empires are numbered by position, so the player's own must stay fourth to match the default
    // empire 4; the space after its colon leaves its status blank.
    t.empires = {"Orlan:E", "Tessary:N", "Kethri:A", "Test Empire: "};
    t.profile = {"Planets owned ....  1", "Score ...........  12"};
    t.reports = {"(3,4) first", "(5,6) second"};
    return t;
}

}  // namespace vantor::test
