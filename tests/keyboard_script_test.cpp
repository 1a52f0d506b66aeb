// The keys that stand for the mouse: `key NAME` in the headless script.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "platform/headless/script.h"
#include "platform/mouse_driver.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/map_tiers.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

const std::string minimal = source_path("tests/fixtures/minimal");

class KeyStrides : public vantor_test {};

TEST_F(KeyStrides, ArrowsStrideByTheKeyCellShiftByAPixelCtrlByTenCells) {
    struct {
        int dx, dy;
        key_stride stride;
        int x, y;  // from (320, 240), cells of 30 x 22
    } cases[] = {
        {1, 0, key_stride::cell, 350, 240},     {-1, 0, key_stride::cell, 290, 240},
        {0, -1, key_stride::cell, 320, 218},    {0, 1, key_stride::cell, 320, 262},
        {1, 0, key_stride::pixel, 321, 240},    {0, -1, key_stride::pixel, 320, 239},
        {-1, 0, key_stride::ten_cells, 20, 240}, {0, 1, key_stride::ten_cells, 320, 460},
        {1, 0, key_stride::ten_cells, 620, 240}, {0, -1, key_stride::ten_cells, 320, 20},
    };
    for (const auto& c : cases) {
        pointer_model p;
        p.set_key_cell(30, 22);
        p.move_by_key(c.dx, c.dy, c.stride);
        EXPECT_EQ(p.x(), c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(p.y(), c.y) << c.dx << "," << c.dy;
    }
}

TEST_F(KeyStrides, TheConfinementHoldsAndAResetKeepsTheCell) {
    pointer_model p;
    p.set_key_cell(14, 10);
    p.reset();
    p.confine_x(300, 330);
    p.confine_y(0, 479);
    p.move_by_key(1, 0, key_stride::cell);
    EXPECT_EQ(p.x(), 330);
    p.move_by_key(-1, 0, key_stride::ten_cells);
    EXPECT_EQ(p.x(), 300);
    p.move_by_key(0, -1, key_stride::ten_cells);
    EXPECT_EQ(p.y(), 140);  // 240 - 10 cells of 10
    p.set_key_cell(0, -3);  // no cells: a pixel
    p.move_by_key(1, 1, key_stride::cell);
    EXPECT_EQ(p.x(), 301);
    EXPECT_EQ(p.y(), 141);
}

TEST(KeyScript, KeyLinesBecomeStridesAndClicks) {
    struct {
        const char* line;
        std::vector<script_step> steps;
    } cases[] = {
        {"key Left", {script_step::key_moving(-1, 0, key_stride::cell)}},
        {"key down", {script_step::key_moving(0, 1, key_stride::cell)}},
        {"key Shift+Up", {script_step::key_moving(0, -1, key_stride::pixel)}},
        {"key Ctrl+Right", {script_step::key_moving(1, 0, key_stride::ten_cells)}},
        {"key Space", {script_step::pressing(1), script_step::releasing()}},
        {"key Enter", {script_step::pressing(1), script_step::releasing()}},
        {"key Shift+Space", {script_step::pressing(2), script_step::releasing()}},
        {"key SHIFT+ENTER", {script_step::pressing(2), script_step::releasing()}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.line);
        std::string error;
        const auto s = parse_script(in, ".", error);
        ASSERT_TRUE(s) << c.line << ": " << error;
        ASSERT_EQ(s->steps.size(), c.steps.size()) << c.line;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(s->steps[i].kind, c.steps[i].kind) << c.line;
            EXPECT_EQ(s->steps[i].x, c.steps[i].x) << c.line;
            EXPECT_EQ(s->steps[i].y, c.steps[i].y) << c.line;
            EXPECT_EQ(s->steps[i].buttons, c.steps[i].buttons) << c.line;
            EXPECT_EQ(s->steps[i].stride, c.steps[i].stride) << c.line;
        }
    }
}

TEST(KeyScript, ABadKeyLineIsAnErrorNamingItsLine) {
    const char* cases[] = {"key", "key Left Right", "key Home", "key Ctrl+Space", "key Ctrl+Enter",
                           "key Alt+Left", "key Shift+", "key Shift+Ctrl+Left"};
    for (const char* line : cases) {
        std::istringstream in(std::string("click 0 0\n") + line + "\n");
        std::string error;
        EXPECT_FALSE(parse_script(in, ".", error)) << line;
        EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << line << ": " << error;
    }
}

// In the whole program an arrow strides by the cells of the map as its repaint sized
// it, in each of the four tiers.
class KeyStridesOnTheMap : public vantor_param_test<const map_tier*> {};

TEST_P(KeyStridesOnTheMap, FollowTheCellsOfTheTier) {
    const map_tier& t = *GetParam();
    temp_dir turn;
    turn.copy_from("tests/fixtures/minimal");
    turn.write("planet.txt", read_file(source_path("tests/fixtures/map-tier" + std::to_string(t.n) + "/planet.txt")));
    // The welcome box closed by Space leaves the pointer at (0, 0).
    run_headless(turn.path(), "hold 64\nkey Space\nkey Right\nkey Down\nkey Ctrl+Right\nkey Shift+Down\n");
    EXPECT_EQ(mouse_pointer().x(), 11 * t.cw);
    EXPECT_EQ(mouse_pointer().y(), t.ch + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryTier, KeyStridesOnTheMap, ::testing::ValuesIn(map_tiers),
                         [](const auto& info) { return "tier" + std::to_string(info.param->n); });

struct point {
    int x, y;
};

// The key lines that take the pointer from `from` to `to` on a map of cells w x h:
// Ctrl strides first, then cells, then pixels; across first, then up or down.
std::string keys_to(point from, point to, int w, int h) {
    std::string lines;
    auto go = [&](int distance, int cell, const char* minus, const char* plus) {
        const char* name = distance < 0 ? minus : plus;
        int left = distance < 0 ? -distance : distance;
        for (; left >= 10 * cell; left -= 10 * cell) lines += std::string("key Ctrl+") + name + "\n";
        for (; left >= cell; left -= cell) lines += std::string("key ") + name + "\n";
        for (; left > 0; --left) lines += std::string("key Shift+") + name + "\n";
    };
    go(to.x - from.x, w, "Left", "Right");
    go(to.y - from.y, h, "Up", "Down");
    return lines;
}

// A click of the mouse, and where the pointer is once it is done (the program may
// move it), from where the keys go on to the next.
struct click_step {
    point at, after;
    bool right = false;
    bool snapshot = false;  // after the click
};

// One command of a menu, clicked with the mouse and driven by the keys to the same places.
struct keyboard_case {
    const char* name;
    std::vector<click_step> clicks;
};

void PrintTo(const keyboard_case& c, std::ostream* out) { *out << c.name; }

class KeyboardAlone : public vantor_param_test<keyboard_case> {};

TEST_P(KeyboardAlone, DrivesTheCommandToTheSameScreensAsTheMouse) {
    const keyboard_case& c = GetParam();
    temp_dir shots;
    // The mouse script moves to (0, 0) first: the keys rest as long before their first
    // press, which start-up would otherwise take for a button still down.
    std::string mouse_script = "click 0 0\n", key_script = "hold 64\nkey Space\n";
    point at{0, 0};
    std::vector<std::string> mouse_files, key_files;
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
        const click_step& step = c.clicks[i];
        mouse_script += "click " + std::to_string(step.at.x) + " " + std::to_string(step.at.y) +
                        (step.right ? " right" : "") + "\nhold 20\n";
        key_script += keys_to(at, step.at, tier18.cw, tier18.ch) + (step.right ? "key Shift+Enter" : "key Enter") +
                      "\nhold 20\n";
        at = step.after;
        if (step.snapshot) {
            mouse_files.push_back(shots.file("mouse" + std::to_string(i) + ".png"));
            key_files.push_back(shots.file("keys" + std::to_string(i) + ".png"));
            mouse_script += "snapshot " + mouse_files.back() + "\n";
            key_script += "snapshot " + key_files.back() + "\n";
        }
    }
    const std::string map_only = shots.file("map.png");
    run_headless(minimal, "click 0 0\nhold 20\nsnapshot " + map_only + "\n");
    reset_global_state();
    const run_result mouse = run_headless(minimal, mouse_script);
    const point mouse_at{mouse_pointer().x(), mouse_pointer().y()};
    reset_global_state();
    const run_result keys = run_headless(minimal, key_script);
    EXPECT_EQ(mouse_pointer().x(), mouse_at.x);
    EXPECT_EQ(mouse_pointer().y(), mouse_at.y);

    EXPECT_TRUE(keys.script_ran_out);
    EXPECT_EQ(keys.status, mouse.status);
    EXPECT_EQ(keys.console, mouse.console);
    EXPECT_EQ(std::memcmp(&keys.screen, &mouse.screen, sizeof(frame)), 0);
    // The first snapshot shows what the command opened over the map.
    ASSERT_FALSE(mouse_files.empty());
    EXPECT_FALSE(read_file(map_only).empty());
    EXPECT_NE(read_file(mouse_files[0]), read_file(map_only));
    for (std::size_t i = 0; i < mouse_files.size(); ++i) {
        const std::string shot = read_file(mouse_files[i]);
        EXPECT_FALSE(shot.empty()) << mouse_files[i];
        EXPECT_EQ(read_file(key_files[i]), shot) << "snapshot " << i;
    }
}

// On the minimal turn's 18-cell map (cells of 30 x 22): Alpha at (3, 4) has its grid
// point at (115, 361) and a maximum production of 40. "Show destination" puts the
// pointer at (250, 10). The right button isolates a production band.
INSTANTIATE_TEST_SUITE_P(
    EachMenu, KeyboardAlone,
    ::testing::Values(
        keyboard_case{"General: Other empires, closed by a click",
                      {{{80, 12}, {80, 12}},
                       {{80, 84}, {80, 84}, false, true},
                       {{320, 400}, {320, 400}, false, true}}},
        keyboard_case{"Planet: Info on a planet, Alpha",
                      {{{140, 12}, {140, 12}}, {{150, 29}, {150, 29}}, {{115, 361}, {115, 361}, false, true}}},
        keyboard_case{"Planet: Show max production, band 40 by the right button, then Done",
                      {{{140, 12}, {140, 12}},
                       {{150, 43}, {150, 43}},
                       {{59, 12}, {59, 12}, true, true},
                       {{612, 12}, {612, 12}, false, true}}},
        keyboard_case{"Fleet: Show destination, then Done",
                      {{{200, 12}, {200, 12}}, {{200, 56}, {250, 10}, false, true}, {{600, 6}, {600, 6}, false, true}}}));

}  // namespace
}  // namespace vantor::test
