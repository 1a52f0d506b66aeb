/*
 * Answers a request for a mouse by warning with the given text and returning false; the text
 * prints at each call, as nothing records it, and the screen and poll calls do nothing.
 */
#include "platform/no_window/no_window_backend.h"

#include <utility>

#include "platform/console.h"

namespace vantor {

namespace {
class no_window : public backend {
public:
    explicit no_window(std::string why) : why_(std::move(why)) {}
    bool has_mouse() override {
        console_warn(why_);
        return false;
    }
    void open_screen() override {}
    void close_screen() override {}
    void poll(pointer_model&) override {}

private:
    std::string why_;
};
}  // namespace

std::unique_ptr<backend> make_no_window_backend(std::string why) { return std::make_unique<no_window>(std::move(why)); }

}  // namespace vantor
