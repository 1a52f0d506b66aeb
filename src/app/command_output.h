#pragma once
// What every command that writes does with its output: it never writes over what it
// reads, replaces a file whole or not at all, and says when a write failed.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace vantor {

// Whether out (as the user named it) may be written by a command that reads the
// turn folders given: not one of their turn files, not a read-only file. False with
// the reason on err.
bool may_write(const std::string& out, const std::vector<std::string>& folders, std::ostream& err);

// The bytes written to path (out as the user named it, path where it is now),
// replacing the old file at once; false with the reason on err.
bool write_output(const std::string& out, const std::string& path, const std::string& bytes, std::ostream& err);
// The same for bytes made a piece at a time (see replace_file_with).
bool write_output_with(const std::string& out, const std::string& path,
                       const std::function<bool(const piece_writer&)>& fill, std::ostream& err);

// Standard output flushed: the status, or where a write to it failed, 1 (unless the
// status already says a failure) with the reason on err.
int checked_stdout(int status, std::ostream& err);

}  // namespace vantor
