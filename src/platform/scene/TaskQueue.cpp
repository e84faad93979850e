/*
 * Holds jobs in a queue and runs them in order, a limited share per call, so that long work
 * spreads over frames.
 */
#include "platform/scene/TaskQueue.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Internal.h"

#include <chrono>
#include <deque>

namespace vantor::TaskQueue {
namespace {

constexpr std::chrono::milliseconds kBudget{4};
constexpr int kVirtualClockJobs = 16;

struct Job {
    std::function<void()> action;
};
std::deque<Job> jobs;

} // namespace

void post(std::function<void()> job) { jobs.push_back({std::move(job)}); }

void post(Component& owner, std::function<void()> job) {
    post([owner = Ref<Component>(owner), job = std::move(job)] {
        // Tested when the job runs, not when it is posted, as the owner may be gone by then.
        if (owner && !owner->destroyed() && !owner->object().destroyed()) job();
    });
}

void instantiateLater(Component& owner, TemplatePtr recipe, Vec3 position, Quat rotation,
                      std::function<void(Object&)> ready) {
    post(owner, [=] {
        if (const auto copy = instantiate(recipe, position, rotation); copy && ready) ready(*copy);
    });
}

int pending() { return int(jobs.size()); }

void run() {
    const auto deadline = std::chrono::steady_clock::now() + kBudget;
    // The limit is tested between jobs, so one long job can overrun it. Under the virtual clock 40
    // jobs always take 16, 16 and 8.
    for (int done = 0; !jobs.empty(); ++done) {
        const bool spent =
            Engine::options().virtualClock ? done >= kVirtualClockJobs : std::chrono::steady_clock::now() > deadline;
        if (spent) return;
        // Taken out before it runs, since a job may post others.
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        const FrameNotes::Span span("queued job");
        Faults::contain(typeid(Job), "queued job", job.action);
    }
}

void reset() { jobs.clear(); }

} // namespace vantor::TaskQueue
