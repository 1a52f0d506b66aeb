#pragma once
// A planet.txt in the layout the map painter reads: a head of listed planets whose
// count sizes the map, then the list by coordinates.
#include <string>

namespace vantor::test {

// A head whose sizing count is k (k >= -1): the heading, k + 1 listed planets,
// a blank line and the "Planets" line that ends the count.
std::string planet_file_head(int k);

// A planet row in the standard columns.
std::string planet_row(int x, int y, const std::string& owner, const std::string& name = "Planet");

// The head of count k, the "(Coordinates)" line, then the rows as given.
std::string planet_file(int k, const std::string& rows);

}  // namespace vantor::test
