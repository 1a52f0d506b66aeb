/*
 * Routes std::cout into stdio's stdout through a stream buffer that keeps the errno of the first
 * failed write or flush. The buffer sets no put area, so characters go straight to fputc or fwrite
 * and stay in order with stdio's own output. The final query flushes first, then reports the kept
 * reason, or judges by the stream states when no buffer was installed.
 */
#include "platform/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>

namespace vantor {

namespace {

// What libstdc++'s own synchronised buffer does (every write handed to stdio's
// stdout), with the reason of the first failure kept.
class watched_stdout : public std::streambuf {
public:
    int failure = 0;

private:
    void keep_failure() {
        // Zero means no failure yet, so EIO stands in when errno is 0.
        if (failure == 0) failure = errno != 0 ? errno : EIO;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (std::fputc(traits_type::to_char_type(c), stdout) == EOF) {
            keep_failure();
            return traits_type::eof();
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const std::size_t written = std::fwrite(s, 1, std::size_t(n), stdout);
        if (written != std::size_t(n)) keep_failure();
        return std::streamsize(written);
    }
    int sync() override {
        if (std::fflush(stdout) == 0) return 0;
        keep_failure();
        return -1;
    }
};

watched_stdout* watched = nullptr;

}  // namespace

void watch_standard_output() {
    static watched_stdout buffer;
    watched = &buffer;
    std::cout.rdbuf(&buffer);
}

int standard_output_failure() {
    std::cout.flush();
    if (watched) {
        // A std::cout already in a failed state may skip sync(), so stdio is flushed directly too.
        if (std::fflush(stdout) != 0 && watched->failure == 0) watched->failure = errno != 0 ? errno : EIO;
        return watched->failure;
    }
    const int reason = errno;
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    return reason != 0 ? reason : EIO;
}

}  // namespace vantor
