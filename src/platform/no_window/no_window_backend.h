#pragma once
// The stand-in for a window where none can open: it answers as a machine without
// a display, after one line on stderr that says why.
#include <memory>
#include <string>

#include "platform/backend.h"

namespace vantor {

std::unique_ptr<backend> make_no_window_backend(std::string why);

}  // namespace vantor
