#pragma once
// The empires' names as the other-empires table gives them, for the report and the
// window's title.
#include <map>
#include <string>

#include "data/empire_tables.h"

namespace vantor {

// By the number that opens each line; bytes of the file. Last year's lines name nobody.
using empire_names = std::map<int, std::string>;

empire_names names_of(const other_empires_table& table);

}  // namespace vantor
