#pragma once
// A file that the player or a command keeps beside the turn files (the notes, a merge
// ledger), read whole.
#include <optional>
#include <string>

namespace vantor {

// Its bytes; nothing when it is missing (problem empty) or when it is no regular file
// (a pipe could wait for ever) or cannot be read (problem says why, naming the path).
std::optional<std::string> read_side_file(const std::string& path, std::string& problem);

}  // namespace vantor
