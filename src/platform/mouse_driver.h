#pragma once
// Our stand-in for the INT 33h mouse driver: the same function numbers, the same
// register block, the same answers.
#include <cstdint>

namespace vantor {

struct REGS {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

// The driver functions, by the number that goes into ax.
namespace mouse_fn {
constexpr std::uint16_t reset = 0x00;           // ax 0 back: no driver or no mouse
constexpr std::uint16_t show_pointer = 0x01;    // hide counter up, never above 0
constexpr std::uint16_t hide_pointer = 0x02;    // hide counter down
constexpr std::uint16_t poll = 0x03;            // bx buttons, cx x, dx y
constexpr std::uint16_t set_position = 0x04;    // cx x, dx y
constexpr std::uint16_t confine_x = 0x07;       // cx least x, dx greatest x
constexpr std::uint16_t confine_y = 0x08;       // cx least y, dx greatest y
constexpr std::uint16_t set_speed = 0x1A;       // bx horizontal, cx vertical, dx threshold
constexpr std::uint16_t read_speed = 0x1B;      // the same three, back
}  // namespace mouse_fn

// Button bits of a poll.
constexpr std::uint16_t left_button = 1, right_button = 2, middle_button = 4;

void int33(REGS& r);

// The speed the program last set is the player's choice: the DOS driver kept it
// after the program ended, and so does the window, in a file (not a function of
// the old driver; its Mouse dialog calls it as it closes).
void keep_pointer_speed();

// How far an arrow key moves the pointer: one map cell, one pixel (Shift) or ten
// cells (Ctrl).
enum class key_stride { cell, pixel, ten_cells };
// Shift wins over Ctrl.
constexpr key_stride stride_for_keys(bool shift, bool ctrl) {
    return shift ? key_stride::pixel : ctrl ? key_stride::ten_cells : key_stride::cell;
}

// Long work that does not poll (a large file being read) calls this now and then:
// the backend answers the window, so a close or Ctrl+C still ends the run. Nothing
// of the pointer changes.
void serve_outside_world();

// The driver's pointer: position, confinement, hide counter, speed, buttons.
// Backends feed it what the hand does; it knows nothing of SDL or scripts.
class pointer_model {
public:
    static constexpr int default_speed = 50;

    void reset();

    // The headless hand puts the pointer somewhere; the confinement still holds.
    void move_absolute(int x, int y);
    // A real mouse moves it by counts, scaled by the set speed (50 is 1:1).
    void move_relative(int dx, int dy);
    void set_buttons(int bits) { buttons_ = bits & 7; }
    // The keyboard's hand: dx and dy (-1, 0 or 1) strides of the pointer, screen
    // up being dy -1; the confinement still holds.
    void move_by_key(int dx, int dy, key_stride stride);
    // The map cell an arrow key strides by, as the last repaint of the map sized it.
    // Not the driver's own state: a reset keeps it.
    void set_key_cell(int width, int height);

    void warp(int x, int y);
    void confine_x(int a, int b);
    void confine_y(int a, int b);
    void show() { if (hide_counter_ < 0) ++hide_counter_; }
    void hide() { --hide_counter_; }
    void set_speed(int h, int v, int threshold);

    int x() const { return x_; }
    int y() const { return y_; }
    int buttons() const { return buttons_; }
    bool visible() const { return hide_counter_ == 0; }
    int hide_counter() const { return hide_counter_; }
    int speed_x() const { return speed_x_; }
    int speed_y() const { return speed_y_; }
    int threshold() const { return threshold_; }
    int min_x() const { return min_x_; }
    int max_x() const { return max_x_; }
    int min_y() const { return min_y_; }
    int max_y() const { return max_y_; }

private:
    void clamp();

    int x_ = 320, y_ = 240;
    int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
    int hide_counter_ = -1;
    int buttons_ = 0;
    int speed_x_ = default_speed, speed_y_ = default_speed, threshold_ = default_speed;
    // Motion not yet worth a whole pixel at the set speed, in 1/50 pixel.
    int rest_x_ = 0, rest_y_ = 0;
    int key_cell_w_ = 1, key_cell_h_ = 1;
};

pointer_model& mouse_pointer();

}  // namespace vantor
