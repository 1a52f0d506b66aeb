#pragma once
// What the program shows over the map, in words: the command the player chose and,
// while a menu or box of it is open, the box's area and text. The window title and
// the page's live region read it; the screens never do, so nothing drawn changes.
#include <optional>
#include <string>
#include <vector>

#include "ui/rect.h"

namespace vantor {

struct shown_box_text {
    rect area;
    std::vector<std::string> lines;
    bool operator==(const shown_box_text&) const = default;
};

struct shown_text {
    std::string command;               // "Planet: Info on a planet"; empty at the map
    std::optional<shown_box_text> box;  // the open menu or box, if any
    bool operator==(const shown_text&) const = default;
};

const shown_text& shown_now();
// Goes up at every change, so a reader asks for the text only when it changed.
int shown_changes();

// The open command's name, when a box of it is open and (x, y) is inside the box;
// else empty.
std::string command_over(int x, int y);

// A line of a turn file as a box says it: without its line end and trailing blanks.
std::string line_as_said(std::string line);

// The command the player chose, named for as long as it runs; the name before it
// comes back when it ends.
class running_command {
public:
    explicit running_command(std::string name);
    ~running_command();
    running_command(const running_command&) = delete;
    running_command& operator=(const running_command&) = delete;

private:
    std::string before_;
};

// A menu or box open over the map, with the text it shows; say() follows the box
// when its text changes (the next page, the next fleet). Closed, the box before it
// (if any) comes back.
class shown_box {
public:
    shown_box(const rect& area, std::vector<std::string> lines);
    ~shown_box();
    shown_box(const shown_box&) = delete;
    shown_box& operator=(const shown_box&) = delete;

    void say(std::vector<std::string> lines);

private:
    std::optional<shown_box_text> before_;
};

}  // namespace vantor
