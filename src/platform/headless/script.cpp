/*
 * Turns the text of a mouse script into a flat list of steps. parse_script strips comments, splits
 * each line into words and hands them to parse_line, which checks them and appends one or more
 * steps; key names go on to parse_key. Problems travel back as text, with an empty string for
 * success, and parse_script puts the line number in front.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace vantor {

namespace {

bool parse_int(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    // from_chars takes a minus sign but no plus, and reports a number too large for int. Comparing
    // ptr with end turns away words such as "12x".
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Leaves bits alone when the word is unknown; callers set 1, the left button, beforehand as the
// default.
bool parse_buttons(const std::string& word, int& bits) {
    if (word == "left") bits = 1;
    else if (word == "right") bits = 2;
    else if (word == "both") bits = 3;
    else return false;
    return true;
}

std::string lower(std::string word) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

// An arrow key's strides, in screen directions.
struct arrow {
    const char* name;
    int dx, dy;
};
constexpr arrow arrows[] = {{"left", -1, 0}, {"right", 1, 0}, {"up", 0, -1}, {"down", 0, 1}};

// `key [Shift+|Ctrl+]NAME`: an arrow moves the pointer, Space or Enter clicks (Shift:
// the right button).
std::string parse_key(const std::string& name, std::vector<script_step>& steps) {
    std::string key = lower(name);
    const bool shift = key.starts_with("shift+"), ctrl = key.starts_with("ctrl+");
    // One prefix is removed: "ctrl+left" becomes "left", while "shift+ctrl+left" becomes
    // "ctrl+left" and matches no key.
    if (shift || ctrl) key.erase(0, key.find('+') + 1);
    for (const arrow& a : arrows) {
        if (key != a.name) continue;
        steps.push_back(script_step::key_moving(a.dx, a.dy, stride_for_keys(shift, ctrl)));
        return "";
    }
    if (key == "space" || key == "enter") {
        if (ctrl) return "Ctrl goes with the arrow keys only";
        steps.push_back(script_step::pressing(shift ? 2 : 1));
        steps.push_back(script_step::releasing());
        return "";
    }
    return "key takes Left, Right, Up, Down, Space or Enter, after Shift+ or Ctrl+ or alone";
}

// One line into steps; returns an empty string or what is wrong with it.
std::string parse_line(const std::vector<std::string>& w, const std::string& base_dir,
                       std::vector<script_step>& steps) {
    // Needs at least one word, which parse_script ensures by skipping empty lines.
    const std::string& verb = w[0];
    const std::size_t args = w.size() - 1;
    if (verb == "move" || verb == "click") {
        const std::size_t most = verb == "click" ? 3 : 2;
        if (args < 2 || args > most) return verb + " takes X Y" + (verb == "click" ? " [left|right|both]" : "");
        int x = 0, y = 0, bits = 1;
        if (!parse_int(w[1], x) || !parse_int(w[2], y)) return "X and Y must be whole numbers";
        if (args == 3 && !parse_buttons(w[3], bits)) return "button must be left, right or both";
        // A click becomes three steps, move, press and release, so the pointer is in place before
        // the button goes down.
        steps.push_back(script_step::moving(x, y));
        if (verb == "click") {
            steps.push_back(script_step::pressing(bits));
            steps.push_back(script_step::releasing());
        }
        return "";
    }
    if (verb == "press") {
        int bits = 1;
        if (args > 1 || (args == 1 && !parse_buttons(w[1], bits))) return "press takes left, right or both";
        steps.push_back(script_step::pressing(bits));
        return "";
    }
    if (verb == "release") {
        if (args != 0) return "release takes nothing";
        steps.push_back(script_step::releasing());
        return "";
    }
    if (verb == "hold") {
        int polls = 0;
        if (args != 1 || !parse_int(w[1], polls) || polls < 0) return "hold takes a number of polls (0 or more)";
        steps.push_back(script_step::holding(polls));
        return "";
    }
    if (verb == "key") {
        if (args != 1) return "key takes one key name";
        return parse_key(w[1], steps);
    }
    if (verb == "snapshot") {
        if (args != 1) return "snapshot takes one file name";
        // An absolute file name replaces base_dir when the paths are joined. The name is a single
        // word, so it cannot contain spaces.
        steps.push_back(script_step::snapshotting(
            (std::filesystem::path(base_dir) / w[1]).lexically_normal().string()));
        return "";
    }
    return "unknown command '" + verb + "'";
}

}  // namespace

std::optional<script> parse_script(std::istream& in, const std::string& base_dir,
                                   std::string& error) {
    script result;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // The '#' counts anywhere in the line, even inside a file name.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank and comment lines still advance number, so messages match the lines of the file.
        if (w.empty()) continue;
        const std::string problem = parse_line(w, base_dir, result.steps);
        if (!problem.empty()) {
            error = "script line " + std::to_string(number) + ": " + problem;
            // The steps gathered so far are dropped with result, so no part of a bad script gets
            // played.
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace vantor
