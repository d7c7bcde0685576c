// A repeating main-loop timer that calls an action with one argument.
#pragma once

#include "core/cTypes.h"

namespace plat {
struct TimerRecord;
}

class cTimer {
public:
    using Action = void (*)(void* argument);

    cTimer(Action action, void* argument);
    // Stops the timer.
    ~cTimer();
    cTimer(const cTimer&) = delete;
    cTimer& operator=(const cTimer&) = delete;

    // First firing and interval both the given milliseconds; true when installed.
    bool start(Long milliseconds);
    void stop();
    bool isRunning() const { return mRunning; }

    // The platform callback: calls the action of the record it is given; none does nothing.
    static void TimerAction(plat::TimerRecord* timer, void* record);

private:
    struct ActionRecord {
        cTimer* timer;
        Action action;
        void* argument;
    };
    plat::TimerRecord* mTimer = nullptr;
    ActionRecord mRecord;
    bool mRunning = false;
};
