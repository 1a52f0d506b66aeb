#pragma once
// A command that reads big files through big buffers, one after another: glibc maps each
// buffer of 128 KiB or more on pages of its own and unmaps them when it is freed, so the
// next buffer faults in fresh pages, a few microseconds each.

namespace vantor {

// Buffers up to 1 MiB come from the heap from now on and reuse what the last one freed.
// Nothing happens where the C library has no such setting. Called once, at start.
void reuse_freed_buffers();

}  // namespace vantor
