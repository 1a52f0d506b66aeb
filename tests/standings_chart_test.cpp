// The standings charts: one line an empire, labelled with its name at its end, in its
// marker colour, its points the same numbers as the table beside it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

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
    // Each line's points: one polyline vertex and one mark a year it states.
    std::smatch m;
    const std::string orlan = svg.substr(svg.find("data-empire=\"1\""));
    ASSERT_TRUE(std::regex_search(orlan, m, std::regex("<polyline fill=\"none\"[^>]* points=\"([^\"]*)\"")));
    EXPECT_EQ(count(m[1].str(), "[0-9.]+,[0-9.]+"), 3);

    const std::string table = chart_table_html("Planets", lines);
    EXPECT_NE(table.find("<tr><th scope=\"row\">3001</th><td>10</td><td>5</td><td></td></tr>"), std::string::npos)
        << table;
    EXPECT_NE(table.find("<tr><th scope=\"row\">3003</th><td>15</td><td></td><td>11</td></tr>"), std::string::npos);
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
