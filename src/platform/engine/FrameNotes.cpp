/*
 * Collects the timed pieces of a frame as a flat list in which depth stands for nesting. A Span
 * adds its note when it opens and its time when it closes, with the stack of open spans giving the
 * depth. beginFrame claims the calling thread and clears the running list; endFrame hands that
 * list to the readers.
 */
#include "platform/engine/FrameNotes.h"

#include <chrono>
#include <cxxabi.h>
#include <fmt/core.h>
#include <memory>
#include <thread>

namespace vantor::FrameNotes {
namespace {

using Clock = std::chrono::steady_clock;

struct Open {
    std::size_t index;
    Clock::time_point began;
};

std::vector<Note> running;
std::vector<Note> finished;
std::vector<Open> open;
std::thread::id frameThread;
bool kept = false;

bool noting() { return kept && std::this_thread::get_id() == frameThread; }

constexpr std::size_t kNotNoted = std::size_t(-1);

std::string nameOf(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free. The view below points into it,
    // so the result is copied before it goes.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string_view plain = status == 0 ? name.get() : type.name();
    if (plain.starts_with("vantor::")) plain.remove_prefix(std::string_view("vantor::").size());
    return std::string(plain);
}

} // namespace

void keep(bool on) { kept = on; }

Span::Span(std::string_view name, const std::type_info* source, std::string_view detail) : index_(running.size()) {
    if (!noting()) {
        index_ = kNotNoted;
        return;
    }
    std::string what(name);
    if (!detail.empty()) (what += ' ') += detail;
    const int depth = int(open.size());
    // Equal depth means that the last note is a closed sibling, not an open parent. Three such
    // spans in a row share one note with times 3 and their milliseconds added up.
    if (!running.empty() && running.back().depth == depth && running.back().what == what &&
        running.back().source == source) {
        index_ = running.size() - 1;
        ++running.back().times;
    } else {
        running.push_back({std::move(what), source, 0, depth});
    }
    open.push_back({index_, Clock::now()});
}

Span::~Span() {
    // A frame that began while this span was open (a nested step) has already moved the notes on.
    if (index_ == kNotNoted || open.empty() || open.back().index != index_) return;
    running[index_].ms += std::chrono::duration<float, std::milli>(Clock::now() - open.back().began).count();
    open.pop_back();
}

void mark(std::string_view what) {
    if (noting()) running.push_back({std::string(what), nullptr, -1, int(open.size())});
}

void beginFrame() {
    frameThread = std::this_thread::get_id();
    running.clear();
    open.clear();
}

// Swapping avoids a copy; the older notes that land in running are cleared by beginFrame.
void endFrame() { finished.swap(running); }

const std::vector<Note>& lastFrame() { return finished; }

// Notes of depth 0, 1 and 0 may read "physics 5.0 [simulation 4.0], draw 3.0". A piece under a
// parent too short to show goes to the nearest ancestor shown.
std::string describe(const std::vector<Note>& notes, float minimumMs) {
    std::string line;
    std::vector<int> shownAbove; // The depths of the described notes that may hold the next one.
    std::size_t level = 0;       // How many brackets are open.
    for (const Note& note : notes) {
        const bool isMark = note.ms < 0;
        if (!isMark && note.ms < minimumMs) continue;
        while (!shownAbove.empty() && shownAbove.back() >= note.depth) shownAbove.pop_back();
        for (; level > shownAbove.size(); --level) line += "]";
        if (level < shownAbove.size()) {
            line += " [";
            ++level;
        } else if (!line.empty()) {
            line += ", ";
        }
        line += note.source ? fmt::format("{} {}", note.what, nameOf(*note.source)) : note.what;
        if (note.times > 1) line += fmt::format(" x{}", note.times);
        if (!isMark) line += fmt::format(" {:.1f}", note.ms);
        shownAbove.push_back(note.depth);
    }
    for (; level > 0; --level) line += "]";
    return line;
}

} // namespace vantor::FrameNotes
