// One named date range of a document: relative to today, one of the named relative ranges, or
// custom dates; with its place in the range menu and the views it applies to.
#pragma once

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"

class cZOVRange : public cObj {
public:
    static constexpr Int kObjectType = 542;
    static constexpr UInt kClassVersion = 4;

    enum Kind : Int { kRelativeToToday = 0, kNamedRange = 1, kCustom = 2 };
    enum Scope : Int { kScopeView = 1, kScopeWindow = 2 };

    // A custom range from now to six days later.
    cZOVRange();

    Int ObjectType() const override;
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    cObj* NewSameClassObject() const override;

    const rMoment& ZOVRange_CustomStart() const { return mCustomStart; }
    const rMoment& ZOVRange_CustomFinish() const { return mCustomFinish; }
    void ZOVRange_Set_CustomStartMom(const rMoment& m) { mCustomStart = m; }
    void ZOVRange_Set_CustomStartMom(Long day, Int minute) { mCustomStart = rMoment(day, minute); }
    void ZOVRange_Set_CustomFinishMom(const rMoment& m) { mCustomFinish = m; }
    void ZOVRange_Set_CustomFinishMom(Long day, Int minute) { mCustomFinish = rMoment(day, minute); }
    Int ZOVRange_DaysAfter() const { return mDaysAfter; }
    void ZOVRange_Set_DaysAfter(Int n) { mDaysAfter = n; }
    Int ZOVRange_DaysBefore() const { return mDaysBefore; }
    void ZOVRange_Set_DaysBefore(Int n) { mDaysBefore = n; }
    // 1 to 22; any other value stands for the current month.
    Int ZOVRange_NamedRange() const { return mNamedRange; }
    void ZOVRange_Set_NamedRange(Int n) { mNamedRange = n; }
    void ZOVRange_Get_Name(cStr& out) const { out = mName; }
    const cStr& ZOVRange_Name() const { return mName; }
    void ZOVRange_Set_Name(const cStr& name) { mName = name; }
    Int ZOVRange_Kind() const { return mKind; }
    void ZOVRange_Set_Kind(Int kind) { mKind = kind; }
    bool ZOVRange_InMenu() const { return mInMenu; }
    void ZOVRange_Set_InMenu(bool on) { mInMenu = on; }
    bool ZOVRange_SeparatorAfter() const { return mSeparatorAfter; }
    void ZOVRange_Set_SeparatorAfter(bool on) { mSeparatorAfter = on; }
    Int ZOVRange_Scope() const { return mScope; }
    void ZOVRange_Set_Scope(Int scope) { mScope = scope; }
    bool ZOVRange_Master() const { return mMaster; }
    void ZOVRange_Set_Master(bool on) { mMaster = on; }

    // The span the range covers now. Relative: today minus days before at 0:00 to today plus
    // days after at minute 1440; named: the named range's; custom: the custom start day at 0:00
    // to the custom finish day at minute 1440, whatever minutes are stored.
    void ZOVRange_Get_StartMom(rMoment& out) const;
    void ZOVRange_Get_FinishMom(rMoment& out) const;
    // 1 to 6 the previous, 7 to 12 the current, 13 to 18 the next hour, day, week, month,
    // quarter or year; 19 to 22 the next 7, 14, 30 and 90 days; any other the current month.
    // Finishes at minute 1440 of their last day.
    static void ZOVRange_Get_NamedRange_Moments(Int namedRange, rMoment& start, rMoment& finish);
    // Same length and the same characters.
    bool ZOVRange_Equal_Name(const cStr& name) const;
    // Copies this range into target through a memory stream; target, or null without one.
    cZOVRange* ZOVRange_Duplicate(cZOVRange* target) const;

private:
    UInt mVersion = kClassVersion;
    rMoment mCustomStart;
    rMoment mCustomFinish;
    Int mDaysAfter = 0;
    Int mDaysBefore = 0;
    Int mNamedRange = 10;
    cStr mName;
    Int mKind = kCustom;
    bool mInMenu = true;
    bool mSeparatorAfter = false;
    Int mScope = kScopeView;
    bool mMaster = false;
};
