#pragma once
#include <string>

namespace vantor {

// The window title's line for the sector under the pointer (px, py).
std::string describe_pointer(int px, int py);

}  // namespace vantor
