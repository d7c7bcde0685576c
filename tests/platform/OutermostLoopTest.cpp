// Where a timer runs: from the application loop itself, or inside a handler, a modal loop or a
// tracking loop (calls from other programs wait for the first); and timers that a wake from
// another thread makes due.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

class OutermostLoopTest : public PlatformTest {
protected:
    static void Note(EventLoopTimerRef, void* seen) {
        static_cast<std::vector<bool>*>(seen)->push_back(AtOutermostLoop());
    }
    std::vector<bool> mSeen;
};

TEST_F(OutermostLoopTest, OnlyTheApplicationLoopItselfIsOutermost) {
    // At the application loop.
    EventLoopTimerRef note = nullptr, quit = nullptr;
    InstallEventLoopTimer(0, 0, &Note, &mSeen, &note);
    InstallEventLoopTimer(
        0, 0, [](EventLoopTimerRef, void*) { QuitApplicationEventLoop(); }, nullptr, &quit);
    RunApplicationEventLoop();
    EXPECT_EQ(mSeen, std::vector<bool>{true});

    // Inside a modal loop that a timer (a handler) started.
    mSeen.clear();
    static Window* modal = nullptr;
    modal = CreateNewWindow(kMovableModalWindowClass, 0, MakeRect(10, 10, 100, 100));
    ShowWindow(modal);
    EventLoopTimerRef start = nullptr;
    InstallEventLoopTimer(
        0, 0,
        [](EventLoopTimerRef, void* seen) {
            EventLoopTimerRef inner = nullptr, end = nullptr;
            InstallEventLoopTimer(0, 0, &Note, seen, &inner);
            InstallEventLoopTimer(
                0, 0, [](EventLoopTimerRef, void*) { QuitAppModalLoopForWindow(modal); }, nullptr, &end);
            RunAppModalLoopForWindow(modal);
            QuitApplicationEventLoop();
        },
        &mSeen, &start);
    RunApplicationEventLoop();
    EXPECT_EQ(mSeen, std::vector<bool>{false});

    // Inside a handler that reads events itself, as a tracking loop does.
    mSeen.clear();
    InstallEventLoopTimer(
        0, 0,
        [](EventLoopTimerRef, void* seen) {
            EventLoopTimerRef inner = nullptr;
            InstallEventLoopTimer(0, 0, &Note, seen, &inner);
            EventRef e = nullptr;
            ReceiveNextEvent(0, nullptr, 0, true, &e);
            if (e) ReleaseEvent(e);
            QuitApplicationEventLoop();
        },
        &mSeen, &start);
    RunApplicationEventLoop();
    EXPECT_EQ(mSeen, std::vector<bool>{false});

    // While a window holds the modal state.
    mSeen.clear();
    BeginAppModalStateForWindow(modal);
    InstallEventLoopTimer(0, 0, &Note, &mSeen, &note);
    FireDueTimers();
    EndAppModalStateForWindow(modal);
    EXPECT_EQ(mSeen, std::vector<bool>{false});
}

TEST_F(OutermostLoopTest, AWakeFromAnotherThreadMakesItsTimersDue) {
    int fired = 0, other = 0;
    EventLoopTimerRef waking = nullptr, plain = nullptr;
    InstallEventLoopTimer(
        3600, 0, [](EventLoopTimerRef, void* n) { ++*static_cast<int*>(n); }, &fired, &waking);
    InstallEventLoopTimer(
        3600, 0, [](EventLoopTimerRef, void* n) { ++*static_cast<int*>(n); }, &other, &plain);
    SetEventLoopTimerFiresOnWake(waking, true);
    FireDueTimers();
    EXPECT_EQ(fired, 0);
    std::thread([] { WakeEventLoop(); }).join();
    EXPECT_TRUE(WaitForWake(5)) << "the wait returns at the wake";
    FireDueTimers();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 0) << "a timer that does not fire on a wake waits for its time";
    EXPECT_FALSE(WaitForWake(0.01)) << "a wake is taken once";
    FireDueTimers();
    EXPECT_EQ(fired, 1);
}

}  // namespace
