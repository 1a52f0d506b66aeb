// A build without SDL behaves as a machine without a display.
#include "platform/no_window/no_window_backend.h"
#include "platform/window.h"
#include "platform/window_module.h"

namespace vantor {

std::unique_ptr<backend> make_window_backend(const window_options&) {
    return make_no_window_backend("vantor: no window backend in this build; try --render or --headless\n");
}

const window_module* load_window_module(std::string*) { return nullptr; }

}  // namespace vantor
