/*
 * Keeps one loaded turn and reloads it only when the current path changes.
 */
#include "app/current_turn.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace vantor {

const turn_model& current_turn() {
    static std::string folder;
    // Needed because a failed path lookup gives an empty string, equal to the initial folder.
    static bool loaded = false;
    static turn_model turn;
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (!loaded || here != folder) {
        folder = here;
        loaded = true;
        turn = load_turn(".");
    }
    return turn;
}

}  // namespace vantor
