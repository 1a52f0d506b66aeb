// The standings the page keeps beside its kept turns, read back from IndexedDB, which
// anything on the page's origin may have written: read into years, which stay in year
// order, come out as the same records when written and read again, and can be charted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/colors.h"
#include "fuzz_check.h"
#include "report/standings_chart.h"
#include "turn/standings_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view records(reinterpret_cast<const char*>(data), size);
    long turns = 0;
    const std::vector<vantor::standing_year> years = vantor::years_of_records(records, turns);
    for (std::size_t i = 1; i < years.size(); ++i) check(years[i - 1].year < years[i].year);
    // The years as one turn's records: the same years again.
    const std::string written = vantor::standings_records(years);
    long again_turns = 0;
    const std::vector<vantor::standing_year> again = vantor::years_of_records(written, again_turns);
    check(again_turns == 1 && vantor::standings_records(again) == written);
    vantor::color_pairs colors{};
    if (!years.empty()) check(!vantor::standings_section_html(years, colors).empty());
    return 0;
}
