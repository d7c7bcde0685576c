/*
 * Wraps one repeating timer of the platform event loop, which keeps a pointer to mRecord inside
 * the object and so needs it to stay in place.
 */
#include "shell/update/cTimer.h"

#include "platform/core/EventLoop.h"

cTimer::cTimer(Action action, void* argument) : mRecord{this, action, argument} {}

cTimer::~cTimer() { stop(); }

bool cTimer::start(Long milliseconds) {
    stop();
    const double seconds = double(milliseconds) / 1000.0;
    mRunning = plat::InstallEventLoopTimer(seconds, seconds, &TimerAction, &mRecord, &mTimer) == 0 && mTimer;
    return mRunning;
}

void cTimer::stop() {
    // A failed removal keeps the handle, so a later stop() can try again.
    if (mTimer && plat::RemoveEventLoopTimer(mTimer) == 0) {
        mTimer = nullptr;
        mRunning = false;
    }
}

void cTimer::TimerAction(plat::TimerRecord*, void* record) {
    auto* r = static_cast<ActionRecord*>(record);
    if (r && r->action) r->action(r->argument);
}
