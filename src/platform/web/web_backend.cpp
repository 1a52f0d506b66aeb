// The page's backend: the frame goes to a canvas, the hand comes from pointer
// events, and every poll gives the browser its turn through Asyncify. The page's
// side of each call is in page/page.js (the `vantorPage` object of the instance).
#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "platform/backend.h"
#include "platform/mouse_driver.h"
#include "platform/pointer_arrow.h"
#include "platform/poll_rhythm.h"
#include "platform/sdl/window_backend.h"
#include "platform/speed_file.h"
#include "platform/surface.h"

// clang-format off
EM_JS(void, web_open, (const std::uint32_t* palette, const char* arrow, int arrow_w, int arrow_h), {
    Module.vantorPage.open(HEAPU32.slice(palette >> 2, (palette >> 2) + 16),
                           UTF8ToString(arrow), arrow_w, arrow_h);
});
EM_JS(void, web_close, (), { Module.vantorPage.close(); });
// frame: null when only the pointer changed.
EM_JS(void, web_present, (const std::uint8_t* frame, int x, int y, int visible), {
    Module.vantorPage.present(frame ? HEAPU8.subarray(frame, frame + 640 * 480) : null, x, y, visible != 0);
});
// What the hand did first and is not yet taken: 0 nothing, 1 a move to (x, y),
// 2 the buttons became `buttons`, 3 an arrow key: strides (x, y), each -1, 0 or 1,
// of the size `buttons` names (0 a map cell, 1 a pixel, 2 ten cells).
EM_JS(int, web_peek_input, (int* x, int* y, int* buttons), {
    const e = Module.vantorPage.peekInput();
    if (!e) return 0;
    HEAP32[x >> 2] = e.x;
    HEAP32[y >> 2] = e.y;
    HEAP32[buttons >> 2] = e.buttons;
    return e.kind;
});
EM_JS(void, web_take_input, (), { Module.vantorPage.takeInput(); });
// Gives the browser its turn: at once when ms is 0, else until the hand does
// something or ms have passed. settled: the program rests with its frame shown.
EM_JS(void, web_wait, (int ms, int settled), {
    Asyncify.handleSleep(wakeUp => Module.vantorPage.wait(ms, settled != 0, wakeUp));
});
// clang-format on

namespace vantor {

namespace {

using namespace poll_rhythm;

// Once nothing has happened for a while, a rest lasts longer: the hand's input
// still ends it at once, and a page left open costs next to nothing.
constexpr int long_idle_after_ms = 2000;
constexpr int long_idle_rest_ms = 500;
constexpr double frame_ms = 1000.0 / 60;

enum input_kind { no_input = 0, hand_moved = 1, buttons_changed = 2, arrow_key = 3 };

key_stride stride_of(int code) {
    return code == 1 ? key_stride::pixel : code == 2 ? key_stride::ten_cells : key_stride::cell;
}

class web_backend final : public backend {
public:
    // A fatal stop leaves the screen open; the page still gets its last frame.
    ~web_backend() override { close_screen(); }

    // The mouse is there: at the first reset it takes the speed the last run left,
    // as in the window. The page's pointer still follows the hand 1:1; the speed
    // is the Mouse dialog's.
    bool has_mouse() override {
        if (!speed_loaded_) {
            speed_loaded_ = true;
            const int speed = kept_speed_.load();
            mouse_pointer().set_speed(speed, speed, pointer_model::default_speed);
        }
        return true;
    }

    void open_screen() override {
        if (open_) return;
        static char arrow_rows[arrow::height * arrow::width + 1];
        for (int y = 0; y < arrow::height; ++y)
            std::copy(arrow::rows[y].begin(), arrow::rows[y].end(), arrow_rows + y * arrow::width);
        web_open(palette_rgb, arrow_rows, arrow::width, arrow::height);
        open_ = true;
        dirty_ = true;
        present(mouse_pointer());
    }

    // The page keeps the last screen under its text screen, as a snapshot would.
    void close_screen() override {
        if (!open_) return;
        web_present(&screen().pixel[0][0], 0, 0, 0);
        web_close();
        open_ = false;
        hold_ = quick_ = 0;
    }

    void poll(pointer_model& pointer) override {
        if (!open_) return;
        if (hold_ > 0) --hold_;
        const bool working = screen_generation() != seen_generation_ || look_of(pointer) != seen_look_;
        if (!working && quick_ == 0 && !input_waiting())
            rest();
        else
            web_wait(0, 0);
        const bool active = take_input(pointer) || working;
        quick_ = active ? quick_polls : std::max(0, quick_ - 1);
        if (active) last_activity_ = emscripten_get_now();
        present_if_due(pointer);
        seen_generation_ = screen_generation();
        seen_look_ = look_of(pointer);
    }

    void speed_set(const pointer_model& pointer) override { kept_speed_.keep(pointer.speed_x()); }

private:
    bool input_waiting() {
        int x, y, b;
        return web_peek_input(&x, &y, &b) != no_input;
    }

    // Until the next frame is due when one is waiting, else the idle rest.
    void rest() {
        int ms = emscripten_get_now() - last_activity_ > long_idle_after_ms ? long_idle_rest_ms : idle_rest_ms;
        if (dirty_) ms = std::clamp(static_cast<int>(next_present_ - emscripten_get_now()) + 1, 1, idle_rest_ms);
        web_wait(ms, dirty_ ? 0 : 1);
    }

    // Moves are all taken; the first change of the buttons ends the batch, and
    // the next waits while the new state holds.
    bool take_input(pointer_model& pointer) {
        bool any = false;
        int x = 0, y = 0, buttons = 0;
        for (int kind; (kind = web_peek_input(&x, &y, &buttons)) != no_input;) {
            if (kind == hand_moved) {
                web_take_input();
                pointer.move_absolute(std::clamp(x, 0, screen_width - 1), std::clamp(y, 0, screen_height - 1));
                any = true;
                continue;
            }
            // One arrow key a poll, as the headless hand takes a key line.
            if (kind == arrow_key) {
                if (any) break;
                web_take_input();
                pointer.move_by_key(std::clamp(x, -1, 1), std::clamp(y, -1, 1), stride_of(buttons));
                return true;
            }
            if (hold_ > 0) break;
            web_take_input();
            if ((buttons & 7) != pointer.buttons()) {
                pointer.set_buttons(buttons);
                hold_ = quick_polls;
                return true;
            }
        }
        return any;
    }

    void present_if_due(const pointer_model& pointer) {
        if (shown_generation_ != screen_generation() || shown_ != look_of(pointer)) dirty_ = true;
        if (dirty_ && emscripten_get_now() >= next_present_) present(pointer);
    }

    void present(const pointer_model& pointer) {
        const bool frame_changed = shown_generation_ != screen_generation();
        web_present(frame_changed ? &screen().pixel[0][0] : nullptr, pointer.x(), pointer.y(),
                    pointer.visible() ? 1 : 0);
        shown_generation_ = screen_generation();
        shown_ = look_of(pointer);
        dirty_ = false;
        next_present_ = emscripten_get_now() + frame_ms;
    }

    bool open_ = false;
    bool speed_loaded_ = false;
    kept_speed kept_speed_;
    int hold_ = 0;
    int quick_ = 0;
    std::uint64_t seen_generation_ = 0;
    pointer_look seen_look_;
    std::uint64_t shown_generation_ = ~std::uint64_t{0};
    pointer_look shown_;
    bool dirty_ = true;
    double next_present_ = 0;
    double last_activity_ = 0;
};

}  // namespace

std::unique_ptr<backend> make_window_backend(const window_options&) { return std::make_unique<web_backend>(); }

}  // namespace vantor
