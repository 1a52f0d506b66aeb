/*
 * Compares turns pair by pair and prints what changed. run_diff parses the options, turn_pairs
 * makes neighbouring pairs of the folders, and each pair goes through diff_turns to write_changes,
 * as text or through one record writer that serves the whole run. The checks on folders and
 * options come before the first change is printed. Pairs must stay in order, because the newer
 * turn of one is reused as the older turn of the next. The picture for --render comes last, from
 * the only pair there is.
 */
#include "app/diff_command.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include "app/change_layer.h"
#include "app/command_output.h"
#include "app/in_turn_folder.h"
#include "app/render.h"
#include "app/subcommand.h"
#include "platform/png_writer.h"
#include "turn/diff.h"
#include "turn/history.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// The defaults are those of a run without options. An empty render means that no picture was asked
// for, which also decides how turns are loaded.
struct diff_options {
    std::vector<std::string> folders;
    std::string format = "text";
    bool last = false;
    bool any = false;
    std::string encoding = "utf-8";
    std::string render;
};

// What a file's absence leaves out.
const char* parts_of(turn_file_kind k) {
    switch (k) {
        case empire_file: return "fleets, starbases, empires and profile";
        case planet_file: return "planets";
        case report_file: return "reports";
        default: return "colours";
    }
}

void say_left_out(const turn_diff& d, const std::string& a, const std::string& b, std::ostream& err) {
    for (const turn_file_kind k : d.left_out)
        err << "vantor: " << turn_file_names[k] << " is missing or unreadable in one of " << a << " and " << b
            << ": its " << parts_of(k) << " are not compared\n";
}

// The pairs to compare, oldest first; empty with a message when the folders will not do.
std::string turn_pairs(const diff_options& o, std::vector<std::pair<std::string, std::string>>& pairs) {
    std::error_code ec;
    for (const std::string& f : o.folders)
        if (!fs::is_directory(f, ec)) return "'" + f + "' is not a folder";
    if (o.folders.size() == 2) {
        if (o.last) return "--last goes with a history folder alone";
        for (const std::string& f : o.folders)
            if (!is_turn_folder(f)) return "'" + f + "' holds no turn files (empire.txt, planet.txt, report.txt)";
        pairs.emplace_back(o.folders[0], o.folders[1]);
        return "";
    }
    // The option parser lets through one or two folders, so exactly one is left here.
    if (!is_history_folder(o.folders[0]))
        return "'" + o.folders[0] + "' is not a history folder (subfolders that hold turn files); give OLD and NEW";
    const std::vector<std::string> turns = history_turns(o.folders[0]);
    // With four turns the loop runs from 1 to 3 and gives three pairs; with --last it starts at 3
    // and gives only the newest two turns. The size test keeps the start at 1 for a shorter list,
    // where size - 1 would be 0 and turns[i - 1] would fall outside it. A single turn gives no
    // pair and no message.
    for (std::size_t i = o.last && turns.size() >= 2 ? turns.size() - 1 : 1; i < turns.size(); ++i)
        pairs.emplace_back(turns[i - 1], turns[i]);
    return "";
}

// Works on the text of the path alone: "games/./t1" becomes "games/t1", without a look at the
// disk.
std::string name_of(const std::string& folder) { return fs::path(folder).lexically_normal().string(); }

// The new turn's map as --render draws it, with the change layer over a copy of it.
int render_changes(const std::string& out, const std::string& new_folder, const turn_model& new_turn,
                   const turn_diff& d, std::ostream& err) {
    // Made absolute before the map is drawn, so the file still lands where the user meant if the
    // current folder changes meanwhile.
    const std::string path = fs::absolute(out).string();
    // The program's own console lines stay off standard output, which holds the changes;
    // a fatal stop's text goes to standard error.
    frame copy;
    std::string console, problem;
    const std::optional<int> drawn = render_map_in(new_folder, copy, console, problem);
    // No value and a non-zero status are different failures: the first is explained by problem and
    // ends as a usage error, the second by the console text and passes its own status on.
    if (!drawn) {
        err << "vantor: " << problem << "\n";
        return usage_status;
    }
    const int status = *drawn;
    if (status != 0) {
        err << console << (console.empty() || console.back() != '\n' ? "\n" : "");
        return status;
    }
    draw_change_layer(copy, new_turn.colors, d);
    std::string bytes;
    if (!encode_png(copy, bytes, problem)) {
        err << "vantor: cannot write " << out << ": " << problem << "\n";
        return 1;
    }
    return write_output(out, path, bytes, err) ? 0 : 1;
}

// Every turn folder the pairs read.
std::vector<std::string> folders_of(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<std::string> folders;
    for (const auto& [a, b] : pairs) folders.insert(folders.end(), {a, b});
    return folders;
}

// As text, or one record a change to the writer, which the CSV and JSON formats open.
void write_changes(const turn_diff& d, const turn_model& a, const turn_model& b, bool history,
                   record_writer* records, text_encoding encoding) {
    // A null writer stands for the text format. The heading naming both turns is printed only for
    // a history, where several pairs may follow each other.
    if (!records) {
        if (history) std::cout << "== " << a.folder << " -> " << b.folder << "\n";
        write_diff_text(std::cout, d, encoding);
        if (history) std::cout << "\n";
        return;
    }
    for (const change& c : d.changes) {
        record r = change_record(c);
        // Hangs on the same flag that picks history_change_header in run_diff; the two must agree,
        // or records and header would not match.
        if (history) add_turns(r, a, b);
        records->add(r);
    }
}

}  // namespace

int run_diff(int argc, char** argv, std::ostream& err) {
    diff_options o;
    CLI::App app{"What changed between two turns, or along a history folder of turns", "vantor diff"};
    app.add_option("FOLDERS", o.folders, "OLD NEW (two turn folders), or HISTORY (a folder of turn folders)")
        ->required()
        ->expected(1, 2);
    app.add_option("--format", o.format, "'text' (the default), 'csv' or 'json': one record per change")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    app.add_flag("--last", o.last, "With HISTORY: only the newest two turns");
    app.add_flag("--any", o.any, "Compare turns of another game or empire too");
    app.add_option("--encoding", o.encoding, "Text and CSV: 'utf-8' (the default) or 'cp437', the files' own bytes")
        ->check(CLI::IsMember({"utf-8", "cp437"}));
    app.add_option("--render", o.render, "Write the new turn's map with the changes marked to this PNG");
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;
    std::vector<std::pair<std::string, std::string>> pairs;
    if (const std::string problem = turn_pairs(o, pairs); !problem.empty()) {
        err << "vantor diff: " << problem << "\n";
        return usage_status;
    }
    if (!turns_belong_together(pairs, o.folders.size() == 1 ? o.folders[0] : "", o.any, "vantor diff", err))
        return usage_status;
    // The rendering at the end takes pairs.back(), so one pair must exist. A history of three
    // turns gives two pairs and is refused without --last; a history of one turn gives none and is
    // refused either way.
    if (!o.render.empty() && pairs.size() != 1) {
        err << "vantor diff: --render needs two turns: OLD NEW, or HISTORY --last\n";
        return usage_status;
    }
    // Asked before any change is printed, so a refused picture leaves standard output empty.
    if (!o.render.empty() && !may_write(o.render, folders_of(pairs), err)) return 1;
    const bool history = o.folders.size() == 1;
    const text_encoding encoding = o.encoding == "cp437" ? text_encoding::cp437 : text_encoding::utf8;
    // Only a message, not a failure: the loop below has nothing to do and the run returns 0.
    if (history && pairs.empty()) err << "vantor diff: only one turn in " << o.folders[0] << ": nothing to compare\n";
    std::optional<record_writer> records;
    if (o.format != "text") {
        // Made once, ahead of the loop, so that all pairs of a history end up in one CSV or JSON
        // output.
        records.emplace(std::cout, o.format == "json" ? output_format::json : output_format::csv,
                        history ? history_change_header() : change_header(), encoding);
    }
    // The map's geometry only for the map drawn.
    const auto load = [&](const std::string& folder) {
        return o.render.empty() ? load_turn_to_compare(folder) : load_turn(folder);
    };
    // Only the first pair's older turn is loaded here. Each later one is handed on by the loop, so
    // four turns take four loads, not six.
    turn_model older = pairs.empty() ? turn_model{} : load(pairs.front().first);
    say_fleets_dropped(older);
    older.folder = name_of(older.folder);
    turn_diff last;
    std::set<std::string> notes_said;  // a history's turns share one notes file: its problems are said once
    for (const auto& [a, b] : pairs) {
        turn_model newer = load(b);
        say_fleets_dropped(newer);
        if (notes_said.insert(newer.notes.path).second) say_notes_problems(newer.notes, err);
        newer.folder = name_of(b);
        last = diff_turns(older, newer);
        say_left_out(last, name_of(a), name_of(b), err);
        write_changes(last, older, newer, history, records ? &*records : nullptr, encoding);
        // The move must come after write_changes, which still reads newer. When the loop ends,
        // older holds the newest turn.
        older = std::move(newer);
    }
    if (records) records->finish();
    // Sends the changes out before the map is drawn, so they are not lost if the drawing stops the
    // program.
    std::cout.flush();
    // Here older is the new turn, moved there by the loop, and last is the difference of the
    // single pair.
    if (!o.render.empty()) return render_changes(o.render, pairs.back().second, older, last, err);
    return 0;
}

}  // namespace vantor
