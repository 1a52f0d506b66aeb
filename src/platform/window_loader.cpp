// The window's module opened with dlopen when a window run first needs it. It lies
// at VANTOR_WINDOW_MODULE under the program's root, as share/vantor does, and
// takes the rest of the program from the executable, which exports it.
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/no_window/no_window_backend.h"
#include "platform/user_dirs.h"
#include "platform/window.h"
#include "platform/window_module.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

struct load_result {
    const window_module* module = nullptr;
    std::string why;  // when there is no module
};

load_result open_module(const std::string& path) {
    // Bound now, so that a module from another build fails here, not at a call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {nullptr, "the window's module cannot be loaded: " + std::string(::dlerror())};
    const auto* module = static_cast<const window_module*>(::dlsym(handle, window_module_symbol));
    if (!module) return {nullptr, "not VANTOR's window module: " + path};
    return {module, ""};  // never closed: the backend's code lives in it
}

load_result find_module() {
    const std::vector<std::string> roots = program_roots();
    for (const std::string& root : roots) {
        const fs::path path = fs::path(root) / VANTOR_WINDOW_MODULE;
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return open_module(path.string());
    }
    const fs::path expected = roots.empty() ? fs::path(VANTOR_WINDOW_MODULE) : fs::path(roots[0]) / VANTOR_WINDOW_MODULE;
    return {nullptr, "the window's module is missing: " + expected.string()};
}

}  // namespace

const window_module* load_window_module(std::string* why) {
    static const load_result loaded = find_module();
    if (why) *why = loaded.why;
    return loaded.module;
}

std::unique_ptr<backend> make_window_backend(const window_options& options) {
    std::string why;
    if (const window_module* module = load_window_module(&why)) return module->make_backend(options);
    return make_no_window_backend("vantor: " + why + "; try --render or --headless\n");
}

}  // namespace vantor
