// What the page asks of the turn model, as JSON: a turn's identity and hashes, and the
// changes from a kept turn to the one shown, with the map geometry to place them. The
// page calls these on an instance of its own that runs no program.
#include <string>

#include "turn/diff.h"

namespace vantor {

namespace {

std::string answer;  // the last answer, kept until the next call

std::string identity_json(const turn_model& t) {
    std::string json = "{\"empire\": " + std::to_string(t.identity.empire) + ", \"year\": " +
                       std::to_string(t.identity.year) + ", \"turn\": " + std::to_string(t.identity.turn) +
                       ", \"hashes\": {";
    for (int k = 0; k < turn_file_kind_count; ++k)
        json += std::string(k ? ", " : "") + json_string(turn_file_names[k]) + ": " +
                (t.readable(turn_file_kind(k)) ? json_string(hash_hex(t.files[k].hash)) : "null");
    return json + "}}";
}

std::string changes_json(const turn_model& a, const turn_model& b) {
    const map_geometry g = geometry(b.colors);
    std::string json = "{\"geometry\": {\"cw\": " + std::to_string(g.cw) + ", \"ch\": " + std::to_string(g.ch) +
                       ", \"n\": " + std::to_string(g.n) + ", \"xoff\": " + std::to_string(g.xoff) +
                       ", \"yoff\": " + std::to_string(g.yoff) + "}, \"changes\": [";
    const turn_diff d = diff_turns(a, b);
    for (std::size_t i = 0; i < d.changes.size(); ++i) {
        const change& c = d.changes[i];
        json += std::string(i ? ", " : "") + "{\"heading\": " + json_string(change_kind_heading(c.kind)) +
                ", \"kind\": " + json_string(change_kind_name(c.kind)) + ", \"text\": " + json_string(change_line(c)) +
                ", \"x\": " + (c.has_cell ? std::to_string(c.x) : "null") +
                ", \"y\": " + (c.has_cell ? std::to_string(c.y) : "null") + "}";
    }
    return json + "]}";
}

}  // namespace

}  // namespace vantor

extern "C" __attribute__((used)) const char* vantor_turn_summary(const char* dir) {
    vantor::answer = vantor::identity_json(vantor::load_turn(dir ? dir : ""));
    return vantor::answer.c_str();
}

extern "C" __attribute__((used)) const char* vantor_changes(const char* old_dir, const char* new_dir) {
    vantor::answer = vantor::changes_json(vantor::load_turn(old_dir ? old_dir : ""), vantor::load_turn(new_dir ? new_dir : ""));
    return vantor::answer.c_str();
}
