#pragma once
// The turn's reports: the sectors they name marked on the map, and the reader that
// shows the reports of a picked sector, or all of them, page by page.
#include "data/colors.h"

namespace vantor {

// The white report marks; always 1.
int show_reports(const color_pairs& colors);
// flag 0: the reports of one picked sector; 1: every report. 0 when report.txt cannot
// be opened, else 1.
int read_reports(int flag, const color_pairs& colors);

}  // namespace vantor
