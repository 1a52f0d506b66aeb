/*
 * Decodes a whole GIF held in memory through giflib, whose read callback takes bytes from a cursor
 * over the string.
 */
#include "support/gif_read.h"

#include <algorithm>
#include <cstring>

namespace vantor::test {

namespace {

struct reader {
    std::string bytes;
    std::size_t at = 0;
};

int read_bytes(GifFileType* gif, GifByteType* out, int n) {
    auto* r = static_cast<reader*>(gif->UserData);
    // Close to the end k shrinks below n, and is 0 once at reaches the size, so giflib gets a
    // short count instead of bytes past the string.
    const std::size_t k = std::min<std::size_t>(std::size_t(n), r->bytes.size() - r->at);
    std::memcpy(out, r->bytes.data() + r->at, k);
    r->at += k;
    return int(k);
}

}  // namespace

GifFileType* open_gif(const std::string& bytes) {
    // DGifSlurp reads the whole file: the reader is not needed past this call.
    reader r{bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&r, read_bytes, &code);
    if (!gif) return nullptr;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &code);
        return nullptr;
    }
    gif->UserData = nullptr;
    return gif;
}

}  // namespace vantor::test
