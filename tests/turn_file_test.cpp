// The turn-file reader: the C stdio behaviour of DOS text mode that the readers rely on
// (DESIGN §5).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/turn_file.h"
#include "support/test_support.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Fills a reader straight from memory, so the tests on lines, characters and scans need no file on
// disk. Callers pass temporary strings that are gone once the statement ends, so the tests need a
// reader that holds its own copy of the bytes.
turn_file bytes(const std::string& text) {
    turn_file f;
    f.open_bytes(text);
    return f;
}

// Every line read with a buffer of n bytes, until the reader says nothing is left.
std::vector<std::string> lines(turn_file& f, int n) {
    std::vector<std::string> out;
    // One byte more than the n that read_line is told of. Each entry is taken up to its first NUL,
    // so a line with a NUL inside would come out short here; TurnFileLineEdges compares by length
    // for that reason.
    std::vector<char> buf(std::size_t(n) + 1, '#');
    while (f.read_line(buf.data(), n)) {
        out.emplace_back(buf.data());
        if (out.size() > 1000) break;  // a reader that never ends fails the test, not the run
    }
    return out;
}

using list = std::vector<std::string>;

// ---- whole-line reads ----

TEST(TurnFileLines, LfLinesKeepTheirLineEnd) {
    turn_file f = bytes("ab\ncd\n");
    EXPECT_EQ(lines(f, 81), (list{"ab\n", "cd\n"}));
}

TEST(TurnFileLines, CrLfArrivesAsOneLineEnd) {
    turn_file f = bytes("ab\r\ncd\r\n");
    EXPECT_EQ(lines(f, 81), (list{"ab\n", "cd\n"}));
}

TEST(TurnFileLines, ALoneCrIsAnOrdinaryCharacter) {
    // Three CRs, and just the last has an LF right after it. That pair becomes one line end and
    // the other two CRs stay, so the seven bytes arrive as one line of five characters and a line
    // end among them.
    turn_file f = bytes("a\rb\r\r\n");
    EXPECT_EQ(lines(f, 81), (list{"a\rb\r\n"}));
}

TEST(TurnFileLines, TheLastLineNeedNotEndInALineEnd) {
    turn_file f = bytes("ab\r\ncd");
    EXPECT_EQ(lines(f, 81), (list{"ab\n", "cd"}));
}

TEST(TurnFileLines, AtMostNMinusOneCharactersALongLineTakenAsSeveral) {
    // With n = 4 there is room for three characters and the terminator. The first two reads stop
    // for want of room, the third stops at the line end after taking g, and what follows starts a
    // fresh line.
    turn_file f = bytes("abcdefg\r\nh\r\n");
    EXPECT_EQ(lines(f, 4), (list{"abc", "def", "g\n", "h\n"}));
}

TEST(TurnFileLines, ALineOfExactlyNMinusOneCharactersLeavesItsLineEndForTheNextRead) {
    // The three letters use up the room before the line end is seen, so the next read gives a line
    // holding nothing but the line end. A caller that counts reads as lines counts one more here.
    turn_file f = bytes("abc\r\nd\n");
    EXPECT_EQ(lines(f, 4), (list{"abc", "\n", "d\n"}));
}

TEST(TurnFileLines, EightyOneByteBufferTakesEightyCharacters) {
    const std::string long_line(100, 'x');
    turn_file f = bytes(long_line + "\r\n");
    EXPECT_EQ(lines(f, 81), (list{std::string(80, 'x'), std::string(20, 'x') + "\n"}));
}

TEST(TurnFileLines, TheBufferIsAlwaysTerminatedAndNothingBeyondNIsWritten) {
    turn_file f = bytes("abcdefgh");
    // With n = 4 the last byte that may be written is buf[3], the terminator after abc, so buf[4]
    // is the first that must still hold its mark.
    char buf[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    ASSERT_TRUE(f.read_line(buf, 4));
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(buf[4], '#');
}

TEST(TurnFileLines, AtTheEndFalseAndAnEmptyBuffer) {
    turn_file f = bytes("a\n");
    char buf[8];
    ASSERT_TRUE(f.read_line(buf, 8));
    // Wipes out the line of the read before, so that the empty string found next can only come
    // from the failed read itself. The C library's fgets would leave the buffer as it was at the
    // end of the file.
    std::fill(std::begin(buf), std::end(buf), '#');
    EXPECT_FALSE(f.read_line(buf, 8));
    EXPECT_EQ(buf[0], '\0');
    EXPECT_FALSE(f.read_line(buf, 8));  // and stays at the end
}

TEST(TurnFileLines, EmptyFileHasNoLines) {
    turn_file f = bytes("");
    EXPECT_TRUE(lines(f, 81).empty());
}

TEST(TurnFileLines, ABufferOfOneByteReadsNothingAndABufferOfNoneIsRefused) {
    turn_file f = bytes("ab\n");
    char buf[2] = {'#', '#'};
    // Sizes of zero and below leave the buffer untouched, without even a terminator, while a size
    // of one writes the terminator and nothing else. The result of that last call is not checked
    // here; the comparison with read_line_by_chars covers it.
    EXPECT_FALSE(f.read_line(buf, 0));
    EXPECT_EQ(buf[0], '#');
    EXPECT_FALSE(f.read_line(buf, -3));
    f.read_line(buf, 1);  // as fgets: room for the terminator only
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(f.get_char(), 'a');  // nothing was consumed
}

// Edges of the block copy: a CR at the end of the room or of the file, a CR LF
// split by the n - 1 limit, NUL bytes inside a line. Each read is compared byte
// by byte up to and including its terminator, since a NUL ends no line.
struct line_case {
    const char* name;
    std::string text;
    int n;
    std::vector<std::string> reads;
};

// The size is given by hand because building a string from the pointer alone would stop at the
// first NUL.
std::string with_nul(const char* text, std::size_t size) { return std::string(text, size); }

class TurnFileLineEdges : public ::testing::TestWithParam<line_case> {};

TEST_P(TurnFileLineEdges, ReadsAsFgetsInTextMode) {
    const line_case& c = GetParam();
    turn_file f = bytes(c.text);
    std::vector<char> buf(std::size_t(c.n) + 1, '#');
    for (const std::string& expected : c.reads) {
        ASSERT_TRUE(f.read_line(buf.data(), c.n)) << expected;
        // Compares by the expected length and then looks for the terminator right after it, so a
        // NUL inside the line is checked as a character and not taken for the end. The expected
        // text is at most n - 1 long, which keeps both looks inside the buffer.
        EXPECT_EQ(std::string(buf.data(), expected.size()), expected);
        EXPECT_EQ(buf[expected.size()], '\0');
        EXPECT_EQ(buf[std::size_t(c.n)], '#');  // nothing written beyond n
    }
    EXPECT_FALSE(f.read_line(buf.data(), c.n));
}

// A line end of CR LF needs room for one character, not two: abc CR LF fits n = 5 as four
// characters, while abcd CR LF fills the room with letters and leaves the pair whole for the next
// read. A CR that takes the last place is a character of its own only if no LF follows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnFileLineEdges,
    ::testing::Values(
        line_case{"CrLfAtTheEndOfTheRoom", "abc\r\nd", 5, {"abc\n", "d"}},
        line_case{"CrLfJustBeyondTheRoom", "abcd\r\ne", 5, {"abcd", "\n", "e"}},
        line_case{"CrLfAsTheOnlyRoomLeft", "a\r\nb", 3, {"a\n", "b"}},
        line_case{"CrLfSplitAtABufferOfTwo", "ab\r\ncd", 3, {"ab", "\n", "cd"}},
        line_case{"LoneCrAtTheEndOfTheRoom", "abc\rde", 5, {"abc\r", "de"}},
        line_case{"LoneCrsThenCrLfAcrossTheLimit", "\r\r\r\n", 3, {"\r\r", "\n"}},
        line_case{"CrAtTheEndOfTheFile", "ab\r", 81, {"ab\r"}},
        line_case{"CrAtTheEndOfTheFileBeyondTheRoom", "abc\r", 4, {"abc", "\r"}},
        line_case{"CrLfAtCharacterEighty", std::string(80, 'x') + "\r\ny", 81, {std::string(80, 'x'), "\n", "y"}},
        line_case{"BufferOfTwoTakesOneCharacterARead", "ab\r\n", 2, {"a", "b", "\n"}},
        line_case{"NulInsideALine", with_nul("a\0b\r\nc", 6), 81, {with_nul("a\0b\n", 4), "c"}},
        line_case{"NulStartsALine", with_nul("\0\r\n\0", 4), 81, {with_nul("\0\n", 2), with_nul("\0", 1)}},
        line_case{"NulAtTheLimit", with_nul("ab\0cd", 5), 4, {with_nul("ab\0", 3), "cd"}},
        line_case{"CrThenLfOnlyLine", "a\rb\nc", 81, {"a\rb\n", "c"}}),
    [](const ::testing::TestParamInfo<line_case>& info) { return std::string(info.param.name); });

// fgets as the C library makes it of getc: one character at a time.
bool read_line_by_chars(turn_file& f, std::string& got, int n) {
    got.clear();
    if (n <= 0) return false;
    while (int(got.size()) < n - 1) {
        const int c = f.get_char();
        if (c == end_of_file) break;
        got += char(c);
        if (c == '\n') break;
    }
    // Nothing gathered means the end was met at once, except for n = 1, where the loop never runs:
    // that read succeeds with an empty string as long as something is left to read.
    return !got.empty() || (n == 1 && !f.at_end());
}

// What step_back then leaves to read: the character a step back gives again.
// Every text of up to `longest` bytes made of 'a', CR, LF and NUL.
std::vector<std::string> short_texts(std::size_t longest) {
    const char alphabet[] = {'a', '\r', '\n', '\0'};
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; texts[from].size() < longest; ++from)
        for (const char c : alphabet) texts.push_back(texts[from] + c);
    return texts;
}

// What step_back then leaves to read: the character a step back gives again.
int reread_after_step_back(turn_file f) {
    f.step_back();
    return f.get_char();
}

// Every text of up to six bytes made of 'a', CR, LF and NUL, read whole with every
// buffer size up to six: the block copy gives what reading by characters gives,
// and leaves step_back the same character.
TEST(TurnFileLines, TheBlockCopyReadsAsCharacterByCharacter) {
    for (const std::string& text : short_texts(6))
        for (int n = 1; n <= 6; ++n) {
            turn_file fast = bytes(text), slow = bytes(text);
            char buf[8];
            std::string expected;
            for (int read = 0; read < 8; ++read) {
                const bool slow_read = read_line_by_chars(slow, expected, n);
                ASSERT_EQ(fast.read_line(buf, n), slow_read) << testing::PrintToString(text) << " n=" << n;
                ASSERT_EQ(std::string(buf, expected.size() + 1), expected + '\0') << testing::PrintToString(text);
                ASSERT_EQ(reread_after_step_back(fast), reread_after_step_back(slow)) << testing::PrintToString(text);
                if (!slow_read && n > 1) break;
            }
            EXPECT_EQ(fast.get_char(), slow.get_char()) << testing::PrintToString(text) << " n=" << n;
        }
}

// A reader over the caller's bytes reads as one over a copy of them, moved or copied too.
TEST(TurnFileView, ReadsTheCallersBytesAsGivenBytesRead) {
    const std::string text = "12 ab\r\ncd\x1a" "ef";
    turn_file given = bytes(text), viewed;
    viewed.open_view(text);
    short a = 0, b = 0;
    ASSERT_TRUE(viewed.scan_int(a));
    ASSERT_TRUE(given.scan_int(b));
    EXPECT_EQ(a, b);
    turn_file copied = viewed;
    turn_file moved = std::move(viewed);
    EXPECT_EQ(moved.position(), given.position());
    for (turn_file* f : {&copied, &moved}) EXPECT_EQ(lines(*f, 81), (list{" ab\n", "cd"}));
    EXPECT_EQ(lines(given, 81), (list{" ab\n", "cd"}));
}

// Every text of up to six bytes of 'a', CR, LF and NUL, read in pieces of every size up
// to seven: read_chars gives what as many get_char calls give, and leaves step_back the same.
TEST(TurnFileLines, ReadCharsReadsAsCharacterByCharacter) {
    for (const std::string& text : short_texts(6))
        for (int n = 0; n <= 7; ++n) {
            turn_file fast = bytes(text), slow = bytes(text);
            for (int read = 0; read < 3; ++read) {
                char got[8];
                const int count = fast.read_chars(got, n);
                std::string expected;
                for (int c; int(expected.size()) < n && (c = slow.get_char()) != end_of_file;) expected += char(c);
                ASSERT_EQ(std::string(got, std::size_t(count)), expected) << testing::PrintToString(text) << " n=" << n;
                ASSERT_EQ(reread_after_step_back(fast), reread_after_step_back(slow)) << testing::PrintToString(text);
            }
        }
}

// ---- Ctrl-Z ----

TEST(TurnFileCtrlZ, EndsTheFileAsOnDos) {
    // The literal is cut after the Ctrl-Z because a hex escape takes every hex digit that follows
    // it, and e and f are hex digits. The other split literals here are cut for the same reason.
    turn_file f = bytes("ab\r\ncd\x1a" "ef\r\n");
    EXPECT_EQ(lines(f, 81), (list{"ab\n", "cd"}));
}

TEST(TurnFileCtrlZ, AtTheStartMakesTheFileEmpty) {
    turn_file f = bytes("\x1a" "12 34\r\n");
    // A value of its own, to show that a failed scan leaves the variable as it was.
    short v = 7;
    EXPECT_FALSE(f.scan_int(v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(f.get_char(), end_of_file);
}

TEST(TurnFileCtrlZ, EndsANumberScan) {
    turn_file f = bytes("12\x1a" "34");
    short v = 0;
    ASSERT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, 12);
    EXPECT_FALSE(f.scan_int(v));
    // The end is where the Ctrl-Z stands, although two more bytes lie behind it.
    EXPECT_TRUE(f.at_end());
}

TEST(TurnFileCtrlZ, AfterACrTheCrIsKeptAsACharacter) {
    // The CR is followed by the Ctrl-Z and not by an LF, so it is no line end. The LF after the
    // Ctrl-Z is past the end and must not be paired with it.
    turn_file f = bytes("a\r\x1a\n");
    EXPECT_EQ(lines(f, 81), (list{"a\r"}));
}

// ---- single characters, step back, skip, move back, rewind ----

TEST(TurnFileChars, GetCharGivesBytesAsUnsignedAndEndOfFileAtTheEnd) {
    turn_file f = bytes("\xC4\xDB" "a");
    // Bytes above 0x7F must come as 196 and 219, not as negative numbers, or some of them could
    // not be told from end_of_file.
    EXPECT_EQ(f.get_char(), 0xC4);
    EXPECT_EQ(f.get_char(), 0xDB);
    EXPECT_EQ(f.get_char(), 'a');
    EXPECT_EQ(f.get_char(), end_of_file);
    EXPECT_EQ(f.get_char(), end_of_file);
    EXPECT_TRUE(f.at_end());
}

TEST(TurnFileChars, CrLfIsOneCharacter) {
    turn_file f = bytes("a\r\nb");
    EXPECT_EQ(f.get_char(), 'a');
    EXPECT_EQ(f.get_char(), '\n');
    EXPECT_EQ(f.get_char(), 'b');
}

TEST(TurnFileChars, StepBackRereadsTheLastCharacter) {
    turn_file f = bytes("abc");
    EXPECT_EQ(f.get_char(), 'a');
    EXPECT_EQ(f.get_char(), 'b');
    f.step_back();
    EXPECT_EQ(f.get_char(), 'b');
    EXPECT_EQ(f.get_char(), 'c');
}

TEST(TurnFileChars, StepBackOverACrLfRereadsTheLineEnd) {
    turn_file f = bytes("a\r\nb");
    f.get_char();
    EXPECT_EQ(f.get_char(), '\n');
    f.step_back();
    EXPECT_EQ(f.get_char(), '\n');
    EXPECT_EQ(f.get_char(), 'b');
}

TEST(TurnFileChars, StepBackGoesBackOneCharacterOnlyAsUngetc) {
    turn_file f = bytes("abc");
    f.get_char();
    f.get_char();
    f.step_back();
    // Only one character is remembered, so the second step back does nothing and b comes again,
    // not a.
    f.step_back();
    EXPECT_EQ(f.get_char(), 'b');
}

TEST(TurnFileChars, StepBackAfterTheEndOfFileChangesNothing) {
    turn_file f = bytes("a");
    f.get_char();
    EXPECT_EQ(f.get_char(), end_of_file);
    // Reading the end leaves no character to give again; without that rule the a would come back.
    // A move_back from the end does work, as it goes by bytes.
    f.step_back();
    EXPECT_EQ(f.get_char(), end_of_file);
}

TEST(TurnFileChars, StepBackAtTheStartChangesNothing) {
    turn_file f = bytes("ab");
    f.step_back();
    EXPECT_EQ(f.get_char(), 'a');
}

TEST(TurnFileChars, SkipMovesNCharactersForward) {
    turn_file f = bytes("Guard Starbase 5");
    f.get_char();
    f.skip(4);
    EXPECT_EQ(f.get_char(), ' ');
    // The first skip passed "uard" and the read took the space, so nine more characters,
    // "Starbase" and its space, lead to the 5.
    f.skip(9);
    EXPECT_EQ(f.get_char(), '5');
}

TEST(TurnFileChars, SkipCountsCrLfAsOneCharacter) {
    turn_file f = bytes("a\r\nbc");
    f.skip(2);
    EXPECT_EQ(f.get_char(), 'b');
}

TEST(TurnFileChars, SkipStopsAtTheEnd) {
    turn_file f = bytes("abc");
    f.skip(10);
    EXPECT_EQ(f.get_char(), end_of_file);
    f.skip(0);
    f.skip(-4);
    EXPECT_EQ(f.get_char(), end_of_file);
}

// Skip over every short text of 'a', CR, LF and NUL goes where as many reads go,
// with the same character for step_back.
TEST(TurnFileChars, SkipGoesWhereAsManyReadsGo) {
    for (const std::string& text : short_texts(5))
        for (int n = -1; n <= 6; ++n)
            for (int first = 0; first <= 1; ++first) {
                turn_file skipped = bytes(text), read = bytes(text);
                if (first) skipped.get_char(), read.get_char();
                skipped.skip(n);
                for (int i = 0; i < n && read.get_char() != end_of_file; ++i) {
                }
                turn_file a = skipped, b = read;
                a.step_back();
                b.step_back();
                EXPECT_EQ(a.get_char(), b.get_char()) << testing::PrintToString(text) << " n=" << n;
                EXPECT_EQ(skipped.get_char(), read.get_char()) << testing::PrintToString(text) << " n=" << n;
                EXPECT_EQ(skipped.get_char(), read.get_char()) << testing::PrintToString(text) << " n=" << n;
            }
}

// The rest of every short text of 'a', CR, LF and NUL, from each place in it, is what
// reads one by one give, and leaves the file as the read that met the end does.
TEST(TurnFileChars, ReadRestGivesWhatReadsOneByOneGive) {
    for (const std::string& text : short_texts(5))
        for (int from = 0; from <= 5; ++from) {
            turn_file whole = bytes(text), one_by_one = bytes(text);
            whole.skip(from);
            one_by_one.skip(from);
            std::string expected;
            for (int c; (c = one_by_one.get_char()) != end_of_file;) expected += char(c);
            EXPECT_EQ(whole.read_rest(), expected) << testing::PrintToString(text) << " from=" << from;
            whole.step_back();
            one_by_one.step_back();
            EXPECT_EQ(whole.get_char(), one_by_one.get_char()) << testing::PrintToString(text) << " from=" << from;
        }
}

TEST(TurnFileChars, SkipOfZeroOrLessDoesNothing) {
    turn_file f = bytes("abc");
    f.skip(0);
    f.skip(-2);
    EXPECT_EQ(f.get_char(), 'a');
}

TEST(TurnFileChars, MoveBackCountsRawBytes) {
    turn_file f = bytes("ab\r\ncd");
    f.skip(3);  // a, b, line end: four bytes
    EXPECT_EQ(f.get_char(), 'c');
    // This lands between the CR and the LF of one pair. The LF alone still reads as a line end, so
    // text mode shows no trace of the split.
    f.move_back(2);  // the LF and the c
    EXPECT_EQ(f.get_char(), '\n');
    EXPECT_EQ(f.get_char(), 'c');
    f.move_back(4);  // c, LF, CR, b
    EXPECT_EQ(f.get_char(), 'b');
    EXPECT_EQ(f.get_char(), '\n');
}

TEST(TurnFileChars, MoveBackNeverBeforeTheStart) {
    turn_file f = bytes("abc");
    f.get_char();
    // Only one byte was read, so a move of five stops at the start. The moves of zero and -3
    // further down leave the place alone, and b and c follow in turn.
    f.move_back(5);
    EXPECT_EQ(f.get_char(), 'a');
    f.move_back(0);
    EXPECT_EQ(f.get_char(), 'b');
    f.move_back(-3);  // not a move forward
    EXPECT_EQ(f.get_char(), 'c');
}

TEST(TurnFileChars, MoveBackFromTheEndOfFile) {
    turn_file f = bytes("abc");
    // The skip asks for more than there is, but the place stays just after the c, so one byte back
    // is the c and not something further on.
    f.skip(5);
    EXPECT_EQ(f.get_char(), end_of_file);
    f.move_back(1);
    EXPECT_EQ(f.get_char(), 'c');
}

TEST(TurnFileChars, RewindStartsOver) {
    turn_file f = bytes("ab\r\ncd\r\n");
    char buf[81];
    f.read_line(buf, 81);
    f.read_line(buf, 81);
    EXPECT_FALSE(f.read_line(buf, 81));
    f.rewind();
    EXPECT_EQ(lines(f, 81), (list{"ab\n", "cd\n"}));
    f.rewind();
    f.step_back();  // nothing to step back over after a rewind
    EXPECT_EQ(f.get_char(), 'a');
}

// ---- "%d" scans ----

struct scan_case {
    const char* text;
    bool ok;
    short value;  // when ok
    int next;     // the character read after the scan
};

class TurnFileScan : public ::testing::TestWithParam<scan_case> {};

TEST_P(TurnFileScan, AsPercentD) {
    const scan_case& c = GetParam();
    turn_file f = bytes(c.text);
    // No case expects 12345, so finding it afterwards means the scan did not write to the
    // variable.
    short v = 12345;
    EXPECT_EQ(f.scan_int(v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : short(12345)) << c.text;
    EXPECT_EQ(f.get_char(), c.next) << c.text;
}

// Values are kept to 16 bits: 32768 - 65536 gives -32768, and -32769 + 65536 gives 32767. Leading
// blanks and line ends are consumed even when no number follows. A sign is consumed as well, so
// "-x" leaves the x and "--5" leaves the second minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnFileScan,
    ::testing::Values(
        scan_case{"42", true, 42, end_of_file}, scan_case{"  \t\r\n\n 7x", true, 7, 'x'},
        scan_case{"\r\n-13,", true, -13, ','}, scan_case{"+5 ", true, 5, ' '},
        scan_case{"0", true, 0, end_of_file}, scan_case{"007)", true, 7, ')'},
        scan_case{"32767", true, 32767, end_of_file},
        scan_case{"32768", true, -32768, end_of_file},   // 16-bit wrap
        scan_case{"65535", true, -1, end_of_file}, scan_case{"65536", true, 0, end_of_file},
        scan_case{"65537", true, 1, end_of_file}, scan_case{"-32768", true, -32768, end_of_file},
        scan_case{"-32769", true, 32767, end_of_file},
        scan_case{"1st", true, 1, 's'}, scan_case{"3\r\nx", true, 3, '\n'},
        scan_case{"x12", false, 0, 'x'},                 // a non-number stays unread
        scan_case{"  * FLEETS *", false, 0, '*'}, scan_case{"\n\xDB\xDF", false, 0, 0xDB},
        scan_case{"-x", false, 0, 'x'},                  // the sign is taken, as by scanf
        scan_case{"- 5", false, 0, ' '}, scan_case{"--5", false, 0, '-'},
        scan_case{"", false, 0, end_of_file}, scan_case{"   \r\n ", false, 0, end_of_file},
        scan_case{"-", false, 0, end_of_file}, scan_case{"12\x1a" "3", true, 12, end_of_file}));

// "%d" as the C library makes it of getc: one character at a time, the one that stops
// it put back.
bool scan_by_chars(turn_file& f, short& value) {
    int c;
    do c = f.get_char();
    while (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = f.get_char();
    }
    if (c < '0' || c > '9') {
        if (c != end_of_file) f.step_back();
        return false;
    }
    unsigned short v = 0;
    for (; c >= '0' && c <= '9'; c = f.get_char()) v = static_cast<unsigned short>(v * 10u + unsigned(c - '0'));
    if (c != end_of_file) f.step_back();
    value = static_cast<short>(negative ? static_cast<unsigned short>(0u - v) : v);
    return true;
}

// Every text of up to six bytes of digits, signs, blanks, CR, LF and a letter, scanned
// over and over: the scan over the buffer's bytes gives what the scan by characters
// gives, and leaves the same character to read and to step back to.
TEST(TurnFileScanWrap, TheByteScanReadsAsCharacterByCharacter) {
    const char alphabet[] = {'7', '-', ' ', '\r', '\n', 'x'};
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; texts[from].size() < 6; ++from)
        for (const char c : alphabet) texts.push_back(texts[from] + c);
    for (const std::string& text : texts) {
        turn_file fast = bytes(text), slow = bytes(text);
        for (int scan = 0; scan < 4; ++scan) {
            short a = 99, b = 99;
            ASSERT_EQ(fast.scan_int(a), scan_by_chars(slow, b)) << testing::PrintToString(text);
            ASSERT_EQ(a, b) << testing::PrintToString(text);
            turn_file fast_back = fast, slow_back = slow;
            fast_back.step_back();
            slow_back.step_back();
            ASSERT_EQ(fast_back.get_char(), slow_back.get_char()) << testing::PrintToString(text);
            if (scan % 2) ASSERT_EQ(fast.get_char(), slow.get_char()) << testing::PrintToString(text);
        }
    }
}

TEST(TurnFileScanWrap, TwentyDigitNumberWrapsModulo65536) {
    // 99999999999999999999 mod 65536, digit by digit as the scan does it.
    unsigned v = 0;
    // Cutting to 16 bits after every digit gives the same as cutting the full number once, and
    // nothing overflows on the way: 99999 becomes 34463 at the fifth digit. As 10 to the 20th is a
    // multiple of 65536, one less ends at 65535, which is -1 as a short.
    for (int i = 0; i < 20; ++i) v = (v * 10 + 9) & 0xFFFF;
    turn_file f = bytes("99999999999999999999");
    short s = 0;
    ASSERT_TRUE(f.scan_int(s));
    EXPECT_EQ(s, short(v));
}

TEST(TurnFileScanWrap, ANumberRightBeforeALineEndLeavesTheLineEndUnread) {
    turn_file f = bytes("BB=12\r\n  No");
    f.skip(3);
    short v = 0;
    ASSERT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, 12);
    // The scan has to look at the character after the 2 to know that the number is over. It must
    // give that CR LF back whole, as one line end.
    EXPECT_EQ(f.get_char(), '\n');
    EXPECT_EQ(f.get_char(), ' ');
}

TEST(TurnFileScanWrap, ScansInARowThenTextStopsThemAll) {
    turn_file f = bytes("1 2\r\n3 oops 4");
    short a = 0, b = 0, c = 0, d = 99;
    EXPECT_TRUE(f.scan_int(a));
    EXPECT_TRUE(f.scan_int(b));
    EXPECT_TRUE(f.scan_int(c));
    EXPECT_FALSE(f.scan_int(d));
    // The failed scan consumed the blank but not the o, so trying again fails in the same place
    // and d keeps its 99.
    EXPECT_FALSE(f.scan_int(d));
    EXPECT_EQ(d, 99);
    EXPECT_EQ(a + b * 10 + c * 100, 321);
    EXPECT_EQ(f.get_char(), 'o');
}

// ---- finding a file by name ----

class TurnFileFind : public ::testing::Test {
protected:
    // Each test gets a new directory, as googletest builds the fixture anew for every test. The
    // names are looked up in the current directory, so the tests enter this one through
    // in_directory first.
    temp_dir dir;
};

TEST_F(TurnFileFind, TheExactName) {
    dir.write("empire.txt", "x");
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "empire.txt");
}

TEST_F(TurnFileFind, ANameInAnotherCase) {
    dir.write("EMPIRE.TXT", "upper");
    in_directory here(dir.path());
    // The answer is the spelling found on disk, not the one asked for, since on a file system that
    // minds case only that one can be opened.
    EXPECT_EQ(find_turn_file("empire.txt"), "EMPIRE.TXT");
    turn_file f("empire.txt");
    ASSERT_TRUE(f.is_open());
    EXPECT_EQ(f.get_char(), 'u');
}

TEST_F(TurnFileFind, AnExactMatchWinsOverOtherCases) {
    dir.write("EMPIRE.TXT", "upper");
    dir.write("Empire.txt", "mixed");
    dir.write("empire.txt", "lower");
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "empire.txt");
    turn_file f("empire.txt");
    EXPECT_EQ(f.get_char(), 'l');
}

TEST_F(TurnFileFind, AmongSeveralOtherCasesTheSameOneEveryTime) {
    dir.write("Empire.txt", "mixed");
    dir.write("EMPIRE.TXT", "upper");
    in_directory here(dir.path());
    // The directory may list the two in either order, so the choice goes by name: both start with
    // E, and M (0x4D) comes before m (0x6D).
    EXPECT_EQ(find_turn_file("empire.txt"), "EMPIRE.TXT");  // the first in byte order
}

TEST_F(TurnFileFind, ADirectoryIsNotAFile) {
    fs::create_directory(dir.file("empire.txt"));
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "");
    EXPECT_FALSE(turn_file("empire.txt").is_open());
    dir.write("EMPIRE.TXT", "upper");
    // A directory under the exact name does not end the search; a file in another case is still
    // taken.
    EXPECT_EQ(find_turn_file("empire.txt"), "EMPIRE.TXT");
}

TEST_F(TurnFileFind, ADanglingLinkInAnotherCaseDoesNotHideTheFile) {
    // Directory order is not sorted (tmpfs lists the newest first): the file first, then
    // dangling links under every other spelling, so that some of them are met before it.
    dir.write("EMPIRE.TXT", "upper");
    const std::string name = "empire.txt";
    std::vector<int> letters;
    for (int i = 0; i < int(name.size()); ++i)
        if (name[i] != '.') letters.push_back(i);
    // Nine letters give 512 spellings, one bit for each letter in capitals. Mask 0 is the name
    // asked for and mask 511 is the real file, so both are left out and 510 links remain.
    for (unsigned mask = 1; mask + 1 < (1u << letters.size()); ++mask) {
        std::string spelling = name;
        for (std::size_t b = 0; b < letters.size(); ++b)
            if (mask & (1u << b)) spelling[letters[b]] = char(std::toupper(spelling[letters[b]]));
        fs::create_symlink(dir.file("nowhere"), dir.file(spelling));
    }
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "EMPIRE.TXT");
    turn_file f("empire.txt");
    ASSERT_TRUE(f.is_open());
    EXPECT_EQ(f.get_char(), 'u');
}

TEST_F(TurnFileFind, ALinkToAFileIsFound) {
    dir.write("real", "linked");
    fs::create_symlink(dir.file("real"), dir.file("Colors.Cfg"));
    in_directory here(dir.path());
    // The name given back is that of the link, not of the file it points to.
    EXPECT_EQ(find_turn_file("colors.cfg"), "Colors.Cfg");
}

TEST_F(TurnFileFind, NoneAtAll) {
    // One name longer and one shorter than the name asked for: a match has to cover the whole
    // name.
    dir.write("empire.txt.bak", "x");
    dir.write("mpire.txt", "x");
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "");
    turn_file f;
    EXPECT_FALSE(f.open("empire.txt"));
    EXPECT_FALSE(f.is_open());
    // A reader with no file behind it acts as one at its end, so reading from it is allowed.
    EXPECT_EQ(f.get_char(), end_of_file);
}

TEST_F(TurnFileFind, OnlyTheCurrentDirectoryIsSearched) {
    fs::create_directory(dir.file("sub"));
    dir.write("sub/empire.txt", "x");
    in_directory here(dir.path());
    EXPECT_EQ(find_turn_file("empire.txt"), "");
}

TEST_F(TurnFileFind, OpenReadsTheWholeFileInTextMode) {
    dir.write("report.txt", "one\r\ntwo\r\n\x1a" "junk");
    in_directory here(dir.path());
    turn_file f("report.txt");
    ASSERT_TRUE(f.is_open());
    EXPECT_EQ(lines(f, 81), (list{"one\n", "two\n"}));
    f.close();
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(f.get_char(), end_of_file);
}

TEST_F(TurnFileFind, AnEmptyFileOpens) {
    dir.write("colors.cfg", "");
    in_directory here(dir.path());
    turn_file f("colors.cfg");
    // An empty file is open and at its end at once, which lets a caller tell it from a file that
    // is not there.
    EXPECT_TRUE(f.is_open());
    EXPECT_TRUE(f.at_end());
}

TEST_F(TurnFileFind, AReopenStartsAfresh) {
    dir.write("a.txt", "aaa");
    dir.write("b.txt", "b");
    in_directory here(dir.path());
    turn_file f("a.txt");
    f.get_char();
    f.get_char();
    // Two characters into the first file, the reader is opened on one that holds a single byte, so
    // a place or text kept from before would show at once. The open that fails at the end must
    // leave nothing to read either.
    ASSERT_TRUE(f.open("b.txt"));
    EXPECT_EQ(f.get_char(), 'b');
    EXPECT_EQ(f.get_char(), end_of_file);
    EXPECT_FALSE(f.open("c.txt"));
    EXPECT_EQ(f.get_char(), end_of_file);
}

}  // namespace
}  // namespace vantor::test
