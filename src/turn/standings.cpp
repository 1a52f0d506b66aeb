#include "turn/standings.h"

#include <algorithm>
#include <string_view>

namespace vantor {

const std::vector<profile_figure> profile_figures = {
    {"points_stored", "Points stored"},
    {"tax_rate", "Tax rate"},
    {"armies_on_planets", "Armies on planets"},
    {"ground_batteries", "Ground batteries"},
    {"starbases", "Starbases"},
    {"battleships", "Battleships"},
    {"cruisers", "Cruisers"},
    {"destroyers", "Destroyers"},
    {"troop_transports", "Troop transports"},
    {"armies_in_transports", "Armies in transports"},
    {"scouts", "Scouts"},
    {"etacs", "ETACs"},
    {"planets_colonized", "Planets colonized"},
    {"empires_met", "Empires met"},
    {"empires_at_war", "Empires at war"},
    {"score", "Score"},
};

const std::vector<const char*> this_year_figures = {"weapons_level", "drives_level", "shields_level", "rank",
                                                    "rank_of"};

namespace {

// The profile's own planets, production and fleets fill the player's line when the
// table of empires leaves it out.
const profile_figure own_line_figures[] = {
    {"planets", "Planets owned"}, {"production", "Total production"}, {"fleets", "Fleets"}};

struct year_pair {
    long now = 0;
    std::optional<long> before;
};

// The lines are read by small scanners rather than std::regex, whose matching costs
// the page more than all the rest of reading a turn's listing.
struct scanner {
    std::string_view s;
    std::size_t at = 0;

    bool ends() const { return at >= s.size(); }
    bool take(char c) {
        if (ends() || s[at] != c) return false;
        ++at;
        return true;
    }
    bool take(std::string_view word) {
        if (s.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }
    std::size_t spaces() {
        const std::size_t from = at;
        while (take(' ')) {
        }
        return at - from;
    }
    // -?[0-9]+ (with_sign) or [0-9]+, as its text.
    std::optional<std::string_view> digits(bool with_sign) {
        const std::size_t from = at;
        if (with_sign) take('-');
        const std::size_t first = at;
        while (!ends() && s[at] >= '0' && s[at] <= '9') ++at;
        if (at == first) {
            at = from;
            return std::nullopt;
        }
        return s.substr(from, at - from);
    }
    std::optional<long> number(bool with_sign = true) {
        const std::optional<std::string_view> d = digits(with_sign);
        if (!d) return std::nullopt;
        return std::stol(std::string(*d));
    }
};

// Each place where word starts in line, tried in turn until read gives a value.
template <class T, class Read>
std::optional<T> first_after(std::string_view line, std::string_view word, Read read) {
    for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        scanner sc{line, at + word.size()};
        if (std::optional<T> v = read(sc)) return v;
    }
    return std::nullopt;
}

// "Label ....... 27136 (25834)" anywhere in the profile; a '%' after either figure
// is allowed (the tax rate).
std::optional<year_pair> profile_value(const std::vector<std::string>& profile, const std::string& label) {
    const std::string word = label + " ";
    for (const std::string& line : profile) {
        const std::optional<year_pair> p = first_after<year_pair>(line, word, [](scanner& sc) -> std::optional<year_pair> {
            if (!sc.take('.')) return std::nullopt;
            while (sc.take('.')) {
            }
            sc.spaces();
            const std::optional<long> now = sc.number();
            if (!now) return std::nullopt;
            year_pair p{*now, std::nullopt};
            sc.take('%');
            sc.spaces();
            scanner before = sc;
            if (before.take('(')) {
                before.spaces();
                const std::optional<long> b = before.number();
                before.take('%');
                before.spaces();
                if (b && before.take(')')) p.before = b;
            }
            return p;
        });
        if (p) return p;
    }
    return std::nullopt;
}

// "weapons level 7" and the like: the number after the words.
std::optional<long> level_after(const std::vector<std::string>& profile, std::string_view words) {
    for (const std::string& line : profile)
        if (const std::optional<long> v = first_after<long>(line, words, [](scanner& sc) { return sc.number(false); }))
            return v;
    return std::nullopt;
}

// "Rank 3rd of 25": the rank (group 1) or the count (group 2).
std::optional<long> rank_figure(const std::vector<std::string>& profile, int group) {
    for (const std::string& line : profile) {
        const std::optional<long> v = first_after<long>(line, "Rank ", [group](scanner& sc) -> std::optional<long> {
            const std::optional<long> rank = sc.number(false);
            if (!rank) return std::nullopt;
            while (!sc.ends() && sc.s[sc.at] >= 'a' && sc.s[sc.at] <= 'z') ++sc.at;
            if (!sc.take(" of ")) return std::nullopt;
            const std::optional<long> of = sc.number(false);
            if (!of) return std::nullopt;
            return group == 1 ? rank : of;
        });
        if (v) return v;
    }
    return std::nullopt;
}

// The figures of this year and of the year before, as profile vectors in the order of
// profile_figures then this_year_figures.
void own_figures(const std::vector<std::string>& profile, std::vector<std::optional<long>>& now,
                 std::vector<std::optional<long>>& before) {
    for (const profile_figure& f : profile_figures) {
        const std::optional<year_pair> p = profile_value(profile, f.label);
        now.push_back(p ? std::optional<long>(p->now) : std::nullopt);
        before.push_back(p ? p->before : std::nullopt);
    }
    for (const std::optional<long>& v : {level_after(profile, "weapons level "), level_after(profile, "drives level "),
                                         level_after(profile, "shields level "), rank_figure(profile, 1),
                                         rank_figure(profile, 2)}) {
        now.push_back(v);
        before.push_back(std::nullopt);
    }
}

// The figures after an empire's name: "72 ( 74)    5904 ( 5817)    82    2661", read
// from the blanks before the planets; nothing unless they are all there.
struct table_figures {
    long planets, planets_before, production, production_before, fleets;
    std::optional<long> met;
};
std::optional<table_figures> figures_from(scanner sc) {
    table_figures f{};
    auto pair = [&sc](long& now, long& before) {
        if (sc.spaces() == 0) return false;
        const std::optional<long> a = sc.number();
        sc.spaces();
        if (!a || !sc.take('(')) return false;
        sc.spaces();
        const std::optional<long> b = sc.number();
        if (!b || !sc.take(')')) return false;
        now = *a;
        before = *b;
        return true;
    };
    if (!pair(f.planets, f.planets_before) || !pair(f.production, f.production_before) || sc.spaces() == 0)
        return std::nullopt;
    const std::optional<long> fleets = sc.number();
    if (!fleets) return std::nullopt;
    f.fleets = *fleets;
    if (sc.spaces() > 0) f.met = sc.number(false);
    return f;
}

// "  5  Eskari Clans   72 ( 74)    5904 ( 5817)    82    2661 T": the number, then the
// shortest name the figures follow.
bool read_table_row(std::string_view text, std::string& name, table_figures& figures) {
    scanner sc{text};
    sc.spaces();
    if (!sc.digits(false)) return false;
    const std::size_t after_number = sc.at;
    const std::size_t blanks = sc.spaces();
    if (blanks == 0) return false;
    // The name's end, shortest first; then an empty name after fewer of the blanks.
    for (std::size_t end = sc.at; end <= text.size(); ++end)
        if (const std::optional<table_figures> f = figures_from(scanner{text, end})) {
            name = std::string(text.substr(sc.at, end - sc.at));
            figures = *f;
            return true;
        }
    for (std::size_t end = sc.at; end-- > after_number + 1;)
        if (const std::optional<table_figures> f = figures_from(scanner{text, end})) {
            name.clear();
            figures = *f;
            return true;
        }
    return false;
}

// The name of a line whose figures cannot be read: after its number and blanks,
// without the blanks at its end.
std::optional<std::string> name_only(std::string_view head) {
    scanner sc{head};
    const std::size_t lead = sc.spaces();
    const bool numbered = sc.digits(false).has_value();
    if (sc.spaces() == 0 && (numbered || lead == 0)) return std::nullopt;
    std::string_view name = head.substr(sc.at);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

// "  5  Eskari Clans   72 ( 74)    5904 ( 5817)    82    2661 T": this year's line and
// the year before's from its parentheses. A line whose figures cannot be read keeps its
// number and name.
void table_line(const empire_line& line, empire_standing& now, empire_standing& before) {
    now.number = before.number = static_cast<short>(line.number);
    now.status = line.status;
    std::string name;
    table_figures f{};
    if (!read_table_row(line.text, name, f)) {
        const std::string head = line.text.substr(0, std::min<std::size_t>(line.text.size(), status_column));
        if (const std::optional<std::string> n = name_only(head)) now.name = before.name = *n;
        return;
    }
    now.name = before.name = name;
    now.planets = f.planets;
    before.planets = f.planets_before;
    now.production = f.production;
    before.production = f.production_before;
    now.fleets = f.fleets;
    if (f.met) now.met = before.met = static_cast<short>(*f.met);
}

// The player's own line, found in the table by number or added from the profile, whose
// planets, production and fleets fill what the table leaves out.
void mark_own(standing_year& year, short empire, const std::vector<std::string>& profile, bool last_year,
              std::vector<std::optional<long>> figures) {
    if (empire == 0) return;
    auto it = std::find_if(year.empires.begin(), year.empires.end(),
                           [empire](const empire_standing& e) { return e.number == empire; });
    if (it == year.empires.end()) {
        empire_standing own;
        own.number = empire;
        own.status = last_year ? '\0' : ' ';
        it = year.empires.insert(std::upper_bound(year.empires.begin(), year.empires.end(), own,
                                                  [](const empire_standing& a, const empire_standing& b) {
                                                      return a.number < b.number;
                                                  }),
                                 own);
    }
    std::optional<long>* own_figures[] = {&it->planets, &it->production, &it->fleets};
    for (std::size_t k = 0; k < std::size(own_line_figures); ++k) {
        if (*own_figures[k]) continue;
        const std::optional<year_pair> p = profile_value(profile, own_line_figures[k].label);
        if (p) *own_figures[k] = last_year ? p->before : std::optional<long>(p->now);
    }
    it->own = true;
    it->profile = std::move(figures);
}

}  // namespace

std::vector<standing_year> standings_of_turn(const turn_model& turn) {
    standing_year now{turn.identity.year, false, turn.identity.turn, turn.folder, {}};
    standing_year before{static_cast<short>(turn.identity.year - 1), true, turn.identity.turn, turn.folder, {}};
    for (const empire_line& line : turn.empires.lines) {
        if (line.parenthesized) continue;  // last year's line of the table's other style: not read
        empire_standing a, b;
        table_line(line, a, b);
        b.status = '\0';  // not stated for the year before
        now.empires.push_back(a);
        if (a.planets) before.empires.push_back(b);
    }
    std::vector<std::optional<long>> figures_now, figures_before;
    own_figures(turn.profile, figures_now, figures_before);
    const bool profile_found = !turn.profile.empty();
    if (profile_found) {
        mark_own(now, turn.identity.empire, turn.profile, false, figures_now);
        mark_own(before, turn.identity.empire, turn.profile, true, figures_before);
    }
    std::vector<standing_year> years;
    if (turn.identity.year == 0 || (now.empires.empty() && !profile_found)) return years;
    years.push_back(std::move(now));
    if (!before.empires.empty()) years.push_back(std::move(before));
    return years;
}

void add_turn_standings(std::vector<standing_year>& years, const turn_model& turn) {
    add_standings(years, standings_of_turn(turn));
}

void add_standings(std::vector<standing_year>& years, std::vector<standing_year> turn_years) {
    for (standing_year& y : turn_years) {
        auto it = std::lower_bound(years.begin(), years.end(), y.year,
                                   [](const standing_year& a, short year) { return a.year < year; });
        if (it == years.end() || it->year != y.year)
            years.insert(it, std::move(y));
        else if (!y.from_last_year || it->from_last_year)
            *it = std::move(y);
    }
}

}  // namespace vantor
