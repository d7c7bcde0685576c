/*
 * Exercises the column table of a report, from numbering to storage. A column has an id, which
 * names its line in the table, and, while displayed, a number that shifts as columns come and go.
 * SetUp gives each test five report columns with ids 1 to 5 and a timeline of 26 columns after the
 * first, so display numbers run 1, 2 to 27, 28 to 31. The tests change the report and read the
 * outcome back by id, report position or display number. The last ones pass the table through
 * in-memory streams, some of them built byte by byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "ViewModelTestSupport.h"
#include "core/stream/cExpRWBf.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "database/field/cTxtFld.h"
#include "database/file/cFileObj.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "support/ByteImage.h"
#include "support/LogCapture.h"
#include "viewmodel/editor/IViewEngineHosts.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/text/TInfoUtils.h"

namespace {

using ZOV::RetainPointer;

std::string ColumnsUtf8(const cStr& s) {
    std::string out;
    s.Str_Get_UTF8string(out);
    return out;
}

// A report with five activity columns (name, then fields 3 to 6) and the timeline at P with N
// columns.
class Columns : public testing::Test, public ReportFixture {
protected:
    void SetUp() override {
        // MaxI as position appends to the displayed columns; tests that pass NilI get an id
        // without a place on display. Ids follow the order of adding, so field 5 has id 3 and
        // field 6 has id 4.
        for (UInt fld : {2, 3, 5, 6, 7}) report->SRpt_Add_Dflt_Col(kActivitiesFile, fld, MaxI);
        report->SetSchedColPos(2);
        report->SetNumSchedCols(26);
    }
};

TEST_F(Columns, ReportAndTimelineColumnsShareOneNumbering) {
    cTestSRpt& r = *report;
    ASSERT_EQ(r.SRpt_NumRptColumns(), 5);
    EXPECT_EQ(r.SRpt_NumDisColumns(), 31);
    struct Case {
        Long col;
        Int type;
        // Type 1 is a report column, 2 a timeline column and 0 a number outside both. The index
        // counts within its own kind: 28 lies past the 26 timeline columns, so it is report column
        // 28 - 26 = 2.
        Long index;
    } cases[] = {{1, 1, 1},  {2, 2, 1},  {14, 2, 13}, {27, 2, 26}, {28, 1, 2},
                 {31, 1, 5}, {32, 0, 0}, {0, 0, 0},   {-3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        Long index = -1;
        EXPECT_EQ(r.SRpt_ColType(c.col, &index), c.type);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(r.SRpt_ActCRptCNum_ColNum(1), 1);
    EXPECT_EQ(r.SRpt_ActCRptCNum_ColNum(2), 28);
    EXPECT_EQ(r.SRpt_ActSchdlCNum_ColNum(26), 27);
    EXPECT_EQ(r.SRpt_First_Sched_ColNum(), 2);
    EXPECT_EQ(r.SRpt_First_ColNum_After_Sched(), 28);
    // Widths: 48 per report column, 20 per timeline column.
    EXPECT_EQ(r.SRpt_ColWth(1), 48);
    // Display number 5 falls inside the timeline, hence 20. Columns 1 to 3 are one report column
    // and two timeline columns, 48 + 2 * 20 = 88.
    EXPECT_EQ(r.SRpt_ColWth(5), 20);
    EXPECT_EQ(r.SRpt_ColWth(32), 0);
    EXPECT_EQ(r.SRpt_Calculate_Wth_Columns(1, 3), 48 + 40);
    EXPECT_EQ(r.SRpt_Tot_Wth(), 5 * 48 + 26 * 20);
    EXPECT_EQ(r.SRpt_Wth_LLck_Cols(1), 48);
    EXPECT_EQ(r.SRpt_Wth_Sched_Data_Cols(), 4 * 48);

    // Hidden, the timeline takes no numbers and its queries answer 0.
    r.SetSchedColPos(0);
    EXPECT_EQ(r.SRpt_NumDisColumns(), 5);
    Long index = 0;
    EXPECT_EQ(r.SRpt_ColType(2, &index), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(r.SRpt_First_Sched_ColNum(), 0);
    EXPECT_EQ(r.SRpt_First_ColNum_After_Sched(), 0);
    EXPECT_EQ(r.SRpt_ActSchdlCNum_ColNum(3), 0);
}

TEST_F(Columns, InsertingLeftOfTheTimelineMovesItAndRemovingMovesItBack) {
    cTestSRpt& r = *report;
    cRecordingSRE editor;
    r.SRpt_Add_SRE(&editor);
    const UInt id = r.SRpt_Add_Dflt_Col(kActivitiesFile, 8, NilI);
    EXPECT_EQ(r.SRpt_DisColNum_From_ColID(id), 0);
    // Going in before the timeline pushes it from 2 to 3 and adds the column to the locked-left
    // block. The editor must be told in exactly this order, with the origin first and the
    // invalidation last.
    r.SRpt_Insert_RptColumn(id, 0, 1, true);
    EXPECT_EQ(r.SRpt_SchedColPos(), 3);
    EXPECT_EQ(r.SRpt_NumLLckCols(), 2);
    EXPECT_EQ(r.SRpt_ColDisTbl_ColID(1), id);
    EXPECT_EQ(editor.Take(), (std::vector<std::string>{"SRE_Set_ColOrigin(3)", "SRE_VDate_HorizOff",
                                                       "SRE_VDate(0,1)", "invalidate"}));
    // Removing takes the column off the display only. It stays in the table under its id, which is
    // why the same id can be inserted again at the end of the test.
    r.SRpt_Remove_RptColumn(1, true);
    EXPECT_EQ(r.SRpt_SchedColPos(), 2);
    EXPECT_EQ(r.SRpt_NumLLckCols(), 1);
    EXPECT_EQ(r.SRpt_DisColNum_From_ColID(id), 0);
    // A timeline column is not a report column: nothing changes.
    r.SRpt_Remove_RptColumn(5, true);
    EXPECT_EQ(r.SRpt_NumRptColumns(), 5);
    // Appending at the end joins the locked-right block.
    r.SRpt_Insert_RptColumn(id, 0, MaxL, false);
    EXPECT_EQ(r.SRpt_NumRLckCols(), 1);
    EXPECT_EQ(r.SRpt_ColDisTbl_ColID(6), id);
}

TEST_F(Columns, FreezingRightOfTheTimelineLocksTheColumnsToTheEnd) {
    cTestSRpt& r = *report;
    Long prev = 0;
    // Locks 29 to 31, three columns. prev gets the boundary that held before: 32, one past the
    // last column, as nothing was locked on the right; in the second call 1, the last column
    // locked on the left.
    r.SRpt_Freeze_RptColumn(29, false, &prev, nullptr, false);
    EXPECT_EQ(r.SRpt_NumRLckCols(), 3);
    EXPECT_EQ(prev, 32);
    EXPECT_FALSE(r.SRpt_Is_RptColumn_Frozen(28));
    EXPECT_TRUE(r.SRpt_Is_RptColumn_Frozen(29));
    EXPECT_TRUE(r.SRpt_Is_RptColumn_Frozen(31));
    EXPECT_FALSE(r.SRpt_Is_RptColumn_Frozen(10));
    EXPECT_TRUE(r.SRpt_Is_RptColumn_Frozen(1));
    // Left of the timeline, with exclusion: the columns before it.
    r.SRpt_Freeze_RptColumn(1, false, &prev, nullptr, true);
    EXPECT_EQ(r.SRpt_NumLLckCols(), 0);
    EXPECT_EQ(prev, 1);
    EXPECT_FALSE(r.SRpt_Is_RptColumn_Frozen(1));
}

TEST_F(Columns, ANewColumnTakesItsFieldsDefaults) {
    cTestSRpt& r = *report;
    const rColTL* c = r.SRpt_ColDisTbl_ColPtr(1);
    ASSERT_NE(c, nullptr);
    cFld* name = doc->DB_Fld(kActivitiesFile, 2);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(c->mFldType, name->FieldType());
    EXPECT_TRUE(c->mUseFldName);
    EXPECT_EQ(c->mWidth, 48);
    EXPECT_TRUE(c->mColFlag1);
    EXPECT_FALSE(c->mColFlag2);
    EXPECT_EQ(c->mHdgTInfo, Make_TInfo(0, 9, 0, 0, 1, cZOVColor::black));
    EXPECT_EQ(c->mCellTInfo.hAlign, name->Fld_Dflt_Alignment());
    EXPECT_EQ(c->mLinkFldID, 0);
    cStr heading;
    EXPECT_EQ(ColumnsUtf8(*r.SRpt_ColDis_Col_Name(1, &heading)), ColumnsUtf8(name->Fld_Name()));
    // A bar column in the activity report finds the bars' link to their activity.
    const UInt bar = r.SRpt_Add_Dflt_Col(kBarsFile, 2, NilI);
    EXPECT_EQ(r.SRpt_ColID_ColPtr(bar)->mLinkFldID, 27);
    // Out of the table: the defaults of heading and cells.
    EXPECT_EQ(r.SRpt_ColDis_Hdg_TInfo(9), Make_TInfo(0, 9, 0, 0, 1, cZOVColor::black));
    EXPECT_EQ(r.SRpt_Column_TInfo(9, 1, 0), Make_TInfo(0, 12, 0, -1, 0, cZOVColor::black));
    EXPECT_EQ(r.SRpt_ColDisTbl_ColID(9), NilUI);
    EXPECT_EQ(r.SRpt_ColDisTbl_ColPtr(9), nullptr);
    UInt id = 9;
    EXPECT_TRUE(r.SRpt_FileID_FldID_ColID(kActivitiesFile, 5, &id));
    EXPECT_EQ(id, 3);
    EXPECT_FALSE(r.SRpt_FileID_FldID_ColID(kActivitiesFile, 40, &id));
    EXPECT_EQ(id, 0);
    // The search starts at report column 2 and writes the place found back into from. The 4 counts
    // report columns only; in the numbering shared with the timeline the same column is 4 + 26 =
    // 30.
    Long from = 2;
    EXPECT_EQ(r.SRpt_FileID_FldID_DisColNum(kActivitiesFile, 6, &from), 4);
    EXPECT_EQ(from, 4);
}

TEST_F(Columns, SwitchingTheFieldNameOffKeepsTheHeading) {
    cTestSRpt& r = *report;
    const UInt id = r.SRpt_ColDisTbl_ColID(1);
    cStr before, after;
    r.SRpt_ColID_Col_Name(id, &before);
    const cStr task("Task"), renamed("Renamed");
    // The order matters: this rename happens while the column still follows its field, so
    // switching off must keep "Task" as the column's own heading. The second rename then no longer
    // reaches it.
    doc->DB_Fld(kActivitiesFile, 2)->Fld_Set_Name(&task);
    r.SRpt_Set_Column_UseFldName(id, false);
    r.SRpt_ColID_Col_Name(id, &after);
    EXPECT_EQ(ColumnsUtf8(after), "Task");
    doc->DB_Fld(kActivitiesFile, 2)->Fld_Set_Name(&renamed);
    r.SRpt_ColID_Col_Name(id, &after);
    EXPECT_EQ(ColumnsUtf8(after), "Task");
    EXPECT_NE(ColumnsUtf8(before), "");
}

TEST_F(Columns, OutlineLevelAttributesApplyOnlyWhileSwitchedOn) {
    cTestSRpt& r = *report;
    const UInt id = r.SRpt_ColDisTbl_ColID(1);
    // The report keeps this very object, not a copy, so switching it on through table later takes
    // effect in the report. The test does not touch it again once it is replaced.
    auto* table = new cColOLPrpMgr;
    const rTInfo bold = Make_TInfo(0, 11, 1, -1, 0, cZOVColor::blue);
    table->Add_ColOLPrp(0, bold);
    table->Add_ColOLPrp(0, bold);
    r.SRpt_ColID_Replace_ColOLPrpMgr(id, table);
    EXPECT_EQ(r.SRpt_ColOLPrpMgr(kActivitiesFile, 2), table);
    rTInfo t;
    EXPECT_FALSE(r.SRpt_TInfo_ColOLPrpMgr(id, 1, t));
    table->ColOLPrpMgr_Set_Use(true);
    EXPECT_TRUE(r.SRpt_TInfo_ColOLPrpMgr(id, 2, t));
    EXPECT_EQ(t, bold);
    // The two entries cover levels 1 and 2. A deeper level still answers true, but with the
    // default attributes.
    EXPECT_TRUE(r.SRpt_TInfo_ColOLPrpMgr(id, 5, t));
    EXPECT_EQ(t, Default_TInfo());
    r.SRpt_ColID_Replace_ColOLPrpMgr(id, nullptr);
    EXPECT_FALSE(r.SRpt_TInfo_ColOLPrpMgr(id, 1, t));
}

TEST_F(Columns, DeletingAColumnReleasesItsFontsAndFreesItsId) {
    cTestSRpt& r = *report;
    cFontMap* map = r.SRpt_FontMap();
    const Int fontId = map->FontMap_Inc_FontNum(21);
    // The heading and the cells set below each hold one use of the font, hence the second count.
    // Deleting the column must give both back.
    map->FontMap_Inc_ID(fontId, 21);
    rColTL* c = r.SRpt_ColDisTbl_ColPtr(2);
    c->mHdgTInfo.font = fontId;
    c->mCellTInfo.font = fontId;
    // Display number 28 is report column 2, which here also has id 2. c must not be used after
    // this. An id kept past the deletion may later name another column, since freed ids are handed
    // out again.
    r.SRpt_Delete_RptColumn(28, false, false);
    EXPECT_EQ(map->FontMap_Use_Count(fontId), 0);
    EXPECT_EQ(r.SRpt_NumRptColumns(), 4);
    EXPECT_EQ(r.SRpt_ColID_ColPtr(2), nullptr);
    // The freed id is the next new one.
    EXPECT_EQ(r.SRpt_Add_Dflt_Col(kActivitiesFile, 9, NilI), 2);
}

TEST_F(Columns, ARemovedFieldTakesItsColumnsAlong) {
    cTestSRpt& r = *report;
    const UInt id = r.SRpt_ColDisTbl_ColID(3);
    r.Rpt_VDate_For_Mod_Field(kActivitiesFile, 5, 0, false, true, 0);
    EXPECT_EQ(r.SRpt_NumRptColumns(), 4);
    EXPECT_EQ(r.SRpt_ColID_ColPtr(id), nullptr);
    EXPECT_EQ(r.SRpt_DisColNum_From_ColID(id), 0);
    // Flag 0x100 leaves the columns alone.
    r.Rpt_VDate_For_Mod_Field(kActivitiesFile, 6, 0, false, true, 0x100);
    EXPECT_EQ(r.SRpt_NumRptColumns(), 4);
    testsupport::LogCapture log;
    r.Rpt_VDate_For_Mod_Field(kActivitiesFile, 6, 0, true, false, 0);
    EXPECT_TRUE(log.contains("Types changed, re-set"));
}

TEST_F(Columns, TheEditRulesFollowTheField) {
    cTestSRpt& r = *report;
    ZOV::ATSUITextLayoutManager layout(r.SRpt_FontMap());
    const rTInfo t = Make_TInfo(0, 12, 0, -1, 0, cZOVColor::black);
    const rCellEInfo none = r.SRpt_EInfo(layout, t, nullptr);
    EXPECT_EQ(none.lineBreaks, 2);
    EXPECT_EQ(none.afterLineBreaks, 2);
    EXPECT_GT(none.lineHeight, 8);
    EXPECT_EQ(Calc_EInfo_LineHth(&none, 3), 3 * none.lineHeight + 1);
    // A note of the master file is edited over lines while notes are edited in the grid.
    const cStr notes("Notes");
    cNoteFld* note = new cNoteFld;
    ASSERT_NE(doc->DB_File(kActivitiesFile)->File_Add_New_Fld(0, 0, note, &notes, true, true), nullptr);
    EXPECT_EQ(r.SRpt_EInfo(layout, t, note).lineBreaks, 2);
    r.SetEditNotes(false);
    // With notes not edited in the grid, a note of the report's own file keeps lineBreaks 2 but
    // has afterLineBreaks 1, where the cell without a field has 2.
    const rCellEInfo own = r.SRpt_EInfo(layout, t, note);
    EXPECT_EQ(own.lineBreaks, 2);
    EXPECT_EQ(own.afterLineBreaks, 1);
    // A note of another file keeps only the choice 1 of its first word.
    cNoteFld* barNote = new cNoteFld;
    ASSERT_NE(doc->DB_File(kBarsFile)->File_Add_New_Fld(0, 0, barNote, &notes, true, true), nullptr);
    const rCellEInfo other = r.SRpt_EInfo(layout, t, barNote);
    EXPECT_EQ(other.lineBreaks, 0);
    EXPECT_EQ(other.afterLineBreaks, 1);
}

// Column-table block: a written table reads back line for line, free lines included.
TEST_F(Columns, TheColumnTableRoundTrips) {
    cTestSRpt& r = *report;
    // Leaves a free line at id 2, and the stored table must keep that gap: ids 3 to 5 may not move
    // up. With outline attributes on column 1 and an own heading on column 3, both optional parts
    // are stored for some columns and absent for others.
    r.SRpt_Delete_Rpt_ColID(2, false);
    auto* table = new cColOLPrpMgr;
    table->ColOLPrpMgr_Set_Use(true);
    table->Add_ColOLPrp(0, Make_TInfo(0, 14, 2, 1, 2, cZOVColor::red));
    r.SRpt_ColID_Replace_ColOLPrpMgr(1, table);
    r.SRpt_Set_Column_UseFldName(3, false);

    auto s = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(r.SRpt_ColTbl_ApndTo_RWBf(s.get()), 0);
    const std::vector<char> bytes = Written(s.get());
    // A bare fixture, for which SetUp of Columns does not run, so the columns compared below come
    // from the stream.
    ReportFixture other;
    auto in = RetainPointer<cExpRWBf>::Adopt(StreamOver(bytes, false));
    ASSERT_EQ(other.report->SRpt_ColTbl_GetFrom_RWBf(in.get()), 0);
    EXPECT_EQ(other.report->SRpt_ColID_ColPtr(2), nullptr);
    for (UInt id : {1, 3, 4, 5}) {
        SCOPED_TRACE(id);
        const rColTL* a = r.SRpt_ColID_ColPtr(id);
        const rColTL* b = other.report->SRpt_ColID_ColPtr(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->mFileID, b->mFileID);
        EXPECT_EQ(a->mFldID, b->mFldID);
        EXPECT_EQ(a->mFldType, b->mFldType);
        EXPECT_EQ(a->mFldDisp, b->mFldDisp);
        EXPECT_EQ(a->mUseFldName, b->mUseFldName);
        EXPECT_EQ(a->mWidth, b->mWidth);
        EXPECT_EQ(a->mHdgTInfo, b->mHdgTInfo);
        EXPECT_EQ(a->mCellTInfo, b->mCellTInfo);
        EXPECT_EQ(a->mLinkFldID, b->mLinkFldID);
        // Stops the test if only one side has a heading, because the comparison that follows
        // dereferences both.
        ASSERT_EQ(a->mHeading != nullptr, b->mHeading != nullptr);
        if (a->mHeading) {
            EXPECT_EQ(ColumnsUtf8(*a->mHeading), ColumnsUtf8(*b->mHeading));
        }
        ASSERT_EQ(a->mColOLPrpMgr != nullptr, b->mColOLPrpMgr != nullptr);
    }
    const cColOLPrpMgr* back = other.report->SRpt_ColID_ColPtr(1)->mColOLPrpMgr;
    EXPECT_TRUE(back->ColOLPrpMgr_Use());
    rTInfo t;
    ASSERT_TRUE(back->Get_ColOLPrp(1, t));
    EXPECT_EQ(t, Make_TInfo(0, 14, 2, 1, 2, cZOVColor::red));
    // Writing again gives the same bytes.
    auto again = RetainPointer<cExpRWBf>::Adopt(NewMemStream());
    ASSERT_EQ(other.report->SRpt_ColTbl_ApndTo_RWBf(again.get()), 0);
    EXPECT_EQ(Written(again.get()), bytes);
}

// A hand-made image of a big-endian writer: one free line, then one column with a heading and
// outline-level attributes.
TEST_F(Columns, ReadsAColumnTableOfTheOtherByteOrder) {
    ImageBytes img(true);
    img.version(MachineType_Mac);
    // One attribute record takes 19 bytes: 10 up to the extra value and 9 for the colour.
    const auto tinfo = [](ImageBytes& i, int size) {
        i.i16(0).i16(size).u8(1).u8(0).i16(-1).i16(0);       // font, size, style, v, h, extra
        i.i16(0).i16(0x1111).i16(0x2222).i16(0x3333).u8(1);  // colour
    };
    img.i16(2).i32(2);
    // The free line is written in full: 23 bytes, two attribute records of 19 and 8 more, 69
    // together. Its two i32(0) stand where the column below has i32(1), followed there by the
    // heading and by the outline-level block.
    img.i16(0).i16(0).i16(0).zeros(10).i32(0).u8(0).i16(0);
    img.i16(0).i16(0).u8(0).u8(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).u8(0);
    img.i16(0).i16(0).u8(0).u8(0).i16(0).i16(0).i16(0).i16(0).i16(0).i16(0).u8(0);
    img.u8(0).i16(0).u8(0).i32(0);
    img.i16(4).i16(2).i16(1).zeros(10).i32(1);
    StoredStr(img, u"Name");
    img.u8(1).i16(96);
    tinfo(img, 9);
    tinfo(img, 10);
    img.u8(1).i16(0).u8(0).i32(1);
    img.i16(2).u8(1).i32(1);
    tinfo(img, 13);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes()));
    cTestSRpt& r = *report;
    ASSERT_EQ(r.SRpt_ColTbl_GetFrom_RWBf(s.get()), 0);
    // A line's place in the block gives the id: the first is free, so id 1 has no column and the
    // stored one gets id 2.
    EXPECT_EQ(r.SRpt_ColID_ColPtr(1), nullptr);
    const rColTL* c = r.SRpt_ColID_ColPtr(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mFileID, 4);
    EXPECT_EQ(c->mFldID, 2);
    // Shows the byte order at work: 96 is 0x0060, which read the wrong way round would be 0x6000,
    // or 24576.
    EXPECT_EQ(c->mWidth, 96);
    EXPECT_EQ(ColumnsUtf8(*c->mHeading), "Name");
    EXPECT_EQ(c->mHdgTInfo.size, 9);
    EXPECT_EQ(c->mCellTInfo.size, 10);
    EXPECT_EQ(c->mCellTInfo.color, cZOVColor(0x1111, 0x2222, 0x3333, true));
    ASSERT_NE(c->mColOLPrpMgr, nullptr);
    rTInfo t;
    ASSERT_TRUE(c->mColOLPrpMgr->Get_ColOLPrp(1, t));
    EXPECT_EQ(t.size, 13);
}

// Counts the bytes left cannot hold fail the read with an error before anything is made.
TEST_F(Columns, RefusesCountsBeyondTheData) {
    struct Case {
        const char* name;
        long long count;
    } cases[] = {{"huge", 0x7FFFFFFF}, {"negative", -1}, {"more than stored", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes img(false);
        // A line without heading or outline-level block takes 69 bytes, so the 60 after the count
        // cannot hold even one, let alone 3 * 69 = 207.
        img.i16(2).i32(c.count).zeros(60);
        auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
        testsupport::LogCapture log;
        EXPECT_EQ(report->SRpt_ColTbl_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
        EXPECT_TRUE(log.contains("bad column count"));
        // The report still has its columns from SetUp: a refused count must leave the old table in
        // place, which also lets the next case use the same report.
        EXPECT_EQ(report->SRpt_NumRptColumns(), 5);
        EXPECT_NE(report->SRpt_ColID_ColPtr(1), nullptr);
    }
    // An outline-level block whose count the bytes left cannot hold.
    ImageBytes img(false);
    // The 19 bytes at the end hold one attribute record, where 1000 would need 19000.
    img.i16(2).u8(1).i32(1000).zeros(19);
    auto s = RetainPointer<cExpRWBf>::Adopt(StreamOver(img.bytes(), false));
    cColOLPrpMgr table;
    EXPECT_EQ(table.ColOLPrpMgr_GetFrom_RWBf(s.get()), RWBf_Err_BadCount);
}

}  // namespace
