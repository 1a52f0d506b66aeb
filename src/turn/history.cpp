/*
 * Finds the turn folders directly under a folder, puts them in order, and checks that turns to be
 * compared are of one game and empire. Folders are listed first, then given the year each turn
 * states, then sorted by name and adjusted by year. Throughout, a year, turn number or empire of 0
 * and an empty game name mean "not stated", and what is not stated never makes two turns differ.
 * Mismatches and reversed pairs are told on the stream the caller passes.
 */
#include "turn/history.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>

#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// The cast matters: std::isdigit is undefined for negative values, which a plain char above 127
// may have.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Turn a goes before turn b.
bool earlier(const named_turn& a, const named_turn& b) {
    // Years decide only when both are stated and differ; two turns of the same year fall through
    // to their names.
    if (a.year != 0 && b.year != 0 && a.year != b.year) return a.year < b.year;
    return natural_less(a.name, b.name);
}

// The directory is listed in no particular order and the years are left at 0, so callers that need
// an order must go on to order_turns.
std::vector<named_turn> subfolder_turns(const std::string& folder) {
    std::vector<named_turn> turns;
    std::error_code ec;
    // The error-code forms keep a missing or unreadable folder from throwing: the loop ends and
    // what was found so far is returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so that one entry whose type can't be read is skipped without ending
        // the whole walk.
        std::error_code type_ec;
        if (!it->is_directory(type_ec)) continue;
        const std::string path = it->path().string();
        if (is_turn_folder(path)) turns.push_back({path, it->path().filename().string(), 0});
    }
    return turns;
}

}  // namespace

// Walks both names together, comparing whole runs of digits where both have one and single bytes
// elsewhere. "turn9" goes before "turn10" because 9 has fewer digits.
bool natural_less(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && is_digit(a[i2])) ++i2;
            while (j2 < b.size() && is_digit(b[j2])) ++j2;
            std::string x = a.substr(i, i2 - i), y = b.substr(j, j2 - j);
            // A run of zeros only gives npos, and min turns that into the full length, so "0" and
            // "000" both become empty and count as equal.
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare as text. Nothing is converted, so no length of number can overflow.
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            i = i2;
            j = j2;
        } else {
            // Compared as unsigned bytes, so the order doesn't depend on whether char is signed.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // One name has run out here; the one with less left over goes first, so "turn" precedes
    // "turn2".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // the same by value ("3" and "03"): still one order
}

// The pairwise rule need not be transitive when some turns state no year, so the
// turns are put in name order first and then moved back only past turns they are
// earlier than: one order, the same on every run.
void order_turns(std::vector<named_turn>& turns) {
    std::sort(turns.begin(), turns.end(), [](const named_turn& a, const named_turn& b) {
        return natural_less(a.name, b.name);
    });
    // Each turn moves back one place at a time and stops at the first neighbour it isn't earlier
    // than. "a" of 3012 and "b" of 3011 thus change places, while equal years keep the name order.
    for (std::size_t i = 1; i < turns.size(); ++i)
        for (std::size_t k = i; k > 0 && earlier(turns[k], turns[k - 1]); --k) std::swap(turns[k], turns[k - 1]);
}

// The folder itself is tested first: a turn folder that also has turn folders inside counts as a
// turn, not a history.
bool is_history_folder(const std::string& folder) {
    return !is_turn_folder(folder) && !subfolder_turns(folder).empty();
}

std::vector<std::string> history_turns(const std::string& folder) {
    std::vector<named_turn> turns = subfolder_turns(folder);
    // The years must be filled in before ordering; with all of them 0 the order would rest on
    // names alone.
    for (named_turn& t : turns) t.year = read_turn_identity(t.path).year;
    order_turns(turns);
    std::vector<std::string> paths;
    for (const named_turn& t : turns) paths.push_back(t.path);
    return paths;
}

namespace {

// Used for comparing only: case is dropped, leading blanks go and runs of blanks shrink to one, so
// "CORVANE  Reach" and "Corvane Reach" match.
std::string folded(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// "CORVANE REACH" as "Corvane Reach"; a name in mixed case stays as it is.
std::string as_named(const std::string& game) {
    for (const char c : game)
        if (std::islower(static_cast<unsigned char>(c))) return game;
    // A letter is lowered only when a letter stands before it, so the first of each word keeps its
    // capital.
    std::string out = game;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i > 0 && std::isalpha(static_cast<unsigned char>(out[i - 1])))
            out[i] = char(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

// Gives "year 3012, turn 5", either half alone, or an empty text when neither is stated.
std::string when_text(const turn_identity& id) {
    std::string s = id.year ? "year " + std::to_string(id.year) : "";
    if (id.turn) s += (s.empty() ? "turn " : ", turn ") + std::to_string(id.turn);
    return s;
}

void say_unrelated(const std::string& a, const turn_identity& ia, const std::string& b, const turn_identity& ib,
                   const std::string& history, const std::string& who, std::ostream& err) {
    err << who << ": ";
    if (!history.empty()) err << history << " mixes the turns of more than one game or empire: ";
    err << a << " is " << game_and_empire_text(ia) << "; " << b << " is " << game_and_empire_text(ib)
        << " (--any compares them all the same)\n";
}

// Only a notice: the result of the check doesn't depend on it.
void say_if_reversed(const std::string& a, const turn_identity& ia, const std::string& b, const turn_identity& ib,
                     const std::string& who, std::ostream& err) {
    if (is_later(ia, ib))
        err << who << ": " << b << " (" << when_text(ib) << ") is older than " << a << " (" << when_text(ia)
            << "): compared all the same\n";
}

}  // namespace

// Agreement doesn't carry over from pair to pair: a turn with no empire stated matches one of
// empire 4 and one of empire 7, which don't match each other.
bool same_game_and_empire(const turn_identity& a, const turn_identity& b) {
    if (!a.game.empty() && !b.game.empty() && folded(a.game) != folded(b.game)) return false;
    return a.empire == 0 || b.empire == 0 || a.empire == b.empire;
}

std::string game_and_empire_text(const turn_identity& id) {
    return (id.game.empty() ? std::string("a game not named") : as_named(id.game)) + ", empire " +
           (id.empire ? std::to_string(id.empire) : std::string("unknown"));
}

// False also covers equal turns and ones that can't be ranked, so it doesn't mean that b is the
// later one. Turn numbers count only when the years are equal or one is missing.
bool is_later(const turn_identity& a, const turn_identity& b) {
    if (a.year && b.year && a.year != b.year) return a.year > b.year;
    return a.turn && b.turn && a.turn > b.turn;
}

// Stops at the first pair that doesn't belong together, by which time notices about earlier pairs
// may already be written. The any flag lifts the game and empire test but not the notice about
// reversed order.
bool turns_belong_together(const std::vector<turn_pair>& pairs, const std::string& history, bool any,
                           const std::string& who, std::ostream& err) {
    for (const auto& [a, b] : pairs) {
        const turn_identity ia = read_turn_identity(a), ib = read_turn_identity(b);
        if (!any && !same_game_and_empire(ia, ib)) {
            say_unrelated(a, ia, b, ib, history, who, err);
            return false;
        }
        say_if_reversed(a, ia, b, ib, who, err);
    }
    return true;
}

// The history text is passed empty, which leaves out the part of the message that names a mixed
// folder.
bool turns_belong_together(const turn_model& old_turn, const turn_model& new_turn, bool any, const std::string& who,
                           std::ostream& err) {
    if (!any && !same_game_and_empire(old_turn.identity, new_turn.identity)) {
        say_unrelated(old_turn.folder, old_turn.identity, new_turn.folder, new_turn.identity, "", who, err);
        return false;
    }
    say_if_reversed(old_turn.folder, old_turn.identity, new_turn.folder, new_turn.identity, who, err);
    return true;
}

// An empty return value means success; on failure the list is left as it was.
std::string turns_of_folder(const std::string& folder, std::vector<std::string>& turns) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "'" + folder + "' is not a folder";
    if (is_turn_folder(folder)) {
        // A single turn is appended, whereas a history replaces the list below, so callers should
        // pass an empty one.
        turns.push_back(folder);
        return "";
    }
    if (!is_history_folder(folder)) return "'" + folder + "' holds no turn files and no turn folders";
    turns = history_turns(folder);
    return "";
}

// Whatever isn't a history, an empty path included, comes back unchanged.
std::string turn_to_open(const std::string& folder) {
    if (folder.empty() || !is_history_folder(folder)) return folder;
    const std::vector<std::string> turns = history_turns(folder);
    // history_turns reads the directory again, so its subfolders may be gone since the check
    // above; back() on an empty list would be undefined.
    return turns.empty() ? folder : turns.back();
}

}  // namespace vantor
