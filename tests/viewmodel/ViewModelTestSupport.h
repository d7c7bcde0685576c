// The view-model tests' shared pieces: the process set-up (stored classes, shipped string
// collections, number and date settings, the database manager), a schedule document with the
// built-in schema, a small concrete report over it and a live editor that records every
// request a report sends it.
#pragma once

#include <string>
#include <vector>

#include "core/obj/RetainPointer.h"
#include "document/cVPlnDB.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/report/cSRpt.h"

// A new, initialised schedule document with the built-in files and fields and no view models;
// not registered with the database manager.
ZOV::RetainPointer<cVPlnDB> NewScheduleDocument();

// The least concrete report: line heights from a table (the default height for lines it does
// not name), and the members the tests set directly.
class cTestSRpt : public cSRpt {
public:
    cTestSRpt() = default;

    void updateReport(cLRBf*) override {}
    cObj* NewSameClassObject() const override { return new cTestSRpt; }

    Int SRpt_HthDfltLine() override { return mDfltHeight; }
    Int SRpt_LineHth(Long line) override {
        if (line >= 1 && line <= Long(mHeights.size()) && mHeights[size_t(line - 1)] > 0)
            return mHeights[size_t(line - 1)];
        return mDfltHeight;
    }
    Int SRpt_Old_LineHth(Long line) override { return SRpt_LineHth(line); }

    // Direct settings for the tests.
    void SetSchedColPos(Int p) { mSchedColPos = p; }
    void SetNumSchedCols(Long n) { mNumSchedCols = n; }
    void SetLockedCols(Int left, Int right) {
        mNumLLckCols = left;
        mNumRLckCols = right;
    }
    void SetSchedColWth(Int unit, Int w) { mSchedColWth[unit] = w; }
    void SetUnit(Int unit) { mSchedUnits = unit; }
    void SetPeriod(rMoment start, rMoment finish, Long columns) {
        mStartMom = start;
        mFinishMom = finish;
        mNumSchedCols = columns;
    }
    void SetWeekStart(Int mode, Int day) {
        mUseAppStartDay = false;
        mWeekMode = mode;
        mStartDayOfWeek = day;
    }
    void SetBotMirrorsTop(bool on) { mBotMirrorsTop = on; }
    void SetHdgHeights(Int top, Int bottom) {
        mHthTopHdgs = top;
        mHthBotHdgs = bottom;
    }
    void SetRestorePeriod(bool on) { mRestorePeriod = on; }
    void SetEditNotes(bool on) { mEditNotesFlag = on; }
    Int WrkDaysPerWeek() const { return mWrkDaysPerWeek; }
    Int WrkHoursPerDay() const { return mWrkHoursPerDay; }
    Int WrkDayFirst() const { return mWrkDayFirst; }
    Int WrkDayLast() const { return mWrkDayLast; }
    Int WrkDayStart() const { return mWrkDayStart; }
    Int WrkDayEnd() const { return mWrkDayEnd; }
    Int LowDayOffset() const { return mLowDayOffset; }

    Int mDfltHeight = 18;
    std::vector<Int> mHeights;
};

// A report over a new schedule document's activities file, every timeline column 20 pixels
// wide, laid out once.
struct ReportFixture {
    ReportFixture();
    ~ReportFixture();
    ZOV::RetainPointer<cVPlnDB> doc;
    cTestSRpt* report = nullptr;  // owned by the fixture
};

// A moment from a calendar date and a time of day.
rMoment At(int year, int month, int day, int hour = 0, int minute = 0);

// A live editor that logs every request, in order, as "name(args)".
class cRecordingSRE : public ISRE {
public:
    explicit cRecordingSRE(std::string name = "E") : mName(std::move(name)) {}

    bool SRE_Active() const override { return mActive; }
    void SRE_VDate(bool whole, bool redraw) override;
    void invalidate() override { Log("invalidate"); }
    void SRE_Inval_Lines() override { Log("SRE_Inval_Lines"); }
    void SRE_Inval_DateLines() override { Log("SRE_Inval_DateLines"); }
    void SRE_Inval_Top_Scales() override { Log("SRE_Inval_Top_Scales"); }
    void SRE_Inval_Bot_Scales() override { Log("SRE_Inval_Bot_Scales"); }
    void SRE_Inval_TopDisLNum(Long line) override;
    void SRE_VDate_HorizOff() override { Log("SRE_VDate_HorizOff"); }
    void SRE_VDate_VertOff(Long line) override;
    void SRE_Reset_ColOrigin(Long col) override;
    void SRE_Flag_Master_Info_Loaded(bool loaded) override;
    Long SRE_ColOrigin() const override { return mColOrigin; }
    void SRE_Set_ColOrigin(Long col) override;
    Long SRE_TopDisLNum() const override { return mTopLine; }
    void SRE_Set_TopDisLNum(Long line) override { mTopLine = line; }
    Long SRE_TopValue2() const override { return mTopValue2; }
    void SRE_Set_TopValue2(Long value) override { mTopValue2 = value; }

    // The calls so far, then forgotten.
    std::vector<std::string> Take();

    bool mActive = true;
    Long mColOrigin = 2;
    Long mTopLine = 1;
    Long mTopValue2 = 0;
    std::vector<std::string> mCalls;

private:
    void Log(const std::string& call) { mCalls.push_back(call); }
    std::string mName;
};
