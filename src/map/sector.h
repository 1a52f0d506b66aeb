#pragma once
// The sector picker: a prompt in the menu bar, a click anywhere, and the grid
// point nearest to it among those the calling command accepts.
#include "data/colors.h"
#include "map/marks.h"  // the figures its instances look for and draw

namespace vantor {

// Where the click position is taken from.
enum class click_reading {
    before_hiding,  // a poll just before the pointer is hidden: where the button went down
    after_hiding,   // a poll after hiding, which waits for the release: where it came up
    end_of_wait,    // the poll that ended the wait
};

// A test or a drawing at the grid point (x, y).
using grid_test = bool (*)(const color_pairs& colors, short x, short y);
using grid_drawing = void (*)(const color_pairs& colors, short x, short y);

struct sector_pick {
    const char* prompt = nullptr;
    bool cancellable = true;           // the top-edge strip cancels the pick
    bool blank_prompt = false;         // the prompt field is redrawn with " " once the wait ends
    short first_index = 0;             // both map indices run from first_index to the map size
    grid_test restore_test = nullptr;  // null: nothing to restore
    grid_drawing restore_drawing = nullptr;
    grid_test candidate_test = nullptr;
    grid_drawing highlight = nullptr;  // null: nothing highlighted
    click_reading click = click_reading::after_hiding;
};

enum class pick_status { cancelled, chosen, nothing_chosen };

struct pick_result {
    pick_status status = pick_status::nothing_chosen;
    short mx = 0, my = 0;  // the chosen map cell
    short sx = 0, sy = 0;  // its grid point
};

// The five commands that ask for a click on the map.
enum pick_instance {
    fleet_review_pick,     // "Review a fleet"
    starbase_review_pick,  // "Review a Starbase"
    report_filter_pick,    // "Read a report"
    planet_info_pick,      // "Info on a planet"
    range_origin_pick,     // the fleet list's "Range"
    pick_instance_count
};
extern const sector_pick sector_picks[pick_instance_count];

// Returns with the pointer hidden after a scan, shown after a cancel; the prompt
// field is left blank.
pick_result sector_picker(const color_pairs& colors, const sector_pick& pick);

// "Read all reports": no prompt and no wait, the scan and highlight around the
// pointer where it stands.
pick_result pick_at_pointer(const color_pairs& colors, const sector_pick& pick);

// The scan and highlight alone, around the click position (cx, cy).
pick_result scan_grid(const color_pairs& colors, const sector_pick& pick, short cx, short cy);

}  // namespace vantor
