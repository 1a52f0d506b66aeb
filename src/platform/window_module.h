#pragma once
// The window's part of the program (SDL and the desktop portal, with the libraries
// they pull in) is a module of its own, loaded only when a window run needs it, so
// that every other command starts without them.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/folder_chooser.h"
#include "platform/window.h"

namespace vantor {

// What the module gives, under the one name it exports.
struct window_module {
    std::unique_ptr<backend> (*make_backend)(const window_options& options);
    chooser_answer (*ask_portal)(const std::string& title, const std::string& start);
};
inline constexpr const char* window_module_symbol = "vantor_window_module";

// The module, loaded at the first ask and kept for the program's life; nullptr
// when it is missing or cannot be loaded (then why says so, if given).
const window_module* load_window_module(std::string* why = nullptr);

}  // namespace vantor
