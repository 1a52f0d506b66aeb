#include "shell/sector.h"

#include <cmath>
#include <cstdlib>

#include "platform/surface.h"
#include "shell/redraw.h"
#include "ui/button.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

// The prompt field at the right end of the menu bar.
constexpr short field_x1 = 389, field_y1 = 7, field_x2 = 634, field_y2 = 19;
constexpr short prompt_x = 394, prompt_y = 10;

constexpr float farthest = 639.0f;  // a candidate this far away or farther is never chosen

// The middles of the four segments of a fleet mark around its grid point.
constexpr int mark_middles[4][2] = {{0, -4}, {-4, 0}, {4, 0}, {0, 4}};

bool mark_middles_are(short x, short y, int color) {
    for (const auto& m : mark_middles)
        if (get_pixel(x + m[0], y + m[1]) != color) return false;
    return true;
}

bool fleet_highlighted(const color_pairs&, short x, short y) { return mark_middles_are(x, y, LIGHTBLUE); }
void restore_fleet_mark(const color_pairs& colors, short x, short y) { fleet_mark_shape(x, y, colors[33][0]); }
void highlight_fleet(const color_pairs&, short x, short y) { fleet_mark_shape(x, y, LIGHTBLUE); }

bool fleet_mark_seen(const color_pairs&, short x, short y) {
    for (const auto& m : mark_middles)
        if (get_pixel(x + m[0], y + m[1]) == BLACK) return false;
    return true;
}

bool starbase_highlighted(const color_pairs&, short x, short y) { return mark_middles_are(x, y, RED); }
void restore_starbase_mark(const color_pairs& colors, short x, short y) { fleet_mark_shape(x, y, colors[33][1]); }
void highlight_starbase(const color_pairs&, short x, short y) { fleet_mark_shape(x, y, RED); }
bool starbase_mark_seen(const color_pairs& colors, short x, short y) { return get_pixel(x, y - 4) == colors[33][1]; }

// Reads the corner of the top-left bracket. LIGHTBLUE is accepted too because the report pick has
// no restore step: a report highlighted earlier keeps that colour and must stay selectable.
bool report_mark_seen(const color_pairs&, short x, short y) {
    const int c = get_pixel(x - 4, y - 4);
    return c == WHITE || c == LIGHTBLUE;
}
void highlight_report(const color_pairs&, short x, short y) { report_mark(x, y, LIGHTBLUE); }

void planet_frame(short x, short y, int color) {
    set_color(color);
    rectangle(x - 5, y - 5, x + 5, y + 5);
}
bool planet_framed(const color_pairs&, short x, short y) { return get_pixel(x - 5, y - 5) == LIGHTRED; }
void remove_planet_frame(const color_pairs&, short x, short y) { planet_frame(x, y, BLACK); }
void highlight_planet(const color_pairs&, short x, short y) { planet_frame(x, y, LIGHTRED); }

// An empty cell shows only its dot; a planet symbol reaches these two pixels.
bool planet_seen(const color_pairs&, short x, short y) {
    return get_pixel(x - 2, y + 2) != BLACK || get_pixel(x + 2, y - 2) != BLACK;
}

bool every_grid_point(const color_pairs&, short, short) { return true; }

// Hides the pointer and waits for the buttons' release, as mouse_off does, but
// with a register block of its own: `regs` keeps what the caller left there.
void hide_pointer() {
    REGS own;
    own.ax = 2;
    int33(own);
    do own = mouse_poll();
    while (own.bx == 1 || own.bx == 2);
}

bool in_top_strip() { return mouse_box(0, 0, 639, 5) != 0; }

void draw_prompt_field(const char* label, short color) {
    button_up(field_x1, field_y1, field_x2, field_y2, prompt_x, prompt_y, label, color);
}

// Polls until a button is down or, for a cancellable pick, the pointer is in the strip.
REGS wait_for_click(bool cancellable) {
    // The poll that ended the wait is returned, so a pick with end_of_wait uses exactly that
    // position and does not poll again.
    for (;;) {
        const REGS own = mouse_poll();
        if (left_or_right(own.bx) || (cancellable && in_top_strip())) return own;
    }
}

REGS read_click(click_reading when, const REGS& end_of_wait) {
    if (when == click_reading::before_hiding) {
        const REGS own = mouse_poll();
        hide_pointer();
        return own;
    }
    hide_pointer();
    return when == click_reading::after_hiding ? mouse_poll() : end_of_wait;
}

// Single precision, and a square root only off the two axes through the click.
float distance(int dx, int dy) {
    // For example, dx = -3 and dy = 4 give sqrt(9 + 16) = 5, while dx = 0 and dy = -7 return 7
    // directly.
    const float xdis = static_cast<float>(std::abs(dx)), ydis = static_cast<float>(std::abs(dy));
    if (xdis == 0.0f) return ydis;
    if (ydis == 0.0f) return xdis;
    return std::sqrt(xdis * xdis + ydis * ydis);
}

// Truncates toward zero; for a grid point it gives back its map index.
short map_index(int offset, short size) {
    return size == 0 ? 0 : static_cast<short>(static_cast<short>(offset) / size);
}

}  // namespace

// In the order of pick_instance.
const sector_pick sector_picks[pick_instance_count] = {
    // "Review a fleet"
    {.prompt = "Select sector", .cancellable = true, .first_index = 0,
     .restore_test = fleet_highlighted, .restore_drawing = restore_fleet_mark,
     .candidate_test = fleet_mark_seen, .highlight = highlight_fleet, .click = click_reading::after_hiding},
    // "Review a Starbase"
    {.prompt = "Select sector", .cancellable = true, .first_index = 0,
     .restore_test = starbase_highlighted, .restore_drawing = restore_starbase_mark,
     .candidate_test = starbase_mark_seen, .highlight = highlight_starbase, .click = click_reading::after_hiding},
    // the report filter of "Read a report"
    {.prompt = "Select sector", .cancellable = true, .blank_prompt = true, .first_index = 0,
     .candidate_test = report_mark_seen, .highlight = highlight_report, .click = click_reading::after_hiding},
    // "Info on a planet"
    {.prompt = "Select planet", .cancellable = true, .first_index = 1,
     .restore_test = planet_framed, .restore_drawing = remove_planet_frame,
     .candidate_test = planet_seen, .highlight = highlight_planet, .click = click_reading::before_hiding},
    // the range origin of the fleet list
    {.prompt = "Select sector", .cancellable = false, .first_index = 0,
     .candidate_test = every_grid_point, .click = click_reading::end_of_wait},
};

void fleet_mark_shape(int x, int y, int color) {
    set_color(color);
    line(x - 2, y - 4, x + 2, y - 4);
    line(x + 4, y - 2, x + 4, y + 2);
    line(x + 2, y + 4, x - 2, y + 4);
    line(x - 4, y + 2, x - 4, y - 2);
}

void report_mark(int x, int y, int color) {
    set_color(color);
    line(x - 4, y - 2, x - 4, y - 4);
    line(x - 4, y - 4, x - 2, y - 4);
    line(x + 2, y - 4, x + 4, y - 4);
    line(x + 4, y - 4, x + 4, y - 2);
    line(x + 4, y + 2, x + 4, y + 4);
    line(x + 4, y + 4, x + 2, y + 4);
    line(x - 2, y + 4, x - 4, y + 4);
    line(x - 4, y + 4, x - 4, y + 2);
}

pick_result scan_grid(const color_pairs& colors, const sector_pick& pick, short cx, short cy) {
    pick_result result;
    float best = farthest;
    const int n = colors[46][0];
    for (int i = pick.first_index; i <= n; ++i)
        for (int j = pick.first_index; j <= n; ++j) {
            const short x = grid_x(colors, i), y = grid_y(colors, j);
            if (pick.restore_test && pick.restore_test(colors, x, y)) pick.restore_drawing(colors, x, y);
            if (!pick.candidate_test(colors, x, y)) continue;
            const float d = distance(x - cx, y - cy);
            if (d < best) {
                best = d;
                result.status = pick_status::chosen;
                result.sx = x;
                result.sy = y;
            }
        }
    if (result.status != pick_status::chosen) return result;
    if (pick.highlight) pick.highlight(colors, result.sx, result.sy);
    result.mx = map_index(result.sx - colors[47][0], colors[45][0]);
    result.my = map_index(479 - colors[47][1] - result.sy, colors[45][1]);
    return result;
}

pick_result sector_picker(const color_pairs& colors, const sector_pick& pick) {
    hide_pointer();
    draw_prompt_field(pick.prompt, RED);
    mouse_on();
    const REGS end_of_wait = wait_for_click(pick.cancellable);
    draw_prompt_field(pick.prompt, LIGHTGRAY);
    if (pick.blank_prompt) draw_prompt_field(" ", BLUE);
    if (pick.cancellable && in_top_strip()) return {pick_status::cancelled};
    const REGS click = read_click(pick.click, end_of_wait);
    return scan_grid(colors, pick, static_cast<short>(click.cx), static_cast<short>(click.dx));
}

// Does not hide the pointer itself, unlike sector_picker.
pick_result pick_at_pointer(const color_pairs& colors, const sector_pick& pick) {
    const REGS here = mouse_poll();
    return scan_grid(colors, pick, static_cast<short>(here.cx), static_cast<short>(here.dx));
}

}  // namespace vantor
