// Finding the sections of the empire listing, in dash style and in box style.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/listing.h"
#include "data/turn_file.h"
#include "support/file_bytes.h"

namespace vantor {
namespace {

using test::file_of;
using test::next_line;

// Takes ints because values above 0x7F in a braced list of char would be a narrowing error where
// char is signed; the cast happens here, one byte at a time, and a zero byte would be kept too.
std::string bytes(const std::vector<int>& v) {
    std::string s;
    for (int b : v) s += static_cast<char>(b);
    return s;
}

// The top rows of the banners, byte by byte.
const std::string fleets_top = bytes({0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0x20, 0x20, 0x20, 0xDB, 0xDF, 0xDF, 0x20, 0xDB,
                                      0xDF, 0xDF, 0x20, 0xDF, 0xDF, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0xDF, 0xDF});
const std::string starbases_top =
    bytes({0xDB, 0xDF, 0xDF, 0x20, 0xDF, 0xDF, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0xDF, 0xDF, 0xDB,
           0x20, 0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0xDC, 0x20, 0xDB, 0xDF, 0xDF,
           0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0xDF, 0xDF});
const std::string profile_top =
    bytes({0xDB, 0x20, 0x20, 0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0x20, 0x20, 0xDB, 0x20, 0xDB, 0xDF, 0xDF,
           0xDB, 0x20, 0x20, 0x20, 0x20, 0x20, 0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB,
           0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0x20, 0xDB, 0x20, 0x20, 0x20, 0xDB, 0xDF, 0xDF});
const std::string planets_top = bytes({0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0x20, 0x20, 0x20, 0xDB, 0xDF,
                                       0xDF, 0xDB, 0x20, 0xDB, 0xDF, 0xDF, 0xDB, 0x20, 0xDB, 0xDF, 0xDF,
                                       0x20, 0xDF, 0xDF, 0xDB, 0xDF, 0xDF, 0x20, 0xDB, 0xDF, 0xDF});

// What the tests expect of one section, written out apart from the program's own section_headings
// so that a slip in either copy shows as a difference.
struct section_case {
    listing_section section;
    const char* name;
    std::string title;
    std::string banner;
};
// Copies the banner strings above, so it has to stay below them: objects in one file that are
// built at run time are built from top to bottom, and a banner defined later would still be empty
// here.
const section_case sections[] = {
    {fleets_section, "fleets", "* FLEETS *", fleets_top},
    {starbases_section, "starbases", "* STARBASES *", starbases_top},
    {profile_section, "profile", "* YOUR PROFILE *", profile_top},
    {planets_section, "planets", "* PLANETS *", planets_top},
};

// Returns a reference into the case it is given, so the case must outlive the result; the callers
// pass elements of the static table.
const std::string& heading_of(const section_case& s, listing_style style) {
    return style == listing_style::dash ? s.title : s.banner;
}

const char* style_name(listing_style style) { return style == listing_style::dash ? "dash" : "box"; }

// Forty characters are more than a rule line needs, as the first one decides, but they fit in one
// read of eighty, so the line counts as one rule and not as several.
std::string rule(listing_style style) {
    return std::string(40, style == listing_style::dash ? '-' : static_cast<char>(0xC4)) + "\n";
}

// ---- the headings ----

TEST(ListingHeadings, TitlesAndBannerRows) {
    // Both size tables are indexed by the value of the section, not by the position in the case
    // table, so their order is that of the enum: fleets, starbases, profile, planets. "* FLEETS *"
    // has 10 characters and "* YOUR PROFILE *" has 16.
    const std::size_t title_sizes[] = {10, 13, 16, 11};
    const std::size_t banner_sizes[] = {25, 41, 52, 32};
    for (const section_case& s : sections) {
        const section_heading& h = section_headings[s.section];
        EXPECT_EQ(h.title_size, title_sizes[s.section]) << s.name;
        // Built from pointer and size together, so a size that does not fit its text fails here
        // even if the text itself is right.
        EXPECT_EQ(std::string(h.title, h.title_size), s.title) << s.name;
        EXPECT_EQ(h.banner_size, banner_sizes[s.section]) << s.name;
        // Checks the byte lists of this test rather than the program: a byte dropped while editing
        // them is reported as a wrong length, not just as two unreadable strings that differ.
        EXPECT_EQ(s.banner.size(), banner_sizes[s.section]) << s.name;
        EXPECT_EQ(std::string(h.banner, h.banner_size), s.banner) << s.name;
    }
}

TEST(ListingHeadings, TheOtherEmpiresNote) {
    EXPECT_STREQ(other_empires_note, "NOTE: Previous Year's Information is Parenthesized.");
    // The same 51 is passed by hand to find_line_beginning further down, so a changed note needs a
    // new number there as well.
    EXPECT_EQ(std::strlen(other_empires_note), 51u);
}

TEST(ListingHeadings, RuleLines) {
    struct row {
        std::string line;
        bool rule;
    };
    // Only the first character counts: "-- 3 --" is a rule although it holds other characters,
    // while " ---" is none because a space comes first. Neither a length nor a line end is
    // required, and an empty line must give false.
    const row rows[] = {
        {"----------\n", true},     {"-", true},           {"\xC4\xC4\xC4\n", true}, {"\xC4", true},
        {"-- 3 --\n", true}, {" ---\n", false}, {"=====\n", false},      {"\xCD\xCD\n", false},
        {"\n", false},              {"", false},           {"\xDB\xDF\n", false},
    };
    for (const row& r : rows) EXPECT_EQ(is_rule_line(r.line.c_str()), r.rule) << '"' << r.line << '"';
}

TEST(ListingHeadings, ALineMatchesInItsFirstCharactersOnly) {
    struct row {
        std::string line;
        bool match;
    };
    // Ten characters are compared and whatever follows them is free. "* FLEETS\n" fails at its
    // ninth character, where the line end stands against the title's space; "* FLEETS" has its
    // terminator there, so the comparison must not read past it.
    const row rows[] = {
        {"* FLEETS *\n", true},
        {"* FLEETS *", true},  // the last line of a file, without a line end
        {"* FLEETS *\r\n", true},
        {"* FLEETS *   (3 fleets)\n", true},
        {"* FLEETS **\n", true},
        {"* FLEETS\n", false},  // shorter than the title
        {"* FLEETS", false},
        {"* FLEETS \n", false},
        {"", false},
        {" * FLEETS *\n", false},
        {"* fleets *\n", false},
        {"*  FLEETS *\n", false},
    };
    // Each row goes through both functions, which ties is_section_heading in dash style to a plain
    // comparison with the title: no trimming and no folding of case in either.
    for (const row& r : rows) {
        EXPECT_EQ(begins_with(r.line.c_str(), "* FLEETS *", 10), r.match) << '"' << r.line << '"';
        EXPECT_EQ(is_section_heading(r.line.c_str(), fleets_section, listing_style::dash), r.match)
            << '"' << r.line << '"';
    }
}

TEST(ListingHeadings, EachStyleKnowsOnlyItsOwnHeadings) {
    // Four sections against four headings in two styles make 32 lines. In the matching style only
    // the section's own heading may be accepted.
    for (const section_case& s : sections)
        for (const section_case& other : sections)
            for (listing_style style : {listing_style::dash, listing_style::box}) {
                const std::string line = heading_of(other, style) + "\n";
                EXPECT_EQ(is_section_heading(line.c_str(), s.section, style), s.section == other.section)
                    << s.name << " against " << other.name << ", " << style_name(style);
                const listing_style wrong = style == listing_style::dash ? listing_style::box : listing_style::dash;
                // With the other style even the section's own heading is refused, so a caller that
                // holds the wrong style finds nothing rather than the wrong place.
                EXPECT_FALSE(is_section_heading(line.c_str(), s.section, wrong))
                    << s.name << " against " << other.name << ", " << style_name(wrong);
            }
}

TEST(ListingHeadings, ABannerCutShortDoesNotMatch) {
    for (const section_case& s : sections) {
        // One byte short. Alone, the line has its terminator where the last banner byte belongs;
        // with "\n" added the length is right again but the last byte is not. Both must fail,
        // while extra characters after a whole banner do no harm.
        const std::string cut = s.banner.substr(0, s.banner.size() - 1);
        EXPECT_FALSE(is_section_heading(cut.c_str(), s.section, listing_style::box)) << s.name;
        EXPECT_FALSE(is_section_heading((cut + "\n").c_str(), s.section, listing_style::box)) << s.name;
        EXPECT_TRUE(is_section_heading((s.banner + "  \xDB\n").c_str(), s.section, listing_style::box)) << s.name;
    }
}

// ---- finding a section ----

TEST(ListingFind, EverySectionInBothStyles) {
    for (const section_case& s : sections)
        for (listing_style style : {listing_style::dash, listing_style::box}) {
            // The rule lines before and after the heading must not stop the search, and " and
            // more" shows that text behind the heading does not matter.
            const std::string text = "heading of the listing\n" + rule(style) + "\n" + heading_of(s, style) +
                                     " and more\n" + "the line after\n" + rule(style);
            turn_file f = file_of(text);
            EXPECT_TRUE(find_section(f, s.section, style)) << s.name << ", " << style_name(style);
            // A successful search leaves the file just behind the heading line, with the rest of
            // that line already consumed. Callers read the section's contents from there.
            EXPECT_EQ(next_line(f), "the line after\n") << s.name << ", " << style_name(style);
        }
}

TEST(ListingFind, TheFirstOfTwoHeadingsIsTaken) {
    // A search starts where the last one ended and does not go back to the top. The first call
    // stops behind the first heading, the second goes past "one\n" to the next, and the third
    // finds no more.
    turn_file f = file_of("* PLANETS *\none\n* PLANETS *\ntwo\n");
    ASSERT_TRUE(find_section(f, planets_section, listing_style::dash));
    EXPECT_EQ(next_line(f), "one\n");
    ASSERT_TRUE(find_section(f, planets_section, listing_style::dash));
    EXPECT_EQ(next_line(f), "two\n");
    EXPECT_FALSE(find_section(f, planets_section, listing_style::dash));
}

TEST(ListingFind, CrLfLineEnds) {
    turn_file f = file_of("top\r\n----\r\n* STARBASES *\r\nafter\r\n");
    ASSERT_TRUE(find_section(f, starbases_section, listing_style::dash));
    // The heading would match with its "\r" still there, since only its first characters are
    // compared; it is this line that shows the "\r" gone from what is read.
    EXPECT_EQ(next_line(f), "after\n");
}

TEST(ListingFind, MissingOrMisplacedHeadingsAreNotFound) {
    struct row {
        std::string text;
        listing_section section;
        listing_style style;
    };
    // Near misses: a title indented, split over two lines or lacking its last star, a heading of
    // the other style, and a banner of 31 bytes where 32 are needed.
    const row rows[] = {
        {"", fleets_section, listing_style::dash},
        {"* STARBASES *\n* PLANETS *\n", fleets_section, listing_style::dash},
        {"   * FLEETS *\n", fleets_section, listing_style::dash},
        {"* FLEETS\n *\n", fleets_section, listing_style::dash},
        {"* YOUR PROFILE\n", profile_section, listing_style::dash},
        {"* FLEETS *\n", fleets_section, listing_style::box},
        {fleets_top + "\n", fleets_section, listing_style::dash},
        {" " + fleets_top + "\n", fleets_section, listing_style::box},
        {planets_top.substr(0, 31) + "\n", planets_section, listing_style::box},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_FALSE(find_section(f, r.section, r.style)) << '"' << r.text << '"';
        // A failed search has read the whole file, so nothing is left for a second search on the
        // same turn_file; looking for another section after a failure needs a fresh one.
        EXPECT_EQ(next_line(f), "(end of file)");
    }
}

TEST(ListingFind, LongLinesAreReadEightyCharactersAtATime) {
    // 80 characters and a title: the second read of that line begins with the title.
    {
        turn_file f = file_of(std::string(80, 'x') + "* FLEETS *\nafter\n");
        ASSERT_TRUE(find_section(f, fleets_section, listing_style::dash));
        EXPECT_EQ(next_line(f), "after\n");
    }
    {
        // With 79 characters in front, the title's star is the last character of the first read
        // and the second begins with " FLEETS *", which does not match.
        turn_file f = file_of(std::string(79, 'x') + "* FLEETS *\nafter\n");
        EXPECT_FALSE(find_section(f, fleets_section, listing_style::dash));
    }
    {
        // 160 is two full reads, so the third begins with the banner. The '=' characters are no
        // heading and no rule.
        turn_file f = file_of(std::string(160, '=') + fleets_top + "\nafter\n");
        ASSERT_TRUE(find_section(f, fleets_section, listing_style::box));
        EXPECT_EQ(next_line(f), "after\n");
    }
    {
        // The same holds for rules: a '-' in column 81 of a long line begins a read and so counts
        // as a rule line.
        turn_file f = file_of(std::string(80, 'x') + "-rule\n");
        EXPECT_TRUE(skip_to_rule_line(f));
    }
}

TEST(ListingFind, LineBeginning) {
    const std::string note = other_empires_note;
    struct row {
        std::string text;
        bool found;
        std::string after;
    };
    // The note may be followed by more text or be the last line without a line end. Its first 50
    // characters, one too few, or a space before it make the search run to the end of the file.
    const row rows[] = {
        {"a\n" + note + "\nnext\n", true, "next\n"},
        {note + "  (more)\nnext\n", true, "next\n"},
        {note, true, "(end of file)"},
        {note.substr(0, 50) + "\nnext\n", false, "(end of file)"},
        {" " + note + "\nnext\n", false, "(end of file)"},
        {"", false, "(end of file)"},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_EQ(find_line_beginning(f, other_empires_note, 51), r.found) << '"' << r.text << '"';
        EXPECT_EQ(next_line(f), r.after) << '"' << r.text << '"';
    }
}

TEST(ListingFind, SkipToRuleLine) {
    struct row {
        std::string text;
        bool found;
        std::string after;
    };
    // No style is asked for, so either kind of rule ends the skip. An indented rule and a line of
    // '=' are passed over.
    const row rows[] = {
        {"a\nb\n---\nnext\n", true, "next\n"},
        {"\xC4\xC4\nnext\n", true, "next\n"},
        {"a\n ---\n====\n", false, "(end of file)"},
        {"", false, "(end of file)"},
    };
    for (const row& r : rows) {
        turn_file f = file_of(r.text);
        EXPECT_EQ(skip_to_rule_line(f), r.found) << '"' << r.text << '"';
        EXPECT_EQ(next_line(f), r.after) << '"' << r.text << '"';
    }
}

// ---- the style ----

struct style_row {
    std::string text;
    bool found;
    // Compared only when found is true; in the other rows it merely fills the place.
    listing_style style;
    std::string after;
};

// Whatever style the caller held before, the line that decides gives it, and the
// reading goes on after that line.
template <std::size_t N>
void expect_styles(bool (*read_style)(turn_file&, listing_style&), const style_row (&rows)[N]) {
    // Each row runs with both starting styles. A reader that returned true without setting the
    // style would pass with one of them by luck and fail with the other.
    for (const style_row& r : rows)
        for (listing_style before : {listing_style::dash, listing_style::box}) {
            // Opened anew for each starting style, because the read before it has consumed lines.
            turn_file f = file_of(r.text);
            listing_style style = before;
            EXPECT_EQ(read_style(f, style), r.found) << '"' << r.text << '"';
            if (r.found) {
                EXPECT_EQ(style, r.style) << '"' << r.text << '"';
            }
            EXPECT_EQ(next_line(f), r.after) << '"' << r.text << '"';
        }
}

TEST(ListingStyle, ByTheFirstRuleLine) {
    // The first rule line decides and later ones are left unread: after "---" the other kind of
    // rule is still the next line. Titles and banners in front of it do not decide, even when both
    // styles occur.
    const style_row rows[] = {
        {"title\n-----\nnext\n", true, listing_style::dash, "next\n"},
        {"title\n\xC4\xC4\xC4\nnext\n", true, listing_style::box, "next\n"},
        {"---\n\xC4\xC4\nnext\n", true, listing_style::dash, "\xC4\xC4\n"},
        {"\xC4\xC4\n---\nnext\n", true, listing_style::box, "---\n"},
        {"* FLEETS *\n" + fleets_top + "\n----\nnext\n", true, listing_style::dash, "next\n"},
        {"title\n ----\n=====\n", false, listing_style::dash, "(end of file)"},
        {"", false, listing_style::dash, "(end of file)"},
    };
    expect_styles(read_style_by_rule_line, rows);
}

TEST(ListingStyle, ByTheFirstHeadingLine) {
    // Here the rule lines are passed over, and a first character of '*' or 0xDB decides; a lone
    // "*" is enough. An indented star, or 0xDB in second place, does not count.
    const style_row rows[] = {
        {"title\n*****\nnext\n", true, listing_style::dash, "next\n"},
        {"title\n\xDB\xDF\xDF\nnext\n", true, listing_style::box, "next\n"},
        {"----\n\xC4\xC4\n*\nnext\n", true, listing_style::dash, "next\n"},
        {"*\n\xDB\nnext\n", true, listing_style::dash, "\xDB\n"},
        {"\xDB\n*\nnext\n", true, listing_style::box, "*\n"},
        {"title\n **\n\xDF\xDB\n", false, listing_style::dash, "(end of file)"},
        {"", false, listing_style::dash, "(end of file)"},
    };
    expect_styles(read_style_by_heading_line, rows);
}

TEST(ListingStyle, TheHeadingLineThatDecidesIsNotASectionHeading) {
    {
        // The first profile line settles the style and is consumed by that. The search then starts
        // at "first" and stops at the second profile heading, so the next line is "second".
        turn_file f = file_of("intro\n* YOUR PROFILE *\nfirst\n* YOUR PROFILE * again\nsecond\n");
        listing_style style = listing_style::box;
        ASSERT_TRUE(read_style_by_heading_line(f, style));
        EXPECT_EQ(style, listing_style::dash);
        ASSERT_TRUE(find_section(f, profile_section, style));
        EXPECT_EQ(next_line(f), "second\n");
    }
    {
        // With a single profile heading the style read has used it up, so the search that follows
        // fails. To find a section whose heading may decide the style, the file has to be read
        // again from its top.
        turn_file f = file_of("intro\n* YOUR PROFILE *\nfirst\n");
        listing_style style = listing_style::box;
        ASSERT_TRUE(read_style_by_heading_line(f, style));
        EXPECT_FALSE(find_section(f, profile_section, style));
    }
    {
        turn_file f = file_of(profile_top + "\nfirst\n" + profile_top + "\nsecond\n");
        listing_style style = listing_style::dash;
        ASSERT_TRUE(read_style_by_heading_line(f, style));
        EXPECT_EQ(style, listing_style::box);
        ASSERT_TRUE(find_section(f, profile_section, style));
        EXPECT_EQ(next_line(f), "second\n");
    }
}

TEST(ListingStyle, EverySearchIsFalseOnceTheFileHasEnded) {
    // The text holds a title and a rule, so a search that went back to the start would find
    // something and fail the test.
    turn_file f = file_of("* FLEETS *\n----\n");
    char line[line_size];
    while (f.read_line(line, line_size)) {
    }
    listing_style style = listing_style::dash;
    EXPECT_FALSE(read_style_by_rule_line(f, style));
    EXPECT_FALSE(read_style_by_heading_line(f, style));
    for (const section_case& s : sections) {
        EXPECT_FALSE(find_section(f, s.section, listing_style::dash)) << s.name;
        EXPECT_FALSE(find_section(f, s.section, listing_style::box)) << s.name;
    }
    EXPECT_FALSE(find_line_beginning(f, "* FLEETS *", 10));
    EXPECT_FALSE(skip_to_rule_line(f));
}

// ---- the bundled samples ----

std::string sample(const std::string& dir) {
    // The path starts at the source directory, so the test does not depend on where it is run, and
    // binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, which the caller checks for.
    std::ifstream in(std::string(VANTOR_SOURCE_DIR) + "/examples/" + dir + "/empire.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ListingSamples, EverySectionIsFoundInBothStyles) {
    struct row {
        const char* dir;
        listing_style style;
    };
    const row rows[] = {{"demo", listing_style::dash}, {"demo-box", listing_style::box}};
    for (const row& r : rows) {
        const std::string text = sample(r.dir);
        ASSERT_FALSE(text.empty()) << r.dir;
        {
            turn_file f = file_of(text);
            // Starts from the opposite of the expected style, so the check below passes only if
            // the reader has set it.
            listing_style style = r.style == listing_style::dash ? listing_style::box : listing_style::dash;
            ASSERT_TRUE(read_style_by_rule_line(f, style)) << r.dir;
            EXPECT_EQ(style, r.style) << r.dir;
        }
        {
            turn_file f = file_of(text);
            listing_style style = r.style == listing_style::dash ? listing_style::box : listing_style::dash;
            ASSERT_TRUE(read_style_by_heading_line(f, style)) << r.dir;
            EXPECT_EQ(style, r.style) << r.dir;
            // Goes on in the same file without starting over, so in both samples a profile heading
            // must come after the line that decided the style.
            EXPECT_TRUE(find_section(f, profile_section, style)) << r.dir;
        }
        for (const section_case& s : sections) {
            // Each section is searched from the top of a fresh file, so the order of the sections
            // in the samples does not matter.
            turn_file f = file_of(text);
            EXPECT_TRUE(find_section(f, s.section, r.style)) << r.dir << ", " << s.name;
        }
        turn_file f = file_of(text);
        EXPECT_TRUE(find_line_beginning(f, other_empires_note, 51)) << r.dir;
    }
}

}  // namespace
}  // namespace vantor
