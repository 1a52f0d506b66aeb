// `vantor report`: the turn as one HTML file, its map the exact PNG of `--render`.
#include "app/report_command.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/command_output.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/subcommand.h"
#include "app/turn_folder.h"
#include "data/colors.h"
#include "data/turn_file.h"
#include "platform/freed_buffers.h"
#include "report/game_report.h"
#include "report/turn_report.h"
#include "turn/diff.h"
#include "turn/history.h"
#include "turn/merge.h"
#include "turn/side_file.h"
#include "turn/standings.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

struct report_options {
    std::string dir;
    std::string output;
    std::string previous;
    bool any = false;
    std::string sections;
};

// The parts named in a comma-separated list; 0 for a name that is none.
unsigned parts_named(const std::string& list) {
    unsigned parts = 0;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        unsigned bit = 0;
        for (const report_part_name& p : report_part_names)
            if (name == p.name) bit = part_bit(p.part);
        if (bit == 0) return 0;
        parts |= bit;
        start = comma + 1;
    }
    return parts;
}

std::string part_list() {
    std::string names;
    for (const report_part_name& p : report_part_names) names += std::string(names.empty() ? "" : ", ") + p.name;
    return names;
}

// A folder without colors.cfg is drawn with the default table, as the window starts
// such a folder; the folder itself is left as it is. The note says so, empty when the
// folder has its own table or there is no default either.
std::string use_default_colors(turn_model& turn, std::ostream& err) {
    if (turn.readable(colors_file)) return "";
    const std::optional<colors_source> table = default_colors();
    if (!table) return "";
    turn_file file;
    file.open_bytes(table->bytes);
    read_colors(file, turn.colors, 0, stored_pair_count - 1);
    use_colors_in_memory(table->bytes);
    err << "vantor report: this turn folder has no colors.cfg; the map uses the default colours of " << table->path
        << "\n";
    return "This turn folder has no colors.cfg: the map is drawn with VANTOR\u2019s default colours.";
}

// The folder's name as the report calls the turn when the files state no identity.
std::string folder_title(const std::string& dir) {
    const fs::path p = fs::absolute(dir).lexically_normal();
    std::string name = p.filename().string();
    if (name.empty()) name = p.parent_path().filename().string();
    return name.empty() ? dir : name;
}

// The map as `--render` draws it, from inside the folder; the working directory is
// put back after.
std::string render_in(const std::string& dir, std::ostream& err, const char* left_out = "the report has no map") {
    std::string png, console;
    int status = 0;
    {
        const in_turn_folder here(dir);
        if (!here.entered()) return "";
        status = render_map_png(png, console);
    }
    if (status != 0) {
        err << "vantor: the map cannot be drawn (the program stopped with status " << status << "); " << left_out
            << "\n";
        if (!console.empty()) err << console << (console.back() == '\n' ? "" : "\n");
    }
    return png;
}

std::string canonical(const std::string& dir) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(dir, ec);
    return ec ? dir : p.string();
}

// The turn to compare with: OLD_DIR itself, or from a history folder the turn before
// the reported one (when it is in the history), else the newest whose year is earlier,
// else the newest that is not the reported turn. Empty when there is none.
std::string previous_turn(const std::string& previous, const std::string& dir, const turn_model& turn) {
    if (!is_history_folder(previous)) return previous;
    const std::vector<std::string> turns = history_turns(previous);
    const std::string self = canonical(dir);
    for (std::size_t i = 0; i < turns.size(); ++i)
        if (canonical(turns[i]) == self) return i > 0 ? turns[i - 1] : "";
    std::string newest;
    for (const std::string& t : turns) {
        if (turn.identity.year != 0) {
            const short year = read_turn_identity(t).year;
            if (year != 0 && year >= turn.identity.year) continue;
        }
        newest = t;
    }
    return newest;
}

// The rows of the folder's merge ledger, when vantor merge wrote one there; what does
// not read is said and left out.
std::vector<merged_row> merged_rows_in(const std::string& dir, std::ostream& err) {
    const std::string path = (fs::path(dir) / merge_ledger_name).string();
    std::string problem;
    const std::optional<std::string> bytes = read_side_file(path, problem);
    if (!problem.empty()) err << "vantor report: " << problem << "\n";
    if (!bytes) return {};
    std::vector<std::string> problems;
    std::vector<merged_row> rows = read_merged_rows(*bytes, problems);
    for (const std::string& p : problems) err << "vantor report: " << path << ": " << p << "\n";
    return rows;
}

// The game of a history, read a turn at a time: the standings of every turn, and
// each turn's map and changes since the turn before for the timeline.
game_source read_game(const std::vector<std::string>& turns, std::ostream& err) {
    game_source game;
    std::optional<turn_model> before;
    for (const std::string& dir : turns) {
        turn_model t = load_turn(dir);
        add_turn_standings(game.years, t);
        std::optional<turn_diff> changes;
        if (before) changes = diff_turns(*before, t);
        std::string png = render_in(dir, err, ("the timeline has no map of " + dir).c_str());
        game.turns.push_back(timeline_turn(t, fs::path(dir).filename().string(), std::move(png), std::move(changes)));
        before = std::move(t);
    }
    if (before) std::memcpy(game.colors, before->colors, sizeof game.colors);
    return game;
}

std::string turn_title(const turn_model& t, const std::string& dir) {
    if (t.identity.year) return "year " + std::to_string(t.identity.year) + " (" + folder_title(dir) + ")";
    return folder_title(dir);
}

}  // namespace

int run_report(int argc, char** argv, std::ostream& err) {
    reuse_freed_buffers();  // the turn files' buffers, then the map's and the page's
    report_options o;
    CLI::App app{"Writes the turn in DIR as one self-contained HTML file: the map, every table, offline",
                 "vantor report"};
    app.add_option("DIR", o.dir, "The turn folder")->required();
    app.add_option("-o,--output", o.output, "The HTML file to write; - for standard output")->required();
    app.add_option("--previous", o.previous,
                   "An older turn folder, or a history folder: the changes since that turn are added");
    app.add_flag("--any", o.any, "With --previous: compare a turn of another game or empire too");
    app.add_option("--sections", o.sections, "The parts to write, a comma-separated list of: " + part_list());
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    const unsigned parts = o.sections.empty() ? all_report_parts : parts_named(o.sections);
    if (parts == 0) {
        err << "vantor report: --sections '" << o.sections << "' names no part; the parts are " << part_list() << "\n";
        return usage_status;
    }
    std::error_code ec;
    if (!fs::is_directory(o.dir, ec)) {
        err << "vantor report: turn directory '" << o.dir << "' does not exist or is not a directory\n";
        return usage_status;
    }
    // A history folder: its newest turn, the changes since the turn before, and the game.
    const std::vector<std::string> history = is_history_folder(o.dir) ? history_turns(o.dir) : std::vector<std::string>{};
    if (history.size() > 1 && o.previous.empty()) o.previous = o.dir;
    o.dir = turn_to_open(o.dir);
    turn_model turn = load_turn(o.dir);
    if (!turn.readable(empire_file) && !turn.readable(planet_file) && !turn.readable(report_file)) {
        err << "vantor report: '" << o.dir << "' holds no turn files (empire.txt, planet.txt, report.txt)\n";
        return usage_status;
    }
    say_notes_problems(turn.notes, err);
    const std::vector<merged_row> merged = merged_rows_in(o.dir, err);
    std::optional<turn_diff> changes;
    std::string previous_title;
    std::vector<std::string> folders_read = {o.dir};
    if (!o.previous.empty()) {
        const std::string old_dir = fs::is_directory(o.previous, ec) ? previous_turn(o.previous, o.dir, turn) : "";
        if (old_dir.empty() || !is_turn_folder(old_dir)) {
            err << "vantor report: --previous '" << o.previous << "' is no turn folder, or a history without a turn "
                << "before this one\n";
            return usage_status;
        }
        const turn_model old_turn = load_turn(old_dir);
        if (!turns_belong_together(old_turn, turn, o.any, "vantor report", err)) return usage_status;
        changes = diff_turns(old_turn, turn);
        for (const turn_file_kind k : changes->left_out)
            err << "vantor report: " << turn_file_names[k] << " is missing or unreadable in one of the two turns: "
                << "it is not compared\n";
        previous_title = turn_title(old_turn, old_dir);
        folders_read.push_back(old_dir);
    }
    folders_read.insert(folders_read.end(), history.begin(), history.end());
    if (o.output != "-" && !may_write(o.output, folders_read, err)) return 1;
    const std::optional<game_source> game = history.empty() ? std::nullopt : std::optional(read_game(history, err));
    const std::string colors_note = use_default_colors(turn, err);
    const std::string png = parts & part_bit(report_part::map) ? render_in(o.dir, err) : "";
    use_colors_in_memory("");
    const std::string title = folder_title(o.dir);
    const report_source source{turn,        png,   title, changes ? &*changes : nullptr, previous_title, parts,
                               colors_note, &merged, game ? &*game : nullptr};
    if (o.output == "-") {
        write_turn_report(source, [](std::string_view piece) {
            return bool(std::cout.write(piece.data(), std::streamsize(piece.size())));
        });
        return 0;  // a failed write to standard output is said as the command ends
    }
    const auto write_page = [&source](const piece_writer& write) { return write_turn_report(source, write); };
    return write_output_with(o.output, o.output, write_page, err) ? 0 : 1;
}

}  // namespace vantor
