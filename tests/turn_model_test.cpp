// The turn model: one value built by the readers from a turn folder, with the turn's
// identity and a hash of every file.
#include <gtest/gtest.h>

#include <string>

#include "data/turn_file.h"
#include "support/test_support.h"
#include "turn/diff.h"
#include "turn/turn.h"

namespace vantor::test {
namespace {

TEST(TurnModel, TheDemoTurnAsTheCommandsReadIt) {
    const turn_model t = load_turn(source_path("examples/demo"));
    EXPECT_EQ(t.identity.empire, 4);
    EXPECT_EQ(t.identity.year, 3127);
    EXPECT_EQ(t.identity.turn, 31);
    for (int k = 0; k < turn_file_kind_count; ++k) EXPECT_TRUE(t.readable(turn_file_kind(k))) << k;
    // The hash is taken over the file's bytes as they are on disk, not over what the reader made
    // of them.
    EXPECT_EQ(t.files[colors_file].hash, content_hash(read_file(source_path("examples/demo/colors.cfg"))));
    ASSERT_FALSE(t.planets.empty());
    EXPECT_EQ(t.planets[0].name, "Unknown");  // the list by coordinates, after its "(" line
    EXPECT_EQ(t.planets[1].name, "Ysolde");
    EXPECT_EQ(t.planets[1].production.value, 112);
    // ASSERT, not EXPECT, before a list is indexed: a short list ends the test here instead of
    // being read past its end.
    ASSERT_EQ(t.fleets.size(), 24u);
    EXPECT_EQ(t.fleets[0].number, 1);
    EXPECT_EQ(t.fleets[0].mission, 4);
    ASSERT_EQ(t.starbases.size(), 3u);
    EXPECT_EQ(t.starbases[2].x, 12);
    EXPECT_EQ(t.starbases[2].xend, 13);
    EXPECT_EQ(t.profile.front().substr(0, 13), "Planets owned");
    ASSERT_EQ(t.empires.lines.size(), 14u);
    EXPECT_EQ(t.empires.lines[0].status, 'E');
    EXPECT_EQ(t.reports.size(), 13u);
    EXPECT_EQ(geometry(t.colors).n, 27);  // the map painter's tier for this planet.txt
}

// The load for comparing turns is the whole model but for the map's geometry.
TEST(TurnModel, ALoadToCompareLeavesOutTheMapGeometryOnly) {
    for (const char* folder : {"examples/demo", "examples/large"}) {
        const turn_model full = load_turn(source_path(folder)), compared = load_turn_to_compare(source_path(folder));
        for (int p = 0; p < color_pair_count; ++p)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(compared.colors[p][i], p < stored_pair_count ? full.colors[p][i] : 0) << folder << " " << p;
        EXPECT_NE(geometry(full.colors).n, 0) << folder;
        for (int k = 0; k < turn_file_kind_count; ++k) {
            EXPECT_EQ(compared.files[k].hash, full.files[k].hash) << folder << " " << k;
            EXPECT_EQ(compared.files[k].size, full.files[k].size) << folder << " " << k;
        }
        EXPECT_EQ(compared.identity.year, full.identity.year) << folder;
        EXPECT_EQ(compared.planets.size(), full.planets.size()) << folder;
        EXPECT_TRUE(diff_turns(full, compared).changes.empty()) << folder;
    }
}

TEST(TurnModel, MissingFilesAndNamesInOtherCase) {
    temp_dir dir;
    // The one file present has an upper-case name and must still be found as the planet list.
    dir.write("PLANET.TXT", "(C)\n 3, 4  Alpha                 #1     40\n");
    const turn_model t = load_turn(dir.path());
    EXPECT_TRUE(t.readable(planet_file));
    EXPECT_FALSE(t.files[empire_file].present);
    EXPECT_FALSE(t.files[report_file].present);
    ASSERT_EQ(t.planets.size(), 1u);
    EXPECT_EQ(t.planets[0].empire, 1);
    EXPECT_TRUE(t.fleets.empty());
    // The planet's owner, #1, is not taken for the player's empire: without a title line the
    // identity stays at zero.
    EXPECT_EQ(t.identity.empire, 0);
    EXPECT_EQ(t.identity.year, 0);
}

// The identity comes from the files' title lines only; a year in the body is not the turn's.
TEST(TurnModel, IdentityFromTheTitleLines) {
    struct identity_case {
        const char* empire_txt;
        const char* planet_txt;
        const char* report_txt;
        short empire, year, turn;
    };
    // Each part of the identity may come from a different file, and what no title gives stays 0.
    // In the fourth case the year 3097 and #9 stand below the rule in empire.txt, so the year is
    // the report title's 3001. In the last, Yearly and Turnover are not the words Year and Turn,
    // and #x has no number.
    const identity_case cases[] = {
        {"*  Vexari (#4)  Turn 31  Year 3127  *\r\n---\r\n", nullptr, nullptr, 4, 3127, 31},
        {nullptr, "Vexari Concord, empire #12   Turn 2   Year 2688\n(C)\n", nullptr, 12, 2688, 2},
        {nullptr, nullptr, "VEXARI -- Reports for Turn 31, Year 3127\n", 0, 3127, 31},
        {"no identity\n----\nJoined the game in year 3097 (#9)\n", nullptr, "Year 3001\n", 0, 3001, 0},
        {"Yearly (#x) Turnover 5\n", nullptr, nullptr, 0, 0, 0},
    };
    for (const identity_case& c : cases) {
        turn_bytes bytes;
        // A null entry leaves that file unset, and a null pointer must not be assigned to a
        // string.
        if (c.empire_txt) bytes.files[empire_file] = c.empire_txt;
        if (c.planet_txt) bytes.files[planet_file] = c.planet_txt;
        if (c.report_txt) bytes.files[report_file] = c.report_txt;
        const turn_model t = build_turn(bytes);
        EXPECT_EQ(t.identity.empire, c.empire) << c.empire_txt << c.planet_txt << c.report_txt;
        EXPECT_EQ(t.identity.year, c.year);
        EXPECT_EQ(t.identity.turn, c.turn);
    }
}

TEST(TurnModel, TheContentHashIsXxh3Of64Bits) {
    EXPECT_EQ(hash_hex(content_hash("")), "2d06800538d394c2");
    EXPECT_EQ(hash_hex(content_hash("a")), "e6c632b61e964e1f");
    EXPECT_EQ(hash_hex(content_hash("foobar")), "d78fda63144c5c84");
}

// The hash is taken as the readers read; it is the hash of every raw byte all the same:
// past a Ctrl-Z, beyond what any reader reaches, over files of several buffers that the
// readers go back over.
TEST(TurnModel, TheStreamedHashIsTheHashOfTheWholeFile) {
    const std::string demo_empire = read_file(source_path("examples/demo/empire.txt"));
    const std::size_t buffer = turn_file::buffer_size;
    std::string several_buffers;
    while (several_buffers.size() < 3 * buffer + 17) several_buffers += demo_empire;
    const struct {
        turn_file_kind kind;
        std::string bytes;
    } cases[] = {
        {empire_file, demo_empire},
        {empire_file, several_buffers},
        {empire_file, demo_empire + "\x1a" + std::string(buffer + 5, 'z')},
        {planet_file, read_file(source_path("examples/large/planet.txt"))},
        {report_file, read_file(source_path("examples/large/report.txt")) + std::string(2 * buffer, '\n')},
        {colors_file, "1 2\r\n\x1a" "after"},
        {report_file, ""},
    };
    for (const auto& c : cases) {
        temp_dir dir;
        const char* name = turn_file_names[c.kind];
        dir.write(name, c.bytes);
        const turn_file_state& s = load_turn(dir.path()).files[c.kind];
        EXPECT_TRUE(s.readable) << name << " " << c.bytes.size();
        EXPECT_EQ(s.size, c.bytes.size()) << name;
        EXPECT_EQ(hash_hex(s.hash), hash_hex(content_hash(c.bytes))) << name << " " << c.bytes.size();
    }
}

}  // namespace
}  // namespace vantor::test
