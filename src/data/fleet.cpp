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

#include <filesystem>
#include <set>
#include <string>

#include "data/listing.h"
#include "data/missions.h"
#include "data/turn_file.h"
#include "platform/console.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// The reading steps; each is false when the end of the file comes first.
struct entry_reader {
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

    // The location, the cell, the speeds and the ROE.
    bool position(node& n) {
        int c;
        if (!upto('S') || !next(c)) return false;
        n.loc = c == 'o' ? 1 : 0;
        if (!upto('(') || !number(n.xloc) || !next(c) || !number(n.yloc)) return false;
        for (short* field : {&n.speed, &n.max_speed, &n.ROE})
            if (!upto(':') || !number(*field)) return false;
        return true;
    }

    // The ship list after "Contents:".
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

    // The mission code from the first characters of the mission line.
    bool mission(node& n) {
        int first, c;
        do {
            if (!next(first)) return false;
        } while (first == ' ');
        switch (first) {
            case 'N':
                n.mission = mission_none;
                n.xend = n.xloc;
                n.yend = n.yloc;
                return true;
            case 'M': n.mission = mission_move; return true;
            case 'P': n.mission = mission_patrol; return true;
            case 'I': n.mission = mission_invade; return true;
            case 'V': n.mission = mission_view; return true;
            case 'C': n.mission = mission_colonize; return true;
            case 'R': n.mission = mission_rendezvous; return true;
            case 'B':
                if (!next(c)) return false;
                n.mission = c == 'o' ? mission_bombard : mission_blitz;
                return true;
            case 'G':  // "Guard Starbase 5 now ..." or "Guard/blockade world ..."
                f.skip(4);
                if (!next(c)) return false;
                if (c != ' ') {
                    n.mission = mission_guard_world;
                    return true;
                }
                n.mission = mission_guard_starbase;
                f.skip(9);
                return number(n.starbase);
            case 'J':  // "Join 7th Fleet now in Sector (..."
                n.mission = mission_join;
                return upto(' ') && number(n.j_fleet);
            default:  // "Seek ...", "SALVAGE ...", "Scout Sector (" or "Scout System ("
                if (!next(c)) return false;
                if (c == 'e' || c == 'A') {
                    n.mission = c == 'e' ? mission_seek_home : mission_salvage;
                    return true;
                }
                f.skip(5);
                if (!next(c)) return false;
                n.mission = c == 'e' ? mission_scout_sector : mission_scout_system;
                return true;
        }
    }

    // The destination and the travel time.
    bool destination(node& n) {
        int c;
        if (n.mission != mission_none &&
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

    // One fleet entry, up to and including its closing rule line.
    bool entry(node& n) { return position(n) && ships(n) && mission(n) && destination(n) && skip_to_rule_line(f); }
};

}  // namespace

fleet_load read_fleets(turn_file& file, std::span<node> fleet) {
    for (node& n : fleet) n = node{};
    fleet_load result;
    entry_reader in{file};

    listing_style style;
    if (!read_style_by_rule_line(file, style) || !find_section(file, fleets_section, style) ||
        !skip_to_rule_line(file))
        return result;

    // The first fleet's number; without one the section has no fleets.
    short number = 0;
    if (!file.scan_int(number)) return result;
    for (int i = 0;; ++i) {
        node n{};
        n.number = number;
        if (!in.entry(n)) return result;  // cut short by the end of the file: not kept
        if (std::size_t(i) < fleet.size()) {
            fleet[i] = n;
            result.loaded = i + 1;
        } else {
            ++result.dropped;
        }
        // The next number (kept from before when none follows), then one character: the
        // first of the next section's banner or title ends the fleets.
        file.scan_int(number);
        const int c = file.get_char();
        if (c == end_of_file || c == box_block || c == '*') return result;
    }
}

bool load_array(fleet_table& fleet) {
    for (node& n : fleet) n = node{};
    turn_file file;
    if (!file.open("empire.txt")) return false;
    const fleet_load loaded = read_fleets(file, fleet);
    file.close();
    say_fleets_dropped("empire.txt", find_turn_file("empire.txt"), loaded.dropped);
    return true;
}

void say_fleets_dropped(const std::string& name, const std::string& path, int dropped) {
    if (dropped <= 0) return;
    // Known by where it really is: the same file reached by another path is not said again.
    static std::set<std::string> said;
    std::error_code ec;
    const std::string where = fs::weakly_canonical(path, ec).string();
    if (!said.insert(ec ? path : where).second) return;
    const std::string count = std::to_string(dropped);
    console_warn("vantor: " + name + " lists more than " + std::to_string(max_fleets) + " fleets: " + count +
                 (dropped == 1 ? " fleet" : " fleets") + " after the " + std::to_string(max_fleets) + "th " +
                 (dropped == 1 ? "was" : "were") + " not loaded\n");
}

int fleet_count(std::span<const node> fleet) {
    int n = 0;
    while (std::size_t(n) < fleet.size() && fleet[std::size_t(n)].number != 0) ++n;
    return n;
}

}  // namespace vantor
