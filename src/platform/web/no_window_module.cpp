// The page has no module to load: its canvas is the window, and no portal is asked.
#include "platform/window_module.h"

namespace vantor {

const window_module* load_window_module(std::string*) { return nullptr; }

}  // namespace vantor
