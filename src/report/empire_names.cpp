/*
 * Reads the other-empires table line by line and builds a map from empire number to name. A line
 * must open with a nonzero number and have a name after it; one that doesn't is passed over
 * without an error, so the map may hold fewer entries than the table has lines, or none.
 */
#include "report/empire_names.h"

#include <string_view>

#include "report/html.h"

namespace vantor {

empire_names names_of(const other_empires_table& table) {
    empire_names names;
    for (const empire_line& e : table.lines) {
        // Skipped before any parsing, so a parenthesized line can't claim a number ahead of the
        // line that should name it.
        if (e.parenthesized) continue;
        const std::string_view line = line_as_said(e.text);
        std::size_t i = line.find_first_not_of(' ');
        if (i == std::string_view::npos) continue;
        int number = 0;
        const std::size_t digits = i;
        // The limit is tested before each digit is added, so number ends at 99999 at most (9999 *
        // 10 + 9) and the int can't overflow however long the run of digits is.
        while (i < line.size() && line[i] >= '0' && line[i] <= '9' && number < 10000)
            number = number * 10 + (line[i++] - '0');
        // i still at digits means the line opens with something other than a digit; 0 is refused
        // as an empire's number.
        if (i == digits || number == 0) continue;
        i = line.find_first_not_of(' ', i);
        // From here i is the name's first byte. In " 12 Red Sun  40" the single blank inside the
        // name is kept and the two blanks end it, giving "Red Sun" for 12. With no such run, find
        // gives npos, the count becomes huge and substr cuts it to the rest of the line, whose
        // last blank is then trimmed.
        if (i == std::string_view::npos) continue;
        // The name ends where the columns begin: at the first run of two blanks.
        std::string_view name = line.substr(i, line.find("  ", i) - i);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        // emplace leaves an entry that is already there, so when a number occurs twice the first
        // line's name stands.
        if (!name.empty()) names.emplace(number, std::string(name));
    }
    return names;
}

}  // namespace vantor
