#pragma once
// History folders: a folder whose subfolders are turn folders (turns/3011/,
// turns/3012/, ...). Its turns go in turn order: by year where both turns state one,
// otherwise by the natural order of the folder names (digits compared as numbers).
#include <string>
#include <vector>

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

// The folder to open for `vantor DIR`: the newest turn of a history, otherwise DIR.
std::string turn_to_open(const std::string& folder);

}  // namespace vantor
