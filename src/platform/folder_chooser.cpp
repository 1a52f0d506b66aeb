#include "platform/folder_chooser.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/child_process.h"
#include "platform/window_module.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// A chooser program: 0 and the folder on its output, 1 cancelled; anything
// else, or not there at all, is no chooser.
chooser_answer ask_program(const std::vector<std::string>& argv) {
    const std::optional<child_result> r = run_child(argv);
    if (!r) return {};
    // Tested before the output: a cancel that fell through to the check below would count as no
    // chooser, and the next program would ask the user again.
    if (r->status == 1) return {chooser_answer::cancelled, ""};
    const std::string folder = r->line();
    // Status 0 with an empty line also counts as no chooser, so a chosen answer from here has a
    // folder in it.
    if (r->status != 0 || folder.empty()) return {};
    return {chooser_answer::chosen, folder};
}

}  // namespace

// zenity opens a folder named with its final slash, and selects a file named without.
chooser_answer ask_zenity(const std::string& title, const std::string& start) {
    std::vector<std::string> argv{"zenity", "--file-selection", "--directory", "--title=" + title};
    if (!start.empty()) argv.push_back("--filename=" + (fs::path(start) / "").string());
    return ask_program(argv);
}

chooser_answer ask_kdialog(const std::string& title, const std::string& start) {
    const char* home = std::getenv("HOME");
    return ask_program({"kdialog", "--title", title, "--getexistingdirectory",
                        !start.empty() ? start : home ? home : "/"});
}

namespace {

// Without a session bus libdbus would try to start one (autolaunch): no bus, no portal.
bool session_bus_named() {
    // A variable that is set but empty counts as unset, here and for the runtime directory below.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With the error_code overload a failed look, such as a directory that may not be read, gives
    // false instead of throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

// The portal is asked by the window's module, which brings libdbus along.
chooser_answer ask_portal(const std::string& title, const std::string& start) {
    if (!session_bus_named()) return {};
    const window_module* module = load_window_module();
    return module ? module->ask_portal(title, start) : chooser_answer{};
}

chooser_answer choose_folder(const std::string& title, const std::string& start) {
    for (auto ask : {ask_portal, ask_zenity, ask_kdialog})
        if (chooser_answer a = ask(title, start); a.what != chooser_answer::no_chooser) return a;
    return {};
}

}  // namespace vantor
