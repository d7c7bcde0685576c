/*
 * Walks a report's time scale line from left to right, one period per cell, and either hands the
 * cells to a callback or draws labels in them. Iterator_Init rounds the first moment and sets the
 * left edge; Iterator_Next then finds the right edge, Iterator_Do uses the finished cell, and
 * Iterator_Continue opens the next one or stops at the clip. Iterator_Next may move mMoment on to
 * the following cell, so the drawing walk makes its label before that step.
 */
#include "viewmodel/scale/ScaleLineItr.h"

#include <algorithm>
#include <cstdlib>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/scale/cScale.h"

namespace {

Int ClampI(int64_t v) { return Int(std::clamp<int64_t>(v, NilI, MaxI)); }

Long ClampL(int64_t v) { return Long(std::clamp<int64_t>(v, -MaxL, MaxL)); }

}  // namespace

c_ScaleLineItr::c_ScaleLineItr(cSRpt* report, Int line, Int kind, const Rect& cell, const Rect& clip,
                               Long first, Int fiscalMonth)
    : mLine(line), mSRpt(report), mKind(kind), mCell(cell), mClip(clip), mFirstCol(first),
      mFiscalMonth(fiscalMonth >= 1 && fiscalMonth <= 12 ? fiscalMonth : Int(1)) {}

bool c_ScaleLineItr::CountsTimelineUnit() const { return mKind == mSRpt->SRpt_SchedUnits(); }

bool c_ScaleLineItr::Iterator_Init() {
    // A kind outside the table has no period to step by: its walk would never reach the right edge.
    if (!mSRpt || mKind < kScaleKindHours || mKind > kScaleKindFiscalYears) return false;
    mColWth = mSRpt->SRpt_Sched_ColWth();
    // With a width of 0 the right edge of a fixed-width line would stand still and the walk would
    // not end.
    if (mColWth < 1) {
        W_BUG("c_ScaleLineItr::Iterator_Init - column width brought to 1 from", 1, mColWth);
        mColWth = 1;
    }
    mOrigin = mCell.left;
    // Neighbouring cells share a border pixel, hence the 1: with origin 100 and width 20 the right
    // edges run 121, 141 and the second cell starts at 120.
    mCell.right = ClampI(int64_t(mOrigin) + 1);
    mMoment = mSRpt->SRpt_Moment_From_ColNum(mFirstCol);
    if (mMoment.isEmpty()) return false;
    Int period = 1;
    // Rounding comes before the left edge is computed, and AdvanceMoment relies on it: adding a
    // month's length reaches the start of the next month only from the start of this one.
    mSRpt->SRpt_Round_Moment(mKind, &mMoment, false, mFiscalMonth, &period);
    if (mKind == kScaleKindFiscalQuarters || mKind == kScaleKindFiscalYears) mPeriod = period;
    mCell.left = ClampI(int64_t(mOrigin) + mSRpt->SRpt_xCoord_From_Moment(mFirstCol, mMoment));
    if (mKind == kScaleKindHours) {
        if (mSRpt->SRpt_Skips_NonWrk()) {
            mDayStart = mSRpt->mWrkDayStart;
            mDayEnd = mSRpt->mWrkDayEnd;
        } else {
            mDayStart = 0;
            mDayEnd = 1440;
        }
    }
    if (mKind == kScaleKindQuarters) {
        mPeriod = cDateTime::DateTime_Quarter_From_DayNum(1, mMoment.day);
        return true;
    }
    if (mKind == kScaleKindHours || mKind == kScaleKindDays)
        mNextNonWrkDay = mSRpt->SRpt_Next_NonWrk_DayNum(mMoment.day);
    return true;
}

// Moves to the next day and, if that is the cached non-working day, jumps over the week's break.
// With five work days and day 11 cached, day 10 goes to 11 and then to 13.
void c_ScaleLineItr::NextWorkDay(Long* day) {
    ++*day;
    if (*day > mNextNonWrkDay) mNextNonWrkDay = mSRpt->SRpt_Next_NonWrk_DayNum(*day);
    if (*day == mNextNonWrkDay) {
        *day += 7 - std::clamp<Int>(mSRpt->mWrkDaysPerWeek, 1, 7);
        mNextNonWrkDay = mSRpt->SRpt_Next_NonWrk_DayNum(*day);
    }
}

void c_ScaleLineItr::AdvanceMoment() {
    switch (mKind) {
    case kScaleKindHours:
        mMoment.minute = Int(mMoment.minute + 60);
        // With a day from 480 to 1020, minute 960 steps to 1020, which is already the end, so the
        // walk goes on at 480 on the next work day.
        if (mMoment.minute >= mDayEnd) {
            NextWorkDay(&mMoment.day);
            mMoment.minute = mDayStart;
        }
        break;
    case kScaleKindDays:
        NextWorkDay(&mMoment.day);
        break;
    case kScaleKindWeeks:
        mMoment.day += 7;
        break;
    case kScaleKindMonths:
        mMoment.day += cDateTime::DateTime_DayNum_Num_Days_In_Month(mMoment.day);
        break;
    case kScaleKindYears:
        mMoment.day += cDateTime::DateTime_DayNum_Num_Days_In_Year(mMoment.day);
        break;
    case kScaleKindQuarters:
        mMoment.day += cDateTime::DateTime_DayNum_Num_Days_In_Quarter(1, mMoment.day);
        mPeriod = Int(mPeriod % 4 + 1);
        break;
    case kScaleKindFiscalQuarters:
        mMoment.day += cDateTime::DateTime_DayNum_Num_Days_In_Quarter(mFiscalMonth, mMoment.day);
        mPeriod = Int(mPeriod % 4 + 1);
        break;
    case kScaleKindFiscalYears: {
        const Int year = cDateTime::DateTime_Year_From_DayNum(mMoment.day);
        mMoment.day = cDateTime::DateTime_DayNum_From_Date(mFiscalMonth, 1, Int(year + 1));
        mPeriod = Int(mPeriod + 1);
        break;
    }
    default:
        break;
    }
}

bool c_ScaleLineItr::Iterator_Next() {
    const bool own = CountsTimelineUnit();
    // A line in the report's own scheduling unit gets its right edge by adding the column width,
    // so the moment is stepped only if mAdvanceOnMaster is set.
    if (own) {
        mCell.right = ClampI(int64_t(mCell.right) + mColWth);
        if (!mAdvanceOnMaster) return true;
    }
    const rMoment before = mMoment;
    AdvanceMoment();
    // A walk whose moment stands still would never reach the right edge.
    if (mMoment == before) return false;
    if (own) return true;
    // Measured from the origin to the start of the next period, not added to the previous edge;
    // the last 1 is the shared border pixel.
    mCell.right = ClampI(int64_t(mOrigin) + mSRpt->SRpt_xCoord_From_Moment(mFirstCol, mMoment) + 1);
    return true;
}

bool c_ScaleLineItr::Iterator_Continue() {
    if (mCell.right >= mClip.right) return false;
    mCell.left = Int(mCell.right - 1);
    return true;
}

bool c_ScaleLineItr::Iterator_Do() {
    W_BUG("c_ScaleLineItr::Iterator_Do - ", 4, mCell.left, mCell.top, mCell.right, mCell.bottom);
    return true;
}

c_SRptSLineItr::c_SRptSLineItr(cSRpt* report, cScale* scale, Int line, Int kind, const Rect& cell,
                               const Rect& clip, Long first, Int fiscalMonth, tScaleCellProc fn, char* data)
    : c_ScaleLineItr(report, line, kind, cell, clip, first, fiscalMonth), mScale(scale), mFn(fn),
      mData(data) {}

bool c_SRptSLineItr::Iterator_Do() {
    if (mFn) mFn(mScale, mLine, mCell, mClip, mData);
    return true;
}

namespace {

Int LineKind(cScale* scale, Int line) {
    const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr;
    return l ? l->mKind : NilI;
}

// Only fiscal lines with date labels use a fiscal month of their own; the rest get 1.
Int LineFiscalMonth(cScale* scale, Int line) {
    const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr;
    if (!l || l->mGeneric) return 1;
    return l->mKind == kScaleKindFiscalQuarters || l->mKind == kScaleKindFiscalYears ? l->mDisp.fiscalMonth
                                                                                     : Int(1);
}

}  // namespace

c_SRptDrawSLineItr::c_SRptDrawSLineItr(ZOV::DrawingContext& dc, cSRpt* report, cScale* scale, Int line,
                                       const Rect& cell, const Rect& clip, Long first, bool clipLabels)
    : c_ScaleLineItr(report, line, LineKind(scale, line), cell, clip, first, LineFiscalMonth(scale, line)),
      mDC(dc), mScale(scale), mClipLabels(clipLabels) {
    // Labels are made from mMoment, so it has to move even where the cell width is fixed.
    mAdvanceOnMaster = true;
    // A copy, so the clock and date order that MakeLabel writes do not reach the scale's own line.
    if (const rScaleLine* l = scale ? scale->Scale_LinePtr(line) : nullptr) mScaleLine = *l;
}

// Finds the label of column n, counted from 1, without stepping through the earlier ones. Start 1,
// step 2, end 5, restart 1 gives 1, 3, 5, 1, 3: for n = 5, k is 3 and m is 2, so the label is (1 %
// 3) * 2 + 1 = 3.
void c_SRptDrawSLineItr::Generic_First_Label(const rGenericDisp& g, Long n, Long* label, bool* counting) {
    const int64_t s = g.start, d = g.step, e = g.end, r = g.restart;
    *counting = true;
    // An end that lies behind the start is ignored: start 10, step 1, end 5 simply counts 10, 11,
    // 12.
    if (e != NilI && std::llabs(e - s) >= std::llabs(d) && std::llabs(e - s - d) > std::llabs(e - s))
        *counting = false;
    if (d == 0 || e == NilI || !*counting) {
        *label = ClampL(s + d * (int64_t(n) - 1));
        return;
    }
    const int64_t k = std::llabs((e - s) / d) + 1;
    if (n <= k) {
        *label = ClampL(((int64_t(n) - 1) % k) * d + s);
        return;
    }
    const int64_t m = int64_t(n) - k;
    // A restart at or past the end leaves no further pass, so the labels run on: start 1, step 1,
    // end 3, restart 10 gives 1, 2, 3, 10, 11.
    if ((d >= 0 && r >= e) || (d < 0 && r <= e)) {
        *label = ClampL(r + d * (m - 1));
        *counting = false;
        return;
    }
    *label = ClampL(((m - 1) % (std::llabs((e - r) / d) + 1)) * d + r);
}

// Continues the series that Generic_First_Label begins, so both must switch counting off under the
// same condition on the restart.
void c_SRptDrawSLineItr::Generic_Next_Label(const rGenericDisp& g, Long* label, bool* counting) {
    const Long d = g.step, e = g.end;
    *label = ClampL(int64_t(*label) + d);
    if (!*counting || e == NilI) return;
    if ((d < 0 && *label < e) || (d >= 0 && *label > e)) {
        *label = g.restart;
        *counting = d < 0 ? g.restart > e : g.restart < e;
    }
}

void c_SRptDrawSLineItr::VDate_WeekLabel() {
    if (mScaleLine.mDisp.weekNumbers) {
        mWeekLabel = cDateTime::DateTime_WeekNum_From_DayNum(mMoment.day, mSRpt->SRpt_WeekStartDay());
    } else {
        mWeekLabel = mMoment.day + (mSRpt->mWeekMode == 2 ? 6 : 0);
    }
}

bool c_SRptDrawSLineItr::Iterator_Init() {
    if (!mScale || !mScale->Scale_LinePtr(mLine)) return false;
    if (!c_ScaleLineItr::Iterator_Init()) return false;
    mCounting = true;
    const bool own = CountsTimelineUnit();
    if (mScaleLine.mGeneric) {
        const Long n =
            own ? mFirstCol : mSRpt->SRpt_UnitNum_From_Unit_Mom(mKind, mMoment, false, mFiscalMonth);
        Generic_First_Label(mScaleLine.mDisp.generic, n, &mGenericLabel, &mCounting);
    }
    if (mKind == kScaleKindWeeks && !mScaleLine.mGeneric) VDate_WeekLabel();
    mDC.setFontInfo(mScaleLine.mTInfo);
    // Cells of equal width need one fit test, made here; lines with varying cells are measured in
    // Iterator_Do.
    mLabelsFit = own ? cScale::Scale_VDate_Display_For_UseWth(mDC, mScaleLine, Int(mColWth - 2)) : true;
    return true;
}

void c_SRptDrawSLineItr::MakeLabel() {
    rScaleDisp& d = mScaleLine.mDisp;
    if (mScaleLine.mGeneric) {
        GENERICSTR_FROM_GEN_STL(mGenericLabel, d.generic, &mLabel);
        // The number moves on as soon as its text is made, so MakeLabel may run only once per
        // cell.
        Generic_Next_Label(d.generic, &mGenericLabel, &mCounting);
        return;
    }
    switch (mKind) {
    case kScaleKindHours:
        d.time.clock = cDateTime::mTimeStl.clock;
        cDateTime::DateTime_TimeStr_From_MinNum_TimeStl(mMoment.minute, d.time, &mLabel);
        break;
    case kScaleKindDays:
    case kScaleKindMonths:
    case kScaleKindYears:
        d.date.order = cDateTime::mOrder;
        cDateTime::DateTime_DateStr_From_DayNum_DateStl(mMoment.day, d.date, &mLabel);
        break;
    case kScaleKindWeeks:
        if (d.weekNumbers) {
            cDateTime::DateTime_WeekNumStr_From_WeekNum_Stl(Int(mWeekLabel), mMoment.day, d.date, &mLabel);
        } else {
            d.date.order = cDateTime::mOrder;
            cDateTime::DateTime_DateStr_From_DayNum_DateStl(mWeekLabel, d.date, &mLabel);
        }
        break;
    case kScaleKindQuarters:
        cDateTime::DateTime_QuarterStr_From_QrtNum_Stl(mPeriod, d.quarter, &mLabel);
        break;
    case kScaleKindFiscalQuarters:
        // With fiscal month 4, quarter 2 gives 2 * 3 + 4 - 3 = 7, the month in which it starts.
        cDateTime::DateTime_FiscalQuarterStr_From_QrtNum_Stl(Int(mPeriod * 3 + mFiscalMonth - 3), mPeriod,
                                                             d.quarter, &mLabel);
        break;
    case kScaleKindFiscalYears:
        cDateTime::DateTime_FiscalYearStr_From_Year_Stl(mPeriod, d.fiscalYear, &mLabel);
        break;
    default:
        mLabel.Str_Cpy();
        break;
    }
}

bool c_SRptDrawSLineItr::Iterator_Next() {
    MakeLabel();
    const bool more = c_ScaleLineItr::Iterator_Next();
    if (mKind == kScaleKindWeeks && !mScaleLine.mGeneric) {
        // Week numbers start again with the year and so are worked out afresh; dates just move
        // seven days.
        if (mScaleLine.mDisp.weekNumbers)
            VDate_WeekLabel();
        else
            mWeekLabel += 7;
    }
    return more;
}

bool c_SRptDrawSLineItr::Iterator_Do() {
    mDC.setFontInfo(mScaleLine.mTInfo);
    if (CountsTimelineUnit()) {
        ZOV::TextLayoutManager::StateSaver saved(mDC);
        // Labels that do not fit are cut one pixel inside the visible cell here, not left out.
        if (!mLabelsFit) {
            Rect c = mCell;
            c.left = std::max(c.left, mClip.left);
            c.right = std::min(c.right, mClip.right);
            INSET_RECT(&c, 1, 1);
            mDC.clipToRectangle(ZOV::Rectangle(c));
        }
        mDC.drawStringLine(mLabel, ZOV::Rectangle(mCell));
        return true;
    }
    Rect c = mCell;
    if (mClipLabels) {
        c.left = std::max(c.left, mClip.left);
        c.right = std::min(c.right, mClip.right);
    }
    // On these lines a label that is too wide is left out: a cell from 100 to 150 takes only text
    // narrower than 46.
    if (float(c.right - c.left - 4) > mDC.stringLineWidth(mLabel, 0, 0xFFFFFFFF))
        mDC.drawStringLine(mLabel, ZOV::Rectangle(c));
    return true;
}
