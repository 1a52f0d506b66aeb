#pragma once
// What the two colour editors share: "Save" and "Reset", their looks while colors.cfg
// is written or read, and "Failed" in red on "Save" from a save that could not be
// written until the next click. Each editor keeps its own order of pinning the
// pointer around them.
#include "data/colors.h"
#include "ui/button.h"

namespace vantor {

struct save_reset_buttons {
    button save, storing, failed, reset, resetting;
};

// The five looks from the two buttons at rest.
constexpr save_reset_buttons editor_buttons(const button& save, const button& reset) {
    return {save,
            {save.box, save.tx, save.ty, "Storing", LIGHTRED},
            {save.box, save.tx, save.ty, "Failed", RED},
            reset,
            {reset.box, reset.tx, reset.ty, "Resetting", LIGHTRED}};
}

// "Save" pressed until the release, then "Storing".
void show_storing(const save_reset_buttons& b);
// colors.cfg written, then "Save" again; or, when it cannot be, a line on stderr and
// "Failed" (the old file stays). True when written.
bool store_colors(const save_reset_buttons& b, const color_pairs& colors);
// "Reset" pressed until the release, then "Resetting".
void show_resetting(const save_reset_buttons& b);
// A click after a failed save: "Save" again.
void clear_failure(const save_reset_buttons& b, bool& showing_failure);

}  // namespace vantor
