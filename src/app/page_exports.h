#pragma once
// The page's questions to the running program, exported from the module as plain C
// functions (the page calls them between two polls, never while the program reads or
// draws). Each answer is JSON in a buffer that lasts until the next call of the same
// function. The turn is that of the current directory, read once at the first question.
extern "C" {
// The sector under screen pixel (px, py), by the geometry the program last stored:
// sector_json, or {"x":null} off the map.
const char* vantor_inspect(int px, int py);
// The records of sector (x, y).
const char* vantor_sector(int x, int y);
// find_sector: {"x":..,"y":..} or {"x":null}.
const char* vantor_find(const char* what);
// The geometry: {"cw":..,"ch":..,"n":..,"xoff":..,"yoff":..}.
const char* vantor_geometry();
// The fleet list's range between two sectors.
int vantor_distance(int ax, int ay, int bx, int by);
}
