#pragma once
// The turn report: one self-contained HTML file that holds the exact map (the PNG of
// `--render`, as a data URI), a focusable target over every sector that holds
// anything, and every table of the turn. It asks for nothing over the network: its
// style and script are inline, and its policy forbids every other source.
#include <functional>
#include <string>
#include <string_view>

#include "turn/diff.h"
#include "turn/merge.h"
#include "turn/turn.h"

namespace vantor {

// The parts a report can hold, as --sections names them. Own planets alone gives the
// planet table with the player's planets only.
enum class report_part { map, changes, fleets, own_planets, planets, starbases, empires, reports, profile };
struct report_part_name {
    report_part part;
    const char* name;
};
extern const report_part_name report_part_names[9];
constexpr unsigned part_bit(report_part p) { return 1u << int(p); }
constexpr unsigned all_report_parts = (1u << 9) - 1;

struct game_source;

struct report_source {
    const turn_model& turn;
    std::string_view map_png;  // the bytes `--render` writes for this turn
    std::string_view title;    // a name for the turn when it states no identity (its folder)
    // The changes since an older turn, as `vantor diff` finds them; none without one.
    const turn_diff* changes = nullptr;
    std::string_view previous_title = {};  // what the older turn is called
    unsigned parts = all_report_parts;     // part_bit of each part written
    // Said above the map when the map's colours are not the folder's own.
    std::string_view colors_note = {};
    // The rows of a merged turn's merge.csv: the planets that came from an ally (another
    // empire than the turn's) are marked "seen by empire 3 in 3011".
    const std::vector<merged_row>* merged = nullptr;
    // A history's report: the game's standings and timeline too.
    const game_source* game = nullptr;
};

// The player's notes (turn.notes) show in the map's tips and targets, in a notes column
// of the fleets, planets and empires tables, beside the changes they touch, and in a
// Notes section of their own.
//
// The page a piece at a time, each piece handed to write as soon as it is made; false
// once write says false.
bool write_turn_report(const report_source& source, const std::function<bool(std::string_view)>& write);
std::string turn_report_html(const report_source& source);

// What the map's targets and tips say of one owner: "empire 4", "no owner", "owner unknown".
std::string owner_text(int owner, short empire);

// The colour (black or white) for text on a palette colour: the one of higher contrast.
int text_color_on(int palette_index);
// The contrast ratio of two palette colours, as WCAG defines it (1 to 21).
double contrast_ratio(int a, int b);

}  // namespace vantor
