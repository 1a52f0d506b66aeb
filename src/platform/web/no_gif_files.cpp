// The page writes no GIF files: the timeline belongs to the desktop program.
#include "platform/gif_writer.h"

namespace vantor {

bool encode_gif(const std::vector<gif_frame>&, std::string& bytes, std::string& error) {
    bytes.clear();
    error = "the page does not write GIF files";
    return false;
}

}  // namespace vantor
