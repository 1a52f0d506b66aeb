#pragma once
#include <memory>

#include "platform/backend.h"
#include "platform/sdl/window_backend.h"

namespace vantor {

// The SDL2 window; only built when SDL is there.
std::unique_ptr<backend> make_sdl_backend(const window_options& options);

}  // namespace vantor
