/*
 * Builds the script text in call order: each public method formats one step and hands it to line,
 * which appends it with a newline and returns the object so that calls chain.
 */
#include "support/hand_script.h"

namespace vantor::test {

namespace {

// Starts with a space so that it can follow a step's word directly: at(20, 12) turns "click" into
// "click 20 12".
std::string at(int x, int y) { return " " + std::to_string(x) + " " + std::to_string(y); }

}  // namespace

const char* button_word(mouse_button b) {
    switch (b) {
        case mouse_button::left: return "left";
        case mouse_button::right: return "right";
        case mouse_button::both: return "both";
    }
    // Reached only by a value outside the three enumerators.
    return "left";
}

hand_script& hand_script::line(const std::string& step) {
    text_ += step + "\n";
    return *this;
}

hand_script& hand_script::move(int x, int y) { return line("move" + at(x, y)); }
hand_script& hand_script::press() { return line("press"); }
hand_script& hand_script::press(mouse_button b) { return line(std::string("press ") + button_word(b)); }
hand_script& hand_script::release() { return line("release"); }
hand_script& hand_script::click(int x, int y) { return line("click" + at(x, y)); }
hand_script& hand_script::click(int x, int y, mouse_button b) {
    return line("click" + at(x, y) + " " + button_word(b));
}
hand_script& hand_script::hold(int polls) { return line("hold " + std::to_string(polls)); }
hand_script& hand_script::snapshot(const std::string& file) { return line("snapshot " + file); }
hand_script& hand_script::close_welcome_box() { return click(0, 0); }
hand_script& hand_script::close_welcome_box(mouse_button b) { return click(0, 0, b); }

}  // namespace vantor::test
