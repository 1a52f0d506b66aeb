#include "ui/command_menu.h"

#include "ui/mouse.h"

namespace vantor {

namespace {
// The first command under a click in this pass, or 0 (the title) when there is none.
int clicked_item(std::span<const button> items, const REGS& pass) {
    for (std::size_t i = 1; i < items.size(); ++i)
        if (menu_click(items[i].box, pass)) return static_cast<int>(i);
    return 0;
}
}  // namespace

command_menu::command_menu(const button& bar_button, const rect& area, std::span<const button> items)
    : area_(area), items_(items) {
    press_button(bar_button);
    mouse_off();
    under_.emplace(area);
}

std::optional<int> command_menu::choose() {
    draw_menu_box(area_);
    for (const button& b : items_) button_up(b);
    mouse_on();
    do {
        const int item = clicked_item(items_, mouse_poll());
        if (item == 0) continue;
        press_button(items_[item]);
        mouse_off();
        under_->put_back();
        return item;
    } while (mouse_box(area_));
    mouse_off();
    under_->put_back();
    mouse_on();
    return std::nullopt;
}

}  // namespace vantor
