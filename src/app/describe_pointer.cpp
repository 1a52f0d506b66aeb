#include "app/describe_pointer.h"

#include <filesystem>
#include <system_error>

#include "app/inspector.h"
#include "data/colors.h"
#include "turn/sector_query.h"
#include "turn/turn.h"

namespace vantor {

namespace fs = std::filesystem;

// The window title's line for the sector under the pointer, from the turn of the
// current folder (read again when a dropped folder made another one current).
std::string describe_pointer(int px, int py) {
    static std::string folder;
    static turn_model turn;
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    if (here != folder) {
        folder = here;
        turn = load_turn(".");
    }
    map_cell cell;
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return "";
    return sector_line(records_in_sector(turn, cell.x, cell.y));
}

}  // namespace vantor
