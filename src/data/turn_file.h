#pragma once
// A turn file read the way the DOS program's C library read it in text mode:
// CR LF arrives as one line end, a Ctrl-Z ends the file, numbers are scanned as
// "%d" into 16-bit integers. Every read stops at the end of the file.
//
// The file is read through a buffer of at most buffer_size bytes, so a
// reader's memory does not grow with the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content_hash.h"
#include "platform/read_only_file.h"

namespace vantor {

constexpr int end_of_file = -1;

// The readers' whole-line buffer: at most 80 characters of a line per read.
constexpr int line_size = 81;

// No real turn comes near this; a larger file is taken as one that cannot be read.
constexpr std::uint64_t turn_file_limit = 256u << 20;

// The path of a turn file in the current directory: the exact name if it exists,
// otherwise a name that differs only in case (files from a board are often
// upper case). Empty when there is none.
std::string find_turn_file(const std::string& name);
// The same in another directory; the path returned begins with dir (but for ".").
std::string find_turn_file_in(const std::string& dir, const std::string& name);

// Says once a run why dir's turn file name cannot be read when it is there but is no
// regular file (a directory, a FIFO, a device, a link that leads nowhere readable).
// True when it said so.
bool say_if_not_a_file(const std::string& dir, const std::string& name);
// Says once a run that the current directory's turn file name cannot be read, unless
// its reason was said already.
void say_turn_file_missing(const std::string& name);
// A reason about a turn file, said once a run for that file (whatever form its path).
void warn_about_turn_file(const std::string& path, const std::string& text);

// A file's raw bytes as a count and their content hash.
struct file_content {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
};

class turn_file {
public:
    turn_file() = default;
    explicit turn_file(const std::string& name) { open(name); }
    turn_file(turn_file&& other) noexcept { *this = std::move(other); }
    turn_file& operator=(turn_file&& other) noexcept;
    // A copy reads on from the same place with a buffer of its own.
    turn_file(const turn_file& other) { *this = other; }
    turn_file& operator=(const turn_file& other);

    // Opens the file found by find_turn_file; false when there is none, it cannot be
    // read or it is larger than turn_file_limit. A file that is there but cannot be
    // read, or whose lines end in CR alone, is named on stderr with the reason.
    bool open(const std::string& name);
    // Reads the bytes themselves instead of a file (tests and fuzzing).
    void open_bytes(std::string bytes);
    // The same over bytes the caller keeps, unchanged, for as long as it reads them (a
    // piece of a line read already), without a copy.
    void open_view(std::string_view bytes);
    // A second reader over the file `first` opened (at its start): a file the buffer
    // holds whole is read from first's bytes, a larger one is opened again by path.
    bool open_again(turn_file& first, const std::string& path);
    bool is_open() const { return open_; }
    void close();

    // As fgets: at most n - 1 characters, up to and including a line end, always
    // terminated. False, with buf empty, when nothing was left to read.
    bool read_line(char* buf, int n);
    // One character, or end_of_file.
    int get_char() {
        last_pos_ = pos_;
        // Most characters: this byte and the next are in the buffer.
        const std::uint64_t i = pos_ - base_;  // huge when pos_ is before the buffer
        if (i < len_ && i + 1 < len_) {
            const unsigned char c = static_cast<unsigned char>(data_[std::size_t(i)]);
            ++pos_;
            if (c == '\r' && data_[std::size_t(i) + 1] == '\n') {
                ++pos_;
                return '\n';
            }
            return c;
        }
        return get_char_at_edge();
    }
    // Steps back over the last character read.
    void step_back();
    // Moves n characters forward.
    void skip(int n);
    // Up to n characters into `into`, as n get_char calls give them, fewer at the end of
    // the file: the count read.
    int read_chars(char* into, int n);
    // Moves n raw bytes back (never before the start).
    void move_back(int n);
    void rewind();
    // As "%d": skips white space, optional sign, digits, 16-bit wrap. On failure
    // nothing is stored and the character that stopped the scan is read next.
    bool scan_int(short& value);
    bool at_end() { return !have(pos_); }
    // Every character left, as get_char gives them one by one; the file is then at its end.
    std::string read_rest();
    // Where the next read starts, in bytes from the start of the file.
    std::uint64_t position() const { return pos_; }
    // The file's bytes (up to its end or its first Ctrl-Z), shared, once the buffer holds
    // them whole: it is then never read into again, so a view of them stays as it is.
    // Null while the file is read in pieces, and for bytes given by open_bytes.
    std::shared_ptr<const char[]> whole_bytes() const;

    // Every raw byte of the opened file (past a Ctrl-Z too): the bytes hash as the
    // reads bring them in, and this reads only what no read has reached. A read that
    // fails ends the bytes there. For bytes given by open_bytes, those up to a Ctrl-Z.
    file_content content();

    // The most bytes held at once when reading a file (a turn as large as the large
    // sample is held whole), and how many are kept behind the read position when the
    // buffer moves on (for move_back).
    static constexpr std::size_t buffer_size = 512 * 1024;
    static constexpr std::size_t kept_behind = 4 * 1024;
    // The first read of a file: enough for its head lines, so a look at a turn's
    // identity reads no more.
    static constexpr std::size_t first_read = 16 * 1024;

private:
    // Whether byte p of the file is there (before the end and the first Ctrl-Z);
    // brings it into the buffer.
    bool have(std::uint64_t p) {
        if (p >= end_) return false;
        if (p >= base_ && p - base_ < len_) return true;
        return refill(p);
    }
    bool refill(std::uint64_t p);
    // Reads on from base_ + len_ until the buffer holds `upto` bytes (or the file ends).
    void read_into_buffer(std::size_t upto);
    // The buffer filled as far as it goes.
    void fill_buffer() { read_into_buffer(capacity_); }
    int get_char_at_edge();
    // The next n bytes are in the buffer and none is a CR: each is one character.
    bool plain_ahead(int n);
    // scan_int over the bytes in the buffer, where each byte reads as itself (a CR LF is
    // two blanks, as the one '\n' get_char makes of them is one). False, with nothing
    // moved, when the scan meets the buffer's edge before the end of the file.
    bool scan_held(short& value, bool& scanned);
    unsigned char byte(std::uint64_t p) const { return static_cast<unsigned char>(data_[std::size_t(p - base_)]); }
    void warn_about_line_ends(const std::string& path);
    // Bytes [at, at + n) of the file were read: those past what is hashed go on the hash.
    void hash_read(std::uint64_t at, const char* bytes, std::size_t n);

    read_only_file file_;  // not open for bytes given by open_bytes or shared by open_again
    // Bytes base_ to base_ + len_ of the file at data_: in block_ (capacity_ bytes, left
    // uninitialised until read, shared by open_again) or in the bytes given (given_, or
    // the caller's own by open_view).
    std::shared_ptr<char[]> block_;
    std::string given_;
    const char* data_ = nullptr;
    bool viewed_ = false;  // data_ is the caller's, given by open_view
    std::size_t capacity_ = 0;
    std::uint64_t base_ = 0;
    std::size_t len_ = 0;
    std::uint64_t end_ = 0;  // the end of the file, or its first Ctrl-Z once read
    std::uint64_t pos_ = 0;
    std::uint64_t last_pos_ = 0;  // before the last get_char, for step_back
    std::uint64_t read_since_serve_ = 0;
    content_hasher hash_;  // bytes 0 to hashed_to_ of the file
    std::uint64_t hashed_to_ = 0;
    bool open_ = false;
};

}  // namespace vantor
