#pragma once
// Replacing a file so that a reader sees either the old bytes or the new ones, never
// a half-written file, and a failure leaves the old file as it was.
#include <string>

namespace vantor {

// Writes bytes to a temporary file beside `path`, flushes it to the disk and renames
// it over `path`. A link at `path` is followed, so the file it names is replaced and
// the link stays. The old file's permissions are kept. False on any failure, with the
// temporary file removed and, when problem is given, the system's reason in it.
// Temporary files of earlier saves that were killed half-way (their process gone)
// are removed from beside `path` first.
bool replace_file(const std::string& path, const std::string& bytes, std::string* problem = nullptr);

}  // namespace vantor
