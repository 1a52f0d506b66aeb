#include "platform/folder_chooser.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/child_process.h"
#include "platform/window_module.h"

namespace vantor {

namespace {

// A chooser program: 0 and the folder on its output, 1 cancelled; anything
// else, or not there at all, is no chooser.
chooser_answer ask_program(const std::vector<std::string>& argv) {
    const std::optional<child_result> r = run_child(argv);
    if (!r) return {};
    if (r->status == 1) return {chooser_answer::cancelled, ""};
    const std::string folder = r->line();
    if (r->status != 0 || folder.empty()) return {};
    return {chooser_answer::chosen, folder};
}

}  // namespace

chooser_answer ask_zenity(const std::string& title) {
    return ask_program({"zenity", "--file-selection", "--directory", "--title=" + title});
}

chooser_answer ask_kdialog(const std::string& title) {
    const char* home = std::getenv("HOME");
    return ask_program({"kdialog", "--title", title, "--getexistingdirectory", home ? home : "/"});
}

namespace {

// Without a session bus libdbus would try to start one (autolaunch): no bus, no portal.
bool session_bus_named() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

// The portal is asked by the window's module, which brings libdbus along.
chooser_answer ask_portal(const std::string& title) {
    if (!session_bus_named()) return {};
    const window_module* module = load_window_module();
    return module ? module->ask_portal(title) : chooser_answer{};
}

chooser_answer choose_folder(const std::string& title) {
    for (auto ask : {ask_portal, ask_zenity, ask_kdialog})
        if (chooser_answer a = ask(title); a.what != chooser_answer::no_chooser) return a;
    return {};
}

}  // namespace vantor
