/*
 * Builds the document's list of date ranges: optionally the master range, then the 22 named
 * ranges, the past and coming months and years, and two ranges relative to today. Each range is
 * created, set up completely and then given to cRangeAdder, which either appends it or, when only
 * missing ones are wanted, looks for its name first. The adder remembers where the last built-in
 * stands, so the calls must come in the intended list order. Renaming of existing ranges happens
 * before any of this.
 */
#include <string>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "document/ranges/cZOVRange.h"
#include "document/ranges/cZOVRangeMgr.h"
#include "package/builtin/BuiltInContent.h"

namespace {

// 516: the names of the 22 named ranges; 671: 1 the master range, 2 and 3 the two ranges
// relative to today; 677 item 12: the prefix of renamed ranges.
constexpr Long kNamedRangeNames = 516;
constexpr Long kBuiltInRangesRangeNames = 671;
constexpr Long kBuiltInRangesDocumentNames = 677;
constexpr Long kBuiltInRangesOldPrefix = 12;
constexpr Int kNamedRanges = 22;
constexpr Int kMonth = 4;
constexpr Int kYear = 6;
constexpr Int kFutureMonths = 24;
constexpr Int kFutureYears = 4;

void BuiltInRangesLog(const cStr& name, bool existed, Long position) {
    cStr line(name);
    line.Str_Cat(existed ? " Existed at Position " : " Inserted at Position ");
    line.Str_Cat_Long(position);
    W_Bug(line);
}

// Adds one built-in range after the reference position, or finds the range of its name.
class cRangeAdder {
public:
    cRangeAdder(cZOVRangeMgr& manager, bool onlyMissing, Int* added)
        : mManager(manager), mOnlyMissing(onlyMissing), mAdded(added) {}

    // Matters only when adding missing ranges, as the plain mode appends and does not read the
    // reference.
    void setReference(Int position) { mReference = position; }

    // Takes over range.
    void add(cZOVRange* range) {
        // From here the range is released on return unless it is passed on, which covers the case
        // where the name already exists. The raw pointer stays usable as long as owned holds it.
        auto owned = ZOV::RetainPointer<cZOVRange>::Adopt(range);
        if (!mOnlyMissing) {
            mManager.ZOVRangeMgr_AddRange(owned.release(), -1);
            count();
            return;
        }
        Int existing = NilI;
        if (VPlnDB_Build_Ranges_GetExisting_Range_Position(&mManager, range->ZOVRange_Name(), &existing) !=
            NilI) {
            mReference = existing;
            BuiltInRangesLog(range->ZOVRange_Name(), true, existing);
            return;
        }
        // A missing range goes directly behind the last built-in found or inserted. After one
        // found at 7, two missing ones go to 8 and 9; with nothing found yet the reference is 0
        // and the first goes to 1.
        const Long position = Long(mReference) + 1;
        // Copied before ownership passes to the manager, because the log line still needs the name
        // afterwards.
        cStr name(range->ZOVRange_Name());
        mManager.ZOVRangeMgr_AddRange(owned.release(), position);
        mReference = Int(position);
        count();
        BuiltInRangesLog(name, false, position);
    }

private:
    void count() {
        if (mAdded) ++*mAdded;
    }

    cZOVRangeMgr& mManager;
    bool mOnlyMissing;
    Int* mAdded;
    Int mReference = 0;
};

// A range of fixed period: not in the menu, 14 days after.
cZOVRange* NewRange(const cStr& name) {
    cZOVRange* range = cZOVRangeMgr::ZOVRangeMgr_Create_New_Range();
    range->ZOVRange_Set_Name(name);
    range->ZOVRange_Set_DaysAfter(14);
    range->ZOVRange_Set_DaysBefore(0);
    return range;
}

// The calendar month or year holding start, named by its first day in the long date style
// with the parts that do not name the period switched off.
cZOVRange* PeriodRange(Int kind, const rMoment& start, const rMoment& finish) {
    // A copy of the shared long style, so switching parts off here does not affect other users of
    // it.
    cDateTime::rDateStl style = cDateTime::mDateStls[cDateTime::kLongStl];
    style.weekDay = 0;
    style.day = 0;
    if (kind == kYear) style.month = 0;
    cStr name;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(start.day, style, &name);
    cZOVRange* range = NewRange(name);
    range->ZOVRange_Set_Kind(cZOVRange::kCustom);
    range->ZOVRange_Set_InMenu(false);
    range->ZOVRange_Set_CustomStartMom(start);
    range->ZOVRange_Set_CustomFinishMom(finish);
    return range;
}

// pastCount periods before the current one, oldest first, then futureCount from the current
// one on; the last of these has a separator after it.
void AddPeriods(cRangeAdder& adder, Int kind, Int pastCount, Int futureCount) {
    rMoment start = cDateTime::NilMoment, finish;
    cDateTime::DateTime_Get_Range(kind, start, finish, true);
    // Kept because the walk into the past overwrites start, and the second half has to begin at
    // the current period again.
    const rMoment current = start;
    // One step more than pastCount, since the following loop moves forward before adding. For
    // pastCount 2 in the year Y this reaches Y - 3, and the loop adds Y - 2 and Y - 1.
    for (Int i = 0; i <= pastCount; ++i) cDateTime::DateTime_Get_Range_Last(kind, start, finish, true);
    for (Int i = 0; i < pastCount; ++i) {
        cDateTime::DateTime_Get_Range_Next(kind, start, finish, true);
        adder.add(PeriodRange(kind, start, finish));
    }
    start = current;
    // Only start was restored; this call brings finish back to the current period as well.
    cDateTime::DateTime_Get_Range(kind, start, finish, true);
    for (Int i = 1; i <= futureCount; ++i) {
        cZOVRange* range = PeriodRange(kind, start, finish);
        if (i == futureCount) range->ZOVRange_Set_SeparatorAfter(true);
        adder.add(range);
        cDateTime::DateTime_Get_Range_Next(kind, start, finish, true);
    }
}

}  // namespace

// Goes from the last range to the first and stops at a match, so the highest position wins among
// equal names. A null manager, an empty name or no match gives NilI, and position receives the
// same value as the result.
Int VPlnDB_Build_Ranges_GetExisting_Range_Position(const cZOVRangeMgr* manager, const cStr& name,
                                                   Int* position) {
    Int found = NilI;
    if (manager && !name.Str_Empty()) {
        for (Long i = manager->ZOVRangeMgr_NumRanges(); i >= 1 && found == NilI; --i) {
            const cZOVRange* range = manager->ZOVRangeMgr_GetRange(i);
            if (range && range->ZOVRange_Equal_Name(name)) found = Int(i);
        }
    }
    if (position) *position = found;
    return found;
}

void VPlnDB_Build_Ranges(cVPlnDB& db, bool addMaster, bool renameExisting, bool onlyMissing, Int* added) {
    if (added) *added = 0;
    // The temporary pointer gives up its reference at the end of this statement, so the manager is
    // fetched from the document again below instead of being kept from here.
    if (!db.getRangeMgr()) db.setRangeMgr(ZOV::RetainPointer<cZOVRangeMgr>::Adopt(new cZOVRangeMgr).get());
    cZOVRangeMgr& manager = *db.getRangeMgr();

    if (renameExisting) {
        const cStr prefix(kBuiltInRangesDocumentNames, kBuiltInRangesOldPrefix, cStr::kXMLStrings);
        for (Long i = 1; i <= manager.ZOVRangeMgr_NumRanges(); ++i) {
            cZOVRange* range = manager.ZOVRangeMgr_GetRange(i);
            if (!range) continue;
            // Clears the mark so that an old master does not stay marked beside one built further
            // down.
            range->ZOVRange_Set_Master(false);
            cStr name(prefix);
            name.Str_Cat(" ");
            name.Str_Cat(&range->ZOVRange_Name());
            range->ZOVRange_Set_Name(name);
        }
    }

    cRangeAdder adder(manager, onlyMissing, added);
    if (addMaster) {
        const cStr masterName(kBuiltInRangesRangeNames, 1, cStr::kXMLStrings);
        Int existing = NilI;
        // The search is made only for onlyMissing; otherwise the master range is built without
        // looking for one.
        if (onlyMissing &&
            VPlnDB_Build_Ranges_GetExisting_Range_Position(&manager, masterName, &existing) != NilI) {
            adder.setReference(existing);
            BuiltInRangesLog(masterName, true, existing);
        } else {
            manager.ZOVRangeMgr_Build_MasterRange();
            if (onlyMissing) {
                if (added) ++*added;
                // The new master counts as position 1, so a missing first named range goes in at
                // 2.
                adder.setReference(1);
                BuiltInRangesLog(masterName, false, 1);
            }
        }
    }

    // k is at once the item of the name and the number of the named range, so names and ranges
    // must keep the same order.
    for (Int k = 1; k <= kNamedRanges; ++k) {
        cZOVRange* range = NewRange(cStr(kNamedRangeNames, k, cStr::kXMLStrings));
        range->ZOVRange_Set_Kind(cZOVRange::kNamedRange);
        range->ZOVRange_Set_NamedRange(k);
        // Today, this week and this month are in the menu; this year and next year end a group.
        range->ZOVRange_Set_InMenu(k >= 8 && k <= 10);
        range->ZOVRange_Set_SeparatorAfter(k == 12 || k == 18);
        adder.add(range);
    }

    // Adding only missing ranges looks further back: 48 + 24 months and 4 + 4 years, against 12 +
    // 24 and 2 + 4. Months come before years so that the reference moves down the list in display
    // order.
    AddPeriods(adder, kMonth, onlyMissing ? 48 : 12, kFutureMonths);
    AddPeriods(adder, kYear, onlyMissing ? 4 : 2, kFutureYears);

    for (Int item : {2, 3}) {
        cZOVRange* range = NewRange(cStr(kBuiltInRangesRangeNames, item, cStr::kXMLStrings));
        range->ZOVRange_Set_Kind(cZOVRange::kRelativeToToday);
        // NewRange already set 14, which stays for item 2; item 3 is widened to 90. Days before
        // remain 0 for both.
        range->ZOVRange_Set_DaysAfter(item == 2 ? 14 : 90);
        adder.add(range);
    }
}
