#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventTarget.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TEventHandler.h"
#include "support/PlatformTestSupport.h"

using namespace plat;

namespace {

constexpr EventTypeSpec kPing{FOUR_CC("test"), 1};

struct Recorder {
    std::vector<std::string> calls;
};

// A handler object answering a fixed status and noting that it ran.
class Answering : public TEventHandler {
public:
    Answering(EventTarget* target, Recorder& log, std::string name, OSStatus answer)
        : mTarget(target), mLog(log), mName(std::move(name)), mAnswer(answer) {
        RegisterForEvents(1, &kPing);
    }
    OSStatus HandleEvent(EventHandlerCallRef, TCarbonEvent&) override {
        mLog.calls.push_back(mName);
        return mAnswer;
    }
    EventTarget* GetEventTarget() override { return mTarget; }

private:
    EventTarget* mTarget;
    Recorder& mLog;
    std::string mName;
    OSStatus mAnswer;
};

class EventTargetTest : public PlatformTest {};

// Handlers run newest first: -9874 lets the older handler and the standard behaviour run, any
// other answer ends the chain there.
TEST_F(EventTargetTest, NotHandledGoesOnAndHandledStops) {
    struct Case {
        OSStatus newer, older;
        std::vector<std::string> calls;
        OSStatus result;
    } cases[] = {
        {eventNotHandledErr, eventNotHandledErr, {"newer", "older", "standard"}, 7},
        {eventNotHandledErr, noErr, {"newer", "older"}, noErr},
        {noErr, eventNotHandledErr, {"newer"}, noErr},
        {paramErr, noErr, {"newer"}, paramErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newer << " " << c.older);
        Recorder log;
        EventTarget target;
        target.SetStandardHandler([&](EventRef) {
            log.calls.push_back("standard");
            return OSStatus(7);
        });
        Answering older(&target, log, "older", c.older);
        Answering newer(&target, log, "newer", c.newer);
        TCarbonEvent e(kPing.eventClass, kPing.eventKind);
        EXPECT_EQ(e.SendToTarget(&target), c.result);
        EXPECT_EQ(log.calls, c.calls);
    }
}

// A handler that runs the rest itself answers for all of it: nothing runs twice, and its own
// -9874 gives the rest's answer.
TEST_F(EventTargetTest, CallNextRunsTheRestOnce) {
    Recorder log;
    EventTarget target;
    target.SetStandardHandler([&](EventRef) {
        log.calls.push_back("standard");
        return OSStatus(5);
    });
    static Recorder* sLog = &log;
    EventHandlerRef h = nullptr;
    InstallEventHandler(
        &target,
        [](EventHandlerCallRef call, EventRef e, void*) -> OSStatus {
            sLog->calls.push_back("first");
            EXPECT_EQ(CallNextEventHandler(call, e), 5);
            EXPECT_EQ(CallNextEventHandler(call, e), 5);
            return eventNotHandledErr;
        },
        1, &kPing, nullptr, &h);
    EventHolder e(CreateEvent(kPing.eventClass, kPing.eventKind));
    EXPECT_EQ(SendEventToEventTarget(e.get(), &target), 5);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first", "standard"}));
    RemoveEventHandler(h);
}

// Only registered types reach a handler, and a handler removed while its target dispatches
// is not called again.
TEST_F(EventTargetTest, TypesAndRemoval) {
    Recorder log;
    EventTarget target;
    {
        Answering a(&target, log, "a", noErr);
        TCarbonEvent other(FOUR_CC("test"), 2);
        EXPECT_EQ(other.SendToTarget(&target), eventNotHandledErr);
        a.UnregisterForEvents(1, &kPing);
        TCarbonEvent ping(kPing.eventClass, kPing.eventKind);
        EXPECT_EQ(ping.SendToTarget(&target), eventNotHandledErr);
    }
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(target.HandlerCount(), 0u);
}

// Routed events climb to the parent when the target leaves them; sent ones do not.
TEST_F(EventTargetTest, RoutedEventsClimb) {
    Recorder log;
    EventTarget parent, child(&parent);
    Answering up(&parent, log, "parent", noErr);
    EventHolder e(CreateEvent(kPing.eventClass, kPing.eventKind));
    EXPECT_EQ(SendEventToEventTarget(e.get(), &child), eventNotHandledErr);
    EXPECT_EQ(DispatchToTarget(e.get(), &child, true), noErr);
    EXPECT_EQ(log.calls, std::vector<std::string>{"parent"});
}

TEST_F(EventTargetTest, ParametersKeepTheirTypes) {
    TCarbonEvent e(kPing.eventClass, kPing.eventKind);
    EXPECT_EQ(e.SetParameter(FOUR_CC("size"), ULong(42)), noErr);
    ULong n = 0;
    EXPECT_EQ(e.GetParameter(FOUR_CC("size"), n), noErr);
    EXPECT_EQ(n, 42u);
    HIPoint p;
    EXPECT_EQ(e.GetParameter(FOUR_CC("size"), p), errAECoercionFail);
    EXPECT_EQ(e.GetParameter(FOUR_CC("none"), p), eventParameterNotFoundErr);
    size_t size = 0;
    EXPECT_EQ(e.GetParameterSize(FOUR_CC("size"), &size), noErr);
    EXPECT_EQ(size, 4u);
    char small[2];
    EXPECT_EQ(e.GetParameter(FOUR_CC("size"), FOUR_CC("magn"), sizeof small, small), errDataSizeMismatch);
}

// The queue flushes by class and kind.
TEST_F(EventTargetTest, QueueFlushesByClassAndKind) {
    for (ULong kind : {1u, 2u, 1u}) {
        EventHolder e(CreateEvent(FOUR_CC("Timr"), kind));
        PostEventToQueue(e.get(), nullptr);
    }
    EXPECT_EQ(FlushEventsMatching(FOUR_CC("Timr"), 1), 2);
    EXPECT_EQ(CountQueuedEvents(FOUR_CC("Timr"), 0xFFFFFFFF), 1);
    EventRef got = nullptr;
    EXPECT_EQ(ReceiveNextEvent(0, nullptr, 0, true, &got), noErr);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Kind(), 2u);
    ReleaseEvent(got);
    EXPECT_EQ(ReceiveNextEvent(0, nullptr, 0.5, true, &got), eventLoopTimedOutErr);
    EXPECT_DOUBLE_EQ(mBackend.Now(), 0.5);
}

}  // namespace
