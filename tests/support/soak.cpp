/*
 * Generates random but repeatable mouse scripts, runs the whole program under them and watches for
 * state that a command leaves behind. soak_script turns a seed into script text; run_soak plays it
 * and calls soak_watch at each poll. The watch infers from the pointer and the saved screen areas
 * whether the program is in its main loop, and there compares the menu bar with its first look and
 * colors.cfg with the last accepted content. Oddities are gathered as findings rather than failing
 * at once, and describe_failure prints them with the script needed to repeat the run.
 */
#include "support/soak.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/surface.h"
#include "program/vantor.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/test_support.h"
#include "ui/box.h"
#include "ui/menu_bar.h"

namespace vantor::test {

namespace {

struct point {
    int x, y;
};

// The middles of the program's push buttons (menu bar, menus, panels, editors,
// the bars over the menu bar), gathered from their button tables; "Exit" is not here.
constexpr point button_middles[] = {
    {22, 13},   {40, 5},    {40, 17},   {59, 13},   {64, 59},   {70, 5},    {70, 17},   {70, 293},
    {83, 13},   {92, 15},   {92, 28},   {92, 42},   {92, 56},   {92, 70},   {92, 84},   {92, 98},
    {92, 112},  {96, 13},   {112, 293}, {120, 5},   {120, 17},  {133, 13},  {146, 13},  {149, 59},
    {154, 293}, {158, 15},  {158, 28},  {158, 42},  {158, 56},  {170, 13},  {175, 74},  {175, 108},
    {175, 123}, {175, 138}, {175, 153}, {175, 168}, {175, 183}, {175, 198}, {175, 227}, {175, 324},
    {175, 340}, {175, 356}, {175, 372}, {195, 293}, {200, 5},   {200, 13},  {200, 17},  {207, 13},
    {210, 5},   {210, 17},  {234, 59},  {236, 293}, {237, 15},  {237, 28},  {237, 42},  {237, 56},
    {237, 70},  {237, 84},  {237, 98},  {237, 112}, {244, 13},  {251, 13},  {277, 293}, {280, 5},
    {280, 17},  {288, 13},  {302, 13},  {318, 293}, {319, 59},  {337, 13},  {350, 5},   {350, 17},
    {358, 13},  {359, 293}, {360, 5},   {360, 17},  {385, 13},  {402, 293}, {409, 59},  {433, 13},
    {440, 5},   {440, 17},  {444, 293}, {455, 74},  {455, 108}, {455, 123}, {455, 138}, {455, 153},
    {455, 168}, {455, 183}, {455, 198}, {455, 227}, {455, 324}, {455, 340}, {455, 356}, {481, 13},
    {486, 293}, {490, 5},   {494, 59},  {511, 13},  {520, 5},   {520, 17},  {528, 293}, {529, 13},
    {543, 340}, {543, 375}, {559, 139}, {560, 391}, {570, 293}, {571, 13},  {574, 59},  {599, 5},
    {599, 17},  {610, 139}, {610, 391}, {612, 13},  {614, 14},  {619, 11}};

// The menu bar's buttons a player clicks, "Exit" left out.
constexpr point bar_buttons[] = {{83, 13}, {146, 13}, {200, 13}, {251, 13}, {302, 13}, {358, 13}};

// The two "Save" buttons that write colors.cfg (empire colours, other colours).
constexpr rect save_buttons[] = {{463, 325, 623, 355}, {50, 67, 300, 81}};

// The centre of exit_box, (7 + 49) / 2 and (7 + 19) / 2. Only the closing click of soak_script
// uses it.
constexpr point exit_middle{28, 13};
// "Exit" itself: the random hand never lands there, not even with a bar's button
// that lies over it, since in the main loop any click there ends the run.
constexpr rect exit_box{7, 7, 49, 19};

// The prompt field's inside: a command may leave its text there.
constexpr rect prompt_text_area{390, 8, 633, 18};

// The source of all random choices in a script. Everything is drawn from one seeded generator, so
// adding, removing or reordering a draw changes the rest of the script for a given seed.
class hand {
public:
    explicit hand(unsigned seed) : random_(seed) {}

    // From 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T, std::size_t N>
    const T& one_of(const T (&table)[N]) { return table[below(static_cast<int>(N))]; }
    // Braces evaluate left to right, so x is always drawn before y; function arguments would not
    // promise that order.
    point anywhere() { return {below(screen_width), below(screen_height)}; }
    // Rows from 26 down to the last one, below the top of the screen.
    point on_map() { return {below(screen_width), 26 + below(screen_height - 26)}; }
    point in_top_strip() { return {below(screen_width), below(top_edge_strip.y2 + 1)}; }
    mouse_button any_button() {
        const int r = below(10);
        // Six in ten left, three in ten right, one in ten both.
        return r < 6 ? mouse_button::left : r < 9 ? mouse_button::right : mouse_button::both;
    }

private:
    std::mt19937 random_;
};

// A point on "Exit" moved just right of it.
point away_from_exit(point p, hand& h) {
    // The box's edges count as inside. Only x changes: it becomes 50 to 89, which is clear of the
    // right edge at 49.
    if (p.x >= exit_box.x1 && p.x <= exit_box.x2 && p.y >= exit_box.y1 && p.y <= exit_box.y2)
        p.x = exit_box.x2 + 1 + h.below(40);
    return p;
}

}  // namespace

// The events figure is a threshold, not an exact count: the last action may overshoot it, and the
// opening and closing clicks are not counted.
std::string soak_script(unsigned seed, int events, bool exit_at_end) {
    hand h(seed);
    hand_script s;
    s.close_welcome_box();
    int steps = 0;
    // The loop's clicks go through here, so none can land on "Exit". A click counts as three
    // steps, while a plain move or a hold counts as one, however long the hold.
    auto click = [&](point p, mouse_button b) {
        p = away_from_exit(p, h);
        s.click(p.x, p.y, b);
        steps += 3;
    };
    while (steps < events) {
        // A draw from 0 to 99, so the width of each range below is its share in percent: 18 for
        // the bar's buttons, 30 for button middles, 10 for the map, down to 3 for a plain hold.
        const int kind = h.below(100);
        if (kind < 18) {
            click(h.one_of(bar_buttons), mouse_button::left);
        } else if (kind < 48) {
            click(h.one_of(button_middles), mouse_button::left);
        } else if (kind < 58) {
            click(h.on_map(), h.any_button());
        } else if (kind < 64) {
            click(h.anywhere(), h.any_button());
        } else if (kind < 70) {
            // Bare moves need no detour round "Exit", since no button goes down in them.
            const point p = h.in_top_strip();
            s.move(p.x, p.y);
            ++steps;
        } else if (kind < 78) {
            const point p = h.anywhere();
            s.move(p.x, p.y);
            ++steps;
        } else if (kind < 86) {
            click(h.below(2) ? h.one_of(button_middles) : h.anywhere(), mouse_button::right);
        } else if (kind < 93) {
            // A press held a while, the hand perhaps moving with it.
            const point p = away_from_exit(h.below(2) ? h.one_of(button_middles) : h.anywhere(), h);
            s.move(p.x, p.y).press(h.any_button()).hold(1 + h.below(300));
            if (h.below(2)) {
                // The second point is kept off "Exit" as well, so the release does not fall there
                // either.
                const point q = away_from_exit(h.anywhere(), h);
                s.move(q.x, q.y);
                ++steps;
            }
            s.release();
            steps += 4;
        } else if (kind < 95) {
            click(h.one_of(button_middles), mouse_button::both);
        } else if (kind < 97) {
            // A colour editor opened from the General menu, a few clicks in it, "Save".
            const bool empire = h.below(2) == 0;
            click({83, 13}, mouse_button::left);
            click(empire ? point{92, 98} : point{92, 112}, mouse_button::left);
            // Between none and three stray clicks, which may land anywhere but on "Exit".
            for (int n = h.below(4); n > 0; --n) click(h.anywhere(), h.any_button());
            // Both points are the middles of save_buttons entries: (463 + 623) / 2 = 543 and (325
            // + 355) / 2 = 340 for the empire colours, (175, 74) for the others.
            click(empire ? point{543, 340} : point{175, 74}, mouse_button::left);
        } else {
            s.hold(1 + h.below(200));
            ++steps;
        }
    }
    // Calls s.click directly, because the lambda would move the point off "Exit".
    if (exit_at_end) s.click(exit_middle.x, exit_middle.y);
    return s.text();
}

namespace {

using bar_pixels = std::array<std::uint8_t, (menu_bar_area.y2 - menu_bar_area.y1 + 1) * screen_width>;

// Copies the bar row by row at full screen width; first_difference relies on this layout to turn
// an index back into a position.
bar_pixels menu_bar_pixels(const frame& f) {
    bar_pixels p{};
    std::size_t i = 0;
    for (int y = menu_bar_area.y1; y <= menu_bar_area.y2; ++y)
        for (int x = 0; x < screen_width; ++x) p[i++] = f.pixel[y][x];
    return p;
}

bool in(const rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// The first pixel where the bar differs from the start-up bar, the prompt's text aside.
bool first_difference(const bar_pixels& startup, const bar_pixels& now, int& at_x, int& at_y) {
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == startup[i]) continue;
        // Undoes the row-by-row copy: with a width of 640, index 1290 is column 10 of the bar's
        // third row.
        const int x = static_cast<int>(i % screen_width);
        const int y = menu_bar_area.y1 + static_cast<int>(i / screen_width);
        if (in(prompt_text_area, x, y)) continue;
        at_x = x;
        at_y = y;
        return true;
    }
    return false;
}

// Follows one run poll by poll. It must be created before the program starts, because the
// constructor takes the file's content and stamp as the starting point for later comparisons.
class soak_watch {
public:
    explicit soak_watch(const std::string& colors_path)
        : colors_path_(colors_path), expected_colors_(read_file(colors_path)) {
        stamp_ = stamp();
    }

    void on_poll(const pointer_model& p) {
        ++polls_;
        const bool free = p.min_x() == 0 && p.max_x() == screen_width - 1 && p.min_y() == 0 &&
                          p.max_y() == screen_height - 1;
        // There is no direct signal for the main loop, so it is inferred: the pointer may roam the
        // whole screen, is visible, and no saved area is held.
        const bool main_loop = free && p.visible() && saved_areas_held() == 0;
        // Outside the main loop the file is looked at on each poll, so that a rewrite is noticed
        // while the pointer is still where the save was clicked. In the main loop every 16th poll
        // will do.
        if (!main_loop || (polls_ % 16) == 0) watch_colors_file(p);
        // Compares with the previous poll's state, so in_main_loop_ may be updated only after
        // this. Entering triggers the full check; staying repeats the bar check every 256 polls.
        if (main_loop && !in_main_loop_) entered_main_loop();
        else if (main_loop && (polls_ % 256) == 0) check_menu_bar();
        in_main_loop_ = main_loop;
        watch_for_a_lost_pointer(p);
    }

    std::vector<std::string> findings;
    std::size_t main_loop_entries = 0;
    std::size_t saves = 0;
    std::size_t polls() const { return polls_; }

private:
    void note(const std::string& what) {
        // Keeps the first 20 findings, so a fault that repeats cannot flood the report.
        if (findings.size() < 20) findings.push_back("poll " + std::to_string(polls_) + ": " + what);
    }

    void entered_main_loop() {
        ++main_loop_entries;
        check_menu_bar();
        // Forced, because a rewrite can leave size and time as they were and so go unnoticed by
        // the stamp.
        watch_colors_file(mouse_pointer(), true);
        if (read_file(colors_path_) != expected_colors_)
            note("colors.cfg differs from what the last save wrote");
    }

    void check_menu_bar() {
        const bar_pixels now = menu_bar_pixels(screen());
        // The first entry into the main loop supplies the reference picture and compares nothing.
        if (!have_startup_bar_) {
            startup_bar_ = now;
            have_startup_bar_ = true;
            return;
        }
        int x = 0, y = 0;
        if (first_difference(startup_bar_, now, x, y))
            note("the menu bar differs from start-up at (" + std::to_string(x) + "," +
                 std::to_string(y) + ")");
    }

    // The main loop by its looks (no box held, the menu bar as at start-up) but the
    // pointer hidden there for a long while: a command left it so. A confined pointer
    // is not enough: "List your planets" keeps it in its button row with no box held,
    // and on an empty listing only "Done" lets it go.
    void watch_for_a_lost_pointer(const pointer_model& p) {
        if ((polls_ % 64) != 0) return;
        int x = 0, y = 0;
        const bool looks_like_main_loop =
            have_startup_bar_ && saved_areas_held() == 0 &&
            !first_difference(startup_bar_, menu_bar_pixels(screen()), x, y);
        if (!looks_like_main_loop || p.visible()) {
            lost_since_ = 0;
            return;
        }
        // Since 0 means "not lost", the count starts at the first sampled poll that finds the
        // pointer hidden.
        if (lost_since_ == 0) lost_since_ = polls_;
        // Equality, not "at least", so one long disappearance is noted once.
        if (polls_ - lost_since_ == lost_pointer_bound)
            note("the pointer is hidden with no box open and the menu bar as at start-up, since poll " +
                 std::to_string(lost_since_));
    }
    // 12800 polls, or 200 samples. It must stay a multiple of the 64-poll sampling step, or the
    // equality test above would never hit it.
    static constexpr std::size_t lost_pointer_bound = 64 * 200;

    std::pair<std::uintmax_t, std::filesystem::file_time_type> stamp() const {
        // With an error code the calls do not throw if the file is missing at that moment.
        std::error_code ec;
        const auto size = std::filesystem::file_size(colors_path_, ec);
        const auto time = std::filesystem::last_write_time(colors_path_, ec);
        return {ec ? 0 : size, time};
    }

    // A save shows as a new stamp; its content becomes what the file must keep.
    void watch_colors_file(const pointer_model& p, bool force = false) {
        const auto now = stamp();
        if (now == stamp_ && !force) return;
        stamp_ = now;
        const std::string bytes = read_file(colors_path_);
        // A new stamp over the same bytes does not count as a save.
        if (bytes == expected_colors_) return;
        const bool on_save = std::any_of(std::begin(save_buttons), std::end(save_buttons),
                                         [&](const rect& r) { return in(r, p.x(), p.y()); });
        if (!on_save)
            note("colors.cfg rewritten with the pointer at (" + std::to_string(p.x()) + "," +
                 std::to_string(p.y()) + "), on no Save button");
        // Adopted even after a finding, so one stray rewrite is not reported again at later polls.
        expected_colors_ = bytes;
        ++saves;
    }

    std::string colors_path_;
    std::string expected_colors_;
    std::pair<std::uintmax_t, std::filesystem::file_time_type> stamp_;
    bar_pixels startup_bar_{};
    bool have_startup_bar_ = false;
    bool in_main_loop_ = false;
    std::size_t polls_ = 0;
    std::size_t lost_since_ = 0;
};

}  // namespace

soak_result run_soak(const std::string& turn_dir, const std::string& script_text,
                     const poll_hook& meddle) {
    // Clears what an earlier run in the same process may have left; the call at the end does the
    // same for the next one.
    reset_global_state();
    soak_watch watch(turn_dir + "/colors.cfg");
    run_result run;
    {
        in_directory here(turn_dir);
        run = run_scripted(script_text, vantor_main, 64,
                           [&](const pointer_model& p) {
                               // Runs before the watch, so that whatever it changes can be seen in
                               // the same poll.
                               if (meddle) meddle(p);
                               watch.on_poll(p);
                           });
    }
    soak_result r;
    r.findings = watch.findings;
    // Has to be asked before the final reset.
    if (saved_areas_held() != 0)
        r.findings.push_back("after the run, " + std::to_string(saved_areas_held()) +
                             " save buffers are still held");
    r.polls = run.polls;
    r.main_loop_entries = watch.main_loop_entries;
    r.saves = watch.saves;
    r.program_ended = !run.script_ran_out;
    r.status = run.status;
    r.console = run.console;
    reset_global_state();
    return r;
}

std::string describe_failure(unsigned seed, const std::string& script_text, const soak_result& r) {
    std::ostringstream out;
    out << "seed " << seed << ", " << r.polls << " polls, status " << r.status << "\n";
    for (const auto& f : r.findings) out << "  " << f << "\n";
    if (script_text.size() <= 20000) {
        out << "the script that reproduces it:\n" << script_text;
    } else {
        const std::string file = "/tmp/vantor-soak-" + std::to_string(seed) + ".script";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is printed. A later failure with the same seed overwrites it.
        std::ofstream(file) << script_text;
        out << "the script that reproduces it: " << file
            << " (vantor --headless --dir TURN --script " << file << ")\n";
    }
    return out.str();
}

}  // namespace vantor::test
