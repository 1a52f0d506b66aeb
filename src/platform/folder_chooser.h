#pragma once
// The desktop's own folder chooser: the XDG desktop portal's FileChooser over
// D-Bus, else zenity, else kdialog.
#include <string>

namespace vantor {

struct chooser_answer {
    enum kind { chosen, cancelled, no_chooser };
    kind what = no_chooser;
    std::string folder;  // when chosen
};

// Asks the player for a folder, with the title on the chooser, opening in start
// (empty: where the chooser likes); waits for the answer.
chooser_answer choose_folder(const std::string& title, const std::string& start = "");

// Each way on its own (tests).
chooser_answer ask_portal(const std::string& title, const std::string& start = "");
chooser_answer ask_zenity(const std::string& title, const std::string& start = "");
chooser_answer ask_kdialog(const std::string& title, const std::string& start = "");

}  // namespace vantor
