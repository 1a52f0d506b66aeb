/*
 * Ends the program by two paths that meet in end_program: error() first restores the text console
 * so that its message can be read there, while silent_stop() leaves the display as it stands.
 */
#include "ui/fatal.h"

#include <string>

#include "build_settings.h"
#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/surface.h"

namespace vantor {

void return_to_text_mode() {
    close_graph();
    console_text_mode();
    console_text_color(LIGHTGRAY);
    console_clear();
}

void error(const char* module, int line) {
    return_to_text_mode();
    const std::string first = "Error in " + std::string(module) + " on line " + std::to_string(line);
    console_print(first + "\n\n");
    console_print("Make sure that you have the following files\n");
    console_print("and that they are located in the same directory:\n");
    console_print("Empire.txt - Detailed empire listing\n");
    console_print("Report.txt - all of your reports\n");
    console_print("Planet.txt - Total planet database\n");
    console_print("Colors.cfg - colors of all the empires\n\n");
    console_print("Please call " VANTOR_SUPPORT_NAME "\n");
    console_print(VANTOR_SUPPORT_PHONE " and report the error\n");
    end_program(1, first);
}

void silent_stop(std::string_view reason) {
    console_warn(reason);
    end_program(1);
}

}  // namespace vantor
