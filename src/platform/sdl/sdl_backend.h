#pragma once
// The desktop's window and mouse, by SDL2.
#include <memory>

#include "platform/backend.h"
#include "platform/window.h"

namespace vantor {

std::unique_ptr<backend> make_sdl_backend(const window_options& options);

}  // namespace vantor
