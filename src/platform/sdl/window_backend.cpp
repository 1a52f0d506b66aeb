/*
 * Supplies the window backend: the SDL one when VANTOR_HAVE_SDL is defined, otherwise one that
 * warns and reports no mouse when asked for it and ignores opening, closing and polling.
 */
#include "platform/sdl/window_backend.h"

#include "platform/console.h"

#ifdef VANTOR_HAVE_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace vantor {

namespace {
// A build without SDL behaves as a machine without a display.
class no_window : public backend {
public:
    bool has_mouse() override {
        // Nothing records that the warning was given, so it is printed on each call.
        console_warn("vantor: no window backend in this build; try --render or --headless\n");
        return false;
    }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model&) override {}
};
}  // namespace

std::unique_ptr<backend> make_window_backend(const window_options& options) {
#ifdef VANTOR_HAVE_SDL
    return make_sdl_backend(options);
#else
    (void)options;
    return std::make_unique<no_window>();
#endif
}

}  // namespace vantor
