#pragma once
// The drawing surface: a 640 x 480 frame of palette indices with the small set of
// BGI-style operations the program draws with. Coordinates are relative to the
// viewport origin, as the old graphics library had them; whatever they are,
// nothing is ever written outside the frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vantor {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

enum colour : int {
    BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
    LIGHTGRAY = 7, DARKGRAY = 8, LIGHTBLUE = 9, LIGHTGREEN = 10, LIGHTCYAN = 11,
    LIGHTRED = 12, LIGHTMAGENTA = 13, YELLOW = 14, WHITE = 15
};

enum fill_pattern : int { EMPTY_FILL = 0, SOLID_FILL = 1, HATCH_FILL = 7 };

// The fixed EGA/VGA palette as 0xRRGGBB.
extern const std::uint32_t palette_rgb[16];

// The frame itself; row-major, one palette index per byte.
struct frame {
    std::uint8_t pixel[screen_height][screen_width];
};

// Open and close the screen (the installed backend shows or hides its window).
void open_graph();
void close_graph();

const frame& screen();
// Counts every change to the frame, so a backend presents only what changed.
std::uint64_t screen_generation();

int get_max_x();
int get_max_y();

void set_color(int c);
int get_color();
int get_bk_color();

void set_fill_style(int pattern, int c);

void put_pixel(int x, int y, int c);
int get_pixel(int x, int y);

void line(int x1, int y1, int x2, int y2);
void move_to(int x, int y);
void line_to(int x, int y);
void rectangle(int x1, int y1, int x2, int y2);
void bar(int x1, int y1, int x2, int y2);
void flood_fill(int x, int y, int border);

// Bytes of code page 437, each an 8 x 8 glyph; only glyph pixels are painted.
void out_text_xy(int x, int y, std::string_view text);
void out_text(std::string_view text);

void set_viewport(int x1, int y1, int x2, int y2, bool clip);
void clear_viewport();

// Screen rows from the top that drawing leaves alone, whatever the viewport and its
// clip flag; 0, the start, leaves none. The marks a command puts on the map keep
// off the menu bar this way.
void set_kept_top_rows(int rows);
int kept_top_rows();

// A saved screen rectangle. Allocation can fail (the callers decide what that
// means), so buffers come from allocate_image and free themselves.
struct image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
using image_buffer = std::unique_ptr<image>;

unsigned image_size(int x1, int y1, int x2, int y2);
image_buffer allocate_image(unsigned size);
void get_image(int x1, int y1, int x2, int y2, image& into);
void put_image(int x, int y, const image& from);

// Test hook: the n-th allocation from now (1 = the next) fails; 0 turns it off.
void fail_allocation(int nth);

// Back to the state of a freshly started program: black frame, default state.
void reset_surface();

}  // namespace vantor
