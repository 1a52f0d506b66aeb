// "Set other colors": whole runs through the General menu on a small turn. The editor
// box and every part of it, each item's label in its entry's colour, a click giving
// exactly the right entry the current colour (as the displays then read it), the
// palette (a black outline picks nothing), "Save" writing the table as load_colors
// reads it back, "Reset" reloading pairs 25-44 only, a Save that cannot write, both
// mouse buttons, and the map painted again when the pointer leaves the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "data/colors.h"
#include "data/fleet.h"
#include "general/general_menu.h"
#include "general/other_colors.h"
#include "platform/console.h"
#include "platform/surface.h"
#include "program/init.h"
#include "support/fixture.h"
#include "support/hand_script.h"
#include "support/minimal_turn.h"
#include "support/pixels.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "ui/mouse.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- what the editor shows

enum class use { mission, fleet_highlight, starbase_highlight, ship_type, band };

// One labelled button of the editor: its rectangle, the point (tx, ty) where the label is
// expected, and the colour entry it sets. Flat entry f is half f % 2 of pair f / 2, so entry 54 is
// c[27][0] and entry 50 is c[25][0].
struct item_case {
    const char* label;
    int x1, y1, x2, y2, tx, ty;
    int entry;      // flat index of the colour table
    use kind;
    int codes[2];   // the mission codes, ship type or band that take the entry (-1: none)
};

// Entries 55, 61 and 75 have no item. The first two are the second halves of the pairs behind
// "Guard Starbase/World" and "Scout Sector/System", whose one entry serves two mission codes.
// Entries must stay unique, because the item test finds its row by entry.
const item_case items[] = {
    {"None", 50, 102, 300, 115, 100, 105, 50, use::mission, {0, -1}},
    {"Move Fleet", 50, 117, 300, 130, 100, 120, 51, use::mission, {1, -1}},
    {"Seek Home", 50, 132, 300, 145, 100, 135, 52, use::mission, {2, -1}},
    {"Patrol a Sector", 50, 147, 300, 160, 100, 150, 53, use::mission, {3, -1}},
    {"Guard Starbase/World", 50, 162, 300, 175, 100, 165, 54, use::mission, {4, 5}},
    {"Bombard a World", 50, 177, 300, 190, 100, 180, 56, use::mission, {6, -1}},
    {"Invade a World", 50, 192, 300, 205, 100, 195, 57, use::mission, {7, -1}},
    {"Blitz a World", 320, 102, 590, 115, 370, 105, 58, use::mission, {8, -1}},
    {"View a World", 320, 117, 590, 130, 370, 120, 59, use::mission, {9, -1}},
    {"Scout Sector/System", 320, 132, 590, 145, 370, 135, 60, use::mission, {10, 11}},
    {"Colonize a World", 320, 147, 590, 160, 370, 150, 62, use::mission, {12, -1}},
    {"Join another fleet", 320, 162, 590, 175, 370, 165, 63, use::mission, {13, -1}},
    {"Rendezvous at a sector", 320, 177, 590, 190, 370, 180, 64, use::mission, {14, -1}},
    {"Salvage a fleet", 320, 192, 590, 205, 370, 195, 65, use::mission, {15, -1}},
    {"Fleet highlight", 50, 221, 300, 234, 100, 224, 66, use::fleet_highlight, {-1, -1}},
    {"Starbase highlight", 320, 221, 590, 234, 370, 224, 67, use::starbase_highlight, {-1, -1}},
    {"Battleships", 50, 318, 300, 331, 100, 321, 68, use::ship_type, {0, -1}},
    {"Cruisers", 50, 334, 300, 347, 100, 337, 69, use::ship_type, {1, -1}},
    {"Destroyers", 50, 350, 300, 363, 100, 353, 70, use::ship_type, {2, -1}},
    {"Armies", 50, 366, 300, 379, 100, 369, 71, use::ship_type, {3, -1}},
    {"Troop Transports", 320, 318, 590, 331, 370, 321, 72, use::ship_type, {4, -1}},
    {"Scouts", 320, 334, 590, 347, 370, 337, 73, use::ship_type, {5, -1}},
    {"Etacs", 320, 350, 590, 363, 370, 353, 74, use::ship_type, {6, -1}},
    {"30", 50, 287, 91, 300, 60, 290, 76, use::band, {0, -1}},
    {"40", 92, 287, 133, 300, 102, 290, 77, use::band, {1, -1}},
    {"50", 134, 287, 174, 300, 144, 290, 78, use::band, {2, -1}},
    {"60", 175, 287, 215, 300, 185, 290, 79, use::band, {3, -1}},
    {"70", 216, 287, 256, 300, 226, 290, 80, use::band, {4, -1}},
    {"80", 257, 287, 297, 300, 267, 290, 81, use::band, {5, -1}},
    {"90", 298, 287, 338, 300, 308, 290, 82, use::band, {6, -1}},
    {"100", 339, 287, 380, 300, 344, 290, 83, use::band, {7, -1}},
    {"110", 381, 287, 423, 300, 386, 290, 84, use::band, {8, -1}},
    {"120", 424, 287, 465, 300, 429, 290, 85, use::band, {9, -1}},
    {"130", 466, 287, 507, 300, 471, 290, 86, use::band, {10, -1}},
    {"140", 508, 287, 549, 300, 513, 290, 87, use::band, {11, -1}},
    {"150", 550, 287, 590, 300, 555, 290, 88, use::band, {12, -1}},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of item_case;
// failures then show the label instead of raw bytes.
void PrintTo(const item_case& c, std::ostream* os) { *os << '"' << c.label << '"'; }

struct box_at {
    int x1, y1, x2, y2;
};
// Raised buttons without a label. They are drawn like the items, but a click on them must change
// no entry.
const box_at blank_buttons[] = {
    {50, 236, 300, 249}, {50, 252, 300, 265}, {320, 236, 590, 249}, {320, 252, 590, 265}, {320, 366, 590, 379}};

struct heading_at {
    int x, y;
    const char* text;
};
// "Missions" has to stay first: the draw_all_colors test starts at index 1 to leave it out.
const heading_at headings[] = {
    {50, 91, "Missions"}, {50, 209, "General"}, {50, 274, "Planet Max Production"}, {50, 305, "Ships"}};

constexpr int save_x = 175, save_y = 74;    // on "Save" (50, 67)-(300, 81)
constexpr int reset_x = 455, reset_y = 74;  // on "Reset" (320, 67)-(590, 81)
// The box's outline ends at y 425, so a move to this point leaves the editor and closes it. Most
// scripts finish with it, which lets the run get out of the editor.
constexpr int outside_x = 320, outside_y = 450;  // below the editor box

// For "None" the two give (175, 108), the point that several scripts below write out as numbers.
int centre_x(const item_case& it) { return (it.x1 + it.x2) / 2; }
int centre_y(const item_case& it) { return (it.y1 + it.y2) / 2; }

// The middle of the swatch of colour c (1-15): (20 + 40(c-1), 36)-(60 + 40(c-1), 56).
int swatch_x(int c) { return 40 * c; }
constexpr int swatch_y = 46;

// The colours a display takes for this item, read through the table's own rules.
std::vector<int> colours_in_use(const color_pairs& t, const item_case& it) {
    std::vector<int> got;
    switch (it.kind) {
        case use::fleet_highlight: got.push_back(fleet_mark_color(t)); break;
        case use::starbase_highlight: got.push_back(starbase_mark_color(t)); break;
        default:
            // A code of -1 fills an unused slot. An item with two codes, such as Guard with 4 and
            // 5, yields two colours, and the caller expects both to be the same.
            for (int code : it.codes) {
                if (code < 0) continue;
                if (it.kind == use::mission) got.push_back(mission_color(t, code));
                if (it.kind == use::ship_type) got.push_back(ship_type_color(t, code));
                if (it.kind == use::band) got.push_back(band_color(t, code));
            }
    }
    return got;
}

// ---------------------------------------------------------------- the turn

// A table whose colours 25-44 are all visible on the light grey face (no 7), and
// whose empire pairs differ from them.
struct table {
    color_pairs c{};
    // Returns a reference, so a test can write an entry by the same flat index that the items use.
    short& flat(int f) { return flat_color(c, f); }
};

// The entries from 50 on step through 14 colours, so neighbouring items differ and a label drawn
// from the wrong entry shows up. Entry 50 gets visible[50 % 14] = visible[8] = 10, and entry 51
// gets 11.
table file_table() {
    static const short visible[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    table t;
    // Covers the 90 numbers that the file stores, two for each pair. Below 50 the formula stays
    // within 1-15: entry 0 gives 1, entry 1 gives 5.
    for (int f = 0; f < 2 * stored_pair_count; ++f)
        t.flat(f) = f < 50 ? short(1 + (f * 4) % 15) : visible[f % 14];
    return t;
}

// Runs saved bytes through the program's own loader. load_colors is given no path, so the text is
// put in a temporary folder under the name colors.cfg and that folder is made the current one
// first.
table read_back(const std::string& bytes) {
    temp_dir d;
    d.write("colors.cfg", bytes);
    in_directory here(d.path());
    table t;
    load_colors(t.c, 0, stored_pair_count - 1);
    return t;
}

// The minimal turn with this colors.cfg.
minimal_turn colour_turn(const std::string& colors_cfg = colors_file_text(file_table().c)) {
    return minimal_turn("colors.cfg", colors_cfg);
}

// Start-up, the General menu, "Set other colors"; the pointer then rests on "None".
hand_script open_editor(mouse_button b = mouse_button::left) {
    hand_script s;
    s.close_welcome_box().click(80, 12, b).click(100, 110, b);
    return s;
}

// ---------------------------------------------------------------- opening

class OtherColors : public vantor_test {};

TEST_F(OtherColors, TheEditorOpensWithItsBoxPaletteButtonsPanelAndEveryItemInItsColour) {
    const minimal_turn t = colour_turn();
    const snapshots shot;
    hand_script s = open_editor();
    // (320, 94) is inside the box but on no button: the top row ends at y 81 and the items start
    // at y 102. Moving there first takes the picture with the pointer off "None".
    s.move(320, 94).snapshot(shot.file("open")).move(outside_x, outside_y);
    const run_result r = run_headless(t.dir.path(), s.text());
    ASSERT_TRUE(r.script_ran_out);
    const frame f = shot["open"];

    // The four outlines, then the light grey face (the current-colour band at first).
    const int outline[] = {WHITE, BLUE, LIGHTBLUE, BLACK};
    // Ring k lies k pixels further in on all four sides, so the black one, k = 3, runs from x 13
    // to 626 and from y 30 to 422.
    for (int k = 0; k < 4; ++k) {
        for (int x = 10 + k; x <= 629 - k; ++x) {
            ASSERT_EQ(at(f, x, 27 + k), outline[k]) << x;
            ASSERT_EQ(at(f, x, 425 - k), outline[k]) << x;
        }
        for (int y = 27 + k; y <= 425 - k; ++y) {
            ASSERT_EQ(at(f, 10 + k, y), outline[k]) << y;
            ASSERT_EQ(at(f, 629 - k, y), outline[k]) << y;
        }
    }
    // Points in the strip above the separator at y 62, around the palette. It shows the current
    // colour, which is light grey until a swatch is clicked; (14, 31) is the first pixel inside
    // the black ring.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{15, 60}, {14, 31}, {625, 61}, {300, 59}, {40, 33}})
        EXPECT_EQ(at(f, x, y), LIGHTGRAY) << x << "," << y;

    // The palette: colour i + 1 inside, black outlines shared by neighbours.
    for (int i = 0; i < 15; ++i) {
        // The right edge of one swatch is the left edge of the next: swatch 0 spans x 20 to 60 and
        // swatch 1 spans 60 to 100.
        const int x1 = 20 + 40 * i, x2 = 60 + 40 * i;
        for (int x = x1 + 1; x < x2; ++x)
            for (int y = 37; y < 56; ++y) ASSERT_EQ(at(f, x, y), i + 1) << x << "," << y;
        for (int x = x1; x <= x2; ++x) {
            EXPECT_EQ(at(f, x, 36), BLACK);
            EXPECT_EQ(at(f, x, 56), BLACK);
        }
        for (int y = 36; y <= 56; ++y) EXPECT_EQ(at(f, x1, y), BLACK);
    }
    for (int x = 13; x <= 626; ++x) ASSERT_EQ(at(f, x, 62), BLACK) << x;  // the separator

    expect_button(f, 50, 67, 300, 81, 159, 70, "Save", BLUE, button_look::raised);
    expect_button(f, 320, 67, 590, 81, 429, 70, "Reset", BLUE, button_look::raised);

    // The engraved panel: dark grey top and left, white right and bottom, the white
    // lines drawn last (they own (30, 398) and (610, 88)).
    for (int y = 88; y <= 398; ++y) {
        EXPECT_EQ(at(f, 30, y), y == 398 ? WHITE : DARKGRAY) << y;
        EXPECT_EQ(at(f, 610, y), WHITE) << y;
    }
    // The long edges stop short of the corners, which are cut: the pixels at x 31 and 609 sit one
    // row further in and are checked one by one below.
    for (int x = 32; x <= 608; ++x) {
        EXPECT_EQ(at(f, x, 86), DARKGRAY) << x;
        EXPECT_EQ(at(f, x, 400), WHITE) << x;
    }
    EXPECT_EQ(at(f, 31, 87), DARKGRAY);
    EXPECT_EQ(at(f, 609, 87), DARKGRAY);
    EXPECT_EQ(at(f, 609, 399), WHITE);
    EXPECT_EQ(at(f, 31, 399), WHITE);

    for (const heading_at& h : headings) expect_text(f, h.x, h.y, h.text, BLUE, LIGHTGRAY);
    // colour_turn wrote colors.cfg from this same table, so the labels must show the file's
    // colours.
    const table file = file_table();
    for (const item_case& it : items) {
        SCOPED_TRACE(it.label);
        expect_button(f, it.x1, it.y1, it.x2, it.y2, it.tx, it.ty, it.label, flat_color(file.c, it.entry),
                      button_look::raised);
    }
    for (const box_at& b : blank_buttons)
        expect_button(f, b.x1, b.y1, b.x2, b.y2, 0, 0, nullptr, BLUE, button_look::raised);
}

// Calls the drawing function alone on an empty screen. There is no light grey face behind it here,
// which is why the headings are expected on black.
TEST_F(OtherColors, DrawAllColorsDrawsTheItemsTheBlanksAndThreeHeadingsOnly) {
    table file = file_table();
    const run_result r = run_scripted("", [&] { draw_all_colors(file.c); });
    EXPECT_EQ(r.status, 0);
    for (const item_case& it : items)
        expect_button(r.screen, it.x1, it.y1, it.x2, it.y2, it.tx, it.ty, it.label, flat_color(file.c, it.entry),
                      button_look::raised);
    for (const box_at& b : blank_buttons)
        expect_button(r.screen, b.x1, b.y1, b.x2, b.y2, 0, 0, nullptr, BLUE, button_look::raised);
    for (int k = 1; k < 4; ++k) {
        const heading_at& h = headings[k];
        expect_text(r.screen, h.x, h.y, h.text, BLUE, BLACK);
    }
    // 102 is the top of the first row of items.
    for (int y = 0; y < 102; ++y)  // "Missions" and everything above the items belong to the opening
        for (int x = 0; x < screen_width; ++x) ASSERT_EQ(at(r.screen, x, y), BLACK) << x << "," << y;
}

// ---------------------------------------------------------------- the items

class OtherColorsItem : public vantor_param_test<item_case> {};

// Pick a colour other than the file's, click the item, save: the label shows it and
// exactly that entry of the file changed. Odd items are worked with the right button.
TEST_P(OtherColorsItem, AClickGivesExactlyItsEntryTheCurrentColour) {
    const item_case& it = GetParam();
    // The parameter is a copy of a row, so its index is looked up by entry. The loop needs no
    // bound because the parameters come from this very table.
    int index = 0;
    while (items[index].entry != it.entry) ++index;
    const mouse_button b = index % 2 ? mouse_button::right : mouse_button::left;
    table expected = file_table();
    // Gives a colour from 1 to 15 that always differs from the old one: 15 becomes 1, and "None"
    // goes from 10 to 11.
    const int colour = expected.flat(it.entry) % 15 + 1;
    expected.flat(it.entry) = short(colour);

    const minimal_turn t = colour_turn();
    const snapshots shot;
    hand_script s = open_editor(b);
    // The swatch has to come first, since an item takes whatever colour is current at the moment
    // of its click.
    s.click(swatch_x(colour), swatch_y, b).click(centre_x(it), centre_y(it), b);
    s.move(320, 94).snapshot(shot.file("item"));
    s.click(save_x, save_y, b).move(outside_x, outside_y);
    const run_result r = run_headless(t.dir.path(), s.text());
    ASSERT_TRUE(r.script_ran_out);

    const frame f = shot["item"];
    expect_button(f, it.x1, it.y1, it.x2, it.y2, it.tx, it.ty, it.label, colour, button_look::raised);
    EXPECT_EQ(at(f, 15, 60), colour);  // the current-colour band
    // Comparing the whole text proves that no other entry changed along with this one.
    EXPECT_EQ(t.dir.read("colors.cfg"), colors_file_text(expected.c));
    // The saved file is loaded again and read through the functions the displays use, so an item
    // tied to the wrong mission, ship type or band fails here even if the file looks as expected.
    table loaded = read_back(t.dir.read("colors.cfg"));
    for (int got : colours_in_use(loaded.c, it)) EXPECT_EQ(got, colour);
}

INSTANTIATE_TEST_SUITE_P(EveryItem, OtherColorsItem, ::testing::ValuesIn(items),
                         [](const ::testing::TestParamInfo<item_case>& info) {
                             // Test names may hold only letters, digits and underscores, and the
                             // labels have blanks and slashes, so the index is used.
                             return "item" + std::to_string(info.index);
                         });

TEST_F(OtherColors, BothGuardAndBothScoutMissionsFollowTheirOneItem) {
    const minimal_turn t = colour_turn();
    hand_script s = open_editor();
    s.click(swatch_x(13), swatch_y).click(175, 168);  // "Guard Starbase/World"
    s.click(swatch_x(6), swatch_y).click(455, 138);   // "Scout Sector/System"
    s.click(save_x, save_y).move(outside_x, outside_y);
    ASSERT_TRUE(run_headless(t.dir.path(), s.text()).script_ran_out);
    table loaded = read_back(t.dir.read("colors.cfg"));
    // Codes 4 and 5 both read entry 54, and codes 10 and 11 both read entry 60, so one click has
    // to move each pair together.
    EXPECT_EQ(mission_color(loaded.c, 4), 13);
    EXPECT_EQ(mission_color(loaded.c, 5), 13);
    EXPECT_EQ(mission_color(loaded.c, 10), 6);
    EXPECT_EQ(mission_color(loaded.c, 11), 6);
    const table file = file_table();  // the spare entries beside them are left alone
    // Entries 55 and 61, the second halves of those two pairs.
    EXPECT_EQ(loaded.c[27][1], file.c[27][1]);
    EXPECT_EQ(loaded.c[30][1], file.c[30][1]);
}

// ---------------------------------------------------------------- the palette

struct palette_case {
    // Also used as the suffix of the test's name, so letters, digits and underscores only.
    const char* name;
    std::vector<std::pair<int, int>> clicks;  // on the palette row, in order
    int current;                              // what "None" then takes
};

void PrintTo(const palette_case& c, std::ostream* os) { *os << c.name; }

class OtherColorsPalette : public vantor_param_test<palette_case> {};

// A black outline is no colour: a click on it keeps the current colour and the band.
TEST_P(OtherColorsPalette, TheLastColouredSwatchClickedIsTheCurrentColour) {
    const palette_case& c = GetParam();
    const minimal_turn t = colour_turn();
    const snapshots shot;
    hand_script s = open_editor();
    for (const auto& [x, y] : c.clicks) s.click(x, y);
    // "None" is clicked last and so records the current colour; its label, the strip and the saved
    // entry then have to agree.
    s.click(175, 108).move(320, 94).snapshot(shot.file("picked")).click(save_x, save_y).move(outside_x, outside_y);
    ASSERT_TRUE(run_headless(t.dir.path(), s.text()).script_ran_out);

    const frame f = shot["picked"];
    // The strip is sampled at both ends, near its top and below the palette, because a new current
    // colour has to fill all of it around the swatches.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{15, 60}, {14, 31}, {625, 61}, {300, 59}, {619, 33}})
        EXPECT_EQ(at(f, x, y), c.current) << x << "," << y;
    for (int i = 0; i < 15; ++i) {  // the swatches keep their colours and outlines
        EXPECT_EQ(at(f, 40 + 40 * i, 46), i + 1);
        EXPECT_EQ(at(f, 20 + 40 * i, 46), BLACK);
    }
    expect_button(f, 50, 102, 300, 115, 100, 105, "None", c.current, button_look::raised);
    table expected = file_table();
    // With no swatch picked this is light grey, a colour the file's own table avoids, so the click
    // on "None" still counts as a change.
    expected.flat(50) = short(c.current);
    EXPECT_EQ(t.dir.read("colors.cfg"), colors_file_text(expected.c));
}

// Swatch edges lie at x = 20 + 40n, so 140 is the line between swatches 3 and 4, while 20 and 620
// are the outer edges. Middles lie at 40c: 120 is cyan (3), 480 light red (12) and 600 white (15).
// (21, 37) is the first pixel inside swatch 1.
INSTANTIATE_TEST_SUITE_P(
    Clicks, OtherColorsPalette,
    ::testing::Values(palette_case{"nothing_picked", {}, LIGHTGRAY},
                      palette_case{"only_an_outline", {{140, 46}}, LIGHTGRAY},
                      palette_case{"a_swatch", {{120, 46}}, CYAN},
                      palette_case{"a_swatch_then_the_outline_beside_it", {{120, 46}, {140, 46}}, CYAN},
                      palette_case{"a_swatch_then_a_top_outline", {{120, 46}, {120, 36}}, CYAN},
                      palette_case{"a_swatch_then_a_bottom_outline", {{480, 46}, {480, 56}}, LIGHTRED},
                      palette_case{"the_first_and_last_edges", {{20, 46}, {620, 46}}, LIGHTGRAY},
                      palette_case{"two_swatches", {{120, 46}, {600, 46}}, WHITE},
                      palette_case{"the_first_swatch", {{21, 37}}, BLUE}),
    [](const ::testing::TestParamInfo<palette_case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- Save

TEST_F(OtherColors, NothingElseInTheBoxChangesAColourAndSaveWritesTheTableAsLoaded) {
    // 95 numbers on one line, a 0 among them: the Save writes 45 lines of what was loaded.
    std::string one_line;
    const table file = file_table();
    // Entry 60 becomes 0, the other entries below 90 are the table's, and the last five numbers
    // are 9s beyond what the table stores. The save must drop those five and must not copy the
    // one-line layout.
    for (int f = 0; f < 95; ++f) one_line += std::to_string(f == 60 ? 0 : f < 90 ? flat_color(file.c, f) : 9) + " ";
    const minimal_turn t = colour_turn(one_line);
    const snapshots shot;
    hand_script s = open_editor(mouse_button::right);
    // A colour is picked first so that a click which wrongly reached an entry would leave colour 4
    // there.
    s.click(swatch_x(4), swatch_y, mouse_button::right);
    for (const box_at& b : blank_buttons) s.click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, mouse_button::right);
    for (const heading_at& h : headings) s.click(h.x + 4, h.y + 4, mouse_button::right);
    s.click(20, 96, mouse_button::right).click(615, 300).click(40, 60);  // the margins and the band
    s.snapshot(shot.file("after")).click(save_x, save_y, mouse_button::right).move(outside_x, outside_y);
    ASSERT_TRUE(run_headless(t.dir.path(), s.text()).script_ran_out);

    table expected = file;
    expected.flat(60) = 1;  // a 0 is loaded as 1
    EXPECT_EQ(t.dir.read("colors.cfg"), colors_file_text(expected.c));
    const frame f = shot["after"];
    for (const box_at& b : blank_buttons)
        expect_button(f, b.x1, b.y1, b.x2, b.y2, 0, 0, nullptr, BLUE, button_look::raised);
    for (const item_case& it : items)
        expect_button(f, it.x1, it.y1, it.x2, it.y2, it.tx, it.ty, it.label, flat_color(expected.c, it.entry),
                      button_look::raised);
}

TEST_F(OtherColors, ASavedFileStartsTheNextRunWithTheSameColours) {
    const minimal_turn t = colour_turn();
    const snapshots shot;
    hand_script s = open_editor();
    // Yellow (14) goes to "Fleet highlight" and to the band "30", one from each of two groups,
    // before the save.
    s.click(swatch_x(14), swatch_y).click(175, 228).click(70, 293).click(save_x, save_y).move(320, 94);
    s.snapshot(shot.file("saved")).move(outside_x, outside_y);
    ASSERT_TRUE(run_headless(t.dir.path(), s.text()).script_ran_out);
    // A save that worked leaves the button with its usual label and colour, ready for another.
    expect_button(shot["saved"], 50, 67, 300, 81, 159, 70, "Save", BLUE, button_look::raised);

    // A second run in the same folder: it shares nothing with the first but the files, so the
    // yellow can only come from the saved table.
    hand_script again = open_editor();
    again.move(320, 94).snapshot(shot.file("again")).move(outside_x, outside_y);
    ASSERT_TRUE(run_headless(t.dir.path(), again.text()).script_ran_out);
    const frame f = shot["again"];
    expect_button(f, 50, 221, 300, 234, 100, 224, "Fleet highlight", YELLOW, button_look::raised);
    expect_button(f, 50, 287, 91, 300, 60, 290, "30", YELLOW, button_look::raised);
}

// ---------------------------------------------------------------- runs that change the turn

struct editor_run {
    // Holds what the run reported, next to the table after the editor closed and the table just
    // before it opened, so a test can tell which entries the editor itself changed.
    run_result run;
    color_pairs colors{};
    color_pairs before{};  // the table as the editor found it
};

// Start-up, then `change` (the files, the table in memory), then the General menu as a
// click on "General" opens it.
template <class Change>
editor_run through_general(const minimal_turn& t, const hand_script& steps, Change change) {
    // The program names colors.cfg without a folder, so the turn's folder has to be the current
    // one for the whole run.
    in_directory here(t.dir.path());
    editor_run e;
    e.run = run_scripted(steps.text(), [&] {
        fleet_table fleet{};
        init(e.colors, 1, fleet);
        // Runs after init has loaded the table and before the menu opens. Start-up therefore sees
        // good files, and the test can then make the file and the table in memory differ.
        change(e.colors);
        // Has to follow the change, so that edits made by the test count as the starting state and
        // not as the editor's work. It copies every pair, including those the file does not store.
        std::copy(&e.colors[0][0], &e.colors[0][0] + 2 * color_pair_count, &e.before[0][0]);
        // General is called directly, so the pointer is put where a click on "General" would have
        // left it. For the same reason in_the_menu has no click on the menu bar.
        mouse_position(80, 15);
        General(e.colors);
    });
    return e;
}

hand_script in_the_menu() {
    hand_script s;
    s.close_welcome_box().click(100, 110);
    return s;
}

TEST_F(OtherColors, ResetReloadsPairs25To44FromTheFileAndKeepsTheEmpireColours) {
    const minimal_turn t = colour_turn();
    const snapshots shot;
    table newer = file_table();  // the file as it stands when "Reset" is clicked
    // Of the stored entries from 50 on, multiples of 3 become 0, other even ones 1 and other odd
    // ones 8: entry 50 gives 1, 51 gives 0 and 53 gives 8. The zeros check that a reset applies
    // the loader's rule as well.
    for (int f = 50; f < 90; ++f) newer.flat(f) = short(f % 3 == 0 ? 0 : 1 + (f * 7) % 14);
    hand_script s = in_the_menu();
    // "None", "Scouts" and "30" get colour 2 first, so the reset has unsaved edits to throw away.
    s.click(swatch_x(2), swatch_y).click(175, 108).click(455, 340).click(70, 293);
    s.click(reset_x, reset_y, mouse_button::right).move(320, 94).snapshot(shot.file("reset"));
    s.move(outside_x, outside_y);
    const editor_run e = through_general(t, s, [&](color_pairs& c) {
        // These pairs now differ between memory and file. If the reset loaded the whole file, it
        // would overwrite them and the first loop below would fail.
        for (int p = 0; p < empire_pair_count; ++p) c[p][0] = c[p][1] = short(p % 15 + 1);  // as the empire editor might
        t.dir.write("colors.cfg", colors_file_text(newer.c));
    });
    ASSERT_EQ(e.run.status, 0);

    // The table falls into three parts: the empire pairs stay as they were in memory, entries
    // 50-89 come from the file with 0 raised to 1, and entries 90-95, which the file does not
    // store, stay untouched.
    for (int f = 0; f < 50; ++f) EXPECT_EQ(flat_color(e.colors, f), flat_color(e.before, f)) << f;
    for (int f = 50; f < 90; ++f) EXPECT_EQ(flat_color(e.colors, f), std::max<short>(1, newer.flat(f))) << f;
    for (int f = 90; f < 96; ++f) EXPECT_EQ(flat_color(e.colors, f), flat_color(e.before, f)) << f;
    const frame f = shot["reset"];
    expect_button(f, 320, 67, 590, 81, 429, 70, "Reset", BLUE, button_look::raised);
    for (const item_case& it : items)
        expect_button(f, it.x1, it.y1, it.x2, it.y2, it.tx, it.ty, it.label, flat_color(e.colors, it.entry),
                      button_look::raised);
}

TEST_F(OtherColors, AResetOnAnUnreadableFileEndsTheProgramWithResettingOnTheButton) {
    const minimal_turn t = colour_turn();
    hand_script s = in_the_menu();
    s.click(reset_x, reset_y).move(outside_x, outside_y);
    const editor_run e = through_general(t, s, [&](color_pairs&) {
        // A directory under the file's name makes the read fail. It is put there after start-up,
        // which needs the real file.
        fs::remove(t.dir.file("colors.cfg"));
        fs::create_directory(t.dir.file("colors.cfg"));
    });
    EXPECT_EQ(e.run.status, 1);
    // The program ends in the middle of the reset, so the script's last move is left unplayed.
    EXPECT_FALSE(e.run.script_ran_out);
    const std::string message = "error reading colors.cfg";
    // Checked first because the sizes are unsigned: with a shorter console text the subtraction
    // below would wrap round.
    ASSERT_GE(e.run.console.size(), message.size());
    EXPECT_EQ(e.run.console.substr(e.run.console.size() - message.size()), message);
    // The label changes before the file is read, so it is what the last screen still shows when
    // the program ends.
    expect_button(e.run.screen, 320, 67, 590, 81, 429, 70, "Resetting", LIGHTRED, button_look::raised);
}

TEST_F(OtherColors, ASaveThatCannotWriteSaysFailedUntilTheNextClickAndLeavesTheDirectoryAlone) {
    const minimal_turn t = colour_turn();
    const snapshots shot;
    std::ostringstream warnings;
    // Catches the warning text, so its exact words can be compared after the run.
    set_warning_stream(&warnings);
    hand_script s = in_the_menu();
    s.click(swatch_x(5), swatch_y).click(175, 108);
    s.click(save_x, save_y).move(320, 94).snapshot(shot.file("failed"));
    // A click that does nothing else is enough to turn "Failed" back into "Save"; the heading is
    // chosen because it is no button.
    s.click(54, 95, mouse_button::right).move(320, 94).snapshot(shot.file("next"));  // on the heading "Missions"
    s.move(outside_x, outside_y);
    const editor_run e = through_general(t, s, [&](color_pairs&) {
        fs::remove(t.dir.file("colors.cfg"));
        fs::create_directory(t.dir.file("colors.cfg"));
        // A file inside the directory shows afterwards that the failed save neither replaced nor
        // emptied it.
        t.dir.write("colors.cfg/keep", "k");
    });
    ASSERT_EQ(e.run.status, 0);
    // Which file, and why: the system's own words.
    EXPECT_EQ(warnings.str(), "vantor: colors.cfg could not be written (" + t.dir.file("colors.cfg") +
                                  ": Is a directory); the old file is kept\n");
    expect_button(shot["failed"], 50, 67, 300, 81, 159, 70, "Failed", RED, button_look::raised);
    const frame next = shot["next"];
    expect_button(next, 50, 67, 300, 81, 159, 70, "Save", BLUE, button_look::raised);
    expect_button(next, 50, 102, 300, 115, 100, 105, "None", MAGENTA, button_look::raised);  // the change stays
    // Pair 25, first half, is flat entry 50, the one "None" sets. A failed save must not undo the
    // edit in memory.
    EXPECT_EQ(e.colors[25][0], MAGENTA);
    EXPECT_TRUE(fs::is_directory(t.dir.file("colors.cfg")));
    EXPECT_EQ(t.dir.read("colors.cfg/keep"), "k");
    // Unlike a failed reset, a failed save does not end the program, so no error may reach the
    // console.
    EXPECT_EQ(e.run.console.find("error"), std::string::npos);
}

// ---------------------------------------------------------------- closing

TEST_F(OtherColors, LeavingTheBoxClearsItAndPaintsTheMapAgain) {
    for (mouse_button b : {mouse_button::left, mouse_button::right}) {
        SCOPED_TRACE(button_word(b));
        // Made anew in each round, so the run with the right button does not start from files the
        // first run has used.
        const minimal_turn t = colour_turn();
        const snapshots shot;
        hand_script s;
        // The map is pictured before the menu opens and is the reference for both comparisons
        // below.
        s.close_welcome_box().snapshot(shot.file("map")).click(80, 12, b).click(100, 110, b);
        // The fleet highlight is changed but not saved, so the box closes with an edit pending and
        // still has to give the map back.
        s.click(swatch_x(12), swatch_y, b).click(175, 228, b).move(outside_x, outside_y).hold(64);
        // (350, 200) was on "Salvage a fleet" while the editor was open, so a box still listening
        // for the pointer would react there.
        s.snapshot(shot.file("closed")).move(350, 200).snapshot(shot.file("later"));
        const run_result r = run_headless(t.dir.path(), s.text());
        ASSERT_TRUE(r.script_ran_out);
        const frame map = shot["map"];
        // The whole 640 by 480 screen is compared, not just the area the box covered.
        expect_restored(map, shot["closed"], 0, 0, 639, 479);
        // Closed for good: the pointer back over the map opens nothing.
        expect_restored(map, shot["later"], 0, 0, 639, 479);
    }
}

}  // namespace
}  // namespace vantor::test
