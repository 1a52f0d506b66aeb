/*
 * Starts a program with posix_spawnp and collects its standard output through a pipe. run_child
 * reads to the end of the output before it waits: a child that fills the pipe blocks until someone
 * reads, so waiting first could hang both.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace vantor {

namespace {

// More than any answer we read; a program that says more is not listened to further.
constexpr std::size_t longest_output = 64 * 1024;

class spawn_actions {
public:
    spawn_actions() { posix_spawn_file_actions_init(&actions_); }
    ~spawn_actions() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same actions twice.
    spawn_actions(const spawn_actions&) = delete;
    spawn_actions& operator=(const spawn_actions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

std::string read_all(int fd) {
    std::string out;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Past the limit the bytes are still read but dropped, so the child is not left blocked on
        // a full pipe.
        if (out.size() < longest_output) out.append(chunk, std::size_t(n));
    }
    return out;
}

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<child_result> run_child(const std::vector<std::string>& argv) {
    if (argv.empty()) return std::nullopt;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    spawn_actions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy on standard output stays open in the new program; the pipe's own descriptors close
    // there through O_CLOEXEC.
    posix_spawn_file_actions_adddup2(actions.get(), out[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
    ::close(out[1]);
    if (failed != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    child_result result;
    // The read ends only when no write end is open, so the parent's own had to be closed first.
    result.output = read_all(out[0]);
    ::close(out[0]);
    result.status = wait_for(pid);
    return result;
}

}  // namespace vantor
