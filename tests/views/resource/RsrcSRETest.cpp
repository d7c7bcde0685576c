// The resource view editor on the shared fixture: its drawing into a bitmap, its point analysis
// (datelines, the percent tool, data-line boundaries, titles, multi-purpose parts, summaries and
// items), presses and keys dispatched to the rows, the selections of data-line titles and
// summaries, the insertion of rows and the context clicks that open the resource menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/cUApp.h"
#include "core/obj/cObj.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/undo/cCmnd.h"
#include "database/file/cFileObj.h"
#include "database/objfield/ObjRef.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/commands/SizeCmds.h"
#include "support/GanttFixture.h"
#include "support/ScheduleChainHost.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/grid/cSRECellTE.h"
#include "viewengine/text/cTE.h"
#include "viewengine/track/cTrackingManager.h"
#include "viewmodel/dateline/rDateLine.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/RegisterViewsObjTypes.h"
#include "views/ViewsTestSupport.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/resource/row/cRsrcDataFld.h"
#include "views/schedule/LoggedScheduleDialogs.h"
#include "views/schedule/actions/cRsrcActnColView.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// The modifiers of the event being handled, for as long as it lives.
class RsrcSRETest_Modifiers : public IInputHost {
public:
    explicit RsrcSRETest_Modifiers(bool command = false, bool shift = false, bool option = false)
        : mOld(InputHost_Get()) {
        mMods.command = command;
        mMods.shift = shift;
        mMods.option = option;
        InputHost_Set(this);
    }
    ~RsrcSRETest_Modifiers() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override { return mMods; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
    KeyModifiers mMods;
};

// The fixture's document with the resource editor made on a counting host, all three data lines
// shown and validated.
struct RsrcSRETest_Fixture : ResourceFixture {
    RsrcSRETest_Fixture() {
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            report->RsrcSRpt_Show_RsrcDataLine(id);
        report->RsrcSRpt_VDate_RsrcData_Line_Hth();
        Make();
    }
    ~RsrcSRETest_Fixture() { DISP_Obj(editor); }
    void Make() {
        DISP_Obj(editor);
        editor = MakeResourceEditor(host, doc, report);
        editor->SRE_VDate(false, false);
    }
    // The view and, over it, the overlays of its selection, as the window's layers show them.
    void Draw(viewstest::Canvas& canvas, const char* png) {
        editor->SRE_VDate(false, false);
        editor->SRE_Draw(canvas.ctx());
        editor->drawSelectionOverlays(canvas.ctx());
        canvas.take();
        canvas.save(png);
    }
    // The hit of a plain press at the point (mode 2: the current event's modifiers).
    rSREA Hit(Point p, Int* cursor = nullptr) {
        rSREA a;
        Int c = 0;
        analysed = editor->SRE_Analyze_Point(p, 2, &a, &c);
        if (cursor) *cursor = c;
        return a;
    }
    // A point of the line's data line: rows into it from its top, at x.
    Point InDataLine(Long line, Long dataLine, Int rows, Int x) const {
        const Rect r = Row(report->SRpt_RecDisTbl_RecID(line))
                           ->RsrcData_ScheduleCell_DataLine_Rect(editor, line, dataLine);
        return Point{Int(r.top + rows), x};
    }
    Point InTitle(Long line, Long dataLine, Int rows) const {
        const Rect r =
            Row(report->SRpt_RecDisTbl_RecID(line))->RsrcData_TitleCell_DataLine_Rect(editor, line, dataLine);
        return Point{Int(r.top + rows), Int(r.left + 8)};
    }
    Int TimelineX(Long days) const {
        return editor->SRE_xCoord_From_Moment(cSRE::kSectMain,
                                              rMoment(report->SRpt_StartMom().day + days, 720));
    }

    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
    bool analysed = false;
};

TEST(RsrcSRETest, TheViewIsStoredClass722NamedResourceViewOfUtilityType7) {
    RsrcSRETest_Fixture f;
    EXPECT_EQ(f.editor->ObjectType(), 722);
    EXPECT_STREQ(f.editor->viewIdentifier(), "ResourceView");
    EXPECT_EQ(f.editor->utilityType(), 7);
    EXPECT_EQ(f.editor->RsrcSRE_GoToBarMoment().day, NilL);
    EXPECT_EQ(f.editor->SRE_Row_Hth(1), NilI);
    EXPECT_TRUE(f.editor->VPlnSRE_Has_Bars());
    RegisterViewsObjTypes();
    cObj* made = ObjFromRegistry(nullptr, cRsrcSRE::kObjectType);
    ASSERT_NE(dynamic_cast<cRsrcSRE*>(made), nullptr);
    EXPECT_EQ(static_cast<cRsrcSRE*>(made)->utilDB(), nullptr);
    DISP_Obj(made);
    // Each line's row is the resource's field 9; a line past the resources has none.
    EXPECT_EQ(f.editor->RsrcSRE_RsrcData(f.LineOf(f.resourceB)), f.RowB());
    EXPECT_EQ(f.editor->RsrcSRE_RsrcData(f.report->SRpt_RecDisTbl_NumLines() + 1), nullptr);
    EXPECT_EQ(f.editor->RsrcSRE_RsrcData(0), nullptr);
}

// A row is drawn over its whole height: its own text in the 16-pixel text part, then the three
// data lines, all over the row's light yellow; the name column keeps the resource's name in the
// text part and the data lines' titles below it.
TEST(RsrcSRETest, DrawsEachRowsTextPartAndDataLines) {
    RsrcSRETest_Fixture f;
    viewstest::Canvas canvas(1200, 700);
    f.Draw(canvas, "resource-view");
    const Long line = f.LineOf(f.resourceB);
    cRsrcData* row = f.RowB();
    ASSERT_NE(row, nullptr);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    EXPECT_EQ(f.editor->SRE_LineHth(line), cRsrcData::kLineHeight);
    EXPECT_TRUE(f.editor->RsrcSRE_Is_Name_Column(f.report->SRpt_Main_DisColNum()));
    // The three data lines follow the text part, each overlapping the next by a pixel.
    Rect last{};
    for (Long n = 1; n <= 3; ++n) {
        const Rect r = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, n);
        SCOPED_TRACE(n);
        EXPECT_EQ(r.top, n == 1 ? top + 16 : last.bottom - 1);
        EXPECT_EQ(r.bottom - r.top, 31);
        last = r;
    }
    // The yellow of the row behind a working day of the timeline, in every data line.
    const Int x = f.TimelineX(2);
    for (Long n = 1; n <= 3; ++n) {
        const Point p = f.InDataLine(line, n, 10, x);
        EXPECT_TRUE(canvas.is(p.h, p.v, 255, 255, 232)) << n;
    }
    // The resource's name in the text part of the name column, nothing of it below.
    const Rect title = row->RsrcData_TitleCell_Rect(f.editor, line);
    EXPECT_GT(canvas.paintedIn(title.left, top, title.right, top + 16), 0);
    long dark = 0;
    for (int y = top; y < top + 16; ++y)
        for (int xx = title.left; xx < title.left + 40; ++xx) {
            const viewstest::RGB c = canvas.at(xx, y);
            dark += c.r < 100 && c.g < 100 && c.b < 100;
        }
    EXPECT_GT(dark, 10);
    EXPECT_EQ(title.top, top + 16);
}

// The analysis of the timeline and the name column of a row: boundaries between data lines (46),
// titles (47), summaries (49) and, in the text part, the percent tool's fill (45) and datelines
// (40), the lower index winning among two in reach.
TEST(RsrcSRETest, AnalysesThePartsOfARow) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    cRsrcData* row = f.RowB();
    ASSERT_NE(row, nullptr);
    const Int x = f.TimelineX(3);
    Int top = 0, bottom = 0;
    f.editor->SRE_Line_TBRect(line, &top, &bottom);
    const Rect d1 = row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 1);
    struct Case {
        const char* where;
        Point p;
        Int type;
        Long dataLine;
        Int cursor;
    } cases[] = {
        {"boundary under data line 1", Point{Int(d1.bottom - 1), x}, cRsrcSRE::kHit_SzDataLine, 1, 502},
        {"boundary under data line 2",
         Point{Int(row->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 2).bottom), x},
         cRsrcSRE::kHit_SzDataLine, 2, 502},
        {"summary of data line 1", f.InDataLine(line, 1, 12, x), cRsrcSRE::kHit_DataSummary, 1, 509},
        {"summary of data line 3", f.InDataLine(line, 3, 12, x), cRsrcSRE::kHit_DataSummary, 3, 509},
        {"title of data line 2", f.InTitle(line, 2, 12), cRsrcSRE::kHit_DataTitle, 2, 0},
        {"text part", Point{Int(top + 8), x}, ATyp_SchedCont, 0, 0},
    };
    f.report->SRpt_Set_ShowDateLines(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Int cursor = -1;
        const rSREA a = f.Hit(c.p, &cursor);
        EXPECT_TRUE(f.analysed);
        EXPECT_EQ(a.type, c.type);
        EXPECT_EQ(a.line, line);
        if (c.dataLine) {
            EXPECT_EQ(cRsrcSRE::RsrcSREA_DataLine(a), c.dataLine);
        }
        EXPECT_EQ(cursor, c.cursor);
    }

    // The percent tool fills where no part of a data line is hit; the revise tool only sets its
    // cursor.
    const Point textPart{Int(top + 8), x};
    f.report->VPlnSRpt_Set_ToolID(5);
    Int cursor = 0;
    EXPECT_EQ(f.Hit(textPart, &cursor).type, cRsrcSRE::kHit_FillBar);
    EXPECT_EQ(cursor, 512);
    EXPECT_EQ(f.Hit(f.InDataLine(line, 1, 12, x)).type, cRsrcSRE::kHit_DataSummary);
    f.report->VPlnSRpt_Set_ToolID(4);
    EXPECT_EQ(f.Hit(textPart, &cursor).type, ATyp_SchedCont);
    EXPECT_EQ(cursor, 608);
    f.report->VPlnSRpt_Set_ToolID(1);

    // Datelines 3 and 5 both within two pixels plus half their width of the point: 3 is hit.
    f.report->SRpt_Set_ShowDateLines(true);
    for (Int n = 0; n < kNumDateLines; ++n) f.report->SRpt_DateLine(n).shown = false;
    const rMoment at = f.editor->SRE_Moment_From_xCoord(cSRE::kSectMain, x);
    for (Int n : {5, 3}) {
        rDateLine& d = f.report->SRpt_DateLine(n);
        d.shown = true;
        d.width = 4;
        d.moment = at;
    }
    rSREA hit = f.Hit(Point{textPart.v, Int(x + 3)});
    EXPECT_EQ(hit.type, cRsrcSRE::kHit_DateLine);
    EXPECT_EQ(cVPlnSRE::SchedSREA_ItemID(hit), 3u);
    // Out of reach (two pixels plus half of 4) on the right: no dateline.
    EXPECT_EQ(f.Hit(Point{textPart.v, Int(x + 12)}).type, ATyp_SchedCont);
    // A boundary under the dateline is hit before it.
    EXPECT_EQ(f.Hit(Point{Int(d1.bottom - 1), x}).type, cRsrcSRE::kHit_SzDataLine);
}

// The selection types of the analysis kinds the view adds, and which of them void on scrolling
// and glow.
TEST(RsrcSRETest, DataLineTitlesAndSummariesAreSelectionTypes20And21) {
    RsrcSRETest_Fixture f;
    struct Case {
        Int analysis, selection;
    } cases[] = {{47, 20}, {49, 21}, {ATyp_SelRptLine, 5}, {ATyp_SelRptCell, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(f.editor->SRE_SelType_From_AnalType(c.analysis), c.selection) << c.analysis;
    f.editor->SRE_Flag_Item_Sel(20, true, false, cRsrcSRE::RsrcSRE_DataLine_SelTL(1, 2));
    EXPECT_TRUE(f.editor->hasGlowingSelection());
    EXPECT_FALSE(f.editor->SRE_VoidRs_SelType());
    f.editor->Util_Undo_Sel();
    f.editor->SRE_Flag_Item_Sel(21, true, false, cRsrcSRE::RsrcSRE_DataLine_SelTL(1, 2));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 21);
    EXPECT_TRUE(f.editor->SRE_VoidRs_SelType());
    EXPECT_TRUE(f.editor->hasGlowingSelection());
}

// Presses on titles and summaries go to the editor's tracking of them: a press selects, shift
// adds, shift on a selected one removes it (also as a double click, which otherwise opens the
// font format); the overlay of a selected title is drawn over its title rectangle only.
TEST(RsrcSRETest, PressesSelectAndDeselectTitlesAndSummaries) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    auto entries = [&] {
        std::vector<std::pair<Long, Long>> out;
        const cVLT* t = f.editor->SRE_SelTbl();
        for (Long i = 1; t && i <= t->mNumLines; ++i) {
            rSelTL l;
            t->Get_LData(i, &l);
            out.push_back({l.line, cRsrcSRE::RsrcSRE_SelTL_DataLine(l)});
        }
        return out;
    };
    using Entries = std::vector<std::pair<Long, Long>>;
    rSREA title2 = f.Hit(f.InTitle(line, 2, 12));
    ASSERT_EQ(title2.type, cRsrcSRE::kHit_DataTitle);
    f.editor->SRE_Mouse(f.InTitle(line, 2, 12), 1, title2);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 20);
    EXPECT_EQ(entries(), (Entries{{line, 2}}));

    rSREA title3 = f.Hit(f.InTitle(line, 3, 12));
    title3.keyBits = kSREAKeyShift;
    f.editor->SRE_Mouse(f.InTitle(line, 3, 12), 1, title3);
    EXPECT_EQ(entries(), (Entries{{line, 2}, {line, 3}}));

    viewstest::Canvas plain(1200, 700), selected(1200, 700);
    f.Draw(selected, "resource-view-titles-selected");
    // A double click on a selected title with shift deselects it and opens nothing.
    title2.keyBits = kSREAKeyShift;
    f.editor->SRE_Mouse(f.InTitle(line, 2, 12), 2, title2);
    EXPECT_EQ(entries(), (Entries{{line, 3}}));
    title3.keyBits = kSREAKeyShift;
    f.editor->SRE_Mouse(f.InTitle(line, 3, 12), 1, title3);
    EXPECT_TRUE(entries().empty());
    f.Draw(plain, "resource-view-titles-plain");
    const Rect t2 = f.RowB()->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 2);
    long differ = 0, outside = 0;
    for (int y = 0; y < plain.mHeight; ++y)
        for (int x = 0; x < plain.mWidth; ++x) {
            const viewstest::RGB a = plain.at(x, y), b = selected.at(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            const Rect t3 = f.RowB()->RsrcData_TitleCell_DataLine_Rect(f.editor, line, 3);
            const bool inT2 = x >= t2.left && x < t2.right && y >= t2.top && y < t2.bottom;
            const bool inT3 = x >= t3.left && x < t3.right && y >= t3.top && y < t3.bottom;
            (inT2 || inT3 ? differ : outside) += 1;
        }
    EXPECT_GT(differ, 100);
    EXPECT_EQ(outside, 0);

    // A summary press selects type 21; a double click there is no more than a press.
    rSREA summary = f.Hit(f.InDataLine(line, 1, 12, f.TimelineX(3)));
    ASSERT_EQ(summary.type, cRsrcSRE::kHit_DataSummary);
    f.editor->SRE_Mouse(f.InDataLine(line, 1, 12, f.TimelineX(3)), 1, summary);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 21);
    EXPECT_EQ(entries(), (Entries{{line, 1}}));
    f.editor->SRE_Mouse(f.InDataLine(line, 1, 12, f.TimelineX(3)), 2, summary);
    EXPECT_EQ(entries(), (Entries{{line, 1}}));
}

// Return and Enter: no move of the selection unless a cell editor is open (then down, or up
// with shift; none with command); on a selected cell they open its editor.
TEST(RsrcSRETest, ReturnOpensTheSelectedCellAndMovesOnlyOutOfAnEditor) {
    RsrcSRETest_Fixture f;
    EXPECT_EQ(f.editor->Util_Dir_From_Key(13), 0);
    EXPECT_EQ(f.editor->Util_Dir_From_Key(3), 0);
    const Long column = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    const Long line = f.LineOf(f.resourceA);
    f.editor->SRE_Flag_Item_Sel(6, true, false, Cell_SelTL(line, UInt(column)));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 6);
    EXPECT_TRUE(f.editor->Util_KeyDown(13));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    ASSERT_NE(dynamic_cast<cSRECellTE*>(f.editor->utilTE()), nullptr);
    EXPECT_EQ(f.editor->Util_Dir_From_Key(13), 3);
    {
        RsrcSRETest_Modifiers shift(false, true);
        EXPECT_EQ(f.editor->Util_Dir_From_Key(13), 1);
    }
    {
        RsrcSRETest_Modifiers command(true);
        EXPECT_EQ(f.editor->Util_Dir_From_Key(3), 0);
    }
    // Other keys move as the editor layer moves them.
    EXPECT_EQ(f.editor->Util_Dir_From_Key(30), f.editor->cVPlnSRE::Util_Dir_From_Key(30));
}

// Three new resources inserted at line 5 fill lines 5 to 7, the last one made on line 5; the
// resources above keep their lines.
TEST(RsrcSRETest, InsertingSeveralRowsPutsTheLastMadeFirst) {
    RsrcSRETest_Fixture f;
    const Long a = f.LineOf(f.resourceA), b = f.LineOf(f.resourceB), c = f.LineOf(f.resourceC);
    f.editor->SRE_Insert_Multiple_New_RptLines(5, 0, false);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(5), 0u);
    const UInt highest = f.doc->DB_File(kResourcesFile)->File_Highest_RecID();
    f.editor->SRE_Insert_Multiple_New_RptLines(5, 3, false);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(5), highest + 3);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(6), highest + 2);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_RecID(7), highest + 1);
    EXPECT_EQ(f.LineOf(f.resourceA), a);
    EXPECT_EQ(f.LineOf(f.resourceB), b);
    EXPECT_EQ(f.LineOf(f.resourceC), c);
    // The new resources have rows of their own.
    EXPECT_NE(f.editor->RsrcSRE_RsrcData(5), nullptr);
    EXPECT_NE(f.editor->RsrcSRE_RsrcData(5), f.editor->RsrcSRE_RsrcData(6));
}

// A context click on a title, a data line or the contents below the rows opens a resource menu
// and is handled.
TEST(RsrcSRETest, AContextClickOnATitleADataLineOrTheContentsIsHandled) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    for (const Point p : {f.InTitle(line, 1, 10), f.InDataLine(line, 2, 10, f.TimelineX(4)),
                          Point{Int(f.editor->SRE_ContRect().bottom - 5), f.TimelineX(4)}}) {
        SCOPED_TRACE(p.v);
        EXPECT_TRUE(f.editor->Util_Context_Click(p));
    }
}

// The action column's resource hooks: one button per shown data line, along its timeline rows,
// compacted in a new row; expanding one grows the row by the difference of the two heights.
TEST(RsrcSRETest, TheActionColumnTakesItsDataLinesFromTheRow) {
    RsrcSRETest_Fixture f;
    auto* actions = dynamic_cast<cRsrcActnColView*>(f.editor->VPlnSRE_ActnColView());
    ASSERT_NE(actions, nullptr);
    const Long line = f.LineOf(f.resourceA);
    EXPECT_EQ(actions->RsrcActnCol_Num_DataLines(line), 3);
    EXPECT_EQ(actions->RsrcActnCol_Num_DataLines(f.report->SRpt_RecDisTbl_NumLines() + 1), 0);
    Int top = 0, bottom = 0;
    ASSERT_TRUE(actions->RsrcActnCol_DataLine_TBRect(line, 2, &top, &bottom));
    const Rect d2 = f.RowA()->RsrcData_ScheduleCell_DataLine_Rect(f.editor, line, 2);
    EXPECT_EQ(top, d2.top);
    EXPECT_EQ(bottom, d2.bottom);
    EXPECT_TRUE(actions->RsrcActnCol_DataLine_Collapsed(line, 2));
    const Int before = f.editor->SRE_LineHth(line);
    actions->RsrcActnCol_Flag_DataLine_Compacted(line, 2, false);
    EXPECT_FALSE(actions->RsrcActnCol_DataLine_Collapsed(line, 2));
    EXPECT_EQ(f.editor->SRE_LineHth(line), before + 20);
    Long selLine = 0, selData = 0;
    EXPECT_TRUE(
        actions->RsrcActnCol_Sel_DataLine(cRsrcSRE::RsrcSRE_DataLine_SelTL(4, 3), &selLine, &selData));
    EXPECT_EQ(selLine, 4);
    EXPECT_EQ(selData, 3);
}

// The front window's resource view: its resource editor, and its displayed view only when that
// is the resource view.
TEST(RsrcSRETest, TheFrontResourceViewIsTheFrontWindowsResourceEditor) {
    RsrcSRETest_Fixture f;
    EXPECT_EQ(cRsrcSRE::frontResourceView(true), nullptr);
    cScheduleChainHost chain;
    CommandHandler window;
    chain.window = &window;
    chain.shown = f.editor;
    EXPECT_EQ(cRsrcSRE::frontResourceView(true), f.editor);
    EXPECT_EQ(cRsrcSRE::frontResourceView(false), f.editor);
    cGanttFixtureHost other;
    cSchedSRE* schedule = MakeScheduleEditor(other, f.doc, f.schedule);
    chain.shown = schedule;
    EXPECT_EQ(cRsrcSRE::frontResourceView(true), nullptr);
    DISP_Obj(schedule);
}

// The resource information dialog as asked for: the resources it opened on.
class RsrcSRETest_Dialogs : public cLoggedScheduleDialogs {
public:
    RsrcSRETest_Dialogs() { ScheduleDialogs_Set(this); }
    ~RsrcSRETest_Dialogs() override { ScheduleDialogs_Set(nullptr); }
    bool ShowResourceInfo(cUtil&, cVPlnSRpt*, Long resource, const std::vector<Long>&, Int mode) override {
        opened.push_back(resource);
        modes.push_back(mode);
        return false;
    }
    std::vector<Long> opened;
    std::vector<Int> modes;
};

// Command-Return in the edited name cell opens the resource's information and gives the cell its
// editor back with the same text selected; in a cell of a field after the sixth it opens nothing.
TEST(RsrcSRETest, CommandReturnInTheNameCellOpensTheResourceAndReopensTheCell) {
    RsrcSRETest_Fixture f;
    RsrcSRETest_Dialogs dialogs;
    const Long line = f.LineOf(f.resourceB);
    const Long column = f.report->SRpt_ActCRptCNum_ColNum(f.report->SRpt_Main_DisColNum());
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, column, 1, 1, 2));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    {
        RsrcSRETest_Modifiers command(true);
        EXPECT_TRUE(f.editor->Util_KeyDown(13));
    }
    EXPECT_EQ(dialogs.opened, (std::vector<Long>{Long(f.resourceB)}));
    EXPECT_EQ(dialogs.modes, (std::vector<Int>{1}));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 7);
    Long selLine = 0, selColumn = 0;
    ASSERT_TRUE(f.editor->SRE_Get_Sel_Cell(7, 1, &selLine, &selColumn));
    EXPECT_EQ(selLine, line);
    EXPECT_EQ(selColumn, column);
    Int start = 0, end = 0;
    ASSERT_NE(f.editor->utilTE(), nullptr);
    f.editor->utilTE()->TE_Get_Sel(&start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);

    // A field after the sixth (the resource's e-mail address or later) opens no information.
    UInt field = 0;
    for (UInt id = 7; id <= 40 && field == 0; ++id)
        if (f.doc->DB_Fld(kResourcesFile, id)) field = id;
    ASSERT_NE(field, 0u);
    Long later = 0, from = 0;
    if (f.report->SRpt_FileID_FldID_DisColNum(kResourcesFile, field, &from) <= 0)
        f.report->SRpt_Insert_RptColumn(f.report->SRpt_Add_Dflt_Col(kResourcesFile, field, NilI), 0, 2,
                                        false);
    later = f.report->SRpt_ActCRptCNum_ColNum(
        f.report->SRpt_FileID_FldID_DisColNum(kResourcesFile, field, &from));
    f.Make();
    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(line, later, 1, 0, 0));
    {
        RsrcSRETest_Modifiers command(true);
        f.editor->Util_KeyDown(13);
    }
    EXPECT_EQ(dialogs.opened.size(), 1u);
}

// Resizing a row starts at the row's smallest height, or at the report's default line height
// when no data line shows; a data line's boundary starts at the data line's smallest height. A
// context click resizes nothing.
TEST(RsrcSRETest, RowsAndDataLinesResizeFromTheirSmallestHeights) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceA);
    auto minimum = [&] {
        auto* m = dynamic_cast<ZOV::cUnidimensionalTrackingManager*>(f.editor->trackingManager());
        return m ? Int(m->minimum()) : Int(-1);
    };
    f.editor->SRE_Track_SzRptLine(Point{10, 10}, 1, line);
    EXPECT_EQ(minimum(), f.RowA()->RsrcData_Min_Height(f.editor, f.report));
    f.editor->setTrackingManager(nullptr);
    f.editor->RsrcSRE_Track_SzRsrcDataLine(Point{10, 10}, 1, line, 2);
    EXPECT_EQ(minimum(), f.RowA()->RsrcData_Min_DataLine_Height(cRsrcData::kHourUsage));
    // Dragged 24 pixels down: the data line and its row grow by as much.
    const Int dataLine = f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage);
    const Int rowHeight = f.editor->SRE_LineHth(line);
    ASSERT_NE(f.editor->trackingManager(), nullptr);
    f.editor->trackingManager()->trackToPoint(Point{34, 10});
    f.editor->trackingManager()->finishTrackingOperation();
    f.editor->setTrackingManager(nullptr);
    EXPECT_EQ(f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage), dataLine + 24);
    EXPECT_EQ(f.editor->SRE_LineHth(line), rowHeight + 24);
    // A double click starts no drag.
    f.editor->RsrcSRE_Track_SzRsrcDataLine(Point{10, 10}, 2, line, 3);
    EXPECT_EQ(f.editor->trackingManager(), nullptr);
    for (Long n = f.report->RsrcSRpt_NumDataLines(); n >= 1; --n) f.report->RsrcSRpt_Hide_RsrcDataLine(n);
    f.Make();
    f.editor->SRE_Track_SzRptLine(Point{10, 10}, 1, line);
    EXPECT_EQ(minimum(), f.report->SRpt_HthDfltLine());
    f.editor->setTrackingManager(nullptr);
}

// A data line's drag is undone and redone: the data line and its row take back their heights.
// A drag that changes nothing leaves nothing to undo.
TEST(RsrcSRETest, ADataLinesResizeIsUndoable) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceA);
    const Int dataLine = f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage);
    const Int rowHeight = f.editor->SRE_LineHth(line);
    auto drag = [&](Int dy) {
        DISP_CurCmnd();
        f.editor->RsrcSRE_Track_SzRsrcDataLine(Point{10, 10}, 1, line, 2);
        ASSERT_NE(f.editor->trackingManager(), nullptr);
        f.editor->trackingManager()->trackToPoint(Point{Int(10 + dy), 10});
        f.editor->trackingManager()->finishTrackingOperation();
        f.editor->setTrackingManager(nullptr);
    };
    drag(0);
    EXPECT_EQ(CurCmnd, nullptr);
    drag(24);
    ASSERT_EQ(f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage), dataLine + 24);
    ASSERT_NE(dynamic_cast<cCmdSzSubLine*>(CurCmnd), nullptr);
    const ZOV::RetainPointer<cCmnd> command(CurCmnd);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage), dataLine);
    EXPECT_EQ(f.editor->SRE_LineHth(line), rowHeight);
    ASSERT_TRUE(command->Cmnd_Undo());
    EXPECT_EQ(f.RowA()->RsrcData_DataLine_Height(cRsrcData::kHourUsage), dataLine + 24);
    EXPECT_EQ(f.editor->SRE_LineHth(line), rowHeight + 24);
    DISP_CurCmnd();
}

// With the percent-usage line of a row expanded, the analysis finds its scale strip in the name
// column (48, naming the resource and the data line).
TEST(RsrcSRETest, AnalysesTheScaleStripOfAnExpandedUsageLine) {
    RsrcSRETest_Fixture f;
    const Long line = f.LineOf(f.resourceB);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, 1, false);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(line, 3, false);
    f.editor->SRE_VDate(false, false);
    viewstest::Canvas canvas(1200, 700);
    f.Draw(canvas, "resource-view-expanded");
    const Rect strip = f.RowB()->RsrcData_MultiPurpose_DataLine_Rect(f.editor, line, 1);
    ASSERT_GT(strip.right - strip.left, 2);
    const rSREA scale =
        f.Hit(Point{Int((strip.top + strip.bottom) / 2), Int((strip.left + strip.right) / 2)});
    EXPECT_EQ(scale.type, cRsrcSRE::kHit_MultiPur);
    EXPECT_EQ(scale.line, line);
    EXPECT_EQ(cRsrcSRE::RsrcSREA_RecID(scale), f.resourceB);
    EXPECT_EQ(cRsrcSRE::RsrcSREA_DataLine(scale), 1);
}

}  // namespace
