#include "report/standings_chart.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/surface.h"
#include "report/html.h"
#include "report/turn_report.h"

namespace vantor {

namespace {

constexpr int chart_width = 760, chart_height = 340;
constexpr int left = 64, right = 180, top = 16, bottom = 36;  // margins: labels go on the right
constexpr int label_spacing = 11;

// Told apart without colour: six dash patterns and four point shapes give 24 lines
// that differ in at least one.
const char* const dashes[] = {"", "8 4", "2 3", "10 3 2 3", "4 4", "12 2 2 2 2 2"};
enum class shape { circle, square, triangle, diamond };

std::string hex_color(int palette_index) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(palette_rgb[palette_index & 15]));
    return hex;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

struct scale {
    short first_year, last_year;
    long high;
    double x(short year) const {
        const int span = std::max(1, last_year - first_year);
        return left + double(year - first_year) * (chart_width - left - right) / span;
    }
    double y(long value) const { return top + (chart_height - top - bottom) * (1.0 - double(value) / double(high)); }
};

// A round top for the value axis: 1, 2 or 5 times a power of ten.
long nice_high(long v) {
    long step = 1;
    while (step * 10 <= v) step *= 10;
    for (long m : {1, 2, 5, 10})
        if (m * step >= v) return std::max(1L, m * step);
    return v;
}

scale scale_of(const std::vector<chart_line>& lines) {
    scale s{0, 0, 1};
    bool first = true;
    for (const chart_line& l : lines)
        for (const chart_point& p : l.points) {
            s.first_year = first ? p.year : std::min(s.first_year, p.year);
            s.last_year = first ? p.year : std::max(s.last_year, p.year);
            s.high = std::max(s.high, p.value);
            first = false;
        }
    s.high = nice_high(s.high);
    return s;
}

std::string point_mark(shape k, double x, double y) {
    switch (k) {
        case shape::circle: return "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"3\"/>";
        case shape::square:
            return "<rect x=\"" + number(x - 3) + "\" y=\"" + number(y - 3) + "\" width=\"6\" height=\"6\"/>";
        case shape::triangle:
            return "<path d=\"M" + number(x) + " " + number(y - 4) + "L" + number(x + 4) + " " + number(y + 3) + "L" +
                   number(x - 4) + " " + number(y + 3) + "Z\"/>";
        default:
            return "<path d=\"M" + number(x) + " " + number(y - 4) + "L" + number(x + 4) + " " + number(y) + "L" +
                   number(x) + " " + number(y + 4) + "L" + number(x - 4) + " " + number(y) + "Z\"/>";
    }
}

std::string axes(const scale& s) {
    std::string svg = "<g class=\"axes\" stroke=\"#888\" fill=\"#ccc\" font-size=\"11\">";
    const double x0 = left, x1 = chart_width - right, y0 = chart_height - bottom;
    svg += "<line x1=\"" + number(x0) + "\" y1=\"" + number(top) + "\" x2=\"" + number(x0) + "\" y2=\"" + number(y0) +
           "\"/><line x1=\"" + number(x0) + "\" y1=\"" + number(y0) + "\" x2=\"" + number(x1) + "\" y2=\"" +
           number(y0) + "\"/>";
    for (int k = 0; k <= 4; ++k) {
        const long v = s.high * k / 4;
        svg += "<text stroke=\"none\" x=\"" + number(x0 - 6) + "\" y=\"" + number(s.y(v) + 4) +
               "\" text-anchor=\"end\">" + std::to_string(v) + "</text>";
    }
    const int span = s.last_year - s.first_year;
    const int step = std::max(1, (span + 7) / 8);
    for (int year = s.first_year; year <= s.last_year; year += step)
        svg += "<text stroke=\"none\" x=\"" + number(s.x(short(year))) + "\" y=\"" + number(y0 + 16) +
               "\" text-anchor=\"middle\">" + std::to_string(year) + "</text>";
    return svg + "</g>";
}

// The labels at the lines' ends, moved apart so that none covers another.
std::vector<double> label_heights(const std::vector<chart_line>& lines, const scale& s) {
    std::vector<std::pair<double, std::size_t>> at;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].points.empty()) at.push_back({s.y(lines[i].points.back().value) + 4, i});
    std::sort(at.begin(), at.end());
    for (std::size_t k = 1; k < at.size(); ++k) at[k].first = std::max(at[k].first, at[k - 1].first + label_spacing);
    const double lowest = chart_height - 4.0;
    if (!at.empty() && at.back().first > lowest) {
        at.back().first = lowest;
        for (std::size_t k = at.size() - 1; k > 0; --k) at[k - 1].first = std::min(at[k - 1].first, at[k].first - label_spacing);
    }
    std::vector<double> heights(lines.size(), 0);
    for (const auto& [y, i] : at) heights[i] = y;
    return heights;
}

// "3001:10 3002:12": the line's values by year, for the script's readout.
std::string point_list(const chart_line& l) {
    std::string list;
    for (const chart_point& p : l.points)
        list += (list.empty() ? "" : " ") + std::to_string(p.year) + ":" + std::to_string(p.value);
    return list;
}

std::string line_group(const chart_line& l, std::size_t index, const scale& s, double label_y) {
    const int color = (l.color & 15) == 0 ? 8 : l.color;  // a black line would vanish on the black chart
    const std::string stroke = hex_color(color);
    std::string svg = "<g class=\"series" + std::string(l.own ? " own" : "") + "\"" +
                      (l.figure.empty() ? " data-empire=\"" + std::to_string(l.number) + "\" data-status=\"" +
                                              html_text(std::string(1, l.status)) + "\""
                                        : " data-figure=\"" + l.figure + "\"") +
                      " data-points=\"" + point_list(l) + "\" stroke=\"" + stroke + "\" fill=\"" + stroke + "\"><title>";
    append_text(svg, l.name);
    svg += "</title>";
    std::string points;
    for (const chart_point& p : l.points) points += number(s.x(p.year)) + "," + number(s.y(p.value)) + " ";
    const std::string width = l.own ? "4" : "1.5";
    // A dark colour gets a light edge, so that it reads on the black chart.
    const bool dark = contrast_ratio(color, 0) < 3;
    if (dark)
        svg += "<polyline class=\"edge\" fill=\"none\" stroke=\"#AAAAAA\" stroke-width=\"" + std::string(l.own ? "6" : "3.5") +
               "\" points=\"" + points + "\"/>";
    svg += "<polyline fill=\"none\" stroke-width=\"" + width + "\"";
    const char* dash = dashes[index % std::size(dashes)];
    if (*dash) svg += std::string(" stroke-dasharray=\"") + dash + "\"";
    svg += " points=\"" + points + "\"/>";
    const shape k = shape((index / std::size(dashes)) % 4);
    for (const chart_point& p : l.points) svg += point_mark(k, s.x(p.year), s.y(p.value));
    if (!l.points.empty()) {
        svg += "<text" + std::string(dark ? "" : " stroke=\"none\"") + " x=\"" + number(s.x(l.points.back().year) + 8) + "\" y=\"" + number(label_y) +
               "\" font-size=\"11\"" + (l.own ? " font-weight=\"bold\"" : "") +
               (dark ? " stroke=\"#AAAAAA\" stroke-width=\"3\" paint-order=\"stroke\"" : "") + ">";
        append_text(svg, l.name);
        svg += "</text>";
    }
    return svg + "</g>";
}

short column_of(const std::vector<chart_line>& lines, const chart_line& l) { return short(&l - lines.data()); }

// Where a field of the player's figures stands in empire_standing::profile.
std::optional<std::size_t> profile_index(const std::string& field) {
    for (std::size_t k = 0; k < profile_figures.size(); ++k)
        if (field == profile_figures[k].field) return k;
    for (std::size_t k = 0; k < this_year_figures.size(); ++k)
        if (field == this_year_figures[k]) return profile_figures.size() + k;
    return std::nullopt;
}

std::string label_of(const std::string& field) {
    for (const profile_figure& f : profile_figures)
        if (field == f.field) return f.label;
    std::string label = field;
    std::replace(label.begin(), label.end(), '_', ' ');
    label[0] = char(label[0] - 'a' + 'A');
    return label;
}

std::optional<long> planets_of(const empire_standing& e) { return e.planets; }
std::optional<long> production_of(const empire_standing& e) { return e.production; }
std::optional<long> fleets_of(const empire_standing& e) { return e.fleets; }

}  // namespace

std::vector<chart_line> chart_lines(const std::vector<standing_year>& years, const color_pairs& colors,
                                    const standing_figure& figure) {
    std::map<short, chart_line> by_empire;
    for (const standing_year& y : years)
        for (const empire_standing& e : y.empires) {
            const std::optional<long> v = figure(e);
            if (!v) continue;
            chart_line& l = by_empire[e.number];
            l.number = e.number;
            l.name = e.name.empty() ? "empire " + std::to_string(e.number) : e.name;  // the newest name stands
            l.color = e.number >= 1 && e.number <= empire_pair_count ? colors[e.number - 1][0] & 15 : 15;
            if (e.status) l.status = e.status;
            l.own = l.own || e.own;
            l.points.push_back({y.year, *v});
        }
    std::vector<chart_line> lines;
    for (auto& [number, l] : by_empire) lines.push_back(std::move(l));
    return lines;
}

std::vector<chart_line> own_figure_lines(const std::vector<standing_year>& years,
                                         const std::vector<const char*>& fields) {
    static const int colours[] = {15, 14, 12, 10, 11, 13, 9, 7};
    std::vector<chart_line> lines;
    for (const char* field : fields) {
        const std::optional<std::size_t> k = profile_index(field);
        if (!k) continue;
        chart_line l;
        l.figure = field;
        l.name = label_of(field);
        l.color = colours[lines.size() % std::size(colours)];
        for (const standing_year& y : years)
            for (const empire_standing& e : y.empires)
                if (e.own && *k < e.profile.size() && e.profile[*k]) l.points.push_back({y.year, *e.profile[*k]});
        if (!l.points.empty()) lines.push_back(std::move(l));
    }
    return lines;
}

std::string line_chart_svg(const std::string& id, const std::string& title, const std::vector<chart_line>& lines) {
    const scale s = scale_of(lines);
    std::string svg = "<svg class=\"chart\" id=\"" + id + "\" role=\"img\" aria-labelledby=\"" + id +
                      "-title\" viewBox=\"0 0 " + std::to_string(chart_width) + " " + std::to_string(chart_height) +
                      "\" width=\"" + std::to_string(chart_width) + "\" height=\"" + std::to_string(chart_height) +
                      "\" data-first=\"" + std::to_string(s.first_year) + "\" data-last=\"" +
                      std::to_string(s.last_year) + "\" data-x0=\"" + number(s.x(s.first_year)) + "\" data-x1=\"" +
                      number(s.x(s.last_year)) + "\"><title id=\"" + id + "-title\">";
    append_escaped(svg, title);
    svg += "</title><rect width=\"100%\" height=\"100%\" fill=\"#000\"/>" + axes(s);
    const std::vector<double> heights = label_heights(lines, s);
    // The player's line last, so that it is drawn over the others.
    for (int own_pass = 0; own_pass < 2; ++own_pass)
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].own == bool(own_pass)) svg += line_group(lines[i], i, s, heights[i]);
    return svg + "</svg>";
}

std::string chart_table_html(const std::string& title, const std::vector<chart_line>& lines) {
    std::map<short, std::map<short, long>> by_year;  // year -> empire -> value
    for (const chart_line& l : lines)
        for (const chart_point& p : l.points) by_year[p.year][column_of(lines, l)] = p.value;
    std::string html = "<table class=\"chart-table\"><caption>";
    append_escaped(html, title);
    html += "</caption><thead><tr><th scope=\"col\">Year</th>";
    for (const chart_line& l : lines) {
        html += l.figure.empty() ? "<th scope=\"col\" data-empire=\"" + std::to_string(l.number) + "\">"
                                 : "<th scope=\"col\" data-figure=\"" + l.figure + "\">";
        append_text(html, l.name);
        html += "</th>";
    }
    html += "</tr></thead><tbody>";
    for (const auto& [year, values] : by_year) {
        html += "<tr><th scope=\"row\">" + std::to_string(year) + "</th>";
        for (const chart_line& l : lines) {
            const auto it = values.find(column_of(lines, l));
            html += "<td>" + (it == values.end() ? std::string() : std::to_string(it->second)) + "</td>";
        }
        html += "</tr>";
    }
    return html + "</tbody></table>";
}

std::string standings_section_html(const std::vector<standing_year>& years, const color_pairs& colors) {
    struct chart {
        const char* id;
        const char* title;
        standing_figure figure;
    };
    const chart empire_charts[] = {{"chart-planets", "Planets of every empire", planets_of},
                                   {"chart-production", "Production of every empire", production_of},
                                   {"chart-fleets", "Fleets of every empire", fleets_of}};
    struct own_chart {
        const char* id;
        const char* title;
        std::vector<const char*> fields;
    };
    const own_chart own_charts[] = {
        {"chart-score", "Your score", {"score"}},
        {"chart-points", "Your points stored", {"points_stored"}},
        {"chart-ground", "Your armies and batteries", {"armies_on_planets", "ground_batteries", "armies_in_transports"}},
        {"chart-ships", "Your ships by type",
         {"battleships", "cruisers", "destroyers", "troop_transports", "scouts", "etacs"}},
        {"chart-technology", "Your technology", {"weapons_level", "drives_level", "shields_level"}},
        {"chart-empire", "Your starbases, colonies and rivals",
         {"starbases", "planets_colonized", "empires_met", "empires_at_war", "rank"}},
        {"chart-tax", "Your tax rate", {"tax_rate"}},
    };
    std::string html = "<section id=\"standings\"><h2>Standings</h2>";
    auto add = [&html](const char* id, const char* title, const std::vector<chart_line>& lines) {
        if (lines.empty()) return;
        html += "<figure>" + line_chart_svg(id, title, lines) + "<details><summary>The numbers</summary>" +
                chart_table_html(title, lines) + "</details></figure>";
    };
    for (const chart& c : empire_charts) add(c.id, c.title, chart_lines(years, colors, c.figure));
    for (const own_chart& c : own_charts) add(c.id, c.title, own_figure_lines(years, c.fields));
    return html + "</section>";
}

}  // namespace vantor
