/*
 * Takes the dropped folder from the backend and either restarts the program in it or warns about
 * it.
 */
#include "program/dropped_turn.h"

#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "turn/turn.h"

namespace vantor {

void open_dropped_turn() {
    const std::string folder = current_backend().take_dropped_folder();
    if (folder.empty()) return;
    // The throw leaves this function, so the warning is reached just by a folder that fails the
    // test.
    if (is_turn_folder(folder)) throw program_restart{folder};
    console_warn("vantor: " + folder + " holds no turn (empire.txt, planet.txt or report.txt); it is not opened\n");
}

}  // namespace vantor
