/*
 * Builds the Standings and Timeline parts of a history report as HTML. While the history is read,
 * timeline_turn boils each turn down to a game_turn: its title, map image, sector counts and
 * changes. Later write_game_sections sends the standings first, then one article a turn, giving
 * each article the turn before it so the changes can name what they are measured from. That
 * pairing needs the turns in order, oldest first. Text from the turn files is escaped where it is
 * added; strings built here from numbers alone go in as they are.
 */
#include "report/game_report.h"

#include <array>
#include <map>
#include <utility>

#include "report/html.h"
#include "report/standings_chart.h"

namespace vantor {

namespace {

// A zero year or turn counts as not known and is left out: year 2690 with turn 59 gives "Year
// 2690, Turn 59", year 0 gives "Turn 59". With neither, the folder's name stands in, turned into
// UTF-8 but not escaped, so whoever writes the title into the page must escape it.
std::string turn_title(const turn_identity& id, std::string_view folder) {
    std::string s;
    if (id.year) s = "Year " + std::to_string(id.year);
    if (id.turn) s += (s.empty() ? "" : ", ") + std::string("Turn ") + std::to_string(id.turn);
    return s.empty() ? utf8_text(folder) : s;
}

// Planets, fleets, starbases and reports of each sector that holds anything.
using sector_counts = std::map<std::pair<short, short>, std::array<int, 4>>;

// The first ++ on a sector makes its entry with four zeros, so a sector is in the map only if at
// least one count is above zero. The index order 0 to 3 is the order sector_list writes.
sector_counts count_sectors(const turn_model& t) {
    sector_counts s;
    for (const planet_row& p : t.planets) ++s[{p.x, p.y}][0];
    for (const node& f : t.fleets) ++s[{f.xloc, f.yloc}][1];
    for (const starbase& b : t.starbases) ++s[{b.x, b.y}][2];
    // A report that names no sector has no place on the map and is not counted.
    for (const report& r : t.reports)
        if (r.ref.has_numbers) ++s[{r.ref.x, r.ref.y}][3];
    return s;
}

// The map is ordered by x, then y, so equal counts give the same string whatever order the rows
// came in. The result holds only digits, minus signs, commas and blanks, which is why turn_article
// can put it in a quoted attribute unescaped.
std::string sector_list(const sector_counts& counts) {
    std::string list;
    for (const auto& [cell, n] : counts) {
        if (!list.empty()) list += ' ';
        list += std::to_string(cell.first) + "," + std::to_string(cell.second);
        // Only zeros at the end go; one between counts stays, as a count is known by its place.
        // Sector 12,7 with counts 2,0,1,0 becomes "12,7,2,0,1".
        std::size_t last = n.size();
        while (last > 0 && n[last - 1] == 0) --last;
        for (std::size_t k = 0; k < last; ++k) list += "," + std::to_string(n[k]);
    }
    return list;
}

std::string cell(short x, short y) { return std::to_string(x) + "," + std::to_string(y); }

// The changes as `vantor diff` words them: a heading a kind, a line a change.
void append_changes(std::string& html, const game_turn& t, const game_turn* before) {
    // Both are needed below: the changes themselves, and the earlier turn for its title.
    if (!t.changes || !before) {
        html += "<p>The first turn of the history: there is no turn before it to compare.</p>";
        return;
    }
    const turn_diff& d = *t.changes;
    html += "<p>" + std::to_string(d.changes.size()) + (d.changes.size() == 1 ? " change" : " changes") + " since ";
    append_escaped(html, before->title);
    html += ".</p>";
    for (const turn_file_kind k : d.left_out)
        html += std::string("<p>") + turn_file_names[k] + " is missing or unreadable in one of the two turns: it is "
                "not compared.</p>";
    for (std::size_t i = 0; i < d.changes.size(); ++i) {
        const change& c = d.changes[i];
        // A new heading starts wherever the kind differs from the previous change's, so the
        // changes must come grouped by kind, or a heading would appear twice. The test for i == 0
        // comes first and keeps the index i - 1 in range. Each heading but the first also closes
        // the list before it.
        if (i == 0 || d.changes[i - 1].kind != c.kind)
            html += std::string(i ? "</ul>" : "") + "<h4>" + change_kind_heading(c.kind) + "</h4><ul>";
        html += "<li";
        if (c.has_cell) html += " data-s=\"" + cell(c.x, c.y) + "\"";
        html += ">";
        if (c.has_cell) html += "<span class=\"at\">(" + cell(c.x, c.y) + ")</span> ";
        append_text(html, change_line(c));
        html += "</li>";
    }
    // The loop closes a list only when the next one starts, so the last is still open here; with
    // no changes none was opened.
    if (!d.changes.empty()) html += "</ul>";
}

// The index makes the element ids unique in the page ("tl-0", "tl-1"), and the heading's id is the
// article's with "-h" added, which aria-labelledby relies on.
std::string turn_article(const game_turn& t, std::size_t index, const game_turn* before) {
    const std::string id = "tl-" + std::to_string(index);
    const map_geometry& g = t.geometry;
    std::string html = "<article class=\"tl-turn\" id=\"" + id + "\" aria-labelledby=\"" + id + "-h\" data-title=\"";
    append_escaped(html, t.title);
    html += "\" data-geo=\"" + std::to_string(g.cw) + " " + std::to_string(g.ch) + " " + std::to_string(g.xoff) + " " +
            std::to_string(g.yoff) + "\" data-sectors=\"" + t.sectors + "\">\n<h3 id=\"" + id + "-h\">";
    append_escaped(html, t.title);
    html += " <span class=\"count\">(";
    // The folder's name is still in code page 437, so it goes through append_text, while the title
    // is already UTF-8 and takes append_escaped. Swapping the two would garble characters outside
    // ASCII.
    append_text(html, t.folder);
    html += ")</span></h3>\n<div class=\"tl-row\"><div class=\"tl-map\">";
    if (t.map_png.empty()) {
        html += "<p class=\"tl-none\">This turn's map could not be drawn.</p>";
    } else {
        // The image is embedded in the page itself, at four characters for every three bytes;
        // base64 uses no character that would end the attribute.
        html += "<img src=\"data:image/png;base64," + base64(t.map_png) +
                "\" width=\"640\" height=\"480\" alt=\"The galaxy map of ";
        append_escaped(html, t.title);
        html += " as VANTOR draws it\">";
    }
    html += "</div>\n<div class=\"tl-changes\" tabindex=\"0\" role=\"region\" aria-label=\"Changes of ";
    append_escaped(html, t.title);
    html += "\">";
    append_changes(html, t, before);
    return html + "</div></div>\n</article>\n";
}

}  // namespace

// The sectors are counted and the folder's name copied here, so the timeline needs neither the
// turn's rows nor the caller's folder text afterwards. The image and the changes are taken over by
// move, without copying their contents.
game_turn timeline_turn(const turn_model& turn, std::string_view folder, std::string map_png,
                        std::optional<turn_diff> changes) {
    game_turn t;
    t.title = turn_title(turn.identity, folder);
    t.folder = std::string(folder);
    t.map_png = std::move(map_png);
    t.geometry = geometry(turn.colors);
    t.sectors = sector_list(count_sectors(turn));
    t.changes = std::move(changes);
    return t;
}

std::string game_nav_items(const game_source& game) {
    // The li elements are left unclosed, which HTML allows: the next item or the end of the list
    // closes them.
    return "<li><a href=\"#standings\">Standings</a><li><a href=\"#timeline\">Timeline</a> (" +
           std::to_string(game.turns.size()) + ")";
}

// Each article is made and handed to write before the next is begun, so only one embedded map is
// held as page text at a time. Three turns make five writes: the opening, three articles and the
// closing tag. A false from write ends the work at once, with the section left unclosed in what
// was written.
bool write_game_sections(const game_source& game, const std::function<bool(std::string_view)>& write) {
    std::string html = standings_section_html(game.years, game.colors);
    html += "\n<section id=\"timeline\" aria-labelledby=\"timeline-h\">\n<h2 id=\"timeline-h\">Timeline <span "
            "class=\"count\">(" +
            std::to_string(game.turns.size()) +
            ")</span></h2>\n<p class=\"hint\" id=\"timeline-hint\">Every turn's map as VANTOR draws it, oldest "
            "first, with the changes since the turn before as <code>vantor diff</code> words them. The slider, or "
            "the arrow keys, step through the turns; the sectors of the changes are outlined in dashes on the map, "
            "and each sector that holds anything names what is there under the pointer.</p>\n";
    if (!write(html)) return false;
    // The first turn has no predecessor and passes nullptr, which append_changes answers with a
    // sentence in place of a list.
    for (std::size_t i = 0; i < game.turns.size(); ++i)
        if (!write(turn_article(game.turns[i], i, i ? &game.turns[i - 1] : nullptr))) return false;
    return write("</section>\n");
}

}  // namespace vantor
