/*
 * Finds the map grid point nearest to a click by reading the screen back: pixel colours, not a
 * list of fleets or planets, decide which points qualify. A row of sector_picks supplies the tests
 * and drawings; sector_picker prompts, waits and reads the click, then scan_grid searches, while
 * pick_at_pointer goes straight to the search. A highlight stays on the screen after the pick, and
 * a later scan with the same row recognises it by colour and undoes it. The colours and pixel
 * offsets tested here must therefore agree with what the mark drawings paint.
 */
#include "map/sector.h"

#include <cmath>
#include <cstdlib>

#include "platform/surface.h"
#include "map/marks.h"
#include "ui/menu_bar.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

constexpr float farthest = 639.0f;  // a candidate this far away or farther is never chosen

bool mark_middles_are(short x, short y, int color) {
    for (const auto& m : fleet_mark_middles)
        if (get_pixel(x + m[0], y + m[1]) != color) return false;
    return true;
}

bool fleet_highlighted(const color_pairs&, short x, short y) { return mark_middles_are(x, y, LIGHTBLUE); }
void restore_fleet_mark(const color_pairs& colors, short x, short y) { fleet_mark_shape(x, y, fleet_mark_color(colors)); }
void highlight_fleet(const color_pairs&, short x, short y) { fleet_mark_shape(x, y, LIGHTBLUE); }

// Unlike the highlight test, this accepts any colour but black, so the mark's own colour need not
// be known.
bool fleet_mark_seen(const color_pairs&, short x, short y) {
    for (const auto& m : fleet_mark_middles)
        if (get_pixel(x + m[0], y + m[1]) == BLACK) return false;
    return true;
}

bool starbase_highlighted(const color_pairs&, short x, short y) { return mark_middles_are(x, y, RED); }
void restore_starbase_mark(const color_pairs& colors, short x, short y) {
    fleet_mark_shape(x, y, starbase_mark_color(colors));
}
void highlight_starbase(const color_pairs&, short x, short y) { fleet_mark_shape(x, y, RED); }
// The middle of a starbase mark's top edge.
bool starbase_mark_seen(const color_pairs& colors, short x, short y) {
    // Needs the exact mark colour, so a highlighted mark has to be restored before this test;
    // scan_grid keeps that order.
    return get_pixel(x, y - 4) == starbase_mark_color(colors);
}

bool report_mark_seen(const color_pairs&, short x, short y) {
    const int c = get_pixel(x - 4, y - 4);
    // Report picks have no restore step, so a mark highlighted earlier is still light blue and
    // must stay selectable.
    return c == WHITE || c == LIGHTBLUE;
}
void highlight_report(const color_pairs&, short x, short y) { report_mark(x, y, LIGHTBLUE); }

bool planet_framed(const color_pairs&, short x, short y) { return get_pixel(x - 5, y - 5) == LIGHTRED; }
void remove_planet_frame(const color_pairs&, short x, short y) { planet_frame(x, y, BLACK); }
void highlight_planet(const color_pairs&, short x, short y) { planet_frame(x, y, LIGHTRED); }

// An empty cell shows only its dot; a planet symbol reaches these two pixels.
bool planet_seen(const color_pairs&, short x, short y) {
    return get_pixel(x - 2, y + 2) != BLACK || get_pixel(x + 2, y - 2) != BLACK;
}

bool every_grid_point(const color_pairs&, short, short) { return true; }

// Polls until a button is down or, for a cancellable pick, the pointer is in the strip.
REGS wait_for_click(bool cancellable) {
    for (;;) {
        const REGS own = mouse_poll();
        if (left_or_right(own.bx) || (cancellable && in_top_strip())) return own;
    }
}

REGS read_click(click_reading when, const REGS& end_of_wait) {
    if (when == click_reading::before_hiding) {
        const REGS own = mouse_poll();
        mouse_off_own();
        return own;
    }
    mouse_off_own();
    // Both remaining readings hide the pointer first; end_of_wait reuses the earlier poll, so
    // movement since then does not count.
    return when == click_reading::after_hiding ? mouse_poll() : end_of_wait;
}

// Single precision, and a square root only off the two axes through the click.
float distance(int dx, int dy) {
    // The signs are dropped first: offsets (0, -7) give 7, and (3, -4) give 5.
    const float xdis = static_cast<float>(std::abs(dx)), ydis = static_cast<float>(std::abs(dy));
    if (xdis == 0.0f) return ydis;
    if (ydis == 0.0f) return xdis;
    return std::sqrt(xdis * xdis + ydis * ydis);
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

pick_result scan_grid(const color_pairs& colors, const sector_pick& pick, short cx, short cy) {
    pick_result result;
    float best = farthest;
    const map_geometry g = geometry(colors);
    // The upper bound is inclusive: with n = 20, first_index 0 visits 21 x 21 points and
    // first_index 1 visits 20 x 20.
    for (int i = pick.first_index; i <= g.n; ++i)
        for (int j = pick.first_index; j <= g.n; ++j) {
            const short x = g.grid_x(short(i)), y = g.grid_y(short(j));
            // Runs at every visited point, so an old highlight goes even when nothing is chosen. A
            // row that sets restore_test must set restore_drawing too, as only the first is
            // checked for null.
            if (pick.restore_test && pick.restore_test(colors, x, y)) pick.restore_drawing(colors, x, y);
            if (!pick.candidate_test(colors, x, y)) continue;
            const float d = distance(x - cx, y - cy);
            // The strict comparison settles ties for the point visited first: lower i, then lower
            // j.
            if (d < best) {
                best = d;
                result.status = pick_status::chosen;
                result.sx = x;
                result.sy = y;
            }
        }
    // The coordinates are still zero here, and (0, 0) can be a real cell, so callers must check
    // the status first.
    if (result.status != pick_status::chosen) return result;
    // Drawn after the loops, so only the final nearest point is highlighted and no test in this
    // scan sees it.
    if (pick.highlight) pick.highlight(colors, result.sx, result.sy);
    result.mx = g.map_x(result.sx);
    result.my = g.map_y(result.sy);
    return result;
}

pick_result sector_picker(const color_pairs& colors, const sector_pick& pick) {
    mouse_off_own();
    show_prompt(pick.prompt, RED);
    mouse_on();
    const REGS end_of_wait = wait_for_click(pick.cancellable);
    show_prompt(pick.prompt, LIGHTGRAY);
    if (pick.blank_prompt) show_prompt(" ", BLUE);
    // Looks at the pointer again, so a button pressed in the strip cancels too. Leaving before
    // read_click keeps the pointer shown and any earlier highlight in place.
    if (pick.cancellable && in_top_strip()) return {pick_status::cancelled};
    const REGS click = read_click(pick.click, end_of_wait);
    return scan_grid(colors, pick, static_cast<short>(click.cx), static_cast<short>(click.dx));
}

// Ignores the row's prompt, cancellable and click fields, never returns cancelled, and leaves
// hiding the pointer to the caller.
pick_result pick_at_pointer(const color_pairs& colors, const sector_pick& pick) {
    const REGS here = mouse_poll();
    return scan_grid(colors, pick, static_cast<short>(here.cx), static_cast<short>(here.dx));
}

}  // namespace vantor
