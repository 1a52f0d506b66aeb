#pragma once
// What the page asks of the program: plain C functions, exported from the modules by
// the lists of cmake/web.cmake (a function added here goes into one of them too).
// Page side: callProgram in page/program.js.
//
// Answers that are text are JSON (compact), in a buffer that lasts until the next
// call of any of these functions. The running instance is asked between two of its
// polls, never while it reads or draws; its turn is that of the current folder
// (current_turn). The page's second instance, which runs no program, is asked for
// turn_summary and the notes of folders and text it writes itself. changes,
// standings and merge are the extras' program's (vantor-extras, loaded on first
// use), whose one instance is asked the same way; cmake/web.cmake's two lists say
// which program exports which.
extern "C" {
// The picture's place in a stage of width x height device pixels, by the page's
// rule (page_place): {"scale":.. (0 when not whole),"x":..,"y":..,"width":..,"height":..}.
const char* vantor_letterbox(int width, int height);
// Goes up whenever what the program shows in words changes (ui/shown.h).
int vantor_shown_changes();
// What the program shows in words: {"command":..,"lines":[..]} while a menu or box
// of the command is open; "lines" null at the map.
const char* vantor_shown();
// The sector under screen pixel (px, py), by the geometry the program last stored:
// sector_json, or {"x":null} off the map.
const char* vantor_inspect(int px, int py);
// The records of sector (x, y), as sector_json.
const char* vantor_sector(int x, int y);
// find_sector: {"x":..,"y":..} or {"x":null}.
const char* vantor_find(const char* what);
// The geometry the program last stored: {"cw":..,"ch":..,"n":..,"xoff":..,"yoff":..}.
const char* vantor_geometry();
// The fleet list's range between two sectors.
int vantor_distance(int ax, int ay, int bx, int by);
// The turn in dir: {"empire":..,"year":..,"turn":..,"hashes":{"empire.txt":"<hex>" or null,..}}.
const char* vantor_turn_summary(const char* dir);
// The changes from the turn in old_dir to that in new_dir, with the geometry of the
// new one to place them: {"geometry":{..},"changes":[{"heading":..,"kind":..,
// "text":..,"x":.. or null,"y":.. or null},..]}.
const char* vantor_changes(const char* old_dir, const char* new_dir);
// The standings of the turn in dir as the page keeps them (turn/standings_records.h):
// {"records":..}.
const char* vantor_turn_standings(const char* dir);
// The game of the kept turns' records (oldest first, one after another): the report's
// standings section, charts and tables, coloured by the colors.cfg in colors_dir (the
// newest turn's), as HTML text (not JSON: it is large); empty when they state no year.
const char* vantor_standings(const char* records, const char* colors_dir);
// The notes of sector (x, y) in the text of a notes file: {"notes":[{"number":..,
// "text":..},..],"unread":[{"line":..,"why":..},..]}, number as `vantor note` counts.
const char* vantor_sector_notes(const char* notes, int x, int y);
// The notes file's text with a note of sector (x, y) added, note N given the text, or
// note N removed: {"notes":..} or {"problem":..} when that makes no note.
const char* vantor_note_add(const char* notes, int x, int y, const char* text);
const char* vantor_note_edit(const char* notes, int number, const char* text);
const char* vantor_note_remove(const char* notes, int number);
// `vantor merge MINE ALLY -o OUT` on folders the page writes: {"status":..,"said":..}
// with the summary line or the reason it was refused.
const char* vantor_merge(const char* mine, const char* ally, const char* out);
}
