/*
 * Builds one turn folder out of several. merge_turn_folders reads each input, refuses bad
 * combinations, merges the planet files and makes the ledger in memory, and only then has
 * write_merged touch the disk, so a refused merge writes nothing. The first input is MINE
 * throughout: its empire is handed to the merge and its other files are copied to OUT. The checks
 * report a problem as text, with an empty string for success.
 */
#include "app/merge_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/subcommand.h"
#include "platform/atomic_file.h"
#include "turn/merge.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// Kept apart from usage_status: the inputs were accepted, but OUT could not be written.
constexpr int write_status = 1;

struct merge_options {
    std::vector<std::string> folders;
    std::string out;
};

struct input_turn {
    std::string name;  // as the ledger names it
    // Once read_input has succeeded the planet.txt entry is set, so merge_turn_folders
    // dereferences it without a test.
    turn_bytes bytes;
    short empire = 0;
    std::string game;
};

// Tidied as text, without a look at the disk: "a/../b" becomes "b".
std::string name_of(const std::string& folder) { return fs::path(folder).lexically_normal().string(); }

std::string read_input(const std::string& folder, input_turn& in) {
    std::error_code ec;
    in.name = name_of(folder);
    if (!fs::is_directory(folder, ec) || !is_turn_folder(folder)) return "'" + folder + "' is not a turn folder";
    turn_file_state states[turn_file_kind_count];
    in.bytes = read_turn_bytes(folder, states);
    if (!in.bytes.files[planet_file]) return "'" + folder + "' has no readable planet.txt";
    in.empire = read_turn_identity(folder).empire;
    in.game = planet_file_game(*in.bytes.files[planet_file]);
    return "";
}

// OUT, or the folder it would be made in, is one of the inputs or inside one: the
// same file by device and inode, whatever the spelling of the path.
std::string out_problem(const std::string& out, const std::vector<std::string>& folders) {
    std::error_code ec;
    // Climbs from OUT towards the root, since OUT need not exist yet. For /g/mine/new/out with the
    // input /g/mine, the missing levels are skipped and /g/mine matches, so OUT is refused as
    // inside it.
    for (fs::path p = fs::absolute(out, ec).lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(p, ec))
            for (const std::string& f : folders)
                if (fs::equivalent(p, f, ec))
                    return p == fs::absolute(out, ec).lexically_normal() ? "OUT '" + out + "' is the input '" + f + "'"
                                                                          : "OUT '" + out + "' is inside the input '" + f + "'";
        // The root is its own parent, so p never becomes empty there and the loop would not end.
        if (p == p.parent_path()) break;
    }
    return "";
}

std::string game_problem(const std::vector<input_turn>& inputs) {
    // Each turn is compared with MINE alone, and an empty game on either side passes.
    for (const input_turn& in : inputs)
        if (!in.game.empty() && !inputs.front().game.empty() && in.game != inputs.front().game)
            return "turns of different games: '" + inputs.front().name + "' is " + inputs.front().game + ", '" + in.name +
                   "' is " + in.game;
    return "";
}

bool write_out(const std::string& out, const char* name, const std::string& bytes, std::ostream& err) {
    std::string problem;
    if (replace_file((fs::path(out) / name).string(), bytes, &problem)) return true;
    err << "vantor: cannot write " << out << ": " << problem << "\n";
    return false;
}

int write_merged(const std::string& out, const input_turn& mine, const merge_result& merged, const std::string& ledger,
                 std::ostream& err) {
    std::error_code ec;
    // A folder that is there already is no error; its files of the same names are replaced.
    fs::create_directories(out, ec);
    if (ec) {
        err << "vantor: cannot write " << out << ": " << ec.message() << "\n";
        return write_status;
    }
    // A file that MINE lacks is skipped. The first failed write ends the work, and what was
    // written before it stays in OUT.
    for (const turn_file_kind k : {empire_file, report_file, colors_file})
        if (mine.bytes.files[k] && !write_out(out, turn_file_names[k], *mine.bytes.files[k], err)) return write_status;
    if (!write_out(out, "planet.txt", merged.planet_txt, err) || !write_out(out, "merge.csv", ledger, err))
        return write_status;
    return 0;
}

}  // namespace

int merge_turn_folders(const std::vector<std::string>& folders, const std::string& out, std::ostream& said,
                       std::ostream& err) {
    // Sized up front so that inputs[i] belongs to folders[i]. There must be at least one folder,
    // as front() is taken for MINE below.
    std::vector<input_turn> inputs(folders.size());
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (const std::string problem = read_input(folders[i], inputs[i]); !problem.empty()) {
            err << "vantor merge: " << problem << "\n";
            return usage_status;
        }
    for (const std::string& problem : {out_problem(out, folders), game_problem(inputs)})
        if (!problem.empty()) {
            err << "vantor merge: " << problem << "\n";
            return usage_status;
        }
    std::vector<merge_source> sources;
    std::vector<short> empires;
    // sources and empires are filled in step: the ledger writer gets both, so entry i of each must
    // speak of the same folder.
    for (const input_turn& in : inputs) {
        sources.push_back({in.name, *in.bytes.files[planet_file]});
        empires.push_back(in.empire);
    }
    const merge_result merged = merge_planet_files(sources, inputs.front().empire);
    // Problems found by the merge are told but do not stop it; the status is still 0 if the files
    // are written.
    for (const std::string& problem : merged.problems) err << "vantor merge: " << problem << "\n";
    std::ostringstream ledger;
    write_merge_ledger(ledger, merged, sources, empires);
    if (const int status = write_merged(out, inputs.front(), merged, ledger.str(), err); status != 0) return status;
    const auto conflicts = std::count_if(merged.ledger.begin(), merged.ledger.end(),
                                         [](const merge_entry& e) { return e.status == "conflict"; });
    said << name_of(out) << ": " << merged.planets << " planets from " << sources.size() << " turn folders, "
         << conflicts << (conflicts == 1 ? " conflict" : " conflicts") << " (merge.csv)\n";
    return 0;
}

int run_merge(int argc, char** argv, std::ostream& err) {
    merge_options o;
    CLI::App app{"One turn folder of what MINE and its allies know of the galaxy", "vantor merge"};
    // The -1 sets no upper limit: MINE and one ally at least, then as many more as are given.
    app.add_option("FOLDERS", o.folders, "MINE (the player's turn folder), then one or more ALLY turn folders")
        ->required()
        ->expected(2, -1);
    app.add_option("-o,--out", o.out, "The turn folder to write: MINE's files, the merged planet.txt and merge.csv")
        ->required();
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    return merge_turn_folders(o.folders, o.out, std::cout, err);
}

}  // namespace vantor
