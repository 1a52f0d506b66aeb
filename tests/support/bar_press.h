#pragma once
// A button of a bar shows its pressed look while the mouse button is held on it: one
// test for every bar of buttons, each bar instantiating it with its own cases.
#include <functional>
#include <ostream>
#include <string>

#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"

namespace vantor::test {

struct bar_press_case {
    int x1, y1, x2, y2, tx, ty;  // the button, and where its label starts
    const char* label;
    int pressed_colour;                                  // the label's colour while held
    std::function<hand_script()> open;                   // from start-up until the bar shows
    std::function<run_result(const hand_script&)> run;  // on the turn that bar is drawn for
};

void PrintTo(const bar_press_case& c, std::ostream* out);

// The label's letters and digits, as a test name.
std::string press_case_name(const ::testing::TestParamInfo<bar_press_case>& info);

class BarPress : public vantor_param_test<bar_press_case> {};

}  // namespace vantor::test
