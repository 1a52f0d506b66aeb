// A turn file on disk is read through a buffer much smaller than the file: every
// read gives what the same bytes give when held whole, across the buffer's edges;
// a file too large, unreadable or with CR-only line ends is said on stderr.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/turn_file.h"
#include "platform/console.h"
#include "platform/content_hash.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t buf = turn_file::buffer_size;

// Text lines of varied length, CR LF and LF, with the bytes named placed at offsets.
std::string long_text(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string>> at) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) {
        text += "(" + std::to_string(i % 45) + "," + std::to_string(i % 37) + ") -#N? " +
                std::string(std::size_t(i % 90), char('a' + i % 26));
        text += i % 3 ? "\r\n" : "\n";
    }
    text.resize(size);
    for (const auto& [offset, bytes] : at) text.replace(offset, bytes.size(), bytes);
    return text;
}

class TurnFileStream : public ::testing::Test {
protected:
    void SetUp() override { set_warning_stream(&warnings); }
    void TearDown() override { set_warning_stream(nullptr); }

    turn_file on_disk(const std::string& text) {
        dir.write("planet.txt", text);
        in_directory here(dir.path());
        turn_file f("planet.txt");
        EXPECT_TRUE(f.is_open());
        return f;
    }

    temp_dir dir;
    std::ostringstream warnings;
};

// What one operation gave, as text, so a difference names the step.
std::string step(turn_file& f, int op, int arg) {
    char line[200];
    short v = 0;
    switch (op) {
        case 0: return f.read_line(line, arg) ? "line " + std::string(line) : "no line";
        case 1: return "char " + std::to_string(f.get_char());
        case 2: f.step_back(); return "back";
        case 3: f.skip(arg); return "skip";
        case 4: f.move_back(arg); return "move back";
        case 5: f.rewind(); return "rewind";
        default: return f.scan_int(v) ? "int " + std::to_string(v) : "no int";
    }
}

// Three buffers and a half of text with a CR LF across each buffer edge and a Ctrl-Z
// in the fourth buffer, walked by the same long series of every operation both ways.
TEST_F(TurnFileStream, EveryOperationGivesWhatTheWholeBytesGive) {
    const std::string text = long_text(3 * buf + buf / 2, {{buf - 1, "\r\n"},
                                                           {2 * buf - 1, "\r\n"},
                                                           {3 * buf - 1, "\r\n"},
                                                           {3 * buf + 100, "\x1a"}});
    turn_file file = on_disk(text), whole;
    whole.open_bytes(text);
    std::mt19937 pick(18);
    const int line_sizes[] = {81, 80, 2, 1, 200};
    const int moves[] = {1, 80, 81, 4096, 4097, 70000};
    bool met_the_end = false;  // the walk went through every buffer
    for (int i = 0; i < 400000; ++i) {
        const int r = int(pick() % 1000);
        // Mostly reading on, so the walk reaches the end; now and then a jump back.
        int op = r < 400 ? 0 : r < 700 ? 1 : r < 790 ? 2 : r < 985 ? 3 : r < 997 ? 4 : 6;
        if (pick() % 40000 == 0) op = 5;
        const int arg = op == 0 ? line_sizes[pick() % 5]
                        : op == 3 ? int(pick() % 2000) - 5
                                  : moves[pick() % 50 == 0 ? 5 : pick() % 5];
        const std::string got = step(file, op, arg);
        ASSERT_EQ(got, step(whole, op, arg)) << "step " << i << " op " << op << " arg " << arg;
        met_the_end = met_the_end || got == "char -1";
    }
    EXPECT_TRUE(met_the_end);
}

TEST_F(TurnFileStream, ACrLfAcrossTheBufferEdgeIsOneLineEnd) {
    std::string text(buf - 3, 'x');
    text += "ab\r\ncd\n";  // the CR is the last byte of the first buffer
    turn_file f = on_disk(text);
    f.skip(int(buf - 3));
    char line[81];
    ASSERT_TRUE(f.read_line(line, 81));
    EXPECT_STREQ(line, "ab\n");
    ASSERT_TRUE(f.read_line(line, 81));
    EXPECT_STREQ(line, "cd\n");
    EXPECT_FALSE(f.read_line(line, 81));
}

// A number, its sign or the blanks before it across the buffer's edge scan as one.
TEST_F(TurnFileStream, ANumberAcrossTheBufferEdgeIsOneNumber) {
    for (const std::size_t before : {1, 2, 3, 5}) {
        turn_file f = on_disk(std::string(buf - before, 'x') + " \r\n-12345 " + std::string(1000, 'y'));
        f.skip(int(buf - before));
        short v = 0;
        ASSERT_TRUE(f.scan_int(v)) << before;
        EXPECT_EQ(v, -12345) << before;
        EXPECT_EQ(f.get_char(), ' ') << before;
    }
}

TEST_F(TurnFileStream, ACtrlZFarIntoTheFileEndsIt) {
    std::string text(3 * buf, 'z');
    text[2 * buf + 5] = '\x1a';
    turn_file f = on_disk(text);
    f.skip(int(2 * buf + 4));
    EXPECT_EQ(f.get_char(), 'z');
    EXPECT_EQ(f.get_char(), end_of_file);
    f.rewind();
    EXPECT_EQ(f.get_char(), 'z');
}

// The report reader steps back 80 bytes from where it stands, wherever that is.
TEST_F(TurnFileStream, AMoveBackJustAfterTheBufferMovedOnGivesTheBytesBefore) {
    std::string text;
    for (int i = 0; text.size() < 2 * buf; ++i) text += std::to_string(i % 10);
    turn_file f = on_disk(text);
    f.skip(int(buf + 3));  // the buffer has just moved on
    f.move_back(80);
    char line[81];
    ASSERT_TRUE(f.read_line(line, 81));
    EXPECT_EQ(std::string(line), text.substr(buf + 3 - 80, 80));
    f.move_back(int(buf));  // further back than the buffer keeps
    ASSERT_TRUE(f.read_line(line, 5));
    EXPECT_EQ(std::string(line), text.substr(3, 4));
}

// Every landing place around the edges of what the buffer holds after it moved on,
// a character read there and the one after it.
TEST_F(TurnFileStream, EveryMoveBackAroundTheBufferEdgesLandsOnItsByte) {
    std::string text;
    for (int i = 0; text.size() < 3 * buf; ++i) text += char('a' + i % 26);
    turn_file f = on_disk(text);
    const std::size_t from = buf + 10;  // the buffer moved on once, keeping its last bytes
    std::vector<std::size_t> backs;
    for (std::size_t b = 0; b <= 20; ++b) backs.insert(backs.end(), {b, turn_file::kept_behind + b});
    for (const std::size_t back : backs) {
        f.rewind();
        f.skip(int(from));
        f.move_back(int(back));
        const std::size_t at = from - back;
        ASSERT_EQ(f.get_char(), text[at]) << "moved back " << back;
        ASSERT_EQ(f.get_char(), text[at + 1]) << "moved back " << back;
    }
}

// The report's second stream: over a file the buffer holds whole it reads the first
// stream's bytes, over a larger one the file again; either way both streams read as
// two readers of their own, whichever reads first.
TEST_F(TurnFileStream, ASecondReaderReadsWhatAReaderOfItsOwnReads) {
    const std::size_t sizes[] = {100, turn_file::first_read + 7, buf, buf + 1, 2 * buf + 3};
    for (const std::size_t size : sizes) {
        const std::string text = long_text(size, {{size / 2, "\x1a"}});
        turn_file first = on_disk(text), second, own_first, own_second;
        own_first.open_bytes(text);
        own_second.open_bytes(text);
        {
            in_directory here(dir.path());
            ASSERT_TRUE(second.open_again(first, "planet.txt"));
        }
        char a[81], b[81];
        // Past the end of both: reads there keep saying nothing is left.
        for (int i = 0; i < 100000; ++i) {
            turn_file& reader = i % 3 ? second : first;
            turn_file& own = i % 3 ? own_second : own_first;
            const bool more = reader.read_line(a, 81);
            ASSERT_EQ(more, own.read_line(b, 81)) << "size " << size << " line " << i;
            ASSERT_STREQ(a, b) << "size " << size << " line " << i;
        }
        EXPECT_EQ(first.content().size, size) << size;
        EXPECT_EQ(first.content().hash, content_hash_of(text.data(), text.size())) << size;
    }
}

// A sparse file: it takes no room on the disk, and reading one costs no memory.
void make_sparse(const std::string& path, std::uintmax_t size) {
    { std::ofstream touch(path, std::ios::binary); }
    fs::resize_file(path, size);
}

TEST_F(TurnFileStream, AFileOverTheLimitIsNotReadAndSaysSo) {
    make_sparse(dir.file("planet.txt"), turn_file_limit + 1);
    in_directory here(dir.path());
    turn_file f;
    EXPECT_FALSE(f.open("planet.txt"));
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(warnings.str(), "vantor: planet.txt is 268435457 bytes, more than the 268435456 a turn file may have\n");
}

TEST_F(TurnFileStream, AFileOfTheLimitIsRead) {
    make_sparse(dir.file("planet.txt"), turn_file_limit);
    in_directory here(dir.path());
    turn_file f;
    ASSERT_TRUE(f.open("planet.txt"));
    f.move_back(0);
    EXPECT_EQ(f.get_char(), 0);
    EXPECT_EQ(warnings.str(), "");
}

// The hint is for a file whose start holds CRs and no line feed at all.
TEST_F(TurnFileStream, CrOnlyLineEndsAreSaid) {
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"1,1 N\r2,2 N\r", "vantor: planet.txt: lines end in CR only; VANTOR reads DOS/Unix line ends\n"},
        {"1,1 N\r\n2,2 N\r\n", ""},
        {"1,1 N\n2,2 N\r", ""},
        {"1,1 N", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        warnings.str("");
        turn_file f = on_disk(c.text);
        EXPECT_EQ(warnings.str(), c.said) << testing::PrintToString(std::string(c.text));
    }
}

// The program run as a user for whom a mode-000 file cannot be read (root can read
// it, so root runs it as nobody).
binary_run run_as_user(const std::string& args, const std::string& cwd) {
    const bool root = ::geteuid() == 0;
    return run_binary_through(root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "", args, cwd);
}

// A file that is there but cannot be read: the same console text and status as no
// file at all, and the reason on stderr.
TEST(TurnFileUnreadable, TheProgramSaysAsForNoFileAndStderrSaysWhy) {
    const struct {
        const char* name;
        const char* args;
    } cases[] = {
        {"planet.txt", "--export planets"},
        {"empire.txt", "--export fleets"},
        {"report.txt", "--export reports"},
        {"colors.cfg", "--render map.png"},
    };
    for (const auto& c : cases) {
        temp_dir missing, unreadable;
        for (const temp_dir* d : {&missing, &unreadable}) {
            d->copy_from("examples/demo");
            ::chmod(d->path().c_str(), 0777);
        }
        fs::remove(missing.file(c.name));
        ::chmod(unreadable.file(c.name).c_str(), 0);
        const binary_run gone = run_as_user(c.args, missing.path());
        const binary_run locked = run_as_user(c.args, unreadable.path());
        EXPECT_EQ(locked.status, gone.status) << c.name;
        EXPECT_EQ(locked.out, gone.out) << c.name;
        EXPECT_NE(locked.err.find(std::string("vantor: cannot read ") + c.name + ": Permission denied\n"),
                  std::string::npos)
            << c.name << ": " << locked.err;
    }
}

// The start of the file is as much as the buffer holds, not only its first read.
TEST_F(TurnFileStream, ALineFeedPastTheFirstReadStillTells) {
    std::string cr_lines;
    while (cr_lines.size() < turn_file::first_read + 100) cr_lines += "1,1 N\r";
    const struct {
        std::string text;
        const char* said;
    } cases[] = {
        {cr_lines + "2,2 N\n", ""},
        {cr_lines, "vantor: planet.txt: lines end in CR only; VANTOR reads DOS/Unix line ends\n"},
    };
    for (const auto& c : cases) {
        warnings.str("");
        turn_file f = on_disk(c.text);
        EXPECT_EQ(warnings.str(), c.said) << c.text.size();
    }
}

}  // namespace
}  // namespace vantor::test
