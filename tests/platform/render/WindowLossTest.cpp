#include "platform/render/device/WindowLoss.h"
#include "platform/engine/Engine.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>

// After the others: its macros (None, Bool, Status) would break them.
#include <X11/Xlib.h>

namespace vantor {
namespace {

int failuresBefore = 0;
int countFailure(Display*, XErrorEvent*) { return ++failuresBefore, 0; }

/// Two connections to the test's display, a window on the first and Xlib's handler before the game's counting.
class WindowLossTest : public testing::Test {
protected:
    WindowLossTest() {
        if (!game || !desktop) return;
        previous = XSetErrorHandler(countFailure);
        window = XCreateSimpleWindow(game, DefaultRootWindow(game), 0, 0, 64, 64, 0, 0, 0);
        XSync(game, False);
        WindowLoss::watch(game, window);
    }

    ~WindowLossTest() override {
        if (!game || !desktop) return;
        // Closing a broken connection would wait for a thread that might still be stuck in it.
        if (!WindowLoss::disconnectedFromDisplay()) XCloseDisplay(game);
        WindowLoss::reset(nullptr);
        XSetErrorHandler(previous);
        XCloseDisplay(desktop);
    }

    bool failsToRead(Display* display, ::Window target) {
        XWindowAttributes attributes;
        return !XGetWindowAttributes(display, target, &attributes);
    }

    Display* game = XOpenDisplay(nullptr);
    Display* desktop = XOpenDisplay(nullptr);
    ::Window window = 0;
    int (*previous)(Display*, XErrorEvent*) = nullptr;
};

TEST_F(WindowLossTest, AWindowDestroyedFromOutsideQuitsAndOtherFailuresGoToTheHandlerBefore) {
    ASSERT_TRUE(game && desktop) << "needs a display";
    const ::Window stranger = XCreateSimpleWindow(desktop, DefaultRootWindow(desktop), 0, 0, 8, 8, 0, 0, 0);
    XDestroyWindow(desktop, stranger);
    XSync(desktop, False);
    EXPECT_TRUE(failsToRead(game, stranger));
    EXPECT_EQ(failuresBefore, 1);
    EXPECT_FALSE(WindowLoss::happened());
    EXPECT_FALSE(Engine::quitRequested());

    XDestroyWindow(desktop, window);
    XSync(desktop, False);
    EXPECT_TRUE(failsToRead(game, window));
    EXPECT_TRUE(WindowLoss::happened());
    EXPECT_FALSE(WindowLoss::disconnectedFromDisplay());
    EXPECT_TRUE(Engine::quitRequested());
    // Taking down what drew into it fails too, quietly.
    XDestroyWindow(game, window);
    XSync(game, False);
    EXPECT_EQ(failuresBefore, 1);
}

TEST_F(WindowLossTest, ABrokenConnectionQuitsAndLeavesTheDisplaysOtherThreadsFree) {
    ASSERT_TRUE(game && desktop) << "needs a display";
    shutdown(ConnectionNumber(game), SHUT_RDWR);
    EXPECT_TRUE(failsToRead(game, window)); // The process lives on.
    EXPECT_TRUE(WindowLoss::happened());
    EXPECT_TRUE(WindowLoss::disconnectedFromDisplay());
    EXPECT_TRUE(Engine::quitRequested());

    // Another thread's call, a graphics driver's say, returns rather than waiting for ever.
    std::promise<bool> answered;
    std::future<bool> answer = answered.get_future();
    std::thread([&, done = std::move(answered)]() mutable { done.set_value(failsToRead(game, window)); }).detach();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(answer.get());
}

} // namespace
} // namespace vantor
