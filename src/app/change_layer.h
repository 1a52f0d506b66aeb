#pragma once
// The change layer of `vantor diff --render`: marks drawn over a copy of the new
// turn's map, in the 16 colours, one mark shape per kind of change.
#include "data/colors.h"
#include "platform/surface.h"
#include "turn/diff.h"

namespace vantor {

void draw_change_layer(frame& map, const map_geometry& g, const turn_diff& diff);

}  // namespace vantor
