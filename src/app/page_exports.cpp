/*
 * Answers the page's questions about the turn and the map as C strings of JSON, plus one plain
 * distance. Each JSON function owns a static buffer, so an answer survives calls to the other
 * functions but not the next call to its own.
 */
#include "app/page_exports.h"

#include <string>

#include "app/inspector.h"
#include "data/colors.h"

namespace vantor {
namespace {

// Loaded at the first call from whatever directory is current then; later changes to the files or
// the directory are not seen.
const turn_model& current_turn() {
    static const turn_model turn = load_turn(".");
    return turn;
}

const char* kept(std::string& buffer, std::string text) {
    buffer = std::move(text);
    return buffer.c_str();
}

const char* sector_answer(std::string& buffer, short x, short y) {
    return kept(buffer, sector_json(records_in_sector(current_turn(), x, y)));
}

}  // namespace
}  // namespace vantor

using namespace vantor;

const char* vantor_inspect(int px, int py) {
    static std::string buffer;
    map_cell cell;
    // cell holds a sector only when this succeeds, so the off-map answer must return first.
    if (!cell_at_pixel(last_stored_geometry(), px, py, cell)) return kept(buffer, "{\"x\":null}");
    return sector_answer(buffer, cell.x, cell.y);
}

const char* vantor_sector(int x, int y) {
    static std::string buffer;
    return sector_answer(buffer, short(x), short(y));
}

const char* vantor_find(const char* what) {
    static std::string buffer;
    map_cell cell;
    // The null test comes first because find_sector takes a std::string, which cannot be built
    // from a null pointer.
    if (!what || !find_sector(current_turn(), what, cell)) return kept(buffer, "{\"x\":null}");
    return kept(buffer, "{\"x\":" + std::to_string(cell.x) + ",\"y\":" + std::to_string(cell.y) + "}");
}

const char* vantor_geometry() {
    static std::string buffer;
    const map_geometry g = last_stored_geometry();
    return kept(buffer, "{\"cw\":" + std::to_string(g.cw) + ",\"ch\":" + std::to_string(g.ch) + ",\"n\":" +
                            std::to_string(g.n) + ",\"xoff\":" + std::to_string(g.xoff) +
                            ",\"yoff\":" + std::to_string(g.yoff) + "}");
}

int vantor_distance(int ax, int ay, int bx, int by) {
    return sector_distance({short(ax), short(ay)}, {short(bx), short(by)});
}
