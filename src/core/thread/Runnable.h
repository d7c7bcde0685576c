// A runnable with its own thread, the std::thread behind it and the factory that makes threads.
// Stopping is cooperative: run checks stopRequested() and sleeps through sleep(), which a stop cuts short.
#pragma once

#include "core/thread/ThreadBase.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Base of the program's runnables: they implement run.
class Runnable : public IRunnable {
public:
    Runnable() = default;
    // Stops and joins the thread, if still running.
    ~Runnable() override;
    Runnable(const Runnable&) = delete;
    Runnable& operator=(const Runnable&) = delete;

    // Stops and deletes the previous thread, then starts run on a new one.
    void create();
    // From inside run: sleeps; false when cut short by a stop request.
    bool sleep(Long seconds);
    bool stopRequested() const;
    // Asks run to return and waits until it has. A runnable that is not destroyed by delete
    // (one on the stack, a member) calls this in its own destructor.
    void stop();
    bool isRunning() const;

protected:
    void stopBeforeDestroy() override;

private:
    IThread* mThread = nullptr;
};

// A preemptive thread over std::thread. Joins its thread when destroyed.
class MPThread : public IThread {
public:
    MPThread();
    ~MPThread() override;

    Long create(IRunnable* runnable) override;
    // Both ask the thread to stop and wait for its run to return; on the main thread the wait
    // keeps serving RemoteCall, so a worker waiting on the main thread can finish.
    Long kill() override;
    bool sleep(Long seconds) override;
    Long suspend() override;
    // Does nothing.
    Long resume() override;
    bool stopRequested() const override;

    bool isRunning() const;

    // The thread's entry: calls run of the runnable. Throws ThreadException when it is null.
    static Long threadProc(void* runnable);

private:
    struct State;
    std::shared_ptr<State> mState;
    std::thread mThread;
};

class ThreadFactory {
public:
    // The caller owns what it gets; null when none can be made.
    static IThread* createThread();
    static IEvent* createEvent();
    static IEvent* createWaitableEvent();
};
