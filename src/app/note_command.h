#pragma once
// `vantor note DIR add|list|remove`: the player's notes on sectors, fleets, planets and
// empires, kept in vantor-notes.txt beside the turns.
#include <ostream>

namespace vantor {

// argv[0] is "note". Returns the exit status: 0 when done, 1 when the notes file
// cannot be read or written, 2 for a bad folder, option or note.
int run_note(int argc, char** argv, std::ostream& err);

}  // namespace vantor
