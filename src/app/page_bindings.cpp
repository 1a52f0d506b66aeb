/*
 * Turns plain C strings and numbers from the page into calls on the turn, notes, standings and
 * merge code, and the results into text. Helpers in the unnamed namespace build that text, JSON
 * except for the standings' HTML, and answered stores it in the one shared string, so the page
 * must copy an answer before asking for the next. Questions about the running program go to
 * current_turn, last_stored_geometry and shown_now, while the others load the folders or parse the
 * text passed in. Note changes touch no file: the page gets the whole new text back and passes it
 * in again next time.
 */
#include "app/page_bindings.h"

#include <sstream>
#include <string>
#include <string_view>

#include "app/current_turn.h"
#include "app/inspector.h"
#include "app/merge_command.h"
#include "data/colors.h"
#include "platform/window_scale.h"
#include "report/standings_chart.h"
#include "turn/diff.h"
#include "turn/json_writer.h"
#include "turn/notes.h"
#include "turn/standings.h"
#include "turn/standings_records.h"
#include "ui/shown.h"

namespace vantor {
namespace {

std::string answer;  // the last answer, kept until the next call

// The text is finished before answer is replaced, so a call's arguments may still point into the
// previous answer. The pointer returned is into answer itself and dies when the next text is moved
// in.
const char* answered(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

void write_geometry(json_writer& json, const map_geometry& g) {
    json.begin_object()
        .key("cw").number(g.cw)
        .key("ch").number(g.ch)
        .key("n").number(g.n)
        .key("xoff").number(g.xoff)
        .key("yoff").number(g.yoff)
        .end_object();
}

// {"x":..,"y":..}, or {"x":null} when nothing was found.
std::string cell_json(const map_cell* cell) {
    json_writer json;
    json.begin_object();
    if (cell) json.key("x").number(cell->x).key("y").number(cell->y);
    else json.key("x").null();
    return json.end_object().str();
}

std::string identity_json(const turn_model& t) {
    json_writer json;
    json.begin_object()
        .key("empire").number(t.identity.empire)
        .key("year").number(t.identity.year)
        .key("turn").number(t.identity.turn)
        .key("hashes").begin_object();
    for (int k = 0; k < turn_file_kind_count; ++k) {
        json.key(turn_file_names[k]);
        // A file that cannot be read keeps its key with null, so the page finds the same keys for
        // each turn.
        if (t.readable(turn_file_kind(k))) json.text(hash_hex(t.files[k].hash));
        else json.null();
    }
    return json.end_object().end_object().str();
}

std::string changes_json(const turn_model& a, const turn_model& b) {
    json_writer json;
    json.begin_object().key("geometry");
    write_geometry(json, geometry(b.colors));
    json.key("changes").begin_array();
    for (const change& c : diff_turns(a, b).changes) {
        json.begin_object()
            .key("heading").text(change_kind_heading(c.kind))
            .key("kind").text(change_kind_name(c.kind))
            .key("text").text(change_line(c));
        // A change without a sector still gets both keys, null together, so the page need not test
        // whether they exist.
        if (c.has_cell) json.key("x").number(c.x).key("y").number(c.y);
        else json.key("x").null().key("y").null();
        json.end_object();
    }
    return json.end_array().end_object().str();
}

// What the program shows, in words: {"command":..,"lines":[..]} while a box is
// open, "lines" null at the map.
std::string shown_json(const shown_text& s) {
    json_writer json;
    json.begin_object().key("command").text(s.command).key("lines");
    // Null means no box is open; an open box without lines gives an empty array instead. This
    // early return closes the one object open so far.
    if (!s.box) return json.null().end_object().str();
    json.begin_array();
    for (const std::string& line : s.box->lines) json.text(line);
    return json.end_array().end_object().str();
}

// A std::string must not be built from a null pointer, so null becomes empty text. The notes
// functions use this for the notes file's text too, not just for folders.
std::string folder_of(const char* dir) { return dir ? dir : ""; }

// The charts of the kept turns' records, coloured by the colors.cfg in colors_dir.
std::string standings_html(std::string_view records, const std::string& colors_dir) {
    long turns = 0;
    const std::vector<standing_year> years = years_of_records(records, turns);
    // Without a year there is nothing to colour, so this returns before the folder is read.
    // Otherwise load_turn is asked for colors_file alone, as the records already hold the figures.
    if (years.empty()) return "";
    return standings_section_html(years, load_turn(colors_dir, {colors_file}).colors);
}

// The records text made here is what the page keeps for each turn and later joins for
// vantor_standings, which reads it back with years_of_records.
std::string turn_standings_json(const std::string& dir) {
    json_writer json;
    json.begin_object().key("records").utf8_text(standings_records(standings_of_turn(load_turn_figures(dir))));
    return json.end_object().str();
}

std::string sector_notes_json(const notes_file& f, short x, short y) {
    json_writer json;
    json.begin_object().key("notes").begin_array();
    for (std::size_t i = 0; i < f.notes.size(); ++i) {
        const note& n = f.notes[i];
        // The number is the note's place in the whole file, counted from 1, not its place among
        // this sector's notes. If notes 2 and 5 are of this sector, i is 1 and 4 and the page gets
        // 2 and 5, the numbers that edit and remove expect.
        if (n.kind == note_kind::sector && n.x == x && n.y == y)
            json.begin_object().key("number").number(long(i) + 1).key("text").utf8_text(n.text).end_object();
    }
    json.end_array().key("unread").begin_array();
    for (const unread_line& u : f.unread)
        json.begin_object().key("line").number(u.line).key("why").utf8_text(u.why).end_object();
    return json.end_array().end_object().str();
}

std::string notes_json(const notes_file& f) {
    json_writer json;
    return json.begin_object().key("notes").utf8_text(notes_bytes(f)).end_object().str();
}

std::string problem_json(const std::string& problem) {
    json_writer json;
    return json.begin_object().key("problem").utf8_text(problem).end_object().str();
}

// A note of sector (x, y) with the text, by the rules of `vantor note add`.
std::optional<note> sector_note(int x, int y, const char* text, std::string& problem) {
    // Builds the words the command line would give, so (12, 7) becomes "sector", "12,7" and the
    // text, and note_from_words decides what is valid. When it gives no note, problem holds the
    // reason for the page.
    return note_from_words({"sector", std::to_string(x) + "," + std::to_string(y), text ? text : ""}, problem);
}

std::string no_such_note(int number) { return "there is no note " + std::to_string(number); }

}  // namespace
}  // namespace vantor

using namespace vantor;

const char* vantor_letterbox(int width, int height) {
    const picture_place p = page_place(width, height);
    json_writer json;
    json.begin_object()
        .key("scale").number(p.scale)
        .key("x").number(p.x)
        .key("y").number(p.y)
        .key("width").number(p.width)
        .key("height").number(p.height)
        .end_object();
    return answered(json.str());
}

int vantor_shown_changes() { return shown_changes(); }

const char* vantor_shown() { return answered(shown_json(shown_now())); }

const char* vantor_inspect(int px, int py) {
    map_cell cell;
    // Tested before current_turn is called, so a pixel off the map is answered without the turn.
    // The cell is read only once cell_at_pixel has returned true.
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return answered(cell_json(nullptr));
    return answered(sector_json(records_in_sector(current_turn(), cell.x, cell.y)));
}

const char* vantor_sector(int x, int y) {
    return answered(sector_json(records_in_sector(current_turn(), short(x), short(y))));
}

const char* vantor_find(const char* what) {
    map_cell cell;
    // Null is ruled out before the search, and the cell is passed on only when found, since it
    // holds no result otherwise.
    const bool found = what && find_sector(current_turn(), what, cell);
    return answered(cell_json(found ? &cell : nullptr));
}

const char* vantor_geometry() {
    json_writer json;
    write_geometry(json, last_stored_geometry());
    return answered(json.str());
}

// Returns its number directly and leaves answer untouched.
int vantor_distance(int ax, int ay, int bx, int by) {
    return sector_distance({short(ax), short(ay)}, {short(bx), short(by)});
}

const char* vantor_turn_summary(const char* dir) { return answered(identity_json(load_turn(folder_of(dir)))); }

const char* vantor_changes(const char* old_dir, const char* new_dir) {
    return answered(changes_json(load_turn(folder_of(old_dir)), load_turn(folder_of(new_dir))));
}

const char* vantor_turn_standings(const char* dir) { return answered(turn_standings_json(folder_of(dir))); }

const char* vantor_standings(const char* records, const char* colors_dir) {
    return answered(standings_html(records ? records : "", folder_of(colors_dir)));
}

const char* vantor_sector_notes(const char* notes, int x, int y) {
    return answered(sector_notes_json(parse_notes(folder_of(notes)), short(x), short(y)));
}

const char* vantor_note_add(const char* notes, int x, int y, const char* text) {
    notes_file f = parse_notes(folder_of(notes));
    std::string problem;
    const std::optional<note> n = sector_note(x, y, text, problem);
    // On a problem the page gets only the reason and no notes text, so the text it already holds
    // stays the current one.
    if (!n) return answered(problem_json(problem));
    add_note(f, *n);
    return answered(notes_json(f));
}

const char* vantor_note_edit(const char* notes, int number, const char* text) {
    notes_file f = parse_notes(folder_of(notes));
    // Must come before the lookup below: with 3 notes it lets 1 to 3 through, while 0 would make
    // the index wrap round to a huge value.
    if (number < 1 || number > int(f.notes.size())) return answered(problem_json(no_such_note(number)));
    // A reference into f.notes, so its sector is read before edit_note changes the list.
    const note& old = f.notes[std::size_t(number) - 1];
    std::string problem;
    const std::optional<note> n = sector_note(old.x, old.y, text, problem);
    if (!n) return answered(problem_json(problem));
    edit_note(f, number, *n);
    return answered(notes_json(f));
}

const char* vantor_note_remove(const char* notes, int number) {
    notes_file f = parse_notes(folder_of(notes));
    // No range check is needed here as in vantor_note_edit, because remove_note itself reports
    // whether it removed a note.
    if (!remove_note(f, number)) return answered(problem_json(no_such_note(number)));
    return answered(notes_json(f));
}

const char* vantor_merge(const char* mine, const char* ally, const char* out) {
    std::ostringstream said, err;
    const int status = merge_turn_folders({folder_of(mine), folder_of(ally)}, folder_of(out), said, err);
    json_writer json;
    // Status 0 sends the summary from said, any other status the reason from err; text left in err
    // by a successful merge is not passed on.
    json.begin_object().key("status").number(status).key("said").utf8_text(status == 0 ? said.str() : err.str());
    return answered(json.end_object().str());
}
