#include "report/html.h"

#include <charconv>

#include "data/cp437.h"

namespace vantor {

namespace {

// The reference of a character that markup gives a meaning, or nullptr.
constexpr const char* reference(char c) {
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

// Whether a byte is written as itself, for every byte value at once: a look-up beats
// the range test and the switch on every byte of a big turn.
struct plain_bytes {
    bool plain[256] = {};
    constexpr plain_bytes() {
        for (int b = 0x20; b < 0x7F; ++b) plain[b] = !reference(char(b));
    }
};
constexpr plain_bytes plain_table;

bool is_plain(char byte) { return plain_table.plain[static_cast<unsigned char>(byte)]; }

// The length of the run of plain bytes from i.
std::size_t plain_run(std::string_view text, std::size_t i) {
    std::size_t run = i;
    while (run < text.size() && is_plain(text[run])) ++run;
    return run - i;
}

}  // namespace

void append_text(std::string& out, std::string_view cp437) {
    for (std::size_t i = 0; i < cp437.size();) {
        // A run of plain bytes goes over in one copy.
        const std::size_t run = plain_run(cp437, i);
        out.append(cp437.data() + i, run);
        i += run;
        if (i == cp437.size()) break;
        if (const char* r = reference(cp437[i]))
            out += r;
        else
            append_character(out, cp437[i]);
        ++i;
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

void append_escaped(std::string& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        // Bytes of UTF-8 sequences are no markup: they go over with their run.
        std::size_t run = i;
        while (run < utf8.size() && !reference(utf8[run])) ++run;
        out.append(utf8.data() + i, run - i);
        if (run == utf8.size()) break;
        out += reference(utf8[run]);
        i = run + 1;
    }
}

void append_number(std::string& out, long n) {
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, r.ptr);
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
