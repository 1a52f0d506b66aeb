#pragma once
// The change layer of `vantor diff --render`: marks drawn over a copy of the new
// turn's map, one shape per kind of change, each on a black keyline, and their
// legend over the menu bar's rows.
#include "data/colors.h"
#include "platform/surface.h"
#include "turn/diff.h"

namespace vantor {

// The colours of the marks: gains for the player, losses, every other change.
// Chosen for the loaded colour set: three palette colours that a dichromat tells
// apart from each other and from black, at 3:1 or more on black under normal vision
// and all three simulations, and that look like as few of the map's own colours
// (the empires' markers, the white planet symbols, the green grid dots) as can be.
struct change_mark_colors {
    int gain, loss, other;
};
change_mark_colors mark_colors_for(const color_pairs& colors);

// Rows 0 to legend_rows - 1, the menu bar's, which mean nothing in a change map,
// carry the legend: black, the marks' shapes in their colours and their names in
// light grey, two lines of text at legend_text_y.
constexpr int legend_rows = 25;
constexpr int legend_text_y[2] = {3, 16};

// colors: the new turn's table, its geometry pairs set as the map was drawn.
void draw_change_layer(frame& map, const color_pairs& colors, const turn_diff& diff);

}  // namespace vantor
