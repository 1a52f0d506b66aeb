/*
 * Fills and frames rectangles and keeps copies of the screen under them. A saved_area takes its
 * copy when constructed, and put_back draws it once and frees it, while a shared count follows the
 * buffers taken and freed.
 */
#include "ui/box.h"

#include "ui/mouse.h"

namespace vantor {

void fill(const rect& r, int color) {
    set_fill_style(SOLID_FILL, color);
    bar(r.x1, r.y1, r.x2, r.y2);
}

void outline(const rect& r, int color) {
    set_color(color);
    rectangle(r.x1, r.y1, r.x2, r.y2);
}

void set_viewport(const rect& r, bool clip) { set_viewport(r.x1, r.y1, r.x2, r.y2, clip); }

void draw_frame(const rect& outer, std::initializer_list<int> colors_outside_in) {
    int n = 0;
    // Three colours give outlines inset by 0, 1 and 2 pixels.
    for (int c : colors_outside_in) outline(inset(outer, n++), c);
}

void draw_framed_box(const rect& r, std::initializer_list<int> colors_outside_in) {
    fill(r, LIGHTGRAY);
    draw_frame(r, colors_outside_in);
}

void close_box(saved_area& under) {
    mouse_off();
    under.put_back();
    mouse_on();
}

namespace {
int held_buffers = 0;
}

int saved_areas_held() { return held_buffers; }

saved_area::saved_area(const rect& r)
    : area_(r), buffer_(allocate_image(image_size(r.x1, r.y1, r.x2, r.y2))) {
    // Without a buffer the object stays uncounted, and put_back, copy_to and release do nothing.
    if (!buffer_) return;
    ++held_buffers;
    get_image(r.x1, r.y1, r.x2, r.y2, *buffer_);
}

saved_area::~saved_area() { release(); }

void saved_area::release() {
    // Keeps the count right when the destructor runs after put_back has already released.
    if (!buffer_) return;
    --held_buffers;
    buffer_.reset();
}

void saved_area::put_back() {
    if (!buffer_) return;
    put_image(area_.x1, area_.y1, *buffer_);
    release();
}

void saved_area::copy_to(int x, int y) const {
    if (buffer_) put_image(x, y, *buffer_);
}

}  // namespace vantor
