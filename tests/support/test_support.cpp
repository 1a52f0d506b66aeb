/*
 * Runs the whole program for a test, either inside the test process against a headless backend or
 * as a separate process through the shell. An in-process run parses its script, redirects the
 * console, installs the backend and resets the mouse before the body starts, then gathers status,
 * polls, console text and screen. The console stream, the installed backend and the current
 * directory are shared by the whole process, so these runs cannot overlap.
 */
#include "support/test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_driver.h"
#include "program/vantor.h"

namespace vantor::test {

namespace fs = std::filesystem;

std::string source_path(const std::string& relative) {
    return std::string(VANTOR_SOURCE_DIR) + "/" + relative;
}

namespace {

class watched_backend : public headless_backend {
public:
    watched_backend(script s, int hold, const poll_hook& on_poll)
        : headless_backend(std::move(s), hold), on_poll_(on_poll) {}
    void poll(pointer_model& pointer) override {
        // The base class moves the pointer first, so the hook sees the position and buttons of
        // this poll, not of the one before.
        headless_backend::poll(pointer);
        if (on_poll_) on_poll_(pointer);
    }

private:
    poll_hook on_poll_;
};

}  // namespace

run_result run_scripted(const std::string& script_text, const std::function<void()>& body,
                        int hold, const poll_hook& on_poll) {
    std::istringstream in(script_text);
    std::string problem;
    // Parsing comes before any shared state is touched, so a bad script throws with the console
    // and the backend as they were.
    auto parsed = parse_script(in, fs::temp_directory_path().string(), problem);
    if (!parsed) throw std::runtime_error(problem);

    run_result result;
    std::ostringstream console;
    set_console_stream(&console);
    auto owned = std::make_unique<watched_backend>(std::move(*parsed), hold, on_poll);
    // Ownership goes to install_backend on the next line; this plain pointer is kept to read the
    // poll count once the body is over.
    headless_backend* b = owned.get();
    install_backend(std::move(owned));
    mouse_pointer().reset();
    try {
        body();
        result.status = 0;
    } catch (const script_exhausted&) {
        result.status = 0;
        result.script_ran_out = true;
    } catch (const program_end& end) {
        result.status = end.status;
    }
    result.polls = b->polls();
    result.console = console.str();
    result.screen = screen();
    // The stream is a local, so it has to be detached before it goes out of scope, after its text
    // is copied.
    set_console_stream(nullptr);
    return result;
}

run_result run_headless(const std::string& turn_dir, const std::string& script_text, int hold) {
    in_directory here(turn_dir);
    return run_scripted(script_text, vantor_main, hold);
}

temp_dir::temp_dir() {
    // mkdtemp writes the chosen name over the XXXXXX in place, so path_ is taken only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "vantor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

temp_dir::~temp_dir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void temp_dir::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
}

std::string temp_dir::read(const std::string& name) const { return read_file(file(name)); }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A missing or empty file yields no characters, which only sets the fail state of bytes, so
    // both come back as an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

binary_run run_binary(const std::string& args, const std::string& cwd) {
    return run_binary_through("", args, cwd);
}

binary_run run_binary_through(const std::string& launcher, const std::string& args, const std::string& cwd) {
    temp_dir capture;
    // args and launcher stand unquoted so that the shell splits them into words; a launcher must
    // therefore end in a space. If cd fails the binary never starts, the capture files are not
    // made and both outputs read as empty.
    const std::string command = "cd '" + cwd + "' && " + launcher + "'" VANTOR_BINARY "' " + args + " >'" +
                                capture.file("stdout") + "' 2>'" + capture.file("stderr") +
                                "' </dev/null";
    const int raw = std::system(command.c_str());
    binary_run r;
    // std::system returns a wait status, from which the exit code has to be extracted.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = capture.read("stdout");
    r.err = capture.read("stderr");
    return r;
}

void temp_dir::copy_from(const std::string& relative_dir) const {
    for (const auto& entry : fs::directory_iterator(source_path(relative_dir)))
        fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
}

// The old directory is recorded before the change, so the destructor has somewhere to return to.
in_directory::in_directory(const std::string& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
}

in_directory::~in_directory() {
    std::error_code ec;
    fs::current_path(previous_, ec);
}

}  // namespace vantor::test
