#pragma once
// Reads an animated GIF back from its bytes with giflib's decoder.
#include <gif_lib.h>

#include <string>

namespace vantor::test {

// The whole GIF decoded (DGifSlurp done), or null; close it with DGifCloseFile.
GifFileType* open_gif(const std::string& bytes);

}  // namespace vantor::test
