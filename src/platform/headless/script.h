#pragma once
// The headless mouse script: what a hand does, one step at a time, on the mouse
// or on the keys that stand for it.
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"

namespace vantor {

struct script_step {
    enum kind_t { move, press, release, hold, snapshot, key_move } kind;
    int x = 0, y = 0;     // move; key_move: the strides, -1, 0 or 1
    int buttons = 0;      // press: bit 0 left, bit 1 right
    int polls = 0;        // hold
    std::string file;     // snapshot
    key_stride stride = key_stride::cell;  // key_move

    static script_step moving(int x, int y) { return {move, x, y, 0, 0, {}}; }
    static script_step pressing(int bits) { return {press, 0, 0, bits, 0, {}}; }
    static script_step releasing() { return {release, 0, 0, 0, 0, {}}; }
    static script_step holding(int polls) { return {hold, 0, 0, 0, polls, {}}; }
    static script_step snapshotting(std::string f) { return {snapshot, 0, 0, 0, 0, std::move(f)}; }
    static script_step key_moving(int dx, int dy, key_stride s) { return {key_move, dx, dy, 0, 0, {}, s}; }
};

struct script {
    std::vector<script_step> steps;
};

// Parses the whole script before anything runs. On the first bad line, returns
// nothing and sets error to a message naming its line number. Snapshot paths
// that are relative are taken from base_dir.
std::optional<script> parse_script(std::istream& in, const std::string& base_dir,
                                   std::string& error);

}  // namespace vantor
