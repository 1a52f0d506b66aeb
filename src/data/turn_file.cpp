#include "data/turn_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/console.h"
#include "platform/mouse_driver.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

constexpr char ctrl_z = 0x1A;

// A buffer left unwritten until the file's bytes are read into it.
std::shared_ptr<char[]> new_buffer(std::size_t size) { return std::shared_ptr<char[]>(new char[size]); }

// How much is read between two looks at the window.
constexpr std::uint64_t serve_interval = 1u << 20;

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// ' ' and '\t', '\n', '\v', '\f', '\r' (9 to 13), as isspace in the C locale.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The same file by whatever path it is named: its folder's real path and its name
// (the file itself may be a link that leads nowhere).
std::string file_key(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::absolute(path, ec).lexically_normal();
    const fs::path folder = fs::weakly_canonical(p.parent_path(), ec);
    return ec ? p.string() : (folder / p.filename()).string();
}

const char* kind_of(const fs::file_status& s) {
    switch (s.type()) {
        case fs::file_type::directory: return "a directory";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}

}  // namespace

void warn_about_turn_file(const std::string& path, const std::string& text) {
    console_warn_once(file_key(path), text);
}

bool say_if_not_a_file(const std::string& dir, const std::string& name) {
    const std::string path = dir == "." ? name : (fs::path(dir) / name).string();
    std::error_code ec, link_ec;
    if (!fs::exists(fs::symlink_status(path, link_ec))) return false;
    const fs::file_status s = fs::status(path, ec);
    if (ec) {
        warn_about_turn_file(path, "vantor: cannot read " + path + ": " + ec.message() + "\n");
        return true;
    }
    if (fs::is_regular_file(s)) return false;
    const std::string kind = kind_of(s);
    warn_about_turn_file(path, "vantor: cannot read " + path + ": it is " + kind + ", not a regular file\n");
    return true;
}

void say_turn_file_missing(const std::string& name) {
    if (say_if_not_a_file(".", name)) return;
    const std::string found = find_turn_file(name);
    warn_about_turn_file(found.empty() ? name : found, "vantor: there is no " + name + " in the turn directory\n");
}

std::string find_turn_file(const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    return find_turn_file_in(".", name);
}

std::string find_turn_file_in(const std::string& dir, const std::string& name) {
    std::error_code ec;
    // In the current directory the name alone, as the messages about a file give it.
    const auto in_dir = [&](const std::string& file) { return dir == "." ? file : (fs::path(dir) / file).string(); };
    if (fs::is_regular_file(in_dir(name), ec)) return in_dir(name);
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (same_ignoring_case(candidate, name) && fs::is_regular_file(it->path(), ec))
            matches.push_back(candidate);
    }
    if (matches.empty()) return "";
    std::sort(matches.begin(), matches.end());  // the same choice on every run
    return in_dir(matches.front());
}

bool turn_file::open(const std::string& name) {
    close();
    const std::string path = find_turn_file(name);
    if (path.empty()) {
        say_if_not_a_file(".", name);
        return false;
    }
    std::string problem;
    if (!file_.open(path, problem)) {
        warn_about_turn_file(path, "vantor: cannot read " + path + ": " + problem + "\n");
        return false;
    }
    if (file_.size() > turn_file_limit) {
        warn_about_turn_file(path, "vantor: " + path + " is " + std::to_string(file_.size()) + " bytes, more than the " +
                                       std::to_string(turn_file_limit) + " a turn file may have\n");
        file_.close();
        return false;
    }
    // A file smaller than the buffer is held whole, as its size asks no more.
    capacity_ = std::size_t(std::min<std::uint64_t>(buffer_size, std::max<std::uint64_t>(file_.size(), 1)));
    block_ = new_buffer(capacity_);
    data_ = block_.get();
    base_ = 0;
    len_ = 0;
    end_ = file_.size();
    pos_ = last_pos_ = 0;
    read_since_serve_ = 0;
    open_ = true;
    read_into_buffer(first_read);
    warn_about_line_ends(path);
    return true;
}

bool turn_file::open_again(turn_file& first, const std::string& path) {
    if (!first.file_.is_open() || first.base_ != 0 || first.capacity_ < first.file_.size()) return open(path);
    first.fill_buffer();
    close();
    block_ = first.block_;
    data_ = first.data_;
    capacity_ = first.capacity_;
    len_ = first.len_;
    end_ = first.end_;
    open_ = true;
    return true;
}

// DOS text mode takes a CR alone for an ordinary character, so such a file reads as
// one long line; the start of the file (as much as the buffer holds) tells.
void turn_file::warn_about_line_ends(const std::string& path) {
    if (len_ == 0 || std::memchr(data_, '\n', len_)) return;
    fill_buffer();
    if (std::memchr(data_, '\n', len_) || !std::memchr(data_, '\r', len_)) return;
    warn_about_turn_file(path, "vantor: " + path + ": lines end in CR only; VANTOR reads DOS/Unix line ends\n");
}

void turn_file::open_bytes(std::string bytes) {
    close();
    if (auto z = bytes.find(ctrl_z); z != std::string::npos) bytes.erase(z);
    given_ = std::move(bytes);
    data_ = given_.data();
    capacity_ = len_ = given_.size();
    end_ = len_;
    open_ = true;
}

void turn_file::open_view(std::string_view bytes) {
    close();
    bytes = bytes.substr(0, bytes.find(ctrl_z));
    data_ = bytes.data();
    viewed_ = true;
    capacity_ = len_ = bytes.size();
    end_ = len_;
    open_ = true;
}

turn_file& turn_file::operator=(turn_file&& other) noexcept {
    if (this == &other) return *this;
    const bool in_given = other.data_ && !other.block_ && !other.viewed_;
    file_ = std::move(other.file_);
    block_ = std::move(other.block_);
    given_ = std::move(other.given_);
    // Bytes given may sit inside the string itself: they moved with it.
    data_ = in_given ? given_.data() : other.viewed_ ? other.data_ : block_.get();
    viewed_ = other.viewed_;
    capacity_ = other.capacity_;
    base_ = other.base_;
    len_ = other.len_;
    end_ = other.end_;
    pos_ = other.pos_;
    last_pos_ = other.last_pos_;
    read_since_serve_ = other.read_since_serve_;
    hash_ = std::move(other.hash_);
    hashed_to_ = other.hashed_to_;
    open_ = other.open_;
    other.close();
    return *this;
}

turn_file& turn_file::operator=(const turn_file& other) {
    if (this == &other) return *this;
    turn_file copy;
    copy.file_ = other.file_;
    if (other.block_) {
        copy.block_ = new_buffer(other.capacity_);
        std::memcpy(copy.block_.get(), other.data_, other.len_);
        copy.data_ = copy.block_.get();
    } else if (other.viewed_) {
        copy.data_ = other.data_;
        copy.viewed_ = true;
    } else {
        copy.given_ = other.given_;
        copy.data_ = other.data_ ? copy.given_.data() : nullptr;
    }
    copy.capacity_ = other.capacity_;
    copy.base_ = other.base_;
    copy.len_ = other.len_;
    copy.end_ = other.end_;
    copy.pos_ = other.pos_;
    copy.last_pos_ = other.last_pos_;
    copy.read_since_serve_ = other.read_since_serve_;
    copy.hash_ = other.hash_;
    copy.hashed_to_ = other.hashed_to_;
    copy.open_ = other.open_;
    return *this = std::move(copy);
}

void turn_file::close() {
    file_.close();
    block_.reset();
    given_ = std::string();
    data_ = nullptr;
    viewed_ = false;
    capacity_ = 0;
    base_ = end_ = pos_ = last_pos_ = 0;
    len_ = 0;
    read_since_serve_ = 0;
    hash_.reset();
    hashed_to_ = 0;
    open_ = false;
}

// Reading on keeps the last bytes for a move back; a jump back reads from a little
// before where it lands. A read that fails ends the file there.
bool turn_file::refill(std::uint64_t p) {
    if (!file_.is_open()) return false;
    if (len_ > 0 && p == base_ + len_ && len_ == capacity_) {
        const std::size_t keep = std::min(len_, kept_behind);
        std::memmove(block_.get(), data_ + len_ - keep, keep);
        base_ += len_ - keep;
        len_ = keep;
    } else if (!(len_ > 0 && p == base_ + len_)) {
        base_ = p > kept_behind ? p - kept_behind : 0;
        len_ = 0;
    }
    fill_buffer();
    return p < end_ && p - base_ < len_;
}

void turn_file::read_into_buffer(std::size_t upto) {
    upto = std::min(upto, capacity_);
    while (len_ < upto && base_ + len_ < end_) {
        char* into = block_.get() + len_;
        const std::size_t want = std::size_t(std::min<std::uint64_t>(upto - len_, end_ - (base_ + len_)));
        const long got = file_.read_at(base_ + len_, into, want);
        if (got <= 0) {
            end_ = base_ + len_;
            break;
        }
        read_since_serve_ += std::uint64_t(got);
        hash_read(base_ + len_, into, std::size_t(got));
        if (const void* z = std::memchr(into, ctrl_z, std::size_t(got))) {
            len_ += std::size_t(static_cast<const char*>(z) - into);
            end_ = base_ + len_;
            break;
        }
        len_ += std::size_t(got);
    }
    // A long read lets the window answer (and a close or Ctrl+C end the run).
    if (read_since_serve_ >= serve_interval) {
        read_since_serve_ = 0;
        serve_outside_world();
    }
}

void turn_file::hash_read(std::uint64_t at, const char* bytes, std::size_t n) {
    if (at > hashed_to_ || at + n <= hashed_to_) return;
    const std::size_t known = std::size_t(hashed_to_ - at);
    hash_.add(bytes + known, n - known);
    hashed_to_ = at + n;
}

file_content turn_file::content() {
    if (!file_.is_open()) return {len_, content_hash_of(data_, len_)};
    std::vector<char> chunk(std::size_t(std::min<std::uint64_t>(buffer_size, file_.size() - std::min(hashed_to_, file_.size()))));
    while (hashed_to_ < file_.size()) {
        const std::size_t want = std::size_t(std::min<std::uint64_t>(chunk.size(), file_.size() - hashed_to_));
        const long got = file_.read_at(hashed_to_, chunk.data(), want);
        if (got <= 0) break;
        hash_read(hashed_to_, chunk.data(), std::size_t(got));
    }
    return {hashed_to_, hash_.value()};
}

// The last byte of the buffer, or the end of the file.
int turn_file::get_char_at_edge() {
    if (!have(pos_)) return end_of_file;
    const unsigned char c = byte(pos_++);
    if (c == '\r' && have(pos_) && byte(pos_) == '\n') {
        ++pos_;
        return '\n';
    }
    return c;
}

void turn_file::step_back() { pos_ = last_pos_; }

bool turn_file::read_line(char* buf, int n) {
    if (n <= 0) return false;
    int count = 0;
    while (count < n - 1) {
        if (!have(pos_)) {
            last_pos_ = pos_;  // as the read that met the end of the file leaves it
            break;
        }
        // Up to a line end the bytes go over in one copy: a CR is a character of its own
        // unless an LF follows. A CR last in view may be the start of a CR LF, so it is
        // left to get_char.
        const std::size_t buffered = len_ - std::size_t(pos_ - base_);
        const std::size_t room = std::min(buffered, std::size_t(n - 1 - count));
        const char* from = data_ + (pos_ - base_);
        const void* lf = std::memchr(from, '\n', room);
        if (lf) {
            // The line end in view (most lines): the line goes over in one copy, a CR LF
            // as the one '\n' get_char makes of it.
            const std::size_t plain = std::size_t(static_cast<const char*>(lf) - from);
            const std::size_t text = plain > 0 && from[plain - 1] == '\r' ? plain - 1 : plain;
            std::memcpy(buf + count, from, text);
            count += int(text);
            buf[count++] = '\n';
            last_pos_ = pos_ + text;
            pos_ += plain + 1;
            break;
        }
        std::size_t plain = lf ? std::size_t(static_cast<const char*>(lf) - from) : room;
        const bool crlf = lf && plain > 0 && from[plain - 1] == '\r';
        if (crlf) --plain;
        if (!lf && plain > 0 && from[plain - 1] == '\r') --plain;
        if (plain > 0) {
            std::memcpy(buf + count, from, plain);
            count += int(plain);
            pos_ += plain;
            last_pos_ = pos_ - 1;
        }
        if (!lf && plain == room) continue;
        const int c = get_char();
        buf[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buf[count] = '\0';
    return count > 0 || (n == 1 && !at_end());
}

bool turn_file::plain_ahead(int n) {
    return n > 0 && have(pos_) && std::size_t(n) <= len_ - std::size_t(pos_ - base_) &&
           !std::memchr(data_ + (pos_ - base_), '\r', std::size_t(n));
}

void turn_file::skip(int n) {
    // Without a CR ahead every byte is one character: one move, as n reads leave it.
    if (plain_ahead(n)) {
        pos_ += std::size_t(n);
        last_pos_ = pos_ - 1;
        return;
    }
    for (int i = 0; i < n && get_char() != end_of_file; ++i) {
    }
}

int turn_file::read_chars(char* into, int n) {
    if (plain_ahead(n)) {
        std::memcpy(into, data_ + (pos_ - base_), std::size_t(n));
        pos_ += std::size_t(n);
        last_pos_ = pos_ - 1;
        return n;
    }
    int count = 0;
    for (int c; count < n && (c = get_char()) != end_of_file;) into[count++] = char(c);
    return count;
}

std::string turn_file::read_rest() {
    std::string rest;
    // Held whole with no CR left, every byte is one character.
    if (have(pos_) && base_ + len_ == end_ && !std::memchr(data_ + (pos_ - base_), '\r', std::size_t(end_ - pos_))) {
        rest.assign(data_ + (pos_ - base_), std::size_t(end_ - pos_));
        pos_ = last_pos_ = end_;  // as the read that meets the end leaves it
        return rest;
    }
    for (int c; (c = get_char()) != end_of_file;) rest += char(c);
    return rest;
}

std::shared_ptr<const char[]> turn_file::whole_bytes() const {
    if (!block_ || base_ != 0 || len_ != end_) return nullptr;
    return block_;
}

void turn_file::move_back(int n) {
    pos_ = n > 0 && std::uint64_t(n) > pos_ ? 0 : pos_ - std::uint64_t(std::max(n, 0));
    last_pos_ = pos_;
}

void turn_file::rewind() { pos_ = last_pos_ = 0; }

bool turn_file::scan_held(short& value, bool& scanned) {
    if (pos_ < base_ || pos_ - base_ >= len_) return false;
    const char* p = data_ + std::size_t(pos_ - base_);
    const char* const edge = data_ + len_;
    while (p < edge && is_space(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (p < edge && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* const digits = p;
    unsigned short v = 0;
    for (; p < edge && *p >= '0' && *p <= '9'; ++p) v = static_cast<unsigned short>(v * 10u + unsigned(*p - '0'));
    if (p == edge && base_ + len_ < end_) return false;  // it may go on past the buffer
    // As the scan by characters leaves it: at the character that stopped it.
    pos_ = last_pos_ = base_ + std::uint64_t(p - data_);
    scanned = p > digits;
    if (scanned) value = static_cast<short>(negative ? static_cast<unsigned short>(0u - v) : v);
    return true;
}

bool turn_file::scan_int(short& value) {
    if (bool scanned = false; scan_held(value, scanned)) return scanned;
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
