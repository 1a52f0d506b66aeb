#pragma once
// Which turn folder a window run opens, and what a new turn folder is given to
// start with. Headless runs, --render and --export use none of this.
#include <optional>
#include <ostream>
#include <string>

namespace vantor {

// The last turn folder a window run opened, kept in the configuration folder
// (last-turn: the path and a line end); empty when none is kept.
std::string last_turn_file();
std::string last_turn_folder();
// Keeps the folder as the last one opened; a failure changes nothing and is not said.
void remember_turn_folder(const std::string& folder);

struct window_turn {
    bool cancelled = false;  // the player cancelled the chooser: nothing opens
    bool demo = false;       // the bundled demo turn, for want of any other
    std::string folder;      // where to start; empty: the current folder
};

// given: the folder (or a file in it) named on the command line, or empty;
// choose: always ask. Without either, a current folder that holds no turn asks
// the desktop's folder chooser; with no chooser, the last turn folder opened,
// else the demo turn (one line on err says how to open one's own).
window_turn pick_window_turn(const std::string& given, bool choose, std::ostream& err);

// A colour table and where it comes from.
struct colors_source {
    std::string path;
    std::string bytes;
};

// The default colour table as installed (data/colors.cfg); nothing when it is not there.
std::optional<colors_source> default_colors();

// The window run has entered its turn folder: one without colors.cfg gets the
// colours of last_folder, else the default table, written into it (one line on
// err says from where); where it cannot be written, the colours are used from
// memory and err says so. Then the folder is kept as the last one opened, unless
// it is the demo's.
void open_turn_folder(const std::string& last_folder, bool demo, std::ostream& err);

}  // namespace vantor
