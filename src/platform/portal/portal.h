#pragma once
// The desktop portal's folder chooser, asked over the session bus.
#include <string>

#include "platform/folder_chooser.h"

namespace vantor {

// Asks the portal on the session bus, which the caller knows to be named; the dialog
// opens in start unless it is empty.
chooser_answer ask_portal_on_bus(const std::string& title, const std::string& start);

}  // namespace vantor
