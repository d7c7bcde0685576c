/*
 * Checks the scale headings of a schedule report: the lines a new report gets for each unit, the
 * bands those lines occupy, and what edits do to them. The fixture joins a new document to the
 * report, builds the scales and then attaches an editor that records what it is told, so a test
 * can see which edits notify it. Where a test works on the current scale, that is the one of unit
 * 2. The tests on bands and edits first bring the heading heights up to date, since bands are
 * placed by them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table/cVLT.h"
#include "viewmodel/ViewModelTestSupport.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"

namespace {

class ReportScales : public testing::Test {
protected:
    void SetUp() override {
        mDoc = NewScheduleDocument();
        mReport.Rpt_Set_DB(nullptr, mDoc.get());
        mReport.SRpt_Build_Scales();
        mReport.SRpt_Add_SRE(&mEditor);
    }
    // mEditor is declared after mReport and so is destroyed first. Removing it here keeps the
    // report from holding a pointer to a destroyed editor.
    void TearDown() override { mReport.SRpt_Remove_SRE(&mEditor); }

    std::vector<Int> Kinds(const cScale* s) {
        std::vector<Int> k;
        // Lines count from 1. A null scale gives an empty list, so a missing scale shows up as a
        // mismatch instead of a crash.
        for (Long i = 1; s && i <= s->Scale_NumLines(); ++i) k.push_back(s->Scale_LinePtr(i)->mKind);
        return k;
    }
    cScale* Top(Int u) { return static_cast<cScale*>(mReport.SRpt_TopScales()->Get_Obj(u)); }
    cScale* Bot(Int u) { return static_cast<cScale*>(mReport.SRpt_BotScales()->Get_Obj(u)); }

    ZOV::RetainPointer<cVPlnDB> mDoc;
    cTestSRpt mReport;
    cRecordingSRE mEditor;
};

TEST_F(ReportScales, NewReportScalesByUnit) {
    struct Case {
        Int unit;
        std::vector<Int> kinds;
        std::vector<Int> heights;
        std::vector<Int> sizes;
    } cases[] = {
        {1, {1, 2}, {24, 24}, {9, 10}}, {2, {2, 2, 4, 3}, {16, 16, 16, 16}, {9, 9, 10, 9}},
        {3, {3, 4}, {24, 24}, {9, 10}}, {4, {4, 6}, {24, 24}, {9, 10}},
        {5, {5, 6}, {24, 24}, {9, 10}}, {6, {6}, {48}, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const cScale* top = Top(c.unit);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->mUnit, c.unit);
        EXPECT_EQ(Kinds(top), c.kinds);
        for (Long i = 1; i <= top->Scale_NumLines(); ++i) {
            SCOPED_TRACE(i);
            const rScaleLine& l = *top->Scale_LinePtr(i);
            EXPECT_EQ(l.mHeight, c.heights[size_t(i - 1)]);
            EXPECT_EQ(l.mTInfo.size, c.sizes[size_t(i - 1)]);
            EXPECT_EQ(l.mTInfo.hAlign, 0);
            EXPECT_EQ(l.mMaster, i == 1);
            EXPECT_EQ(l.mLineFlag, i == 1 || (c.unit == 2 && i == 4));
            EXPECT_TRUE(l.mSeparator);
            EXPECT_FALSE(l.mGeneric);
        }
        EXPECT_EQ(top->Scale_MstrScale_LineNum(), 1);
        const cScale* bot = Bot(c.unit);
        ASSERT_NE(bot, nullptr);
        ASSERT_EQ(bot->Scale_NumLines(), 1);
        EXPECT_EQ(bot->Scale_LinePtr(1)->mKind, c.unit);
        EXPECT_TRUE(bot->Scale_LinePtr(1)->mMaster);
        EXPECT_FALSE(bot->Scale_LinePtr(1)->mLineFlag);
    }
    // The week line of the day scale carries a grey grid line.
    const rScaleLine& week = *Top(2)->Scale_LinePtr(4);
    EXPECT_EQ(week.mGridline.style, 1);
    EXPECT_EQ(week.mGridline.width, 1);
    EXPECT_TRUE(week.mGridline.color == cZOVColor(128, 128, 128, false));
    // NilI stands for no style of its own, so the grey line belongs to the week line and not to
    // the day line.
    EXPECT_EQ(Top(2)->Scale_LinePtr(1)->mGridline.style, NilI);
    // Month names on the day scale; weekday names above the days.
    EXPECT_EQ(Top(2)->Scale_LinePtr(2)->mDisp.date.weekDay, 3);
    EXPECT_EQ(Top(2)->Scale_LinePtr(3)->mDisp.date.month, 5);
}

TEST_F(ReportScales, HeadingHeightsAndLineBands) {
    mReport.SRpt_VDate_HthTopHdgs();
    mReport.SRpt_VDate_HthBotHdgs();
    EXPECT_EQ(mReport.SRpt_HthTopHdgs(), 64);
    EXPECT_EQ(mReport.SRpt_HthBotHdgs(), 16);
    const Rect area{100, 10, 300, 500};
    // Top lines stand upward from the grid, each band one pixel taller than its line and
    // sharing its border pixel with the next.
    struct Case {
        Long line;
        Int top, bottom;
    } top[] = {{1, 148, 165}, {2, 132, 149}, {3, 116, 133}, {4, 100, 117}, {5, 0, 0}, {0, 0, 0}};
    for (const auto& c : top) {
        SCOPED_TRACE(c.line);
        const Rect r = mReport.SRpt_TopScale_Line_Rect(area, 0, c.line);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.bottom, c.bottom);
        if (c.top) {
            EXPECT_EQ(r.left, 10);
            EXPECT_EQ(r.right, 500);
        }
    }
    // The second argument moves the band up by that many pixels: 148 - 20 = 128.
    EXPECT_EQ(mReport.SRpt_TopScale_Line_Rect(area, 20, 1).top, 128);
    mReport.SRpt_Insert_Bot_ScaleLine(0);
    Bot(2)->Scale_LinePtr(2)->mHeight = 10;
    const Rect b1 = mReport.SRpt_BotScale_Line_Rect(area, 0, 1);
    const Rect b2 = mReport.SRpt_BotScale_Line_Rect(area, 0, 2);
    EXPECT_EQ(b1.top, 100);
    EXPECT_EQ(b1.bottom, 117);
    EXPECT_EQ(b2.top, 116);
    EXPECT_EQ(b2.bottom, 127);
    // The heights follow the headings from the last line upward.
    mReport.SRpt_Set_HthTopHdgs(40, true);
    EXPECT_EQ(Top(2)->Scale_TotHth(), 40);
    EXPECT_EQ(Top(2)->Scale_LinePtr(1)->mHeight, 0);
    EXPECT_EQ(Top(2)->Scale_LinePtr(2)->mHeight, 8);
    // While the bottom mirrors the top, the bottom is the top.
    mReport.SetBotMirrorsTop(true);
    EXPECT_EQ(mReport.SRpt_Cur_Bot_Scale(), mReport.SRpt_Cur_Top_Scale());
    EXPECT_EQ(mReport.SRpt_HthBotHdgs(), 40);
}

TEST_F(ReportScales, EditsOfScaleLines) {
    mReport.SRpt_VDate_HthTopHdgs();
    // Drops what the height update recorded, so the next Take shows the insertion alone.
    mEditor.Take();
    mReport.SRpt_Insert_Top_ScaleLine(2);
    ASSERT_EQ(mReport.SRpt_Cur_Top_Scale()->Scale_NumLines(), 5);
    EXPECT_EQ(mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(2)->mKind, 2);
    EXPECT_EQ(mReport.SRpt_HthTopHdgs(), 80);
    EXPECT_FALSE(mEditor.Take().empty());

    mReport.SRpt_Set_Top_ScaleLineHth(2, 30, false);
    EXPECT_EQ(mReport.SRpt_HthTopHdgs(), 94);
    EXPECT_TRUE(mEditor.Take().empty());
    mReport.SRpt_Set_Top_ScaleLineHth(9, 30, true);
    EXPECT_TRUE(mEditor.Take().empty());

    EXPECT_TRUE(mReport.SRpt_Move_TScaleLine(2, 6, false));
    EXPECT_EQ(mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(5)->mHeight, 30);
    EXPECT_FALSE(mReport.SRpt_Move_TScaleLine(5, 6, true));

    // The master line stays; deleting another line gives its font's use back to the map.
    const Int font = mReport.SRpt_FontMap()->FontMap_Inc_FontNum(21);
    // The line takes over the one use counted above, so deleting it must bring the count to 0.
    mReport.SRpt_Cur_Top_Scale()->Scale_LinePtr(5)->mTInfo.font = font;
    mReport.SRpt_Delete_TScaleLine(1, true);
    EXPECT_EQ(mReport.SRpt_Cur_Top_Scale()->Scale_NumLines(), 5);
    mReport.SRpt_Delete_TScaleLine(5, true);
    EXPECT_EQ(mReport.SRpt_Cur_Top_Scale()->Scale_NumLines(), 4);
    EXPECT_EQ(mReport.SRpt_FontMap()->FontMap_Use_Count(font), 0);
    EXPECT_EQ(mReport.SRpt_HthTopHdgs(), 64);
}

TEST_F(ReportScales, DateStylesFollowAChangedOrder) {
    // The order is shared by the whole program. The checks below are EXPECTs, which do not end the
    // test early, so the saved order is put back even when one fails.
    const Int saved = cDateTime::mOrder;
    cScale* days = Top(2);
    rScaleLine& generic = *days->Scale_LinePtr(2);
    generic.mGeneric = 1;
    generic.mDisp = cSRpt::SRpt_Dflt_ScaleDisp(2, true);
    cScale* quarters = Top(5);
    rScaleLine& quarter = *quarters->Scale_LinePtr(1);
    const cDateTime::rQuartStl before = quarter.mDisp.quarter;
    cDateTime::mOrder = 2;
    mReport.SRpt_VDate_Scale_Display_DateDisp_With_DateTime();
    EXPECT_EQ(days->Scale_LinePtr(3)->mDisp.date.order, 2);
    EXPECT_EQ(quarters->Scale_LinePtr(2)->mDisp.date.order, 2);
    EXPECT_EQ(Top(1)->Scale_LinePtr(2)->mDisp.date.order, 2);
    EXPECT_EQ(generic.mDisp.generic.start, 1);
    // A generic line shows numbers, not dates, so the refresh passes it by and its order stays 0.
    EXPECT_EQ(generic.mDisp.date.order, 0);
    EXPECT_EQ(quarter.mDisp.quarter.number, before.number);
    EXPECT_EQ(quarter.mDisp.quarter.label, before.label);
    cDateTime::mOrder = saved;
}

}  // namespace
