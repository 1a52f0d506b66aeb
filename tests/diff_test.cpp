// vantor diff: the changes between two turns, keyed as docs/diff.md says, one record each.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "support/test_support.h"
#include "support/turn_fixture.h"
#include "turn/diff.h"
#include "turn/history.h"
#include "turn/notes.h"

namespace vantor::test {
namespace {

// Builds turns in memory from fixtures, compares them in pairs and checks the result as exact
// text. An edited copy of the base turn goes through model_of or build_turn into diff_turns. The
// resulting turn_diff is read back either as CSV records, through this helper, or as the text
// written by write_diff_text. Whole strings are compared, so the order of the changes, the quoting
// and the empty fields are all pinned. The history tests at the end are separate: they order turns
// by year and name, and work on folders written to a temporary directory.
std::string records_of(const turn_diff& d) {
    std::vector<record> rows;
    for (const change& c : d.changes) rows.push_back(change_record(c));
    std::ostringstream out;
    write_records(out, output_format::csv, change_header(), rows);
    // A diff without changes writes the header line alone, so this gives the empty string that the
    // "nothing changed" rows expect. Were there no line break at all, npos + 1 would wrap to 0 and
    // the whole text would come back.
    return out.str().substr(out.str().find('\n') + 1);  // without the header
}

// The first argument is the old turn and the second the new one. Swapping them is how the tests
// get the reversed records.
std::string diff_of(const turn_fixture& a, const turn_fixture& b) {
    return records_of(diff_turns(model_of(a), model_of(b)));
}

// One row of the table below: a single edit, and the exact records it must give in both
// directions. The name also becomes part of the test's name.
struct change_case {
    const char* name;
    // Edits a fresh copy of the base turn in place. The edits address planets, fleets and
    // starbases by index, so reordering base_turn() would change what the rows mean.
    std::function<void(turn_fixture&)> change;
    std::string records;  // old turn: base_turn(); new turn: base_turn() changed
    std::string reversed;  // the same two turns the other way round
};

// Without a mission the entry keeps the default of fleet_entry, because assigning a null pointer
// to the string is not allowed.
fleet_entry fleet(int number, int x, int y, const char* ships, const char* mission = nullptr) {
    fleet_entry f;
    f.number = number;
    f.x = x;
    f.y = y;
    f.ships = ships;
    if (mission) f.mission = mission;
    return f;
}

// Each record reads kind, key, name, field, old, new, x, y, note. Text is quoted, numbers are
// bare, and a value that one turn lacks is an empty field, as is the note at the end. The cell is
// the new turn's: a move from (5,6) to (6,6) ends in 6,6, and its reverse in 5,6. Planets are won
// or lost from the view of empire #4. Renumbering does not reverse: fleet 2 was bound for (7,8),
// where fleet 12 appears, but fleet 12 was not bound for (5,6), so backwards the pair is one new
// and one gone fleet.
const change_case change_cases[] = {
    {"nothing", [](turn_fixture&) {}, "", ""},
    {"won_and_lost", [](turn_fixture& t) { t.planets[1].owner = "#4"; },
     "\"planet_won\",\"5,6\",\"Rival\",\"owner\",\"#2\",\"#4\",5,6,\n",
     "\"planet_lost\",\"5,6\",\"Rival\",\"owner\",\"#4\",\"#2\",5,6,\n"},
    {"hands_between_others", [](turn_fixture& t) { t.planets[2].owner = "#7"; },
     "\"planet_changed_hands\",\"7,8\",\"Wild\",\"owner\",\"N\",\"#7\",7,8,\n",
     "\"planet_changed_hands\",\"7,8\",\"Wild\",\"owner\",\"#7\",\"N\",7,8,\n"},
    {"seen_and_gone", [](turn_fixture& t) { t.planets.push_back({11, 2, "Far", "?", "?"}); },
     "\"planet_seen\",\"11,2\",\"Far\",\"owner\",,\"?\",11,2,\n",
     "\"planet_gone\",\"11,2\",\"Far\",\"owner\",\"?\",,11,2,\n"},
    {"production", [](turn_fixture& t) { t.planets[0].production = "104"; },
     "\"planet_production\",\"3,4\",\"Home\",\"production\",100,104,3,4,\n",
     "\"planet_production\",\"3,4\",\"Home\",\"production\",104,100,3,4,\n"},
    {"a_shared_cell_by_name", [](turn_fixture& t) { std::swap(t.planets[3], t.planets[4]); t.planets[4].owner = "#4"; },
     "\"planet_won\",\"9,9 Twin A\",\"Twin A\",\"owner\",\"#3\",\"#4\",9,9,\n",
     "\"planet_lost\",\"9,9 Twin A\",\"Twin A\",\"owner\",\"#4\",\"#3\",9,9,\n"},
    {"a_row_moved_in_the_file", [](turn_fixture& t) { std::swap(t.planets[0], t.planets[2]); }, "", ""},
    {"fleet_new_and_gone", [](turn_fixture& t) { t.fleets.push_back(fleet(9, 1, 2, "DD=3")); },
     "\"fleet_new\",\"9\",\"9th Fleet\",\"ships\",,\"DD=3\",1,2,\n",
     "\"fleet_gone\",\"9\",\"9th Fleet\",\"ships\",\"DD=3\",,1,2,\n"},
    {"fleet_moved", [](turn_fixture& t) { t.fleets[1].x = 6; },
     "\"fleet_moved\",\"2\",\"2nd Fleet\",\"cell\",\"5,6\",\"6,6\",6,6,\n",
     "\"fleet_moved\",\"2\",\"2nd Fleet\",\"cell\",\"6,6\",\"5,6\",5,6,\n"},
    {"fleet_mission_and_destination",
     [](turn_fixture& t) { t.fleets[1].mission = "Patrol Sector (9,9);  Travel Time: 1 year"; },
     "\"fleet_mission\",\"2\",\"2nd Fleet\",\"mission\",\"Move\",\"Patrol sector\",5,6,\n"
     "\"fleet_destination\",\"2\",\"2nd Fleet\",\"destination\",\"7,8\",\"9,9\",5,6,\n",
     "\"fleet_mission\",\"2\",\"2nd Fleet\",\"mission\",\"Patrol sector\",\"Move\",5,6,\n"
     "\"fleet_destination\",\"2\",\"2nd Fleet\",\"destination\",\"9,9\",\"7,8\",5,6,\n"},
    {"fleet_ships_by_type", [](turn_fixture& t) { t.fleets[0].ships = "BB=1  CA=1  TT=2"; },
     "\"fleet_ships\",\"1\",\"1st Fleet\",\"BB\",2,1,3,4,\n\"fleet_ships\",\"1\",\"1st Fleet\",\"TT\",0,2,3,4,\n",
     "\"fleet_ships\",\"1\",\"1st Fleet\",\"BB\",1,2,3,4,\n\"fleet_ships\",\"1\",\"1st Fleet\",\"TT\",2,0,3,4,\n"},
    // the same ships under another number, at the gone fleet's destination: renumbered
    {"fleet_renumbered", [](turn_fixture& t) { t.fleets[1] = fleet(12, 7, 8, "SC=1", "Move to System (7,8);  Travel Time: None"); },
     "\"fleet_renumbered\",\"12\",\"12th Fleet\",\"number\",2,12,7,8,\n"
     "\"fleet_moved\",\"12\",\"12th Fleet\",\"cell\",\"5,6\",\"7,8\",7,8,\n",
     "\"fleet_new\",\"2\",\"2nd Fleet\",\"ships\",,\"SC=1\",5,6,\n\"fleet_gone\",\"12\",\"12th Fleet\",\"ships\",\"SC=1\",,7,8,\n"},
    {"starbase_new_and_gone", [](turn_fixture& t) { t.starbases.push_back({1, 1, 1, 1}); },
     "\"starbase_new\",\"3\",\"Starbase 3\",\"cell\",,\"1,1\",1,1,\n",
     "\"starbase_gone\",\"3\",\"Starbase 3\",\"cell\",\"1,1\",,1,1,\n"},
    {"starbase_moved_and_retargeted", [](turn_fixture& t) { t.starbases[1] = {7, 8, 9, 9}; },
     "\"starbase_moved\",\"2\",\"Starbase 2\",\"cell\",\"5,6\",\"7,8\",7,8,\n"
     "\"starbase_retargeted\",\"2\",\"Starbase 2\",\"destination\",\"7,8\",\"9,9\",7,8,\n",
     "\"starbase_moved\",\"2\",\"Starbase 2\",\"cell\",\"7,8\",\"5,6\",5,6,\n"
     "\"starbase_retargeted\",\"2\",\"Starbase 2\",\"destination\",\"9,9\",\"7,8\",5,6,\n"},
    {"empire_status", [](turn_fixture& t) { t.empires[1] = "Tessary:E"; },
     "\"empire_status\",\"2\",\"Empire 2\",\"status\",\"N\",\"E\",,,\n",
     "\"empire_status\",\"2\",\"Empire 2\",\"status\",\"E\",\"N\",,,\n"},
    {"empire_new_and_gone", [](turn_fixture& t) { t.empires.push_back("Dusk:D"); },
     "\"empire_new\",\"5\",\"Empire 5\",\"line\",," + std::string("\"5  Dusk") + std::string(63, ' ') + "D\",,,\n",
     "\"empire_gone\",\"5\",\"Empire 5\",\"line\",\"5  Dusk" + std::string(63, ' ') + "D\",,,,\n"},
    {"profile_lines", [](turn_fixture& t) { t.profile[1] = "Score ...........  15"; t.profile.push_back("At war"); },
     "\"profile_line\",\"2\",\"line 2\",\"line\",\"Score ...........  12\",\"Score ...........  15\",,,\n"
     "\"profile_line\",\"3\",\"line 3\",\"line\",,\"At war\",,,\n",
     "\"profile_line\",\"2\",\"line 2\",\"line\",\"Score ...........  15\",\"Score ...........  12\",,,\n"
     "\"profile_line\",\"3\",\"line 3\",\"line\",\"At war\",,,,\n"},
    // the same turn written in the other listing style, or with CR LF: nothing changed
    {"listing_styles_mixed", [](turn_fixture& t) { t.box = true; }, "", ""},
    {"crlf_against_lf", [](turn_fixture& t) { t.crlf = true; }, "", ""},
};

// Carries no state of its own; each test builds both of its turns from the row it is given.
class ChangeCases : public ::testing::TestWithParam<change_case> {};

// Both turns start from the same base, so the row's edit is the only difference between them. The
// reversed run catches a kind that is reported in one direction only, or with its old and new
// values mixed up.
TEST_P(ChangeCases, BothDirections) {
    const change_case& c = GetParam();
    const turn_fixture old_turn = base_turn();
    turn_fixture new_turn = base_turn();
    c.change(new_turn);
    EXPECT_EQ(diff_of(old_turn, new_turn), c.records);
    EXPECT_EQ(diff_of(new_turn, old_turn), c.reversed);
}

// The row's name becomes the suffix of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, ChangeCases, ::testing::ValuesIn(change_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each change carries the new turn's notes on what it touches, in the text and the records.
TEST(Diff, AChangeIsMarkedWithTheNotesOnWhatItTouches) {
    const auto fleet_moves = [](turn_fixture& t) { t.fleets[1].x = 6; };           // 2nd Fleet (5,6) -> (6,6)
    const auto rival_won = [](turn_fixture& t) { t.planets[1].owner = "#4"; };      // Rival, (5,6), from #2
    const auto tessary_at_war = [](turn_fixture& t) { t.empires[1] = "Tessary:E"; };  // empire 2
    // Each row pairs a notes file with one edit that yields exactly one change. A moved fleet
    // takes the notes on the cell it left, the cell it reached and its own number. A won planet
    // takes those on its name, in any letter case, and on its former owner. Several matching notes
    // are joined with "; " in the order of the file, not by kind, and the comment line is skipped.
    const struct {
        const char* notes;
        std::function<void(turn_fixture&)> change;
        const char* note;  // the change's mark
    } rows[] = {
        {"sector 6,6 staging base", fleet_moves, "staging base"},
        {"sector 5,6 where it was", fleet_moves, "where it was"},
        {"fleet 2 the scout", fleet_moves, "the scout"},
        {"planet RIVAL their capital", rival_won, "their capital"},
        {"empire 2 the Tessary", rival_won, "the Tessary"},
        {"empire 2 the Tessary", tessary_at_war, "the Tessary"},
        {"sector 6,6 staging base\nfleet 2 the scout\n# a comment\nsector 6,6 twice", fleet_moves,
         "staging base; the scout; twice"},
        {"sector 1,1 far away\nfleet 1 the other\nplanet Home mine\nempire 3 Kethri", fleet_moves, ""},
        {"sector 1,1 far away\nplanet Home mine\nempire 3 Kethri", rival_won, ""},
    };
    for (const auto& r : rows) {
        turn_fixture changed = base_turn();
        r.change(changed);
        turn_model new_turn = model_of(changed);
        // Only the new turn gets these notes; the old one is built without them below. That makes
        // the marks the new turn's.
        new_turn.notes.file = parse_notes(r.notes);
        const turn_diff d = diff_turns(model_of(base_turn()), new_turn);
        // The checks below read changes[0], so the test has to stop here if the diff is empty.
        ASSERT_EQ(d.changes.size(), 1u) << r.notes;
        EXPECT_EQ(d.changes[0].note, r.note) << r.notes;
        std::ostringstream text;
        write_diff_text(text, d);
        // Left empty for a row that expects no mark, which turns the next check round.
        const std::string mark = *r.note ? "  (noted: " + std::string(r.note) + ")\n" : "";
        // Compares two truths. With the note "the scout" the text must hold "  (noted: the scout)"
        // and a line end; with no note expected, the word "noted" must not occur anywhere.
        EXPECT_EQ(text.str().find(mark.empty() ? "noted" : mark) != std::string::npos, !mark.empty()) << text.str();
        // The note is the last field of the only record, so what follows the last comma is the
        // note and the line end. This works as long as no note in the table holds a comma itself.
        EXPECT_EQ(records_of(d).substr(records_of(d).rfind(',') + 1),
                  *r.note ? "\"" + std::string(r.note) + "\"\n" : "\n") << r.notes;
    }
}

// The old turn still has a report file, though with no reports in it, while the new turn has no
// such file at all. The reports must then be named in left_out and give no records, and the
// planets must still be compared: production goes from 1 to 100.
TEST(Diff, AFileInOneTurnOnlyIsLeftOut) {
    const turn_fixture t = base_turn();
    turn_bytes without_reports = bytes_of(t);
    // Takes the file away altogether, which is not the same as a file that lists nothing.
    without_reports.files[report_file].reset();
    turn_fixture other = t;
    other.reports.clear();
    other.planets[0].production = "1";
    const turn_diff d = diff_turns(model_of(other), build_turn(without_reports));
    ASSERT_EQ(d.left_out.size(), 1u);
    EXPECT_EQ(d.left_out[0], report_file);
    EXPECT_EQ(records_of(d), "\"planet_production\",\"3,4\",\"Home\",\"production\",1,100,3,4,\n");
}

// Pins the layout: a heading for each group, a blank line between groups and none after the last.
// A changed profile line shows the old text and the new one below each other, so that the two can
// be compared by eye.
TEST(Diff, TextAPlayerReads) {
    turn_fixture b = base_turn();
    b.planets[1].owner = "#4";
    b.fleets[1].x = 6;
    b.profile[1] = "Score ...........  15";
    std::ostringstream out;
    write_diff_text(out, diff_turns(model_of(base_turn()), model_of(b)));
    EXPECT_EQ(out.str(),
              "Planets won:\n"
              "  (5,6)     Rival: won from #2\n"
              "\n"
              "Fleets moved:\n"
              "  (6,6)     2nd Fleet: moved from (5,6) to (6,6)\n"
              "\n"
              "Profile lines changed:\n"
              "  line 2: Score ...........  12\n"
              "        -> Score ...........  15\n");
    std::ostringstream none;
    // A turn against itself still writes a line, so the player sees that the comparison ran.
    write_diff_text(none, diff_turns(model_of(b), model_of(b)));
    EXPECT_EQ(none.str(), "No changes.\n");
}

// Reports by their heading and sector: new, gone, changed (listed by the heading and the
// first paragraph as the player reads it, the " - " off and wrapped lines joined; a
// changed one by the paragraph that changed), and the same reports in another order.
TEST(Diff, ReportsByTheirText) {
    // Both turns get the same heading, so the reports after it are the only difference.
    const std::string head = "KESTREL THRONE -- Reports for Turn 57, Year 2688\nHollowmere Expanse, played on Lantern Hill\n\n";
    // The deeper indent after the dash marks a wrapped line. In the player's text "Round 1, the
    // 303rd" and "Fleet fired and missed." therefore become one sentence, while "BATTLE REPORT"
    // stays a paragraph by itself.
    const std::string battle = "Combat: 303rd Fleet (Kestrel) in Sector (44,39)\n - BATTLE REPORT\n - Round 1, the 303rd"
                               "\n -   Fleet fired and missed.\n\n";
    // The same heading and sector as the battle above with one word changed, which makes it a
    // changed report and not one gone and one new.
    const std::string hit = "Combat: 303rd Fleet (Kestrel) in Sector (44,39)\n - BATTLE REPORT\n - Round 1, the 303rd"
                            "\n -   Fleet fired and hit.\n\n";
    const std::string sighting = "Enemy fleet sighted in Sector (39,27)\n - A battle group of\n -   12 warships.\n\n";
    // The records keep the body lines as they stand in the file, dashes and indents included,
    // joined with " | ". Only the player's text is unwrapped.
    const std::string battle_text = " - BATTLE REPORT |  - Round 1, the 303rd |  -   Fleet fired and missed.";
    struct row {
        std::string old_reports, new_reports, text, records;
    };
    // The cell in each record comes from the sector in the report's heading, so "Sector (44,39)"
    // gives 44,39. In the last row the old sighting pairs with one of the two new ones, and the
    // rest are listed as the file has them: first the battle, then the sighting left over.
    const row rows[] = {
        {battle, battle + sighting,
         "New reports:\n  (39,27)   Enemy fleet sighted in Sector (39,27): A battle group of 12 warships.\n",
         "\"report_new\",\"Enemy fleet sighted in Sector (39,27)\",\"Enemy fleet sighted in Sector (39,27)\",\"text\",,"
         "\" - A battle group of |  -   12 warships.\",39,27,\n"},
        {battle + sighting, sighting,
         "Reports gone:\n  (44,39)   Combat: 303rd Fleet (Kestrel) in Sector (44,39): BATTLE REPORT\n",
         "\"report_gone\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"text\",\"" + battle_text + "\",,44,39,\n"},
        {battle, hit,
         "Reports changed:\n  (44,39)   Combat: 303rd Fleet (Kestrel) in Sector (44,39): Round 1, the 303rd Fleet "
         "fired and missed.\n        -> Round 1, the 303rd Fleet fired and hit.\n",
         "\"report_changed\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"text\",\"" + battle_text +
             "\",\" - BATTLE REPORT |  - Round 1, the 303rd |  -   Fleet fired and hit.\",44,39,\n"},
        {battle + sighting, sighting + battle, "No changes.\n", ""},
        // Of reports alike, as many stay as the other turn has; the rest are new or gone.
        {battle + sighting + battle, battle + sighting,
         "Reports gone:\n  (44,39)   Combat: 303rd Fleet (Kestrel) in Sector (44,39): BATTLE REPORT\n",
         "\"report_gone\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"text\",\"" + battle_text + "\",,44,39,\n"},
        {sighting, sighting + battle + sighting,
         "New reports:\n  (44,39)   Combat: 303rd Fleet (Kestrel) in Sector (44,39): BATTLE REPORT\n"
         "  (39,27)   Enemy fleet sighted in Sector (39,27): A battle group of 12 warships.\n",
         "\"report_new\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"Combat: 303rd Fleet (Kestrel) in Sector (44,39)\",\"text\",,\"" + battle_text + "\",44,39,\n"
         "\"report_new\",\"Enemy fleet sighted in Sector (39,27)\",\"Enemy fleet sighted in Sector (39,27)\",\"text\",,"
         "\" - A battle group of |  -   12 warships.\",39,27,\n"},
    };
    for (const row& r : rows) {
        // Only the report file is filled in, and in both turns, so no other part of a turn can add
        // a change.
        turn_bytes a, b;
        a.files[report_file] = head + r.old_reports;
        b.files[report_file] = head + r.new_reports;
        const turn_diff d = diff_turns(build_turn(a), build_turn(b));
        std::ostringstream out;
        write_diff_text(out, d);
        EXPECT_EQ(out.str(), r.text);
        EXPECT_EQ(records_of(d), r.records);
    }
}

// ---------------------------------------------------------------- history order

TEST(History, NaturalOrderOfNames) {
    // A run of digits counts as one number: 2 is before 10, although the character '1' is before
    // '2'.
    EXPECT_TRUE(natural_less("turn2", "turn10"));
    EXPECT_FALSE(natural_less("turn10", "turn2"));
    EXPECT_TRUE(natural_less("a", "b"));
    EXPECT_TRUE(natural_less("3011", "3012"));
    // A name is not less than itself, which std::sort requires of its comparison.
    EXPECT_FALSE(natural_less("x", "x"));
}

TEST(History, TurnOrder) {
    struct order_case {
        // The entries give the name second and the year third; a year of 0 stands for a turn that
        // states none.
        std::vector<named_turn> turns;
        std::vector<std::string> expected;
    };
    const order_case cases[] = {
        // years where every turn states one, whatever the names
        {{{"", "b", 3012}, {"", "a", 3013}, {"", "c", 3011}}, {"c", "b", "a"}},
        // names where none does
        {{{"", "turn10", 0}, {"", "turn9", 0}, {"", "turn11", 0}}, {"turn9", "turn10", "turn11"}},
        // mixed: the year orders the two that state one, the name places the other
        {{{"", "2", 3001}, {"", "1", 3002}, {"", "3", 0}}, {"2", "1", "3"}},
    };
    for (const order_case& c : cases) {
        // order_turns sorts in place and the table is const, so each case sorts a copy.
        std::vector<named_turn> turns = c.turns;
        order_turns(turns);
        std::vector<std::string> names;
        for (const named_turn& t : turns) names.push_back(t.name);
        EXPECT_EQ(names, c.expected);
    }
}

// The years put the folders in the order zero, first, second, which is not the order of their
// names. A result sorted by name would fail here.
TEST(History, AFolderOfTurns) {
    temp_dir dir;
    turn_fixture a = base_turn(), b = base_turn(), c = base_turn();
    a.year = 3011;
    b.year = 3012;
    c.year = 3010;
    b.planets[1].owner = "#4";
    write_turn(a, dir.path() + "/first");
    write_turn(b, dir.path() + "/second");
    write_turn(c, dir.path() + "/zero");
    EXPECT_TRUE(is_history_folder(dir.path()));
    // A turn folder is not itself a history, and this is what lets one path argument mean either.
    EXPECT_FALSE(is_history_folder(dir.path() + "/first"));
    const std::vector<std::string> turns = history_turns(dir.path());
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[0], dir.path() + "/zero");
    EXPECT_EQ(turns[2], dir.path() + "/second");
    // A history opens at its newest turn, here the one of 3012, while a turn folder is handed back
    // unchanged.
    EXPECT_EQ(turn_to_open(dir.path()), dir.path() + "/second");
    EXPECT_EQ(turn_to_open(dir.path() + "/first"), dir.path() + "/first");
}

}  // namespace
}  // namespace vantor::test
