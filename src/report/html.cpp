#include "report/html.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/cp437.h"

namespace vantor {

namespace {

// The reference of a character that markup gives a meaning, or nullptr.
const char* reference(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&#39;";
        default: return nullptr;
    }
}

// The byte's character as UTF-8: a line end is shown as a blank, as the program's views
// show it.
void append_character(std::string& out, char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (byte == '\n')
        out += ' ';
    else if (b >= 0x20 && b < 0x7F)
        out += byte;
    else
        append_utf8(out, cp437_unicode[b]);
}

}  // namespace

namespace {

// A byte that is written as itself.
bool is_plain(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x20 && b < 0x7F && !reference(byte);
}

}  // namespace

void append_text(std::string& out, std::string_view cp437) {
    for (std::size_t i = 0; i < cp437.size();) {
        // A run of plain bytes goes over in one copy.
        std::size_t run = i;
        while (run < cp437.size() && is_plain(cp437[run])) ++run;
        out.append(cp437, i, run - i);
        if (run == cp437.size()) break;
        if (const char* r = reference(cp437[run]))
            out += r;
        else
            append_character(out, cp437[run]);
        i = run + 1;
    }
}

std::string html_text(std::string_view cp437) {
    std::string out;
    append_text(out, cp437);
    return out;
}

std::string utf8_text(std::string_view cp437) {
    std::string out;
    for (const char byte : cp437) append_character(out, byte);
    return out;
}

void append_tenths(std::string& out, double v) {
    if (!(std::fabs(v) >= 1 && std::fabs(v) < 1e12)) {
        char text[32];
        const int n = std::snprintf(text, sizeof text, "%.1f", v);
        out.append(text, std::size_t(std::clamp(n, 0, int(sizeof text) - 1)));
        return;
    }
    // 10v exactly, as hi + lo: 8v and 2v are exact, and their sum's error is lo.
    const double a = v * 8, b = v * 2, hi = a + b, b_in_hi = hi - a;
    const double lo = (a - (hi - b_in_hi)) + (b - b_in_hi);
    // Here hi is at least 10, so lo is less than half the spacing of hi's fraction
    // about one half: only a fraction of exactly one half needs lo to decide.
    const double whole = std::floor(hi), fraction = hi - whole;
    long tenths = long(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (lo > 0 || (lo == 0 && (tenths & 1) != 0)))) ++tenths;
    if (tenths < 0) {
        out += '-';
        tenths = -tenths;
    }
    char text[24];
    char* end = std::to_chars(text, text + sizeof text, tenths / 10).ptr;
    *end++ = '.';
    *end++ = char('0' + tenths % 10);
    out.append(text, end);
}

void append_escaped(std::string& out, std::string_view utf8) {
    for (const char c : utf8) {
        if (const char* r = reference(c))
            out += r;
        else
            out += c;
    }
}

std::string base64(std::string_view bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                           unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           unsigned(static_cast<unsigned char>(bytes[i + 2]));
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16;
        if (left == 2) v |= unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += left == 2 ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string_view line_as_said(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

}  // namespace vantor
