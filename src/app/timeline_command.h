#pragma once
// `vantor timeline`: the map of every turn of a history over the game, as one
// animated GIF or as a numbered PNG sequence, each map as `vantor render` draws it.
#include <ostream>

namespace vantor {

int run_timeline(int argc, char** argv, std::ostream& err);

}  // namespace vantor
