#pragma once

namespace vantor {

// The exit status of a usage error: a bad option, folder or argument.
constexpr int usage_status = 2;

}  // namespace vantor
