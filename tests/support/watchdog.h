#pragma once
// A bound on a run that may hang: past it the run is reported, and the process stops.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vantor::test {

// A hang is a finding: past the bound `what` (the run and its script) is printed and
// the process aborts, so a sweep never waits for ever.
class watchdog {
public:
    watchdog(std::chrono::seconds bound, std::string what) : what_(std::move(what)) {
        thread_ = std::thread([this, bound] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!done_cv_.wait_for(lock, bound, [this] { return done_; })) {
                std::cerr << "soak run past its time bound (a hang): " << what_ << std::endl;
                std::abort();
            }
        });
    }
    ~watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace vantor::test
