// The page's backend: the frame goes to a canvas, the hand comes from pointer
// events, and every poll gives the browser its turn through Asyncify. The page's
// side of each call is in page/run.js (the `vantorPage` object of the instance).
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/mouse_driver.h"
#include "platform/pointer_arrow.h"
#include "platform/poll_pacer.h"
#include "platform/speed_file.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/window_scale.h"

// clang-format off
// arrow: its pixels as the canvas takes them, bytes R, G, B, A.
EM_JS(void, web_open, (const std::uint8_t* arrow, int arrow_w, int arrow_h), {
    Module.vantorPage.open(HEAPU8.slice(arrow, arrow + arrow_w * arrow_h * 4), arrow_w, arrow_h);
});
EM_JS(void, web_close, (), { Module.vantorPage.close(); });
// frame: the screen's pixels as the canvas takes them, bytes R, G, B, A; null when
// only the pointer changed.
EM_JS(void, web_present, (const std::uint8_t* frame, int x, int y, int visible), {
    Module.vantorPage.present(frame ? new Uint8ClampedArray(HEAPU8.buffer, frame, 640 * 480 * 4) : null, x, y,
                              visible != 0);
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

// Once nothing has happened for a while, a rest lasts longer: the hand's input
// still ends it at once, and a page left open costs next to nothing.
constexpr auto long_idle_after = std::chrono::seconds(2);
constexpr int long_idle_rest_ms = 500;

enum input_kind { no_input = 0, hand_moved = 1, buttons_changed = 2, arrow_key = 3 };

// A palette entry as the canvas takes it: bytes R, G, B, A, read as one word.
constexpr std::uint32_t canvas_colour(std::uint32_t rgb) {
    return 0xff000000u | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff);
}

// The screen in the canvas's bytes. Here rather than in the page's script, where
// the first frame waited for its loop to be compiled.
const std::uint8_t* canvas_frame() {
    static std::uint32_t pixels[screen_height][screen_width];
    const frame& s = screen();
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) pixels[y][x] = canvas_colour(palette_rgb[s.pixel[y][x] & 15]);
    return reinterpret_cast<const std::uint8_t*>(&pixels[0][0]);
}

key_stride stride_of(int code) {
    return code == 1 ? key_stride::pixel : code == 2 ? key_stride::ten_cells : key_stride::cell;
}

class web_backend final : public backend, paced_backend {
public:
    web_backend() { pacer_.set_frame_time(std::chrono::microseconds(1000000 / 60)); }
    // A fatal stop leaves the screen open; the page still gets its last frame.
    ~web_backend() override { close_screen(); }

    // The mouse is there: at the first reset it takes the speed the last run left,
    // as in the window. The page's pointer still follows the hand 1:1; the speed
    // is the Mouse dialog's.
    bool has_mouse() override {
        if (!speed_loaded_) {
            speed_loaded_ = true;
            kept_speed_.load_into(mouse_pointer());
        }
        return true;
    }

    void open_screen() override {
        if (open_) return;
        static std::uint8_t arrow_rgba[arrow::height][arrow::width][4];
        for (int y = 0; y < arrow::height; ++y)
            for (int x = 0; x < arrow::width; ++x) {
                const std::uint32_t c = arrow::argb(x, y);
                const std::uint8_t rgba[4] = {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c),
                                              std::uint8_t(c >> 24)};
                std::copy(rgba, rgba + 4, arrow_rgba[y][x]);
            }
        web_open(&arrow_rgba[0][0][0], arrow::width, arrow::height);
        open_ = true;
        pacer_.show_now(mouse_pointer(), *this);
    }

    // The page keeps the last screen under its text screen, as a snapshot would.
    void close_screen() override {
        if (!open_) return;
        web_present(canvas_frame(), 0, 0, 0);
        web_close();
        open_ = false;
        pacer_.reset();
    }

    void poll(pointer_model& pointer) override {
        if (open_) pacer_.poll(pointer, *this);
    }

    void speed_chosen(const pointer_model& pointer) override { kept_speed_.keep(pointer.speed_x()); }

private:
    bool input_waiting() override {
        int x, y, b;
        return web_peek_input(&x, &y, &b) != no_input;
    }

    void rest(int ms, bool settled) override {
        if (settled && poll_pacer::clock::now() - pacer_.last_activity() > long_idle_after) ms = long_idle_rest_ms;
        // A wait of 0 would be no rest at all.
        web_wait(std::max(1, ms), settled ? 1 : 0);
    }
    void keep_going() override { web_wait(0, 0); }

    // Moves are all taken; the first change of the buttons ends the batch, and
    // the next waits while the new state holds.
    bool take_input(pointer_model& pointer) override {
        bool any = false;
        int x = 0, y = 0, buttons = 0;
        for (int kind; (kind = web_peek_input(&x, &y, &buttons)) != no_input;) {
            if (kind == hand_moved) {
                web_take_input();
                pointer.move_absolute(nearest_screen_x(x), nearest_screen_y(y));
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
            if (!pacer_.may_change_buttons()) break;
            web_take_input();
            if ((buttons & 7) != pointer.buttons()) {
                pointer.set_buttons(buttons);
                pacer_.buttons_changed();
                return true;
            }
        }
        return any;
    }

    void show(const pointer_model& pointer, bool frame_changed) override {
        web_present(frame_changed ? canvas_frame() : nullptr, pointer.x(), pointer.y(),
                    pointer.visible() ? 1 : 0);
    }

    bool open_ = false;
    bool speed_loaded_ = false;
    kept_speed kept_speed_;
    poll_pacer pacer_;
};

}  // namespace

std::unique_ptr<backend> make_window_backend(const window_options&) { return std::make_unique<web_backend>(); }

}  // namespace vantor
