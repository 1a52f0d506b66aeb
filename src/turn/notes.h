#pragma once
// The player's notes: one plain UTF-8 text file, vantor-notes.txt, at the root of a
// history folder (or in a lone turn folder), one note a line:
//   sector 12,7 staging base
//   fleet 212 escort for the colony ships
//   planet Sarniaris "home, keep 40 armies"      (a name with blanks in double quotes:
//   planet "Sarniaris Hold" home)
//   empire 5 promised a truce in 2690
// '#' starts a comment line; blank lines are kept. The program's own screens never
// read it: the notes live beside them, in the commands, the report and the page.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

constexpr const char* notes_file_name = "vantor-notes.txt";

enum class note_kind { sector, fleet, planet, empire };

struct note {
    note_kind kind = note_kind::sector;
    short x = 0, y = 0;  // sector
    int number = 0;      // fleet or empire
    std::string name;    // planet, UTF-8
    std::string text;    // UTF-8
    int line = 0;        // its line in the file, from 1
};

// A line that is neither a note, a comment nor blank: kept as it is, said with its line.
struct unread_line {
    int line = 0;
    std::string why;
};

struct notes_file {
    std::vector<std::string> lines;  // every line as the file holds it, without its line end
    std::vector<note> notes;         // in file order; note N of the commands is notes[N - 1]
    std::vector<unread_line> unread;
};

notes_file parse_notes(std::string_view bytes);

// The kind as the file writes it ("sector") and what the note is on ("12,7", "212",
// the planet's name).
const char* note_kind_word(note_kind k);
std::string note_key(const note& n);

// A note's line as the file writes it ("sector 12,7 staging base").
std::string note_line(const note& n);

// The note from the words of `vantor note DIR add KIND WHAT TEXT...`; nothing, with
// the reason in problem, when they do not make one.
std::optional<note> note_from_words(const std::vector<std::string>& words, std::string& problem);

// A note added at the end, note N (from 1) replaced by n on its own line, or note N
// removed; every other line stays as it was.
void add_note(notes_file& f, const note& n);
bool edit_note(notes_file& f, int number, const note& n);
bool remove_note(notes_file& f, int number);

// The file's bytes: its lines, each ended by a line feed.
std::string notes_bytes(const notes_file& f);

// A notes file as read from where it lives. A missing file has no notes and no
// problem; one that is there but is no regular file or cannot be read has a problem.
struct loaded_notes {
    std::string path;
    std::string problem;  // "" when read (or missing)
    notes_file file;
};
loaded_notes load_notes(const std::string& path);

// The problem and the unread lines on err, each with the file and its line, as the
// note command says them ("vantor: PATH:3: the note has no text (kept as it is)").
void say_notes_problems(const loaded_notes& notes, std::ostream& err);

// Where the notes of a folder live: the history folder's root for a turn of a history
// (its parent, when that is a history folder), otherwise the folder itself.
std::string notes_path_for(const std::string& folder);

// What the notes say of a thing, joined by "; ". Planet names are compared as the
// files write them (code page 437 turned into UTF-8).
std::string notes_of_sector(const notes_file& f, short x, short y);
std::string notes_of_fleet(const notes_file& f, int number);
std::string notes_of_planet(const notes_file& f, std::string_view cp437_name);
std::string notes_of_empire(const notes_file& f, int number);
// Whether a note is one of the planet of that name (as notes_of_planet compares them).
bool note_names_planet(const note& n, std::string_view cp437_name);

// The first few words of a text, for a short line ("staging base for the…").
std::string first_words(std::string_view text, std::size_t words);

}  // namespace vantor
