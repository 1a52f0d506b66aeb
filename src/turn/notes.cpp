/*
 * Turns the text of a notes file into lists and back, and answers lookups over them. parse_notes
 * keeps the raw lines and, beside them, the notes and the unread lines, each tied to its raw line
 * by a number counted from 1. The editing functions change raw line and note together, because
 * notes_bytes looks only at the lines while the lookups look only at the notes. Nothing here
 * saves: a caller loads, edits, then writes the bytes itself.
 */
#include "turn/notes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "turn/history.h"
#include "turn/records.h"
#include "turn/side_file.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

struct kind_name {
    note_kind kind;
    const char* word;
};
// Serves both ways, for kind_of and note_kind_word. A kind without a row here could not be read
// from a file and would be written out as "sector".
constexpr kind_name kind_names[] = {
    {note_kind::sector, "sector"}, {note_kind::fleet, "fleet"}, {note_kind::planet, "planet"}, {note_kind::empire, "empire"}};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A carriage return goes too, since parse_notes leaves the one of a CR LF ending in the raw line.
// The result is a view into the caller's bytes and lives no longer than they do.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (is_blank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool same_ascii_letters(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given only the start of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
           });
}

// The next word, taken off the front of s.
std::string_view take_word(std::string_view& s) {
    s = trimmed(s);
    std::size_t end = 0;
    while (end < s.size() && !is_blank(s[end])) ++end;
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    s = trimmed(s);
    return word;
}

// At most six characters, so the value fits an int before its range is checked. "12a" fails
// because from_chars stops at the "a", short of the end. value may have changed even when the
// answer is false.
bool whole_number(std::string_view s, int low, int high, int& value) {
    if (s.empty() || s.size() > 6) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

// "12,7" gives 12 and 7; a blank beside the comma is refused. The limit of 999 keeps the narrowing
// to short lossless, and x and y are set only when both halves are good.
bool sector_of(std::string_view s, short& x, short& y) {
    const std::size_t comma = s.find(',');
    int a = 0, b = 0;
    if (comma == std::string_view::npos || !whole_number(s.substr(0, comma), 1, 999, a) ||
        !whole_number(s.substr(comma + 1), 1, 999, b))
        return false;
    x = short(a);
    y = short(b);
    return true;
}

// Well-formed UTF-8, without control characters but the tab.
bool plain_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow: 0xC3 >> 5 is 6, so one; 0xE2 >> 4
        // is 14, so two. A continuation byte such as 0x80 fits no case and gives -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (c < 0x20 && c != '\t') || c == 0x7F) return false;
        if (i + std::size_t(extra) >= s.size()) return false;  // cut inside a character
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + std::size_t(k)]) >> 6) != 2) return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

// A note's key and text from what follows its kind word; the reason when they do not
// make one.
std::string read_key_and_text(note& n, std::string_view rest) {
    if (n.kind == note_kind::planet) {
        // A quoted name runs to the very next double quote; there is no escape for one inside the
        // name.
        if (!rest.empty() && rest.front() == '"') {
            const std::size_t close = rest.find('"', 1);
            if (close == std::string_view::npos) return "the planet's name has no closing quote";
            n.name = std::string(rest.substr(1, close - 1));
            rest.remove_prefix(close + 1);
            rest = trimmed(rest);
        } else {
            n.name = std::string(take_word(rest));
        }
        if (n.name.empty()) return "a planet note needs the planet's name";
    } else {
        const std::string_view key = take_word(rest);
        if (n.kind == note_kind::sector && !sector_of(key, n.x, n.y)) return "a sector note needs the sector as X,Y";
        if (n.kind == note_kind::fleet && !whole_number(key, 1, 32767, n.number))
            return "a fleet note needs the fleet's number";
        if (n.kind == note_kind::empire && !whole_number(key, 1, 999, n.number))
            return "an empire note needs the empire's number";
    }
    if (rest.empty()) return "the note has no text";
    n.text = std::string(rest);
    return "";
}

std::optional<note_kind> kind_of(std::string_view word) {
    for (const kind_name& n : kind_names)
        if (same_ascii_letters(word, n.word)) return n.kind;
    return std::nullopt;
}

template <class Match>
std::string joined_notes(const notes_file& f, Match match) {
    std::string out;
    for (const note& n : f.notes)
        if (match(n)) out += (out.empty() ? "" : "; ") + n.text;
    return out;
}

}  // namespace

const char* note_kind_word(note_kind k) {
    for (const kind_name& n : kind_names)
        if (n.kind == k) return n.word;
    return "sector";
}

std::string note_key(const note& n) {
    switch (n.kind) {
        case note_kind::sector: return std::to_string(n.x) + "," + std::to_string(n.y);
        case note_kind::planet: return n.name;
        default: return std::to_string(n.number);
    }
}

notes_file parse_notes(std::string_view bytes) {
    notes_file f;
    // A line feed at the very end adds no empty line, but "a\n\nb" gives three lines, the middle
    // one empty. Blank and comment lines are stored as well, so line numbers match the file.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        f.lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const int line = int(i) + 1;
        std::string_view rest = trimmed(f.lines[i]);
        if (rest.empty() || rest.front() == '#') continue;
        if (!plain_utf8(rest)) {
            f.unread.push_back({line, "not plain UTF-8 text"});
            continue;
        }
        const std::string_view word = take_word(rest);
        const std::optional<note_kind> kind = kind_of(word);
        if (!kind) {
            f.unread.push_back({line, "'" + std::string(word) + "' is not sector, fleet, planet or empire"});
            continue;
        }
        note n;
        n.kind = *kind;
        n.line = line;
        if (const std::string why = read_key_and_text(n, rest); !why.empty())
            f.unread.push_back({line, why});
        else
            f.notes.push_back(n);
    }
    return f;
}

std::string note_line(const note& n) {
    std::string line = note_kind_word(n.kind) + std::string(" ");
    switch (n.kind) {
        case note_kind::sector: line += std::to_string(n.x) + "," + std::to_string(n.y); break;
        case note_kind::planet:
            // Without the quotes, take_word would end a name at its first blank and the rest would
            // be read back as text.
            line += n.name.find_first_of(" \t") != std::string::npos || n.name.front() == '"' ? '"' + n.name + '"'
                                                                                                : n.name;
            break;
        default: line += std::to_string(n.number); break;
    }
    return line + " " + n.text;
}

std::optional<note> note_from_words(const std::vector<std::string>& words, std::string& problem) {
    if (words.size() < 3) {
        problem = "give KIND WHAT TEXT: sector X,Y, fleet N, planet NAME or empire N, then the note";
        return std::nullopt;
    }
    const std::optional<note_kind> kind = kind_of(words[0]);
    if (!kind) {
        problem = "'" + words[0] + "' is not sector, fleet, planet or empire";
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 2; i < words.size(); ++i) text += (i > 2 ? " " : "") + words[i];
    note n;
    n.kind = *kind;
    // The note becomes one raw line, so a line break inside it would split it when the file is
    // read again. plain_utf8 refuses that with the other control characters; the tab it lets
    // through is refused apart in the text.
    if (words[1].find('"') != std::string::npos || !plain_utf8(words[1]) || !plain_utf8(text) ||
        text.find('\t') != std::string::npos) {
        problem = "the note must be plain text on one line, and a planet's name without double quotes";
        return std::nullopt;
    }
    if (n.kind == note_kind::planet) {
        // The word is the whole name, blanks included, so it does not go through
        // read_key_and_text, which would cut an unquoted Sarniaris Hold after its first part.
        n.name = std::string(trimmed(words[1]));
        problem = n.name.empty() ? "a planet note needs the planet's name" : "";
        text = std::string(trimmed(text));
        if (problem.empty() && text.empty()) problem = "the note has no text";
        n.text = text;
    } else {
        problem = read_key_and_text(n, words[1] + " " + text);
    }
    if (!problem.empty()) return std::nullopt;
    return n;
}

void add_note(notes_file& f, const note& n) {
    // A file whose lines end in CR LF gets its new line in the same style.
    const bool crlf = !f.lines.empty() && !f.lines.front().empty() && f.lines.front().back() == '\r';
    note added = n;
    added.line = int(f.lines.size()) + 1;
    f.lines.push_back(note_line(n) + (crlf ? "\r" : ""));
    f.notes.push_back(added);
}

bool edit_note(notes_file& f, int number, const note& n) {
    if (number < 1 || number > int(f.notes.size())) return false;
    note& old = f.notes[std::size_t(number) - 1];
    std::string& line = f.lines[std::size_t(old.line) - 1];
    const bool crlf = !line.empty() && line.back() == '\r';
    line = note_line(n) + (crlf ? "\r" : "");
    // n brings a line number of its own, 0 when it comes from note_from_words. The old one is
    // carried over, or later edits and removals would reach the wrong line.
    const int at = old.line;
    old = n;
    old.line = at;
    return true;
}

bool remove_note(notes_file& f, int number) {
    if (number < 1 || number > int(f.notes.size())) return false;
    const int line = f.notes[std::size_t(number) - 1].line;
    f.lines.erase(f.lines.begin() + (line - 1));
    f.notes.erase(f.notes.begin() + (number - 1));
    for (note& n : f.notes)
        if (n.line > line) --n.line;
    for (unread_line& u : f.unread)
        if (u.line > line) --u.line;
    return true;
}

// A last line that had no line feed gains one here; carriage returns are still in the lines and go
// out unchanged.
std::string notes_bytes(const notes_file& f) {
    std::string bytes;
    for (const std::string& line : f.lines) bytes += line + "\n";
    return bytes;
}

loaded_notes load_notes(const std::string& path) {
    loaded_notes r;
    r.path = path;
    if (const std::optional<std::string> bytes = read_side_file(path, r.problem)) r.file = parse_notes(*bytes);
    return r;
}

void say_notes_problems(const loaded_notes& notes, std::ostream& err) {
    if (!notes.problem.empty()) err << "vantor: " << notes.problem << "\n";
    for (const unread_line& u : notes.file.unread)
        err << "vantor: " << notes.path << ":" << u.line << ": " << u.why << " (kept as it is)\n";
}

std::string notes_path_for(const std::string& folder) {
    const fs::path here = fs::path(folder).lexically_normal();
    // "." and "turn/" have no file name of their own: their parent is one step further up.
    std::error_code ec;
    // Serves to find the parent, which a relative path of one name does not show. A lone folder's
    // answer is built from here instead, so a relative folder gives a relative path.
    fs::path absolute = fs::absolute(here, ec).lexically_normal();
    if (!absolute.has_filename()) absolute = absolute.parent_path();
    const fs::path parent = absolute.parent_path();
    if (is_turn_folder(folder) && is_history_folder(parent.string())) return (parent / notes_file_name).string();
    return (here / notes_file_name).string();
}

std::string notes_of_sector(const notes_file& f, short x, short y) {
    return joined_notes(f, [&](const note& n) { return n.kind == note_kind::sector && n.x == x && n.y == y; });
}

std::string notes_of_fleet(const notes_file& f, int number) {
    return joined_notes(f, [&](const note& n) { return n.kind == note_kind::fleet && n.number == number; });
}

std::string notes_of_planet(const notes_file& f, std::string_view cp437_name) {
    return joined_notes(f, [&](const note& n) { return note_names_planet(n, cp437_name); });
}

bool note_names_planet(const note& n, std::string_view cp437_name) {
    // The trim comes before the conversion, which would turn a carriage return into a glyph that
    // trimmed no longer recognises.
    return n.kind == note_kind::planet && same_ascii_letters(n.name, cp437_to_utf8(trimmed(cp437_name)));
}

std::string notes_of_empire(const notes_file& f, int number) {
    return joined_notes(f, [&](const note& n) { return n.kind == note_kind::empire && n.number == number; });
}

std::string first_words(std::string_view text, std::size_t words) {
    std::string out;
    std::size_t count = 0;
    std::string_view rest = trimmed(text);
    while (!rest.empty()) {
        const std::string_view word = take_word(rest);
        // Tested only once a further word has been found, so a text of just the allowed length
        // gets no ellipsis. With a limit of 2, "staging base for" gives "staging base…".
        if (count == words) return out + "\u2026";
        out += (count ? " " : "") + std::string(word);
        ++count;
    }
    return out;
}

}  // namespace vantor
