#pragma once
// The game's course: every empire's planets, production and fleets year by year, and
// the player's own profile figures, from the empire.txt of each turn of a history.
// A turn tells its own year and, in parentheses, the year before; a year that no turn
// of the history states is taken from the parentheses of the turn after it.
#include <optional>
#include <string>
#include <vector>

#include "turn/turn.h"

namespace vantor {

// The profile figures the standings carry, in their order: the field name and the
// profile's own label ("Points stored ..........  27136 (25834)").
struct profile_figure {
    const char* field;
    const char* label;
};
extern const std::vector<profile_figure> profile_figures;

// Figures only this year's profile states (no figure in parentheses).
extern const std::vector<const char*> this_year_figures;  // weapons, drives, shields, rank, rank_of

struct empire_standing {
    short number = 0;
    std::string name;  // as the table writes it (code page 437)
    char status = ' ';  // the status letter, ' ' for the player's own line; 0 not stated
    std::optional<long> planets, production, fleets;
    std::optional<short> met;  // the year the player met the empire
    bool own = false;
    // The player's own empire: the profile's figures, by profile_figures' fields and
    // then this_year_figures (absent where the profile does not state them).
    std::vector<std::optional<long>> profile;
};

struct standing_year {
    short year = 0;
    bool from_last_year = false;  // the figures in parentheses of the turn after
    short turn = 0;               // the turn that told them
    std::string folder;
    std::vector<empire_standing> empires;
};

// One turn's own year and, where it states them, the year before: [this year, last year].
std::vector<standing_year> standings_of_turn(const turn_model& turn);

// Adds a turn's years to those of the turns before it (given oldest first, as
// history_turns orders them): its own year stands over what an older turn said of that
// year; its year before only where no turn states that year. years stays in year order.
void add_turn_standings(std::vector<standing_year>& years, const turn_model& turn);
// The same for a turn's years as standings_of_turn gives them.
void add_standings(std::vector<standing_year>& years, std::vector<standing_year> turn_years);

}  // namespace vantor
