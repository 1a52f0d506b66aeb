#pragma once
// A turn folder: one that holds a turn's listings, as the board sends them.
#include <string>

namespace vantor {

// Whether the folder holds empire.txt, planet.txt or report.txt, in any case.
bool is_turn_folder(const std::string& folder);

}  // namespace vantor
