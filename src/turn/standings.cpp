#include "turn/standings.h"

#include <algorithm>
#include <map>
#include <regex>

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

// "Label ....... 27136 (25834)" anywhere in the profile; a '%' after either figure
// is allowed (the tax rate).
std::optional<year_pair> profile_value(const std::vector<std::string>& profile, const std::string& label) {
    static std::map<std::string, std::regex> patterns;
    auto [at, added] = patterns.try_emplace(label);
    if (added) at->second = std::regex(label + " \\.+ *(-?[0-9]+)%? *(\\( *(-?[0-9]+)%? *\\))?");
    const std::regex& figure = at->second;
    for (const std::string& line : profile) {
        std::smatch m;
        if (!std::regex_search(line, m, figure)) continue;
        year_pair p{std::stol(m[1].str()), std::nullopt};
        if (m[3].matched) p.before = std::stol(m[3].str());
        return p;
    }
    return std::nullopt;
}

std::optional<long> profile_match(const std::vector<std::string>& profile, const std::regex& pattern, int group) {
    for (const std::string& line : profile) {
        std::smatch m;
        if (std::regex_search(line, m, pattern)) return std::stol(m[group].str());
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
    static const std::regex weapons("weapons level ([0-9]+)"), drives("drives level ([0-9]+)"),
        shields("shields level ([0-9]+)"), rank("Rank ([0-9]+)[a-z]* of ([0-9]+)");
    for (const auto& [pattern, group] : {std::pair{&weapons, 1}, {&drives, 1}, {&shields, 1}, {&rank, 1}, {&rank, 2}}) {
        now.push_back(profile_match(profile, *pattern, group));
        before.push_back(std::nullopt);
    }
}

std::optional<long> number_in(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return std::stol(s);
}

// "  5  Eskari Clans   72 ( 74)    5904 ( 5817)    82    2661 T": this year's line and
// the year before's from its parentheses. A line whose figures cannot be read keeps its
// number and name.
void table_line(const empire_line& line, empire_standing& now, empire_standing& before) {
    static const std::regex row(
        "^ *([0-9]+) +(.*?) +(-?[0-9]+) *\\( *(-?[0-9]+)\\) +(-?[0-9]+) *\\( *(-?[0-9]+)\\) +(-?[0-9]+)(?: +([0-9]+))?");
    now.number = before.number = static_cast<short>(line.number);
    now.status = line.status;
    std::smatch m;
    if (!std::regex_search(line.text, m, row)) {
        static const std::regex name_only("^ *[0-9]* +(.*?) *$");
        const std::string head = line.text.substr(0, std::min<std::size_t>(line.text.size(), status_column));
        if (std::regex_search(head, m, name_only)) now.name = before.name = m[1].str();
        return;
    }
    now.name = before.name = m[2].str();
    now.planets = number_in(m[3].str());
    before.planets = number_in(m[4].str());
    now.production = number_in(m[5].str());
    before.production = number_in(m[6].str());
    now.fleets = number_in(m[7].str());
    if (m[8].matched) now.met = before.met = static_cast<short>(std::stol(m[8].str()));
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
    for (standing_year& y : standings_of_turn(turn)) {
        auto it = std::lower_bound(years.begin(), years.end(), y.year,
                                   [](const standing_year& a, short year) { return a.year < year; });
        if (it == years.end() || it->year != y.year)
            years.insert(it, std::move(y));
        else if (!y.from_last_year || it->from_last_year)
            *it = std::move(y);
    }
}

}  // namespace vantor
