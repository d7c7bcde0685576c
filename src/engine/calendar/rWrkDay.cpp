/*
 * Keeps a day's total in step with its shifts as they are edited, and compares and checks days.
 * Setters of one end go through setShift, which adjusts the total by difference. Counting and
 * comparing stop at the first unset shift.
 */
#include "engine/calendar/rWrkDay.h"

const rWrkDay rWrkDay::kNonWorking{};

void rWrkDay::clear() {
    total = 0;
    for (auto& s : shifts) s = rShift{};
}

void rWrkDay::setDefault() {
    clear();
    // Must follow clear(), which sets the total to 0.
    total = NilI;
}

Int rWrkDay::getShiftCount() const {
    Int n = 0;
    while (n < kMaxShifts && shifts[n].isSet()) ++n;
    return n;
}

Long rWrkDay::getShiftsTotal() const {
    Long sum = 0;
    for (Int k = 0; k < kMaxShifts && shifts[k].isSet(); ++k) sum += shifts[k].finish - shifts[k].start;
    return sum;
}

void rWrkDay::setShift(Int k, const rShift& shift) {
    if (k < 0 || k >= kMaxShifts) return;
    if (total == NilI) total = 0;
    // An unset shift has length 0; with a total of 480, replacing 240 minutes by 300 gives 540.
    total = Int(total - shifts[k].length() + shift.length());
    shifts[k] = shift;
}

void rWrkDay::setShift(Int k, Int start, Int finish) { setShift(k, rShift{start, finish}); }

void rWrkDay::setShiftStart(Int k, Int start) {
    if (k < 0 || k >= kMaxShifts) return;
    setShift(k, rShift{start, shifts[k].finish});
}

void rWrkDay::setShiftFinish(Int k, Int finish) {
    if (k < 0 || k >= kMaxShifts) return;
    setShift(k, rShift{shifts[k].start, finish});
}

void rWrkDay::clearShift(Int k) {
    if (k < 0 || k >= kMaxShifts) return;
    if (total == NilI) total = 0;
    total = Int(total - shifts[k].length());
    // Later shifts keep their places and stay in the total, though getShiftsTotal now stops here.
    shifts[k] = rShift{};
}

bool rWrkDay::operator==(const rWrkDay& other) const {
    if (total != other.total) return false;
    for (Int k = 0; k < kMaxShifts; ++k) {
        const bool endA = !shifts[k].isSet(), endB = !other.shifts[k].isSet();
        if (endA != endB) return false;
        // Shifts behind the gap count only through the totals compared above.
        if (endA) return true;
        if (shifts[k].start != other.shifts[k].start || shifts[k].finish != other.shifts[k].finish)
            return false;
    }
    return true;
}

rUnTypWrkDay::rUnTypWrkDay() : name(682, 2, cStr::kXMLStrings) {}

bool ShiftsFit(const rShift (&shifts)[rWrkDay::kMaxShifts]) {
    bool leading = true;
    Int previousFinish = 0;
    for (const rShift& sh : shifts) {
        if (!sh.isSet()) {
            leading = false;
            continue;
        }
        if (sh.start < 0 || sh.start > sh.finish || sh.finish > 1440) return false;
        // Touching shifts pass (start 720 after finish 720); behind a gap only the range is
        // checked, not the order.
        if (leading && sh.start < previousFinish) return false;
        previousFinish = sh.finish;
    }
    return true;
}
