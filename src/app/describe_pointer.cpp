#include "app/describe_pointer.h"

#include "app/current_turn.h"
#include "app/inspector.h"
#include "data/colors.h"
#include "turn/sector_query.h"
#include "ui/shown.h"

namespace vantor {

// The window title's line for the sector under the pointer, from the turn of the
// current folder.
std::string describe_pointer(int px, int py) {
    // Over an open menu or box, the command that opened it, not the sector beneath.
    if (std::string command = command_over(px, py); !command.empty()) return command;
    map_cell cell;
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return "";
    return sector_line(records_in_sector(current_turn(), cell.x, cell.y));
}

}  // namespace vantor
