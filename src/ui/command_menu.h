#pragma once
// A command menu under its menu-bar button: the button pressed until the release,
// a box with a title and its commands drawn over the saved screen, open while the
// pointer stays inside it.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/box.h"
#include "ui/button.h"
#include "ui/rect.h"

namespace vantor {

class command_menu {
public:
    // Presses menu_button and saves what the box will cover; items[0] is the title.
    command_menu(const button& menu_button, const rect& area, std::span<const button> items);

    // False when there was no memory to save the screen: the caller's failure rule
    // applies, with the pointer hidden.
    bool opened() const { return under_->held(); }

    // Draws the box and waits. The command clicked (1 and up; the title is never
    // taken) with the box put back and the pointer left hidden; or nothing, when
    // the pointer left the box, with the box put back and the pointer shown.
    std::optional<int> choose();

    // The command's name as the player reads it: "Fleet: Review a fleet".
    std::string command_name(int item) const;

private:
    std::vector<std::string> labels() const;

    const button& menu_button_;
    rect area_;
    std::span<const button> items_;
    std::optional<saved_area> under_;  // made once the button is released
};

}  // namespace vantor
