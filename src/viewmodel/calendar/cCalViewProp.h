// The stored properties of a schedule document's calendar view and its printout: the shown
// range, cell sizes and fills, bar and label looks, label fields, text styles and print settings.
#pragma once

#include "core/cTypes.h"
#include "core/color/cZOVColor.h"
#include "core/obj/cObj.h"
#include "core/stream/rTInfo.h"

class cVPlnSRpt;
class cPrintObj;
class cCalViewHFoot;
class cVLT;
class cFontMap;

// What the properties ask of the calendar view they are attached to (the view implements it).
class ICalViewPropView {
public:
    virtual ~ICalViewPropView() = default;
    virtual void cancelMouseTracking() = 0;
    // Shows an advisory tip of the application (101: the calendar body was cut to fit).
    virtual void showAdvisoryTip(Int tip) = 0;
    // Lays the view out again from the properties.
    virtual void CalViewUtil_Calc_RowsCols(bool rebuildBars, bool redraw) = 0;
    // The view model of the view's schedule editor; null when none.
    virtual cVPlnSRpt* CalViewUtil_SchedSRpt() = 0;
};

class cCalViewProp : public cObj {
public:
    static constexpr Int kObjectType = 513;
    static constexpr UInt kClassVersion = 7;
    static constexpr Int kMinCellSize = 50;
    static constexpr Int kMaxCellSize = 4000;
    // The calendar body never grows beyond this many pixels either way.
    static constexpr Long kMaxBodySize = 28000;
    static constexpr Int kTipBodyCut = 101;

    // The box behind a bar label.
    struct rBarLblOpts {
        cZOVColor mFillColor;
        Int mFillPattern = 0;
        Bool mWhiteFill = 0;
        Int mCornerRadius = 0;
        // 0 no border; 65535 (stored as -1) the thinnest line.
        Int mBorderWidth = 0;
        Int mShadowOffset = 0;
        cZOVColor mBorderColor;
        cZOVColor mShadowColor;
    };

    // All defaults; the range is the current month. With a view model a calendar header and
    // footer is made for it.
    explicit cCalViewProp(cVPlnSRpt* srpt = nullptr);
    cCalViewProp(const cCalViewProp&) = delete;
    cCalViewProp& operator=(const cCalViewProp&) = delete;
    ~cCalViewProp() override;

    Int ObjectType() const override { return kObjectType; }
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;
    // Copies (Clone) are made for the same view model and are attached to no view.
    cObj* NewSameClassObject() const override { return new cCalViewProp(mSRpt); }

    cVPlnSRpt* SchedSRpt() const { return mSRpt; }
    ICalViewPropView* CalViewProp_View() const { return mView; }
    // Set and cleared by the calendar view; not owned.
    void CalViewProp_Set_View(ICalViewPropView* view) { mView = view; }

    // The shown range, row height and column width; each resizes the body when it changes.
    void SetRange(Long start, Long finish);
    void SetRowHeight(Int height);
    void SetColumnWidth(Int width);
    // Week rows of the range, weeks starting on the application's first day of the week.
    Long RowCount() const;
    // Clamps the height to 50..4000 and the finish to the start; with a view attached, cuts the
    // range to the whole weeks that fit the body (tip 101) and lays the view out again.
    void ResizeCalendarBodyHeight(Long start, Long finish, Int height);
    void ResizeCalendarBodyWidth(Int width, Int columns);

    // Label fields: (file, field) pairs; a file or field of 0 is never found.
    void CalViewProp_Add_LblFld(Long file, Long field);
    bool CalViewProp_Using_LblFld(Long file, Long field, Long* line) const;
    void CalViewProp_Remove_LblFld(Long file, Long field);
    Long CalViewProp_Num_LblFlds() const;
    // Line 1 .. count; false outside.
    bool CalViewProp_Get_LblFld(Long line, Long* file, Long* field) const;

    // After the document is read: the general styles name a bar style and a milestone style.
    void CalViewProp_Validate_GenBarStyles();
    // A bar style was deleted: in mode 2 a general style that was it falls back to mode 1.
    void VPlnCalViewProp_VDate_For_BarDelete(UInt styleID);
    // Mode 1: font-map ids to font numbers (one use less each when counting); mode 2 back.
    void CalViewProp_VDate_Fontmap(Int mode, bool countUses);
    // A new empty calendar header and footer in place of the one held (none without a view model).
    void VPlnCalViewHeadFooterDelete();
    // Copies this object into target through a memory stream; target, or null for null.
    cCalViewProp* CalViewProp_Duplicate(cCalViewProp* target) const;
    // The fields that class version 7 added, at their defaults.
    void CalViewProp_Init_Ver_90_Added_Properties();

    UInt CalViewProp_Version() const { return mVersion; }
    cPrintObj* CalViewProp_PrintObj() const { return mPrintObj; }
    cCalViewHFoot* CalViewProp_HeadFoot() const { return mHeadFoot; }
    // Takes the header and footer; the one held before is released with release, else left to
    // whoever holds it.
    void CalViewProp_Set_HeadFoot(cCalViewHFoot* headFoot, bool release);
    cFontMap* CalViewProp_FontMap() const { return mFontMap; }

    UInt mVersion = 0;
    Long mRangeStart = 0;
    Long mRangeFinish = 0;
    // The range before bars were first hidden through the calendar; not stored.
    Long mSavedRangeStart = NilL;
    Long mSavedRangeFinish = NilL;
    // Not stored.
    Int mColumnCount = 7;
    // 1 each bar its own style; 2 the general bar and milestone styles.
    Int mBarStyleMode = 1;
    Int mBarHeight = 15;
    Int mArrowSize = 15;
    Int mMilestoneSize = 15;
    UInt mGeneralBarStyleID = 0;
    UInt mGeneralMilestoneStyleID = 0;
    Bool mShowArrows = 0;
    Int mColumnWidth = 132;
    Int mRowHeight = 132;
    Int mTitleHeight = 30;
    Int mDayNameHeight = 30;
    cZOVColor mGridColor;
    // -1 the thinnest line the device draws.
    Int mGridLineWidth = -1;
    cZOVColor mDayColor;
    Int mDayPattern = 1;
    Bool mShowOutsideRange = 1;
    cZOVColor mOutsideRangeColor;
    Int mOutsideRangePattern = 1;
    Bool mShowNonWorkDays = 1;
    cZOVColor mNonWorkColor;
    Int mNonWorkPattern = 145;
    Bool mShowTitle = 1;
    rBarLblOpts mLabelOptions;
    // 1 the shown range, 2 the named range mPrintRangeID, 3 mPrintStart to mPrintFinish.
    Int mPrintRange = 1;
    Long mPrintRangeID = 0;
    // 1 one page, 2 the rows that fit a page, 3 a month a page.
    Int mPageLayout = 2;
    // Top, left, bottom, right in hundredths of an inch.
    Double mMargins[4] = {50.0, 50.0, 50.0, 50.0};
    Int mPageVAlign = 0;
    Int mPageHAlign = 0;
    Long mPrintStart = NilL;
    Long mPrintFinish = NilL;
    rTInfo mTitleStyle;
    rTInfo mDayNameStyle;
    rTInfo mDayNumberStyle;
    rTInfo mLabelStyle;
    rTInfo mMonthStartStyle;
    Bool mSpareFlag = 0;
    Bool mShowToday = 1;
    cZOVColor mTodayColor;
    Int mTodayPattern = 145;
    Bool mShowDayNumberBand = 1;
    cZOVColor mDayNumberBandColor;
    Int mDayNumberBandPattern = 0;
    Bool mShowMonthLines = 1;
    cZOVColor mMonthLineColor;
    Int mMonthLineWidth = 1;
    Int mDayCellLayout = 1;
    Int mTitleDateType = 6;
    Int mTitleDateForm = 5;
    Bool mTitleShowsFinish = 0;
    Bool mWholeDayBars = 1;
    Bool mWrapLabels = 1;
    Bool mShowSummaryBars = 0;

private:
    void SetDefaultStyles();
    Int ReadFields(cRWBf* stream);

    ICalViewPropView* mView = nullptr;
    cVPlnSRpt* mSRpt = nullptr;
    cPrintObj* mPrintObj = nullptr;
    cCalViewHFoot* mHeadFoot = nullptr;
    // 8-byte lines: Long field id, then Long file id.
    cVLT* mLabelFields = nullptr;
    cFontMap* mFontMap = nullptr;
};
