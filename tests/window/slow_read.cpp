// A slow disk for the window test: loaded with LD_PRELOAD, every pread (the call the
// turn files are read with) waits VANTOR_SLOW_READ_MS milliseconds first.
#include <dlfcn.h>
#include <sys/types.h>
#include <time.h>

#include <cstdlib>

namespace {

using pread_fn = ssize_t (*)(int, void*, size_t, off_t);

void wait_a_while() {
    static const long ms = [] {
        const char* v = std::getenv("VANTOR_SLOW_READ_MS");
        return v ? std::atol(v) : 0L;
    }();
    if (ms <= 0) return;
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0) {
    }
}

}  // namespace

extern "C" ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
    static const auto real = reinterpret_cast<pread_fn>(dlsym(RTLD_NEXT, "pread"));
    wait_a_while();
    return real(fd, buf, n, offset);
}

extern "C" ssize_t pread64(int fd, void* buf, size_t n, off_t offset) {
    static const auto real = reinterpret_cast<pread_fn>(dlsym(RTLD_NEXT, "pread64"));
    wait_a_while();
    return real(fd, buf, n, offset);
}
