#include "data/turn_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vantor {

namespace fs = std::filesystem;

namespace {

constexpr char ctrl_z = 0x1A;

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::string find_turn_file(const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    const std::string path = find_turn_file_in(".", name);
    return path.empty() ? path : fs::path(path).filename().string();
}

std::string find_turn_file_in(const std::string& dir, const std::string& name) {
    std::error_code ec;
    const fs::path exact = fs::path(dir) / name;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (same_ignoring_case(candidate, name) && fs::is_regular_file(it->path(), ec))
            matches.push_back(candidate);
    }
    if (matches.empty()) return "";
    std::sort(matches.begin(), matches.end());  // the same choice on every run
    return (fs::path(dir) / matches.front()).string();
}

bool turn_file::open(const std::string& name) {
    close();
    const std::string path = find_turn_file(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One read of the whole file, sized beforehand; the size only guides the
    // allocation, what the read delivers is what counts.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    std::string bytes;
    bytes.reserve(ec ? 0 : std::size_t(size));
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, std::size_t(in.gcount()));
    if (in.bad()) return false;
    open_bytes(std::move(bytes));
    return true;
}

void turn_file::open_bytes(std::string bytes) {
    if (auto z = bytes.find(ctrl_z); z != std::string::npos) bytes.erase(z);
    data_ = std::move(bytes);
    pos_ = last_pos_ = 0;
    open_ = true;
}

void turn_file::close() {
    data_.clear();
    pos_ = last_pos_ = 0;
    open_ = false;
}

int turn_file::get_char() {
    last_pos_ = pos_;
    if (pos_ >= data_.size()) return end_of_file;
    const unsigned char c = static_cast<unsigned char>(data_[pos_++]);
    if (c == '\r' && pos_ < data_.size() && data_[pos_] == '\n') {
        ++pos_;
        return '\n';
    }
    return c;
}

void turn_file::step_back() { pos_ = last_pos_; }

namespace {

// The first CR or LF among the next len bytes, or nullptr. Lines end in CR LF, so
// the CR search stops at the LF.
const char* first_line_break(const char* from, std::size_t len) {
    const void* lf = std::memchr(from, '\n', len);
    const std::size_t before_lf = lf ? std::size_t(static_cast<const char*>(lf) - from) : len;
    const void* cr = std::memchr(from, '\r', before_lf);
    return static_cast<const char*>(cr ? cr : lf);
}

}  // namespace

bool turn_file::read_line(char* buf, int n) {
    if (n <= 0) return false;
    int count = 0;
    while (count < n - 1) {
        if (at_end()) {
            last_pos_ = pos_;  // as the read that met the end of the file leaves it
            break;
        }
        // Plain characters go over in one copy; a CR or LF goes through get_char.
        const std::size_t room = std::min(data_.size() - pos_, std::size_t(n - 1 - count));
        const char* from = data_.data() + pos_;
        const char* stop = first_line_break(from, room);
        const std::size_t plain = stop ? std::size_t(stop - from) : room;
        if (plain > 0) {
            std::memcpy(buf + count, from, plain);
            count += int(plain);
            pos_ += plain;
            last_pos_ = pos_ - 1;
        }
        if (!stop) continue;
        const int c = get_char();
        buf[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buf[count] = '\0';
    return count > 0 || (n == 1 && !at_end());
}

void turn_file::skip(int n) {
    // Without a CR ahead every byte is one character: one move, as n reads leave it.
    if (n > 0 && std::size_t(n) <= data_.size() - pos_ && !std::memchr(data_.data() + pos_, '\r', std::size_t(n))) {
        pos_ += std::size_t(n);
        last_pos_ = pos_ - 1;
        return;
    }
    for (int i = 0; i < n && get_char() != end_of_file; ++i) {
    }
}

void turn_file::move_back(int n) {
    pos_ = n > 0 && std::size_t(n) > pos_ ? 0 : pos_ - std::size_t(std::max(n, 0));
    last_pos_ = pos_;
}

void turn_file::rewind() { pos_ = last_pos_ = 0; }

bool turn_file::scan_int(short& value) {
    int c;
    do c = get_char(); while (is_space(c));
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = get_char();
    }
    if (c == end_of_file || !std::isdigit(c)) {
        if (c != end_of_file) step_back();
        return false;
    }
    unsigned short v = 0;
    while (c != end_of_file && std::isdigit(c)) {
        v = static_cast<unsigned short>(v * 10u + unsigned(c - '0'));
        c = get_char();
    }
    if (c != end_of_file) step_back();
    value = static_cast<short>(negative ? static_cast<unsigned short>(0u - v) : v);
    return true;
}

}  // namespace vantor
