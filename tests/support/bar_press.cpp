/*
 * Plays each case's opening script, holds the mouse button at the centre of the bar's button and
 * compares the final screen with the pressed look.
 */
#include "support/bar_press.h"

#include <cctype>

#include "support/pixels.h"

namespace vantor::test {

void PrintTo(const bar_press_case& c, std::ostream* out) { *out << '"' << c.label << '"'; }

std::string press_case_name(const ::testing::TestParamInfo<bar_press_case>& info) {
    std::string name;
    // The cast matters for label bytes above 127, since isalnum is undefined for negative values.
    for (const char* p = info.param.label; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

TEST_P(BarPress, PressedLookWhileHeld) {
    const bar_press_case& c = GetParam();
    hand_script s = c.open();
    s.move((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2).press().hold(200);
    const run_result r = c.run(s);
    ASSERT_TRUE(r.script_ran_out);
    expect_button(r.screen, c.x1, c.y1, c.x2, c.y2, c.tx, c.ty, c.label, c.pressed_colour, button_look::pressed);
}

}  // namespace vantor::test
