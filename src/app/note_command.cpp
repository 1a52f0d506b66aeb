/*
 * Keeps the player's notes by loading the whole notes file, changing the copy in memory and
 * writing it all back. run_note finds the file with notes_path, loads it, and then lists, adds or
 * removes. Listing never writes; the other two end in write_notes. A file that fails to load stops
 * the command before any change, so it is not replaced by what little was read.
 */
#include "app/note_command.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "app/subcommand.h"
#include "platform/atomic_file.h"
#include "turn/history.h"
#include "turn/notes.h"
#include "turn/records.h"
#include "turn/turn.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

// The notes file of DIR: a history folder's own, or the one for a turn folder.
std::string notes_path(const std::string& dir, std::string& problem) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        problem = "'" + dir + "' is not a folder";
        return "";
    }
    // A history folder is asked for first: its notes sit inside it, while notes_path_for settles
    // the place for a turn folder.
    if (is_history_folder(dir)) return (fs::path(dir) / notes_file_name).string();
    if (is_turn_folder(dir)) return notes_path_for(dir);
    // The empty path returned with this text is what run_note tests to know that it failed.
    problem = "'" + dir + "' holds no turn files and no turn folders";
    return "";
}

bool write_notes(const std::string& path, const notes_file& f, std::ostream& err) {
    std::string problem;
    if (replace_file(path, notes_bytes(f), &problem)) return true;
    err << "vantor: cannot write " << path << ": " << problem << "\n";
    return false;
}

void list_notes(const notes_file& f, const std::string& format) {
    if (format == "text") {
        // The number is the note's place counted from 1, as in the records below, and remove takes
        // that same number.
        for (std::size_t i = 0; i < f.notes.size(); ++i)
            std::cout << i + 1 << "  " << note_line(f.notes[i]) << "\n";
        return;
    }
    // The notes are UTF-8 already; the record writer takes text as the turn files' bytes.
    record_writer out(std::cout, format == "json" ? output_format::json : output_format::csv,
                      {"number", "kind", "key", "text", "line"});
    for (std::size_t i = 0; i < f.notes.size(); ++i) {
        const note& n = f.notes[i];
        out.add({number_field("number", long(i) + 1), text_field("kind", note_kind_word(n.kind)),
                 utf8_text_field("key", note_key(n)), utf8_text_field("text", n.text), number_field("line", n.line)});
    }
    out.finish();
}

}  // namespace

int run_note(int argc, char** argv, std::ostream& err) {
    std::string dir, format = "text";
    std::vector<std::string> words;
    int number = 0;
    CLI::App app{"The player's notes on sectors, fleets, planets and empires, beside the turns", "vantor note"};
    app.add_option("DIR", dir, "A history folder, or a turn folder")->required();
    // Exactly one of add, list and remove must be given, which lets the code below treat whatever
    // is neither list nor add as a removal.
    app.require_subcommand(1);
    CLI::App* add = app.add_subcommand("add", "Add a note: sector X,Y | fleet N | planet NAME | empire N, then TEXT");
    // Three words at least, one each for the kind, what it is about and the text; an unquoted
    // longer text arrives as several words.
    add->add_option("NOTE", words, "KIND WHAT TEXT...")->required()->expected(3, -1);
    CLI::App* list = app.add_subcommand("list", "List the notes, numbered");
    list->add_option("--format", format, "'text' (the default), 'csv' or 'json'")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    CLI::App* remove = app.add_subcommand("remove", "Remove note N (as list numbers them)");
    remove->add_option("N", number, "The note's number")->required();
    if (const std::optional<int> status = parse_subcommand(app, argc, argv, err)) return *status;

    std::string problem;
    const std::string path = notes_path(dir, problem);
    if (path.empty()) {
        err << "vantor note: " << problem << "\n";
        return usage_status;
    }
    const loaded_notes read = load_notes(path);
    // Told whichever subcommand runs, even when the load as a whole succeeded; only read.problem
    // ends the command.
    say_notes_problems(read, err);
    if (!read.problem.empty()) return 1;
    notes_file f = read.file;
    if (*list) {
        list_notes(f, format);
        return 0;  // a failed write to standard output is said as the command ends
    }
    if (*add) {
        // Words that make no note leave the reason in problem and the file as it was.
        const std::optional<note> n = note_from_words(words, problem);
        if (!n) {
            err << "vantor note: " << problem << "\n";
            return usage_status;
        }
        // Changes f alone, as remove_note does in the condition below; nothing reaches the disk
        // before write_notes.
        add_note(f, *n);
    } else if (!remove_note(f, number)) {
        err << "vantor note: there is no note " << number << " (" << f.notes.size() << " in " << path << ")\n";
        return usage_status;
    }
    return write_notes(path, f, err) ? 0 : 1;
}

}  // namespace vantor
