#include "app/render.h"

#include <memory>
#include <sstream>

#include "app/in_turn_folder.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/program_end.h"
#include "program/vantor.h"

namespace vantor {

int run_program(std::string* why) {
    try {
        vantor_main();
        return 0;
    } catch (const program_end& end) {
        if (why) *why = end.why;
        return end.status;
    }
}

// As a hand would: rest first, so the press comes after start-up's own waits for a
// release, and closes the welcome box; then the script ends and the map is left.
script render_script() {
    return script{{script_step::moving(0, 0), script_step::pressing(1), script_step::releasing()}};
}

void say_what_stopped(int status, const std::string& why, std::ostream& err) {
    if (status != 0) err << "vantor: the program stopped with status " << status << (why.empty() ? "" : ": ") << why << "\n";
}

int run_to_map(std::string* why) {
    install_backend(std::make_unique<headless_backend>(render_script()));
    return run_program(why);
}

int render_map(frame& map, std::string& console) {
    std::ostringstream printed;
    set_console_stream(&printed);
    const int status = run_to_map();
    console_end_line();  // an unfinished last line is ended here, not on standard output
    set_console_stream(nullptr);
    console = printed.str();
    map = screen();
    return status;
}

std::optional<int> render_map_in(const std::string& dir, frame& map, std::string& console, std::string& problem) {
    const in_turn_folder here(dir);
    if (!here.entered()) {
        problem = here.problem();
        return std::nullopt;
    }
    return render_map(map, console);
}

int render_map_png(std::string& png, std::string& console) {
    png.clear();
    frame map;
    const int status = render_map(map, console);
    std::string problem;
    if (status == 0 && !encode_png(map, png, problem)) console += problem;
    install_backend(nullptr);
    return status;
}

}  // namespace vantor
