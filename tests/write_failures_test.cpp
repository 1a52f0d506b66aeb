// Every command that writes says when a write failed, with status 1, and never
// leaves a torn file or writes over a turn file it reads.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Each output file that must survive a failed run starts with these bytes, so comparing afterwards
// shows whether it was kept, truncated or replaced. The text is neither a PNG nor an HTML start,
// so the success test cannot mistake it for fresh output.
const std::string old_bytes = "the old file, kept\n";

// A run with standard output sent to out_path, after the shell commands of before.
binary_run run_to(const std::string& args, const std::string& out_path, const std::string& cwd,
                  const std::string& before = "") {
    // Standard error goes to a folder apart from the turns, so it adds no entry where a test
    // counts the files left behind.
    temp_dir capture;
    // The text of before runs in the same shell as the binary, which is how a ulimit set there
    // reaches it. Paths sit in single quotes, so spaces are fine but a path must not hold a single
    // quote itself.
    const std::string command = "cd '" + cwd + "' && " + before + "'" VANTOR_BINARY "' " + args + " >'" + out_path + "' 2>'" +
                                capture.file("stderr") + "' </dev/null";
    const int raw = std::system(command.c_str());
    binary_run r;
    // A shell that did not exit normally gives -1, which matches neither the 0 nor the 1 the tests
    // expect.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = capture.read("stderr");
    return r;
}

// Counts overlapping matches too, since each search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Two turns of one game to read, in a folder of their own.
struct turns {
    // Declared first because the two paths below are built from it while the members are
    // initialised.
    temp_dir tmp;
    std::string old_turn = tmp.file("old"), turn = tmp.file("turn");
    turns() {
        // Without the recursive option this copies only the files directly in the example folder,
        // and it throws if the copy fails.
        fs::copy(source_path("examples/demo-box"), old_turn);
        fs::copy(source_path("examples/demo"), turn);
    }
};

// The commands that write a file the user names; OUT stands for it.
const char* const file_writers[] = {
    "render OUT TURN",
    "TURN --render OUT",
    "diff OLD TURN --render OUT",
    "report TURN -o OUT",
    "report TURN --previous OLD -o OUT",
};

// Fills the placeholders with quoted paths, so "render OUT TURN" becomes render '<out>' '<turn>';
// a command without placeholders comes back unchanged. Each search restarts at the front of the
// string, so a path must not contain the upper-case word it replaces, or the loop would never end.
std::string with(std::string args, const turns& t, const std::string& out) {
    for (const auto& [name, value] : {std::pair<std::string, std::string>{"OUT", out}, {"OLD", t.old_turn},
                                      {"TURN", t.turn}}) {
        for (std::size_t at; (at = args.find(name)) != std::string::npos;) args.replace(at, name.size(), "'" + value + "'");
    }
    return args;
}

// A 64 KiB file system holding the old file and full to the brim; empty when none can
// be mounted here.
struct small_disk {
    std::string dir;
    explicit small_disk(const std::string& where) {
        fs::create_directory(where);
        // Returning before dir is set leaves it empty, which tells the test to skip and the
        // destructor not to unmount.
        if (::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0) return;
        dir = where;
        // The old file goes in before the filler, while there is still room for it.
        std::ofstream(dir + "/out") << old_bytes;
        std::ofstream filler(dir + "/filler", std::ios::binary);
        const std::string block(1024, 'x');
        // Flushing after every block makes the lack of space show at once instead of staying
        // hidden in the stream's buffer; the first failure ends the loop.
        while (filler.write(block.data(), block.size()) && filler.flush()) {}
    }
    ~small_disk() {
        if (!dir.empty()) ::umount(dir.c_str());
    }
};

TEST(WriteFailures, AFileThatCannotBeWrittenIsSaidWithStatusOneAndTheOldFileStays) {
    struct failure {
        const char* what;
        // Makes the output to write in the turns' folder; the reason expected.
        std::function<std::string(const turns&, std::string& reason)> make;
        bool old_file_there;
    };
    const failure failures[] = {
        {"a read-only file", [](const turns& t, std::string& reason) {
             // Root may write to a 0444 file, so when run as root this case passes only if the
             // command looks at the file's mode instead of waiting for the open to fail.
             const std::string out = t.tmp.file("kept.out");
             std::ofstream(out) << old_bytes;
             ::chmod(out.c_str(), 0444);
             reason = "the file is read-only";
             return out;
         }, true},
        {"a missing directory", [](const turns& t, std::string& reason) {
             reason = "No such file or directory";
             return t.tmp.file("no/such/dir/out");
         }, false},
        {"a turn file through a link", [](const turns& t, std::string& reason) {
             // The link has a name of its own, so the command must resolve it to notice the clash,
             // and the message has to name the target rather than the link.
             const std::string out = t.tmp.file("link.out");
             fs::create_symlink(t.turn + "/planet.txt", out);
             reason = "it is " + t.turn + "/planet.txt, which this command reads";
             return out;
         }, false},
        {"a full device", [](const turns&, std::string& reason) {
             reason = "No space left on device";
             // This device opens normally and fails only when written, so the error arrives after
             // the open has succeeded.
             return std::string("/dev/full");
         }, false},
    };
    for (const char* command : file_writers) {
        for (const failure& f : failures) {
            // A fresh copy for every pair of command and failure keeps a read-only file or a link
            // from leaking into the next run.
            turns t;
            std::string reason;
            const std::string out = f.make(t, reason);
            const std::string planets = read_file(t.turn + "/planet.txt");
            const binary_run r = run_to(with(command, t, out), t.tmp.file("stdout"), t.tmp.path());
            const std::string line = "vantor: cannot write " + out + ": " + reason + "\n";
            EXPECT_EQ(r.status, 1) << command << ", " << f.what << "\n" << r.err;
            // Exactly one match is wanted: zero means the failure went unsaid, two that it was
            // reported twice.
            EXPECT_EQ(count_of(r.err, line), 1u) << command << ", " << f.what << "\n" << r.err;
            if (f.old_file_there) EXPECT_EQ(read_file(out), old_bytes) << command << ", " << f.what;
            EXPECT_EQ(read_file(t.turn + "/planet.txt"), planets) << command << ", " << f.what;
        }
    }
}

TEST(WriteFailures, AFullFileSystemLeavesTheOldFileWhole) {
    for (const char* command : file_writers) {
        turns t;
        // Declared after the turns, so it is unmounted before the folder holding its mount point
        // is removed.
        const small_disk disk(t.tmp.file("small"));
        if (disk.dir.empty()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root): the full file system is not tried";
        const std::string out = disk.dir + "/out";
        const binary_run r = run_to(with(command, t, out), t.tmp.file("stdout"), t.tmp.path());
        EXPECT_EQ(r.status, 1) << command << "\n" << r.err;
        EXPECT_EQ(count_of(r.err, "vantor: cannot write " + out + ": No space left on device\n"), 1u)
            << command << "\n" << r.err;
        EXPECT_EQ(read_file(out), old_bytes) << command;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(disk.dir)) ++files;
        // The two are the old file and the filler.
        EXPECT_EQ(files, 2u) << command << ": a temporary file was left";
    }
}

// Under a file-size limit of 1 KiB, below any map or report.
TEST(WriteFailures, AFileOverTheSizeLimitIsSaidAndTheOldFileStays) {
    for (const char* command : file_writers) {
        turns t;
        const std::string out = t.tmp.file("out");
        std::ofstream(out) << old_bytes;
        // Passing the limit raises SIGXFSZ, which kills a process by default, so status 1 with a
        // message requires the program to survive that signal. Standard output goes to /dev/null
        // to keep the folder at three entries.
        const binary_run r = run_to(with(command, t, out), "/dev/null", t.tmp.path(), "ulimit -f 1 && ");
        EXPECT_EQ(r.status, 1) << command << "\n" << r.err;
        EXPECT_EQ(count_of(r.err, "vantor: cannot write " + out + ": File too large\n"), 1u) << command << "\n" << r.err;
        EXPECT_EQ(read_file(out), old_bytes) << command;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.tmp.path())) ++files;
        EXPECT_EQ(files, 3u) << command << ": a temporary file was left";  // old, turn, out
    }
}

TEST(WriteFailures, AFullStandardOutputIsSaidWithStatusOne) {
    const char* const stdout_writers[] = {
        "export fleets TURN",
        "--export planets --format json --dir TURN",
        "export reports TURN --format json",
        "diff OLD TURN",
        "diff OLD TURN --format csv",
        "diff OLD TURN --format json",
        "report TURN -o -",
        "check-colors TURN",
        "--check-colors TURN",
        "render OUT TURN",  // the program's console text
        "--version",
        "--help",
        "diff --help",
    };
    for (const char* command : stdout_writers) {
        turns t;
        // Only the render command uses the map path; there the image can be written and just the
        // console text fails.
        const binary_run r = run_to(with(command, t, t.tmp.file("map.png")), "/dev/full", t.tmp.path());
        EXPECT_EQ(r.status, 1) << command << "\n" << r.err;
        EXPECT_EQ(count_of(r.err, "vantor: cannot write standard output: No space left on device\n"), 1u)
            << command << "\n" << r.err;
    }
}

TEST(WriteFailures, ANewFileIsWrittenWholeAndAnOldOneReplaced) {
    for (const char* command : file_writers) {
        turns t;
        const std::string out = t.tmp.file("out");
        std::ofstream(out) << old_bytes;
        const binary_run r = run_to(with(command, t, out), t.tmp.file("stdout"), t.tmp.path());
        EXPECT_EQ(r.status, 0) << command << "\n" << r.err;
        const std::string bytes = read_file(out);
        EXPECT_NE(bytes, old_bytes) << command;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: a PNG signature for the maps, an HTML doctype for the reports.
        EXPECT_TRUE(bytes.rfind("\x89PNG", 0) == 0 || bytes.rfind("<!DOCTYPE html>", 0) == 0) << command;
    }
}

}  // namespace
}  // namespace vantor::test
