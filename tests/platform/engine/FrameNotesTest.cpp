#include "platform/engine/FrameNotes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace vantor {
namespace {

using testing::MatchesRegex;

struct Placed {};

/// One frame: a phase that places a scene and queues jobs, a mark with no span of its own, a worker whose spans are
/// not the frame's, and a quiet phase.
void playFrame() {
    FrameNotes::keep(true);
    FrameNotes::beginFrame();
    {
        const FrameNotes::Span phase("scene loads");
        { const FrameNotes::Span place("place", &typeid(Placed)); }
        for (int job = 0; job < 3; ++job) const FrameNotes::Span queued("queued job");
        FrameNotes::mark("heap trim begun");
        std::thread([] {
            const FrameNotes::Span elsewhere("worker");
            FrameNotes::mark("worker");
        }).join();
    }
    { const FrameNotes::Span quiet("draw"); }
    FrameNotes::endFrame();
}

TEST(FrameNotes, DescribeNestsNamesAndMergesTheLastFrame) {
    playFrame();
    const auto& notes = FrameNotes::lastFrame();
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[2].what, "queued job");
    EXPECT_EQ(notes[2].times, 3);
    EXPECT_EQ(notes[2].depth, 1);
    EXPECT_GE(notes[0].ms, notes[1].ms + notes[2].ms);

    const std::string number = "[0-9]+\\.[0-9]";
    EXPECT_THAT(FrameNotes::describe(notes, 0),
                MatchesRegex("scene loads " + number + " \\[place \\(anonymous namespace\\)::Placed " + number +
                             ", queued job x3 " + number + ", heap trim begun\\], draw " + number));
    // A mark stands alone when what held it took too little to be named.
    EXPECT_EQ(FrameNotes::describe(notes, 1e6f), "heap trim begun");

    // The next frame starts afresh, and the last one stays readable until it ends.
    FrameNotes::beginFrame();
    EXPECT_EQ(FrameNotes::lastFrame().size(), 5u);
    FrameNotes::endFrame();
    EXPECT_TRUE(FrameNotes::lastFrame().empty());

    // Unless someone keeps them, frames note nothing.
    FrameNotes::keep(false);
    FrameNotes::beginFrame();
    { const FrameNotes::Span unkept("draw"); }
    FrameNotes::mark("heap trim begun");
    FrameNotes::endFrame();
    EXPECT_TRUE(FrameNotes::lastFrame().empty());
}

} // namespace
} // namespace vantor
