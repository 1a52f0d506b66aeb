/*
 * Writes a frame as a 16-colour PNG: encode_png builds the whole image in memory through libpng's
 * write callback, and write_png puts those bytes in a file. Both return false with a reason in
 * error.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace vantor {

namespace {
struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void append_bytes(png_structp png, png_bytep data, png_size_t size) {
    // The io pointer is the string that encode_png registered with png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void no_flush(png_structp) {}
}  // namespace

bool encode_png(const frame& f, std::string& bytes, std::string& error) {
    bytes.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Four bits a pixel, so two pixels share a byte. The row is built before setjmp because a
    // longjmp past the construction of an object with a destructor is undefined.
    std::vector<png_byte> row((screen_width + 1) / 2);
    // libpng reports errors by jumping back here, where setjmp then returns nonzero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write PNG";
        return false;
    }
    png_set_write_fn(png, &bytes, append_bytes, no_flush);
    png_set_IHDR(png, info, screen_width, screen_height, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        // The casts keep the low eight bits: 0x12AB34 gives 0x12, 0xAB and 0x34.
        colours[i].red = png_byte(palette_rgb[i] >> 16);
        colours[i].green = png_byte(palette_rgb[i] >> 8);
        colours[i].blue = png_byte(palette_rgb[i]);
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    for (int y = 0; y < screen_height; ++y) {
        // The left pixel goes in the high half: colours 3 and 10 make 0x3A.
        for (int x = 0; x < screen_width; x += 2)
            row[x / 2] = png_byte((f.pixel[y][x] << 4) | (f.pixel[y][x + 1] & 15));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write_png(const std::string& path, const frame& f, std::string& error) {
    std::unique_ptr<std::FILE, file_closer> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string bytes;
    if (!encode_png(f, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    // fwrite may just fill a buffer, so a full disk can first show up at the flush.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0 ||
        std::ferror(file.get())) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace vantor
