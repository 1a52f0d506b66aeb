/*
 * Keeps the one installed backend in a function-local static, built on first use; asking for the
 * backend before one is installed throws std::logic_error.
 */
#include "platform/backend.h"

#include <stdexcept>

namespace vantor {

namespace {
std::unique_ptr<backend>& installed() {
    static std::unique_ptr<backend> b;
    return b;
}
}  // namespace

void install_backend(std::unique_ptr<backend> b) { installed() = std::move(b); }

backend& current_backend() {
    if (!installed()) throw std::logic_error("no backend installed");
    return *installed();
}

bool backend_installed() { return installed() != nullptr; }

}  // namespace vantor
