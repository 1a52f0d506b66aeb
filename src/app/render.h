#pragma once
// The program run headless to its map, as `--render` and the turn report take it.
#include <string>

#include "platform/headless/script.h"

namespace vantor {

// As a hand would: rest first, so the press comes after start-up's own waits for a
// release, and closes the welcome box; then the script ends and the map is left.
script render_script();

// The program run to its end with the backend installed; its exit status.
int run_program();

// Start-up in the current directory with the render script; the map's PNG bytes in
// png (empty when the program stopped first). What the program printed goes to
// console instead of standard output. Returns the program's status.
int render_map_png(std::string& png, std::string& console);

}  // namespace vantor
