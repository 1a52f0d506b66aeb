#include "app/page_bindings.h"

#include <string>

#include "app/current_turn.h"
#include "app/inspector.h"
#include "data/colors.h"
#include "platform/window_scale.h"
#include "turn/diff.h"
#include "turn/json_writer.h"
#include "ui/shown.h"

namespace vantor {
namespace {

std::string answer;  // the last answer, kept until the next call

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
    if (!s.box) return json.null().end_object().str();
    json.begin_array();
    for (const std::string& line : s.box->lines) json.text(line);
    return json.end_array().end_object().str();
}

std::string folder_of(const char* dir) { return dir ? dir : ""; }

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
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return answered(cell_json(nullptr));
    return answered(sector_json(records_in_sector(current_turn(), cell.x, cell.y)));
}

const char* vantor_sector(int x, int y) {
    return answered(sector_json(records_in_sector(current_turn(), short(x), short(y))));
}

const char* vantor_find(const char* what) {
    map_cell cell;
    const bool found = what && find_sector(current_turn(), what, cell);
    return answered(cell_json(found ? &cell : nullptr));
}

const char* vantor_geometry() {
    json_writer json;
    write_geometry(json, last_stored_geometry());
    return answered(json.str());
}

int vantor_distance(int ax, int ay, int bx, int by) {
    return sector_distance({short(ax), short(ay)}, {short(bx), short(by)});
}

const char* vantor_turn_summary(const char* dir) { return answered(identity_json(load_turn(folder_of(dir)))); }

const char* vantor_changes(const char* old_dir, const char* new_dir) {
    return answered(changes_json(load_turn(folder_of(old_dir)), load_turn(folder_of(new_dir))));
}
