#pragma once
// Boxes: framed light grey areas over the screen, and the save-under that puts back
// what they covered.
#include <initializer_list>

#include "platform/surface.h"
#include "ui/rect.h"

namespace vantor {

// A solid fill of r in `color`; the fill style is left at that colour.
void fill(const rect& r, int color);
// The one-pixel outline of r in `color`, which stays the drawing colour.
void outline(const rect& r, int color);
// Drawing confined to r, its origin at r's top left corner.
void set_viewport(const rect& r, bool clip);

// One-pixel rectangle outlines, the first colour on `outer` itself and each next one
// a pixel further in.
void draw_frame(const rect& outer, std::initializer_list<int> colors_outside_in);

// A solid light grey fill of r, then the given frame on its edge.
void draw_framed_box(const rect& r, std::initializer_list<int> colors_outside_in);

// The command menus and the menu bar: white, light blue, blue, outside in.
inline void draw_menu_box(const rect& r) { draw_framed_box(r, {WHITE, LIGHTBLUE, BLUE}); }
// The panels and large boxes: white, blue, light blue, black, outside in.
inline void draw_four_line_box(const rect& r) { draw_framed_box(r, {WHITE, BLUE, LIGHTBLUE, BLACK}); }

// The screen under a rectangle, saved when a box opens. Whether the buffer could be
// had is for the caller to act on (a fatal error, a silent stop, ...). It never draws
// on its own: a fatal stop leaves the screen as it is. The pointer must be hidden
// around saving and putting back; when, is the caller's business.
class saved_area {
public:
    explicit saved_area(const rect& r);
    ~saved_area();
    saved_area(const saved_area&) = delete;
    saved_area& operator=(const saved_area&) = delete;

    // False when there was no memory for the buffer, or once it is released.
    bool held() const { return buffer_ != nullptr; }
    // Copies the saved pixels back where they came from and releases the buffer.
    void put_back();
    // Copies the saved pixels with their top-left corner at (x, y); the buffer stays.
    void copy_to(int x, int y) const;
    void release();

private:
    rect area_;
    image_buffer buffer_;
};

// A box closed: the pointer hidden (mouse_off waits for the release), the screen
// put back and the buffer released, the pointer shown again.
void close_box(saved_area& under);

// Test hook: how many saved_area buffers are held right now.
int saved_areas_held();

}  // namespace vantor
