// The fleet table and its loader, load_array, reading the listing step by step.
// Three things the listing itself does not settle:
// - scouting: "Scout Sector (" and "Scout System (" differ in their eighth character, so
//   after the first two characters five are skipped and the eighth is read: 'e' gives
//   10 (Sector), anything else 11 (System);
// - more than 500 fleets: the rest are read but not stored, and one line on standard
//   error says how many were dropped;
// - the end of the file: every step stops there; the fleets whose entries were read up
//   to their closing rule line are kept, a fleet cut short is not, and nothing is said.
#include "data/fleet.h"

#include <cstring>
#include <string>

#include "data/turn_file.h"
#include "platform/console.h"
#include "shell/vantor.h"

namespace vantor {

namespace {

constexpr int line_size = 81;  // the reader's whole-line buffer
constexpr int box_rule = 0xC4;
constexpr int box_block = 0xDB;

// The first line of the FLEETS banner in box style: the top row of "FLEETS" in block letters.
constexpr char fleets_banner[] = "\xDB\xDF\xDF\x20\xDB\x20\x20\x20\xDB\xDF\xDF\x20\xDB\xDF\xDF\x20"
                                 "\xDF\xDF\xDB\xDF\xDF\x20\xDB\xDF\xDF";
static_assert(sizeof fleets_banner - 1 == 25);
constexpr char fleets_title[] = "* FLEETS *";

bool is_rule(const char* line) {
    const int c = static_cast<unsigned char>(line[0]);
    return c == box_rule || c == '-';
}

// The reading steps; each is false when the end of the file comes first.
struct listing {
    turn_file& f;

    bool next(int& c) {
        c = f.get_char();
        return c != end_of_file;
    }

    // Characters up to and including c.
    bool upto(int c) {
        for (int g; next(g);)
            if (g == c) return true;
        return false;
    }

    // A "%d" scan: the number is stored when there is one; without one, nothing is
    // stored and the reading goes on.
    bool number(short& field) {
        short v;
        if (f.scan_int(v)) {
            field = v;
            return true;
        }
        return !f.at_end();
    }

    // Whole lines until one whose first character is 0xC4 or '-'.
    bool rule_line() {
        char line[line_size];
        while (f.read_line(line, line_size))
            if (is_rule(line)) return true;
        return false;
    }

    // Whole lines until one whose first n characters are these (a shorter line never matches).
    bool line_beginning(const char* text, std::size_t n) {
        char line[line_size];
        while (f.read_line(line, line_size))
            if (std::strlen(line) >= n && std::memcmp(line, text, n) == 0) return true;
        return false;
    }

    static short* ship_field(node& n, int type) {
        switch (type) {
            case 'B': return &n.BB;
            case 'C': return &n.CA;
            case 'D': return &n.DD;
            case 'A': return &n.AR;
            case 'T': return &n.TT;
            case 'S': return &n.SC;
            case 'E': return &n.ET;
            default: return nullptr;
        }
    }

    // Step 7: location, cell, speeds and ROE.
    bool position(node& n) {
        int c;
        if (!upto('S') || !next(c)) return false;
        n.loc = c == 'o' ? 1 : 0;
        if (!upto('(') || !number(n.xloc) || !next(c) || !number(n.yloc)) return false;
        for (short* field : {&n.speed, &n.max_speed, &n.ROE})
            if (!upto(':') || !number(*field)) return false;
        return true;
    }

    // Step 8: the ship list after "Contents:".
    bool ships(node& n) {
        int c, type;
        if (!upto(':') || !next(c) || !next(c) || !next(type)) return false;
        for (;;) {
            if (short* field = ship_field(n, type))
                if (!next(c) || !next(c) || !number(*field)) return false;
            if (!next(c)) return false;
            if (c == '\n') return true;
            if (!next(c) || !next(type)) return false;
            if (type == '\n') return true;
        }
    }

    // Step 9: the mission code from the first characters of the mission line.
    bool mission(node& n) {
        int first, c;
        do {
            if (!next(first)) return false;
        } while (first == ' ');
        switch (first) {
            case 'N':
                n.mission = 0;
                n.xend = n.xloc;
                n.yend = n.yloc;
                return true;
            case 'M': n.mission = 1; return true;
            case 'P': n.mission = 3; return true;
            case 'I': n.mission = 7; return true;
            case 'V': n.mission = 9; return true;
            case 'C': n.mission = 12; return true;
            case 'R': n.mission = 14; return true;
            case 'B':
                if (!next(c)) return false;
                n.mission = c == 'o' ? 6 : 8;
                return true;
            case 'G':  // "Guard Starbase 5 now ..." or "Guard/blockade world ..."
                f.skip(4);
                if (!next(c)) return false;
                if (c != ' ') {
                    n.mission = 5;
                    return true;
                }
                n.mission = 4;
                f.skip(9);
                return number(n.starbase);
            case 'J':  // "Join 7th Fleet now in Sector (..."
                n.mission = 13;
                return upto(' ') && number(n.j_fleet);
            default:  // "Seek ...", "SALVAGE ...", "Scout Sector (" or "Scout System ("
                if (!next(c)) return false;
                if (c == 'e' || c == 'A') {
                    n.mission = c == 'e' ? 2 : 15;
                    return true;
                }
                f.skip(5);
                if (!next(c)) return false;
                n.mission = c == 'e' ? 10 : 11;
                return true;
        }
    }

    // Steps 10 and 11: the destination and the travel time.
    bool destination(node& n) {
        int c;
        if (n.mission != 0 &&
            (!upto('(') || !number(n.xend) || !next(c) || !number(n.yend) || !upto(':')))
            return false;
        int second;
        if (!next(c) || !next(second)) return false;
        if (second != 'N') {
            f.step_back();
            if (!number(n.time)) return false;
        }
        return true;
    }

    // Steps 7 to 12: one fleet entry, up to and including its closing rule line.
    bool entry(node& n) { return position(n) && ships(n) && mission(n) && destination(n) && rule_line(); }
};

}  // namespace

fleet_load read_fleets(turn_file& file, fleet_table& fleet) {
    for (node& n : fleet) n = node{};
    fleet_load result;
    listing in{file};

    // Step 3: the style, by the first rule line.
    char line[line_size];
    bool dash_style = false;
    for (;;) {
        if (!file.read_line(line, line_size)) return result;
        if (is_rule(line)) {
            dash_style = line[0] == '-';
            break;
        }
    }
    // Steps 4 and 5: the FLEETS title or banner, then the rule under it.
    const bool found = dash_style ? in.line_beginning(fleets_title, sizeof fleets_title - 1)
                                  : in.line_beginning(fleets_banner, sizeof fleets_banner - 1);
    if (!found || !in.rule_line()) return result;

    // Step 6: the first fleet's number; without one the section has no fleets.
    short number = 0;
    if (!file.scan_int(number)) return result;
    for (int i = 0;; ++i) {
        node n{};
        n.number = number;
        if (!in.entry(n)) return result;  // cut short by the end of the file: not kept
        if (i < max_fleets) {
            fleet[i] = n;
            result.loaded = i + 1;
        } else {
            ++result.dropped;
        }
        // Step 13: the next number (kept from before when none follows), then one character.
        file.scan_int(number);
        const int c = file.get_char();
        if (c == end_of_file || c == box_block || c == '*') return result;
    }
}

void load_array(fleet_table& fleet) {
    for (node& n : fleet) n = node{};
    turn_file file;
    if (!file.open("empire.txt")) error("init", 175);
    const fleet_load loaded = read_fleets(file, fleet);
    file.close();
    if (loaded.dropped > 0) {
        const std::string count = std::to_string(loaded.dropped);
        console_warn("vantor: empire.txt lists more than " + std::to_string(max_fleets) + " fleets: " + count +
                     (loaded.dropped == 1 ? " fleet" : " fleets") + " after the " + std::to_string(max_fleets) +
                     "th " + (loaded.dropped == 1 ? "was" : "were") + " not loaded\n");
    }
}

void write_fleet_csv(std::ostream& out, const fleet_table& fleet) {
    out << "number,loc,xloc,yloc,speed,max_speed,ROE,BB,CA,DD,AR,TT,SC,ET,mission,j_fleet,starbase,"
           "xend,yend,time,range\n";
    for (const node& n : fleet) {
        if (n.number == 0) break;
        const short fields[] = {n.number, n.loc,  n.xloc,    n.yloc,     n.speed,    n.max_speed, n.ROE,
                                n.BB,     n.CA,   n.DD,      n.AR,       n.TT,       n.SC,        n.ET,
                                n.mission, n.j_fleet, n.starbase, n.xend, n.yend, n.time, n.range};
        for (std::size_t k = 0; k < std::size(fields); ++k) out << (k ? "," : "") << fields[k];
        out << '\n';
    }
}

}  // namespace vantor
