#pragma once
// The text of a headless script, one step a line, written by name:
//   hand_script().close_welcome_box().click(20, 12).text()
#include <string>

namespace vantor::test {

enum class mouse_button { left, right, both };

class hand_script {
public:
    hand_script& move(int x, int y);
    hand_script& press();  // the left button
    hand_script& press(mouse_button b);
    hand_script& release();
    hand_script& click(int x, int y);  // the left button
    hand_script& click(int x, int y, mouse_button b);
    hand_script& hold(int polls);
    hand_script& snapshot(const std::string& file);

    // The welcome box closes on any click, and while it is up the pointer is
    // pinned at (0, 0): a click there, which runs no command.
    hand_script& close_welcome_box();
    hand_script& close_welcome_box(mouse_button b);

    const std::string& text() const { return text_; }

private:
    hand_script& line(const std::string& step);

    std::string text_;
};

const char* button_word(mouse_button b);  // "left", "right" or "both"

}  // namespace vantor::test
