#pragma once
#include <string>

#include "platform/surface.h"

namespace vantor {

// Writes the frame as a 640 x 480 PNG with a 16-entry palette, 4 bits a pixel, so
// a pixel's value in the file is its colour index. On failure, says why in error.
bool write_png(const std::string& path, const frame& f, std::string& error);
// The same PNG's bytes, in memory.
bool encode_png(const frame& f, std::string& bytes, std::string& error);

}  // namespace vantor
