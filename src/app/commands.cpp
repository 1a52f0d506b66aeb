/*
 * Ties each command's name to its summary and to the function that runs it. Lookup and help text
 * walk the same constant array, so a new row reaches both, and the help lists commands in row
 * order.
 */
#include "app/commands.h"

#include "app/check_colors_command.h"
#include "app/diff_command.h"
#include "app/export_command.h"
#include "app/merge_command.h"
#include "app/note_command.h"
#include "app/render_command.h"
#include "app/report_command.h"
#include "app/standings_command.h"
#include "app/timeline_command.h"

namespace vantor {

namespace {

constexpr command table[] = {
    {"diff", "What changed between two turns, or along a history folder of turns", run_diff},
    {"report", "The turn as one self-contained HTML file", run_report},
    {"export", "A table of the turn as CSV or JSON on standard output", export_command},
    {"render", "The map as a PNG, without a window", render_command},
    {"check-colors", "The entries of a colors.cfg that look alike to colour-blind players", check_colors_command},
    {"standings", "Every empire's planets, production and fleets over the years of a history", run_standings},
    {"timeline", "The map of every turn of a history as an animated GIF, or as numbered PNGs", run_timeline},
    {"merge", "Allies' planet databases merged with the player's into one turn folder", run_merge},
    {"note", "The player's notes on sectors, fleets, planets and empires, kept beside the turns", run_note},
};

}  // namespace

std::span<const command> commands() { return table; }

// The match is exact, case included: "Diff" finds nothing. The pointer leads into the constant
// table, so it stays valid for the whole run.
const command* command_named(std::string_view name) {
    for (const command& c : table)
        if (name == c.name) return &c;
    return nullptr;
}

std::string commands_help() {
    std::string text = "Commands (vantor COMMAND --help for each):\n";
    for (const command& c : table) {
        std::string name = c.name;
        // Pads the name so that summaries line up: "diff" gets ten spaces, "check-colors" two. A
        // name longer than 14 characters would be cut here.
        name.resize(14, ' ');
        text += "  " + name + c.summary + "\n";
    }
    return text;
}

}  // namespace vantor
