/*
 * Draws into one frame of palette indices that lives, with the colours, fill style, viewport and
 * current position, in a single static state. Drawing functions add the viewport origin to their
 * coordinates, limit the result to drawable(), write pixels and call touched() to raise the
 * generation counter. Reading pixels or images back ignores the clip area and is bounded by the
 * frame alone. open_graph() resets all this before the backend opens, so styles and viewports set
 * earlier are lost.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/backend.h"
#include "platform/font8x8.h"

namespace vantor {

const std::uint32_t palette_rgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

constexpr std::uint8_t hatch_rows[8] = {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88};

struct clip_rect {
    int left, top, right, bottom;  // inclusive, in screen coordinates
};

// The initial values are the defaults reset_surface() restores. The viewport is inclusive and may
// reach beyond the frame; cp_x and cp_y are relative to its origin.
struct surface_state {
    frame fb{};
    std::uint64_t generation = 0;
    int color = WHITE;
    int fill_pattern = SOLID_FILL;
    int fill_color = WHITE;
    int vp_left = 0, vp_top = 0, vp_right = screen_width - 1, vp_bottom = screen_height - 1;
    bool clip = true;
    int kept_top_rows = 0;
    int cp_x = 0, cp_y = 0;
    int allocation_countdown = 0;
    // The hatch in the fill colour, as whole screen rows, made when the style is set.
    std::uint8_t hatch[8][screen_width] = {};
};

surface_state& state() {
    static surface_state s;
    return s;
}

// The area drawing may change. With clipping off it is the whole frame below the kept rows; with
// clipping on, the viewport cut to that. A viewport of 600 to 700 across ends at 639. One wholly
// off the frame gives left > right or top > bottom, which inside() rejects and callers that copy
// spans must check for.
clip_rect drawable() {
    const surface_state& s = state();
    if (!s.clip) return {0, s.kept_top_rows, screen_width - 1, screen_height - 1};
    return {std::max(s.vp_left, 0), std::max(s.vp_top, s.kept_top_rows),
            std::min(s.vp_right, screen_width - 1), std::min(s.vp_bottom, screen_height - 1)};
}

bool inside(const clip_rect& r, long x, long y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

void plot_screen(const clip_rect& r, long x, long y, int c) {
    if (inside(r, x, y)) state().fb.pixel[y][x] = static_cast<std::uint8_t>(c & 15);
}

// One row of a fill in the current fill style. The hatch is aligned to the screen,
// so neighbouring bars and fills join up; its gaps are the background colour.
void fill_span(long y, long left, long right) {
    // Nothing is clipped here: the caller passes a row and columns inside the frame, with left <=
    // right. A pattern other than EMPTY_FILL and HATCH_FILL fills solid.
    const surface_state& s = state();
    std::uint8_t* row = state().fb.pixel[y];
    if (s.fill_pattern == EMPTY_FILL) {
        std::fill(row + left, row + right + 1, std::uint8_t{BLACK});
    } else if (s.fill_pattern == HATCH_FILL) {
        std::copy(s.hatch[y & 7] + left, s.hatch[y & 7] + right + 1, row + left);
    } else {
        std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(s.fill_color));
    }
}

// Called even when clipping left no pixel changed, so a new count means that the frame may differ,
// not that it does.
void touched() { ++state().generation; }

// Every point of the line, in screen coordinates, both ends included.
void draw_line_screen(long x1, long y1, long x2, long y2, int c) {
    // Bresenham's method, with one error term for both axes. Each point is clipped by itself and
    // the ends are not moved, so a partly hidden line keeps the same pixels where it shows. From
    // (0,0) to (4,2), err starts at 4 - 2 = 2 and the points are (0,0), (1,1), (2,1), (3,2),
    // (4,2).
    const clip_rect r = drawable();
    const long dx = std::labs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const long dy = -std::labs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    for (;;) {
        plot_screen(r, x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        const long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

}  // namespace

void open_graph() {
    // The reset comes first, so the backend opens on a black frame and default state.
    reset_surface();
    current_backend().open_screen();
}

void close_graph() { current_backend().close_screen(); }

const frame& screen() { return state().fb; }
std::uint64_t screen_generation() { return state().generation; }

int get_max_x() { return screen_width - 1; }
int get_max_y() { return screen_height - 1; }

void set_color(int c) { state().color = c & 15; }
int get_color() { return state().color; }
int get_bk_color() { return BLACK; }

void set_fill_style(int pattern, int c) {
    surface_state& s = state();
    s.fill_pattern = pattern;
    s.fill_color = c & 15;
    // The prepared rows are read only under HATCH_FILL, so other styles leave them stale. They
    // hold the colour itself, which is why a new hatch colour has to come through here.
    if (pattern != HATCH_FILL) return;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < screen_width; ++x)
            s.hatch[y][x] = (hatch_rows[y] & (0x80 >> (x & 7))) ? std::uint8_t(s.fill_color) : std::uint8_t{BLACK};
}

void put_pixel(int x, int y, int c) {
    const surface_state& s = state();
    plot_screen(drawable(), long{x} + s.vp_left, long{y} + s.vp_top, c);
    touched();
}

// Reads any pixel of the frame, even outside the viewport or in the kept rows; off the frame the
// answer is 0, the same as black.
int get_pixel(int x, int y) {
    const surface_state& s = state();
    const long sx = long{x} + s.vp_left, sy = long{y} + s.vp_top;
    if (sx < 0 || sy < 0 || sx >= screen_width || sy >= screen_height) return 0;
    return s.fb.pixel[sy][sx];
}

void line(int x1, int y1, int x2, int y2) {
    const surface_state& s = state();
    draw_line_screen(long{x1} + s.vp_left, long{y1} + s.vp_top, long{x2} + s.vp_left,
                     long{y2} + s.vp_top, s.color);
    touched();
}

// Stored without the viewport origin, which line() and out_text_xy() add when they draw.
void move_to(int x, int y) {
    state().cp_x = x;
    state().cp_y = y;
}

void line_to(int x, int y) {
    line(state().cp_x, state().cp_y, x, y);
    move_to(x, y);
}

void rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void bar(int x1, int y1, int x2, int y2) {
    const surface_state& s = state();
    const clip_rect r = drawable();
    // The corners may come in any order. With the viewport at 100 and clipping to the full frame,
    // x1 = 600 and x2 = 10 give left 110 and right 639.
    const long left = std::max<long>(std::min(x1, x2) + long{s.vp_left}, r.left);
    const long right = std::min<long>(std::max(x1, x2) + long{s.vp_left}, r.right);
    const long top = std::max<long>(std::min(y1, y2) + long{s.vp_top}, r.top);
    const long bottom = std::min<long>(std::max(y1, y2) + long{s.vp_top}, r.bottom);
    // An empty span must not reach fill_span(), whose std::fill would get a reversed range; an
    // empty row range just ends the loop.
    if (left <= right)
        for (long y = top; y <= bottom; ++y) fill_span(y, left, right);
    touched();
}

constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;

// stops[i] = 1 where pixels[i] is the border colour, else 0; eight pixels a step,
// with the exact zero-byte test (no carries between bytes).
void mark_border(const std::uint8_t* pixels, std::uint8_t* stops, std::size_t n, std::uint8_t edge) {
    const std::uint64_t pattern = edge * 0x0101010101010101ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, pixels + i, 8);
        const std::uint64_t diff = word ^ pattern;
        // In each byte the top bit of the inner term stays clear only if diff is 0; inverted and
        // shifted, that gives 1. A diff of 0x00 gives 0x7F, then 0x80, then 1; 0x01 and 0x80 both
        // give 0xFF, then 0. The sum is at most 0xFE a byte, so none carries into the next.
        const std::uint64_t equal = ~(((diff & low7) + low7) | diff | low7) >> 7;
        std::memcpy(stops + i, &equal, 8);
    }
    for (; i < n; ++i) stops[i] = pixels[i] == edge;
}

// The ends of the open run through x in one row of stop bytes, within [from, to].
long run_right(const std::uint8_t* stops, long x, long to) {
    // Searches x + 1 to to; a stop at 15 gives 14, and no stop gives to itself.
    const void* hit = std::memchr(stops + x + 1, 1, std::size_t(to - x));
    return hit ? static_cast<const std::uint8_t*>(hit) - stops - 1 : to;
}

long run_left(const std::uint8_t* stops, long x, long from) {
    // Skips eight open pixels at a time while the whole word lies within from, then goes singly.
    // With from = 0, x = 20 and a stop at 5, x drops to 12, the next word holds the stop, and
    // single steps end at 6.
    while (x - 8 >= from) {
        std::uint64_t word;
        std::memcpy(&word, stops + x - 8, 8);
        if (word != 0) break;
        x -= 8;
    }
    while (x > from && !stops[x - 1]) --x;
    return x;
}

// Queues the first pixel of every open run of a neighbouring row.
void push_run_starts(const std::uint8_t* stops, long left, long right, long y,
                     std::vector<std::pair<long, long>>& todo) {
    const std::uint8_t* p = stops + left;
    const std::uint8_t* end = stops + right + 1;
    // Alternates between finding an open pixel and finding the stop after it. Stops 0, 0, 1, 0
    // from column 10 queue 10 and 13. The run at left may begin further left; run_left() finds its
    // true start when it is taken up.
    while (p < end) {
        p = static_cast<const std::uint8_t*>(std::memchr(p, 0, std::size_t(end - p)));
        if (!p) return;
        todo.emplace_back(p - stops, y);
        p = static_cast<const std::uint8_t*>(std::memchr(p, 1, std::size_t(end - p)));
        if (!p) return;
    }
}

// Scanline fill over the pixels reachable from the seed (4-connected) that are not
// the border colour. A visited mask, not the pixel colour, says what is done, so
// the fill ends whatever the fill colour is.
void flood_fill(int x, int y, int border) {
    const surface_state& s = state();
    const clip_rect r = drawable();
    const long seed_x = long{x} + s.vp_left, seed_y = long{y} + s.vp_top;
    if (!inside(r, seed_x, seed_y)) return;
    const auto edge = static_cast<std::uint8_t>(border & 15);
    auto& fb = state().fb.pixel;

    // One mask for both stops: the border colour and pixels already filled. It is
    // taken before any pixel changes, so a fill in the border colour still ends.
    static std::vector<std::uint8_t> stop;
    // The static vector keeps its memory between calls; mark_border() overwrites every old mark.
    stop.resize(std::size_t(screen_width) * screen_height);
    mark_border(&fb[0][0], stop.data(), stop.size(), edge);
    auto stops_of = [&](long py) { return stop.data() + std::size_t(py) * screen_width; };

    std::vector<std::pair<long, long>> todo{{seed_x, seed_y}};
    while (!todo.empty()) {
        const auto [sx, sy] = todo.back();
        todo.pop_back();
        std::uint8_t* here = stops_of(sy);
        // A run can be queued more than once, from above, from below or through several gaps; the
        // first visit marks it and the others stop here. A seed on the border colour ends here
        // too, with nothing filled.
        if (here[sx]) continue;
        const long left = run_left(here, sx, r.left), right = run_right(here, sx, r.right);
        // Marked before the nebouring rows are searched, so runs queued there cannot lead back
        // into this one.
        std::fill(here + left, here + right + 1, std::uint8_t{1});
        fill_span(sy, left, right);
        for (const long ny : {sy - 1, sy + 1}) {
            if (ny < r.top || ny > r.bottom) continue;
            push_run_starts(stops_of(ny), left, right, ny, todo);
        }
    }
    touched();
}

void out_text_xy(int x, int y, std::string_view text) {
    const surface_state& s = state();
    const clip_rect r = drawable();
    long left = long{x} + s.vp_left;
    const long top = long{y} + s.vp_top;
    // The unsigned type keeps bytes from 128 up as positive indices into the font. Control codes
    // such as a line end are drawn as glyphs and move nothing down.
    for (unsigned char ch : text) {
        const unsigned char* glyph = font8x8[ch];
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (glyph[row] & (0x80 >> col)) plot_screen(r, left + col, top + row, s.color);
        left += 8;
    }
    touched();
}

void out_text(std::string_view text) {
    out_text_xy(state().cp_x, state().cp_y, text);
    // Advances 8 pixels a byte, clipped or not, and stays on the same row.
    state().cp_x += 8 * int(text.size());
}

void set_viewport(int x1, int y1, int x2, int y2, bool clip) {
    surface_state& s = state();
    s.vp_left = x1;
    s.vp_top = y1;
    s.vp_right = x2;
    s.vp_bottom = y2;
    s.clip = clip;
    move_to(0, 0);
}

void clear_viewport() {
    surface_state& s = state();
    const int pattern = s.fill_pattern, c = s.fill_color;
    const bool clip = s.clip;
    s.clip = true;  // the viewport itself is what gets cleared
    // Set directly, not through set_fill_style(), so the prepared hatch rows survive and restoring
    // the pattern is enough. The kept top rows are not cleared, since bar() goes through
    // drawable().
    s.fill_pattern = EMPTY_FILL;
    bar(0, 0, s.vp_right - s.vp_left, s.vp_bottom - s.vp_top);
    s.fill_pattern = pattern;
    s.fill_color = c;
    s.clip = clip;
    move_to(0, 0);
}

void set_kept_top_rows(int rows) { state().kept_top_rows = std::clamp(rows, 0, screen_height); }
int kept_top_rows() { return state().kept_top_rows; }

// Both corners count, in any order: (0,0) to (9,4) gives 4 + 10 * 5 = 54.
unsigned image_size(int x1, int y1, int x2, int y2) {
    const unsigned w = unsigned(std::abs(x2 - x1)) + 1, h = unsigned(std::abs(y2 - y1)) + 1;
    return 4 + w * h;
}

image_buffer allocate_image(unsigned size) {
    surface_state& s = state();
    // With a countdown of 3, two calls pass and the third returns null; the countdown is then 0,
    // which turns the hook off.
    if (s.allocation_countdown > 0 && --s.allocation_countdown == 0) return nullptr;
    auto buffer = std::unique_ptr<image>(new (std::nothrow) image);
    if (!buffer) return nullptr;
    try {
        // Only memory is reserved; width and height stay 0 until get_image() sets them. A size
        // from image_size() covers the same rectangle's pixels, so get_image() need not allocate
        // again.
        buffer->pixels.reserve(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return buffer;
}

void get_image(int x1, int y1, int x2, int y2, image& into) {
    const surface_state& s = state();
    const long left = std::min(x1, x2) + long{s.vp_left}, top = std::min(y1, y2) + long{s.vp_top};
    into.width = std::abs(x2 - x1) + 1;
    into.height = std::abs(y2 - y1) + 1;
    into.pixels.assign(std::size_t(into.width) * into.height, 0);  // off-frame reads give 0
    // Only columns on the frame are copied, each to its own place in the image: with left = -3 and
    // width 10, frame columns 0 to 6 go to image columns 3 to 9.
    const long from = std::max<long>(left, 0), to = std::min<long>(left + into.width - 1, screen_width - 1);
    for (int j = 0; j < into.height; ++j) {
        const long sy = top + j;
        if (sy < 0 || sy >= screen_height || from > to) continue;
        std::copy(&s.fb.pixel[sy][from], &s.fb.pixel[sy][to] + 1,
                  into.pixels.begin() + std::size_t(j) * into.width + (from - left));
    }
}

void put_image(int x, int y, const image& from) {
    surface_state& s = state();
    const clip_rect r = drawable();
    const long left = long{x} + s.vp_left, top = long{y} + s.vp_top;
    // Clipped to drawable(), unlike get_image(). Index 0 is copied like any other colour, so the
    // image covers what was there. An image of width 0 has last < first and draws nothing.
    const long first = std::max<long>(left, r.left), last = std::min<long>(left + from.width - 1, r.right);
    for (int j = 0; j < from.height && first <= last; ++j) {
        const long sy = top + j;
        if (sy < r.top || sy > r.bottom) continue;
        // Relies on pixels holding width * height bytes, as get_image() leaves them.
        const auto row = from.pixels.begin() + std::size_t(j) * from.width;
        std::copy(row + (first - left), row + (last - left) + 1, &s.fb.pixel[sy][first]);
    }
    touched();
}

void fail_allocation(int nth) { state().allocation_countdown = nth; }

void reset_surface() {
    surface_state& s = state();
    // Carried over the reset, so a failure armed before open_graph() still happens after it.
    const int countdown = s.allocation_countdown;
    s = surface_state{};
    s.allocation_countdown = countdown;
    touched();
}

}  // namespace vantor
