#pragma once
// The report's own style sheet and script, written inline into every report.

namespace vantor {

extern const char report_style[];
extern const char report_script[];

}  // namespace vantor
