/*
 * Draws the map of each turn in a history and writes the maps as one animated GIF or as numbered
 * PNGs. All maps are drawn and held in memory first, and the writing starts after the last one. A
 * turn that cannot be drawn is reported and left out, and the run fails for that reason only when
 * no turn is left. The two formats share the drawing but differ after it: the GIF frames are
 * captioned copies, the PNGs are the maps as drawn.
 */
#include "app/timeline_command.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/command_output.h"
#include "app/render.h"
#include "app/subcommand.h"
#include "platform/frame_text.h"
#include "platform/gif_writer.h"
#include "platform/png_writer.h"
#include "turn/history.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// The menu bar's rows, which mean nothing in a replay, carry the turn's year.
constexpr int caption_rows = 25;
constexpr int caption_y = 9;
constexpr int caption_color = WHITE;

// The frame lives on the heap, so moving a drawn_turn into the vector moves a pointer and not the
// picture. It can be moved but not copied.
struct drawn_turn {
    std::string folder;
    std::unique_ptr<frame> map = std::make_unique<frame>();
};

// The turn's map as `vantor render` draws it; false, said on err, when the program
// stopped before it.
bool draw_turn(const std::string& folder, frame& map, std::ostream& err) {
    std::string console, problem;
    const std::optional<int> status = render_map_in(folder, map, console, problem);
    // Two kinds of failure: no status at all, explained by problem, or a status other than 0,
    // where what the program printed is passed on through console.
    if (!status) {
        err << "vantor timeline: " << problem << "; the turn is left out\n";
        return false;
    }
    if (*status == 0) return true;
    err << "vantor timeline: " << fs::path(folder).lexically_normal().string()
        << ": the map cannot be drawn (the program stopped with status " << *status << "); the turn is left out\n";
    // Adds a line end only where the console text lacks one, so the next message starts on its own
    // line.
    if (!console.empty()) err << console << (console.back() == '\n' ? "" : "\n");
    return false;
}

// "Year 2688, Turn 57", as far as the turn states it; else its folder's name.
std::string caption_of(const std::string& folder) {
    // A year or turn of 0 counts as not stated. With only the turn known the caption is "Turn 57",
    // without the comma.
    const turn_identity id = read_turn_identity(folder);
    std::string s;
    if (id.year) s = "Year " + std::to_string(id.year);
    if (id.turn) s += (s.empty() ? "" : ", ") + std::string("Turn ") + std::to_string(id.turn);
    return s.empty() ? fs::path(folder).lexically_normal().filename().string() : s;
}

// A copy of the map with its caption over the menu bar, centred.
std::unique_ptr<frame> captioned(const frame& map, const std::string& caption) {
    // Works on a copy, which leaves the drawn map itself without a caption.
    auto f = std::make_unique<frame>(map);
    fill_frame_rows(*f, 0, caption_rows, BLACK);
    // Each character is 8 pixels wide: "Year 2688, Turn 57" has 18 characters and takes 144. A
    // caption as wide as the screen or wider starts at the left edge, since centring it would give
    // a negative position.
    const int width = 8 * int(caption.size());
    draw_frame_text(*f, width < screen_width ? (screen_width - width) / 2 : 0, caption_y, caption, caption_color);
    return f;
}

int write_gif(const std::vector<drawn_turn>& turns, const std::string& out, int delay, std::ostream& err) {
    // Owns the captioned copies that gif points to, so it must last until encode_gif is done. When
    // the vector grows it moves the pointers, not the frames, and the addresses in gif stay valid.
    std::vector<std::unique_ptr<frame>> frames;
    std::vector<gif_frame> gif;
    for (const drawn_turn& t : turns) {
        frames.push_back(captioned(*t.map, caption_of(t.folder)));
        gif.push_back({frames.back().get(), delay});
    }
    std::string bytes, problem;
    // The whole GIF is built in memory first, so a failure to encode it never reaches
    // write_output.
    if (!encode_gif(gif, bytes, problem)) {
        err << "vantor: cannot write " << out << ": " << problem << "\n";
        return 1;
    }
    return write_output(out, out, bytes, err) ? 0 : 1;
}

// turn-001.png, turn-002.png, ...: in the order of the turns, sorting as they play.
std::string png_name(std::size_t index, std::size_t count) {
    // At least three digits, more when the count needs them: the seventh of 57 turns is
    // turn-007.png, the first of 1200 is turn-0001.png. The index must be below count, or the
    // subtraction below could wrap around.
    const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
    std::string number = std::to_string(index + 1);
    number.insert(0, digits - number.size(), '0');
    return "turn-" + number + ".png";
}

// The numbers count the turns that were drawn, so one left out makes no gap. The first failure
// ends the work, and PNGs written before it stay.
int write_pngs(const std::vector<drawn_turn>& turns, const std::vector<std::string>& read, const std::string& out,
               std::ostream& err) {
    std::error_code ec;
    fs::create_directories(out, ec);
    // An existing folder is no error for create_directories; the second test covers a path that
    // turns out not to be a folder.
    if (ec || !fs::is_directory(out, ec)) {
        err << "vantor: cannot write " << out << ": " << (ec ? ec.message() : "not a folder") << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const std::string path = (fs::path(out) / png_name(i, turns.size())).string();
        std::string bytes, problem;
        if (!may_write(path, read, err)) return 1;
        if (!encode_png(*turns[i].map, bytes, problem)) {
            err << "vantor: cannot write " << path << ": " << problem << "\n";
            return 1;
        }
        if (!write_output(path, path, bytes, err)) return 1;
    }
    return 0;
}

}  // namespace

int run_timeline(int argc, char** argv, std::ostream& err) {
    std::string folder, out, format = "gif";
    int delay = 100;
    CLI::App app{"The map of every turn of a history as one animated GIF, or as numbered PNGs", "vantor timeline"};
    app.add_option("HISTORY", folder, "A history folder (a folder of turn folders), or one turn folder")->required();
    app.add_option("-o,--output", out, "The GIF to write; with --format png, the folder of the PNGs")->required();
    app.add_option("--format", format, "'gif' (the default): one animated GIF; 'png': one PNG a turn")
        ->check(CLI::IsMember({"gif", "png"}));
    app.add_option("--delay", delay, "Hundredths of a second each turn stays in the GIF (default 100)")
        ->check(CLI::Range(1, 65535));
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::vector<std::string> folders;
    if (const std::string problem = turns_of_folder(folder, folders); !problem.empty()) {
        err << "vantor timeline: " << problem << "\n";
        return usage_status;
    }
    // Checked before the slow drawing, so that a refused target is reported at once. PNG names
    // depend on how many turns get drawn, so write_pngs checks each of them itself.
    if (format == "gif" && !may_write(out, folders, err)) return 1;
    std::vector<drawn_turn> turns;
    for (const std::string& f : folders) {
        // The absolute form keeps the folder's meaning whatever directory is current while the map
        // is drawn.
        drawn_turn t{absolute_path(f)};
        if (draw_turn(t.folder, *t.map, err)) turns.push_back(std::move(t));
    }
    if (turns.empty()) {
        err << "vantor timeline: no turn of '" << folder << "' could be drawn; nothing is written\n";
        return 1;
    }
    return format == "gif" ? write_gif(turns, out, delay, err) : write_pngs(turns, folders, out, err);
}

}  // namespace vantor
