#pragma once
// Text of the turn files on its way into the report's HTML. The files are bytes of
// code page 437; the page is UTF-8. Every byte from a turn file is turned into its
// character and escaped, so no markup in a file can ever become live.
#include <string>
#include <string_view>

namespace vantor {

// Appends the bytes as UTF-8 text, with & < > " ' written as character references:
// safe in element content and in a quoted attribute value alike. Every byte is the
// character the program's font draws for it, but a line end, which is a blank.
void append_text(std::string& out, std::string_view cp437);
std::string html_text(std::string_view cp437);
// The bytes as UTF-8 text alone, not escaped (for text that is escaped later).
std::string utf8_text(std::string_view cp437);

// Appends UTF-8 text of our own (already valid), escaped the same way.
void append_escaped(std::string& out, std::string_view utf8);

// Appends v to one decimal as printf's "%.1f" writes it (the nearest tenth, a tie
// to the even one): the charts' coordinates. printf's long double arithmetic is slow
// in the page's build, so the charts' range is written without it.
void append_tenths(std::string& out, double v);

// Standard base64 (RFC 4648, with padding), for the map's data URI.
std::string base64(std::string_view bytes);

// The line without the line end a whole-line read leaves on it.
std::string_view line_as_said(std::string_view line);

}  // namespace vantor
