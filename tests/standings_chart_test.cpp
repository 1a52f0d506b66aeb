// The standings charts: one line an empire, labelled with its name at its end, in its
// marker colour, its points the same numbers as the table beside it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "report/standings_chart.h"

namespace vantor::test {
namespace {

empire_standing standing(short number, const std::string& name, long planets, bool own = false) {
    empire_standing e;
    e.number = number;
    e.name = name;
    e.planets = planets;
    e.own = own;
    return e;
}

std::vector<standing_year> three_years() {
    std::vector<standing_year> years(3);
    years[0].year = 3001;
    years[0].empires = {standing(1, "Orlan", 10), standing(2, "Tessary", 5)};
    years[1].year = 3002;
    years[1].empires = {standing(1, "Orlan", 12), standing(2, "Tessary", 4), standing(4, "Vexari", 9, true)};
    years[2].year = 3003;
    years[2].empires = {standing(1, "Orlan", 15), standing(4, "Vexari", 11, true)};
    return years;
}

int count(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// The number pairs that pair matches in the attribute of the first element that
// attribute matches (its value the first group) in text.
std::vector<std::pair<double, double>> pairs_in(const std::string& text, const char* attribute, const char* pair) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(attribute))) return {};
    std::vector<std::pair<double, double>> out;
    const std::string value = m[1].str();
    const std::regex each(pair);
    for (auto it = std::sregex_iterator(value.begin(), value.end(), each); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str())});
    return out;
}

// The "x,y" vertices of the first line's polyline in text (the line itself, not its edge).
std::vector<std::pair<double, double>> polyline_vertices(const std::string& text) {
    return pairs_in(text, "<polyline fill=\"none\"[^>]* points=\"([^\"]*)\"", "([0-9.]+),([0-9.]+)");
}

// The "M x y" starts of the subpaths of the first line's marks in text.
std::vector<std::pair<double, double>> subpath_starts(const std::string& text) {
    return pairs_in(text, "<path class=\"marks\" d=\"([^\"]*)\"", "M([0-9.]+) ([0-9.]+)");
}

TEST(StandingsChart, OneLabelledLineAnEmpireWithItsPointsInItsMarkerColour) {
    color_pairs colors{};
    colors[0][0] = 12;  // empire 1: light red
    colors[1][0] = 1;   // empire 2: blue, which gets a light edge on the black chart
    colors[3][0] = 14;  // empire 4: yellow
    const std::vector<chart_line> lines =
        chart_lines(three_years(), colors, [](const empire_standing& e) { return e.planets; });
    ASSERT_EQ(lines.size(), 3u);
    const std::string svg = line_chart_svg("c", "Planets", lines);
    EXPECT_EQ(count(svg, "<g class=\"series[^\"]*\" data-empire="), 3);
    EXPECT_EQ(count(svg, "<g class=\"series own\" data-empire=\"4\""), 1);
    EXPECT_EQ(count(svg, "data-empire=\"1\" data-status=\" \"[^>]* stroke=\"#FF5555\""), 1);
    EXPECT_EQ(count(svg, "data-empire=\"4\" data-status=\" \"[^>]* stroke=\"#FFFF55\""), 1);
    // The values the script reads out, year by year: the table's numbers.
    EXPECT_EQ(count(svg, "data-empire=\"1\"[^>]* data-points=\"3001:10 3002:12 3003:15\""), 1);
    EXPECT_EQ(count(svg, "data-empire=\"2\"[^>]* data-points=\"3001:5 3002:4\""), 1);
    EXPECT_EQ(count(svg, "data-empire=\"4\"[^>]* data-points=\"3002:9 3003:11\""), 1);
    EXPECT_EQ(count(svg, "class=\"edge\""), 1);  // blue alone is dark on black
    for (const char* name : {"Orlan", "Tessary", "Vexari"})
        EXPECT_EQ(count(svg, std::string(">") + name + "</text>"), 1) << name;
    // Each line's points: one polyline vertex and one subpath of its marks a year it
    // states, the marks (circles for the first lines) about the vertices.
    const std::string orlan = svg.substr(svg.find("data-empire=\"1\""));
    const std::vector<std::pair<double, double>> vertices = polyline_vertices(orlan);
    EXPECT_EQ(vertices.size(), 3u);
    std::vector<std::pair<double, double>> circles;
    for (const auto& [x, y] : subpath_starts(orlan)) circles.push_back({x + 3, y});
    EXPECT_EQ(circles, vertices);
    EXPECT_EQ(count(orlan.substr(0, orlan.find("</g>")), "<path class=\"marks\""), 1);

    const std::string table = chart_table_html("Planets", lines);
    EXPECT_NE(table.find("<tr><th scope=\"row\">3001</th><td>10</td><td>5</td><td></td></tr>"), std::string::npos)
        << table;
    EXPECT_NE(table.find("<tr><th scope=\"row\">3003</th><td>15</td><td></td><td>11</td></tr>"), std::string::npos);
}

// Lines 0, 6, 12 and 18 are the first of each point shape (six dash patterns a shape).
// Two years with values 5 and 10 put a line's points at (64, 160) and (580, 16).
TEST(StandingsChart, EachLinesMarksAreOnePathOfItsShapeAboutItsPoints) {
    std::vector<chart_line> lines(19);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].number = short(i + 1);
        lines[i].name = "e" + std::to_string(i + 1);
        lines[i].points = {{3001, 5}, {3002, 10}};
    }
    const std::string svg = line_chart_svg("c", "P", lines);
    struct shape_case {
        int empire;
        const char* marks;
    } const cases[] = {
        {1, "M61.0 160.0a3 3 0 1 0 6 0a3 3 0 1 0-6 0ZM577.0 16.0a3 3 0 1 0 6 0a3 3 0 1 0-6 0Z"},  // circles, r 3
        {7, "M61.0 157.0h6v6h-6ZM577.0 13.0h6v6h-6Z"},                                          // squares, 6 by 6
        {13, "M64.0 156.0l4 7h-8ZM580.0 12.0l4 7h-8Z"},                                          // triangles
        {19, "M64.0 156.0l4 4-4 4-4-4ZM580.0 12.0l4 4-4 4-4-4Z"},                               // diamonds
    };
    for (const shape_case& c : cases) {
        const std::string group = svg.substr(svg.find("data-empire=\"" + std::to_string(c.empire) + "\""));
        const std::string own_group = group.substr(0, group.find("</g>"));
        EXPECT_EQ(polyline_vertices(own_group), (std::vector<std::pair<double, double>>{{64, 160}, {580, 16}}));
        EXPECT_NE(own_group.find(std::string("<path class=\"marks\" d=\"") + c.marks + "\"/>"), std::string::npos)
            << own_group;
        EXPECT_EQ(count(own_group, "<path"), 1) << c.empire;
        EXPECT_EQ(count(own_group, "<circle|<rect"), 0) << c.empire;
    }
}

TEST(StandingsChart, NamesFromTheFilesAreEscaped) {
    std::vector<standing_year> years(1);
    years[0].year = 3001;
    years[0].empires = {standing(1, "<script>x</script>", 3)};
    color_pairs colors{};
    const std::string svg =
        line_chart_svg("c", "P", chart_lines(years, colors, [](const empire_standing& e) { return e.planets; }));
    EXPECT_EQ(svg.find("<script>"), std::string::npos);
    EXPECT_NE(svg.find("&lt;script&gt;"), std::string::npos);
}

}  // namespace
}  // namespace vantor::test
