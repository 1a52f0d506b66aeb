// The player's notes: the lines the file may hold, what a rewrite keeps, and the
// note command on a history folder and a lone turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"
#include "support/turn_fixture.h"
#include "turn/notes.h"

namespace vantor::test {
namespace {

// The table is parsed as one file and then walked with two cursors, one for the notes and one for
// the unread lines, so each row has to turn up in the right list, in file order and under its own
// line number.
TEST(Notes, EachLineIsANoteACommentABlankOrKeptWithItsReason) {
    struct row {
        const char* line;
        const char* why;  // "" for a note
    };
    // The first six rows are the notes, so their index in f.notes equals their row: notes[1] is
    // the padded Sector line and notes[4] the quoted planet. A row inserted before them shifts the
    // checks at the end of the test.
    const row rows[] = {
        {"sector 12,7 staging base", ""},
        {"  Sector 3,45   two words  ", ""},
        {"fleet 212 escort for the colony ships", ""},
        {"planet Sarniaris home", ""},
        {"planet \"Sarniaris Hold\" keep 40 armies", ""},
        {"empire 5 promised a truce", ""},
        {"sector 12 staging", "a sector note needs the sector as X,Y"},
        {"sector 0,7 off the map", "a sector note needs the sector as X,Y"},
        {"fleet twelve escort", "a fleet note needs the fleet's number"},
        {"empire 5", "the note has no text"},
        {"planet \"Sarniaris Hold keep", "the planet's name has no closing quote"},
        {"star 4,4 bright", "'star' is not sector, fleet, planet or empire"},
        {"sector 1,1 \xff\xfe", "not plain UTF-8 text"},
    };
    std::string bytes = "# my notes\n\n";
    for (const row& r : rows) bytes += std::string(r.line) + "\n";
    const notes_file f = parse_notes(bytes);
    ASSERT_EQ(f.lines.size(), std::size(rows) + 2);
    std::size_t note_at = 0, unread_at = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const int line = int(i) + 3;
        if (*rows[i].why) {
            ASSERT_LT(unread_at, f.unread.size()) << rows[i].line;
            EXPECT_EQ(f.unread[unread_at].line, line) << rows[i].line;
            EXPECT_EQ(f.unread[unread_at++].why, rows[i].why) << rows[i].line;
        } else {
            ASSERT_LT(note_at, f.notes.size()) << rows[i].line;
            EXPECT_EQ(f.notes[note_at++].line, line) << rows[i].line;
        }
    }
    // Both cursors have to end at the size of their list, which rules out extra entries.
    EXPECT_EQ(note_at, f.notes.size());
    EXPECT_EQ(unread_at, f.unread.size());
    EXPECT_EQ(f.notes[1].x, 3);
    EXPECT_EQ(f.notes[1].y, 45);
    EXPECT_EQ(f.notes[1].text, "two words");
    EXPECT_EQ(f.notes[4].name, "Sarniaris Hold");
    EXPECT_EQ(f.notes[4].text, "keep 40 armies");
    EXPECT_EQ(notes_of_sector(f, 12, 7), "staging base");
    EXPECT_EQ(notes_of_fleet(f, 212), "escort for the colony ships");
    // The lookup ignores case and trailing blanks: a padded name in capitals still finds the note.
    EXPECT_EQ(notes_of_planet(f, "SARNIARIS HOLD      "), "keep 40 armies");
    EXPECT_EQ(notes_of_empire(f, 5), "promised a truce");
    EXPECT_EQ(notes_of_empire(f, 6), "");
}

TEST(Notes, ARewriteKeepsCommentsOrderUnreadLinesAndLineEnds) {
    notes_file f = parse_notes("# staging\r\nsector 1,2 a\r\nnot a note\r\nfleet 3 b\r\n");
    std::string problem;
    const std::optional<note> n = note_from_words({"planet", "Sarniaris Hold", "home", "world"}, problem);
    ASSERT_TRUE(n) << problem;
    // The new note goes to the end, after the sector and the fleet, so it is number 3 for the
    // moment.
    add_note(f, *n);
    // Numbers start at 1 and count notes only. With the sector gone the fleet is 1 and the planet
    // 2, so removing or editing number 3 has to fail from here on.
    ASSERT_TRUE(remove_note(f, 1));
    EXPECT_FALSE(remove_note(f, 3));
    const std::optional<note> edited = note_from_words({"fleet", "3", "escort"}, problem);
    ASSERT_TRUE(edited && edit_note(f, 1, *edited));
    EXPECT_FALSE(edit_note(f, 3, *edited));
    // The added line ends in CR LF like the lines that were read, and the name with a blank in it
    // is written in quotes so that it parses back as one name.
    EXPECT_EQ(notes_bytes(f), "# staging\r\nnot a note\r\nfleet 3 escort\r\nplanet \"Sarniaris Hold\" home world\r\n");
    const notes_file again = parse_notes(notes_bytes(f));
    ASSERT_EQ(again.notes.size(), 2u);
    EXPECT_EQ(again.notes[1].name, "Sarniaris Hold");
    EXPECT_EQ(again.unread.at(0).line, 2);
}

TEST(Notes, WordsThatMakeNoNote) {
    std::string problem;
    // In turn: no text, an unknown kind, a quote inside the name, a line break in the text, a
    // negative number. The failure message prints words[1], so a case needs at least two words.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"sector", "12,7"}, {"moon", "1", "x"}, {"planet", "A\"B", "x"},
          {"sector", "12,7", "two\nlines"}, {"fleet", "-3", "x"}}) {
        EXPECT_FALSE(note_from_words(words, problem)) << words[0] << " " << words[1];
        EXPECT_FALSE(problem.empty());
    }
}

TEST(NoteCommand, AddListRemoveOnAHistoryAndItsTurns) {
    temp_dir dir;
    write_turn(base_turn(), dir.path() + "/h/t1");
    write_turn(base_turn(), dir.path() + "/h/t2");
    EXPECT_EQ(run_binary("note h add sector 12,7 'staging base'", dir.path()).status, 0);
    EXPECT_EQ(run_binary("note h/t2 add empire 5 truce", dir.path()).status, 0);  // the history's file
    dir.write("h/vantor-notes.txt", dir.read("h/vantor-notes.txt") + "# mine\nwrong line\n");
    const binary_run list = run_binary("note h list --format csv", dir.path());
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "number,kind,key,text,line\n1,\"sector\",\"12,7\",\"staging base\",1\n"
                        "2,\"empire\",\"5\",\"truce\",2\n");
    // An unread line is reported on the error stream and does not fail the command: the status
    // above is still 0 and the CSV holds the notes alone.
    EXPECT_NE(list.err.find("vantor-notes.txt:4: 'wrong' is not sector, fleet, planet or empire (kept as it is)"),
              std::string::npos)
        << list.err;
    EXPECT_EQ(run_binary("note h remove 1", dir.path()).status, 0);
    EXPECT_EQ(dir.read("h/vantor-notes.txt"), "empire 5 truce\n# mine\nwrong line\n");
    // A number beyond the last note, a sector not given as X,Y, a folder that does not exist, and
    // no action at all. The file is compared again after the loop, since a refused command must
    // not touch it.
    for (const std::string& args : {std::string("note h remove 5"), std::string("note h add sector x y"),
                                    std::string("note /no/such list"), std::string("note h")}) {
        const binary_run r = run_binary(args, dir.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    EXPECT_EQ(dir.read("h/vantor-notes.txt"), "empire 5 truce\n# mine\nwrong line\n");
    // "." inside a turn of the history is that turn: the history's file again
    EXPECT_EQ(run_binary("note . add fleet 3 from inside", dir.path() + "/h/t1").status, 0);
    EXPECT_EQ(dir.read("h/vantor-notes.txt"), "empire 5 truce\n# mine\nwrong line\nfleet 3 from inside\n");
    // Both turns were named in a command, one by path and one by ".", and neither may get a notes
    // file of its own.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/h/t1/vantor-notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/h/t2/vantor-notes.txt"));
}

}  // namespace
}  // namespace vantor::test
