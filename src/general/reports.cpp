#include "general/reports.h"

#include "ui/mouse.h"

namespace vantor {

int show_reports(const color_pairs&) { return 1; }
int read_reports(int, const color_pairs&) {
    mouse_position(85, 0);
    return 0;
}

}  // namespace vantor
