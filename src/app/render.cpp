/*
 * Runs the program with a scripted headless backend, catching its console text, and hands back the
 * final screen as PNG bytes.
 */
#include "app/render.h"

#include <memory>
#include <sstream>

#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/surface.h"

namespace vantor {

int render_map_png(std::string& png, std::string& console) {
    png.clear();
    std::ostringstream printed;
    set_console_stream(&printed);
    install_backend(std::make_unique<headless_backend>(render_script()));
    const int status = run_program();
    console_end_line();  // an unfinished last line is ended here, not on standard output
    set_console_stream(nullptr);
    console = printed.str();
    std::string problem;
    // Encoded only after status 0. A failed encoding adds its problem to console but leaves the
    // status at 0.
    if (status == 0 && !encode_png(screen(), png, problem)) console += problem;
    install_backend(nullptr);
    return status;
}

}  // namespace vantor
