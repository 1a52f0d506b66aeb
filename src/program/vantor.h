#pragma once
// The program: start-up, the main loop over the menu bar, shutdown. It sits above
// the command menus it calls.
namespace vantor {

// Ends by returning (after "Exit") or by throwing program_end.
void vantor_main();

}  // namespace vantor
