/*
 * Passes jobs from any posting thread to one background thread, which takes them from the front of
 * a queue guarded by the mutex.
 */
#include "platform/scene/Worker.h"

namespace vantor {

Worker::Worker() : thread_([this](std::stop_token stop) { work(stop); }) {}

void Worker::post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void Worker::work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock goes before the job runs, so that others can post meanwhile and the job itself
        // may post without a deadlock.
        lock.unlock();
        job();
    }
}

} // namespace vantor
