#pragma once
// What a target asserts: a broken rule stops the run as a crash does, so the
// fuzzer keeps the input.
#include <cstdlib>

inline void check(bool ok) {
    if (!ok) std::abort();
}
