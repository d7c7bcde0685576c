// The main thread's call queue, cooperative stepping and the yield of the heartbeat.
#pragma once

#include "core/cTypes.h"

// An object stepped by cThread::Thread_Proc until it stops or a step says false.
class IThreadStepper {
public:
    virtual ~IThreadStepper() = default;
    virtual bool Thread_Stopped() const = 0;
    virtual bool Thread_Step() = 0;
};

class cThread {
public:
    cThread() = delete;

    // Yields the processor; on the main thread it first runs the calls queued by RemoteCall.
    // The application calls it from its heartbeat.
    static void Thread_Yield();
    // Steps an IThreadStepper while its stop flag is clear, yielding after each step; returns 0.
    static void* Thread_Proc(void* object);
    static void* (*const sTheThreadEntryUPP)(void*);

    // The main thread is the one that loaded the program; tests may name another.
    static bool IsMainThread();
    static void SetMainThread();
    // Runs the calls queued for the main thread; called on the main thread. Returns how many ran.
    static Long RunMainThreadCalls();
    // Waits up to ms milliseconds for a queued call and runs what is queued (main thread).
    static Long WaitAndRunMainThreadCalls(Long ms);
};

// The function's result. On the main thread the function is called directly; on another thread
// it is queued for the main thread, which runs it in Thread_Yield (or while joining a worker),
// and the caller waits for it.
void* RemoteCall(void* (*function)(void*), void* parameter);
