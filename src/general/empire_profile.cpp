// "Empire profile" and "Other empires": two read-only views of empire.txt. The profile
// shows the player's profile section in a grey box until a click; the other-empires
// list shows the table of every empire, each line in its status letter's colour beside
// its empire marker. The colour editor draws the same list narrowed to the screen's
// left strip, as a legend of empire numbers.
#include "general/empire_profile.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/empire_tables.h"
#include "data/turn_file.h"
#include "platform/surface.h"
#include "map/marks.h"
#include "map/redraw.h"
#include "ui/box.h"
#include "ui/fatal.h"
#include "ui/mouse.h"
#include "ui/rect.h"
#include "ui/shown.h"

namespace vantor {

namespace {

constexpr rect below_menu_bar{0, 25, 639, 479};

constexpr rect profile_box{11, 40, 632, 294};
constexpr short profile_x = 24;
constexpr short profile_y = 50;
constexpr short line_height = 12;
// Line 20 would begin at y 290 and run out of the box; the rest goes on a next page.
constexpr int profile_page_lines = 20;

constexpr rect header_strip{3, 48, 636, 95};
constexpr short list_x = 5;
constexpr short list_y = 50;
constexpr int header_rows = 4;
constexpr short marker_x = 225;
constexpr short legend_right = 237;  // the colour editor's strip ends at x 238
// Empires above 25 have no pair in the colour table: a plain grey marker.
constexpr int unpaired_marker_color = DARKGRAY;

// The system stops without a word.
turn_file open_listing(const char* what) {
    turn_file file;
    if (!file.open("empire.txt"))
        silent_stop(std::string("vantor: empire.txt cannot be opened to show ") + what + "\n");
    return file;
}

// The button state of a poll: held while the left or the right button is down.
bool button_down_now() { return left_or_right(mouse_poll().bx); }
void wait_for_click() { while (!button_down_now()) {} }
void wait_for_release() { while (button_down_now()) {} }

void clear_and_repaint(color_pairs& colors) {
    fill(below_menu_bar, BLACK);
    redraw_screen(colors);
}

std::vector<std::string> profile_page(const std::vector<std::string>& profile, std::size_t first) {
    const std::size_t end = std::min(profile.size(), first + profile_page_lines);
    return {profile.begin() + std::ptrdiff_t(std::min(first, end)), profile.begin() + std::ptrdiff_t(end)};
}

void draw_profile_page(const std::vector<std::string>& profile, std::size_t first) {
    fill(inset(profile_box, 3), LIGHTGRAY);
    draw_frame(profile_box, {WHITE, BLUE, LIGHTBLUE});
    set_color(BLACK);
    const std::size_t end = std::min(profile.size(), first + profile_page_lines);
    for (std::size_t n = first; n < end; ++n)
        out_text_xy(profile_x, short(profile_y + line_height * (n - first)), profile[n]);
}

void draw_marker(int number, short y, const color_pairs& colors) {
    if (has_empire_pair(number))
        large_empire_marker(marker_x, y, colors[number - 1][0], colors[number - 1][1]);
    else
        large_empire_marker(marker_x, y, unpaired_marker_color, unpaired_marker_color);
}

// The header and every shown empire line; the number of text rows drawn.
int draw_empire_list(const other_empires_table& table, const color_pairs& colors, bool with_note) {
    fill(header_strip, LIGHTGRAY);
    set_color(BLACK);
    for (std::size_t n = with_note ? 0 : 1; n < table.header.size(); ++n)
        out_text_xy(list_x, short(list_y + line_height * n), table.header[n]);
    int row = header_rows;
    for (const empire_line& e : table.lines) {
        if (e.parenthesized) continue;  // last year's figures: kept out of the list
        const short y = short(list_y + line_height * row);
        fill({3, short(y - 3), 636, short(y + 10)}, LIGHTGRAY);
        set_color(status_color(e.status));
        out_text_xy(list_x, y, e.text);
        draw_marker(e.number, short(y + 3), colors);
        ++row;
    }
    return row;
}

// The list in words: the header and the empire lines it shows.
std::vector<std::string> empire_list_text(const other_empires_table& table) {
    std::vector<std::string> lines(table.header.begin(), table.header.end());
    for (const empire_line& e : table.lines)
        if (!e.parenthesized) lines.push_back(e.text);
    return lines;
}

rect list_frame(int rows, short right) { return {0, 45, right, short(51 + line_height * rows)}; }

}  // namespace

void empire(color_pairs& colors) {
    turn_file file = open_listing("the empire profile");
    const std::vector<std::string> profile = read_profile(file);
    file.close();

    mouse_off();
    std::size_t first = 0;
    draw_profile_page(profile, first);
    shown_box said(profile_box, profile_page(profile, first));
    wait_for_click();
    // A profile longer than the box goes on at the next click, page by page.
    while (first + profile_page_lines < profile.size()) {
        wait_for_release();
        first += profile_page_lines;
        draw_profile_page(profile, first);
        said.say(profile_page(profile, first));
        wait_for_click();
    }
    clear_and_repaint(colors);
    mouse_on();
}

void other_empires(color_pairs& colors, int flag) {
    turn_file file = open_listing("the other empires");
    const other_empires_table table = read_other_empires(file);
    file.close();

    mouse_off();
    const int rows = draw_empire_list(table, colors, flag == 1);
    if (flag == 1) {
        draw_frame(list_frame(rows, 639), {WHITE, LIGHTBLUE, BLUE});
        const shown_box said(list_frame(rows, 639), empire_list_text(table));
        wait_for_click();
        clear_and_repaint(colors);
    } else {
        draw_frame(list_frame(rows, legend_right), {WHITE, LIGHTBLUE, BLUE, BLACK});
    }
    mouse_on();
}

}  // namespace vantor
