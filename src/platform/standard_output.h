#pragma once
// Standard output that remembers why its first write failed (a full disk, a closed
// pipe), so a command can say so when it ends.

namespace vantor {

// std::cout writes through stdio as before, each failure kept. Called once, at start.
void watch_standard_output();

// Flushes standard output; 0 when every write went through, else the system's reason
// (errno) for the first that failed.
int standard_output_failure();

}  // namespace vantor
