#pragma once
// The standings as charts a reader can follow without colour: inline SVG line charts,
// one line an empire, each labelled at its end with the empire's name, drawn in its
// marker colour and told apart by its dash pattern and point shape; the player's own
// line drawn thicker. A table with the same numbers goes with every chart.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/colors.h"
#include "turn/standings.h"

namespace vantor {

struct chart_point {
    short year;
    long value;
};

struct chart_line {
    short number = 0;     // the empire's; 0 for a line of one of the player's figures
    std::string figure;   // that figure's field name
    std::string name;  // code page 437
    int color = 15;    // palette index
    char status = ' ';
    bool own = false;
    std::vector<chart_point> points;  // by year
};

// What a chart shows of a year's standing of an empire; nothing where it is not stated.
using standing_figure = std::function<std::optional<long>(const empire_standing&)>;

// One line per empire that has a figure in any year, coloured by the first colour of
// its pair.
std::vector<chart_line> chart_lines(const std::vector<standing_year>& years, const color_pairs& colors,
                                    const standing_figure& figure);

// One line per figure of the player's profile named (profile_figures' and
// this_year_figures' field names), over the years that state it.
std::vector<chart_line> own_figure_lines(const std::vector<standing_year>& years,
                                         const std::vector<const char*>& fields);

// The chart as an <svg> element: axes with the years and values, a polyline and one
// path of point marks for every line, each <g> carrying data-empire and data-status
// for the script.
std::string line_chart_svg(const std::string& id, const std::string& title, const std::vector<chart_line>& lines);

// The same numbers as a table: a row a year, a column an empire.
std::string chart_table_html(const std::string& title, const std::vector<chart_line>& lines);

// The whole standings section: planets, production and fleets of every empire, and
// each of the player's profile figures.
std::string standings_section_html(const std::vector<standing_year>& years, const color_pairs& colors);

}  // namespace vantor
