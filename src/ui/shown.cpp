/*
 * Holds one program-wide record of the command and box on show. Guard objects swap their value in,
 * keep the old one and put it back on destruction, so they must end in reverse order of creation.
 * Each such swap also raises the change counter.
 */
#include "ui/shown.h"

#include <utility>

namespace vantor {
namespace {

shown_text now;
int changes = 0;

void changed() { ++changes; }

bool inside(const rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

}  // namespace

// Trims only the end: "Fleet 7 \r\n" becomes "Fleet 7".
std::string line_as_said(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

const shown_text& shown_now() { return now; }

int shown_changes() { return changes; }

std::string command_over(int x, int y) {
    if (!now.box || !inside(now.box->area, x, y)) return "";
    return now.command;
}

running_command::running_command(std::string name) : before_(std::exchange(now.command, std::move(name))) {
    changed();
}

running_command::~running_command() {
    now.command = std::move(before_);
    changed();
}

shown_box::shown_box(const rect& area, std::vector<std::string> lines)
    : before_(std::exchange(now.box, shown_box_text{area, std::move(lines)})) {
    changed();
}

shown_box::~shown_box() {
    now.box = std::move(before_);
    changed();
}

void shown_box::say(std::vector<std::string> lines) {
    // Rewrites whichever box is on record, so call it on the innermost one.
    if (now.box) now.box->lines = std::move(lines);
    changed();
}

}  // namespace vantor
