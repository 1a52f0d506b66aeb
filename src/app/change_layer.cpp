/*
 * Draws the changes between two turns over a map frame, with a two-line legend across its top
 * rows. A change's kind picks a row in a style table; its shape is traced into a list of pixels
 * and its role gives one of three colours. The pixels collect in a frame-sized layer, which is
 * painted as a whole so that the black edge of one mark never cuts into another. The three colours
 * are chosen for each map from the colours it is drawn in. The legend uses the same table and
 * tracing, and comes last because it blackens the rows under it.
 */
#include "app/change_layer.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "data/color_check.h"
#include "platform/frame_text.h"

namespace vantor {

namespace {

// A row of `styles` left out at the end is zero-filled and so holds `none`: a kind added last
// without a row compiles and draws no mark.
enum class shape {
    none, triangle_up, triangle_down, ring, diamond, cross, underline, plus, hourglass, arrow, flag_top_right,
    flag_top_left, brackets, square, broken_square, dotted_arrow, flag_bottom_right,
};
enum class role { gain, loss, other };

// Rows are found by position alone, so a kind inserted in the middle of change_kind needs its row
// at the same place, or the later kinds take each other's marks.
struct mark_style {
    shape figure;
    role meaning;
};

// By change_kind, in its order: every kind its own shape.
constexpr mark_style styles[change_kind_count] = {
    {shape::triangle_up, role::gain},         // planet won
    {shape::triangle_down, role::loss},       // planet lost
    {shape::ring, role::other},               // planet changing hands between others
    {shape::diamond, role::other},            // planet newly seen
    {shape::cross, role::loss},               // planet no longer listed
    {shape::underline, role::other},          // production changed
    {shape::plus, role::gain},                // new fleet
    {shape::hourglass, role::loss},           // fleet gone
    {shape::none, role::other},               // renumbered: its other changes are marked
    {shape::arrow, role::other},              // fleet moved
    {shape::flag_top_right, role::other},     // mission changed
    {shape::flag_top_left, role::other},      // destination changed
    {shape::brackets, role::other},           // ship counts changed
    {shape::square, role::gain},              // new starbase
    {shape::broken_square, role::loss},       // starbase gone
    {shape::dotted_arrow, role::other},       // starbase moved
    {shape::flag_bottom_right, role::other},  // starbase retargeted
    {shape::none, role::other},               // empires and profile have no sector
    {shape::none, role::other},
    {shape::none, role::other},
    {shape::none, role::other},
    {shape::none, role::other},               // reports: their sectors are marked already
    {shape::none, role::other},
    {shape::none, role::other},
};

// ---- the colours ----

constexpr double least_contrast_on_black = 3.0;

// One kind of vision in which the contrast falls below the limit is enough to reject a colour. `c`
// indexes the palette, so it must be a valid palette colour.
bool stands_out_on_black(int c) {
    if (!told_apart(c, BLACK)) return false;
    for (vision v : {vision::normal, vision::protanopia, vision::deuteranopia, vision::tritanopia})
        if (contrast_on_black(palette_rgb[c], v) < least_contrast_on_black) return false;
    return true;
}

// What the map itself is drawn in: the empires' markers, the planet symbols, the dots.
std::vector<int> map_colors(const color_pairs& colors) {
    std::vector<int> all = {WHITE, GREEN, LIGHTGREEN};
    // The stored values can be negative or above 15, so they pass through drawn_color first.
    // Repeats stay in the list: a colour used by three empires weighs three times in blends().
    for (int p = 0; p < empire_pair_count; ++p)
        for (int e = 0; e < 2; ++e) all.push_back(drawn_color(colors[p][e]));
    return all;
}

// How many of the map's colours the three would look like.
int blends(const change_mark_colors& m, const std::vector<int>& map) {
    // A mark colour that looks like two entries of `map` adds 2, so 0 means that no mark can be
    // mistaken for the map.
    int n = 0;
    for (int mark : {m.gain, m.loss, m.other})
        for (int c : map) n += !told_apart(mark, c);
    return n;
}

// Each role's colours, the likeliest first.
constexpr int gain_colors[] = {LIGHTGREEN, LIGHTCYAN, GREEN, CYAN, WHITE, LIGHTBLUE, LIGHTGRAY, YELLOW};
constexpr int loss_colors[] = {LIGHTRED, LIGHTMAGENTA, BROWN, MAGENTA, YELLOW, LIGHTBLUE, WHITE};
constexpr int other_colors[] = {YELLOW, WHITE, LIGHTCYAN, LIGHTGRAY, LIGHTBLUE, LIGHTMAGENTA, CYAN, GREEN};

int color_of(role r, const change_mark_colors& m) {
    return r == role::gain ? m.gain : r == role::loss ? m.loss : m.other;
}

// ---- the shapes ----

using points = std::vector<std::pair<int, int>>;

// Bresenham's line, both ends included, for every direction. `step` keeps each step-th pixel
// counted from the start, so with 2 the last pixel is missing when the line takes an odd number of
// moves. Equal ends give one pixel.
void segment(points& out, int x1, int y1, int x2, int y2, int step = 1) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy, i = 0;; ++i) {
        if (i % step == 0) out.emplace_back(x1, y1);
        if (x1 == x2 && y1 == y2) return;
        // Both tests must use this one copy of the error, since the first changes `err`. From
        // (0,0) to (3,1) the pixels are (0,0), (1,0), (2,1), (3,1): the second move passes both
        // tests and goes diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// `prev` starts at the last corner, which closes the outline, so there must be at least one
// corner. Corner order matters: the hourglass lists top left, top right, bottom left, bottom
// right, and its sides cross in the middle.
void polygon(points& out, std::initializer_list<std::pair<int, int>> corners) {
    const auto* prev = corners.end() - 1;
    for (const auto* c = corners.begin(); c != corners.end(); prev = c++) segment(out, prev->first, prev->second, c->first, c->second);
}

// The midpoint circle of radius r.
void ring(points& out, int cx, int cy, int r) {
    // Walks one eighth of the circle and mirrors it. For r = 5 the walk gives (5,0), (5,1), (5,2),
    // (4,3) and stops when y passes x. Mirrored pixels may repeat, which is harmless as they get
    // the same colour.
    for (int x = r, y = 0, err = 1 - r; x >= y; ++y) {
        for (const auto& [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            out.emplace_back(cx + px, cy + py);
        if (err < 0) err += 2 * y + 3;
        else err += 2 * (y - --x) + 3;
    }
}

// An arrow from (x1, y1) to (x2, y2), its head two short strokes at the end; a
// starbase's shaft is dotted.
void arrow(points& out, int x1, int y1, int x2, int y2, int step) {
    segment(out, x1, y1, x2, y2, step);
    const int dx = x2 - x1, dy = y2 - y1;
    const int len = std::max(std::abs(dx), std::abs(dy));
    // Start and end are the same pixel, which the shaft has already drawn; going on would divide
    // by zero.
    if (len == 0) return;
    // The longer axis gets exactly 4, the other its truncated share. From (0,0) to (10,3), ux is 4
    // and uy is 1, so the head strokes run from (10,3) to (5,6) and (7,-2).
    const int ux = dx * 4 / len, uy = dy * 4 / len;  // four pixels back along the shaft
    segment(out, x2, y2, x2 - ux - uy, y2 - uy + ux);
    segment(out, x2, y2, x2 - ux + uy, y2 - uy - ux);
}

// A shape around (x, y), within five pixels of it; an arrow from (fx, fy) to (x, y).
void trace(points& out, shape s, int x, int y, int fx, int fy) {
    switch (s) {
        case shape::triangle_up: polygon(out, {{x, y - 5}, {x + 5, y + 4}, {x - 5, y + 4}}); break;
        case shape::triangle_down: polygon(out, {{x, y + 5}, {x - 5, y - 4}, {x + 5, y - 4}}); break;
        case shape::ring: ring(out, x, y, 5); break;
        case shape::diamond: polygon(out, {{x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}}); break;
        case shape::cross:
            segment(out, x - 4, y - 4, x + 4, y + 4);
            segment(out, x - 4, y + 4, x + 4, y - 4);
            break;
        case shape::underline: segment(out, x - 4, y + 5, x + 4, y + 5); break;
        case shape::plus:
            segment(out, x - 5, y, x + 5, y);
            segment(out, x, y - 5, x, y + 5);
            break;
        case shape::hourglass: polygon(out, {{x - 4, y - 4}, {x + 4, y - 4}, {x - 4, y + 4}, {x + 4, y + 4}}); break;
        case shape::arrow: arrow(out, fx, fy, x, y, 1); break;
        case shape::dotted_arrow: arrow(out, fx, fy, x, y, 2); break;
        // The three flags take different corners of the same box, so a new mission, a new
        // destination and a retargeted starbase can share a cell without covering each other.
        case shape::flag_top_right:
            segment(out, x + 1, y - 5, x + 5, y - 5);
            segment(out, x + 5, y - 5, x + 5, y - 1);
            break;
        case shape::flag_top_left:
            segment(out, x - 1, y - 5, x - 5, y - 5);
            segment(out, x - 5, y - 5, x - 5, y - 1);
            break;
        case shape::flag_bottom_right:
            segment(out, x + 1, y + 5, x + 5, y + 5);
            segment(out, x + 5, y + 5, x + 5, y + 1);
            break;
        case shape::brackets:
            // Each side is an upright stroke with one pixel at either end turned inward.
            for (int side : {-1, 1}) {
                segment(out, x + 5 * side, y - 3, x + 5 * side, y + 3);
                out.emplace_back(x + 4 * side, y - 3);
                out.emplace_back(x + 4 * side, y + 3);
            }
            break;
        case shape::square: polygon(out, {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}}); break;
        case shape::broken_square:
            // Each corner keeps two strokes of three pixels, which leaves a five-pixel gap in the
            // middle of every side.
            for (int sx : {-1, 1})
                for (int sy : {-1, 1}) {
                    segment(out, x + 5 * sx, y + 5 * sy, x + 3 * sx, y + 5 * sy);
                    segment(out, x + 5 * sx, y + 5 * sy, x + 5 * sx, y + 3 * sy);
                }
            break;
        case shape::none: break;
    }
}

// ---- painting: every mark's pixels over a black keyline, so a mark stands on
// black whatever colours the map has under it ----

class layer {
public:
    // Pixels off the frame are dropped, so marks at the edge are clipped. Where marks overlap, the
    // one added last wins.
    void add(const points& p, int color) {
        for (const auto& [x, y] : p)
            if (on_frame(x, y)) at(x, y) = std::uint8_t(color + 1);
    }

    // Black goes only to unpainted pixels that touch a painted one, and colours only to painted
    // pixels. The layer must therefore be complete before this call.
    void paint(frame& f) const {
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                if (!at(x, y) && next_to_paint(x, y)) f.pixel[y][x] = BLACK;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                if (at(x, y)) f.pixel[y][x] = std::uint8_t(at(x, y) - 1);
    }

private:
    static bool on_frame(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

    bool next_to_paint(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (on_frame(x + dx, y + dy) && at(x + dx, y + dy)) return true;
        return false;
    }

    // Neither form checks its range: callers test on_frame first or loop within the screen.
    std::uint8_t& at(int x, int y) { return paint_[std::size_t(y) * screen_width + x]; }
    std::uint8_t at(int x, int y) const { return paint_[std::size_t(y) * screen_width + x]; }

    // The added 1 keeps black, colour 0, distinct from an untouched pixel.
    std::vector<std::uint8_t> paint_ = std::vector<std::uint8_t>(std::size_t(screen_width) * screen_height);  // colour + 1; 0 for none
};

void add_mark(layer& l, const map_geometry& g, const change& ch, const change_mark_colors& m) {
    const mark_style st = styles[int(ch.kind)];
    if (st.figure == shape::none || !ch.has_cell) return;
    const bool moves = st.figure == shape::arrow || st.figure == shape::dotted_arrow;
    // An arrow needs both ends; without a known start, no mark is drawn for the move.
    if (moves && !ch.has_from) return;
    points p;
    trace(p, st.figure, g.grid_x(ch.x), g.grid_y(ch.y), moves ? g.grid_x(ch.from_x) : 0,
          moves ? g.grid_y(ch.from_y) : 0);
    l.add(p, color_of(st.meaning, m));
}

// ---- the legend ----

constexpr int legend_text_color = LIGHTGRAY;
constexpr int legend_heading_color = WHITE;

struct legend_item {
    const char* heading;  // a group's name, or null for a mark
    change_kind kind;
    const char* word;
};

// The second line fills 7 of its 12 slots; the rest have a null heading and a null word, and
// draw_legend passes over them. The first line's last word ends at x = 624, so check any longer
// wording against screen_width.
constexpr legend_item legend_lines[2][12] = {
    {{"Planet", {}, nullptr},
     {nullptr, change_kind::planet_won, "won"},
     {nullptr, change_kind::planet_lost, "lost"},
     {nullptr, change_kind::planet_changed_hands, "traded"},
     {nullptr, change_kind::planet_seen, "seen"},
     {nullptr, change_kind::planet_gone, "gone"},
     {nullptr, change_kind::planet_production, "prod"},
     {"Base", {}, nullptr},
     {nullptr, change_kind::starbase_new, "new"},
     {nullptr, change_kind::starbase_gone, "gone"},
     {nullptr, change_kind::starbase_moved, "moved"},
     {nullptr, change_kind::starbase_retargeted, "dest"}},
    {{"Fleet", {}, nullptr},
     {nullptr, change_kind::fleet_new, "new"},
     {nullptr, change_kind::fleet_gone, "gone"},
     {nullptr, change_kind::fleet_moved, "moved"},
     {nullptr, change_kind::fleet_mission, "mission"},
     {nullptr, change_kind::fleet_destination, "dest"},
     {nullptr, change_kind::fleet_ships, "ships"}},
};

void draw_legend(frame& f, const change_mark_colors& m) {
    fill_frame_rows(f, 0, legend_rows, BLACK);
    layer icons;
    for (int line = 0; line < 2; ++line) {
        // Shapes reach five pixels from their centre, and the black edge one more, so a legend
        // mark takes rows ty - 3 to ty + 9.
        const int ty = legend_text_y[line], cy = ty + 3;
        int x = 2;
        for (const legend_item& item : legend_lines[line]) {
            if (item.heading) {
                if (x > 2) x += 8;  // a gap between two groups
                draw_frame_text(f, x, ty, item.heading, legend_heading_color);
                x += 8 * int(std::string_view(item.heading).size()) + 6;
            } else if (item.word) {
                const mark_style st = styles[int(item.kind)];
                points p;
                // The last two arguments matter only to arrows, which get a short shaft of five
                // pixels here.
                trace(p, st.figure, x + 6, cy, x + 1, cy);
                icons.add(p, color_of(st.meaning, m));
                draw_frame_text(f, x + 14, ty, item.word, legend_text_color);
                // Icon space, eight pixels a letter, then a gap: "won" at x = 56 has its icon
                // centred on 62 and its text at 70, and the next item starts at 100.
                x += 14 + 8 * int(std::string_view(item.word).size()) + 6;
            }
        }
    }
    icons.paint(f);
}

}  // namespace

// Tries all 8 * 7 * 8 = 448 combinations. If none passes the tests, all three roles are white.
change_mark_colors mark_colors_for(const color_pairs& colors) {
    const std::vector<int> map = map_colors(colors);
    change_mark_colors best{WHITE, WHITE, WHITE};
    int best_blends = -1;
    for (int g : gain_colors)
        for (int l : loss_colors)
            for (int o : other_colors) {
                if (!stands_out_on_black(g) || !stands_out_on_black(l) || !stands_out_on_black(o)) continue;
                // The candidate lists share colours such as YELLOW, so the roles must be compared
                // with each other too.
                if (!told_apart(g, l) || !told_apart(g, o) || !told_apart(l, o)) continue;
                const change_mark_colors m{g, l, o};
                const int n = blends(m, map);
                // The strict comparison keeps the earliest of equal results, so the order of the
                // candidate lists decides ties, the gain colour first.
                if (best_blends < 0 || n < best_blends) best = m, best_blends = n;
            }
    return best;
}

// `colors` must belong to the map already drawn in `map`: cell positions and mark colours both
// come from it.
void draw_change_layer(frame& map, const color_pairs& colors, const turn_diff& diff) {
    const map_geometry g = geometry(colors);
    const change_mark_colors m = mark_colors_for(colors);
    // Arrows first, so the marks of the cells they reach stay on top.
    layer marks;
    for (const change& c : diff.changes)
        if (styles[int(c.kind)].figure == shape::arrow || styles[int(c.kind)].figure == shape::dotted_arrow)
            add_mark(marks, g, c, m);
    // This condition is the exact opposite of the one above, so each change is offered once.
    // Within a pass, later changes cover earlier ones.
    for (const change& c : diff.changes)
        if (styles[int(c.kind)].figure != shape::arrow && styles[int(c.kind)].figure != shape::dotted_arrow)
            add_mark(marks, g, c, m);
    marks.paint(map);
    draw_legend(map, m);
}

}  // namespace vantor
