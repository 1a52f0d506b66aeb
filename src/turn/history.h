#pragma once
// History folders: a folder whose subfolders are turn folders (turns/3011/,
// turns/3012/, ...). Its turns go in turn order: by year where both turns state one,
// otherwise by the natural order of the folder names (digits compared as numbers).
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "turn/turn.h"

namespace vantor {

// Not a turn folder itself, and at least one subfolder is one.
bool is_history_folder(const std::string& folder);

// The subfolders that are turn folders, oldest first.
std::vector<std::string> history_turns(const std::string& folder);

struct named_turn {
    std::string path;
    std::string name;  // the folder's own name
    short year = 0;    // 0: not stated
};
// The order itself, on turns already found (tests).
void order_turns(std::vector<named_turn>& turns);

// "a2" before "a10": runs of digits compared by value, the rest byte by byte.
bool natural_less(const std::string& a, const std::string& b);

// Turns that belong together: of the same game and the same empire, wherever both
// state them (a turn that states neither is taken as of any game).
bool same_game_and_empire(const turn_identity& a, const turn_identity& b);
// "Hollowmere Expanse, empire 7"; "a game not named" and "empire unknown" where the
// turn does not say.
std::string game_and_empire_text(const turn_identity& id);
// a comes after b in the game: by year, then by turn number, where both state them.
bool is_later(const turn_identity& a, const turn_identity& b);

// Before OLD NEW pairs are compared: each pair of one game and empire, else one line on
// err, "WHO: OLD is G, empire 7; NEW is H, empire 4" (with history, the history folder
// named as mixing them), and false; with any, they are compared all the same. A NEW
// older than its OLD is said on err and compared.
using turn_pair = std::pair<std::string, std::string>;
bool turns_belong_together(const std::vector<turn_pair>& pairs, const std::string& history, bool any,
                           const std::string& who, std::ostream& err);
// The same for two turns already loaded.
bool turns_belong_together(const turn_model& old_turn, const turn_model& new_turn, bool any, const std::string& who,
                           std::ostream& err);

// The turns of DIR|HISTORY, oldest first: a turn folder alone, or a history folder's
// turns. Empty, with the reason ("'x' is not a folder", ...), when the folder is neither.
std::string turns_of_folder(const std::string& folder, std::vector<std::string>& turns);

// The folder to open for `vantor DIR`: the newest turn of a history, otherwise DIR.
std::string turn_to_open(const std::string& folder);

}  // namespace vantor
