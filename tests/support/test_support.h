#pragma once
// Whole-program runs in the headless backend, and small helpers for fixtures.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/mouse_driver.h"
#include "platform/surface.h"

namespace vantor::test {

std::string source_path(const std::string& relative);  // inside the repository

struct run_result {
    int status = -1;
    bool script_ran_out = false;  // false: the program ended by itself
    std::string console;
    frame screen{};
    std::size_t polls = 0;
};

// Runs the program in turn_dir with the given script text and returns what it left.
run_result run_headless(const std::string& turn_dir, const std::string& script_text,
                        int hold = 64);

// Sees the pointer after every poll (to change files or look at the screen mid-run).
using poll_hook = std::function<void(const pointer_model&)>;

// Runs body with the mouse following the script (headless backend, a freshly reset
// driver) and the console captured. status is 0 when body returns
// or the script runs out, the program's status when it ends itself.
run_result run_scripted(const std::string& script_text, const std::function<void()>& body,
                        int hold = 64, const poll_hook& on_poll = {});

// A fresh temporary directory that removes itself; files are written as given.
class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    // Copies every file of a directory of the repository (e.g. "tests/fixtures/minimal").
    void copy_from(const std::string& relative_dir) const;

private:
    std::string path_;
};

// The whole content of a file, or empty when it cannot be read.
std::string read_file(const std::string& path);

// The vantor executable run as a user would, from directory cwd, no standard input.
struct binary_run {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out, err;
};
binary_run run_binary(const std::string& args, const std::string& cwd = ".");
// The same, started by a launcher command line that runs the binary (e.g. "setpriv ... ").
binary_run run_binary_through(const std::string& launcher, const std::string& args, const std::string& cwd = ".");

// Changes the current directory for the lifetime of the object.
class in_directory {
public:
    explicit in_directory(const std::string& dir);
    ~in_directory();

private:
    std::filesystem::path previous_;
};

// Pixels of a frame as the screen shows them.
inline int at(const frame& f, int x, int y) { return f.pixel[y][x]; }

}  // namespace vantor::test
