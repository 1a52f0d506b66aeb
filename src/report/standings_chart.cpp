/*
 * Turns yearly standings into inline SVG line charts, each followed by a table of the same
 * numbers. The data is first gathered into chart lines, either one per empire or one per figure of
 * the player; a scale is then fitted to all their points, and axes, lines, marks and end labels
 * are placed with it. Nearly all output is appended to a single string that is passed down by
 * reference. Points are taken to be in year order throughout: the last point gets the label, and
 * the table walks each line once.
 */
#include "report/standings_chart.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>

#include "platform/surface.h"
#include "report/html.h"
#include "report/turn_report.h"

namespace vantor {

namespace {

// With the margins below, the plot area is 516 wide (x 64 to 580) and 288 high (y 16 to 304).
constexpr int chart_width = 760, chart_height = 340;
constexpr int left = 64, right = 180, top = 16, bottom = 36;  // margins: labels go on the right
// Equal to the labels' font size of 11, so stacked labels touch at the closest.
constexpr int label_spacing = 11;

// Told apart without colour: six dash patterns and four point shapes give 24 lines
// that differ in at least one.
const char* const dashes[] = {"", "8 4", "2 3", "10 3 2 3", "4 4", "12 2 2 2 2 2"};
// put_line_group casts a number from 0 to 3 to this type, so a new shape also needs the modulus
// there changed.
enum class shape { circle, square, triangle, diamond };

// The charts are written straight into one string, a piece at a time: in the page's
// build every temporary string costs a call out to JavaScript's exception handling.
// The functions that write them hold nothing to destroy, so their calls need no way
// out for an exception; those called from a function that holds something are not
// inlined there, where each of their calls would need one.
void put(std::string& out, long v) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room. It writes no terminating null; the returned end pointer bounds the append.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, v).ptr);
}

void put_number(std::string& out, double v) { append_tenths(out, v); }

// ' name="v"': an attribute of a number, to one decimal or whole.
void open_attribute(std::string& out, const char* name) {
    out += ' ';
    out += name;
    out += "=\"";
}
void put_attribute(std::string& out, const char* name, double v) {
    open_attribute(out, name);
    put_number(out, v);
    out += '"';
}
void put_whole_attribute(std::string& out, const char* name, long v) {
    open_attribute(out, name);
    put(out, v);
    out += '"';
}

void put_hex_color(std::string& out, int palette_index) {
    char hex[8];
    // The mask keeps the index within 16 colours. '#', six digits and the null fill the buffer
    // exactly, and the append leaves the null out.
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(palette_rgb[palette_index & 15]));
    out.append(hex, 7);
}

// Maps years and values to viewBox coordinates. high must be above zero because y() divides by it;
// scale_of sees to that.
struct scale {
    short first_year, last_year;
    long high;
    double x(short year) const {
        // At least 1, so a chart of a single year does not divide by zero and puts its points on
        // the left edge. For years 3001 to 3005, 3003 lands at 64 + 2 * 516 / 4 = 322.
        const int span = std::max(1, last_year - first_year);
        return left + double(year - first_year) * (chart_width - left - right) / span;
    }
    // SVG's y grows downwards, so the fraction is turned round: 0 lies at 304, half of high at 160
    // and high itself at 16.
    double y(long value) const { return top + (chart_height - top - bottom) * (1.0 - double(value) / double(high)); }
};

// A round top for the value axis: 1, 2 or 5 times a power of ten.
long nice_high(long v) {
    // The largest power of ten not above v, or 1 when v is below 10. For 37 it is 10, and the
    // factors below try 10, 20 and then 50, which is the result.
    long step = 1;
    while (step * 10 <= v) step *= 10;
    // The 10 covers values above five steps: 730 has step 100 and goes up to 1000. An exact 100
    // stays 100.
    for (long m : {1, 2, 5, 10})
        if (m * step >= v) return std::max(1L, m * step);
    return v;
}

scale scale_of(const std::vector<chart_line>& lines) {
    // Starting high at 1 keeps the scale usable when there are no points or all of them are zero.
    scale s{0, 0, 1};
    bool first = true;
    for (const chart_line& l : lines)
        for (const chart_point& p : l.points) {
            // The first point sets both years outright; compared with the initial 0, the minimum
            // would stay at year 0.
            s.first_year = first ? p.year : std::min(s.first_year, p.year);
            s.last_year = first ? p.year : std::max(s.last_year, p.year);
            s.high = std::max(s.high, p.value);
            first = false;
        }
    s.high = nice_high(s.high);
    return s;
}

// "X Y" of a path's point, after its command letter.
void put_path_point(std::string& out, char command, double x, double y) {
    out += command;
    put_number(out, x);
    out += ' ';
    put_number(out, y);
}

// One point's mark as a subpath of the line's marks: a circle of radius 3 (two arcs),
// a 6 by 6 square, a triangle or a diamond 8 wide, about (x, y).
void put_mark_subpath(std::string& out, shape k, double x, double y) {
    // Each mark opens with an absolute M and goes on in relative commands up to Z, so the marks
    // can follow one another in one path without affecting each other.
    switch (k) {
        case shape::circle:
            put_path_point(out, 'M', x - 3, y);
            // Two half circles, 6 to the right and 6 back, because an arc that ends where it
            // starts draws nothing.
            out += "a3 3 0 1 0 6 0a3 3 0 1 0-6 0Z";
            return;
        case shape::square:
            put_path_point(out, 'M', x - 3, y - 3);
            out += "h6v6h-6Z";
            return;
        case shape::triangle:
            put_path_point(out, 'M', x, y - 4);
            // From the tip 4 above the point to a base 3 below it; Z draws the left side.
            out += "l4 7h-8Z";
            return;
        default:
            put_path_point(out, 'M', x, y - 4);
            out += "l4 4-4 4-4-4Z";
    }
}

// The line's point marks, one path for them all: a browser lays out and paints an
// element a mark far slower than one.
void put_marks(std::string& out, const chart_line& l, shape k, const scale& s) {
    if (l.points.empty()) return;
    out += "<path class=\"marks\" d=\"";
    for (const chart_point& p : l.points) put_mark_subpath(out, k, s.x(p.year), s.y(p.value));
    out += "\"/>";
}

void put_line(std::string& out, double x1, double y1, double x2, double y2) {
    out += "<line";
    put_attribute(out, "x1", x1);
    put_attribute(out, "y1", y1);
    put_attribute(out, "x2", x2);
    put_attribute(out, "y2", y2);
    out += "/>";
}

void put_axis_label(std::string& out, double x, double y, const char* anchor, long text) {
    // The axes group sets a stroke for its lines, which the text would inherit as an outline.
    out += "<text stroke=\"none\"";
    put_attribute(out, "x", x);
    put_attribute(out, "y", y);
    out += " text-anchor=\"";
    out += anchor;
    out += "\">";
    put(out, text);
    out += "</text>";
}

void put_axes(std::string& out, const scale& s) {
    out += "<g class=\"axes\" stroke=\"#888\" fill=\"#ccc\" font-size=\"11\">";
    const double x0 = left, x1 = chart_width - right, y0 = chart_height - bottom;
    put_line(out, x0, top, x0, y0);
    put_line(out, x0, y0, x1, y0);
    for (int k = 0; k <= 4; ++k) {
        // Integer division cuts the quarters down: a high of 50 gives 0, 12, 25, 37 and 50. The
        // label is placed at the height of the cut value, not of the exact quarter, so number and
        // position agree.
        const long v = s.high * k / 4;
        put_axis_label(out, x0 - 6, s.y(v) + 4, "end", v);
    }
    const int span = s.last_year - s.first_year;
    // An eighth of the span, rounded up, which allows at most nine labels. A span of 20 gives 27 /
    // 8 = 3, so the labels stop at the 18th year after the first. The minimum of 1 keeps the loop
    // below moving when there is only one year.
    const int step = std::max(1, (span + 7) / 8);
    for (int year = s.first_year; year <= s.last_year; year += step)
        put_axis_label(out, s.x(short(year)), y0 + 16, "middle", year);
    out += "</g>";
}

// The labels at the lines' ends, moved apart so that none covers another.
std::vector<double> label_heights(const std::vector<chart_line>& lines, const scale& s) {
    // Height first, so that sorting goes from top to bottom; the index leads back to the line
    // afterwards.
    std::vector<std::pair<double, std::size_t>> at;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].points.empty()) at.push_back({s.y(lines[i].points.back().value) + 4, i});
    std::sort(at.begin(), at.end());
    // Going down, each label is pushed to at least one spacing below its upper neighbour.
    for (std::size_t k = 1; k < at.size(); ++k) at[k].first = std::max(at[k].first, at[k - 1].first + label_spacing);
    const double lowest = chart_height - 4.0;
    // If that ran past the bottom, the last label is pinned there and the others are pushed back
    // up as far as needed. Four lines ending at zero give 308, 319, 330, 341, which become 303,
    // 314, 325, 336.
    if (!at.empty() && at.back().first > lowest) {
        at.back().first = lowest;
        for (std::size_t k = at.size() - 1; k > 0; --k) at[k - 1].first = std::min(at[k - 1].first, at[k].first - label_spacing);
    }
    // Indexed like lines, not by height. A line without points keeps 0, which is not used, as
    // put_line_group writes no label for it.
    std::vector<double> heights(lines.size(), 0);
    for (const auto& [y, i] : at) heights[i] = y;
    return heights;
}

// "3001:10 3002:12": the line's values by year, for the script's readout.
void put_point_list(std::string& out, const chart_line& l) {
    for (std::size_t i = 0; i < l.points.size(); ++i) {
        if (i) out += ' ';
        put(out, l.points[i].year);
        out += ':';
        put(out, l.points[i].value);
    }
}

// "x,y x,y ": the polyline's points.
void put_polyline_points(std::string& out, const chart_line& l, const scale& s) {
    for (const chart_point& p : l.points) {
        put_number(out, s.x(p.year));
        out += ',';
        put_number(out, s.y(p.value));
        out += ' ';
    }
}

// Stroke and fill are set once on the group and inherited by the polyline, marks and label, which
// override them only where they differ. index is the line's place in the list, not its turn in
// drawing, and picks both dash and mark.
void put_line_group(std::string& out, const chart_line& l, std::size_t index, const scale& s, double label_y) {
    const int color = (l.color & 15) == 0 ? 8 : l.color;  // a black line would vanish on the black chart
    out += l.own ? "<g class=\"series own\"" : "<g class=\"series\"";
    // An empty figure means the line belongs to an empire; otherwise it shows one of the player's
    // own figures.
    if (l.figure.empty()) {
        put_whole_attribute(out, "data-empire", l.number);
        out += " data-status=\"";
        // The status is a single character with no null after it, hence the view of length 1.
        append_text(out, std::string_view(&l.status, 1));
        out += '"';
    } else {
        out += " data-figure=\"";
        out += l.figure;
        out += '"';
    }
    out += " data-points=\"";
    put_point_list(out, l);
    out += "\" stroke=\"";
    put_hex_color(out, color);
    out += "\" fill=\"";
    put_hex_color(out, color);
    out += "\"><title>";
    append_text(out, l.name);
    out += "</title>";
    // A dark colour gets a light edge, so that it reads on the black chart.
    const bool dark = contrast_ratio(color, 0) < 3;
    // Drawn before the coloured line and 2 wider, so 1 shows on either side. It has no dashes, so
    // it also shows through the gaps of a dashed line.
    if (dark) {
        out += "<polyline class=\"edge\" fill=\"none\" stroke=\"#AAAAAA\" stroke-width=\"";
        out += l.own ? "6" : "3.5";
        out += "\" points=\"";
        put_polyline_points(out, l, s);
        out += "\"/>";
    }
    out += "<polyline fill=\"none\" stroke-width=\"";
    out += l.own ? "4" : "1.5";
    out += '"';
    const char* dash = dashes[index % std::size(dashes)];
    if (*dash) {
        out += " stroke-dasharray=\"";
        out += dash;
        out += '"';
    }
    out += " points=\"";
    put_polyline_points(out, l, s);
    out += "\"/>";
    // The shape changes once all six dashes have been used: index 13 gets dash 1 and shape 2, the
    // triangle. From index 24 the pairs repeat.
    put_marks(out, l, shape((index / std::size(dashes)) % 4), s);
    if (!l.points.empty()) {
        // A light label must switch off the inherited stroke. A dark one gets its own stroke
        // further down, and an element may not carry the attribute twice.
        out += dark ? "<text" : "<text stroke=\"none\"";
        // Beside the line's own last point, which may lie before the chart's last year. Marks
        // reach at most 4 from their centre, so 8 clears them.
        put_attribute(out, "x", s.x(l.points.back().year) + 8);
        put_attribute(out, "y", label_y);
        out += " font-size=\"11\"";
        if (l.own) out += " font-weight=\"bold\"";
        // paint-order puts the outline beneath the fill; otherwise a stroke 3 wide would cover
        // much of the small letters.
        if (dark) out += " stroke=\"#AAAAAA\" stroke-width=\"3\" paint-order=\"stroke\"";
        out += '>';
        append_text(out, l.name);
        out += "</text>";
    }
    out += "</g>";
}

// Where a field of the player's figures stands in empire_standing::profile.
std::optional<std::size_t> profile_index(const std::string& field) {
    // The profile holds the values of profile_figures first and those of this_year_figures after
    // them, so the order of both tables fixes the index.
    for (std::size_t k = 0; k < profile_figures.size(); ++k)
        if (field == profile_figures[k].field) return k;
    for (std::size_t k = 0; k < this_year_figures.size(); ++k)
        if (field == this_year_figures[k]) return profile_figures.size() + k;
    return std::nullopt;
}

std::string label_of(const std::string& field) {
    for (const profile_figure& f : profile_figures)
        if (field == f.field) return f.label;
    // A field without a label of its own gets one from its name, as "some_field" becomes "Some
    // field". The name must not be empty and must start with a lower-case ASCII letter for the
    // shift to hold.
    std::string label = field;
    std::replace(label.begin(), label.end(), '_', ' ');
    label[0] = char(label[0] - 'a' + 'A');
    return label;
}

std::optional<long> planets_of(const empire_standing& e) { return e.planets; }
std::optional<long> production_of(const empire_standing& e) { return e.production; }
std::optional<long> fleets_of(const empire_standing& e) { return e.fleets; }

}  // namespace

// Collects one line per empire, in order of empire number since the map sorts by it. Points are
// appended in the order of years, so years must run from oldest to newest.
std::vector<chart_line> chart_lines(const std::vector<standing_year>& years, const color_pairs& colors,
                                    const standing_figure& figure) {
    std::map<short, chart_line> by_empire;
    for (const standing_year& y : years)
        for (const empire_standing& e : y.empires) {
            const std::optional<long> v = figure(e);
            // Skipped before the map is touched, so an empire without a single value gets no line.
            // A missing year in between adds no point, and the polyline runs straight across it.
            if (!v) continue;
            chart_line& l = by_empire[e.number];
            l.number = e.number;
            l.name = e.name.empty() ? "empire " + std::to_string(e.number) : e.name;  // the newest name stands
            // Empire numbers start at 1, the colour table at 0. A number outside the table falls
            // back to colour 15.
            l.color = e.number >= 1 && e.number <= empire_pair_count ? colors[e.number - 1][0] & 15 : 15;
            // A year without a status leaves the last known one standing.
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
        // An unknown field is dropped without notice, so a misspelt name simply yields no line.
        if (!k) continue;
        chart_line l;
        // A filled figure is what makes the chart and the table head write data-figure instead of
        // data-empire.
        l.figure = field;
        l.name = label_of(field);
        // Chosen by the count of lines kept so far, so dropped fields use up no colour; the ninth
        // line starts over.
        l.color = colours[lines.size() % std::size(colours)];
        // A year adds a point only if the player's profile is long enough to reach index k and
        // holds a value there.
        for (const standing_year& y : years)
            for (const empire_standing& e : y.empires)
                if (e.own && *k < e.profile.size() && e.profile[*k]) l.points.push_back({y.year, *e.profile[*k]});
        if (!l.points.empty()) lines.push_back(std::move(l));
    }
    return lines;
}

namespace {

[[gnu::noinline]] void put_line_chart(std::string& out, const std::string& id, const std::string& title,
                                      const std::vector<chart_line>& lines, const std::vector<double>& heights,
                                      const scale& s) {
    out += "<svg class=\"chart\" id=\"";
    // The id also names the title element that aria-labelledby points to, so it must be unique
    // within the page.
    out += id;
    out += "\" role=\"img\" aria-labelledby=\"";
    out += id;
    out += "-title\" viewBox=\"0 0 ";
    put(out, chart_width);
    out += ' ';
    put(out, chart_height);
    out += '"';
    put_whole_attribute(out, "width", chart_width);
    put_whole_attribute(out, "height", chart_height);
    // First and last year together with their x positions are enough to convert between x and
    // year, since the scale is linear. With a single year both positions are the same.
    put_whole_attribute(out, "data-first", s.first_year);
    put_whole_attribute(out, "data-last", s.last_year);
    put_attribute(out, "data-x0", s.x(s.first_year));
    put_attribute(out, "data-x1", s.x(s.last_year));
    out += "><title id=\"";
    out += id;
    out += "-title\">";
    append_escaped(out, title);
    out += "</title><rect width=\"100%\" height=\"100%\" fill=\"#000\"/>";
    // SVG paints in document order, so the axes come after the background and before the lines.
    put_axes(out, s);
    // The player's line last, so that it is drawn over the others.
    for (int own_pass = 0; own_pass < 2; ++own_pass)
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].own == bool(own_pass)) put_line_group(out, lines[i], i, s, heights[i]);
    out += "</svg>";
}

void append_line_chart(std::string& out, const std::string& id, const std::string& title,
                       const std::vector<chart_line>& lines) {
    // Labels and lines must use the same scale, or the labels would not sit at the lines' ends.
    const scale s = scale_of(lines);
    put_line_chart(out, id, title, lines, label_heights(lines, s), s);
}

// A row a year: the line's value of that year in each column (the last, should a line
// state a year twice), nothing where it has none. Each line's points go by year.
[[gnu::noinline]] void put_table_rows(std::string& out, const std::vector<short>& years,
                                      const std::vector<chart_line>& lines, std::vector<std::size_t>& next) {
    // next holds one cursor per column and is carried from row to row, so each line is walked only
    // once. This needs years ascending without repeats, and a point out of order would stop its
    // column's cursor there.
    for (const short year : years) {
        out += "<tr><th scope=\"row\">";
        put(out, year);
        out += "</th>";
        for (std::size_t c = 0; c < lines.size(); ++c) {
            const std::vector<chart_point>& points = lines[c].points;
            out += "<td>";
            const std::size_t from = next[c];
            while (next[c] < points.size() && points[next[c]].year == year) ++next[c];
            // The cursor moved only if the line has this year. With points in 3001 and 3003, the
            // row for 3002 leaves it in place and the cell empty.
            if (next[c] > from) put(out, points[next[c] - 1].value);
            out += "</td>";
        }
        out += "</tr>";
    }
}

[[gnu::noinline]] void put_table_head(std::string& out, const std::string& title,
                                      const std::vector<chart_line>& lines) {
    out += "<table class=\"chart-table\"><caption>";
    append_escaped(out, title);
    out += "</caption><thead><tr><th scope=\"col\">Year</th>";
    for (const chart_line& l : lines) {
        out += "<th scope=\"col\"";
        if (l.figure.empty()) {
            put_whole_attribute(out, "data-empire", l.number);
        } else {
            out += " data-figure=\"";
            out += l.figure;
            out += '"';
        }
        out += '>';
        append_text(out, l.name);
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
}

void append_chart_table(std::string& out, const std::string& title, const std::vector<chart_line>& lines) {
    std::vector<short> years;
    for (const chart_line& l : lines)
        for (const chart_point& p : l.points) years.push_back(p.year);
    std::sort(years.begin(), years.end());
    // unique removes only neighbouring repeats, so the sort has to come first.
    years.erase(std::unique(years.begin(), years.end()), years.end());
    std::vector<std::size_t> next(lines.size(), 0);
    put_table_head(out, title, lines);
    put_table_rows(out, years, lines, next);
    out += "</tbody></table>";
}

}  // namespace

std::string line_chart_svg(const std::string& id, const std::string& title, const std::vector<chart_line>& lines) {
    std::string svg;
    append_line_chart(svg, id, title, lines);
    return svg;
}

std::string chart_table_html(const std::string& title, const std::vector<chart_line>& lines) {
    std::string html;
    append_chart_table(html, title, lines);
    return html;
}

// Builds the whole section: charts comparing the empires, then the player's own. With no years it
// holds only the heading.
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
    // Fields listed together share one value axis, so a small figure beside a large one runs
    // nearly flat. The names must match the field tables that profile_index searches.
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
    // Only a hint to save regrowing; the string still grows if a report needs more.
    html.reserve(std::size_t(8192) * (years.size() + 1));  // about what a year takes of the charts and tables
    auto add = [&html](const char* id, const char* title, const std::vector<chart_line>& lines) {
        // A chart without any values is left out altogether, frame and table included.
        if (lines.empty()) return;
        html += "<figure>";
        append_line_chart(html, id, title, lines);
        html += "<details><summary>The numbers</summary>";
        append_chart_table(html, title, lines);
        html += "</details></figure>";
    };
    for (const chart& c : empire_charts) add(c.id, c.title, chart_lines(years, colors, c.figure));
    for (const own_chart& c : own_charts) add(c.id, c.title, own_figure_lines(years, c.fields));
    return html + "</section>";
}

}  // namespace vantor
