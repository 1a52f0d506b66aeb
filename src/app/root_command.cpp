/*
 * Parses the command line into one options struct, rejects combinations that make no sense, and
 * hands over to one of several runs. The old spellings --check-colors, --export and --render are
 * tried first and end through checked_stdout. What remains is a window run or, with --headless, a
 * run driven by a script. The script is read, and the script and snapshot paths made absolute,
 * before run_headless takes up the turn folder, because relative paths refer to the directory the
 * program was started in.
 */
#include "app/root_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/check_colors_command.h"
#include "app/command_output.h"
#include "app/commands.h"
#include "app/export_command.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/render_command.h"
#include "app/subcommand.h"
#include "app/window_run.h"
#include "build_settings.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/window.h"
#include "turn/history.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// The options as typed, filled in by CLI11 through the references that add_options binds. An empty
// string stands for "not given", and so does a scale of 0, which the range check of 1 to 16 keeps
// out of the typed values.
struct options {
    std::string dir;
    std::string positional_dir;  // `vantor DIR`, the same as --dir DIR
    int scale = 0;
    bool fullscreen = false;
    bool headless = false;
    std::string script_file;
    std::string snapshot;
    std::optional<int> hold;  // the backend's default when not given
    std::string render;
    std::string export_what;
    std::string format;
    std::string encoding;
    std::string check_colors_dir;
    bool choose = false;
};

// Everything that can be wrong with the options, found before anything runs.
std::string check_options(const options& o) {
    // The first rule broken is the one reported, and later tests lean on earlier ones.
    if (!o.dir.empty() && !o.positional_dir.empty()) return "give the turn directory once: DIR or --dir DIR";
    const bool script_opts = !o.script_file.empty() || !o.snapshot.empty();
    // Once this line and the next have passed, --headless and --script are either both given or
    // both absent, and --snapshot implies the two of them.
    if (o.headless && o.script_file.empty()) return "--headless needs --script FILE";
    if (!o.headless && script_opts) return "--script and --snapshot go with --headless";
    if (!o.headless && o.hold) return "--hold goes with --headless";
    if (!o.render.empty() && o.headless) return "--render and --headless cannot be combined";
    if (!o.export_what.empty() && (o.headless || !o.render.empty()))
        return "--export cannot be combined with --render or --headless";
    if (!o.format.empty() && o.export_what.empty()) return "--format goes with --export (or vantor diff)";
    if (!o.encoding.empty() && o.export_what.empty()) return "--encoding goes with --export (or vantor diff)";
    // Script, snapshot and hold need no test of their own: without --headless they were refused
    // above. Format and encoding are covered in the same way by their need for --export.
    if (!o.check_colors_dir.empty() && (o.headless || !o.render.empty() || !o.export_what.empty() ||
                                        !o.dir.empty() || !o.positional_dir.empty() || o.choose))
        return "--check-colors DIR goes alone";
    if (o.choose && (o.headless || !o.render.empty() || !o.export_what.empty()))
        return "--choose goes with the window, not with --headless, --render or --export";
    if (o.choose && (!o.dir.empty() || !o.positional_dir.empty())) return "give a turn directory or --choose, not both";
    return "";
}

// Nothing comes back when the file cannot be opened or parsed, and the reason is then already on
// err. The parser is handed the current directory, so call this before the run moves to the turn
// folder.
std::optional<script> load_script(const std::string& file, std::ostream& err) {
    std::ifstream in(file);
    if (!in) {
        err << "vantor: cannot read script '" << file << "'\n";
        return std::nullopt;
    }
    std::string problem;
    auto parsed = parse_script(in, fs::current_path().string(), problem);
    if (!parsed) err << "vantor: " << file << ": " << problem << "\n";
    return parsed;
}

// The headless run's last screen written to path (nothing when path is empty): the
// status, or where the PNG cannot be written, the reason on err and status 2.
int write_screen_png(const std::string& path, int status, std::ostream& err) {
    if (path.empty()) return status;
    std::string problem;
    if (write_png(path, screen(), problem)) return status;
    err << "vantor: cannot write " << problem << "\n";
    // A status the run already failed with is kept: 1 stays 1, and only 0 turns into usage_status.
    return status == 0 ? usage_status : status;
}

// Headless by a script: in the folder named, or the current one; never asking.
int run_headless(const options& o, script s, std::ostream& err) {
    // A named local, so that it lives until the function returns, through both the run and the
    // writing of the PNG.
    const in_turn_folder here(o.dir);
    if (!here.entered()) {
        err << "vantor: " << here.problem() << "\n";
        return usage_status;
    }
    // The backend has to be in place before run_program starts. It takes over the script, and s
    // must not be used afterwards.
    install_backend(std::make_unique<headless_backend>(std::move(s), o.hold.value_or(headless_backend::default_hold)));
    std::string why;
    const int status = run_program(&why);
    say_what_stopped(status, why, err);
    // The snapshot is written after a failed run too, so the last screen can show where it
    // stopped.
    return write_screen_png(o.snapshot, status, err);
}

// The options are bound to o by reference, so o must outlive the parsing of app. A value that
// fails its range or membership check surfaces as a parse error, which parse_subcommand turns into
// status 2.
void add_options(CLI::App& app, options& o) {
    app.add_option("--dir", o.dir, "Directory holding the turn files (default: the current directory)");
    app.add_option("DIR", o.positional_dir, "Directory holding the turn files, the same as --dir DIR");
    app.add_option("--scale", o.scale, "Window scale, a whole number from 1 to 16 (default: the largest that fits the desktop)")
        ->check(CLI::Range(1, 16));
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (Alt+Enter toggles it)");
    app.add_flag("--headless", o.headless, "No window: the mouse follows the script given by --script");
    app.add_option("--script", o.script_file, "The headless mouse script");
    app.add_option("--snapshot", o.snapshot, "Headless: when the run ends, write the last screen to this PNG");
    app.add_option("--hold", o.hold, "Headless: the polls each script step lasts (default 64)")
        ->check(CLI::Range(1, 1000000));
    app.add_option("--render", o.render, "Start up headless, close the welcome box, write the map to this PNG and exit");
    app.add_flag("--choose", o.choose, "Ask for the turn folder with the desktop's folder chooser");
    app.add_option("--export", o.export_what,
                   "Print a table of the turn as CSV, one of those listed ('fleets' is the fleet table)")
        ->check(CLI::IsMember(export_tables()));
    app.add_option("--format", o.format, "With --export: 'csv' (the default) or 'json'")
        ->check(CLI::IsMember({"csv", "json"}));
    app.add_option("--encoding", o.encoding, "With --export: CSV in 'utf-8' (the default) or 'cp437', the files' own bytes")
        ->check(CLI::IsMember({"utf-8", "cp437"}));
    app.add_option("--check-colors", o.check_colors_dir,
                   "List the entries of DIR's colors.cfg that look alike to colour-blind players and exit")
        ->option_text("DIR");
}

}  // namespace

// Also the text of --version: CLI11 throws it as CallForVersion, and parse_subcommand prints it.
std::string version_line() { return std::string("vantor ") + VANTOR_VERSION; }

// The order of the branches matters: parsing, then the combination checks, then the old spellings,
// and the window or headless run last.
int root_command(int argc, char** argv, std::ostream& err) {
    options o;
    CLI::App app{"VANTOR: a viewer for the turn files of a bulletin-board space strategy game", "vantor"};
    app.footer(commands_help() +
               "Exit status: 0 when done, 1 after a fatal stop, 2 for a usage error.\n"
               "F12 writes a screenshot into the turn directory, or the pictures folder when that\n"
               "cannot take it. The manual: man 6 vantor");
    app.set_version_flag("--version", version_line());
    add_options(app, o);
    // A status here means that the command has ended already, after help, version or a usage
    // error. It passes through checked_stdout because help and version print on standard output.
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return checked_stdout(*status, err);
    if (const std::string problem = check_options(o); !problem.empty()) {
        err << "vantor: " << problem << "\n" << app.help();
        return usage_status;
    }
    // The old spellings of the commands, which end as the commands do.
    if (app.get_option("--check-colors")->count() > 0)
        return checked_stdout(check_colors(o.check_colors_dir, std::cout, err), err);
    // At most one of the two spellings is filled in by now, since check_options refused both
    // together. From here on only o.dir is read.
    o.dir = turn_to_open(o.dir.empty() ? o.positional_dir : o.dir);
    // The default encoding is put in here and not in the struct, so that check_options can tell an
    // --encoding that was typed from one that was not.
    if (!o.export_what.empty()) return checked_stdout(export_table_of(o.dir, o.export_what, o.format, err, o.encoding.empty() ? "utf-8" : o.encoding), err);
    if (!o.render.empty()) return checked_stdout(render_turn(o.dir, o.render, err), err);
    // Both must be resolved before the turn folder is entered; an ungiven path stays empty, which
    // write_screen_png reads as "no snapshot".
    o.snapshot = absolute_path(o.snapshot);
    o.script_file = absolute_path(o.script_file);
    if (!o.headless) return run_window({o.dir, o.choose, o.scale, o.fullscreen}, err);
    std::optional<script> s = load_script(o.script_file, err);
    // A script that cannot be used ends the run with status 2 before any backend is installed.
    if (!s) return usage_status;
    return run_headless(o, std::move(*s), err);
}

}  // namespace vantor
