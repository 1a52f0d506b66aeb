/*
 * Composes planet.txt text for tests: a head of counted lines, then formatted rows.
 */
#include "support/planet_file.h"

#include <cstdio>

namespace vantor::test {

std::string planet_file_head(int k) {
    std::string text = "Total planet database\n X,Y   Planet Name           Owner\n";
    // Runs k + 1 times, so k = -1 lists no planet.
    for (int i = 0; i <= k; ++i) text += " 1, 1  Known\n";
    return text + "\n Planets known\n";
}

std::string planet_row(int x, int y, const std::string& owner, const std::string& name) {
    char text[96];
    // A row is cut at 95 characters, which would drop its newline.
    std::snprintf(text, sizeof text, "%2d,%2d  %-22s%-7s  40  1994\n", x, y, name.c_str(), owner.c_str());
    return text;
}

std::string planet_file(int k, const std::string& rows) { return planet_file_head(k) + "(Coordinates)\n" + rows; }

}  // namespace vantor::test
