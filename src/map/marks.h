#pragma once
// The figures that commands draw around a grid point (x, y) of the map, and that
// the sector picker later finds again by their pixels.

namespace vantor {

// While one lives, drawing keeps below the menu bar. A mark in a sector beyond the
// map, or a line to one, shows only where it falls on the map: the bar's buttons
// stay whole, and no mark of a sector on the map reaches that high.
class on_the_map {
public:
    on_the_map();
    ~on_the_map();
    on_the_map(const on_the_map&) = delete;
    on_the_map& operator=(const on_the_map&) = delete;

private:
    int kept_before_;
};

// The four segments of an octagon of radius 4: a fleet mark, and in other colours
// the fleet and starbase highlights.
void fleet_mark_shape(int x, int y, int color);
// The middles of those four segments, as offsets from the grid point: where the
// picker looks for a mark.
constexpr int fleet_mark_middles[4][2] = {{0, -4}, {-4, 0}, {4, 0}, {0, 4}};

// The square (x - 4, y - 4)-(x + 4, y + 4); the fleet mark shape lies on its edges.
void starbase_mark(int x, int y, int color);

// Four corner brackets around the cell of a report.
void report_mark(int x, int y, int color);

// The square (x - 5, y - 5)-(x + 5, y + 5) around a picked planet.
void planet_frame(int x, int y, int color);

// An empire's two colours in the planet symbol of the map: the squares of radius 2
// and 1, top and right edges in the first colour, then bottom and left in the second,
// so each square's top-right corner alone keeps the first colour.
void empire_marker(int px, int py, int first, int second);

// The large form of the empire marker, centred on (x, y): a black square of radius 5,
// the squares of radius 4 to 1 in the two colours as above, and a black centre pixel.
void large_empire_marker(int x, int y, int first, int second);

}  // namespace vantor
