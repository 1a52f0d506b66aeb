#include "ui/box.h"

namespace vantor {

void draw_frame(const rect& outer, std::initializer_list<int> colors_outside_in) {
    int n = 0;
    for (int c : colors_outside_in) {
        const rect r = inset(outer, n++);
        set_color(c);
        rectangle(r.x1, r.y1, r.x2, r.y2);
    }
}

void draw_framed_box(const rect& r, std::initializer_list<int> colors_outside_in) {
    set_fill_style(SOLID_FILL, LIGHTGRAY);
    bar(r.x1, r.y1, r.x2, r.y2);
    draw_frame(r, colors_outside_in);
}

namespace {
int held_buffers = 0;
}

int saved_areas_held() { return held_buffers; }

saved_area::saved_area(const rect& r)
    : area_(r), buffer_(allocate_image(image_size(r.x1, r.y1, r.x2, r.y2))) {
    if (!buffer_) return;
    ++held_buffers;
    get_image(r.x1, r.y1, r.x2, r.y2, *buffer_);
}

saved_area::~saved_area() { release(); }

void saved_area::release() {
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
