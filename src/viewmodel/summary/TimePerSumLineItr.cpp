/*
 * Draws one sum of a time-period summary row across the visible periods. Initialising the walk
 * finds the value number of the first period, and each step then draws one cell and moves to the
 * next value. Bars and lines get their heights from a shared scaling method, which measures the
 * row's maximum once per walk and keeps it. The row's value font must be set before that method
 * runs, because it reserves room for labels in the current font.
 */
#include "viewmodel/summary/TimePerSumLineItr.h"

#include <algorithm>
#include <cmath>

#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

bool TimePerSumLineItrIsNil(Double d) { return d == NilD || IS_NilD(d); }

ZOV::HorizontalAlignment TimePerSumLineItrHAlign(Int h) {
    return h < 0 ? ZOV::kAlignLeft : (h == 0 ? ZOV::kAlignCenter : ZOV::kAlignRight);
}

ZOV::Point2D At(Long x, Long y) { return ZOV::Point2D(float(x), float(y)); }

}  // namespace

c_TimePerSumLineItr::c_TimePerSumLineItr(ZOV::DrawingContext& dc, cTimePeriodSummary* summary,
                                         cTimePerSumRow* row, Long sumNum, const Rect& band, const Rect& clip,
                                         Long first)
    : c_ScaleLineItr(summary ? summary->TimePerSum_SRpt() : nullptr, 0, row ? row->mUnit : Int(0), band, clip,
                     first, row ? row->mFiscalMonth : Int(1)),
      mDC(dc), mSummary(summary), mRow(row), mSRE(summary ? summary->TimePerSum_SRE() : nullptr),
      mSumNum(sumNum) {}

bool c_TimePerSumLineItr::Iterator_Init() {
    if (!mRow || !c_ScaleLineItr::Iterator_Init()) return false;
    // Forces the maximum to be measured again, so a repeated walk follows changed values.
    mHaveMaximum = false;
    // When the row counts in the report's own units, its values are numbered like the timeline
    // columns. Otherwise the first period's moment is converted to a unit number.
    if (mRow->mUnit == mSRpt->SRpt_SchedUnits())
        mValueNum = mFirstCol;
    else
        mValueNum = mSRpt->SRpt_UnitNum_From_Unit_Mom(mRow->mUnit, mMoment, false, mRow->mFiscalMonth);
    return true;
}

// With a band from 0 to 40, no labels or negatives and a maximum of 80, the value 20 scales to 10
// pixels: y is 30 and the bar runs from 30 to 41. A negative value in the row halves the height
// and puts the zero line in the middle, so the same value reaches 15 there and -20 gives a bar
// from 20 to 25.
Int c_TimePerSumLineItr::TimePerSumLineItr_RectOffset(const cTimePerSumSum& sum, const Rect& p, Long i,
                                                      bool* exists, Int* baseline, Rect* bar) {
    if (!mHaveMaximum) {
        mMaximum = mRow->TimePerSumRow_Get_MaxDouble(&mValueCount, &mHasNegatives);
        mHaveMaximum = true;
    }
    Long h = p.bottom - p.top;
    Long base = p.bottom;
    if (mHasNegatives) {
        h /= 2;
        base = p.bottom - h;
    }
    // Labels need room beyond the bar: the outline width, kept in hundredths, plus one line of the
    // current font.
    if (mRow->TimePerSumRow_Labeled_Sums()) {
        float ascent = 0, descent = 0;
        h -= sum.mLineWidth / 100 + Long(mDC.heightForCurrentFont(&ascent, &descent));
    }
    const bool there = i >= 1 && i <= mValueCount;
    if (exists) *exists = there;
    if (baseline) *baseline = Int(base);
    if (bar) *bar = Rect{NilI, p.left, NilI, p.right};
    if (!there) return NilI;
    Double v = sum.TimePerSumSum_Get_Double(i);
    if (TimePerSumLineItrIsNil(v) || !std::isfinite(v)) v = 0;
    // A scale that cannot divide draws the value at the baseline.
    const Double scaled = mMaximum > 0 && std::isfinite(mMaximum) ? v / mMaximum * Double(h) : 0.0;
    // Clamped before the cast, since converting a floating value beyond the integer's range is
    // undefined.
    const Long d = Long(std::clamp(scaled, -Double(MaxI), Double(MaxI)));
    const Int y = Int(std::clamp<Long>(base - d, -MaxI, MaxI));
    if (bar && v != 0) {
        // A positive value that scales to less than one pixel goes to the else branch and gives a
        // bar without height.
        if (d >= 1) {
            bar->top = y;
            bar->bottom = Int(base + 1);
        } else {
            bar->top = Int(base);
            bar->bottom = y;
        }
    }
    return y;
}

bool c_TimePerSumLineItr::Iterator_Do() {
    const Rect p = mCell;
    // Advanced before the missing-sum exit so that values stay in step with periods; the drawing
    // methods therefore use mValueNum - 1.
    const Long i = mValueNum++;
    cTimePerSumSum* sum = mRow->TimePerSumRow_Sum(mSumNum);
    if (!sum) return true;
    ZOV::TextLayoutManager::StateSaver saved(mDC);
    mDC.resetBrushState();
    Rect c = mClip;
    INSET_RECT(&c, 1, 1);
    mDC.clipToRectangle(ZOV::Rectangle(c));
    if (mSRE) mSRE->setDrawingContextForGridlineDrawing(mDC);
    mDC.setFontInfo(mRow->mValueTInfo);
    // The right gridline belongs to the period, not to a sum, so only the walk of the first sum
    // draws it.
    if (mSumNum == 1) mDC.strokeLine(At(p.right - 1, p.top), At(p.right - 1, p.bottom - 1));
    Rect shown{0, 0, 0, 0};
    SECT_RECT(p, mClip, &shown);
    INSET_RECT(&shown, 1, 1);
    switch (sum->mDisplay) {
    case 0: {
        mDC.clipToRectangle(ZOV::Rectangle(p));
        cStr text;
        sum->TimePerSumSum_Get_Str(i, &text);
        mDC.drawStringLine(text, ZOV::Rectangle(shown));
        break;
    }
    case 1:
    case 3:
        DrawBars(*sum, p, shown);
        break;
    case 2:
    case 4:
        DrawLine(*sum, p);
        break;
    default:
        break;
    }
    return true;
}

void c_TimePerSumLineItr::DrawBars(const cTimePerSumSum& sum, const Rect& p, const Rect& shown) {
    bool exists = false;
    Int base = p.bottom;
    Rect bar{NilI, p.left, NilI, p.right};
    const Int y = TimePerSumLineItr_RectOffset(sum, p, mValueNum - 1, &exists, &base, &bar);
    // A value of 0 exists but has no bar; its label is still placed from y.
    const bool hasBar = exists && bar.top != NilI;
    if (hasBar) {
        ZOV::TextLayoutManager::StateSaver saved(mDC);
        Rect f = bar;
        INSET_RECT(&f, 1, 1);
        mDC.setLegacyColor(sum.mFillColor, 1.0f);
        mDC.setFillLegacyPattern(sum.mPattern);
        mDC.fillRectangle(ZOV::Rectangle(f));
    }
    // The base leaves the bottom edge when the row has negatives, and then the zero line is drawn.
    if (base != p.bottom) mDC.strokeLine(At(p.right - 1, base), At(p.left - 1, base));
    if (hasBar && sum.mLineWidth > 0) {
        ZOV::TextLayoutManager::StateSaver saved(mDC);
        mDC.setLegacyColor(sum.mOutlineColor, 1.0f);
        mDC.setLineWidth(float(sum.mLineWidth) / 100.0f);
        mDC.strokeRectangle(ZOV::Rectangle(bar));
    }
    if (sum.mDisplay != 3 || !exists) return;
    const Long i = mValueNum - 1;
    Double v = sum.TimePerSumSum_Get_Double(i);
    if (TimePerSumLineItrIsNil(v)) v = 0;
    cStr text;
    sum.TimePerSumSum_Get_Str(i, &text);
    Rect t = shown;
    ZOV::VerticalAlignment vAlign;
    // Labels stand outside the bar: above its top for 0 and up, 2 pixels below its bottom for
    // negatives.
    if (v >= 0) {
        t.bottom = hasBar ? (bar.top > p.bottom ? p.bottom : bar.top) : y;
        vAlign = ZOV::kAlignBottom;
    } else {
        t.top = Int((hasBar ? (bar.bottom < p.top ? p.top : bar.bottom) : y) + 2);
        vAlign = ZOV::kAlignTop;
    }
    mDC.drawStringLineWithAlignment(text, ZOV::Rectangle(t),
                                    TimePerSumLineItrHAlign(mRow->mValueTInfo.hAlign), vAlign);
}

void c_TimePerSumLineItr::DrawLine(const cTimePerSumSum& sum, const Rect& p) {
    const Long i = mValueNum - 1;
    bool here = false, before = false, after = false;
    Int base = p.bottom;
    const Int y = TimePerSumLineItr_RectOffset(sum, p, i, &here, &base, nullptr);
    const Int y0 = i > 1 ? TimePerSumLineItr_RectOffset(sum, p, i - 1, &before, nullptr, nullptr) : Int(NilI);
    const Int y2 = TimePerSumLineItr_RectOffset(sum, p, i + 1, &after, nullptr, nullptr);
    // Points sit in the middle of their periods, taken to be equally wide. With a period from 100
    // to 120, the line comes from 90, passes 110 and goes on to 129; clipping keeps the part
    // inside this period, and the neighbours draw the rest.
    const Long half = (p.right - p.left) / 2;
    const float width = float(sum.mLineWidth) / 100.0f;
    if (here) {
        ZOV::TextLayoutManager::StateSaver saved(mDC);
        Rect c = p;
        INSET_RECT(&c, 1, 1);
        mDC.clipToRectangle(ZOV::Rectangle(c));
        mDC.setLegacyColor(sum.mFillColor, 1.0f);
        mDC.setLineWidth(width);
        if (i != 1 && before) mDC.strokeLine(At(p.left - half, y0), At(p.left + half, y));
        if (after) mDC.strokeLine(At(p.left + half, y), At(p.right - 1 + half, y2));
    }
    if (base != p.bottom) mDC.strokeLine(At(p.right - 1, base), At(p.left - 1, base));
    if (sum.mDisplay != 4 || !here) return;
    cStr text;
    sum.TimePerSumSum_Get_Str(i, &text);
    const ZOV::Point2D o = mDC.stringLineOriginWithAlignment(
        text, ZOV::Rectangle(p), TimePerSumLineItrHAlign(mRow->mValueTInfo.hAlign), ZOV::kAlignTop);
    mDC.drawStringLineAtCoordinates(text, o.x(), float(y) - width - 2.0f);
}
