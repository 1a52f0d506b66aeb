#pragma once
#include <ostream>
#include <string>

namespace vantor {

// `vantor --check-colors DIR`: the entries of DIR's colors.cfg that look alike to a
// colour-blind player (two empires with the very same marker among them), one line
// each on out, then the missions and bands that share a colour. Returns 0 when none
// look alike, 1 when some do, 2 when DIR is no folder or holds no colors.cfg (said on err).
int check_colors(const std::string& dir, std::ostream& out, std::ostream& err);

// `vantor check-colors DIR`, the same: argv[0] is "check-colors".
int check_colors_command(int argc, char** argv, std::ostream& err);

}  // namespace vantor
