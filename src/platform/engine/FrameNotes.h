#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vantor::FrameNotes {

/// One timed piece of a frame: a phase of the loop, or a rare heavy event inside one (a scene placed or unloaded,
/// an origin shift, a shader compiled, pictures uploaded). `depth` is how deep it sat in other pieces.
struct Note {
    std::string what;
    const std::type_info* source = nullptr; ///< Whose it was, named when described, which keeps it cheap.
    float ms = 0;                           ///< Below 0 for a mark.
    int depth = 0;
    int times = 1; ///< Back-to-back pieces of one name share a note.
};

/// Notes are kept only for whoever reads them, such as the benchmark; otherwise spans and marks cost a branch.
void keep(bool on);

/// Times its own life and notes it in the running frame, under whatever span is open around it. Off the thread that
/// runs the frames, or while notes are not kept, it does nothing. `detail` follows `what` after a blank.
class Span {
public:
    explicit Span(std::string_view what, const std::type_info* source = nullptr, std::string_view detail = {});
    ~Span();
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

private:
    std::size_t index_;
};

/// Notes something that takes no time here but may cost it elsewhere, such as work begun on another thread. It is
/// always described.
void mark(std::string_view what);

/// Starts a new frame's notes; the last frame's stay readable until then.
void beginFrame();
void endFrame();
/// The notes of the last finished frame, in the order their spans opened.
const std::vector<Note>& lastFrame();
/// One line: the marks and the pieces that took at least `minimumMs`, nested ones in brackets after their parent.
std::string describe(const std::vector<Note>& notes, float minimumMs);

} // namespace vantor::FrameNotes
