#pragma once
// Replacing a file so that a reader sees either the old bytes or the new ones, never
// a half-written file, and a failure leaves the old file as it was.
#include <functional>
#include <string>
#include <string_view>

namespace vantor {

// Writes bytes to a temporary file beside `path`, flushes it to the disk and renames
// it over `path`. A link at `path` is followed, so the file it names is replaced and
// the link stays. The old file's permissions are kept. False on any failure, with the
// temporary file removed and, when problem is given, the system's reason in it.
// Temporary files of earlier saves that were killed half-way (their process gone)
// are removed from beside `path` first.
bool replace_file(const std::string& path, const std::string& bytes, std::string* problem = nullptr);

// The same for bytes made a piece at a time: fill hands each piece to the writer it
// is given (which says false once a write failed) and says false itself to give up.
using piece_writer = std::function<bool(std::string_view)>;
bool replace_file_with(const std::string& path, const std::function<bool(const piece_writer&)>& fill,
                       std::string* problem = nullptr);

}  // namespace vantor
