#pragma once
// The turn of the current folder, for what the window title and the page say of a
// sector: read at the first use and again whenever the current folder is another
// (a turn folder dropped on the window).
#include "turn/turn.h"

namespace vantor {

const turn_model& current_turn();

}  // namespace vantor
