/*
 * Encodes frames into a GIF held in a string, through giflib. encode_gif opens the encoder with
 * append_bytes as its output, writes the screen descriptor with the shared palette, then the loop
 * extension, then each frame in order. The first failing step stops the rest, and closing still
 * runs to free the encoder.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <memory>

namespace vantor {

namespace {

// giflib takes a count other than size as a failed write.
int append_bytes(GifFileType* gif, const GifByteType* data, int size) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), std::size_t(size));
    return size;
}

struct map_deleter {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

std::unique_ptr<ColorMapObject, map_deleter> palette_map() {
    std::unique_ptr<ColorMapObject, map_deleter> map(GifMakeMapObject(16, nullptr));
    if (!map) return map;
    // Each palette entry packs red, green and blue from the top down: 0xAA5500 splits into AA, 55
    // and 00.
    for (int i = 0; i < 16; ++i)
        map->Colors[i] = {GifByteType(palette_rgb[i] >> 16), GifByteType(palette_rgb[i] >> 8), GifByteType(palette_rgb[i])};
    return map;
}

// Plays the frames again and again (the NETSCAPE2.0 loop, count 0).
bool put_loop(GifFileType* gif) {
    static const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof app, app) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool put_frame(GifFileType* gif, const gif_frame& f) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = f.delay_cs;
    // Every index stays a visible colour, since each frame covers the whole screen.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const std::size_t n = EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), ext) != GIF_OK) return false;
    // The null map makes the image use the global palette.
    if (EGifPutImageDesc(gif, 0, 0, screen_width, screen_height, false, nullptr) != GIF_OK) return false;
    for (int y = 0; y < screen_height; ++y) {
        GifPixelType row[screen_width];
        // The mask keeps indices within the 16 palette entries: 17 becomes 1.
        for (int x = 0; x < screen_width; ++x) row[x] = f.pixels->pixel[y][x] & 15;
        if (EGifPutLine(gif, row, screen_width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

bool encode_gif(const std::vector<gif_frame>& frames, std::string& bytes, std::string& error) {
    bytes.clear();
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, append_bytes, &code);
    auto map = palette_map();
    if (!gif || !map) {
        if (gif) EGifCloseFile(gif, &code);
        error = "out of memory";
        return false;
    }
    // The version must be set before the screen descriptor, whose call writes the header.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, screen_width, screen_height, 4, 0, map.get()) == GIF_OK && put_loop(gif);
    for (std::size_t i = 0; ok && i < frames.size(); ++i) ok = put_frame(gif, frames[i]);
    // Read before the close, which frees gif.
    const char* why = ok ? nullptr : GifErrorString(gif->Error);
    // Closing writes the file's trailer, so its failure spoils the result too, but an earlier
    // error keeps its own message.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        ok = false;
        why = GifErrorString(code);
    }
    if (!ok) {
        bytes.clear();
        error = std::string("cannot write GIF: ") + (why ? why : "failure");
    }
    return ok;
}

}  // namespace vantor
