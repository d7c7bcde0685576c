// A recursive mutex, a lock held by name for the lifetime of a scope, and two kinds of event.
#pragma once

#include "core/thread/ThreadBase.h"

#include <map>
#include <memory>
#include <string>

// May be locked again by the thread that holds it.
class Mutex : public PreventCopy {
public:
    Mutex();
    ~Mutex() override;
    void lock();
    // Throws ThreadException when the calling thread does not hold the mutex.
    void unlock();

private:
    struct Region;
    std::unique_ptr<Region> mRegion;
};

// Holds the mutex registered under a name from construction to destruction: every scope with a
// FunctionLock of the same name excludes every other; different names never wait for each other.
class FunctionLock {
public:
    explicit FunctionLock(std::string name);
    ~FunctionLock();
    FunctionLock(const FunctionLock&) = delete;
    FunctionLock& operator=(const FunctionLock&) = delete;

    // Named mutexes are made on first use and live until the program ends; the map's own
    // mutex is held only while the map is read or changed.
    static std::map<std::string, Mutex*>& s_criticalSectionMap;
    static Mutex& s_mapMutex;

private:
    std::string mName;
};

// A flag that one thread sets and another polls; wait never blocks.
class MPEvent : public IEvent {
public:
    void signal() override;
    void reset() override;
    // The flag, at once.
    bool wait() override;

private:
    Mutex mMutex;
    bool mFlag = false;
};

// An event that wait blocks on until it is signalled; the wait consumes the signal.
class MPWaitableEvent : public IEvent {
public:
    MPWaitableEvent();
    ~MPWaitableEvent() override;
    void signal() override;
    // Sets no flag: a signalled event is cleared only by wait.
    void reset() override;
    bool wait() override;

private:
    struct Group;
    std::unique_ptr<Group> mGroup;
};
