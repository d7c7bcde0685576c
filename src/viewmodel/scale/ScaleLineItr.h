// The walk over the cells of one scale line across the visible timeline: one cell per period
// of the line's kind, with the base walk, the callback walk of the editors' hit tests and the
// walk that labels and draws the cells.
#pragma once

#include "core/cTypes.h"
#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/text/cStr.h"
#include "viewmodel/scale/ScaleWalk.h"
#include "viewmodel/scale/rScaleLine.h"

class cSRpt;
class cScale;
namespace ZOV {
class DrawingContext;
}

class c_ScaleLineItr : public c_Iterator {
public:
    // cell: the band, whose left edge is the x origin of the first column; clip: what is shown.
    c_ScaleLineItr(cSRpt* report, Int line, Int kind, const Rect& cell, const Rect& clip, Long first,
                   Int fiscalMonth);

    // False (no cells) while the timeline is hidden or for a kind outside 1 to 8.
    bool Iterator_Init() override;
    bool Iterator_Next() override;
    bool Iterator_Do() override;
    bool Iterator_Continue() override;

    const Rect& cell() const { return mCell; }
    const rMoment& moment() const { return mMoment; }

protected:
    bool CountsTimelineUnit() const;
    void AdvanceMoment();
    void NextWorkDay(Long* day);

    Int mLine;
    cSRpt* mSRpt;
    Int mKind;
    Rect mCell;
    Rect mClip;
    Long mFirstCol;
    // Whether moments advance on the line that counts the timeline's own unit.
    bool mAdvanceOnMaster = false;
    Int mOrigin = 0;
    rMoment mMoment;
    Int mDayStart = 0;
    Int mDayEnd = 1440;
    Long mNextNonWrkDay = MaxL;
    Int mFiscalMonth = 1;
    // Quarter or fiscal quarter 1 to 4, or the fiscal year.
    Int mPeriod = 1;
    Int mColWth = 1;
};

// The cells of a line handed to a callback.
class c_SRptSLineItr : public c_ScaleLineItr {
public:
    c_SRptSLineItr(cSRpt* report, cScale* scale, Int line, Int kind, const Rect& cell, const Rect& clip,
                   Long first, Int fiscalMonth, tScaleCellProc fn, char* data);
    bool Iterator_Do() override;

private:
    cScale* mScale;
    tScaleCellProc mFn;
    char* mData;
};

// The cells of a line labelled and drawn.
class c_SRptDrawSLineItr : public c_ScaleLineItr {
public:
    c_SRptDrawSLineItr(ZOV::DrawingContext& dc, cSRpt* report, cScale* scale, Int line, const Rect& cell,
                       const Rect& clip, Long first, bool clipLabels);
    bool Iterator_Init() override;
    bool Iterator_Next() override;
    bool Iterator_Do() override;

    // The generic label of period n, and whether counting toward the end goes on.
    static void Generic_First_Label(const rGenericDisp& disp, Long n, Long* label, bool* counting);
    // Moves a generic label one step on, restarting past the end.
    static void Generic_Next_Label(const rGenericDisp& disp, Long* label, bool* counting);

    const cStr& label() const { return mLabel; }
    bool labelsFit() const { return mLabelsFit; }

private:
    void MakeLabel();
    void VDate_WeekLabel();

    ZOV::DrawingContext& mDC;
    cScale* mScale;
    bool mClipLabels;
    rScaleLine mScaleLine;
    Long mGenericLabel = 0;
    bool mCounting = true;
    bool mLabelsFit = true;
    // Day number of the week's label day, or its week number.
    Long mWeekLabel = 0;
    cStr mLabel;
};
