// What the window's module exports, under the name the loader asks for
// (window_module_symbol).
#include "platform/portal/portal.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window_module.h"

extern "C" const vantor::window_module vantor_window_module{vantor::make_sdl_backend, vantor::ask_portal_on_bus};
