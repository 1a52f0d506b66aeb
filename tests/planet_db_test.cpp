// The pieces that read planet rows: the row-list marker, the row start, page
// breaks, the name block, the owner code and the maximum production.
#include <gtest/gtest.h>

#include <string>

#include "data/planet_db.h"
#include "data/turn_file.h"
#include "support/file_bytes.h"

namespace vantor {
namespace {

using test::file_of;
using test::next_line;

// A row as the database lays it out: the name block starts in column 7 and is 22 wide.
std::string row_text(const std::string& coords, const std::string& name, const std::string& rest) {
    // Callers pass coords as exactly five characters, such as " 3,12"; with the two blanks added
    // below, that puts the name in column 7. A shorter or longer coords string would shift the
    // columns after it.
    std::string padded = name;
    // resize both pads and cuts, so a name over 22 characters loses its tail instead of pushing
    // the owner code to the right.
    padded.resize(22, ' ');
    return coords + "  " + padded + rest;
}

// The marker is a '(' in the very first column; the rest of its line does not matter and is
// dropped, so the next read starts on the first row. A blank before the '(' disqualifies the line,
// and a search that fails has used up the whole file.
TEST(PlanetRowList, SkipToTheMarker) {
    struct row {
        std::string text;
        bool found;
        std::string after;
    };
    const row rows[] = {
        {"TOTAL PLANET DATABASE\n X,Y   Planet Name\n(sorted by X, then by Y)\n 3,12 a\n", true, " 3,12 a\n"},
        {"(\nnext\n", true, "next\n"},
        {"head\r\n(sorted)\r\nnext\r\n", true, "next\n"},
        {"head\n (sorted)\nnext\n", false, "(end of file)"},
        {"head\nno marker\n", false, "(end of file)"},
        {"", false, "(end of file)"},
        {std::string(80, 'x') + "(\nnext\n", true, "next\n"},  // the second read of a long line
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_EQ(skip_to_row_list(f), r.found) << '"' << r.text << '"';
        // Reading on from the file checks where the skip left it, which the returned bool cannot
        // show. Line ends written as CR LF come back as a plain "\n" here.
        EXPECT_EQ(next_line(f), r.after) << '"' << r.text << '"';
    }
}

// The search goes forward from the current position and never rewinds. The second call passes over
// the row " 1, 1 a" as an ordinary line, and the third finds no marker in what is left and fails.
TEST(PlanetRowList, SkipFromWhereTheFileStands) {
    turn_file f = file_of("(first)\n 1, 1 a\n(second)\n 2, 2 b\n");
    ASSERT_TRUE(skip_to_row_list(f));
    ASSERT_TRUE(skip_to_row_list(f));
    EXPECT_EQ(next_line(f), " 2, 2 b\n");
    EXPECT_FALSE(skip_to_row_list(f));
}

// With end_of_file as the initial separator, a row start that was never read looks like the end of
// the list, not like a row at 0, 0.
TEST(PlanetRowStart, ANewRowStartHasNoSeparator) {
    const row_start row;
    EXPECT_EQ(row.x, 0);
    EXPECT_EQ(row.y, 0);
    EXPECT_EQ(row.separator, end_of_file);
}

// Blanks and line ends before the first number are skipped, then one character is taken as the
// separator whatever it is, then the second number is tried. For "More planets", no number is
// found, 'M' becomes the separator and 'o' is the next character. Coordinates are narrowed to
// short, so 40000 wraps to 40000 - 65536 = -25536.
TEST(PlanetRowStart, NumberCharacterNumber) {
    struct row {
        std::string text;
        short x, y;
        int separator;
        int next;  // the character read after the row start
    };
    // The row before stood at 8, 9: a missing number keeps its value.
    const row rows[] = {
        {" 3,12  Alpha", 3, 12, ',', ' '},
        {"23, 5  Amaranth", 23, 5, ',', ' '},
        {"27,22", 27, 22, ',', end_of_file},
        {"\n\n 4, 9 x", 4, 9, ',', ' '},
        {"40000,1 x", -25536, 1, ',', ' '},
        {"More planets on the next page\n", 8, 9, 'M', 'o'},
        {"(End of database, 60 planets)\n", 8, 9, '(', 'E'},
        {"  \n(End\n", 8, 9, '(', 'E'},
        {"7\n", 7, 9, '\n', end_of_file},
        {"7\r\n", 7, 9, '\n', end_of_file},
        {"7", 7, 9, end_of_file, end_of_file},
        {"", 8, 9, end_of_file, end_of_file},
        {"  \r\n  ", 8, 9, end_of_file, end_of_file},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        row_start start;
        // Values other than 0 are set first, so that a coordinate left alone can be told from one
        // overwritten with zero. The text "7" must give 7, 9.
        start.x = 8;
        start.y = 9;
        read_row_start(f, start);
        EXPECT_EQ(start.x, r.x) << '"' << r.text << '"';
        EXPECT_EQ(start.y, r.y) << '"' << r.text << '"';
        EXPECT_EQ(start.separator, r.separator) << '"' << r.text << '"';
        // The position matters as much as the values, because the name block is read from exactly
        // here.
        EXPECT_EQ(f.get_char(), r.next) << '"' << r.text << '"';
    }
}

TEST(PlanetRowStart, OnlyAnMIsAPageBreak) {
    // The casts give the braced list a single element type, int, without which the range-for could
    // not deduce it.
    for (int c : {int('M'), int(','), int('('), int('\n'), int('m'), int(' '), end_of_file}) {
        row_start row;
        row.separator = c;
        EXPECT_EQ(is_page_break(row), c == 'M') << c;
    }
}

// The 'M' has already been consumed as the separator, so the skip drops the rest of that line and
// three heading lines, then reads the next row start into the same object.
TEST(PlanetPageBreak, TheBreakLineAndThreeMoreThenTheNextRow) {
    const std::string text =
        "17, 3  Scour\r\n"
        "More planets on the next page\r\n"
        "            TOTAL PLANET DATABASE   page 2\r\n"
        "Coord                               Max\r\n"
        " X,Y   Planet Name           Owner  Prod\r\n"
        "17, 7  Brisk Harbor\r\n";
    turn_file f = file_of(text);
    row_start row;
    read_row_start(f, row);
    ASSERT_EQ(row.separator, ',');
    // The rest of the row has to be consumed first. Otherwise the next row start would skip the
    // blanks and take the 'S' of "Scour" as its separator.
    next_line(f);
    read_row_start(f, row);
    ASSERT_TRUE(is_page_break(row));
    // The break line holds no number, so the coordinates of the row before it are still in place.
    EXPECT_EQ(row.x, 17);
    EXPECT_EQ(row.y, 3);
    skip_page_break(f, row);
    EXPECT_FALSE(is_page_break(row));
    EXPECT_EQ(row.x, 17);
    EXPECT_EQ(row.y, 7);
    EXPECT_EQ(row.separator, ',');
    EXPECT_EQ(next_line(f), "  Brisk Harbor\n");
}

// One call skips one break only. When another "More" line follows directly, the separator is 'M'
// again, so a caller has to test for a page break again after each skip. A file that ends among
// the heading lines gives end_of_file and keeps the old coordinates.
TEST(PlanetPageBreak, WhatFollowsTheBreak) {
    struct row {
        std::string text;  // from the 'M' on
        short x, y;
        int separator;
    };
    const row rows[] = {
        {"More\na\nb\nc\n 5, 6 x\n", 5, 6, ','},
        {"More\na\nb\nc\n(End of database)\n", 1, 2, '('},
        {"More\na\nb\nc\n", 1, 2, end_of_file},
        {"More\na\n", 1, 2, end_of_file},
        {"More\na\nb\nc\nMore\n", 1, 2, 'M'},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        row_start start;
        start.x = 1;
        start.y = 2;
        read_row_start(f, start);
        ASSERT_TRUE(is_page_break(start)) << '"' << r.text << '"';
        skip_page_break(f, start);
        EXPECT_EQ(start.x, r.x) << '"' << r.text << '"';
        EXPECT_EQ(start.y, r.y) << '"' << r.text << '"';
        EXPECT_EQ(start.separator, r.separator) << '"' << r.text << '"';
    }
}

// Leading blanks are not counted; the 22 characters start at the first non-blank. In the first row
// A to V make up those 22 and '#' is left for the owner scan, while in the second W is the 23rd
// and stays unread. A name cut short by the end of the file still counts as read; only finding no
// non-blank at all gives false.
TEST(PlanetNameBlock, FirstNonBlankAndTwentyOneMore) {
    struct row {
        std::string text;
        bool read;
        int next;
    };
    const row rows[] = {
        {"  ABCDEFGHIJKLMNOPQRSTUV#4", true, '#'},
        {"ABCDEFGHIJKLMNOPQRSTUVW", true, 'W'},
        {"  Cairn                 #9", true, '#'},
        {"Short", true, end_of_file},
        {"     ", false, end_of_file},
        {"", false, end_of_file},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_EQ(skip_name_block(f), r.read) << '"' << r.text << '"';
        EXPECT_EQ(f.get_char(), r.next) << '"' << r.text << '"';
    }
}

// The code itself is consumed, so a '#' leaves the file at the empire number. The scan does not
// stop at line ends: in "ab\ncd\r\n  #12" it finds the '#' two lines further down. It therefore
// has to start after the name, which may hold the same characters.
TEST(PlanetOwnerCode, UpToTheFirstQuestionMarkHashOrN) {
    struct row {
        std::string text;
        int owner;
        int next;
    };
    const row rows[] = {
        {"      #4      40", '#', '4'},
        {"      ?        77", '?', ' '},
        {"      N        36", 'N', ' '},
        {"abc n x?", '?', end_of_file},  // a small n does not stop the scan
        {"ab\ncd\r\n  #12", '#', '1'},
        {"#?N", '#', '?'},
        {"no owner: None", 'N', 'o'},
        {"abc", end_of_file, end_of_file},
        {"", end_of_file, end_of_file},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_EQ(read_owner_code(f), r.owner) << '"' << r.text << '"';
        EXPECT_EQ(f.get_char(), r.next) << '"' << r.text << '"';
    }
}

// First everything up to a blank is passed over, which is the number after a '#', then the blanks,
// then a number is tried. So "40" alone yields end_of_file, because its digits belong to the
// owner. A mark of 0 means that a number was read; otherwise the value is 0 and the mark tells
// what stood there. A '*' or '?' is consumed, but another character such as 'x' stays unread.
TEST(PlanetMaxProduction, AfterTheOwnerCode) {
    struct row {
        std::string text;  // what follows the owner code
        int mark;
        short value;
        int next;
    };
    const row rows[] = {
        {"4      40 3127", 0, 40, ' '},
        {"13      80 3126", 0, 80, ' '},
        {"        77 3098", 0, 77, ' '},  // a '?' or 'N' owner: the blank comes at once
        {"5      126\n", 0, 126, '\n'},
        {"4 7", 0, 7, end_of_file},
        {"         * 3112", '*', 0, ' '},
        {"         ? ----", '?', 0, ' '},
        {"4      x 3127", 'x', 0, 'x'},
        {"4      ----", '-', 0, '-'},
        {"4      ", end_of_file, 0, end_of_file},
        {"4", end_of_file, 0, end_of_file},
        {"40", end_of_file, 0, end_of_file},
        {"", end_of_file, 0, end_of_file},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        const max_production p = read_max_production(f);
        EXPECT_EQ(p.mark, r.mark) << '"' << r.text << '"';
        EXPECT_EQ(p.value, r.value) << '"' << r.text << '"';
        EXPECT_EQ(f.get_char(), r.next) << '"' << r.text << '"';
    }
}

// A lone sign is no number, so the sign is the mark and stays unread; the "%d" read
// swallows the sign and the mark becomes whatever follows it.
TEST(PlanetMaxProduction, ASignWithoutDigitsIsTakenAsAScanTakesIt) {
    struct row {
        std::string text;
        int mark;
    };
    // The "----" row of the test above follows the same rule: the first '-' is swallowed, and the
    // '-' it reports is the second one.
    const row rows[] = {{"4      -x 3127", 'x'}, {"4      +? 3127", '?'}, {"4      - 3127", ' '}, {"4      -", end_of_file}};
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        const max_production p = read_max_production(f);
        EXPECT_EQ(p.mark, r.mark) << '"' << r.text << '"';
        // One expected column serves both checks, since the mark is still the next character to be
        // read.
        EXPECT_EQ(f.get_char(), r.mark) << '"' << r.text << '"';
    }
}

// The four readers share nothing but the file position, so they work only in this order: row
// start, name block, owner code, production. In " 5, 8" the name fills all 22 columns and contains
// '?', '#' and 'N'; counting characters is what carries the scan past them to the real 'N'.
TEST(PlanetRows, WholeRows) {
    struct row {
        std::string text;
        short x, y;
        int owner;
        int mark;
        short value;
    };
    const row rows[] = {
        {row_text("23, 5", "Amaranth", "#5      126 3119     24"), 23, 5, '#', 0, 126},
        {row_text(" 9,26", "Corvid Roost", "#13      80 3126     12"), 9, 26, '#', 0, 80},
        {row_text("19, 4", "Cinder", "N        36 3126      0"), 19, 4, 'N', 0, 36},
        {row_text("10,25", "Fallow", "N         * 3112      0"), 10, 25, 'N', '*', 0},
        {row_text("27,22", "Far Ossary", "?        77 3098      ?"), 27, 22, '?', 0, 77},
        {row_text(" 1,17", "Unknown", "?         ? ----      ?"), 1, 17, '?', '?', 0},
        // The owner scan starts after the name block, whatever the name holds.
        {row_text(" 5, 6", "#1 ?Nova N?# Hold", "#2       12 3127"), 5, 6, '#', 0, 12},
        {row_text(" 5, 7", "North Nexus", "?        33 3127"), 5, 7, '?', 0, 33},
        {row_text(" 5, 8", "Qwerty?Uiop#Asdfg NNN?", "N        21 3127"), 5, 8, 'N', 0, 21},
        {row_text(" 5, 9", "No?", "#3       45 3127") + "\r\n", 5, 9, '#', 0, 45},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        row_start start;
        read_row_start(f, start);
        EXPECT_EQ(start.x, r.x) << '"' << r.text << '"';
        EXPECT_EQ(start.y, r.y) << '"' << r.text << '"';
        EXPECT_EQ(start.separator, ',') << '"' << r.text << '"';
        // A failed ASSERT leaves the whole test, not just this row, because the reads below would
        // start from the wrong place.
        ASSERT_TRUE(skip_name_block(f)) << '"' << r.text << '"';
        EXPECT_EQ(read_owner_code(f), r.owner) << '"' << r.text << '"';
        const max_production p = read_max_production(f);
        EXPECT_EQ(p.mark, r.mark) << '"' << r.text << '"';
        EXPECT_EQ(p.value, r.value) << '"' << r.text << '"';
    }
}


// The painter's walk takes only where each row stands and who owns it, and must meet
// the same rows as the full walk the export takes, wherever the file turns odd.
TEST(PaintedRows, ThePlacementWalkMeetsTheRowsOfTheFullWalk) {
    // The digit before the 'M' makes this break differ from a plain one: a row start read here
    // takes 9 as x, then 'M' as the separator, and finds no second number.
    const std::string page_break = " 9M More planets on the next page\nCoord\n X,Y\n";
    const std::string cases[] = {
        "(C)\n" + row_text(" 3, 4", "Alpha", "#1     40 3120") + "\n" + row_text(" 5, 5", "Beta", "N      20") + "\n",
        // an over-long row, whose tail is read as the next row start
        "(C)\n" + row_text(" 3, 4", "Alpha", "#1     40") + std::string(73, ' ') + "Tail Ends\n" +
            row_text(" 5, 5", "Beta", "N      20") + "\n",
        // a page break between rows, CR LF line ends, a '#' without a number
        "(C)\r\n" + row_text(" 2, 2", "Gamma", "?       ?") + "\r\n" + page_break +
            row_text(" 6, 7", "Delta", "#      -*") + "\r\n" + row_text("12,13", "Eps", "#12") + "\r\n",
        // the file ends inside a name block, then before an owner code
        "(C)\n" + row_text(" 1, 1", "Zeta", "N  3") + "\n 4, 4    ",
        "(C)\n" + row_text(" 1, 1", "Zeta", "N  3") + "\n 4, 4  Eta  ",
        // a line end where the next row start should be ends the walk
        "(C)\n" + row_text(" 1, 1", "Theta", "?  3") + "\n\n" + row_text(" 2, 2", "Iota", "N  3") + "\n",
    };
    for (const std::string& text : cases) {
        // Each walk needs its own file, because reading moves the position and the two walks take
        // different amounts of each row.
        turn_file full_file = file_of(text), placed_file = file_of(text);
        painted_rows full{full_file}, placed{placed_file, row_columns::placement};
        // Both rows are reused from one step to the next, so a value left over from an earlier row
        // would show up in the comparisons.
        planet_row a, b;
        for (int n = 0;; ++n) {
            const bool more = next_painted_row(full, a);
            // Comparing the two results before the break makes both walks end at the same step.
            // After the last row the fields are not compared.
            ASSERT_EQ(next_painted_row(placed, b), more) << "row " << n << " of\n" << text;
            if (!more) break;
            EXPECT_EQ(b.x, a.x) << text;
            EXPECT_EQ(b.y, a.y) << text;
            EXPECT_EQ(b.owner, a.owner) << text;
            EXPECT_EQ(b.empire, a.empire) << text;
            // The placement walk must leave the columns it does not take empty or 0 in each row,
            // even where the full walk reads a name or a production such as 40.
            EXPECT_EQ(b.name, "");
            EXPECT_EQ(b.rest, "");
            EXPECT_EQ(b.production.mark, 0);
            EXPECT_EQ(b.production.value, 0);
        }
    }
}

}  // namespace
}  // namespace vantor
