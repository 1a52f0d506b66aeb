// The turn model, built from the four files by the data/ readers.
#include "turn/turn.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "data/listing.h"
#include "data/turn_file.h"
#include "platform/content_hash.h"

namespace vantor {

const char* const turn_file_names[turn_file_kind_count] = {"empire.txt", "planet.txt", "report.txt", "colors.cfg"};

namespace {

namespace fs = std::filesystem;

// The title block of a file: its first lines, up to a rule line, the planet rows'
// marker or a report's first line. The identity is looked for there only, so a
// "year" in a profile or a report's text is never taken for the turn's.
constexpr int head_lines = 12;

bool ends_head(const char* line) { return is_rule_line(line) || line[0] == '(' || line_column(line, 1) == '-'; }

bool word_at(const std::string& line, std::size_t at, const char* word) {
    for (std::size_t i = 0; word[i] != '\0'; ++i)
        if (at + i >= line.size() || std::tolower(static_cast<unsigned char>(line[at + i])) != word[i]) return false;
    return at == 0 || !std::isalpha(static_cast<unsigned char>(line[at - 1]));
}

// The number that starts at `at` after blanks; 0 when none (or it does not fit).
short number_at(const std::string& line, std::size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    int n = 0;
    std::size_t digits = 0;
    for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) && digits < 5; ++at, ++digits)
        n = n * 10 + (line[at] - '0');
    return digits > 0 && n <= 32767 ? short(n) : 0;
}

// The words that follow the game's name on a title line, by file.
constexpr const char* game_name_ends[] = {"DETAILED EMPIRE LISTING", "TOTAL PLANET DATABASE", ", played on"};

// The name before one of those words, without the frame's '*' and the "--" between.
std::string game_name(const std::string& line) {
    for (const char* end : game_name_ends) {
        const std::size_t at = line.find(end);
        if (at == std::string::npos) continue;
        const std::string before = line.substr(0, at);
        const std::size_t first = before.find_first_not_of("* -");
        if (first == std::string::npos) return "";
        return before.substr(first, before.find_last_not_of("* -") - first + 1);
    }
    return "";
}

// "Year N", "Turn N", an empire number as "(#N" or "empire #N", and the game's name.
void read_identity_line(const std::string& line, turn_identity& id) {
    if (id.game.empty()) id.game = game_name(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!id.year && word_at(line, i, "year")) id.year = number_at(line, i + 4);
        if (!id.turn && word_at(line, i, "turn")) id.turn = number_at(line, i + 4);
        if (!id.empire && line[i] == '#' && i + 1 < line.size() &&
            ((i >= 1 && line[i - 1] == '(') || (i >= 7 && word_at(line, i - 7, "empire "))))
            id.empire = number_at(line, i + 1);
    }
}

void read_identity(turn_file& file, turn_identity& id) {
    file.rewind();
    char line[line_size];
    for (int n = 0; n < head_lines && file.read_line(line, line_size) && !ends_head(line); ++n)
        read_identity_line(line, id);
}

// Whether a load reads the map's geometry, which only the map and what is drawn over it need.
enum class geometry_part { read, left_out };

void read_planets(turn_file& file, turn_model& t, geometry_part geometry) {
    file.rewind();
    if (geometry == geometry_part::read) store_geometry(t.colors, map_geometry_of(file));
    t.planets = read_painted_rows(file);
}

void read_figures(turn_file& file, turn_model& t) {
    file.rewind();
    t.profile = read_profile(file);
    file.rewind();
    t.empires = read_other_empires(file);
}

void read_listing(turn_file& file, turn_model& t) {
    file.rewind();
    std::vector<node> table(max_fleets);
    const fleet_load load = read_fleets(file, table);
    // The table ends at its first record numbered 0, as every loop over it does.
    table.resize(std::size_t(fleet_count(table)));
    t.fleets = std::move(table);
    t.fleets_dropped = load.dropped;

    file.rewind();
    starbase_section section{file};
    open_starbase_section(section);
    for (starbase sb; next_starbase(section, sb);) t.starbases.push_back(sb);
    t.starbases_found = section.found;

    read_figures(file, t);
}

void read_report_file(turn_file& leading, turn_file& trailing, turn_model& t) {
    t.reports = all_reports(leading, trailing);
}

void read_color_file(turn_file& file, turn_model& t) {
    file.rewind();
    read_colors(file, t.colors, 0, stored_pair_count - 1);
}

// One kind's part of the model from its file (two readers over it for the reports).
void read_part(turn_file_kind k, turn_file& file, turn_file& second, turn_model& t,
               geometry_part geometry = geometry_part::read) {
    switch (k) {
        case empire_file: read_listing(file, t); break;
        case planet_file: read_planets(file, t, geometry); break;
        case report_file: read_report_file(file, second, t); break;
        default: read_color_file(file, t); break;
    }
    if (k != colors_file) read_identity(file, t.identity);
}

// The bytes the readers left unread are hashed now; the rest were as they passed.
void note_content(turn_file& file, turn_file_state& s) {
    const file_content content = file.content();
    s.size = content.size;
    s.hash = content.hash;
}

}  // namespace

std::uint64_t content_hash(const std::string& bytes) { return content_hash_of(bytes.data(), bytes.size()); }

std::string hash_hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

turn_bytes read_turn_bytes(const std::string& folder, turn_file_state (&states)[turn_file_kind_count]) {
    turn_bytes bytes;
    for (int k = 0; k < turn_file_kind_count; ++k) {
        turn_file_state& s = states[k];
        s = {};
        s.path = find_turn_file_in(folder, turn_file_names[k]);
        s.present = !s.path.empty();
        std::ifstream in(s.path, std::ios::binary);
        if (!s.present || !in) continue;
        std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) continue;
        s.readable = true;
        s.size = content.size();
        s.hash = content_hash(content);
        bytes.files[k] = std::move(content);
    }
    return bytes;
}

turn_model build_turn(const turn_bytes& bytes) {
    turn_model t;
    // The listing first, so the identity is looked for in the files' order.
    for (const turn_file_kind k : {empire_file, planet_file, report_file, colors_file}) {
        if (!bytes.files[k]) continue;
        turn_file_state& s = t.files[k];
        s.present = s.readable = true;
        s.size = bytes.files[k]->size();
        s.hash = content_hash(*bytes.files[k]);
        turn_file file, second;
        file.open_bytes(*bytes.files[k]);
        if (k == report_file) second.open_bytes(*bytes.files[k]);
        read_part(k, file, second, t);
    }
    return t;
}

namespace {

// The parts of these files, as load_turn(folder, kinds) says.
turn_model load_parts(const std::string& folder, std::initializer_list<turn_file_kind> kinds, geometry_part geometry) {
    turn_model t;
    t.folder = folder;
    // Always in the files' order, so the identity is looked for in that order.
    for (const turn_file_kind k : {empire_file, planet_file, report_file, colors_file}) {
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) continue;
        turn_file_state& s = t.files[k];
        s.path = find_turn_file_in(folder, turn_file_names[k]);
        s.present = !s.path.empty();
        if (!s.present) say_if_not_a_file(folder, turn_file_names[k]);
        turn_file file, second;
        if (!s.present || !file.open(s.path) || (k == report_file && !second.open_again(file, s.path))) continue;
        s.readable = true;
        read_part(k, file, second, t, geometry);
        note_content(file, s);
    }
    return t;
}

constexpr std::initializer_list<turn_file_kind> every_kind = {empire_file, planet_file, report_file, colors_file};

}  // namespace

turn_model load_turn(const std::string& folder) {
    turn_model t = load_parts(folder, every_kind, geometry_part::read);
    t.notes = load_notes(notes_path_for(folder));
    return t;
}

turn_model load_turn_to_compare(const std::string& folder) {
    turn_model t = load_parts(folder, every_kind, geometry_part::left_out);
    t.notes = load_notes(notes_path_for(folder));
    return t;
}

turn_model load_turn(const std::string& folder, std::initializer_list<turn_file_kind> kinds) {
    return load_parts(folder, kinds, geometry_part::read);
}

turn_model load_turn_figures(const std::string& folder) {
    turn_model t;
    t.folder = folder;
    turn_file_state& s = t.files[empire_file];
    s.path = find_turn_file_in(folder, turn_file_names[empire_file]);
    s.present = !s.path.empty();
    if (!s.present) say_if_not_a_file(folder, turn_file_names[empire_file]);
    turn_file file;
    if (!s.present || !file.open(s.path)) return t;
    s.readable = true;
    read_figures(file, t);
    read_identity(file, t.identity);
    note_content(file, s);
    return t;
}

void say_fleets_dropped(const turn_model& t) {
    const std::string& path = t.files[empire_file].path;
    say_fleets_dropped(path, path, t.fleets_dropped);
}

turn_identity read_turn_identity(const std::string& folder) {
    turn_identity id;
    for (const turn_file_kind k : {empire_file, planet_file, report_file}) {
        const std::string path = find_turn_file_in(folder, turn_file_names[k]);
        turn_file file;
        if (!path.empty() && file.open(path)) read_identity(file, id);
    }
    return id;
}

bool is_turn_folder(const std::string& folder) {
    for (const turn_file_kind k : {empire_file, planet_file, report_file})
        if (!find_turn_file_in(folder, turn_file_names[k]).empty()) return true;
    return false;
}

}  // namespace vantor
