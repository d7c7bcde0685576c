// The interfaces of the thread layer: runnables, threads, events, and the layer's exception.
#pragma once

#include "core/cTypes.h"

#include <new>
#include <string>

// Thrown by value when a thread, lock or event cannot do its work.
class ThreadException {
public:
    explicit ThreadException(std::string message) : mMessage(std::move(message)) {}
    const std::string& message() const { return mMessage; }

private:
    std::string mMessage;
};

// A base that forbids copying.
class PreventCopy {
public:
    PreventCopy() = default;
    virtual ~PreventCopy() = default;
    PreventCopy(const PreventCopy&) = delete;
    PreventCopy& operator=(const PreventCopy&) = delete;
};

// The work of a thread.
class IRunnable {
public:
    virtual ~IRunnable() = default;
    virtual void run() = 0;

    // delete first lets the object stop its thread, while every part of it is still alive,
    // so that run never executes on a half-destroyed object.
    static void operator delete(IRunnable* p, std::destroying_delete_t);

protected:
    virtual void stopBeforeDestroy() {}
};

class IThread {
public:
    virtual ~IThread() = default;
    // Starts runnable's run on a new thread; 0 on success, throws ThreadException otherwise.
    virtual Long create(IRunnable* runnable) = 0;
    // Asks the thread to stop and waits until its run has returned.
    virtual Long kill() = 0;
    // Sleeps the caller; false when the sleep was cut short by a stop request.
    virtual bool sleep(Long seconds) = 0;
    virtual Long suspend() = 0;
    virtual Long resume() = 0;
    // Whether a stop was asked for: run should return soon after this turns true.
    virtual bool stopRequested() const = 0;
};

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void signal() = 0;
    virtual void reset() = 0;
    virtual bool wait() = 0;
};
