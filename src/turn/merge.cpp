/*
 * Merges several planet lists into one text in the first list's layout, and writes and reads a CSV
 * ledger of the result. merge_planet_files reads each source into rows, lets merger join the rows
 * that stand for one planet and keep the newest, sorts the planets by cell, then fills the ledger
 * and hands the rows to write_planet_file. layout_of takes the first source apart so that its
 * headings and page breaks can be set around the new rows. The ledger refers to sources by index,
 * so merging and writing it need the same list in the same order.
 */
#include "turn/merge.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <ostream>
#include <tuple>
#include <utility>

#include "data/turn_file.h"
#include "turn/records.h"

namespace vantor {

namespace {

// A whole row of the standard layout reaches its "Year scout" column (73 to 76).
constexpr std::size_t whole_row_length = 77;

// The file's lines as text mode reads them: up to a Ctrl-Z, CR LF or LF ends a line.
struct raw_lines {
    std::vector<std::string> lines;
    bool last_has_end = true;  // the last line ends with a line end
    bool crlf = false;
};

// A line end at the very end of the text adds no empty line: "a\nb\n" gives two lines with
// last_has_end true, "a\nb" gives two with it false. Empty text gives no lines and leaves
// last_has_end true. One CR LF anywhere sets crlf for the whole file.
raw_lines split_lines(const std::string& bytes) {
    raw_lines r;
    const std::string text = bytes.substr(0, bytes.find('\x1a'));
    r.crlf = text.find("\r\n") != std::string::npos;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        r.lines.push_back(std::move(line));
        if (end == std::string::npos) {
            r.last_has_end = false;
            break;
        }
        at = end + 1;
    }
    return r;
}

char first_non_blank(const std::string& line) {
    const std::size_t at = line.find_first_not_of(' ');
    return at == std::string::npos ? '\0' : line[at];
}

// Blanks may stand before the first digit, since planet_row_text pads X to two places, as in "
// 5,12". A blank line yields '\0', which is no digit.
bool is_row_line(const std::string& line) { return std::isdigit(static_cast<unsigned char>(first_non_blank(line))); }

// Takes one to four digits and nothing else, so the largest value, 9999, fits a short; "----" and
// an empty word give -1.
short year_in(const std::string& word) {
    if (word.empty() || word.size() > 4 || !std::all_of(word.begin(), word.end(), ::isdigit)) return -1;
    return short(std::stoi(word));
}

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos; at = text.find_first_not_of(' ', at)) {
        const std::size_t end = text.find(' ', at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // With no blank after the last word, end is npos and the next search from there ends the
        // loop.
        at = end;
    }
    return words;
}

bool unnamed(const std::string& name) { return name.empty() || name == "Unknown"; }

// A mark other than 0 stands in the production's place, so the values count only when both rows
// have none.
bool differs(const planet_row& a, const planet_row& b) {
    return a.owner != b.owner || a.empire != b.empire || a.production.mark != b.production.mark ||
           (a.production.mark == 0 && a.production.value != b.production.value);
}

struct offered_row {
    planet_row row;
    int source = 0;
    short seen = -1, scout = -1;
};

offered_row offer_of(planet_row row, int source) {
    offered_row o{std::move(row), source, -1, -1};
    // Read from o.row, because row has been moved out of by now.
    o.seen = year_seen(o.row);
    o.scout = year_scout(o.row);
    return o;
}

// Compares the year seen first and the year scouted only when those are equal: (12, 3) beats (11,
// 12). A missing year is -1 and loses to any year. Equal pairs are not newer, which is how the
// earlier source keeps its row.
bool newer(const offered_row& a, const offered_row& b) {
    return std::pair(a.seen, a.scout) > std::pair(b.seen, b.scout);
}

// One planet of the merged file: the row written and the rows it won over.
struct known_planet {
    offered_row best;
    std::string name;  // the name any file gave it; empty while every file says "Unknown"
    std::vector<offered_row> beaten;
    std::vector<bool> matched;  // per source: a row of that file is this planet
};

using cell_key = std::pair<short, short>;

struct merger {
    std::vector<known_planet> planets;
    // Indices into planets, which stay good when that vector grows and moves its elements.
    std::map<cell_key, std::vector<int>> cells;
    std::size_t sources = 0;

    // The planet of the cell a row stands for: the one of its name, else one no file
    // has named yet; an "Unknown" row is one of those the file did not name, unnamed first.
    int planet_for(const offered_row& o) {
        std::vector<int>& here = cells[{o.row.x, o.row.y}];
        const bool named = !unnamed(o.row.name);
        // Searches the cell in the order its planets were found and passes over those this source
        // has already matched. Two rows of one file therefore stay two planets, even with equal
        // names.
        auto free_with = [&](auto fits) -> int {
            for (const int i : here)
                if (!planets[std::size_t(i)].matched[std::size_t(o.source)] && fits(planets[std::size_t(i)])) return i;
            return -1;
        };
        int i = named ? free_with([&](const known_planet& p) { return p.name == o.row.name; }) : -1;
        // A named row may claim a planet without a name, and add then gives it that name. With
        // "Rigel" and an unnamed planet in the cell, a row "Vega" takes the unnamed one; a further
        // row "Deneb" of the same file finds none that fits and starts a planet.
        if (i < 0) i = free_with([](const known_planet& p) { return p.name.empty(); });
        // An "Unknown" row settles for a planet known by name, so that a file which lacks the name
        // adds no second planet.
        if (i < 0 && !named) i = free_with([](const known_planet&) { return true; });
        if (i < 0) {
            // The row is the best one from the start. The matched flags are sized from sources,
            // which must be set before the first row is added, or marking the source would fall
            // outside them.
            planets.push_back({o, "", {}, std::vector<bool>(sources, false)});
            i = int(planets.size()) - 1;
            here.push_back(i);
            planets.back().matched[std::size_t(o.source)] = true;
            if (named) planets.back().name = o.row.name;
            return -1;  // a new planet: nothing to compare
        }
        return i;
    }

    void add(const offered_row& o) {
        const int i = planet_for(o);
        if (i < 0) return;
        known_planet& p = planets[std::size_t(i)];
        p.matched[std::size_t(o.source)] = true;
        if (p.name.empty() && !unnamed(o.row.name)) p.name = o.row.name;
        // Whichever row loses goes to beaten, from which the ledger is filled.
        if (newer(o, p.best)) {
            p.beaten.push_back(std::move(p.best));
            p.best = o;
        } else {
            p.beaten.push_back(o);
        }
    }

    // A file's rows; an ally's named ones of a cell before its "Unknown" ones. The first
    // file's stay in its order, which the merged file keeps within a cell.
    void add_source(std::vector<offered_row> rows, bool first) {
        auto named_first = [](const offered_row& a, const offered_row& b) {
            return std::tuple(a.row.x, a.row.y, unnamed(a.row.name)) < std::tuple(b.row.x, b.row.y, unnamed(b.row.name));
        };
        // Names go first because an "Unknown" row can take a named planet. If a second file listed
        // "Unknown" and then "Rigel" for a cell where only Rigel is known, the first row would
        // claim Rigel and the second would start a duplicate. The first file needs no such order:
        // the planets are all matched by itself, so each of its rows starts a new one.
        if (!first) std::stable_sort(rows.begin(), rows.end(), named_first);
        for (const offered_row& o : rows) add(o);
    }
};

// Rows with the same year seen but another owner or production conflict, whatever their scout
// years; with no year seen on either side they count as older instead. A row that agrees in all
// but an earlier scout year is older too.
const char* status_against(const offered_row& lost, const offered_row& kept) {
    if (lost.seen == kept.seen && lost.seen >= 0 && differs(lost.row, kept.row)) return "conflict";
    if (lost.seen == kept.seen && lost.scout == kept.scout && !differs(lost.row, kept.row)) return "same";
    return "older";
}

// The shortest row line of a file's list; the standard row's length when there is none.
// A last line without a line end that is shorter than every other row is a row the
// file was cut in.
std::size_t shortest_row(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
    std::size_t shortest = whole_row_length;
    bool any = false;
    for (; from != to; ++from)
        if (is_row_line(*from)) {
            // The flag keeps the default out of the minimum: a list whose rows are all 80 long
            // gives 80, not 77.
            shortest = any ? std::min(shortest, from->size()) : from->size();
            any = true;
        }
    return shortest;
}

// The painted rows of one file, less a last row the file ends in the middle of.
std::vector<offered_row> rows_of(const merge_source& s, int source, merge_result& result) {
    turn_file file;
    file.open_bytes(s.bytes);
    std::vector<offered_row> rows;
    for (planet_row& r : read_painted_rows(file)) rows.push_back(offer_of(std::move(r), source));
    const raw_lines raw = split_lines(s.bytes);
    // Text that closes with a line end counts as whole; only a last line left open can be a cut
    // row.
    if (raw.last_has_end || raw.lines.empty()) return rows;
    const std::string& last = raw.lines.back();
    const auto marker = std::find_if(raw.lines.begin(), raw.lines.end() - 1, [](const std::string& l) { return !l.empty() && l[0] == '('; });
    // The order of the tests matters: marker + 1 is a valid start only once a marker was found
    // before the last line. A last row as long as the shortest other row counts as whole, since a
    // file may simply lack its last line end.
    if (marker == raw.lines.end() - 1 || !is_row_line(last) || last.size() >= shortest_row(marker + 1, raw.lines.end() - 1))
        return rows;
    merge_entry cut;
    cut.status = "cut";
    cut.source = source;
    cut.line = int(raw.lines.size());
    // Numbers the line does not reach keep their defaults: "12," sets X alone.
    std::sscanf(last.c_str(), "%hd , %hd", &cut.row.x, &cut.row.y);
    // read_painted_rows may have taken the cut line as a row. It did when the cell agrees and an
    // owner mark stands at column 29 or later, counted from 0, where planet_row_text puts the
    // owner (7 for the cell, 22 for the name). Without a mark, the last row read is another planet
    // of the same cell and stays.
    if (!rows.empty() && rows.back().row.x == cut.row.x && rows.back().row.y == cut.row.y &&
        last.find_first_of("?#N", std::min<std::size_t>(last.size(), 29)) != std::string::npos) {
        cut.row = rows.back().row;
        // Taken out of the rows so that half a row cannot win over a whole one.
        rows.pop_back();
    }
    result.ledger.push_back(cut);
    result.problems.push_back(s.folder + "/planet.txt ends in the middle of a row at line " + std::to_string(cut.line) +
                              ": its whole rows only are merged");
    return rows;
}

// ---- the first file's layout

// A section of rows (the name index, the list by coordinates): how many rows a page
// holds (0: one page) and the page-break lines before pages 2, 3, ...
struct paging {
    std::size_t per_page = 0;
    std::vector<std::vector<std::string>> breaks;
};

struct layout {
    std::vector<std::string> prefix;  // title lines and headings before the name index
    bool has_index = false;
    paging index;
    std::vector<std::string> suffix;  // after the index, up to and including the row-list marker
    paging listing;
    std::vector<std::string> tail;    // after the row list
    bool crlf = false, final_end = true;
};

// Runs of rows from `from`, page breaks between them; returns where the rows end.
std::size_t read_paging(const std::vector<std::string>& lines, std::size_t from, std::size_t to, paging& p,
                        bool breaks_start_with_m) {
    // Two kinds of section are read. In the row list a break is a line starting with M and up to
    // three lines after it, and any other text ends the list. In the name index a break is
    // whatever stands between two rows, and lines with no row after them end the section. An index
    // of 40 rows, three heading lines and 12 rows gives per_page 40 and one break of three lines.
    std::size_t run = 0, i = from;
    bool first_run = true;
    std::size_t last_row_end = from;
    while (i < to) {
        if (is_row_line(lines[i])) {
            ++run;
            last_row_end = ++i;
            continue;
        }
        // Blank lines between the rows of the list are dropped and do not end it.
        if (lines[i].empty() && breaks_start_with_m) {
            ++i;
            continue;
        }
        std::size_t next = i;
        if (breaks_start_with_m) {
            if (first_non_blank(lines[i]) != 'M') break;
            next = std::min(to, i + 4);
        } else {
            while (next < to && !is_row_line(lines[next])) ++next;
            if (next == to) break;
        }
        // The rows before the first break set the page length; the last page may be short and must
        // not set it.
        if (first_run) p.per_page = run;
        first_run = false;
        p.breaks.emplace_back(lines.begin() + long(i), lines.begin() + long(next));
        i = next;
    }
    // The end of the last row, not i, so that blank lines passed over after it are left to the
    // caller.
    return last_row_end;
}

layout layout_of(const std::string& bytes) {
    const raw_lines raw = split_lines(bytes);
    const std::vector<std::string>& lines = raw.lines;
    layout l;
    l.crlf = raw.crlf;
    l.final_end = raw.last_has_end;
    const auto marker = std::find_if(lines.begin(), lines.end(), [](const std::string& s) { return !s.empty() && s[0] == '('; });
    // Without a marker m is the line count: the whole text is then searched for the index, and the
    // list section stays empty.
    const std::size_t m = std::size_t(marker - lines.begin());
    std::size_t first_row = 0;
    while (first_row < m && !is_row_line(lines[first_row])) ++first_row;
    std::size_t after_index = first_row;
    if (first_row < m) {
        l.has_index = true;
        after_index = read_paging(lines, first_row, m, l.index, false);
    }
    // With no index first_row is m, so everything above the marker becomes the prefix and the
    // suffix holds the marker alone.
    l.prefix.assign(lines.begin(), lines.begin() + long(first_row));
    l.suffix.assign(lines.begin() + long(after_index), lines.begin() + long(std::min(m + 1, lines.size())));
    // A first file without a marker gets one, since rows_of and this function find the row list by
    // it.
    if (m == lines.size()) l.suffix.push_back("(sorted by X, then by Y)");
    const std::size_t rows_end = m < lines.size() ? read_paging(lines, m + 1, lines.size(), l.listing, true) : m;
    std::size_t t = rows_end;
    while (t < lines.size() && (lines[t].empty() || is_row_line(lines[t]))) ++t;  // a cut last row is not tail
    l.tail.assign(lines.begin() + long(std::min(t, lines.size())), lines.end());
    return l;
}

// "page N" in a page-break line, for a page the first file did not have; a line that
// was centred stays centred.
std::string renumbered(const std::string& line, int from, int to) {
    const std::string old_word = "page " + std::to_string(from);
    const std::size_t at = line.find(old_word);
    // A digit after the match means another number: a search for "page 2" must leave "page 23"
    // alone.
    if (at == std::string::npos || (at + old_word.size() < line.size() && std::isdigit(static_cast<unsigned char>(line[at + old_word.size()]))))
        return line;
    std::string text = line.substr(0, at) + "page " + std::to_string(to) + line.substr(at + old_word.size());
    const std::size_t lead = line.find_first_not_of(' ');
    if (lead == 0 || lead == std::string::npos) return text;
    // The width the line was centred in, rounded up to an even number. "page 9" after 35 blanks
    // gives 70 + 6 = 76; "page 10" is then set after (76 - 7) / 2 = 34 blanks.
    const std::size_t width = (2 * lead + (line.size() - lead) + 1) / 2 * 2;
    const std::string body = text.substr(lead);
    return std::string(width > body.size() ? (width - body.size()) / 2 : 0, ' ') + body;
}

std::vector<std::string> page_break(const paging& p, std::size_t page) {
    // breaks[0] stands before page 2. A page past the last stored break gets a copy of that one:
    // with two breaks the last belongs to page 3, and page 5 reuses it with the 3 changed to 5.
    // This needs page 2 or later and at least one break, which add_pages sees to.
    if (page - 2 < p.breaks.size()) return p.breaks[page - 2];
    std::vector<std::string> block;
    for (const std::string& line : p.breaks.back()) block.push_back(renumbered(line, int(p.breaks.size()) + 1, int(page)));
    return block;
}

void add_pages(std::vector<std::string>& out, const std::vector<std::string>& rows, const paging& p) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A break goes before a row, so a last page that is just full has none behind it. With 40
        // rows a page, row index 40 opens page 40 / 40 + 1 = 2. The test of per_page also keeps
        // the remainder from dividing by zero.
        if (p.per_page > 0 && !p.breaks.empty() && i > 0 && i % p.per_page == 0) {
            const std::vector<std::string> block = page_break(p, i / p.per_page + 1);
            out.insert(out.end(), block.begin(), block.end());
        }
        out.push_back(rows[i]);
    }
}

// The numbers of a line replaced in order, the rest of it kept; only when it holds as
// many numbers as given.
std::string with_numbers(const std::string& line, const std::vector<int>& numbers) {
    // "known: 9 yours: 2" with 10 and 3 becomes "known: 10 yours: 3"; with 10 alone the line comes
    // back as it was, since a partly replaced summary would mix old and new counts.
    std::string out;
    std::size_t n = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            out += line[i++];
            continue;
        }
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (n >= numbers.size()) return line;
        out += std::to_string(numbers[n++]);
    }
    return n == numbers.size() ? out : line;
}

struct owner_counts {
    int known = 0, yours = 0, others = 0, no_owner = 0, unknown = 0;
};

owner_counts count_owners(const std::vector<const planet_row*>& rows, short my_empire) {
    owner_counts c;
    for (const planet_row* r : rows) {
        ++c.known;
        // With my_empire 0, a row of empire 1 or above counts among the others.
        if (r->owner == '#') ++(r->empire == my_empire ? c.yours : c.others);
        else if (r->owner == 'N') ++c.no_owner;
        else ++c.unknown;
    }
    return c;
}

// The largest sizing count that still chooses a map of n cells a side; -1 for the largest.
int most_rows_counted(int n) {
    switch (n) {
        case 18: return 44 + 1;
        case 27: return 79 + 1;
        case 36: return 124 + 1;
        // This also covers sizes not listed; write_planet_file then leaves the index whole.
        default: return -1;
    }
}

// The sources and the text just written go through the same reader, so their sizes can be
// compared.
int map_size_of(const std::string& bytes) {
    turn_file file;
    file.open_bytes(bytes);
    return map_geometry_of(file).n;
}

std::string joined(const std::vector<std::string>& lines, const layout& l) {
    const char* eol = l.crlf ? "\r\n" : "\n";
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // Only the last line may go without an end, as in the first file.
        if (i + 1 < lines.size() || l.final_end) out += eol;
    }
    return out;
}

// The file: the first file's head with the name index of every planet, the summary
// counted again, the rows by cell, the first file's page breaks and its last lines.
// When the whole index would size the map larger than any of the files does, the
// names past that count follow the line that ends the count.
std::string write_planet_file(const layout& l, const std::vector<const planet_row*>& by_cell, short my_empire,
                              int map_size) {
    std::vector<const planet_row*> by_name = by_cell;
    std::stable_sort(by_name.begin(), by_name.end(), [](const planet_row* a, const planet_row* b) {
        return std::tie(a->name, a->x, a->y) < std::tie(b->name, b->x, b->y);
    });
    std::vector<std::string> cell_rows, name_rows;
    for (const planet_row* r : by_cell) cell_rows.push_back(planet_row_text(*r));
    for (const planet_row* r : by_name) name_rows.push_back(planet_row_text(*r));
    const owner_counts c = count_owners(by_cell, my_empire);
    // The line that ends the count is the first of the suffix with P as its second character.
    // Without one the index cannot be split.
    const auto stop = std::find_if(l.suffix.begin(), l.suffix.end(), [](const std::string& s) { return s.size() > 1 && s[1] == 'P'; });
    // Sets the first counted names into the paged index and the others, unpaged, after the stop
    // line. When counted is the number of names, that second part is empty.
    auto build = [&](std::size_t counted) {
        std::vector<std::string> out = l.prefix;
        const std::vector<std::string> first(name_rows.begin(), name_rows.begin() + long(counted));
        if (l.has_index) add_pages(out, first, l.index);
        for (auto s = l.suffix.begin(); s != l.suffix.end(); ++s) {
            // The line must hold exactly five numbers, in this order; with another count of
            // numbers the old line stays.
            out.push_back(s->find("known:") != std::string::npos
                              ? with_numbers(*s, {c.known, c.yours, c.others, c.no_owner, c.unknown})
                              : *s);
            if (s == stop && l.has_index) out.insert(out.end(), name_rows.begin() + long(counted), name_rows.end());
        }
        add_pages(out, cell_rows, l.listing);
        for (const std::string& t : l.tail)
            out.push_back(t.find("planets") != std::string::npos ? with_numbers(t, {c.known}) : t);
        return joined(out, l);
    };
    std::string text = build(name_rows.size());
    const int most = most_rows_counted(map_size);
    // The size is measured on the finished text, so the index is split only when it does enlarge
    // the map. With the largest source at 18 and 60 names, 45 stay in the index and 15 follow the
    // stop line. The last test keeps counted within name_rows.
    if (stop != l.suffix.end() && most >= 0 && map_size_of(text) > map_size && std::size_t(most) < name_rows.size())
        text = build(std::size_t(most));
    return text;
}

}  // namespace

std::string planet_file_game(const std::string& bytes) {
    for (const std::string& line : split_lines(bytes).lines) {
        // The first line that is not blank decides; without " --" in it the result is empty,
        // whatever follows. "  Red  sun -- 1" gives "RED SUN".
        if (first_non_blank(line) == '\0') continue;
        const std::string title = line.substr(0, line.find(" --"));
        std::string game;
        for (const std::string& w : words_of(title)) {
            if (!game.empty()) game += ' ';
            for (const char ch : w) game += char(std::toupper(static_cast<unsigned char>(ch)));
        }
        return line.find(" --") == std::string::npos ? "" : game;
    }
    return "";
}

short year_seen(const planet_row& row) {
    const std::vector<std::string> w = words_of(row.rest);
    return w.empty() ? -1 : year_in(w.front());
}

short year_scout(const planet_row& row) {
    const std::vector<std::string> w = words_of(row.rest);
    // A lone word is the year seen, so a scout year needs a second word.
    return w.size() < 2 ? -1 : year_in(w.back());
}

std::string planet_row_text(const planet_row& row) {
    std::string owner(1, char(row.owner));
    if (row.owner == '#') owner += std::to_string(row.empire);
    std::string production;
    // A mark below 0 matches neither case and leaves the production column blank.
    if (row.production.mark == 0) production = std::to_string(row.production.value);
    else if (row.production.mark > 0) production = std::string(1, char(row.production.mark));
    char head[64];
    // Columns, counted from 0: name at 7, owner at 29, production at 36, the rest at 40. A name
    // longer than 22 pushes the others right, and snprintf cuts the head at 63 characters.
    std::snprintf(head, sizeof head, "%2d,%2d  %-22s%-7s%4s", row.x, row.y, row.name.c_str(), owner.c_str(),
                  production.c_str());
    std::string text = head + row.rest;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

merge_result merge_planet_files(const std::vector<merge_source>& sources, short my_empire) {
    merge_result result;
    if (sources.empty()) return result;
    merger m;
    m.sources = sources.size();
    int map_size = 0;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        m.add_source(rows_of(sources[s], int(s), result), s == 0);
        map_size = std::max(map_size, map_size_of(sources[s].bytes));
    }
    // rows_of has already put the cut rows in the ledger; they are set aside here and appended
    // after the planets.
    std::vector<merge_entry> cuts = std::move(result.ledger);
    result.ledger.clear();
    std::vector<const known_planet*> order;
    for (const known_planet& p : m.planets) order.push_back(&p);
    // A stable sort keeps the planets of one cell in the order they were found, the first file's
    // first. The pointers in order and rows lead into m.planets, which must not change from here
    // on.
    std::stable_sort(order.begin(), order.end(), [](const known_planet* a, const known_planet* b) {
        return std::pair(a->best.row.x, a->best.row.y) < std::pair(b->best.row.x, b->best.row.y);
    });
    std::vector<const planet_row*> rows;
    for (const known_planet* p : order) {
        rows.push_back(&p->best.row);
        result.ledger.push_back({"merged", p->best.row, p->best.source, -1, p->best.seen, p->best.scout, 0});
        for (const offered_row& lost : p->beaten)
            result.ledger.push_back({status_against(lost, p->best), lost.row, lost.source, p->best.source, lost.seen, lost.scout, 0});
    }
    result.ledger.insert(result.ledger.end(), cuts.begin(), cuts.end());
    result.planets = int(rows.size());
    result.planet_txt = write_planet_file(layout_of(sources.front().bytes), rows, my_empire, map_size);
    return result;
}

namespace {

// The order binds three places: this list, the numbers of ledger_column and the fields in
// write_merge_ledger. A column moved in one must be moved in the others.
const std::vector<const char*> ledger_columns = {"status",     "x",      "y",      "name",      "owner", "production",
                                                 "year_seen", "year_scout", "folder", "empire", "kept_from", "line"};
// The columns a reader takes, by their place in ledger_columns.
enum ledger_column { status_column = 0, x_column = 1, y_column = 2, name_column = 3, seen_column = 6,
                     folder_column = 8, empire_column = 9 };

// The fields of one CSV line: quoted text with its quotes doubled, or bare; false when a
// quote is left open or stray text follows a closing one.
bool csv_fields(std::string_view line, std::vector<std::string>& fields) {
    // Starts with one empty field, so an empty line gives one and a comma at the end gives a last
    // empty one. The line a,"b ""c""", gives a, then b "c", then an empty field.
    fields.assign(1, "");
    // The closed flag tells a finished "" from a field not yet begun; once it is set only a comma
    // may follow.
    bool quoted = false, closed = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
            else quoted = false, closed = true;
        } else if (c == ',') {
            fields.emplace_back();
            closed = false;
        } else if (c == '"' && fields.back().empty() && !closed) {
            quoted = true;
        } else if (closed || c == '"') {
            return false;
        } else {
            fields.back() += c;
        }
    }
    return !quoted;
}

// A whole number from low to high; an empty field is `empty`.
bool ledger_number(const std::string& field, int low, int high, int empty, short& value) {
    if (field.empty()) {
        value = short(empty);
        return true;
    }
    if (field.size() > 5 || field.find_first_not_of("0123456789") != std::string::npos) return false;
    const int n = std::stoi(field);
    if (n < low || n > high) return false;
    value = short(n);
    return true;
}

}  // namespace

std::vector<merged_row> read_merged_rows(std::string_view csv, std::vector<std::string>& problems) {
    std::vector<merged_row> rows;
    std::vector<std::string> fields;
    std::vector<std::size_t> at(ledger_columns.size());  // each column's place in the header
    std::size_t header_size = 0;
    int line = 0;
    while (!csv.empty()) {
        ++line;
        const std::size_t end = csv.find('\n');
        // A last line without a line end is left out even when it looks whole, since its last
        // field may have lost characters.
        if (end == std::string_view::npos) {
            problems.push_back("line " + std::to_string(line) + ": cut before its end (left out)");
            break;
        }
        std::string_view text = csv.substr(0, end);
        csv.remove_prefix(end + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // Lines are split before quotes are read, so quoted text cannot run over a line end: the
        // quote is still open there and the line is reported.
        if (!csv_fields(text, fields)) {
            problems.push_back("line " + std::to_string(line) + ": not a line of CSV (left out)");
            continue;
        }
        if (line == 1) {
            // Columns are found by name, so their order may differ and others may stand between
            // them, but each name in ledger_columns must be there, even those not read below.
            for (std::size_t c = 0; c < ledger_columns.size(); ++c) {
                const auto found = std::find(fields.begin(), fields.end(), ledger_columns[c]);
                if (found == fields.end()) {
                    problems.push_back(std::string("line 1: no column ") + ledger_columns[c] + ": not a merge ledger");
                    return rows;
                }
                at[c] = std::size_t(found - fields.begin());
            }
            header_size = fields.size();
            continue;
        }
        if (fields.size() != header_size) {
            problems.push_back("line " + std::to_string(line) + ": not the header's " + std::to_string(header_size) +
                               " columns (left out)");
            continue;
        }
        auto field = [&](ledger_column c) -> const std::string& { return fields[at[c]]; };
        if (field(status_column) != "merged") continue;
        merged_row r;
        r.name = field(name_column);
        r.folder = field(folder_column);
        // An empty X or Y reads as -1 without failing, hence the tests below 0; an empty empire or
        // year is allowed and reads as 0.
        if (!ledger_number(field(x_column), 1, 999, -1, r.x) || !ledger_number(field(y_column), 1, 999, -1, r.y) ||
            r.x < 0 || r.y < 0 || !ledger_number(field(empire_column), 1, 999, 0, r.empire) ||
            !ledger_number(field(seen_column), 0, 32767, 0, r.seen)) {
            problems.push_back("line " + std::to_string(line) + ": a cell, empire or year that does not read (left out)");
            continue;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

void write_merge_ledger(std::ostream& out, const merge_result& result, const std::vector<merge_source>& sources,
                        const std::vector<short>& empires) {
    record_writer w(out, output_format::csv, ledger_columns);
    auto year = [](const char* name, short y) { return y < 0 ? absent_field(name) : number_field(name, y); };
    for (const merge_entry& e : result.ledger) {
        // A cut row that gave nothing but its cell has owner 0; its owner and production are
        // written empty.
        const bool cut_unread = e.status == "cut" && e.row.owner == 0;
        std::string owner = cut_unread ? "" : std::string(1, char(e.row.owner));
        if (e.row.owner == '#') owner += std::to_string(e.row.empire);
        std::string production;
        if (!cut_unread)
            production = e.row.production.mark == 0 ? std::to_string(e.row.production.value)
                                                    : std::string(1, char(e.row.production.mark > 0 ? e.row.production.mark : ' '));
        // sources must be the list the merge was given, in the same order. empires runs beside it
        // and may be shorter; a source past its end, or with 0 there, has no empire in the ledger.
        const std::size_t s = std::size_t(e.source);
        w.add({text_field("status", e.status), number_field("x", e.row.x), number_field("y", e.row.y),
               text_field("name", e.row.name), text_field("owner", owner), text_field("production", production),
               year("year_seen", e.seen), year("year_scout", e.scout), text_field("folder", sources[s].folder),
               s < empires.size() && empires[s] > 0 ? number_field("empire", empires[s]) : absent_field("empire"),
               e.kept_from < 0 ? absent_field("kept_from", true) : text_field("kept_from", sources[std::size_t(e.kept_from)].folder),
               e.line > 0 ? number_field("line", e.line) : absent_field("line")});
    }
    w.finish();
}

}  // namespace vantor
