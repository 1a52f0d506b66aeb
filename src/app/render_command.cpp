/*
 * Draws a turn's map without a window and writes it as a PNG. render_command settles the options
 * and the folder, then render_turn enters that folder, runs the program to its map, encodes the
 * screen and writes the file. Output paths must be settled before the folder is entered.
 */
#include "app/render_command.h"

#include <optional>

#include "app/command_output.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/subcommand.h"
#include "platform/png_writer.h"
#include "turn/history.h"

namespace vantor {

int render_turn(const std::string& dir, const std::string& out, std::ostream& err) {
    // Taken before the working directory changes, and here lasts until the return, so a relative
    // "map.png" would otherwise land in the turn folder.
    const std::string png = absolute_path(out);
    if (!may_write(out, {dir.empty() ? "." : dir}, err)) return 1;
    const in_turn_folder here(dir);
    if (!here.entered()) {
        err << "vantor: " << here.problem() << "\n";
        return usage_status;
    }
    // The screen is written whatever stopped the run, as the program left it; its
    // console text stays on standard output, as the program printed it.
    std::string why;
    const int status = run_to_map(&why);
    say_what_stopped(status, why, err);
    std::string bytes, problem;
    if (!encode_png(screen(), bytes, problem)) {
        err << "vantor: cannot write " << out << ": " << problem << "\n";
        return 1;
    }
    // A written picture does not hide a stopped run: status 3 is still returned as 3, while a
    // failed write gives 1 whatever the status.
    return write_output(out, png, bytes, err) ? status : 1;
}

int render_command(int argc, char** argv, std::ostream& err) {
    std::string out, dir, positional_dir;
    CLI::App app{"Starts up headless, closes the welcome box, writes the map to OUT.png and exits", "vantor render"};
    app.add_option("OUT.png", out, "The PNG to write")->required();
    app.add_option("DIR", positional_dir, "Directory holding the turn files, the same as --dir DIR");
    app.add_option("--dir", dir, "Directory holding the turn files (default: the current directory)");
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::string problem;
    dir = one_turn_directory(dir, positional_dir, problem);
    if (!problem.empty()) {
        err << "vantor render: " << problem << "\n" << app.help();
        return usage_status;
    }
    return render_turn(turn_to_open(dir), out, err);
}

}  // namespace vantor
