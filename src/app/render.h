#pragma once
// The program run headless to its map, as `--render` draws it, for the turn report.
#include <string>

#include "app/run.h"

namespace vantor {

// Start-up in the current directory with the render script; the map's PNG bytes in
// png (empty when the program stopped first). What the program printed goes to
// console instead of standard output. Returns the program's status.
int render_map_png(std::string& png, std::string& console);

}  // namespace vantor
