#pragma once
// What a command checks before it writes a file the user named.
#include <string>
#include <vector>

#include "platform/atomic_file.h"

namespace vantor {

// Why path must not be written: it is one of inputs (the same device and inode, so a
// link to one counts), or it exists and its mode bits give the user no write (as cp
// refuses it, whoever runs). Empty when it may be written, or does not exist yet.
std::string output_refusal(const std::string& path, const std::vector<std::string>& inputs);

// Writes bytes to path: a regular file (or a new one) is replaced at once, as
// replace_file does; a device or pipe (/dev/stdout, a FIFO) is written in place, as
// it cannot be replaced. False with the system's reason in problem on any failure of
// the writes, the flush or the close.
bool write_output_file(const std::string& path, const std::string& bytes, std::string& problem);
// The same for bytes made a piece at a time (see replace_file_with).
bool write_output_file_with(const std::string& path, const std::function<bool(const piece_writer&)>& fill,
                            std::string& problem);

// A write over the file-size limit fails with its reason (EFBIG) instead of ending
// the process, so a command says so and leaves no temporary file. Called once, at start.
void fail_writes_over_size_limit();

}  // namespace vantor
