// While a scope lives on a thread, the document's calendars are taken not to change: each
// calendar is resolved down its base-calendar chain once and every date walk of the thread
// reuses it, instead of resolving it again for each walk. The scheduling pass holds one over
// its thousands of walks. Scopes nest; the innermost serves.
#pragma once

#include <memory>
#include <unordered_map>

class cWrkCal;
class WrkCalChain;

// The chains of one scope kept for the next scope given the same keep, each with its day
// index: a kept chain serves again only while its levels are the same calendars with the same
// weeks and the same exception days held in the same place, however they were edited
// meanwhile; on any difference the calendar is resolved afresh. A pass after an edit then
// reuses the day index the pass before built.
class WrkCalChainKeep {
public:
    WrkCalChainKeep();
    ~WrkCalChainKeep();
    WrkCalChainKeep(const WrkCalChainKeep&) = delete;
    WrkCalChainKeep& operator=(const WrkCalChainKeep&) = delete;

    void clear();

private:
    friend class WrkCalChainScope;
    std::unordered_map<const cWrkCal*, std::unique_ptr<WrkCalChain>> mChains;
};

class WrkCalChainScope {
public:
    WrkCalChainScope();
    // A scope whose chains come from, and stay in, the keep; the keep keeps only the chains
    // this scope used.
    explicit WrkCalChainScope(WrkCalChainKeep& keep);
    ~WrkCalChainScope();
    WrkCalChainScope(const WrkCalChainScope&) = delete;
    WrkCalChainScope& operator=(const WrkCalChainScope&) = delete;

    // The calendar's chain in the thread's innermost scope, resolved on first use; null when
    // no scope lives. A pass asks for it at every date walk, mostly for the calendar it asked
    // for last: that answer is given where the call stands.
    static const WrkCalChain* Find(const cWrkCal& calendar) {
        WrkCalChainScope* scope = tInnermost;
        if (!scope) return nullptr;
        if (scope->mLastCalendar == &calendar) return scope->mLastChain;
        return scope->resolve(calendar);
    }

private:
    const WrkCalChain* resolve(const cWrkCal& calendar);

    static constinit thread_local WrkCalChainScope* tInnermost;
    std::unordered_map<const cWrkCal*, std::unique_ptr<WrkCalChain>> mChains;
    // With a keep: the keep's chains checked in this scope.
    WrkCalChainKeep* mKeep = nullptr;
    std::unordered_map<const cWrkCal*, const WrkCalChain*> mChecked;
    const cWrkCal* mLastCalendar = nullptr;
    const WrkCalChain* mLastChain = nullptr;
    WrkCalChainScope* mOuter;
};
