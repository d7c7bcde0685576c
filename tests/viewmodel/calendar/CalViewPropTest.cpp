/*
 * Tests the calendar view's properties: defaults, limits on range and cell size, label fields, bar
 * styles, fonts and the stored record. The record is tested in two ways. Scrambled properties are
 * written, read and written again and the bytes compared, while records laid out by hand check the
 * reader without help from the writer. A recording view notes each request as a short token in one
 * string, so a test can compare both the calls and their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cExpRWBf.h"
#include "document/styles/rBarStyle.h"
#include "support/ByteImage.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/vplan/SchedSRptTestSupport.h"

namespace {

using ZOV::RetainPointer;

std::vector<char> Written(cObj* obj) {
    cExpRWBf* s = NewMemStream();
    // A nonzero result is reported as a failure but does not stop the helper; the bytes are copied
    // out before the stream is disposed of.
    EXPECT_EQ(obj->Obj_ApndTo_RWBf(s), 0);
    std::vector<char> out = Written(s);
    DISP_Obj(s);
    return out;
}

// Reads a record (no version record) into new properties; null on failure, with the error.
RetainPointer<cCalViewProp> CalViewPropReadBack(const std::vector<char>& bytes, Int* err = nullptr,
                                                Long* left = nullptr) {
    // The false goes with bytes that have no version record in front; ReadImage passes true
    // because its images begin with one.
    cExpRWBf* s = StreamOver(bytes, false);
    auto* read = static_cast<cCalViewProp*>(s->RWBf_Get_Obj(new cCalViewProp));
    // The error and the count of unread bytes belong to the stream, so both are taken before it is
    // disposed of.
    if (err) *err = s->RWBf_Last_Err();
    if (left) *left = s->RWBf_Bytes_Left();
    DISP_Obj(s);
    return RetainPointer<cCalViewProp>::Adopt(read);
}

// Takes year, month, day and reorders them for the library call, which wants month, day, year.
Long CalViewPropDay(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

// The view the properties are attached to, recording what they ask of it.
class cRecordingView : public ICalViewPropView {
public:
    // The tokens run together in call order. "Ttip101L" means that mouse tracking was cancelled,
    // then tip 101 shown, then the layout worked out with both rebuild and redraw set; a small "l"
    // would mean that at least one of those flags was false.
    void cancelMouseTracking() override { mCalls += "T"; }
    void showAdvisoryTip(Int tip) override { mCalls += "tip" + std::to_string(tip); }
    void CalViewUtil_Calc_RowsCols(bool rebuild, bool redraw) override {
        mCalls += rebuild && redraw ? "L" : "l";
    }
    cVPlnSRpt* CalViewUtil_SchedSRpt() override { return mSRpt; }
    std::string mCalls;
    cVPlnSRpt* mSRpt = nullptr;
};

// Week rows are counted from Sunday, the application's default first day of the week.
struct SundayWeeks {
    // The first day of the week is a static shared by the whole process. The destructor puts the
    // old value back even when a failed ASSERT leaves the test early, so later tests are not
    // affected.
    SundayWeeks() : saved(cDateTime::mStartDayOfWeek) { cDateTime::mStartDayOfWeek = 1; }
    ~SundayWeeks() { cDateTime::mStartDayOfWeek = saved; }
    Int saved;
};

// Properties with every stored field away from its default.
void Scramble(cCalViewProp& p) {
    // Works on properties with no view attached, so the range is not cut. The cell sizes 200 and
    // 300 set below lie inside 50..4000 and are kept as given.
    p.SetRange(CalViewPropDay(2025, 3, 3), CalViewPropDay(2025, 4, 20));
    p.mBarStyleMode = 2;
    p.mBarHeight = 11;
    p.mArrowSize = 12;
    p.mMilestoneSize = 13;
    p.mGeneralBarStyleID = 4;
    p.mGeneralMilestoneStyleID = 5;
    p.mShowArrows = 1;
    p.SetColumnWidth(200);
    p.SetRowHeight(300);
    p.mTitleHeight = 31;
    p.mDayNameHeight = 32;
    p.mGridColor = cZOVColor(1, 2, 3, false);
    p.mGridLineWidth = 2;
    p.mDayColor = cZOVColor(4, 5, 6, false);
    p.mDayPattern = 7;
    p.mShowOutsideRange = 0;
    // Components above 255 and a true flag show that the full 16 bits of each component and the
    // flag survive storage.
    p.mOutsideRangeColor = cZOVColor(0x1234, 0x2345, 0x3456, true);
    p.mOutsideRangePattern = 8;
    p.mShowNonWorkDays = 0;
    p.mNonWorkColor = cZOVColor(9, 10, 11, false);
    p.mNonWorkPattern = 146;
    p.mShowTitle = 0;
    p.mLabelOptions.mFillColor = cZOVColor(12, 13, 14, false);
    p.mLabelOptions.mFillPattern = 3;
    p.mLabelOptions.mWhiteFill = 1;
    p.mLabelOptions.mCornerRadius = 4;
    // A negative width shows that the field is stored with its sign.
    p.mLabelOptions.mBorderWidth = -1;
    p.mLabelOptions.mShadowOffset = 2;
    p.mLabelOptions.mBorderColor = cZOVColor(15, 16, 17, false);
    p.mLabelOptions.mShadowColor = cZOVColor(18, 19, 20, false);
    p.CalViewProp_PrintObj()->PrintObj_Set_Orientation(1);
    p.mPrintRange = 3;
    p.mPrintRangeID = 77;
    p.mPageLayout = 3;
    // These two join the default field that a new object already has, which is why the round trip
    // expects three.
    p.CalViewProp_Add_LblFld(1, 2);
    p.CalViewProp_Add_LblFld(4, 3);
    p.mTitleStyle.size = 20;
    p.mDayNameStyle.style = 1;
    p.mDayNumberStyle.hAlign = -1;
    p.mLabelStyle.color = cZOVColor(1, 1, 1, false);
    p.mMonthStartStyle.size = 15;
    // 10.5 and 99.25 are exact in binary, so they can be compared for equality after a round trip.
    p.mMargins[0] = 10.5;
    p.mMargins[3] = 99.25;
    p.mPageVAlign = 2;
    p.mPageHAlign = -1;
    p.mPrintStart = CalViewPropDay(2025, 3, 10);
    p.mPrintFinish = CalViewPropDay(2025, 3, 20);
    p.mShowToday = 0;
    p.mTodayColor = cZOVColor(21, 22, 23, false);
    p.mTodayPattern = 1;
    p.mShowDayNumberBand = 0;
    p.mDayNumberBandColor = cZOVColor(24, 25, 26, false);
    p.mDayNumberBandPattern = 2;
    p.mShowMonthLines = 0;
    p.mMonthLineColor = cZOVColor(27, 28, 29, false);
    p.mMonthLineWidth = 3;
    p.mDayCellLayout = 2;
    p.mTitleDateType = 3;
    p.mTitleDateForm = 4;
    p.mTitleShowsFinish = 1;
    p.mWholeDayBars = 0;
    p.mWrapLabels = 0;
    p.mShowSummaryBars = 1;
}

}  // namespace

TEST(CalViewProp, ANewObjectShowsTheCurrentMonthWithTheDefaultLabelField) {
    SchedFixture f;
    cCalViewProp p(f.vm);
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    EXPECT_EQ(p.mRangeStart, cDateTime::DateTime_Month_Start_DayNum(today));
    // The finish is inclusive: a 30-day month whose first day is number 100 ends on 100 + 30 - 1 =
    // 129.
    EXPECT_EQ(p.mRangeFinish, p.mRangeStart + cDateTime::DateTime_DayNum_Num_Days_In_Month(today) - 1);
    EXPECT_EQ(p.SchedSRpt(), f.vm);
    ASSERT_NE(p.CalViewProp_HeadFoot(), nullptr);
    EXPECT_EQ(p.CalViewProp_HeadFoot()->HeadFoot_Owner(), f.vm);
    EXPECT_NE(p.CalViewProp_PrintObj(), nullptr);
    ASSERT_EQ(p.CalViewProp_Num_LblFlds(), 1);
    Long file = 0, field = 0;
    // Label fields are numbered from 1, and the file and the field come back through the two
    // pointers.
    ASSERT_TRUE(p.CalViewProp_Get_LblFld(1, &file, &field));
    EXPECT_EQ(file, 4);
    EXPECT_EQ(field, 17);
    EXPECT_EQ(p.mColumnWidth, 132);
    EXPECT_EQ(p.mRowHeight, 132);
    EXPECT_EQ(p.mNonWorkPattern, 145);
    EXPECT_EQ(p.mNonWorkColor, cZOVColor(221, 221, 221, false));
    EXPECT_EQ(p.mTodayColor, cZOVColor(127, 195, 255, false));
    EXPECT_EQ(p.mDayNumberStyle.size, 13);
    EXPECT_EQ(p.mDayNumberStyle.hAlign, 1);
    EXPECT_EQ(p.mTitleStyle.color, cZOVColor(128, 128, 128, false));
    EXPECT_EQ(p.mTitleStyle.font, 0);

    // Without a view model there is no header and footer to make.
    cCalViewProp bare;
    EXPECT_EQ(bare.CalViewProp_HeadFoot(), nullptr);
    bare.VPlnCalViewHeadFooterDelete();
    EXPECT_EQ(bare.CalViewProp_HeadFoot(), nullptr);
    // Held here, the old one keeps its address: the heap cannot give it to the new one.
    cCalViewHFoot* old = p.CalViewProp_HeadFoot();
    old->retain();
    // With a view model, a different header and footer with the same owner must be there
    // afterwards; without one, as above, the pointer stays null.
    p.VPlnCalViewHeadFooterDelete();
    ASSERT_NE(p.CalViewProp_HeadFoot(), nullptr);
    EXPECT_NE(p.CalViewProp_HeadFoot(), old);
    EXPECT_EQ(p.CalViewProp_HeadFoot()->HeadFoot_Owner(), f.vm);
    old->release();
}

TEST(CalViewProp, RowsCountWholeWeeksOfTheRange) {
    SundayWeeks sunday;
    cCalViewProp p;
    // Rows count the weeks touched, not days divided by seven. 1 February 2024 is a Thursday, so
    // the month's 29 days touch the weeks starting 28 January and 4, 11, 18 and 25 February: five
    // rows. Saturday 3 and Sunday 4 February are only two days but fall in two rows.
    struct Case {
        const char* name;
        Long start, finish, rows;
    } cases[] = {
        {"February 2024", CalViewPropDay(2024, 2, 1), CalViewPropDay(2024, 2, 29), 5},
        {"one day", CalViewPropDay(2024, 2, 1), CalViewPropDay(2024, 2, 1), 1},
        {"Saturday to Sunday", CalViewPropDay(2024, 2, 3), CalViewPropDay(2024, 2, 4), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.SetRange(c.start, c.finish);
        EXPECT_EQ(p.RowCount(), c.rows);
    }
}

// Heights and widths are clamped; the range is cut only while a view is attached.
TEST(CalViewProp, ResizingClampsTheCellsAndCutsTheBodyOfAnAttachedView) {
    SundayWeeks sunday;
    const Long sun = CalViewPropDay(2024, 2, 4);
    // The height is brought into 50..4000 and a finish before the start is moved up to the start.
    // With a view attached, the expected values fit a body of at most 28000: 60 weeks of 500 make
    // 30000, so the range is cut to 28000 / 500 = 56 weeks, with tracking cancelled and a tip
    // shown. The last case starts two days into its first week but still touches 56 rows, exactly
    // 28000, so it is not cut and only the layout is asked for.
    struct Case {
        const char* name;
        bool view;
        Long start, finish;
        Int height;
        Long wantFinish;
        Int wantHeight;
        std::string calls;
    } cases[] = {
        {"too low", false, sun, sun + 6, 30, sun + 6, 50, ""},
        {"too high", false, sun, sun + 6, 5000, sun + 6, 4000, ""},
        {"finish before start", false, sun + 3, sun, 100, sun + 3, 100, ""},
        {"60 weeks without a view", false, sun, sun + 60 * 7 - 1, 500, sun + 60 * 7 - 1, 500, ""},
        {"60 weeks with a view", true, sun, sun + 60 * 7 - 1, 500, sun + 7 * 56 - 1, 500, "Ttip101L"},
        {"56 weeks with a view", true, sun + 2, sun + 56 * 7 - 1, 500, sun + 56 * 7 - 1, 500, "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCalViewProp p;
        // Each case gets new properties and a new view, so the recorded string holds the calls of
        // that case alone.
        cRecordingView view;
        if (c.view) p.CalViewProp_Set_View(&view);
        p.ResizeCalendarBodyHeight(c.start, c.finish, c.height);
        EXPECT_EQ(p.mRangeStart, c.start);
        EXPECT_EQ(p.mRangeFinish, c.wantFinish);
        EXPECT_EQ(p.mRowHeight, c.wantHeight);
        EXPECT_EQ(view.mCalls, c.calls);
    }

    // The same bound of 28000 applies across: 7 columns of 4000 just fit, while 8 columns are
    // narrowed to 28000 / 8 = 3500. Without a view only the 50..4000 limits apply, so 8 columns
    // stay at 4000. The column count itself is stored as given in each case.
    struct WidthCase {
        bool view;
        Int width, columns, want;
    } widths[] = {{true, 4000, 7, 4000},
                  {true, 4000, 8, 3500},
                  {false, 4000, 8, 4000},
                  {false, 10, 7, 50},
                  {true, 9000, 7, 4000}};
    for (const WidthCase& c : widths) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.columns << (c.view ? " with a view" : ""));
        cCalViewProp p;
        cRecordingView view;
        if (c.view) p.CalViewProp_Set_View(&view);
        p.ResizeCalendarBodyWidth(c.width, c.columns);
        EXPECT_EQ(p.mColumnWidth, c.want);
        EXPECT_EQ(p.mColumnCount, c.columns);
    }

    // The setters resize only on a change.
    cCalViewProp p;
    cRecordingView view;
    p.CalViewProp_Set_View(&view);
    // Writing back the present values must not reach the view, or each harmless assignment would
    // cost a new layout.
    p.SetRowHeight(p.mRowHeight);
    p.SetColumnWidth(p.mColumnWidth);
    p.SetRange(p.mRangeStart, p.mRangeFinish);
    EXPECT_EQ(view.mCalls, "");
    // 140 differs from the default 132, so exactly one layout is asked for, with no tip and no
    // cancelled tracking.
    p.SetColumnWidth(140);
    EXPECT_EQ(view.mCalls, "L");
}

TEST(CalViewProp, LabelFieldsArePairsOfFileAndField) {
    cCalViewProp p;
    p.CalViewProp_Add_LblFld(1, 5);
    p.CalViewProp_Add_LblFld(1, 5);
    p.CalViewProp_Add_LblFld(4, 17);
    EXPECT_EQ(p.CalViewProp_Num_LblFlds(), 2);
    Long line = 0;
    EXPECT_TRUE(p.CalViewProp_Using_LblFld(1, 5, &line));
    EXPECT_EQ(line, 2);
    // The line pointer is optional: a null one still gets the yes or no answer.
    EXPECT_TRUE(p.CalViewProp_Using_LblFld(1, 5, nullptr));
    // The file is not the field.
    EXPECT_FALSE(p.CalViewProp_Using_LblFld(5, 1, &line));
    // A zero in either place matches nothing, although 17 and 4 both occur in a stored pair.
    EXPECT_FALSE(p.CalViewProp_Using_LblFld(0, 17, &line));
    EXPECT_FALSE(p.CalViewProp_Using_LblFld(4, 0, &line));
    p.CalViewProp_Remove_LblFld(4, 17);
    EXPECT_EQ(p.CalViewProp_Num_LblFlds(), 1);
    EXPECT_TRUE(p.CalViewProp_Using_LblFld(1, 5, &line));
    EXPECT_EQ(line, 1);
}

TEST(CalViewProp, GeneralBarStylesFollowTheDocumentsStyles) {
    SchedFixture f;
    cVPlnDB* db = f.doc.get();
    // Adds one style of each kind, so that the document has a first bar style and a first
    // milestone style to fall back on. The checks that follow make sure that the two ids differ,
    // since swapping them later would otherwise prove nothing.
    for (Int kind : {kBarStyle_Bar, kBarStyle_Milestone}) {
        rBarStyle style;
        style.setKind(kind);
        ASSERT_NE(db->VPlnDB_Add_BarStyle(&style, nullptr, 0, false), 0);
    }
    const UInt firstBar = db->VPlnDB_Get_First_BarStyleID();
    const UInt firstMilestone = db->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(firstBar, 0);
    ASSERT_NE(firstMilestone, 0);
    ASSERT_NE(firstBar, firstMilestone);

    cCalViewProp p(f.vm);
    p.CalViewProp_Validate_GenBarStyles();
    EXPECT_EQ(p.mGeneralBarStyleID, firstBar);
    EXPECT_EQ(p.mGeneralMilestoneStyleID, firstMilestone);
    // Each kind in the other's place is replaced.
    p.mGeneralBarStyleID = firstMilestone;
    p.mGeneralMilestoneStyleID = firstBar;
    p.CalViewProp_Validate_GenBarStyles();
    EXPECT_EQ(p.mGeneralBarStyleID, firstBar);
    EXPECT_EQ(p.mGeneralMilestoneStyleID, firstMilestone);

    // A deletion matters only in mode 2 and only when the deleted id is one of the two general
    // styles. The mode then drops to 1 and just the deleted id is replaced. With bar 9 and
    // milestone 8, deleting 9 gives mode 1 and the first bar style while the milestone stays 8;
    // deleting 7 changes nothing, and neither does deleting 8 in mode 1.
    struct Case {
        const char* name;
        Int mode;
        UInt bar, milestone, deleted;
        Int wantMode;
        UInt wantBar, wantMilestone;
    } cases[] = {
        {"milestone style deleted in mode 1", 1, 9, 8, 8, 1, 9, 8},
        {"bar style deleted in mode 2", 2, 9, 8, 9, 1, firstBar, 8},
        {"milestone style deleted in mode 2", 2, 9, 8, 8, 1, 9, firstMilestone},
        {"another style deleted in mode 2", 2, 9, 8, 7, 2, 9, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.mBarStyleMode = c.mode;
        p.mGeneralBarStyleID = c.bar;
        p.mGeneralMilestoneStyleID = c.milestone;
        p.VPlnCalViewProp_VDate_For_BarDelete(c.deleted);
        EXPECT_EQ(p.mBarStyleMode, c.wantMode);
        EXPECT_EQ(p.mGeneralBarStyleID, c.wantBar);
        EXPECT_EQ(p.mGeneralMilestoneStyleID, c.wantMilestone);
    }
}

TEST(CalViewProp, TextStylesMoveBetweenFontMapIdsAndFontNumbers) {
    cCalViewProp p;
    cFontMap* map = p.CalViewProp_FontMap();
    const Int font = cFontMap::FontMap_FontNum_From_FontName(cStr(u"Serif"));
    ASSERT_NE(font, 0);
    // As the format dialog does: font numbers to edit, then ids again.
    p.CalViewProp_VDate_Fontmap(1, false);
    EXPECT_EQ(p.mDayNameStyle.font, map->FontMap_DfltFontNum());
    p.mTitleStyle.font = font;
    p.mLabelStyle.font = font;
    p.CalViewProp_VDate_Fontmap(2, true);
    const Int id = map->FontMap_FontID(font);
    ASSERT_GT(id, 0);
    EXPECT_EQ(p.mTitleStyle.font, id);
    EXPECT_EQ(p.mLabelStyle.font, id);
    // The default font's number goes back to id 0, not to an id of its own.
    EXPECT_EQ(p.mDayNameStyle.font, 0);
    // The title and label styles share the one id, and each counts as a use.
    EXPECT_EQ(map->FontMap_Use_Count(id), 2);
    p.CalViewProp_VDate_Fontmap(1, true);
    EXPECT_EQ(p.mTitleStyle.font, font);
    EXPECT_EQ(p.mLabelStyle.font, font);
    // Going back to font numbers gives up both uses, so the count falls from 2 to 0.
    EXPECT_EQ(map->FontMap_Use_Count(id), 0);
}

// Written, read back and written again, the record is the same; the copy of Clone and of
// CalViewProp_Duplicate too.
TEST(CalViewProp, TheStoredFormRoundTrips) {
    SchedFixture f;
    cCalViewProp p(f.vm);
    Scramble(p);
    p.mSpareFlag = 1;
    const std::vector<char> bytes = Written(&p);
    // Both start at -1, so the zeros checked below must come from the read itself.
    Int err = -1;
    Long left = -1;
    RetainPointer<cCalViewProp> back = CalViewPropReadBack(bytes, &err, &left);
    ASSERT_TRUE(back);
    EXPECT_EQ(err, 0);
    // No bytes left over means that the reader consumed exactly what the writer produced.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(back->CalViewProp_Version(), 7);
    EXPECT_EQ(back->mRangeStart, CalViewPropDay(2025, 3, 3));
    EXPECT_EQ(back->mRangeFinish, CalViewPropDay(2025, 4, 20));
    EXPECT_EQ(back->mRowHeight, 300);
    EXPECT_EQ(back->mOutsideRangeColor, cZOVColor(0x1234, 0x2345, 0x3456, true));
    EXPECT_EQ(back->mLabelOptions.mBorderWidth, -1);
    EXPECT_EQ(back->CalViewProp_Num_LblFlds(), 3);
    EXPECT_EQ(back->mMonthStartStyle.size, 15);
    EXPECT_EQ(back->mMargins[3], 99.25);
    EXPECT_EQ(back->mTitleDateForm, 4);
    EXPECT_EQ(back->mTitleDateType, 3);
    EXPECT_TRUE(back->mShowSummaryBars);
    EXPECT_EQ(back->CalViewProp_PrintObj()->PrintObj_Stored_Orientation(), 1);
    // The object read has no view model, so its header and footer must have come from the record.
    EXPECT_NE(back->CalViewProp_HeadFoot(), nullptr);
    // The spare flag is stored but false after every read.
    EXPECT_FALSE(back->mSpareFlag);
    // The copy read back has the flag false, so it has to be cleared in the source too before the
    // two records can match byte for byte.
    p.mSpareFlag = 0;
    const std::vector<char> again = Written(&p);
    EXPECT_EQ(Written(back.get()), again);

    auto clone = RetainPointer<cObj>::Adopt(p.Clone());
    ASSERT_NE(dynamic_cast<cCalViewProp*>(clone.get()), nullptr);
    // Clone keeps the link to the view model, which is checked directly and not through the bytes.
    EXPECT_EQ(static_cast<cCalViewProp*>(clone.get())->SchedSRpt(), f.vm);
    EXPECT_EQ(Written(clone.get()), again);

    // A duplicate replaces the target's label fields instead of adding to them.
    cCalViewProp target(f.vm);
    target.CalViewProp_Add_LblFld(2, 9);
    // Returns the target it was given, and null for a null target, as checked further down.
    EXPECT_EQ(p.CalViewProp_Duplicate(&target), &target);
    EXPECT_EQ(target.CalViewProp_Num_LblFlds(), 3);
    EXPECT_FALSE(target.CalViewProp_Using_LblFld(2, 9, nullptr));
    EXPECT_EQ(Written(&target), again);
    EXPECT_EQ(p.CalViewProp_Duplicate(nullptr), nullptr);

    // Properties of no view model write an empty header and footer, so that they read back.
    cCalViewProp bare;
    const std::vector<char> plain = Written(&bare);
    RetainPointer<cCalViewProp> bareBack = CalViewPropReadBack(plain, &err);
    ASSERT_TRUE(bareBack);
    EXPECT_EQ(Written(bareBack.get()), plain);
}

namespace {

// The values that the damaged-record tests vary. The defaults give a valid record: 160 is inside
// the cell limits, and 2 is the number of label lines HandMadeRecord writes whatever the count
// says.
struct RecordValues {
    int rowHeight = 160;
    long long labelCount = 2;
};

// A hand-made record of the given class version and byte order; version 6 has the stray Int
// after the header heights and the stray Long after the print days, and stops there.
std::vector<char> HandMadeRecord(bool big, int version, RecordValues v = {}) {
    ImageBytes img(big);
    img.version(big ? MachineType_Mac : MachineType_Native);
    // A colour takes 9 bytes: a leading zero Int, three Int components and a flag byte. A style
    // takes 19: 10 bytes of its own, then a colour.
    const auto color = [&img](int r, int g, int b) { img.i16(0).i16(r).i16(g).i16(b).u8(0); };
    const auto style = [&](int size) {
        img.i16(0).i16(size).u8(0).u8(1).i16(0).i16(0);
        color(1, 2, 3);
    };
    // The class version directly follows the object header, so the reader knows the layout before
    // it reaches the first field that depends on it.
    img.header(cCalViewProp::kObjectType).i16(version);
    img.i32(16000).i32(16030);                      // range
    img.i16(2).i16(10).i16(11).i16(12);             // mode, bar, arrow and milestone sizes
    img.i16(3).i16(4).u8(1);                        // general styles, show arrows
    img.i16(150).i16(v.rowHeight).i16(20).i16(21);  // column width, row height, title, day names
    // The value is not zero, so a reader that failed to skip it would take it as the start of the
    // grid colour, and the colour checks would fail.
    if (version <= 6) img.i16(0x5555);
    color(10, 20, 30);
    img.i16(2);  // grid
    color(40, 50, 60);
    img.i16(5).u8(0);  // day fill, show outside range
    color(70, 80, 90);
    img.i16(6).u8(0);  // outside range, show non-work days
    color(100, 110, 120);
    img.i16(146).u8(0);  // non-work days, show title
    color(1, 1, 1);
    img.i16(3).u8(1).i16(4).i16(-1).i16(2);  // label box
    color(2, 2, 2);
    color(3, 3, 3);
    img.header(cPrintObj::kObjectType).i32(2).zeros(16).i16(1).i16(0).i32(0).i32(0).i32(0).i32(0);
    img.i16(3).i32(77).i16(1);  // print range, its id, page layout
    img.i32(v.labelCount).i32(17).i32(4).i32(5).i32(1);
    img.header(cFontMap::kObjectType).i32(1);
    StoredStr(img, u"Sans");
    img.i16(0).i32(0);
    // The sizes all differ, so a style read into the wrong place shows up: 18 must reach the
    // title, 9 the labels and, from version 7 on, 14 the month start.
    style(18);
    style(12);
    style(13);
    style(9);
    if (version >= 7) style(14);
    img.f64(10.5).f64(20.0).f64(30.0).f64(40.25);
    img.i16(1).i16(-1);  // page alignment
    img.header(cCalViewHFoot::kObjectType).i16(5).u8(1).u8(0).i16(75).i16(40);
    for (int k = 0; k < 6; ++k) img.i32(0);
    // Written as 1 on purpose: the reader has to consume the byte yet leave the flag false.
    img.u8(1);                  // spare flag
    img.i32(16005).i32(16009);  // print days
    if (version <= 6) {
        // If the reader did not consume this Long, four bytes would be left over and the check for
        // none left would fail.
        img.i32(0x12345678);
        return img.bytes();
    }
    img.u8(0);
    color(4, 4, 4);
    img.i16(1);  // today
    img.u8(0);
    color(5, 5, 5);
    img.i16(2);  // day-number band
    img.u8(0);
    color(6, 6, 6);
    img.i16(3);                   // month lines
    // The date form comes before the date type; the different values 7 and 8 would reveal a swap.
    img.i16(2).i16(7).i16(8);     // cell layout, title date form, title date type
    img.u8(1).u8(0).u8(0).u8(1);  // shows finish, whole days, wrap, summary bars
    return img.bytes();
}

// Here the error pointer is required, unlike in CalViewPropReadBack. Null comes back as an empty
// pointer, which the failure tests check for.
RetainPointer<cCalViewProp> ReadImage(const std::vector<char>& bytes, Int* err, Long* left = nullptr) {
    cExpRWBf* s = StreamOver(bytes, true);
    auto* read = static_cast<cCalViewProp*>(s->RWBf_Get_Obj(new cCalViewProp));
    *err = s->RWBf_Last_Err();
    if (left) *left = s->RWBf_Bytes_Left();
    DISP_Obj(s);
    return RetainPointer<cCalViewProp>::Adopt(read);
}

}  // namespace

// Records of class versions 6 and 7 from writers of either byte order.
TEST(CalViewProp, ReadsHandMadeRecordsOfBothByteOrdersAndVersions) {
    // A fresh object supplies the expected month-start style for version 6, whose records do not
    // hold one.
    const cCalViewProp defaults;
    for (bool big : {true, false}) {
        for (int version : {6, 7}) {
            SCOPED_TRACE(testing::Message()
                         << (big ? "big-endian" : "little-endian") << " version " << version);
            Int err = -1;
            Long left = -1;
            RetainPointer<cCalViewProp> p = ReadImage(HandMadeRecord(big, version), &err, &left);
            ASSERT_TRUE(p);
            EXPECT_EQ(err, 0);
            EXPECT_EQ(left, 0);
            EXPECT_EQ(p->CalViewProp_Version(), version);
            EXPECT_EQ(p->mRangeStart, 16000);
            EXPECT_EQ(p->mRangeFinish, 16030);
            EXPECT_EQ(p->mMilestoneSize, 12);
            EXPECT_EQ(p->mGeneralMilestoneStyleID, 4u);
            EXPECT_TRUE(p->mShowArrows);
            EXPECT_EQ(p->mRowHeight, 160);
            EXPECT_EQ(p->mDayNameHeight, 21);
            EXPECT_EQ(p->mGridColor, cZOVColor(10, 20, 30, false));
            EXPECT_EQ(p->mGridLineWidth, 2);
            EXPECT_EQ(p->mNonWorkPattern, 146);
            EXPECT_EQ(p->mLabelOptions.mBorderWidth, -1);
            EXPECT_EQ(p->mLabelOptions.mShadowColor, cZOVColor(3, 3, 3, false));
            EXPECT_EQ(p->mPrintRangeID, 77);
            ASSERT_EQ(p->CalViewProp_Num_LblFlds(), 2);
            Long file = 0, field = 0;
            ASSERT_TRUE(p->CalViewProp_Get_LblFld(2, &file, &field));
            EXPECT_EQ(file, 1);
            EXPECT_EQ(field, 5);
            EXPECT_EQ(p->mTitleStyle.size, 18);
            EXPECT_EQ(p->mLabelStyle.size, 9);
            EXPECT_EQ(p->mLabelStyle.color, cZOVColor(1, 2, 3, false));
            EXPECT_EQ(p->mMargins[3], 40.25);
            EXPECT_EQ(p->mPageHAlign, -1);
            ASSERT_NE(p->CalViewProp_HeadFoot(), nullptr);
            EXPECT_EQ(p->CalViewProp_HeadFoot()->HeadFoot_TopMargin(), 75);
            EXPECT_FALSE(p->mSpareFlag);
            EXPECT_EQ(p->mPrintFinish, 16009);
            if (version <= 6) {
                // The fields that version 6 lacks must keep the values of a new object: pattern
                // 145, date type 6, today shown and no summary bars.
                EXPECT_EQ(p->mMonthStartStyle, defaults.mMonthStartStyle);
                EXPECT_EQ(p->mTodayPattern, 145);
                EXPECT_TRUE(p->mShowToday);
                EXPECT_EQ(p->mTitleDateType, 6);
                EXPECT_FALSE(p->mShowSummaryBars);
            } else {
                EXPECT_EQ(p->mMonthStartStyle.size, 14);
                // Version 7 stores the opposite of several defaults, such as today hidden and
                // summary bars shown, so a value left at its default cannot pass for one that was
                // read.
                EXPECT_EQ(p->mTodayPattern, 1);
                EXPECT_FALSE(p->mShowToday);
                EXPECT_EQ(p->mMonthLineColor, cZOVColor(6, 6, 6, false));
                EXPECT_EQ(p->mMonthLineWidth, 3);
                EXPECT_EQ(p->mTitleDateForm, 7);
                EXPECT_EQ(p->mTitleDateType, 8);
                EXPECT_TRUE(p->mTitleShowsFinish);
                EXPECT_FALSE(p->mWholeDayBars);
                EXPECT_TRUE(p->mShowSummaryBars);
            }
        }
    }
}

// A record of a later class version may hold fields this reader cannot know, and without a
// record length it cannot skip them: the read fails rather than going on out of place.
TEST(CalViewProp, ARecordOfALaterVersionFailsTheRead) {
    for (bool big : {true, false}) {
        // 8 is the first version past the one this class writes and 0x7FFF the largest a signed
        // 16-bit Int can hold. The rest of the bytes follow the version 7 layout, so the version
        // number alone must cause the failure.
        for (int version : {8, 9, 0x7FFF}) {
            SCOPED_TRACE(testing::Message()
                         << (big ? "big-endian" : "little-endian") << " version " << version);
            Int err = 0;
            EXPECT_FALSE(ReadImage(HandMadeRecord(big, version), &err));
            EXPECT_EQ(err, RWBf_Err_BadCount);
        }
    }
}

// A damaged record fails with an error: at every cut, and for label-field counts the bytes
// cannot hold. Stored cell sizes outside 50..4000 are brought back inside.
TEST(CalViewProp, ADamagedRecordFailsTheReadAndSizesStayInRange) {
    const std::vector<char> whole = HandMadeRecord(true, 7);
    // Tries each length from 28 up to one byte short of the whole. The whole record is left out
    // because it reads correctly.
    for (size_t n = 28; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        Int err = 0;
        EXPECT_FALSE(ReadImage(std::vector<char>(whole.begin(), whole.begin() + long(n)), &err));
        EXPECT_NE(err, 0);
    }
    // The count is read before the lines: one the bytes left cannot hold, or more lines than a
    // document has fields, fails at once, from either byte order.
    for (bool big : {true, false}) {
        // The record holds two lines. -1 is negative, 3 is one line too many but still fits the
        // bytes left, and the larger ones are beyond any bound. Only 3 gets past the check of the
        // count itself.
        for (long long count : {-1LL, 3LL, 70000LL, 0x01000000LL, 0x7FFFFFFFLL}) {
            SCOPED_TRACE(testing::Message() << (big ? "big-endian" : "little-endian") << " count " << count);
            RecordValues v;
            v.labelCount = count;
            // A line is two 4-byte Longs, so 70000 lines need 560000 bytes. Those are added below
            // for that count, leaving the limit on the number of lines as the only reason to
            // refuse it.
            std::vector<char> bytes = HandMadeRecord(big, 7, v);
            // Enough bytes behind a large count that only the bound refuses it.
            if (count == 70000) bytes.resize(bytes.size() + 70000 * 8, 0);
            Int err = 0;
            EXPECT_FALSE(ReadImage(bytes, &err));
            // Three lines run into the font map, whose read then fails.
            if (count == 3)
                EXPECT_NE(err, 0);
            else
                EXPECT_EQ(err, RWBf_Err_BadCount);
        }
    }
    // Cell sizes are corrected and not refused, so these reads still give an object: 0 and -5
    // become 50, and 20000, which fits a 16-bit Int, becomes 4000.
    for (int height : {0, -5, 20000}) {
        SCOPED_TRACE(height);
        RecordValues v;
        v.rowHeight = height;
        Int err = -1;
        RetainPointer<cCalViewProp> p = ReadImage(HandMadeRecord(false, 7, v), &err);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->mRowHeight, height > 0 ? 4000 : 50);
    }
}
