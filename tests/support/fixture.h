#pragma once
// Tests that touch the program's global state start and end as a fresh start of
// the program has it, whatever the test before them left behind.
#include <gtest/gtest.h>

namespace vantor::test {

// A black frame and default drawing state, the shared register block all zeros,
// the pointer reset at the default speed with no button down, no backend, console
// and warnings back on standard output and error, no allocation failure arranged.
void reset_global_state();

class vantor_test : public ::testing::Test {
protected:
    void SetUp() override { reset_global_state(); }
    void TearDown() override { reset_global_state(); }
};

// The same for a test over a table of cases.
template <class Case>
class vantor_param_test : public vantor_test, public ::testing::WithParamInterface<Case> {};

}  // namespace vantor::test
