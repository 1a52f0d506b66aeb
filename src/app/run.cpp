#include "app/run.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <exception>
#include <new>
#include <optional>
#include <sstream>

#include "app/diff_command.h"
#include "app/export_command.h"
#include "app/merge_command.h"
#include "app/report_command.h"
#include "app/check_colors.h"
#include "app/inspector.h"
#include "data/colors.h"
#include "app/turn_folder.h"
#include "build_settings.h"
#include "data/empire_tables.h"
#include "data/fleet.h"
#include "data/planet_db.h"
#include "data/reports.h"
#include "data/starbases.h"
#include "data/turn_file.h"
#include "fleet/starbases.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_writer.h"
#include "platform/program_end.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "program/vantor.h"
#include "program/init.h"
#include "turn/history.h"
#include "ui/mouse.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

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
    std::string check_colors_dir;
    bool choose = false;
};

constexpr int usage_status = 2;

std::string absolute(const std::string& path) {
    return path.empty() ? path : fs::absolute(path).lexically_normal().string();
}

// Everything that can be wrong with the options, found before anything runs.
std::string check_options(const options& o) {
    if (!o.dir.empty() && !o.positional_dir.empty()) return "give the turn directory once: DIR or --dir DIR";
    const bool script_opts = !o.script_file.empty() || !o.snapshot.empty();
    if (o.headless && o.script_file.empty()) return "--headless needs --script FILE";
    if (!o.headless && script_opts) return "--script and --snapshot go with --headless";
    if (!o.headless && o.hold) return "--hold goes with --headless";
    if (!o.render.empty() && o.headless) return "--render and --headless cannot be combined";
    if (!o.export_what.empty() && (o.headless || !o.render.empty()))
        return "--export cannot be combined with --render or --headless";
    if (!o.format.empty() && o.export_what.empty()) return "--format goes with --export (or vantor diff)";
    if (!o.check_colors_dir.empty() && (o.headless || !o.render.empty() || !o.export_what.empty() ||
                                        !o.dir.empty() || !o.positional_dir.empty() || o.choose))
        return "--check-colors DIR goes alone";
    if (o.choose && (o.headless || !o.render.empty() || !o.export_what.empty()))
        return "--choose goes with the window, not with --headless, --render or --export";
    if (o.choose && (!o.dir.empty() || !o.positional_dir.empty())) return "give a turn directory or --choose, not both";
    return "";
}

std::string enter_turn_directory(const std::string& dir) {
    if (dir.empty()) return "";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "turn directory '" + dir + "' does not exist or is not a directory";
    fs::current_path(dir, ec);
    if (ec) return "cannot enter turn directory '" + dir + "': " + ec.message();
    std::error_code list_ec;
    fs::directory_iterator probe(".", list_ec);
    if (list_ec) return "cannot read turn directory '" + dir + "': " + list_ec.message();
    return "";
}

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

}  // namespace

// As a hand would: rest first, so the press comes after start-up's own waits for a
// release, and closes the welcome box; then the script ends and the map is left.
script render_script() {
    return script{{script_step::moving(0, 0), script_step::pressing(1), script_step::releasing()}};
}

int run_program() {
    try {
        vantor_main();
        return 0;
    } catch (const program_end& end) {
        return end.status;
    }
}

namespace {

int write_screen(const std::string& path, int status, std::ostream& err) {
    if (path.empty()) return status;
    std::string problem;
    if (write_png(path, screen(), problem)) return status;
    err << "vantor: cannot write " << problem << "\n";
    return status == 0 ? usage_status : status;
}

// The window title's line for the sector under the pointer, from the turn of the
// current folder (read again when a dropped folder made another one current).
std::string describe_pointer(int px, int py) {
    static std::string folder;
    static turn_model turn;
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    if (here != folder) {
        folder = here;
        turn = load_turn(".");
    }
    map_cell cell;
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return "";
    return sector_line(records_in_sector(turn, cell.x, cell.y));
}

// The window's run: in the turn folder picked, and again in every turn folder
// dropped on the window, each as if the program had been started there.
int run_window(const options& o, std::ostream& err) {
    const window_turn turn = pick_window_turn(o.dir, o.choose, err);
    if (turn.cancelled) return 0;
    if (const std::string problem = enter_turn_directory(turn.folder); !problem.empty()) {
        err << "vantor: " << problem << "\n";
        return usage_status;
    }
    std::string last = last_turn_folder();
    open_turn_folder(last, turn.demo, err);
    install_backend(make_window_backend({o.scale, o.fullscreen, describe_pointer}));
    for (;;) {
        try {
            const int status = run_program();
            install_backend(nullptr);
            return status;
        } catch (const program_restart& restart) {
            last = fs::current_path().string();
            if (const std::string problem = enter_turn_directory(restart.folder); !problem.empty()) {
                err << "vantor: " << problem << "\n";
                install_backend(nullptr);
                return 1;
            }
            use_colors_in_memory("");
            open_turn_folder(last, false, err);
            regs = REGS{};
        }
    }
}

// Headless, --render and --export: in the folder named, or the current one; never asking.
int run_without_window(const options& o, std::optional<script> s, std::ostream& err) {
    if (const std::string problem = enter_turn_directory(o.dir); !problem.empty()) {
        err << "vantor: " << problem << "\n";
        return usage_status;
    }
    if (!o.export_what.empty()) return run_export(o.export_what, o.format, err);
    if (!o.render.empty()) {
        install_backend(std::make_unique<headless_backend>(render_script()));
        return write_screen(o.render, run_program(), err);
    }
    install_backend(std::make_unique<headless_backend>(std::move(*s), o.hold.value_or(headless_backend::default_hold)));
    return write_screen(o.snapshot, run_program(), err);
}

}  // namespace

namespace {

int run_options(int argc, char** argv, std::ostream& err) {
    if (argc > 1 && std::string(argv[1]) == "diff") return run_diff(argc - 1, argv + 1, err);
    if (argc > 1 && std::string(argv[1]) == "report") return run_report(argc - 1, argv + 1, err);
    if (argc > 1 && std::string(argv[1]) == "merge") return run_merge(argc - 1, argv + 1, err);
    options o;
    CLI::App app{"VANTOR: a viewer for the turn files of a bulletin-board space strategy game", "vantor"};
    app.footer("Exit status: 0 when done, 1 after a fatal stop, 2 for a usage error.\n"
               "F12 writes a screenshot into the turn directory, or the pictures folder when that\n"
               "cannot take it. The manual: man 6 vantor");
    app.set_version_flag("--version", std::string("vantor ") + VANTOR_VERSION);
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
                   "Print data as CSV: 'fleets' (the fleet table), 'starbases', 'planets', 'empires' or 'reports'")
        ->check(CLI::IsMember({"fleets", "starbases", "planets", "empires", "reports"}));
    app.add_option("--format", o.format, "With --export: 'csv' (the default) or 'json'")
        ->check(CLI::IsMember({"csv", "json"}));
    const CLI::Option* check_colors_option = app.add_option("--check-colors", o.check_colors_dir,
                   "List the entries of DIR's colors.cfg that look alike to colour-blind players and exit")
        ->option_text("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {  // --help or --version
            std::cout << (dynamic_cast<const CLI::CallForVersion*>(&e) ? e.what() + std::string("\n")
                                                                        : app.help());
            return 0;
        }
        err << "vantor: " << e.what() << "\n" << app.help();
        return usage_status;
    }
    if (const std::string problem = check_options(o); !problem.empty()) {
        err << "vantor: " << problem << "\n" << app.help();
        return usage_status;
    }
    if (check_colors_option->count() > 0) return check_colors(o.check_colors_dir, std::cout, err);
    o.dir = turn_to_open(o.dir.empty() ? o.positional_dir : o.dir);
    o.snapshot = absolute(o.snapshot);
    o.render = absolute(o.render);
    o.script_file = absolute(o.script_file);
    std::optional<script> s;
    if (o.headless && !(s = load_script(o.script_file, err))) return usage_status;
    if (o.headless || !o.render.empty() || !o.export_what.empty()) return run_without_window(o, std::move(s), err);
    return run_window(o, err);
}

}  // namespace

// Memory that runs out, or any other failure nothing below expects, is a fatal stop
// with a word on stderr, never an abort; the window closes on the way out.
int run_app(int argc, char** argv, std::ostream& err) {
    const char* why = nullptr;
    std::string what;
    try {
        return run_options(argc, argv, err);
    } catch (const program_end& end) {
        install_backend(nullptr);
        return end.status;
    } catch (const std::bad_alloc&) {
        why = "out of memory";
    } catch (const std::exception& e) {
        why = "stopped by a failure";
        what = e.what();
    } catch (...) {
        why = "stopped by a failure";
    }
    install_backend(nullptr);
    err << "vantor: " << why << (what.empty() ? "" : ": ") << what << "\n";
    return 1;
}

}  // namespace vantor
