#include "viewmodel/calendar/cCalViewProp.h"

#include <algorithm>
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kLblFldLine = 8;
// The most label fields a record may hold.
constexpr Long kMaxLabelFields = MaxUI;
constexpr Long kDfltLblFile = 4;
constexpr Long kDfltLblField = 17;

cZOVColor Rgb8(UInt r, UInt g, UInt b) { return cZOVColor(r, g, b, false); }

rTInfo Style(Int size, cZOVColor color, Int hAlign) {
    rTInfo t;
    t.font = 0;
    t.size = size;
    t.style = 0;
    t.vAlign = 1;
    t.hAlign = hAlign;
    t.lineSpacing = 0;
    t.color = color;
    return t;
}

// A failure the stream did not record itself is recorded, so that the caller learns of it.
Int Fail(cRWBf* s, Int err) {
    if (err == 0) err = RWBf_Err_BadCount;
    if (s->RWBf_Last_Err() == 0) s->RWBf_Set_Last_Err(err);
    return err;
}

// Reads a record into an object the caller keeps, whatever the outcome.
Int GetInto(cRWBf* s, cObj* obj) {
    obj->retain();
    if (!s->RWBf_Get_Obj(obj)) return Fail(s, s->RWBf_Last_Err());
    obj->release();
    return 0;
}

// The week start of a day by the application's first day of the week.
Long WeekStart(Long day) { return cDateTime::DateTime_Week_Start_DayNum(cDateTime::mStartDayOfWeek, day); }

Long WeekRows(Long start, Long finish) {
    const Long rows = (WeekStart(finish) - WeekStart(start)) / 7 + 1;
    return rows < 1 ? 0 : rows;
}

Int ClampCell(Int v) { return std::max(cCalViewProp::kMinCellSize, std::min(v, cCalViewProp::kMaxCellSize)); }

bool IsMilestoneStyle(cVPlnDB* db, UInt id) {
    rBarStyle style;
    return db->VPlnDB_Get_BarStyle(id, &style, false, false) && style.kind() == kBarStyle_Milestone;
}

}  // namespace

cCalViewProp::cCalViewProp(cVPlnSRpt* srpt) : mSRpt(srpt) {
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    mRangeStart = cDateTime::DateTime_Month_Start_DayNum(today);
    mRangeFinish = mRangeStart + cDateTime::DateTime_DayNum_Num_Days_In_Month(today) - 1;
    mGridColor = cZOVColor::lightGray;
    mDayColor = cZOVColor::white;
    mOutsideRangeColor = Rgb8(248, 248, 248);
    mNonWorkColor = Rgb8(221, 221, 221);
    mLabelOptions.mFillColor = cZOVColor::white;
    mLabelOptions.mBorderColor = Rgb8(77, 77, 77);
    mLabelOptions.mShadowColor = Rgb8(77, 77, 77);
    CalViewProp_Init_Ver_90_Added_Properties();
    SetDefaultStyles();
    mPrintObj = new cPrintObj;
    mLabelFields = new cVLT(Int(kLblFldLine));
    mFontMap = new cFontMap;
    if (mSRpt) mHeadFoot = new cCalViewHFoot(mSRpt);
    CalViewProp_Add_LblFld(kDfltLblFile, kDfltLblField);
}

cCalViewProp::~cCalViewProp() {
    DISP_Obj(mPrintObj);
    DISP_Obj(mHeadFoot);
    DISP_Obj(mLabelFields);
    DISP_Obj(mFontMap);
}

void cCalViewProp::SetDefaultStyles() {
    mTitleStyle = Style(18, Rgb8(128, 128, 128), 0);
    mDayNameStyle = Style(12, Rgb8(57, 57, 57), 0);
    mDayNumberStyle = Style(13, Rgb8(57, 57, 57), 1);
    mLabelStyle = Style(9, Rgb8(51, 51, 51), 0);
    mMonthStartStyle = Style(13, Rgb8(57, 57, 57), 0);
}

void cCalViewProp::CalViewProp_Init_Ver_90_Added_Properties() {
    mShowToday = 1;
    mTodayColor = Rgb8(127, 195, 255);
    mTodayPattern = 145;
    mShowDayNumberBand = 1;
    mDayNumberBandColor = Rgb8(232, 232, 232);
    mDayNumberBandPattern = 0;
    mShowMonthLines = 1;
    mMonthLineColor = Rgb8(52, 52, 52);
    mMonthLineWidth = 1;
    mDayCellLayout = 1;
    mTitleDateType = 6;
    mTitleDateForm = 5;
    mTitleShowsFinish = 0;
    mWholeDayBars = 1;
    mWrapLabels = 1;
    mShowSummaryBars = 0;
}

// ---- Range and cell sizes ----

void cCalViewProp::SetRange(Long start, Long finish) {
    if (start != mRangeStart || finish != mRangeFinish) ResizeCalendarBodyHeight(start, finish, mRowHeight);
}

void cCalViewProp::SetRowHeight(Int height) {
    if (height != mRowHeight) ResizeCalendarBodyHeight(mRangeStart, mRangeFinish, height);
}

void cCalViewProp::SetColumnWidth(Int width) {
    if (width != mColumnWidth) ResizeCalendarBodyWidth(width, mColumnCount);
}

Long cCalViewProp::RowCount() const { return WeekRows(mRangeStart, mRangeFinish); }

void cCalViewProp::ResizeCalendarBodyHeight(Long start, Long finish, Int height) {
    finish = std::max(finish, start);
    height = ClampCell(height);
    if (mView && WeekRows(start, finish) * height > kMaxBodySize) {
        mView->cancelMouseTracking();
        mView->showAdvisoryTip(kTipBodyCut);
        finish = WeekStart(start) + 7 * (kMaxBodySize / height) - 1;
    }
    mRangeStart = start;
    mRangeFinish = finish;
    mRowHeight = height;
    if (mView) mView->CalViewUtil_Calc_RowsCols(true, true);
}

void cCalViewProp::ResizeCalendarBodyWidth(Int width, Int columns) {
    width = ClampCell(width);
    if (mView && columns > 0 && Long(width) * columns > kMaxBodySize) width = Int(kMaxBodySize / columns);
    mColumnWidth = width;
    mColumnCount = columns;
    if (mView) mView->CalViewUtil_Calc_RowsCols(true, true);
}

// ---- Label fields ----

void cCalViewProp::CalViewProp_Add_LblFld(Long file, Long field) {
    if (CalViewProp_Using_LblFld(file, field, nullptr)) return;
    Long line[2] = {field, file};
    mLabelFields->Ins_LDataPtr(mLabelFields->mNumLines + 1, line);
}

bool cCalViewProp::CalViewProp_Using_LblFld(Long file, Long field, Long* line) const {
    if (file == 0 || field == 0) return false;
    for (Long i = 1; i <= mLabelFields->mNumLines; ++i) {
        Long f[2];
        std::memcpy(f, mLabelFields->L_Ptr(i), sizeof f);
        if (f[0] == field && f[1] == file) {
            if (line) *line = i;
            return true;
        }
    }
    return false;
}

void cCalViewProp::CalViewProp_Remove_LblFld(Long file, Long field) {
    Long line = 0;
    if (CalViewProp_Using_LblFld(file, field, &line)) mLabelFields->Del_Line(line);
}

Long cCalViewProp::CalViewProp_Num_LblFlds() const { return mLabelFields->mNumLines; }

bool cCalViewProp::CalViewProp_Get_LblFld(Long line, Long* file, Long* field) const {
    if (line < 1 || line > mLabelFields->mNumLines) return false;
    Long f[2];
    std::memcpy(f, mLabelFields->L_Ptr(line), sizeof f);
    if (field) *field = f[0];
    if (file) *file = f[1];
    return true;
}

// ---- Bar styles, fonts and the header and footer ----

void cCalViewProp::CalViewProp_Validate_GenBarStyles() {
    cVPlnDB* db = mSRpt ? mSRpt->VPlnDB() : nullptr;
    if (!db) return;
    if (mGeneralBarStyleID == 0 || IsMilestoneStyle(db, mGeneralBarStyleID))
        mGeneralBarStyleID = db->VPlnDB_Get_First_BarStyleID();
    if (mGeneralMilestoneStyleID == 0 || !IsMilestoneStyle(db, mGeneralMilestoneStyleID))
        mGeneralMilestoneStyleID = db->VPlnDB_Get_First_MilestoneStyleID();
}

void cCalViewProp::VPlnCalViewProp_VDate_For_BarDelete(UInt styleID) {
    if (mBarStyleMode != 2) return;
    cVPlnDB* db = mSRpt ? mSRpt->VPlnDB() : nullptr;
    if (mGeneralBarStyleID == styleID) {
        mBarStyleMode = 1;
        mGeneralBarStyleID = db ? db->VPlnDB_Get_First_BarStyleID() : 0;
    } else if (mGeneralMilestoneStyleID == styleID) {
        mBarStyleMode = 1;
        mGeneralMilestoneStyleID = db ? db->VPlnDB_Get_First_MilestoneStyleID() : 0;
    }
}

void cCalViewProp::CalViewProp_VDate_Fontmap(Int mode, bool countUses) {
    for (rTInfo* t : {&mTitleStyle, &mDayNameStyle, &mDayNumberStyle, &mLabelStyle, &mMonthStartStyle}) {
        if (mode == 1) {
            const Int id = t->font;
            t->font = mFontMap->FontMap_FontNum(id);
            if (countUses) mFontMap->FontMap_Dec_ID(id);
        } else if (mode == 2) {
            const Int font = t->font;
            t->font = mFontMap->FontMap_New_TFont_ID(font);
            if (countUses) mFontMap->FontMap_Inc_ID(t->font, font);
        }
    }
}

void cCalViewProp::VPlnCalViewHeadFooterDelete() {
    if (!mHeadFoot) return;
    DISP_Obj(mHeadFoot);
    mHeadFoot = mSRpt ? new cCalViewHFoot(mSRpt) : nullptr;
}

void cCalViewProp::CalViewProp_Set_HeadFoot(cCalViewHFoot* headFoot, bool release) {
    if (headFoot == mHeadFoot) return;
    if (release) DISP_Obj(mHeadFoot);
    mHeadFoot = headFoot;
}

cCalViewProp* cCalViewProp::CalViewProp_Duplicate(cCalViewProp* target) const {
    if (!target) return nullptr;
    cExpRWBf stream;
    if (!INIT_NEW_RWBf(&stream, 512, true, MachineType_Native)) return target;
    if (const_cast<cCalViewProp*>(this)->Obj_ApndTo_RWBf(&stream) != 0) return target;
    stream.RWBf_Flush_Blk();
    stream.RWBf_Set_Position(0);
    stream.RWBf_Set_Last_Err(0);
    target->mLabelFields->Set_NumLines(0);
    target->mFontMap->Disp_Lines();
    GetInto(&stream, target);
    return target;
}

// ---- Stored form ----

// Record after the object header (writer's byte order); colours are the 9-byte colour record,
// text styles the text-attributes record, objects complete object records:
//   UInt class version (7); Long range start, Long range finish;
//   Int bar style mode, Int bar height, Int arrow size, Int milestone size;
//   UInt general bar style, UInt general milestone style, Bool show arrows;
//   Int column width, Int row height, Int title height, Int day-name height;
//   [version 6 and older: Int, not used]
//   colour grid, Int grid line width; colour day, Int day pattern, Bool show outside range;
//   colour outside range, Int its pattern, Bool show non-work days; colour non-work, Int its
//   pattern, Bool show title;
//   label box: colour fill, Int fill pattern, Bool white fill, Int corner radius, Int border
//   width, Int shadow offset, colour border, colour shadow;
//   cPrintObj record; Int print range, Long print range id, Int page layout;
//   Long label-field count, then per line Long field id, Long file id;
//   cFontMap record; styles of the title, day names, day numbers, labels
//   [version 7: and the month start]; 4 Double margins (top, left, bottom, right);
//   Int page vertical, Int page horizontal alignment; cCalViewHFoot record; Bool spare;
//   Long print start, Long print finish;
//   [version 6 and older: Long, not used, and the record ends]
//   Bool show today, colour today, Int its pattern; Bool show day-number band, colour, Int
//   pattern; Bool show month lines, colour, Int width; Int day-cell layout, Int title date
//   form, Int title date type; Bool title shows finish, Bool whole-day bars, Bool wrap labels,
//   Bool show summary bars.
Int cCalViewProp::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cObj::Obj_ApndTo_RWBf(s);
    if (err) return err;
    mVersion = kClassVersion;
    const auto ints = [&](std::initializer_list<Int> values) {
        for (Int v : values)
            if (!err) err = s->RWBf_Apnd_Int(v);
    };
    const auto bools = [&](std::initializer_list<Bool> values) {
        for (Bool v : values)
            if (!err) err = s->RWBf_Apnd_Bool(v);
    };
    const auto color = [&](const cZOVColor& c) {
        if (!err) err = s->RWBf_Apnd_Color(c);
    };
    const auto longs = [&](std::initializer_list<Long> values) {
        for (Long v : values)
            if (!err) err = s->RWBf_Apnd_Long(v);
    };
    err = s->RWBf_Apnd_UInt(mVersion);
    longs({mRangeStart, mRangeFinish});
    ints({mBarStyleMode, mBarHeight, mArrowSize, mMilestoneSize});
    if (!err) err = s->RWBf_Apnd_UInt(mGeneralBarStyleID);
    if (!err) err = s->RWBf_Apnd_UInt(mGeneralMilestoneStyleID);
    bools({mShowArrows});
    ints({mColumnWidth, mRowHeight, mTitleHeight, mDayNameHeight});
    color(mGridColor);
    ints({mGridLineWidth});
    color(mDayColor);
    ints({mDayPattern});
    bools({mShowOutsideRange});
    color(mOutsideRangeColor);
    ints({mOutsideRangePattern});
    bools({mShowNonWorkDays});
    color(mNonWorkColor);
    ints({mNonWorkPattern});
    bools({mShowTitle});
    const rBarLblOpts& l = mLabelOptions;
    color(l.mFillColor);
    ints({l.mFillPattern});
    bools({l.mWhiteFill});
    ints({l.mCornerRadius, l.mBorderWidth, l.mShadowOffset});
    color(l.mBorderColor);
    color(l.mShadowColor);
    if (err) return err;
    if ((err = mPrintObj->Obj_ApndTo_RWBf(s))) return err;
    ints({mPrintRange});
    longs({mPrintRangeID});
    ints({mPageLayout});
    longs({mLabelFields->mNumLines});
    for (Long i = 1; i <= mLabelFields->mNumLines && !err; ++i) {
        Long f[2];
        std::memcpy(f, mLabelFields->L_Ptr(i), sizeof f);
        longs({f[0], f[1]});
    }
    if (err) return err;
    if ((err = mFontMap->Obj_ApndTo_RWBf(s))) return err;
    for (rTInfo* t : {&mTitleStyle, &mDayNameStyle, &mDayNumberStyle, &mLabelStyle, &mMonthStartStyle})
        if (!err) err = s->RWBf_Apnd_TInfo(*t);
    for (Double m : mMargins)
        if (!err) err = s->RWBf_Apnd_Double(m);
    ints({mPageVAlign, mPageHAlign});
    if (err) return err;
    // Properties without a view model have no header and footer: an empty one is written so
    // that the record reads back.
    if (mHeadFoot) {
        err = mHeadFoot->Obj_ApndTo_RWBf(s);
    } else {
        cCalViewHFoot empty;
        err = empty.Obj_ApndTo_RWBf(s);
    }
    if (err) return err;
    bools({mSpareFlag});
    longs({mPrintStart, mPrintFinish});
    bools({mShowToday});
    color(mTodayColor);
    ints({mTodayPattern});
    bools({mShowDayNumberBand});
    color(mDayNumberBandColor);
    ints({mDayNumberBandPattern});
    bools({mShowMonthLines});
    color(mMonthLineColor);
    ints({mMonthLineWidth, mDayCellLayout, mTitleDateForm, mTitleDateType});
    bools({mTitleShowsFinish, mWholeDayBars, mWrapLabels, mShowSummaryBars});
    return err;
}

Int cCalViewProp::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cObj::Obj_GetFrom_RWBf(s);
    if (err) return err;
    mLabelFields->Set_NumLines(0);
    mFontMap->Disp_Lines();
    err = ReadFields(s);
    // Damaged values would break the view's layout: the invariants hold whatever was stored.
    mRowHeight = ClampCell(mRowHeight);
    mColumnWidth = ClampCell(mColumnWidth);
    mRangeFinish = std::max(mRangeFinish, mRangeStart);
    return err;
}

Int cCalViewProp::ReadFields(cRWBf* s) {
    Int err = 0;
    const auto ints = [&](std::initializer_list<Int*> values) {
        for (Int* v : values)
            if (!err) err = s->RWBf_Get_Int(*v);
    };
    const auto bools = [&](std::initializer_list<Bool*> values) {
        for (Bool* v : values)
            if (!err) err = s->RWBf_Get_Bool(*v);
    };
    const auto color = [&](cZOVColor& c) {
        if (!err) err = s->RWBf_Get_Color(c);
    };
    const auto longs = [&](std::initializer_list<Long*> values) {
        for (Long* v : values)
            if (!err) err = s->RWBf_Get_Long(*v);
    };
    UInt stored = 0;
    if ((err = s->RWBf_Get_UInt(stored))) return err;
    // The record carries no length: the fields a later version added could not be skipped, and
    // everything after them in the stream would be read out of place.
    if (stored > kClassVersion) {
        W_BUG("cCalViewProp::Obj_GetFrom_RWBf - unknown class version", 1, stored);
        return Fail(s, RWBf_Err_BadCount);
    }
    mVersion = stored;
    const UInt version = mVersion;
    longs({&mRangeStart, &mRangeFinish});
    ints({&mBarStyleMode, &mBarHeight, &mArrowSize, &mMilestoneSize});
    if (!err) err = s->RWBf_Get_UInt(mGeneralBarStyleID);
    if (!err) err = s->RWBf_Get_UInt(mGeneralMilestoneStyleID);
    bools({&mShowArrows});
    ints({&mColumnWidth, &mRowHeight, &mTitleHeight, &mDayNameHeight});
    if (version <= 6) {
        Int unused = 0;
        ints({&unused});
    }
    color(mGridColor);
    ints({&mGridLineWidth});
    color(mDayColor);
    ints({&mDayPattern});
    bools({&mShowOutsideRange});
    color(mOutsideRangeColor);
    ints({&mOutsideRangePattern});
    bools({&mShowNonWorkDays});
    color(mNonWorkColor);
    ints({&mNonWorkPattern});
    bools({&mShowTitle});
    rBarLblOpts& l = mLabelOptions;
    color(l.mFillColor);
    ints({&l.mFillPattern});
    bools({&l.mWhiteFill});
    ints({&l.mCornerRadius, &l.mBorderWidth, &l.mShadowOffset});
    color(l.mBorderColor);
    color(l.mShadowColor);
    if (err) return err;
    // An object that cannot be read leaves the rest of the record out of reach.
    if ((err = GetInto(s, mPrintObj))) return err;
    ints({&mPrintRange});
    longs({&mPrintRangeID});
    ints({&mPageLayout});
    Long count = 0;
    longs({&count});
    if (err) return err;
    // Each line takes 8 bytes of the record, and no document has more fields than a 16-bit id
    // can name.
    if (count < 0 || count > kMaxLabelFields || count > s->RWBf_Bytes_Left() / kLblFldLine)
        return Fail(s, RWBf_Err_BadCount);
    for (Long i = 0; i < count && !err; ++i) {
        Long f[2] = {0, 0};
        longs({&f[0], &f[1]});
        if (!err) mLabelFields->Ins_LDataPtr(mLabelFields->mNumLines + 1, f);
    }
    if (err) return err;
    auto* map = static_cast<cFontMap*>(s->RWBf_Get_Obj(new cFontMap));
    if (!map) return Fail(s, s->RWBf_Last_Err());
    DISP_Obj(mFontMap);
    mFontMap = map;
    for (rTInfo* t : {&mTitleStyle, &mDayNameStyle, &mDayNumberStyle, &mLabelStyle})
        if (!err) err = s->RWBf_Get_TInfo(*t);
    if (!err && version >= 7) err = s->RWBf_Get_TInfo(mMonthStartStyle);
    for (Double& m : mMargins)
        if (!err) err = s->RWBf_Get_Double(m);
    ints({&mPageVAlign, &mPageHAlign});
    if (err) return err;
    if (!mHeadFoot) {
        cVPlnSRpt* owner = mSRpt ? mSRpt : mView ? mView->CalViewUtil_SchedSRpt() : nullptr;
        mHeadFoot = new cCalViewHFoot(owner);
    }
    if ((err = GetInto(s, mHeadFoot))) return err;
    bools({&mSpareFlag});
    mSpareFlag = 0;
    longs({&mPrintStart, &mPrintFinish});
    if (version <= 6) {
        Long unused = 0;
        longs({&unused});
        if (err) return err;
        CalViewProp_Init_Ver_90_Added_Properties();
        return 0;
    }
    bools({&mShowToday});
    color(mTodayColor);
    ints({&mTodayPattern});
    bools({&mShowDayNumberBand});
    color(mDayNumberBandColor);
    ints({&mDayNumberBandPattern});
    bools({&mShowMonthLines});
    color(mMonthLineColor);
    ints({&mMonthLineWidth, &mDayCellLayout, &mTitleDateForm, &mTitleDateType});
    bools({&mTitleShowsFinish, &mWholeDayBars, &mWrapLabels, &mShowSummaryBars});
    return err;
}
