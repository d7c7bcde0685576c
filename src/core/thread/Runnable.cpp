#include "core/thread/Runnable.h"

#include "core/log/W_Bug.h"
#include "core/thread/Mutex.h"
#include "core/thread/cThread.h"

#include <atomic>
#include <chrono>
#include <system_error>

struct MPThread::State {
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<bool> stop{false};
    bool started = false;  // set once the thread object holds the thread
    bool finished = false;
};

namespace {

// The runnable whose run executes on this thread, and whether it was deleted from inside run.
thread_local IRunnable* tRunning = nullptr;
thread_local bool tDeleteAfterRun = false;

}  // namespace

void IRunnable::operator delete(IRunnable* p, std::destroying_delete_t) {
    if (!p) return;
    if (p == tRunning) {
        // Deleted from inside its own run: the thread deletes it once run has returned.
        tDeleteAfterRun = true;
        return;
    }
    p->stopBeforeDestroy();
    void* whole = dynamic_cast<void*>(p);
    p->~IRunnable();
    ::operator delete(whole);
}

Runnable::~Runnable() {
    if (mThread) {
        mThread->suspend();
        delete mThread;
    }
}

void Runnable::create() {
    if (mThread) {
        mThread->suspend();
        delete mThread;
        mThread = nullptr;
    }
    IThread* thread = ThreadFactory::createThread();
    if (!thread) throw ThreadException("Runnable::create: failed to create thread class from thread factory");
    mThread = thread;
    try {
        mThread->create(this);
    } catch (...) {
        delete mThread;
        mThread = nullptr;
        throw;
    }
}

bool Runnable::sleep(Long seconds) {
    if (mThread) return mThread->sleep(seconds);
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return true;
}

bool Runnable::stopRequested() const { return mThread && mThread->stopRequested(); }

void Runnable::stop() {
    if (mThread) mThread->kill();
}

bool Runnable::isRunning() const {
    auto* t = dynamic_cast<MPThread*>(mThread);
    return t && t->isRunning();
}

void Runnable::stopBeforeDestroy() { stop(); }

MPThread::MPThread() : mState(std::make_shared<State>()) {}

MPThread::~MPThread() {
    kill();
    // Only a thread deleting its own thread object gets here with it still joinable.
    if (mThread.joinable()) mThread.detach();
}

Long MPThread::create(IRunnable* runnable) {
    if (!runnable) throw ThreadException("MPThread::threadProc: userDta is NULL");
    if (mThread.joinable()) kill();
    if (mThread.joinable()) throw ThreadException("MPThread::create: failed to create task");
    mState = std::make_shared<State>();
    auto state = mState;
    try {
        mThread = std::thread([state, runnable] {
            {
                // run may delete the runnable and with it this thread object: not before the
                // creator is done with it.
                std::unique_lock<std::mutex> lock(state->mutex);
                state->cv.wait(lock, [&] { return state->started; });
            }
            tRunning = runnable;
            try {
                threadProc(runnable);
            } catch (const ThreadException& e) {
                W_Bug(("MPThread::threadProc - ThreadException: " + e.message()).c_str());
            } catch (...) {
                W_Bug("MPThread::threadProc - exception caught at the end of run");
            }
            tRunning = nullptr;
            const bool deleteIt = tDeleteAfterRun;
            tDeleteAfterRun = false;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                state->finished = true;
            }
            state->cv.notify_all();
            // The thread object may go with the runnable: nothing of it is touched after this.
            if (deleteIt) delete runnable;
        });
    } catch (const std::system_error&) {
        throw ThreadException("MPThread::create: failed to create task");
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->started = true;
    }
    state->cv.notify_all();
    return 0;
}

Long MPThread::kill() {
    {
        std::lock_guard<std::mutex> lock(mState->mutex);
        mState->stop = true;
    }
    mState->cv.notify_all();
    if (!mThread.joinable() || mThread.get_id() == std::this_thread::get_id()) return 0;
    if (cThread::IsMainThread()) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mState->mutex);
                if (mState->finished) break;
            }
            cThread::WaitAndRunMainThreadCalls(2);
        }
    }
    mThread.join();
    return 0;
}

Long MPThread::suspend() { return kill(); }

Long MPThread::resume() { return 0; }

bool MPThread::sleep(Long seconds) {
    std::unique_lock<std::mutex> lock(mState->mutex);
    if (seconds > 0)
        mState->cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return mState->stop.load(); });
    return !mState->stop;
}

bool MPThread::stopRequested() const { return mState->stop; }

bool MPThread::isRunning() const {
    if (!mThread.joinable()) return false;
    std::lock_guard<std::mutex> lock(mState->mutex);
    return !mState->finished;
}

Long MPThread::threadProc(void* runnable) {
    if (!runnable) throw ThreadException("MPThread::threadProc: userDta is NULL");
    static_cast<IRunnable*>(runnable)->run();
    return 0;
}

IThread* ThreadFactory::createThread() { return new (std::nothrow) MPThread; }

IEvent* ThreadFactory::createEvent() { return new (std::nothrow) MPEvent; }

IEvent* ThreadFactory::createWaitableEvent() { return new (std::nothrow) MPWaitableEvent; }
