/*
 * Checks the threading layer with real threads: the lifetime of a Runnable, the recursive mutex,
 * locks shared by name, events, calls handed to the main thread, stepped threads and elapsed
 * periods. Atomic flags and promises tell a test how far its other thread has got, and short
 * sleeps give a wrong result time to appear before a flag is checked as still false. Tests of
 * remote calls first declare their own thread the main one, and the period tests replace the
 * clock.
 */
#include "core/thread/Mutex.h"
#include "core/thread/Runnable.h"
#include "core/thread/TimeDuration.h"
#include "core/thread/cThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Spins until stopped, touching its own members on every pass, so that a run outliving the
// derived part of the object shows up under the address sanitizer.
class Spinner : public Runnable, public PreventCopy {
public:
    explicit Spinner(std::atomic<int>* destroyedDuringRun) : mDestroyedDuringRun(destroyedDuringRun) {}
    // The run must be over before this body starts. Waiting in the base destructor would be too
    // late, as mWork is already gone by then.
    ~Spinner() override {
        if (mInRun) ++*mDestroyedDuringRun;
    }
    void run() override {
        // Set before mStarted, so whoever sees mStarted also knows that the run counts as in
        // progress.
        mInRun = true;
        mStarted = true;
        while (!stopRequested()) {
            mWork.push_back(1);
            // Keeps the vector small however long the spinning lasts.
            if (mWork.size() > 1000) mWork.clear();
            std::this_thread::yield();
        }
        // Work after the stop request must still find the object whole.
        std::this_thread::sleep_for(20ms);
        mWork.push_back(2);
        mInRun = false;
    }
    std::atomic<bool> mStarted{false};

private:
    // The counter lives outside the object, so the test can read it after the object is gone.
    std::atomic<int>* mDestroyedDuringRun;
    std::atomic<bool> mInRun{false};
    std::vector<int> mWork;
};

// Waits at least five seconds (5000 passes of 1 ms) before failing. The assertion leaves only this
// function, so the calling test goes on after a failure.
void waitFor(const std::atomic<bool>& flag) {
    for (int i = 0; i < 5000 && !flag; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(flag.load());
}

class Sleeper : public Runnable {
public:
    void run() override {
        mStarted = true;
        // Returns false when stop cuts the sleep short. The member starts as true, so the test can
        // tell that this result was stored.
        mFullSleep = sleep(3600);
        mDone = true;
    }
    std::atomic<bool> mStarted{false}, mDone{false}, mFullSleep{true};
};

}  // namespace

TEST(Runnable, NeverDestroyedWhileRunning) {
    std::atomic<int> destroyedDuringRun{0};
    {
        // The first block deletes through the base pointer and the second through the derived
        // type, and both must wait for the run.
        Runnable* r = new Spinner(&destroyedDuringRun);
        r->create();
        // Deleting before the run has begun would not test anything, so the loop must be known to
        // be active.
        waitFor(static_cast<Spinner*>(r)->mStarted);
        delete r;
    }
    {
        auto s = std::make_unique<Spinner>(&destroyedDuringRun);
        s->create();
        waitFor(s->mStarted);
    }
    EXPECT_EQ(destroyedDuringRun, 0);
}

TEST(Runnable, StopCutsASleepShortAndCreateRestarts) {
    Sleeper s;
    s.create();
    waitFor(s.mStarted);
    const auto t0 = std::chrono::steady_clock::now();
    s.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
    // This holds right after stop, so stop must return only once run has finished.
    EXPECT_TRUE(s.mDone);
    EXPECT_FALSE(s.mFullSleep);
    EXPECT_FALSE(s.isRunning());

    // A second start gets a thread whose stop flag is clear.
    s.mStarted = false;
    s.mDone = false;
    s.create();
    waitFor(s.mStarted);
    EXPECT_TRUE(s.isRunning());
    EXPECT_FALSE(s.mDone);
    s.stop();
    EXPECT_TRUE(s.mDone);
}

TEST(Runnable, DeletedFromInsideItsRun) {
    struct SelfDeleting : Runnable {
        std::atomic<bool>* done;
        explicit SelfDeleting(std::atomic<bool>* d) : done(d) {}
        // Reports the real destruction, which has to be put off when the delete comes from inside
        // run.
        ~SelfDeleting() override { *done = true; }
        void run() override {
            delete this;
            // The object is still whole until run has returned.
            EXPECT_FALSE(done->load());
        }
    };
    std::atomic<bool> done{false};
    auto* r = new SelfDeleting(&done);
    r->create();
    // The flag is a local of this test, so the test must not return before the destructor has
    // written to it.
    waitFor(done);
}

TEST(Runnable, ThreadProcRejectsNull) {
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        MPThread::threadProc(nullptr);
        FAIL();
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.message(), "MPThread::threadProc: userDta is NULL");
    }
    MPThread t;
    EXPECT_THROW(t.create(nullptr), ThreadException);
    // Killing a thread that was not started is harmless and returns 0.
    EXPECT_EQ(t.kill(), 0);
}

TEST(Mutex, RecursiveAndOwnedUnlock) {
    Mutex m;
    m.lock();
    m.lock();
    // One unlock for two locks must leave the mutex held, which the other thread then finds out.
    m.unlock();
    std::atomic<bool> got{false};
    std::thread other([&] {
        m.lock();
        got = true;
        m.unlock();
    });
    // Gives the other thread time to take the mutex wrongly; without the pause the check could
    // pass before it had tried.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(got);
    m.unlock();
    other.join();
    EXPECT_TRUE(got);
    try {
        // The count is back to zero, so one more unlock has to throw instead of passing unnoticed.
        m.unlock();
        FAIL();
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.message(), "Mutex::unlock: failed to exit critical region");
    }
}

TEST(FunctionLock, SameNameWaitsDifferentNamesDoNot) {
    std::promise<void> held;
    std::promise<void> release;
    auto releaseFuture = release.get_future().share();
    std::thread holder([&] {
        FunctionLock lock("intervalMode");
        // Signalled from inside the scope of the lock, so the name is certain to be taken when the
        // test goes on.
        held.set_value();
        releaseFuture.wait();
    });
    held.get_future().wait();

    // A different name is taken at once while the first is held.
    std::atomic<bool> otherTaken{false};
    std::thread other([&] {
        FunctionLock lock("fieldsList");
        otherTaken = true;
    });
    // If the names shared one lock, this join would hang, because the holder is released only
    // further down.
    other.join();
    EXPECT_TRUE(otherTaken);

    // The same name waits until the holder's scope ends.
    std::atomic<bool> sameTaken{false};
    std::thread same([&] {
        FunctionLock lock("intervalMode");
        sameTaken = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(sameTaken);
    release.set_value();
    holder.join();
    same.join();
    EXPECT_TRUE(sameTaken);

    // The holder may take its own name again.
    FunctionLock outer("UpdateChecker::setChecked");
    // A lock that did not count repeated entries by one thread would block here for good.
    FunctionLock inner("UpdateChecker::setChecked");
}

TEST(Events, PolledAndWaitable) {
    MPEvent polled;
    // The plain event does not block: wait only reports the state, which stays set until reset.
    EXPECT_FALSE(polled.wait());
    polled.signal();
    EXPECT_TRUE(polled.wait());
    EXPECT_TRUE(polled.wait());
    polled.reset();
    EXPECT_FALSE(polled.wait());

    MPWaitableEvent ev;
    // A signal given before anyone waits is remembered. The wait below uses it up, so the waiter
    // thread has to block until the next one.
    ev.signal();
    EXPECT_TRUE(ev.wait());
    std::atomic<bool> woke{false};
    std::thread waiter([&] {
        EXPECT_TRUE(ev.wait());
        woke = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(woke);
    ev.signal();
    waiter.join();
    EXPECT_TRUE(woke);

    std::unique_ptr<IEvent> made(ThreadFactory::createEvent());
    EXPECT_NE(dynamic_cast<MPEvent*>(made.get()), nullptr);
    made.reset(ThreadFactory::createWaitableEvent());
    EXPECT_NE(dynamic_cast<MPWaitableEvent*>(made.get()), nullptr);
}

TEST(RemoteCall, RunsOnTheMainThread) {
    cThread::SetMainThread();
    // Static, so that the lambda needs no capture and can be passed as a plain function pointer.
    static std::thread::id ranOn;
    auto fn = [](void* p) -> void* {
        ranOn = std::this_thread::get_id();
        // The changed pointer proves that both the argument and the result make the trip.
        return static_cast<char*>(p) + 1;
    };
    char buf[2];
    // Made on the main thread, the call must run at once, since nobody else would serve a queue.
    EXPECT_EQ(RemoteCall(fn, buf), buf + 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    std::promise<void*> result;
    std::thread worker([&] { result.set_value(RemoteCall(fn, buf)); });
    // This thread has to serve calls until the result is ready. A plain get here would hang, as
    // the worker is itself waiting for this thread.
    auto f = result.get_future();
    while (f.wait_for(0ms) != std::future_status::ready) cThread::WaitAndRunMainThreadCalls(5);
    EXPECT_EQ(f.get(), buf + 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    worker.join();
}

TEST(RemoteCall, JoiningAWorkerServesItsCalls) {
    cThread::SetMainThread();
    struct Caller : Runnable {
        std::atomic<bool> started{false}, answered{false};
        void run() override {
            started = true;
            // The 7 only has to differ from null, so that a call that was dropped is not taken for
            // an answer.
            if (RemoteCall([](void*) -> void* { return reinterpret_cast<void*>(7); }, nullptr) ==
                reinterpret_cast<void*>(7))
                answered = true;
        }
    } caller;
    caller.create();
    waitFor(caller.started);
    // stop must go on serving calls while it waits; otherwise the worker would wait for the main
    // thread and the main thread for the worker.
    caller.stop();
    EXPECT_TRUE(caller.answered);
}

TEST(CooperativeThread, StepsUntilStoppedOrFalse) {
    struct Stepper : IThreadStepper {
        int steps = 0, limit = 0;
        bool stopAt3 = false;
        bool Thread_Stopped() const override { return stopAt3 && steps >= 3; }
        // With a limit of 5, the fifth step returns false and still counts, hence the five steps
        // expected below.
        bool Thread_Step() override { return ++steps < limit; }
    } s;
    s.limit = 5;
    EXPECT_EQ(cThread::sTheThreadEntryUPP(&s), nullptr);
    EXPECT_EQ(s.steps, 5);
    s.steps = 0;
    s.limit = 100;
    // The limit of 100 is out of reach, so only the stop condition can end the loop, after the
    // third step.
    s.stopAt3 = true;
    cThread::Thread_Proc(&s);
    EXPECT_EQ(s.steps, 3);
    EXPECT_EQ(cThread::Thread_Proc(nullptr), nullptr);
}

namespace {
Long gFakeNow = 0;

// Installs itself for the length of a scope and removes itself on the way out, so that later tests
// do not read the fake time.
struct FakeClock : IClockHost {
    FakeClock() { ClockHost_Set(this); }
    ~FakeClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return gFakeNow; }
};

// Noon keeps the date the same if daylight saving shifts the clock by an hour, and -1 leaves it to
// mktime to work out whether it applies.
Long localNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return Long(std::mktime(&t));
}
}  // namespace

TEST(TimeDuration, Periods) {
    FakeClock clock;
    const Long start = localNoon(2021, 6, 10);
    TimeUtilities::TimeDuration d(start);
    gFakeNow = start + 86400;
    // A period is over only when more than its length has passed: at 86400 seconds it is not, one
    // second later it is.
    EXPECT_FALSE(d.days());
    gFakeNow = start + 86401;
    EXPECT_TRUE(d.days());
    gFakeNow = start + 604800;
    EXPECT_FALSE(d.weeks());
    gFakeNow = start + 604801;
    EXPECT_TRUE(d.weeks());
    // With a count the method returns the moment the period ends, without one it tells whether the
    // first period is over.
    EXPECT_EQ(d.days(1), start + 86400);
    EXPECT_EQ(d.weeks(1), start + 604800);

    struct Case {
        int y, m, d;
        // Length of the first month in days. From 15 January it is 31, ending on 15 February; from
        // 31 March it is 30, because April has no 31st.
        Long days;
    } cases[] = {
        {2021, 1, 31, 28},  {2024, 1, 31, 28}, {2021, 1, 15, 31},
        {2021, 12, 31, 31}, {2021, 3, 31, 30}, {2021, 2, 28, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        const Long s = localNoon(c.y, c.m, c.d);
        TimeUtilities::TimeDuration m(s);
        EXPECT_EQ(m.months(1), s + c.days * 86400);
        gFakeNow = m.months(1);
        EXPECT_FALSE(m.months());
        gFakeNow = m.months(1) + 1;
        EXPECT_TRUE(m.months());
    }
    // Further months keep the day, or the last day of a shorter month.
    TimeUtilities::TimeDuration jan31(localNoon(2021, 1, 31));
    // 31 January plus 89 days is 30 April: the day is cut to the length of the target month, not
    // carried along from the shorter February.
    EXPECT_EQ(jan31.months(3), localNoon(2021, 1, 31) + (31 + 28 + 31 - 1) * 86400);
    EXPECT_EQ(jan31.months(0), localNoon(2021, 1, 31));
}
