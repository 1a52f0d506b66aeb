#pragma once
// Code page 437, the character set of the turn files, and its Unicode.
#include <string>

namespace vantor {

// Each byte's character as the program's 8 x 8 font draws it.
extern const char16_t cp437_unicode[256];

// Appends a character of the Basic Multilingual Plane as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace vantor
