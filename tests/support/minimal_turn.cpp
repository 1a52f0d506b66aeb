/*
 * Sets up a temporary turn folder and reads a run's snapshots back.
 */
#include "support/minimal_turn.h"

#include "support/png_read.h"

namespace vantor::test {

minimal_turn::minimal_turn() { dir.copy_from("tests/fixtures/minimal"); }

// Delegates first, so the write replaces the copied file.
minimal_turn::minimal_turn(const std::string& name, const std::string& bytes) : minimal_turn() {
    dir.write(name, bytes);
}

frame snapshots::operator[](const std::string& name) const { return read_snapshot(file(name)); }

}  // namespace vantor::test
