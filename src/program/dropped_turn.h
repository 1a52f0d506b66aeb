#pragma once
// A turn folder dropped on the window opens when the main loop is back: the run
// starts again there, as if started in it.
namespace vantor {

// Called at the top of every pass of the main loop. A dropped turn folder ends
// this run for a new one there (program_restart); anything else dropped is
// said on stderr and left.
void open_dropped_turn();

}  // namespace vantor
