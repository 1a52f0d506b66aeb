#include "report/html.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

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

// Every byte's character as UTF-8: a line end is shown as a blank, as the program's
// views show it.
struct characters {
    std::string utf8[256];
    characters() {
        for (int b = 0; b < 256; ++b) {
            if (b == '\n')
                utf8[b] += ' ';
            else if (b >= 0x20 && b < 0x7F)
                utf8[b] += char(b);
            else
                append_utf8(utf8[b], cp437_unicode[b]);
        }
    }
};

const std::string& character(char byte) {
    static const characters table;
    return table.utf8[static_cast<unsigned char>(byte)];
}

// 1 for a byte that is written as itself, else 0, for every byte value at once: a
// look-up beats the range test and the switch on every byte of a big turn.
struct plain_bytes {
    unsigned char plain[256] = {};
    constexpr plain_bytes() {
        for (int b = 0x20; b < 0x7F; ++b) plain[b] = reference(char(b)) ? 0 : 1;
    }
};
constexpr plain_bytes plain_table;

unsigned plain_bit(char byte) { return plain_table.plain[static_cast<unsigned char>(byte)]; }

// The length of the run of plain bytes from i. Most of a turn's text is plain: it is
// looked at four bytes to a step.
std::size_t plain_run(std::string_view text, std::size_t i) {
    std::size_t run = i;
    while (run + 4 <= text.size() &&
           (plain_bit(text[run]) & plain_bit(text[run + 1]) & plain_bit(text[run + 2]) & plain_bit(text[run + 3])))
        run += 4;
    while (run < text.size() && plain_bit(text[run])) ++run;
    return run - i;
}

template <class Out>
void append_text_to(Out& out, std::string_view cp437) {
    for (std::size_t i = 0; i < cp437.size();) {
        // A run of plain bytes goes over in one copy.
        const std::size_t run = plain_run(cp437, i);
        out += cp437.substr(i, run);
        i += run;
        if (i == cp437.size()) break;
        if (const char* r = reference(cp437[i]))
            out += r;
        else
            out += character(cp437[i]);
        ++i;
    }
}

template <class Out>
void append_escaped_to(Out& out, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        // Bytes of UTF-8 sequences are no markup: they go over with their run.
        std::size_t run = i;
        while (run < utf8.size() && !reference(utf8[run])) ++run;
        out += utf8.substr(i, run - i);
        if (run == utf8.size()) break;
        out += reference(utf8[run]);
        i = run + 1;
    }
}

}  // namespace

void html_buffer::reserve(std::size_t n) {
    if (n > std::size_t(limit_ - start_.get())) make_room(n - size());
}

void html_buffer::make_room(std::size_t more) {
    const std::size_t used = size();
    const std::size_t capacity = std::max(std::size_t(limit_ - start_.get()) * 2, used + more);
    std::unique_ptr<char[]> bigger(new char[capacity]);
    if (used > 0) std::memcpy(bigger.get(), start_.get(), used);
    start_ = std::move(bigger);
    end_ = start_.get() + used;
    limit_ = start_.get() + capacity;
}

void append_text(std::string& out, std::string_view cp437) { append_text_to(out, cp437); }
void append_text(html_buffer& out, std::string_view cp437) { append_text_to(out, cp437); }
void append_escaped(std::string& out, std::string_view utf8) { append_escaped_to(out, utf8); }
void append_escaped(html_buffer& out, std::string_view utf8) { append_escaped_to(out, utf8); }

std::string html_text(std::string_view cp437) {
    std::string out;
    append_text(out, cp437);
    return out;
}

std::string utf8_text(std::string_view cp437) {
    std::string out;
    for (const char byte : cp437) out += character(byte);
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

std::string base64(std::string_view bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each group of three bytes, full or not, becomes four digits: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make one 24-bit number, cut into four 6-bit digits: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, or "TWFu". The casts to unsigned char keep a negative char from
        // spreading its sign bits over the other bytes.
        const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                           unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           unsigned(static_cast<unsigned char>(bytes[i + 2]));
        // No mask is needed for the top digit, since v has 24 bits and the shift leaves six.
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    // One or two bytes can be left over; the missing ones count as zero bits and "=" fills the
    // group to four. "M" gives "TQ==" and "Ma" gives "TWE=".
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
