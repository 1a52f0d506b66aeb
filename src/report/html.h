#pragma once
// Text of the turn files on its way into the report's HTML. The files are bytes of
// code page 437; the page is UTF-8. Every byte from a turn file is turned into its
// character and escaped, so no markup in a file can ever become live.
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace vantor {

// A page as it is made: one growing buffer. A big report is hundreds of thousands of
// short pieces; appending one here is a few instructions, where a std::string's append
// is a call and a copy call.
class html_buffer {
public:
    void reserve(std::size_t n);
    html_buffer& operator+=(std::string_view s) {
        if (s.size() > std::size_t(limit_ - end_)) make_room(s.size());
        if (!s.empty()) std::memcpy(end_, s.data(), s.size());
        end_ += s.size();
        return *this;
    }
    html_buffer& operator+=(char c) {
        if (end_ == limit_) make_room(1);
        *end_++ = c;
        return *this;
    }
    // The number in decimal, as std::to_string writes it, written in place.
    void append_number(long n) {
        constexpr std::size_t longest = 20;  // "-9223372036854775808"
        if (std::size_t(limit_ - end_) < longest) make_room(longest);
        end_ = std::to_chars(end_, end_ + longest, n).ptr;
    }
    std::string_view view() const { return {start_.get(), size()}; }
    std::size_t size() const { return std::size_t(end_ - start_.get()); }
    bool empty() const { return size() == 0; }
    void clear() { end_ = start_.get(); }

private:
    void make_room(std::size_t more);
    std::unique_ptr<char[]> start_;
    char* end_ = nullptr;
    char* limit_ = nullptr;
};

// Appends the bytes as UTF-8 text, with & < > " ' written as character references:
// safe in element content and in a quoted attribute value alike. Every byte is the
// character the program's font draws for it, but a line end, which is a blank.
void append_text(std::string& out, std::string_view cp437);
void append_text(html_buffer& out, std::string_view cp437);
std::string html_text(std::string_view cp437);
// The bytes as UTF-8 text alone, not escaped (for text that is escaped later).
std::string utf8_text(std::string_view cp437);

// Appends UTF-8 text of our own (already valid), escaped the same way.
void append_escaped(std::string& out, std::string_view utf8);
void append_escaped(html_buffer& out, std::string_view utf8);

// Appends v to one decimal as printf's "%.1f" writes it (the nearest tenth, a tie
// to the even one): the charts' coordinates. printf's long double arithmetic is slow
// in the page's build, so the charts' range is written without it.
void append_tenths(std::string& out, double v);

// Standard base64 (RFC 4648, with padding), for the map's data URI.
std::string base64(std::string_view bytes);

// The line without the line end a whole-line read leaves on it.
std::string_view line_as_said(std::string_view line);

}  // namespace vantor
