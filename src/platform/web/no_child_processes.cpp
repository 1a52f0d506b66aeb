// The page starts no other programs: its turn comes from the page's own buttons,
// never from a desktop folder chooser.
#include "platform/child_process.h"

namespace vantor {

std::optional<child_result> run_child(const std::vector<std::string>&) { return std::nullopt; }

}  // namespace vantor
