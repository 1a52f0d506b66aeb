#pragma once
// A turn folder of a test's own, and the snapshots of a run read back by name.
#include <string>

#include "platform/surface.h"
#include "support/test_support.h"

namespace vantor::test {

// The files of tests/fixtures/minimal in a fresh folder, one of them written over
// when a name is given; the folder goes with the object.
struct minimal_turn {
    temp_dir dir;
    minimal_turn();
    minimal_turn(const std::string& name, const std::string& bytes);
};

// Snapshots of one run, in a folder of their own.
struct snapshots {
    temp_dir dir;
    std::string file(const std::string& name) const { return dir.file(name + ".png"); }
    // A test failure, and a black frame, when the run wrote no such snapshot.
    frame operator[](const std::string& name) const;
};

}  // namespace vantor::test
