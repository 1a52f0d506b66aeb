// A build without SDL behaves as a machine without a display.
#include "platform/console.h"
#include "platform/window.h"

namespace vantor {

namespace {
class no_window : public backend {
public:
    bool has_mouse() override {
        console_warn("vantor: no window backend in this build; try --render or --headless\n");
        return false;
    }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model&) override {}
};
}  // namespace

std::unique_ptr<backend> make_window_backend(const window_options&) { return std::make_unique<no_window>(); }

}  // namespace vantor
