// `vantor report`: the turn as one HTML file, its map the exact PNG of `--render`.
#include "app/report_command.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/command_output.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/subcommand.h"
#include "report/turn_report.h"
#include "turn/diff.h"
#include "turn/history.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

struct report_options {
    std::string dir;
    std::string output;
    std::string previous;
};

// The folder's name as the report calls the turn when the files state no identity.
std::string folder_title(const std::string& dir) {
    const fs::path p = fs::absolute(dir).lexically_normal();
    std::string name = p.filename().string();
    if (name.empty()) name = p.parent_path().filename().string();
    return name.empty() ? dir : name;
}

// The map as `--render` draws it, from inside the folder; the working directory is
// put back after.
std::string render_in(const std::string& dir, std::ostream& err) {
    std::string png, console;
    int status = 0;
    {
        const in_turn_folder here(dir);
        if (!here.entered()) return "";
        status = render_map_png(png, console);
    }
    if (status != 0) {
        err << "vantor: the map cannot be drawn (the program stopped with status " << status << "); "
            << "the report has no map\n";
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

std::string turn_title(const turn_model& t, const std::string& dir) {
    if (t.identity.year) return "year " + std::to_string(t.identity.year) + " (" + folder_title(dir) + ")";
    return folder_title(dir);
}

}  // namespace

int run_report(int argc, char** argv, std::ostream& err) {
    report_options o;
    CLI::App app{"Writes the turn in DIR as one self-contained HTML file: the map, every table, offline",
                 "vantor report"};
    app.add_option("DIR", o.dir, "The turn folder")->required();
    app.add_option("-o,--output", o.output, "The HTML file to write; - for standard output")->required();
    app.add_option("--previous", o.previous,
                   "An older turn folder, or a history folder: the changes since that turn are added");
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::error_code ec;
    if (!fs::is_directory(o.dir, ec)) {
        err << "vantor report: turn directory '" << o.dir << "' does not exist or is not a directory\n";
        return usage_status;
    }
    o.dir = turn_to_open(o.dir);  // a history folder: its newest turn
    const turn_model turn = load_turn(o.dir);
    if (!turn.readable(empire_file) && !turn.readable(planet_file) && !turn.readable(report_file)) {
        err << "vantor report: '" << o.dir << "' holds no turn files (empire.txt, planet.txt, report.txt)\n";
        return usage_status;
    }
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
        changes = diff_turns(old_turn, turn);
        for (const turn_file_kind k : changes->left_out)
            err << "vantor report: " << turn_file_names[k] << " is missing or unreadable in one of the two turns: "
                << "it is not compared\n";
        previous_title = turn_title(old_turn, old_dir);
        folders_read.push_back(old_dir);
    }
    if (o.output != "-" && !may_write(o.output, folders_read, err)) return 1;
    const std::string png = render_in(o.dir, err);
    const std::string title = folder_title(o.dir);
    const std::string html =
        turn_report_html({turn, png, title, changes ? &*changes : nullptr, previous_title});
    if (o.output == "-") {
        std::cout << html;
        return 0;  // a failed write to standard output is said as the command ends
    }
    return write_output(o.output, o.output, html, err) ? 0 : 1;
}

}  // namespace vantor
