#pragma once
// Turns from a fuzzer's bytes, as the two-turn targets take them: the input's parts,
// split at each "\n~~\n", are one turn's empire.txt, planet.txt and report.txt, then
// another's. A part not given is a missing file.
#include <cstddef>
#include <string>
#include <vector>

#include "turn/turn.h"

inline std::vector<std::string> parts_of(const std::string& bytes) {
    std::vector<std::string> parts;
    const std::string cut = "\n~~\n";
    std::size_t from = 0;
    for (std::size_t at; parts.size() < 5 && (at = bytes.find(cut, from)) != std::string::npos; from = at + cut.size())
        parts.push_back(bytes.substr(from, at - from));
    parts.push_back(bytes.substr(from));
    return parts;
}

// The turn whose files are the three parts from `first` on.
inline vantor::turn_model turn_of(const std::vector<std::string>& parts, std::size_t first) {
    vantor::turn_bytes b;
    const vantor::turn_file_kind kinds[] = {vantor::empire_file, vantor::planet_file, vantor::report_file};
    for (std::size_t k = 0; k < 3; ++k)
        if (first + k < parts.size()) b.files[kinds[k]] = parts[first + k];
    return vantor::build_turn(b);
}
