// The animated GIF: every frame's pixels are the frame's palette indices, with the
// fixed palette, the delay asked for and a loop.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/gif_writer.h"
#include "support/gif_read.h"

namespace vantor::test {
namespace {

// Encodes two synthetic frames in memory, decodes the bytes with giflib and compares the result
// with the inputs. The ASSERT checks guard the pointers and counts that later lines index through.
TEST(GifWriter, FramesComeBackPixelForPixelWithPaletteDelayAndLoop) {
    auto a = std::make_unique<frame>();
    auto b = std::make_unique<frame>();
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            // Blocks of 40 x 30 give long runs of one index; at (600, 30) the sum 15 + 1 wraps to
            // 0.
            a->pixel[y][x] = std::uint8_t((x / 40 + y / 30) % 16);
            // Neighbours in a row differ by 7 modulo 16, so there are no runs and any 16 adjacent
            // pixels use all 16 indices.
            b->pixel[y][x] = std::uint8_t((x * 7 + y) % 16);
        }
    std::string bytes, error;
    ASSERT_TRUE(encode_gif({{a.get(), 150}, {b.get(), 40}}, bytes, error)) << error;

    int code = 0;
    GifFileType* gif = open_gif(bytes);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->SWidth, 640);
    EXPECT_EQ(gif->SHeight, 480);
    ASSERT_EQ(gif->ImageCount, 2);
    ASSERT_NE(gif->SColorMap, nullptr);
    ASSERT_EQ(gif->SColorMap->ColorCount, 16);
    for (int i = 0; i < 16; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        // Packs the channels as 0xRRGGBB to match the table's entries.
        EXPECT_EQ((std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue), palette_rgb[i]) << i;
    }
    const frame* frames[] = {a.get(), b.get()};
    const int delays[] = {150, 40};
    for (int k = 0; k < 2; ++k) {
        const SavedImage& img = gif->SavedImages[k];
        ASSERT_EQ(img.ImageDesc.Width, 640);
        ASSERT_EQ(img.ImageDesc.Height, 480);
        // The size checks above must pass first, since this reads 640 * 480 bytes, one per pixel,
        // row by row.
        EXPECT_EQ(std::memcmp(img.RasterBits, frames[k]->pixel, 640 * 480), 0) << k;
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, k, &gcb), GIF_OK);
        // GIF delays count hundredths of a second, so 150 is 1.5 s.
        EXPECT_EQ(gcb.DelayTime, delays[k]);
    }
    bool loops = false;
    // giflib attaches extension blocks to the image that follows them, so a loop block written
    // ahead of the frames turns up on image 0.
    for (int i = 0; i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
        const ExtensionBlock& e = gif->SavedImages[0].ExtensionBlocks[i];
        // The length is tested before the bytes because the 11-character identifier has no
        // terminator.
        if (e.Function == APPLICATION_EXT_FUNC_CODE && e.ByteCount == 11 &&
            std::memcmp(e.Bytes, "NETSCAPE2.0", 11) == 0)
            loops = true;
    }
    EXPECT_TRUE(loops);
    DGifCloseFile(gif, &code);
}

}  // namespace
}  // namespace vantor::test
