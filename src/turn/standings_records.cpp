/*
 * Turns standings into lines of blank-separated words and reads such lines back. standings_records
 * writes the fields one after another, and read_year and read_empire take them in that same order
 * through a words reader, so a field added or moved on one side must change on the other. The
 * order of lines carries meaning too: years_of_records gathers years under the "turn" line above
 * them and empires under the year above them, and merges a turn through add_standings once the
 * next "turn" line or the end of the text closes it.
 */
#include "turn/standings_records.h"

#include <charconv>
#include <optional>

namespace vantor {

namespace {

constexpr std::size_t most_profile_figures = 64;  // far more than a profile has: a longer list is not read

void put_number(std::string& out, long v) {
    // A 64-bit long takes at most 20 characters with its sign, so to_chars has room for any value
    // and its error code need not be looked at.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    out += ' ';
    out.append(text, end);
}

void put_figure(std::string& out, const std::optional<long>& v) {
    if (v) put_number(out, *v);
    else out += " -";
}

// Escaping blanks and line ends keeps a name one word on one line, and escaping '%' keeps the
// escapes unambiguous: "A b" becomes ":A%20b". An empty name still leaves ":", so the word is
// there for read_name.
void put_name(std::string& out, const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    out += " :";
    for (const char c : name) {
        // Unsigned, so that a byte above 127 gives a shift and index within hex rather than a
        // negative one.
        const auto b = static_cast<unsigned char>(c);
        if (b > ' ' && b <= '~' && b != '%') {
            out += c;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
}

// The words of a line, one at a time.
struct words {
    // What is left to read; it shrinks from the front, and the words returned are views into the
    // same text.
    std::string_view line;

    std::optional<std::string_view> next() {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty()) return std::nullopt;
        const std::size_t end = std::min(line.find(' '), line.size());
        const std::string_view w = line.substr(0, end);
        line.remove_prefix(end);
        return w;
    }
    // The whole word must be a number that fits T: "12x" fails, and so does 40000 for a short.
    template <class T>
    bool number(T& v) {
        const std::optional<std::string_view> w = next();
        if (!w) return false;
        const auto [end, problem] = std::from_chars(w->data(), w->data() + w->size(), v);
        return problem == std::errc() && end == w->data() + w->size();
    }
    // "-" is a successful read of an absent figure; false means that the line ended or the word is
    // no number.
    bool figure(std::optional<long>& v) {
        const std::optional<std::string_view> w = next();
        if (!w) return false;
        if (*w == "-") {
            v.reset();
            return true;
        }
        long n = 0;
        const auto [end, problem] = std::from_chars(w->data(), w->data() + w->size(), n);
        if (problem != std::errc() || end != w->data() + w->size()) return false;
        v = n;
        return true;
    }
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes put_name. For ":A%20b" the run "A" is copied, "%20" gives 2 * 16 + 0 = 32, a blank, and
// then "b" is copied. Only upper-case hex digits are taken, as put_name writes them.
bool read_name(std::string_view w, std::string& name) {
    if (w.empty() || w.front() != ':') return false;
    name.clear();
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] != '%') {
            const std::size_t run = std::min(w.find('%', i), w.size());
            name.append(w.substr(i, run - i));
            // The loop's ++i then lands on the '%' or the end.
            i = run - 1;
            continue;
        }
        // Both digits must lie within the word, so a name cut off inside an escape is refused.
        if (i + 2 >= w.size()) return false;
        const int high = hex_digit(w[i + 1]), low = hex_digit(w[i + 2]);
        if (high < 0 || low < 0) return false;
        name += char(high * 16 + low);
        i += 2;
    }
    return true;
}

// The reader comes by value, so the caller's position does not move. A word too many refuses the
// line just as a missing one does.
std::optional<standing_year> read_year(words w) {
    standing_year y;
    int from_last_year = 0;
    if (!w.number(y.year) || !w.number(y.turn) || !w.number(from_last_year) || w.next()) return std::nullopt;
    y.from_last_year = from_last_year != 0;
    return y;
}

// Into e, a new empty standing; false where the line cannot be read. Not inlined: it
// holds nothing to destroy, so in the page's build its calls need no way out for an
// exception, which inside the caller's loop cost a call to JavaScript each.
[[gnu::noinline]] bool read_empire(words w, empire_standing& e) {
    int status = 0, own = 0;
    std::optional<long> met;
    std::size_t count = 0;
    // count is checked before the resize below, so a damaged line cannot ask for a huge list; a
    // minus sign already fails, as size_t is unsigned.
    if (!w.number(e.number) || !w.number(status) || status < 0 || status > 255 || !w.number(own) ||
        !w.figure(e.planets) || !w.figure(e.production) || !w.figure(e.fleets) || !w.figure(met) ||
        !w.number(count) || count > most_profile_figures)
        return false;
    if (met) {
        // figure reads a long, so the range is checked before the value is narrowed to short.
        if (*met < -32768 || *met > 32767) return false;
        e.met = short(*met);
    }
    e.status = char(status);
    e.own = own != 0;
    e.profile.resize(count);
    for (std::optional<long>& v : e.profile)
        if (!w.figure(v)) return false;
    const std::optional<std::string_view> name = w.next();
    return name && read_name(*name, e.name) && !w.next();
}

}  // namespace

std::string standings_records(const std::vector<standing_year>& years) {
    std::string out = "turn\n";
    for (const standing_year& y : years) {
        out += "year";
        put_number(out, y.year);
        put_number(out, y.turn);
        put_number(out, y.from_last_year ? 1 : 0);
        out += '\n';
        for (const empire_standing& e : y.empires) {
            out += "empire";
            put_number(out, e.number);
            // Written as 0 to 255, the range read_empire accepts; a plain char above 127 could
            // come out negative and have the line refused.
            put_number(out, static_cast<unsigned char>(e.status));
            put_number(out, e.own ? 1 : 0);
            put_figure(out, e.planets);
            put_figure(out, e.production);
            put_figure(out, e.fleets);
            put_figure(out, e.met ? std::optional<long>(*e.met) : std::nullopt);
            // The count tells the reader where the figures end and the name begins.
            put_number(out, long(e.profile.size()));
            for (const std::optional<long>& v : e.profile) put_figure(out, v);
            put_name(out, e.name);
            out += '\n';
        }
    }
    return out;
}

std::vector<standing_year> years_of_records(std::string_view records, long& turns) {
    std::vector<standing_year> years, turn_years;
    turns = 0;
    bool in_turn = false, in_year = false;  // an empire's line belongs to the year read last
    // Hands over the finished turn. The clear puts the moved-from list back into a known empty
    // state, and resetting in_year keeps an empire line from reaching back() of that empty list.
    auto end_turn = [&]() {
        if (in_turn) add_standings(years, std::move(turn_years));
        turn_years.clear();
        in_year = false;
    };
    while (!records.empty()) {
        const std::size_t end = std::min(records.find('\n'), records.size());
        words w{records.substr(0, end)};
        // The last line may lack its '\n'; the min keeps the removal within the text.
        records.remove_prefix(std::min(end + 1, records.size()));
        const std::optional<std::string_view> kind = w.next();
        if (kind == "turn") {
            end_turn();
            in_turn = true;
            ++turns;
        } else if (kind == "year" && in_turn) {
            std::optional<standing_year> y = read_year(w);
            // After a year line that cannot be read, its empires are passed over too instead of
            // joining the year before it.
            in_year = y.has_value();
            if (y) turn_years.push_back(std::move(*y));
        } else if (kind == "empire" && in_year) {
            std::vector<empire_standing>& empires = turn_years.back().empires;
            // Read in place; a failed read may leave the entry half filled, so it is taken out
            // again.
            if (!read_empire(w, empires.emplace_back())) empires.pop_back();
        }
    }
    // No "turn" line follows the last turn, so it is added here.
    end_turn();
    return years;
}

}  // namespace vantor
