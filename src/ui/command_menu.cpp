/*
 * Runs a menu in two stages. The constructor shows the press, hides the pointer and saves the
 * screen; choose() then draws the box and polls until a command is clicked or the pointer leaves.
 * Call choose() only once, after checking opened(), because both its exits release the saved
 * screen.
 */
#include "ui/command_menu.h"

#include "ui/mouse.h"
#include "ui/shown.h"

namespace vantor {

command_menu::command_menu(const button& menu_button, const rect& area, std::span<const button> items)
    : menu_button_(menu_button), area_(area), items_(items) {
    press_button(menu_button);
    mouse_off();
    under_.emplace(area);
}

std::optional<int> command_menu::choose() {
    const running_command menu_named(items_[0].label);
    const shown_box menu_shown(area_, labels());
    draw_menu_box(area_);
    for (const button& b : items_) button_up(b);
    mouse_on();
    const std::span<const button> commands = items_.subspan(1);  // the title is never taken
    do {
        const button* item = clicked(commands, mouse_poll());
        // The continue still runs the loop's area test, so leaving the box ends the menu.
        if (item == nullptr) continue;
        press_button(*item);
        mouse_off();
        under_->put_back();
        // Counted from the title, so the first entry of commands gives 1.
        return static_cast<int>(item - items_.data());
    } while (mouse_box(area_));
    close_box(*under_);
    return std::nullopt;
}

std::string command_menu::command_name(int item) const {
    return std::string(menu_button_.label) + ": " + items_[item].label;
}

// The commands' labels; the title is the menu's name.
std::vector<std::string> command_menu::labels() const {
    std::vector<std::string> out;
    for (const button& b : items_.subspan(1)) out.emplace_back(b.label);
    return out;
}

}  // namespace vantor
