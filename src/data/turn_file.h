#pragma once
// A turn file read the way the DOS program's C library read it in text mode:
// CR LF arrives as one line end, a Ctrl-Z ends the file, numbers are scanned as
// "%d" into 16-bit integers. Every read stops at the end of the file.
#include <cstddef>
#include <string>
#include <vector>

namespace vantor {

constexpr int end_of_file = -1;

// The readers' whole-line buffer: at most 80 characters of a line per read.
constexpr int line_size = 81;

// The path of a turn file in the current directory: the exact name if it exists,
// otherwise a name that differs only in case (files from a board are often
// upper case). Empty when there is none.
std::string find_turn_file(const std::string& name);
// The same in another directory; the path returned begins with dir.
std::string find_turn_file_in(const std::string& dir, const std::string& name);

class turn_file {
public:
    turn_file() = default;
    explicit turn_file(const std::string& name) { open(name); }

    // Opens the file found by find_turn_file; false when there is none or it cannot be read.
    bool open(const std::string& name);
    // Reads the bytes themselves instead of a file (tests and fuzzing).
    void open_bytes(std::string bytes);
    bool is_open() const { return open_; }
    void close();

    // As fgets: at most n - 1 characters, up to and including a line end, always
    // terminated. False, with buf empty, when nothing was left to read.
    bool read_line(char* buf, int n);
    // One character, or end_of_file.
    int get_char();
    // Steps back over the last character read.
    void step_back();
    // Moves n characters forward.
    void skip(int n);
    // Moves n raw bytes back (never before the start).
    void move_back(int n);
    void rewind();
    // As "%d": skips white space, optional sign, digits, 16-bit wrap. On failure
    // nothing is stored and the character that stopped the scan is read next.
    bool scan_int(short& value);
    bool at_end() const { return pos_ >= data_.size(); }

private:
    std::string data_;  // the raw bytes up to the first Ctrl-Z
    std::size_t pos_ = 0;
    std::size_t last_pos_ = 0;  // before the last get_char, for step_back
    bool open_ = false;
};

}  // namespace vantor
