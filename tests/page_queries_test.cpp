// What the page asks of the program: the picture's place, a turn's identity and hashes, and the changes
// since a kept turn with the map geometry that places their sectors.
#include <gtest/gtest.h>

#include <string>

#include "app/page_bindings.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"
#include "turn/turn.h"


namespace vantor::test {
namespace {

TEST(PageQueries, IdentityAndChanges) {
    temp_dir dir;
    turn_fixture b = base_turn();
    b.year = 3006;
    b.planets[1].owner = "#4";
    write_turn(base_turn(), dir.path() + "/a");
    write_turn(b, dir.path() + "/b");
    const turn_model a = load_turn(dir.path() + "/a");
    EXPECT_EQ(std::string(vantor_turn_summary((dir.path() + "/a").c_str())),
              "{\"empire\":4,\"year\":3005,\"turn\":7,\"hashes\":{\"empire.txt\":\"" +
                  hash_hex(a.files[empire_file].hash) + "\",\"planet.txt\":\"" + hash_hex(a.files[planet_file].hash) +
                  "\",\"report.txt\":\"" + hash_hex(a.files[report_file].hash) + "\",\"colors.cfg\":\"" +
                  hash_hex(a.files[colors_file].hash) + "\"}}");
    // The 18-cell map of the fixture.
    EXPECT_EQ(std::string(vantor_changes((dir.path() + "/a").c_str(), (dir.path() + "/b").c_str())),
              "{\"geometry\":{\"cw\":30,\"ch\":22,\"n\":18,\"xoff\":25,\"yoff\":30},\"changes\":["
              "{\"heading\":\"Planets won\",\"kind\":\"planet_won\",\"text\":\"Rival: won from #2\",\"x\":5,\"y\":6}]}");
    EXPECT_EQ(std::string(vantor_turn_summary("/no/such/folder")),
              "{\"empire\":0,\"year\":0,\"turn\":0,\"hashes\":{\"empire.txt\":null,\"planet.txt\":null,"
              "\"report.txt\":null,\"colors.cfg\":null}}");
}

// The picture's place in the page's stage, in device pixels, as the window places it.
TEST(PageQueries, Letterbox) {
    const struct {
        int width, height;
        const char* place;
    } cases[] = {
        {1300, 1000, "{\"scale\":2,\"x\":10,\"y\":20,\"width\":1280,\"height\":960}"},
        {640, 480, "{\"scale\":1,\"x\":0,\"y\":0,\"width\":640,\"height\":480}"},
        // narrower than the screen: the whole of it, shrunk to the width
        {468, 528, "{\"scale\":0,\"x\":0,\"y\":88,\"width\":468,\"height\":351}"},
        // a phone held upright: across its width
        {1170, 2532, "{\"scale\":0,\"x\":0,\"y\":827,\"width\":1170,\"height\":877}"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(vantor_letterbox(c.width, c.height)), c.place) << c.width;
}

}  // namespace
}  // namespace vantor::test
