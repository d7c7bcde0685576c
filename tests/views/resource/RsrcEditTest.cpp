// Editing the resource view: typing into a resource's cells (names, rates, base calendars) and
// what that recalculates, the text styles of its selections, select-all of data-line titles and
// summaries, which bar is selected, the resource forms and go-to-bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date/rMoment.h"
#include "core/obj/cObj.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
#include "engine/units/UnitsManager.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/resource/ResourceFixture.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/edit/IResourceEditHost.h"
#include "views/resource/histogram/AssignmentManagerUtils.h"
#include "views/resource/line/cRsrcDataView.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/LoggedScheduleDialogs.h"

namespace {

// The calls of both view models, each named by its model.
class RsrcEditTest_Engines : public cRecordingEngines {
public:
    RsrcEditTest_Engines() : cRecordingEngines(false) {}
    cVPlnSRpt* schedule = nullptr;
    std::vector<std::string> calls;
    void Note(cVPlnSRpt& v, const std::string& letters) override {
        calls.push_back(std::string(&v == schedule ? "schedule " : "resources ") + letters);
    }
};

// The rate question and the row format dialog: scripted answers, recorded questions.
class RsrcEditTest_Host : public IResourceEditHost {
public:
    RsrcEditTest_Host() { ResourceEditHost_Set(this); }
    ~RsrcEditTest_Host() override { ResourceEditHost_Set(nullptr); }
    Int AskRateChange(cVPlnDB*, UInt field, UInt resource, const cStr& text) override {
        std::string typed;
        text.Str_Get_UTF8string(typed);
        asked.push_back(std::to_string(field) + " " + std::to_string(resource) + " " + typed);
        return answer;
    }
    void ShowFormatResourceRow(cUtil&, Int tab) override { tabs.push_back(tab); }
    Int answer = kRateApplyAll;
    std::vector<std::string> asked;
    std::vector<Int> tabs;
};

class RsrcEditTest_Dialogs : public cLoggedScheduleDialogs {
public:
    RsrcEditTest_Dialogs() { ScheduleDialogs_Set(this); }
    ~RsrcEditTest_Dialogs() override { ScheduleDialogs_Set(nullptr); }
    bool ShowResourceInfo(cUtil&, cVPlnSRpt*, Long resource, const std::vector<Long>& list,
                          Int mode) override {
        opened.push_back(resource);
        lists.push_back(list);
        modes.push_back(mode);
        return false;
    }
    std::vector<Long> opened;
    std::vector<std::vector<Long>> lists;
    std::vector<Int> modes;
};

// The modifiers of the event being handled, for as long as it lives.
class RsrcEditTest_Shift : public IInputHost {
public:
    RsrcEditTest_Shift() : mOld(InputHost_Get()) {
        mMods.shift = true;
        InputHost_Set(this);
    }
    ~RsrcEditTest_Shift() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override { return mMods; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
    KeyModifiers mMods;
};

// The shared fixture with all three data lines shown, the resource editor on a headless host
// and both view models recording their recalculations.
struct RsrcEditFixture : ResourceFixture {
    RsrcEditFixture() {
        for (Long id = cRsrcData::kPercentUsage; id <= cRsrcData::kAssignmentBars; ++id)
            report->RsrcSRpt_Show_RsrcDataLine(id);
        report->RsrcSRpt_VDate_RsrcData_Line_Hth();
        engines.schedule = schedule;
        schedule->VPlnSRpt_Set_RecalcEngines(&engines);
        report->VPlnSRpt_Set_RecalcEngines(&engines);
        Make();
    }
    ~RsrcEditFixture() {
        DISP_Obj(editor);
        schedule->VPlnSRpt_Set_RecalcEngines(nullptr);
        report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
    void Make() {
        DISP_Obj(editor);
        editor = MakeResourceEditor(host, doc, report);
        editor->SRE_VDate(false, false);
    }
    // The combined column of a resources field, shown first when the layout lacks it.
    Long ColumnOf(UInt field) {
        Long from = 0;
        if (report->SRpt_FileID_FldID_DisColNum(kResourcesFile, field, &from) <= 0) {
            report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kResourcesFile, field, NilI), 0, 2,
                                          false);
            Make();
        }
        return report->SRpt_ActCRptCNum_ColNum(
            report->SRpt_FileID_FldID_DisColNum(kResourcesFile, field, &from));
    }
    // Opens the cell's editor and types the text into it.
    void Type(Long line, Long column, const char* text) {
        ASSERT_TRUE(editor->SRE_TE_Select_Cell(line, column, 1, 0, 0));
        cTE* te = editor->utilTE();
        ASSERT_NE(te, nullptr);
        const cStr s(text);
        te->TE_Set_TE_String(&s, 0, 32000);
        te->TE_Set_Changed(true);
    }
    std::string Stored(UInt field, UInt resource) const {
        cStr text;
        doc->DB_Cpy_ValueStr(kResourcesFile, kResourcesFile, field, resource, nullptr, &text);
        std::string out;
        text.Str_Get_UTF8string(out);
        return out;
    }
    std::string EditorText() const {
        cStr text;
        if (editor->utilTE()) editor->utilTE()->TE_Cpy_String(text);
        std::string out;
        text.Str_Get_UTF8string(out);
        return out;
    }

    RsrcEditTest_Engines engines;
    cGanttFixtureHost host;
    cRsrcSRE* editor = nullptr;
};

constexpr UInt kRsrcEditNameFld = 2, kRsrcEditStandardRateFld = 5, kRsrcEditBaseCalendarFld = 17;

}  // namespace

// A new rate of a resource without tasks goes in without a question; with tasks the question
// decides, and its Cancel keeps the old rate and the open editor. An entered rate recalculates
// the column summaries of the schedule and then of the resource view.
TEST(RsrcEditTest, ARateOfAResourceWithTasksIsEnteredOnlyAfterTheQuestion) {
    RsrcEditFixture f;
    RsrcEditTest_Host question;
    const Long column = f.ColumnOf(kRsrcEditStandardRateFld);
    ASSERT_GT(column, 0);

    f.Type(f.LineOf(f.resourceC), column, "40");
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_TRUE(question.asked.empty());
    const std::string rateC = f.Stored(kRsrcEditStandardRateFld, f.resourceC);
    EXPECT_NE(rateC.find("40"), std::string::npos) << rateC;
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"schedule C", "resources C"}));

    const std::string before = f.Stored(kRsrcEditStandardRateFld, f.resourceA);
    f.engines.calls.clear();
    question.answer = IResourceEditHost::kRateCancel;
    f.Type(f.LineOf(f.resourceA), column, "55");
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(question.asked, (std::vector<std::string>{"5 " + std::to_string(f.resourceA) + " 55"}));
    EXPECT_EQ(f.Stored(kRsrcEditStandardRateFld, f.resourceA), before);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    EXPECT_EQ(f.EditorText(), "55");
    EXPECT_TRUE(f.engines.calls.empty());

    question.answer = IResourceEditHost::kRateApplyAll;
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_NE(f.Stored(kRsrcEditStandardRateFld, f.resourceA).find("55"), std::string::npos);
    EXPECT_EQ(question.asked.size(), 2u);
}

// A new base calendar recalculates the whole schedule and points the resource's own work
// calendar at it; a new name only renames that calendar.
TEST(RsrcEditTest, ABaseCalendarRecalculatesTheScheduleAndANameRenamesTheWorkCalendar) {
    RsrcEditFixture f;
    cWrkCal* own = f.doc->getResourceWorkCalendar(Long(f.resourceB));
    ASSERT_NE(own, nullptr);
    const Long base24 = f.doc->getWorkCalendarDB()->get24HourCalendarId();
    cWrkCal* calendar24 = f.doc->getWorkCalendarDB()->getWorkCalendar(base24);
    ASSERT_NE(calendar24, nullptr);
    std::string name24;
    calendar24->getCalendarName().Str_Get_UTF8string(name24);
    const Long column = f.ColumnOf(kRsrcEditBaseCalendarFld);
    ASSERT_GT(column, 0);

    f.Type(f.LineOf(f.resourceB), column, name24.c_str());
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(own->getBaseCalendarId(), base24);
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"schedule S", "schedule B", "schedule G",
                                                         "schedule P", "schedule C", "resources C"}));

    f.engines.calls.clear();
    const Long name = f.ColumnOf(kRsrcEditNameFld);
    f.Type(f.LineOf(f.resourceB), name, "Roberta");
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(f.Stored(kRsrcEditNameFld, f.resourceB), "Roberta");
    std::string calendarName;
    f.doc->getResourceWorkCalendar(Long(f.resourceB))->getCalendarName().Str_Get_UTF8string(calendarName);
    EXPECT_EQ(calendarName, "Roberta");
    EXPECT_EQ(own->getBaseCalendarId(), base24);
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"resources C"}));
}

// A name the Resources column could not read back is refused with the view's one alert; the
// editor keeps the text, all of it selected. An empty editor on a line without a resource makes
// none, a name there makes one, and an unmodified editor enters nothing.
TEST(RsrcEditTest, ARefusedNameKeepsTheEditorAndAnEmptyLineStaysEmpty) {
    RsrcEditFixture f;
    ScriptedPrompts prompts;
    const Long name = f.ColumnOf(kRsrcEditNameFld);
    f.Type(f.LineOf(f.resourceA), name, "Ann, Bob");
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 77}}));
    EXPECT_EQ(f.Stored(kRsrcEditNameFld, f.resourceA), "Ann");
    EXPECT_EQ(f.EditorText(), "Ann, Bob");
    Int start = 0, end = 0;
    f.editor->utilTE()->TE_Get_Sel(&start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 8);
    f.editor->Util_Undo_Sel();

    const Long lines = f.report->SRpt_RecDisTbl_NumLines();
    const Long records = f.doc->DB_File(kResourcesFile)->File_NumRecords();
    f.Type(lines + 1, name, "");
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(f.doc->DB_File(kResourcesFile)->File_NumRecords(), records);
    EXPECT_EQ(f.report->SRpt_RecDisTbl_NumLines(), lines);
    // A name there makes the resource, its work calendar named after it.
    f.editor->Util_Undo_Sel();
    f.Type(lines + 1, name, "Dee");
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    const UInt dee = f.report->SRpt_RecDisTbl_RecID(lines + 1);
    ASSERT_NE(dee, 0u);
    EXPECT_EQ(f.Stored(kRsrcEditNameFld, dee), "Dee");
    cWrkCal* calendar = f.doc->getResourceWorkCalendar(Long(dee));
    ASSERT_NE(calendar, nullptr);
    std::string calendarName;
    calendar->getCalendarName().Str_Get_UTF8string(calendarName);
    EXPECT_EQ(calendarName, "Dee");
    f.engines.calls.clear();

    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(f.resourceC), name, 1, 0, 0));
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_TRUE(f.engines.calls.empty());
}

// The name cell's text is the row's text part, above the data lines; a line without a resource
// takes the document's default row. Other cells have no text lines of their own.
TEST(RsrcEditTest, TheNameCellsTextIsTheRowsTextPart) {
    RsrcEditFixture f;
    const Long name = f.ColumnOf(kRsrcEditNameFld), rate = f.ColumnOf(kRsrcEditStandardRateFld);
    const Long lineA = f.LineOf(f.resourceA), empty = f.report->SRpt_RecDisTbl_NumLines() + 1;
    EXPECT_EQ(f.editor->SRE_VDate_CellLNum(lineA, name, 3), 1);
    EXPECT_EQ(f.editor->SRE_VDate_CellLNum(lineA, rate, 3), 0);
    auto* dflt = dynamic_cast<cRsrcData*>(f.doc->VPlnDB_Dflt_RecData(kResourcesFile));
    ASSERT_NE(dflt, nullptr);
    for (const auto& [line, row] : {std::pair{lineA, f.RowA()}, std::pair{empty, dflt}}) {
        SCOPED_TRACE(line);
        Int lineTop = 0, lineBottom = 0, top = -1, bottom = -1;
        f.editor->SRE_Line_TBRect(line, &lineTop, &lineBottom);
        f.editor->SRE_CellLNum_TBRect(line, name, 1, false, &top, &bottom);
        EXPECT_EQ(top, lineTop);
        EXPECT_EQ(bottom, lineBottom - row->RsrcData_Total_DataLine_Height(f.report));
    }
}

// Bold on a selected title changes that title alone and shows in the font menu; with nothing
// selected a style goes into the cell look of the names column, which every name without a look
// of its own takes.
TEST(RsrcEditTest, StylingTitlesChangesOnlyThemAndNoSelectionRestylesEveryName) {
    RsrcEditFixture f;
    auto* fontMgr = new cFontMgr;
    UApp_Set_FontMgr(fontMgr);
    fontMgr->release();
    const Long lineA = f.LineOf(f.resourceA), lineB = f.LineOf(f.resourceB);
    f.editor->SRE_Sel_Item(cRsrcSRE::kSel_DataTitles, 0, cRsrcSRE::RsrcSRE_DataLine_SelTL(lineB, 2));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), cRsrcSRE::kSel_DataTitles);
    EXPECT_TRUE(f.editor->fontCommandsShouldBeEnabled());
    rTInfo bold = cFontMgr::FontMgr_Nil_TInfo();
    bold.style = 1;
    f.editor->Util_Set_TInfo(bold, 1);
    auto titleStyle = [&](cRsrcData* row, Long id) {
        return row->RsrcData_View(id)->RsrcDataView_Attr().mTitleStyle.style;
    };
    EXPECT_EQ(titleStyle(f.RowB(), cRsrcData::kHourUsage) & 1, 1);
    EXPECT_EQ(titleStyle(f.RowB(), cRsrcData::kPercentUsage) & 1, 0);
    EXPECT_EQ(titleStyle(f.RowA(), cRsrcData::kHourUsage) & 1, 0);
    f.editor->VPlnSRE_VDate_FontMgr_Settings();
    EXPECT_EQ(fontMgr->tInfo().style & 1, 1);

    f.editor->SRE_Set_Sel(0, 0, 0);
    const rColTL* names = f.report->SRpt_ColDisTbl_ColPtr(1);
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->mFldID, kRsrcEditNameFld);
    rTInfo italic = cFontMgr::FontMgr_Nil_TInfo();
    italic.style = 2;
    f.editor->Util_Set_TInfo(italic, 1);
    EXPECT_EQ(names->mCellTInfo.style & 2, 2);
    EXPECT_EQ(f.report->SRpt_Column_TInfo(1, f.resourceA, lineA).style & 2, 2);
    EXPECT_EQ(titleStyle(f.RowA(), cRsrcData::kHourUsage) & 2, 0);
    UApp_Set_FontMgr(nullptr);
}

// Select all, with a title or a summary selected, selects every title or every summary of every
// resource's shown data lines.
TEST(RsrcEditTest, SelectAllTakesEveryTitleOrSummaryOfEveryRow) {
    RsrcEditFixture f;
    f.report->RsrcSRpt_Hide_RsrcDataLine(3);
    f.Make();
    const Long lineA = f.LineOf(f.resourceA);
    struct Case {
        Int type;
    } cases[] = {{cRsrcSRE::kSel_DataTitles}, {cRsrcSRE::kSel_DataSummaries}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        f.editor->SRE_Sel_Item(c.type, 0, cRsrcSRE::RsrcSRE_DataLine_SelTL(lineA, 1));
        ASSERT_EQ(f.editor->SRE_Sel_Type(), c.type);
        EXPECT_TRUE(f.editor->SRE_SelectAll());
        EXPECT_EQ(f.editor->SRE_Sel_Type(), c.type);
        for (UInt resource : {f.resourceA, f.resourceB, f.resourceC})
            for (Long n = 1; n <= 2; ++n)
                EXPECT_TRUE(f.editor->SRE_Item_Selected(
                    c.type, nullptr, cRsrcSRE::RsrcSRE_DataLine_SelTL(f.LineOf(resource), n)))
                    << resource << " " << n;
        EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 6);
        f.editor->SRE_Set_Sel(0, 0, 0);
    }
}

// A bar is selected on the line it was selected on, whatever second value its locator has; the
// same bar under another resource is not. Selecting all items adds none of the other bars.
TEST(RsrcEditTest, ABarIsSelectedOnItsOwnLineOnly) {
    RsrcEditFixture f;
    const Long lineA = f.LineOf(f.resourceA), lineB = f.LineOf(f.resourceB);
    const UInt bar = f.bars[0];
    f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(lineA, 1, bar));
    Long position = 0;
    EXPECT_TRUE(f.editor->SRE_Item_Selected(8, &position, Item_SelTL(lineA, 3, bar)));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(f.editor->SRE_Item_Selected(8, &position, Item_SelTL(lineB, 1, bar)));
    EXPECT_FALSE(f.editor->SRE_Item_Selected(8, nullptr, Item_SelTL(lineA, 1, f.bars[1])));
    f.editor->VPlnSRE_SelAll_Sched_Items(true, true, true, true, true, true, true);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, f.editor->SRE_Sel_Type() == 8 ? 1 : 0);
}

// The record form opens the resource of the last selected row, or a new resource for an empty
// line; the row format opens on the tab asked for.
TEST(RsrcEditTest, TheFormsOpenOnTheSelectedResource) {
    RsrcEditFixture f;
    RsrcEditTest_Dialogs dialogs;
    RsrcEditTest_Host host;
    f.editor->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(f.LineOf(f.resourceA), 0));
    f.editor->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(f.LineOf(f.resourceC), 0));
    f.editor->VPlnSRE_Show_Record_Form();
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(f.report->SRpt_RecDisTbl_NumLines() + 2, 0));
    f.editor->VPlnSRE_Show_Record_Form();
    EXPECT_EQ(dialogs.opened, (std::vector<Long>{Long(f.resourceC), Long(MaxUI)}));
    EXPECT_EQ(dialogs.lists[0], (std::vector<Long>{Long(f.resourceA), Long(f.resourceC)}));
    EXPECT_EQ(dialogs.modes, (std::vector<Int>{1, 1}));
    f.editor->VPlnSRE_Show_Record_Format(2);
    EXPECT_EQ(host.tabs, (std::vector<Int>{2}));
}

// Go to bar steps through the bars of the selected resource by their starts, wrapping around,
// backwards with shift; a bar starting on the day of the one shown last is passed over. Nothing
// happens for a resource without tasks or while the assignment bars are hidden.
TEST(RsrcEditTest, GoToBarCyclesThroughTheResourcesBars) {
    RsrcEditFixture f;
    const UInt twin = f.AddActivityWithBar(2, 5);
    f.doc->getAssignDB()->addAssignment(f.resourceA, twin, NilD, 100);
    const Long origin = f.schedule->SRpt_StartMom().day;
    auto shown = [&] { return f.editor->RsrcSRE_GoToBarMoment().day - origin; };
    auto steps = [&](int n) {
        std::vector<Long> days;
        for (int i = 0; i < n; ++i) {
            f.editor->VPlnSRE_Show_Bar_From_Selection();
            days.push_back(shown());
        }
        return days;
    };
    f.editor->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(f.LineOf(f.resourceC), 0));
    EXPECT_FALSE(f.editor->VPlnSRE_Can_Find_Bar_From_Selection());
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(f.LineOf(f.resourceA), 0));
    ASSERT_TRUE(f.editor->VPlnSRE_Can_Find_Bar_From_Selection());
    EXPECT_EQ(steps(4), (std::vector<Long>{1, 2, 3, 1}));
    {
        RsrcEditTest_Shift shift;
        EXPECT_EQ(steps(3), (std::vector<Long>{3, 2, 1}));
    }
    // With a bar selected, the bar gone to becomes the selection.
    const Long lineA = f.LineOf(f.resourceA);
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.editor->SRE_Flag_Item_Sel(8, true, false, Item_SelTL(lineA, 3, f.bars[2]));
    EXPECT_EQ(steps(1), (std::vector<Long>{2}));
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 8);
    ASSERT_EQ(f.editor->SRE_SelTbl()->mNumLines, 1);
    rSelTL selected;
    f.editor->SRE_SelTbl()->Get_LData(1, &selected);
    EXPECT_EQ(selected.line, lineA);
    rMoment start;
    f.doc->getScheduledStartMoment(selected.b, start);
    EXPECT_EQ(start.day - origin, 2);
    f.report->RsrcSRpt_Hide_RsrcDataLine(f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars));
    EXPECT_EQ(steps(1), (std::vector<Long>{2}));
}

namespace {

// C's one assignment, to a new bar over days 1 to 9 (a week end among them), with its work
// laid out, and the document's work unit in hours.
struct RsrcEditAllocFixture : RsrcEditFixture {
    RsrcEditAllocFixture() {
        bar = AddActivityWithBar(1, 9);
        cAssignDB* store = doc->getAssignDB();
        store->addAssignment(resourceC, bar, NilD, 100);
        store->performScheduleCalculations(bar);
        doc->setWorkUnits(UnitsManager::kWorkHours);
        line = LineOf(resourceC);
        Make();
        for (UInt c = 1; c <= 9; ++c) {
            UInt& found = editor->VPlnSRE_SchedCell_Modifiable(15, line, c, 1) ? work : idle;
            if (found == 0) found = c;
        }
    }
    // The work of C's assignment in the period of a cell, laid out again.
    Double WorkInCell(UInt cell) const {
        cAssignDB* store = doc->getAssignDB();
        store->performScheduleCalculations(bar);
        rMoment start, finish;
        AssignmentManagerUtils::CalculateDatesForUnitPosition(store, bar, report->SRpt_SchedUnits(), cell,
                                                              start, finish);
        return store->getAssignment(bar, resourceC)->getWorkSchedule().calculateWorkMinutes(start, finish);
    }
    std::string Allocation(UInt cell) const {
        cStr text;
        AssignmentUtils::GetAllocationString(doc->getAssignDB()->getAssignment(bar, resourceC),
                                             report->SRpt_SchedUnits(), cell, text);
        std::string out;
        text.Str_Get_UTF8string(out);
        return out;
    }
    void TypeInto(UInt cell, const char* text) {
        ASSERT_TRUE(editor->SRE_TE_Select_SchedCell(line, cell, 1, 0, 32000));
        cTE* te = editor->utilTE();
        ASSERT_NE(te, nullptr);
        const cStr s(text);
        te->TE_Set_TE_String(&s, 0, 32000);
        te->TE_Set_Changed(true);
    }
    UInt bar = 0, work = 0, idle = 0;
    Long line = 0;
};

}  // namespace

// A cell without working time is not selected; one with it opens an editor on its allocation,
// and 6 typed there is six hours of work in that period, recalculated in the order of an
// allocation entry. A press on a cell opens it the same way.
TEST(RsrcEditTest, AnAllocationCellOpensOnlyOnWorkAndTakesTypedHours) {
    RsrcEditAllocFixture f;
    ASSERT_NE(f.work, 0u);
    ASSERT_NE(f.idle, 0u);
    EXPECT_FALSE(f.editor->SRE_TE_Select_SchedCell(f.line, f.idle, 1, 0, 32000));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 0);
    EXPECT_EQ(f.editor->utilTE(), nullptr);

    f.TypeInto(f.work, "6");
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 15);
    f.engines.calls.clear();
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_NEAR(f.WorkInCell(f.work), 360, 0.01);
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"resources S", "resources B", "resources G",
                                                         "resources C", "resources P"}));
    f.editor->Util_Undo_Sel();

    rSREA hit;
    hit.type = ATyp_SchedCellTE;
    hit.line = f.line;
    hit.allocCell = f.work;
    hit.subLine = 1;
    f.editor->SRE_Mouse(Point{0, 0}, 1, hit);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 15);
    ASSERT_NE(f.editor->utilTE(), nullptr);
    EXPECT_EQ(f.EditorText(), f.Allocation(f.work));
}

// Declining the milestone question keeps the typed text in the open editor, the work as it was
// and recalculates nothing.
TEST(RsrcEditTest, DecliningTheMilestoneQuestionKeepsTheCellOpenAndUnchanged) {
    RsrcEditAllocFixture f;
    ScriptedPrompts prompts;
    for (UInt style = 1; style <= 200 && !f.doc->isMilestoneBarStyle(f.bar); ++style)
        f.doc->DB_Set_Int(kBarsFile, 26, f.bar, Int(style));
    ASSERT_TRUE(f.doc->isMilestoneBarStyle(f.bar));
    const Double before = f.WorkInCell(f.work);
    f.TypeInto(f.work, "6");
    f.engines.calls.clear();
    prompts.cancelAnswers.push_back(true);
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/108"}));
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 15);
    EXPECT_EQ(f.EditorText(), "6");
    EXPECT_EQ(f.WorkInCell(f.work), before);
    EXPECT_TRUE(f.engines.calls.empty());
}

// The rubber band goes to the rows of its lines only: an empty band over A's line selects bars
// of A's expanded assignment bars, none of another resource; a range ending before it starts
// selects nothing.
TEST(RsrcEditTest, TheRubberBandSelectsTheBarsOfItsLinesOnly) {
    RsrcEditFixture f;
    const Long lineA = f.LineOf(f.resourceA);
    const Long barsLine = f.report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    f.editor->RsrcSRE_Flag_RsrcDataLine_Compacted(lineA, barsLine, false);
    f.editor->SRE_VDate(false, false);
    const rSREA hit;
    const Rect empty{0, 0, 0, 0};
    f.editor->VPlnSRE_Sel_Items_In_Rect(hit, empty, lineA + 1, lineA);
    EXPECT_EQ(f.editor->SRE_SelTbl()->mNumLines, 0);
    f.editor->VPlnSRE_Sel_Items_In_Rect(hit, empty, lineA, lineA);
    ASSERT_EQ(f.editor->SRE_Sel_Type(), 8);
    const cVLT* table = f.editor->SRE_SelTbl();
    ASSERT_GT(table->mNumLines, 0);
    for (Long i = 1; i <= table->mNumLines; ++i) {
        rSelTL l;
        table->Get_LData(i, &l);
        EXPECT_EQ(l.line, lineA);
        EXPECT_TRUE(f.doc->getAssignDB()->hasAssignment(f.resourceA, l.b)) << l.b;
    }
}
