// vantor timeline: one frame a turn, each the turn's map as `vantor render` draws it,
// the menu bar's rows carrying the turn's year; the PNG sequence byte for byte the
// render of each turn.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/gif_read.h"
#include "support/png_read.h"
#include "support/test_support.h"
#include "support/turn_fixture.h"

namespace vantor::test {
namespace {

// Three turns of one game: a planet changes hands each year.
std::vector<std::string> write_history(const temp_dir& dir) {
    // The same fixture is carried from year to year, so changes add up: 3005 is the base turn,
    // 3006 gives Rival to #4, and 3007 gives it Wild as well.
    std::vector<std::string> names = {"3005", "3006", "3007"};
    turn_fixture t = base_turn();
    for (std::size_t i = 0; i < names.size(); ++i) {
        t.year = 3005 + int(i);
        if (i > 0) t.planets[i].owner = "#4";
        write_turn(t, dir.path() + "/history/" + names[i]);
    }
    return names;
}

// Rows 0 to 24 differ between a GIF frame and the plain render, so the pixel comparison starts at
// row 25.
constexpr int menu_bar_rows = 25;

TEST(TimelineCommand, ThePngSequenceIsTheRenderOfEachTurn) {
    temp_dir dir;
    const std::vector<std::string> turns = write_history(dir);
    const binary_run r = run_binary("timeline history -o frames --format png", dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    for (std::size_t i = 0; i < turns.size(); ++i) {
        ASSERT_EQ(run_binary("render render.png history/" + turns[i], dir.path()).status, 0);
        // Frames are numbered from 1 by position, not by year: 3005 is turn-001.png. The fixed
        // "00" suits up to nine turns.
        const std::string png = dir.file("frames/turn-00" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(read_file(png), read_file(dir.file("render.png"))) << png;
    }
    // Three turns must give three frames, with no extra one at the end.
    EXPECT_FALSE(std::filesystem::exists(dir.file("frames/turn-004.png")));
}

TEST(TimelineCommand, EveryGifFrameIsTheRenderBelowTheMenuBarWithTheYearOverIt) {
    temp_dir dir;
    const std::vector<std::string> turns = write_history(dir);
    const binary_run r = run_binary("timeline history -o game.gif --delay 37", dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = read_file(dir.file("game.gif"));
    int code = 0;
    GifFileType* gif = open_gif(bytes);
    ASSERT_NE(gif, nullptr);
    // This has to stop the test on a mismatch, because the loop uses the image count to index
    // turns.
    ASSERT_EQ(gif->ImageCount, int(turns.size()));
    std::vector<std::vector<std::uint8_t>> bands;
    for (int k = 0; k < gif->ImageCount; ++k) {
        ASSERT_EQ(run_binary("render render.png history/" + turns[k], dir.path()).status, 0);
        frame render{};
        ASSERT_TRUE(read_png(dir.file("render.png"), render));
        const SavedImage& img = gif->SavedImages[k];
        // The size is settled before any pixel is read: the comparison and the band copy below
        // both take screen_width by screen_height bytes from the raster.
        ASSERT_EQ(img.ImageDesc.Width, screen_width);
        ASSERT_EQ(img.ImageDesc.Height, screen_height);
        const std::uint8_t* pixels = img.RasterBits;
        // Compares palette indices, not colours, in one run from row 25 to the last row, so the
        // GIF must keep the render's index for each pixel.
        EXPECT_EQ(std::memcmp(pixels + menu_bar_rows * screen_width, &render.pixel[menu_bar_rows][0],
                              std::size_t(screen_height - menu_bar_rows) * screen_width),
                  0)
            << "frame " << k;
        // The menu bar's rows: white text on black.
        std::vector<std::uint8_t> band(pixels, pixels + menu_bar_rows * screen_width);
        int white = 0, other = 0;
        // Some white shows that text was drawn, and a zero count of other indices shows that
        // nothing of the original menu bar is left in the band.
        for (std::uint8_t p : band) white += p == WHITE, other += p != WHITE && p != BLACK;
        EXPECT_GT(white, 0) << k;
        EXPECT_EQ(other, 0) << k;
        bands.push_back(band);
        GraphicsControlBlock gcb;
        // Fails too when a frame carries no graphics control block. The delay is in hundredths of
        // a second, so 37 must come back just as --delay gave it.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, k, &gcb), GIF_OK);
        EXPECT_EQ(gcb.DelayTime, 37);
    }
    // Each year says its own: no two bands alike.
    EXPECT_NE(bands[0], bands[1]);
    EXPECT_NE(bands[1], bands[2]);
    DGifCloseFile(gif, &code);
}

TEST(TimelineCommand, RefusesBadFoldersOptionsAndTheTurnFilesItReads) {
    temp_dir dir;
    write_history(dir);
    struct row {
        std::string args;
        int status;
    };
    // Status 2 is expected for a missing folder, a missing -o and bad option values; status 1 for
    // an output path that names one of the turn files being read.
    for (const row& c : {row{"timeline /no/such/folder -o a.gif", 2}, row{"timeline history", 2},
                         row{"timeline history -o a.gif --delay 0", 2}, row{"timeline history -o a.gif --format bmp", 2},
                         row{"timeline history -o history/3006/planet.txt", 1}}) {
        const binary_run r = run_binary(c.args, dir.path());
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.gif")));
    // "TOTAL" is how planet_txt begins the file, so finding it shows that the refused run did not
    // replace the turn file with a GIF.
    EXPECT_EQ(read_file(dir.file("history/3006/planet.txt")).substr(0, 5), "TOTAL");
}

}  // namespace
}  // namespace vantor::test
