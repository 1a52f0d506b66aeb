#pragma once
// Frames as one animated GIF: the 16-colour palette exactly, 4 bits a pixel, so a
// pixel's value in the file is its colour index, played in a loop.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace vantor {

struct gif_frame {
    const frame* pixels;
    int delay_cs;  // hundredths of a second the frame stays
};

// The GIF's bytes; on failure, says why in error.
bool encode_gif(const std::vector<gif_frame>& frames, std::string& bytes, std::string& error);

}  // namespace vantor
