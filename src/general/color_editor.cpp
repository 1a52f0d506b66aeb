/*
 * Swaps button faces around saving and reloading colours: store_colors draws over the "Storing"
 * face that show_storing left, and its result tells the caller whether clear_failure has work.
 */
#include "general/color_editor.h"

#include "platform/console.h"

namespace vantor {

void show_storing(const save_reset_buttons& b) {
    button_down(b.save, DARKGRAY);
    button_up(b.storing);
}

bool store_colors(const save_reset_buttons& b, const color_pairs& colors) {
    if (save_colors(colors)) {
        button_up(b.save);
        return true;
    }
    console_warn("vantor: colors.cfg could not be written; the old file is kept\n");
    button_up(b.failed);
    return false;
}

// Leaves "Resetting" showing; the caller redraws b.reset after loading.
void show_resetting(const save_reset_buttons& b) {
    button_down(b.reset, DARKGRAY);
    button_up(b.resetting);
}

void clear_failure(const save_reset_buttons& b, bool& showing_failure) {
    // Ordinary clicks redraw nothing.
    if (!showing_failure) return;
    button_up(b.save);
    showing_failure = false;
}

}  // namespace vantor
