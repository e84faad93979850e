#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vantor {

/// One background thread that does jobs in order. Destroying it finishes the current job and drops the rest.
class Worker {
public:
    Worker();
    void post(std::function<void()> job);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_; ///< Last, so that it ends before what it uses.
};

} // namespace vantor
