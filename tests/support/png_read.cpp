/*
 * Decodes a PNG with libpng into a frame of palette indices. Only a palette image of exactly the
 * screen's size is accepted; the wrapper turns a refusal into a test failure that names the path.
 */
#include "support/png_read.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <vector>

namespace vantor::test {

bool read_png(const std::string& path, frame& into, png_info* info_out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a damaged file ends in this cleanup and
    // leaves info_out untouched.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_info meta;
    meta.width = int(png_get_image_width(png, info));
    meta.height = int(png_get_image_height(png, info));
    meta.bit_depth = png_get_bit_depth(png, info);
    meta.color_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    if (png_get_PLTE(png, info, &colours, &meta.palette_size))
        for (int i = 0; i < meta.palette_size; ++i)
            meta.palette[i] = std::uint32_t(colours[i].red) << 16 | colours[i].green << 8 | colours[i].blue;
    bool ok = meta.width == screen_width && meta.height == screen_height &&
              meta.color_type == PNG_COLOR_TYPE_PALETTE;
    if (ok) {
        png_set_packing(png);  // one index a byte
        // Must follow the packing request, so that the row size below counts unpacked bytes.
        png_read_update_info(png, info);
        std::vector<png_byte> row(png_get_rowbytes(png, info));
        for (int y = 0; y < screen_height; ++y) {
            png_read_row(png, row.data(), nullptr);
            for (int x = 0; x < screen_width; ++x) into.pixel[y][x] = row[x];
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    // Filled in for a refused size or colour type too.
    if (info_out) *info_out = meta;
    return ok;
}

frame read_snapshot(const std::string& path) {
    frame f{};
    EXPECT_TRUE(read_png(path, f)) << path;
    return f;
}

}  // namespace vantor::test
