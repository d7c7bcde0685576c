// Day definitions of a work calendar: working shifts in minutes of the day (0..1440),
// and the exception day that overrides the week on one date.
#pragma once

#include "core/cTypes.h"
#include "core/text/cStr.h"

// One working period; set when neither end is NilI.
struct rShift {
    Int start = NilI;
    Int finish = NilI;

    constexpr bool isSet() const { return start != NilI && finish != NilI; }
    constexpr Int length() const { return isSet() ? Int(finish - start) : Int(0); }
};

// A day: total 0 is non-working, NilI a default day (its definition comes from the base
// calendar), otherwise the sum of the lengths of its set shifts. The shifts are ascending
// and do not overlap; the list ends at the first shift that is not set.
struct rWrkDay {
    static constexpr Int kMaxShifts = 8;

    Int total = 0;
    rShift shifts[kMaxShifts];

    constexpr rWrkDay() = default;

    void clear();
    void setDefault();
    constexpr bool isDefault() const { return total == NilI; }
    constexpr bool isEmpty() const { return total == 0; }
    constexpr Int getTotalMinutes() const { return total; }

    Int getShiftCount() const;
    // The working minutes of the leading set shifts, which every reader sees; equals the
    // total unless a cleared middle shift hides later ones.
    Long getShiftsTotal() const;

    // k is 0..7; other indexes are ignored.
    void setShift(Int k, const rShift& shift);
    void setShift(Int k, Int start, Int finish);
    void setShiftStart(Int k, Int start);
    void setShiftFinish(Int k, Int finish);
    void clearShift(Int k);

    // Working minutes between two minutes of this day. Inline: every date walk asks it.
    Long getTotalWork(Long from, Long to) const {
        Long sum = 0;
        for (Int k = 0; k < kMaxShifts && shifts[k].isSet(); ++k) {
            const Long s = shifts[k].start, f = shifts[k].finish;
            if (f >= from && s <= to) sum += (f < to ? f : to) - (s > from ? s : from);
        }
        return sum;
    }

    bool operator==(const rWrkDay& other) const;
    bool operator!=(const rWrkDay& other) const { return !(*this == other); }

    // The non-working day that a default day at the end of a base-calendar chain stands for.
    static const rWrkDay kNonWorking;
};

// Shifts as the walks need them: every set one within the day and not of negative length;
// those that readers see (up to the first one not set) ascending and not overlapping. A
// damaged day would send the walks backward inside it, so the calendar's reader refuses one.
bool ShiftsFit(const rShift (&shifts)[rWrkDay::kMaxShifts]);

// An exception day of a calendar: the definition that applies on one date.
struct rUnTypWrkDay {
    Long dayNumber = 0;
    rWrkDay day;
    cStr name;

    // Named as a new exception day (string collection 682, item 2).
    rUnTypWrkDay();

    const cStr& getName() const { return name; }
    void setName(const cStr& text) { name = text; }
};
