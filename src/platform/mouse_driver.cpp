/*
 * Answers the program's mouse calls from one shared pointer_model. int33 picks the function by ax,
 * changes or reads the model, and writes results back into the registers. The backend feeds the
 * model during a poll and is told when the program itself has moved the pointer or set its speed.
 * Every change of position or limits ends in a clamp, so the pointer stays inside its confinement.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <utility>

#include "platform/backend.h"

namespace vantor {

// Buttons, speed, threshold and key cell are kept. The hide counter starts at -1, so one show
// makes the pointer visible.
void pointer_model::reset() {
    x_ = 320;
    y_ = 240;
    min_x_ = 0;
    max_x_ = 639;
    min_y_ = 0;
    max_y_ = 479;
    hide_counter_ = -1;
    rest_x_ = rest_y_ = 0;
}

void pointer_model::clamp() {
    x_ = std::clamp(x_, min_x_, max_x_);
    y_ = std::clamp(y_, min_y_, max_y_);
}

void pointer_model::move_absolute(int x, int y) {
    x_ = x;
    y_ = y;
    clamp();
}

void pointer_model::move_relative(int dx, int dy) {
    // At speed 25 a motion of 3 counts gives 75: one pixel, with 25 left over. One more count
    // makes 50, the next pixel. Division truncates towards zero, so leftward motion works the same
    // way with negative rests.
    rest_x_ += dx * speed_x_;
    rest_y_ += dy * speed_y_;
    const int step_x = rest_x_ / default_speed, step_y = rest_y_ / default_speed;
    rest_x_ -= step_x * default_speed;
    rest_y_ -= step_y * default_speed;
    x_ += step_x;
    y_ += step_y;
    clamp();
}

void pointer_model::move_by_key(int dx, int dy, key_stride stride) {
    const int cells = stride == key_stride::ten_cells ? 10 : 1;
    const int w = stride == key_stride::pixel ? 1 : cells * key_cell_w_;
    const int h = stride == key_stride::pixel ? 1 : cells * key_cell_h_;
    move_absolute(x_ + dx * w, y_ + dy * h);
}

// A map too small or wrong to have cells still lets the keys move a pixel at a time.
void pointer_model::set_key_cell(int width, int height) {
    key_cell_w_ = std::max(width, 1);
    key_cell_h_ = std::max(height, 1);
}

void pointer_model::warp(int x, int y) {
    // Leftover motion belongs to the old place and would shift the first move from the new one.
    rest_x_ = rest_y_ = 0;
    move_absolute(x, y);
}

void pointer_model::confine_x(int a, int b) {
    // Limits may come in either order; std::clamp is undefined when the lower one is greater.
    if (a > b) std::swap(a, b);
    min_x_ = a;
    max_x_ = b;
    clamp();
}

void pointer_model::confine_y(int a, int b) {
    if (a > b) std::swap(a, b);
    min_y_ = a;
    max_y_ = b;
    clamp();
}

void pointer_model::set_speed(int h, int v, int threshold) {
    speed_x_ = h;
    speed_y_ = v;
    threshold_ = threshold;
}

pointer_model& mouse_pointer() {
    static pointer_model pointer;
    return pointer;
}

namespace {
// Registers are unsigned, so a coordinate of -1 arrives as 0xFFFF and is turned back into -1 here.
int s16(std::uint16_t v) { return static_cast<std::int16_t>(v); }
std::uint16_t u16(int v) { return static_cast<std::uint16_t>(v); }
}  // namespace

void serve_outside_world() {
    // Lets long work call this even when no backend is installed.
    if (backend_installed()) current_backend().serve_while_busy();
}

void int33(REGS& r) {
    pointer_model& p = mouse_pointer();
    switch (r.ax) {
        case mouse_fn::reset:
            if (!current_backend().has_mouse()) {
                r.ax = 0;
                return;
            }
            p.reset();
            r.ax = 0xFFFF;
            r.bx = 2;  // two buttons
            current_backend().pointer_moved(p);
            return;
        case mouse_fn::show_pointer: p.show(); return;
        case mouse_fn::hide_pointer: p.hide(); return;
        case mouse_fn::poll:
            // Comes before the registers are filled, since this is where the backend updates the
            // model. A poll that throws leaves them unchanged.
            current_backend().poll(p);
            r.bx = u16(p.buttons());
            r.cx = u16(p.x());
            r.dx = u16(p.y());
            return;
        case mouse_fn::set_position:
            p.warp(s16(r.cx), s16(r.dx));
            current_backend().pointer_moved(p);
            return;
        case mouse_fn::confine_x:
            p.confine_x(s16(r.cx), s16(r.dx));
            current_backend().pointer_moved(p);
            return;
        case mouse_fn::confine_y:
            p.confine_y(s16(r.cx), s16(r.dx));
            current_backend().pointer_moved(p);
            return;
        case mouse_fn::set_speed:
            p.set_speed(s16(r.bx), s16(r.cx), s16(r.dx));
            current_backend().speed_set(p);
            return;
        case mouse_fn::read_speed:
            r.bx = u16(p.speed_x());
            r.cx = u16(p.speed_y());
            r.dx = u16(p.threshold());
            return;
        default: return;  // a function the program never calls
    }
}

}  // namespace vantor
