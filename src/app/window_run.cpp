/*
 * Picks a turn folder, opens it, puts the window in place and runs the program there. Messages
 * pass through tell_player to the error stream and the installed backend. The loop ends when
 * run_program returns a status; a program_restart carries the next folder back into it, with the
 * backend kept.
 */
#include "app/window_run.h"

#include <filesystem>
#include <sstream>

#include "app/describe_pointer.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/turn_folder.h"
#include "app/usage_status.h"
#include "data/colors.h"
#include "platform/program_end.h"
#include "platform/window.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// What picking and opening the turn folder said, on err and in the window's title:
// a start from the desktop's menu shows no stderr.
void tell_player(const std::string& lines, std::ostream& err) {
    if (lines.empty()) return;
    err << lines;
    std::string message;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        // The title has one line, so "vantor: a" and "vantor: b" become "a; b".
        if (line.rfind("vantor: ", 0) == 0) line.erase(0, 8);
        message += (message.empty() ? "" : "; ") + line;
    }
    current_backend().say(message);
}

}  // namespace

int run_window(const window_run_options& o, std::ostream& err) {
    // Messages are held back because the backend that shows them is installed only after the
    // folder is opened; the early return writes them to err alone.
    std::ostringstream said;
    const window_turn turn = pick_window_turn(o.dir, o.choose, said);
    in_turn_folder here(turn.folder);
    if (turn.cancelled || !here.entered()) {
        err << said.str();
        if (turn.cancelled) return 0;
        err << "vantor: " << here.problem() << "\n";
        return usage_status;
    }
    std::string last = last_turn_folder();
    open_turn_folder(last, turn.demo, said);
    install_backend(make_window_backend({o.scale, o.fullscreen, describe_pointer}));
    tell_player(said.str(), err);
    for (;;) {
        try {
            const int status = run_program();
            install_backend(nullptr);
            return status;
        } catch (const program_restart& restart) {
            last = fs::current_path().string();
            if (!here.enter(restart.folder)) {
                err << "vantor: " << here.problem() << "\n";
                install_backend(nullptr);
                return 1;
            }
            // load_colors falls back on these bytes when a folder has no colors.cfg, so those of
            // the folder just left must not reach the next.
            use_colors_in_memory("");
            std::ostringstream opened;
            open_turn_folder(last, false, opened);
            tell_player(opened.str(), err);
            regs = REGS{};
        }
    }
}


}  // namespace vantor
