/*
 * Keeps a command from writing over its own input and tells of writes that failed. may_write comes
 * first, with the name the user gave; write_output or write_output_with then does the work, and
 * checked_stdout has the last word on the exit status. A refusal or failure in any of them is
 * worded by cannot_write.
 */
#include "app/command_output.h"

#include <cstring>

#include "data/turn_file.h"
#include "platform/output_file.h"
#include "platform/standard_output.h"
#include "turn/turn.h"

namespace vantor {

namespace {

void cannot_write(const std::string& out, const std::string& why, std::ostream& err) {
    err << "vantor: cannot write " << out << ": " << why << "\n";
}

// Keeps only the paths that were found, so a folder lacking some turn files adds fewer entries.
std::vector<std::string> turn_files_in(const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders)
        for (const char* name : turn_file_names)
            if (std::string path = find_turn_file_in(folder, name); !path.empty()) files.push_back(std::move(path));
    return files;
}

}  // namespace

bool may_write(const std::string& out, const std::vector<std::string>& folders, std::ostream& err) {
    const std::string refusal = output_refusal(out, turn_files_in(folders));
    if (refusal.empty()) return true;
    cannot_write(out, refusal, err);
    return false;
}

bool write_output_with(const std::string& out, const std::string& path,
                       const std::function<bool(const piece_writer&)>& fill, std::ostream& err) {
    std::string problem;
    if (write_output_file_with(path, fill, problem)) return true;
    cannot_write(out, problem, err);
    return false;
}

bool write_output(const std::string& out, const std::string& path, const std::string& bytes, std::ostream& err) {
    // The whole string goes out as a single piece, so both ways of writing share one failure path.
    return write_output_with(out, path, [&bytes](const piece_writer& write) { return write(bytes); }, err);
}

int checked_stdout(int status, std::ostream& err) {
    const int failure = standard_output_failure();
    if (failure == 0) return status;
    cannot_write("standard output", std::strerror(failure), err);
    // A failure the command already reported keeps its number: 2 stays 2, while 0 becomes 1.
    return status == 0 ? 1 : status;
}

}  // namespace vantor
