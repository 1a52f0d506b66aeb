#pragma once
#include <ostream>
#include <string>

namespace vantor {

// `vantor --check-colors DIR`: the entries of DIR's colors.cfg that look alike to a
// colour-blind player, one line each on out. Returns 0 when there are none, 1 when
// there are some, 2 when DIR is no folder or holds no colors.cfg (said on err).
int check_colors(const std::string& dir, std::ostream& out, std::ostream& err);

// `vantor check-colors DIR`, the same: argv[0] is "check-colors".
int check_colors_command(int argc, char** argv, std::ostream& err);

}  // namespace vantor
