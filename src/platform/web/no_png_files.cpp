// The page writes no PNG files: its screenshot is taken from the canvas, and the
// headless options that write them belong to the desktop program.
#include "platform/png_writer.h"

namespace vantor {

bool write_png(const std::string& path, const frame&, std::string& error) {
    error = path + ": the page does not write PNG files";
    return false;
}

bool encode_png(const frame&, std::string& bytes, std::string& error) {
    bytes.clear();
    error = "the page does not write PNG files";
    return false;
}

}  // namespace vantor
