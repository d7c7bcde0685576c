#include "core/thread/Mutex.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct Mutex::Region {
    std::recursive_mutex mutex;
    std::atomic<std::thread::id> owner{};
    Long depth = 0;  // changed only by the owner
};

Mutex::Mutex() {
    try {
        mRegion = std::make_unique<Region>();
    } catch (...) {
        throw ThreadException("Mutex::Mutex: error returned initializing critical region");
    }
}

Mutex::~Mutex() = default;

void Mutex::lock() {
    try {
        mRegion->mutex.lock();
    } catch (const std::system_error&) {
        throw ThreadException("Mutex::lock: failed to enter critical region");
    }
    mRegion->owner = std::this_thread::get_id();
    ++mRegion->depth;
}

void Mutex::unlock() {
    if (mRegion->owner.load() != std::this_thread::get_id() || mRegion->depth < 1)
        throw ThreadException("Mutex::unlock: failed to exit critical region");
    if (--mRegion->depth == 0) mRegion->owner = std::thread::id();
    mRegion->mutex.unlock();
}

// Never destroyed: a worker may still take a named lock while the program ends.
std::map<std::string, Mutex*>& FunctionLock::s_criticalSectionMap = *new std::map<std::string, Mutex*>;
Mutex& FunctionLock::s_mapMutex = *new Mutex;

FunctionLock::FunctionLock(std::string name) : mName(std::move(name)) {
    Mutex* m = nullptr;
    s_mapMutex.lock();
    try {
        Mutex*& slot = s_criticalSectionMap[mName];
        if (!slot) slot = new Mutex;
        m = slot;
    } catch (...) {
        s_mapMutex.unlock();
        throw;
    }
    s_mapMutex.unlock();
    // Waited for outside the map lock, so a busy name never blocks the others.
    m->lock();
}

FunctionLock::~FunctionLock() {
    s_mapMutex.lock();
    auto it = s_criticalSectionMap.find(mName);
    Mutex* m = it == s_criticalSectionMap.end() ? nullptr : it->second;
    s_mapMutex.unlock();
    if (m) m->unlock();
}

void MPEvent::signal() {
    mMutex.lock();
    mFlag = true;
    mMutex.unlock();
}

void MPEvent::reset() {
    mMutex.lock();
    mFlag = false;
    mMutex.unlock();
}

bool MPEvent::wait() {
    mMutex.lock();
    const bool f = mFlag;
    mMutex.unlock();
    return f;
}

struct MPWaitableEvent::Group {
    std::mutex mutex;
    std::condition_variable cv;
    ULong flags = 0;
};

MPWaitableEvent::MPWaitableEvent() {
    try {
        mGroup = std::make_unique<Group>();
    } catch (...) {
        throw ThreadException("MPEvent::MPEvent: failed to create event");
    }
}

MPWaitableEvent::~MPWaitableEvent() = default;

void MPWaitableEvent::signal() {
    {
        std::lock_guard<std::mutex> lock(mGroup->mutex);
        mGroup->flags |= 1;
    }
    mGroup->cv.notify_one();
}

void MPWaitableEvent::reset() {}

bool MPWaitableEvent::wait() {
    std::unique_lock<std::mutex> lock(mGroup->mutex);
    mGroup->cv.wait(lock, [this] { return mGroup->flags != 0; });
    const ULong received = mGroup->flags;
    mGroup->flags = 0;
    return received == 1;
}
