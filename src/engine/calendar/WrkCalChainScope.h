// While a scope lives on a thread, the document's calendars are taken not to change: each
// calendar is resolved down its base-calendar chain once and every date walk of the thread
// reuses it, instead of resolving it again for each walk. The scheduling pass holds one over
// its thousands of walks. Scopes nest; the innermost serves.
#pragma once

#include <memory>
#include <unordered_map>

class cWrkCal;
class WrkCalChain;

class WrkCalChainScope {
public:
    WrkCalChainScope();
    ~WrkCalChainScope();
    WrkCalChainScope(const WrkCalChainScope&) = delete;
    WrkCalChainScope& operator=(const WrkCalChainScope&) = delete;

    // The calendar's chain in the thread's innermost scope, resolved on first use; null when
    // no scope lives.
    static const WrkCalChain* Find(const cWrkCal& calendar);

private:
    std::unordered_map<const cWrkCal*, std::unique_ptr<WrkCalChain>> mChains;
    const cWrkCal* mLastCalendar = nullptr;
    const WrkCalChain* mLastChain = nullptr;
    WrkCalChainScope* mOuter;
};
