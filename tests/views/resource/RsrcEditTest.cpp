// Editing the resource view: typing into a resource's cells (names, rates, base calendars) and
// what that recalculates, the text styles of its selections, select-all of data-line titles and
// summaries, which bar is selected, the resource forms and go-to-bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/obj/cObj.h"
#include "core/platform/PlatformHosts.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "engine/calendar/cWrkCal.h"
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
    bool ShowResourceInfo(cUtil&, cVPlnSRpt*, Long resource, const std::vector<Long>& list, Int mode) override {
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
            report->SRpt_Insert_RptColumn(report->SRpt_Add_Dflt_Col(kResourcesFile, field, NilI), 0, 2, false);
            Make();
        }
        return report->SRpt_ActCRptCNum_ColNum(report->SRpt_FileID_FldID_DisColNum(kResourcesFile, field, &from));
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

constexpr UInt kNameFld = 2, kStandardRateFld = 5, kBaseCalendarFld = 17;

}  // namespace

// A new rate of a resource without tasks goes in without a question; with tasks the question
// decides, and its Cancel keeps the old rate and the open editor. An entered rate recalculates
// the column summaries of the schedule and then of the resource view.
TEST(RsrcEditTest, ARateOfAResourceWithTasksIsEnteredOnlyAfterTheQuestion) {
    RsrcEditFixture f;
    RsrcEditTest_Host question;
    const Long column = f.ColumnOf(kStandardRateFld);
    ASSERT_GT(column, 0);

    f.Type(f.LineOf(f.resourceC), column, "40");
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_TRUE(question.asked.empty());
    const std::string rateC = f.Stored(kStandardRateFld, f.resourceC);
    EXPECT_NE(rateC.find("40"), std::string::npos) << rateC;
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"schedule C", "resources C"}));

    const std::string before = f.Stored(kStandardRateFld, f.resourceA);
    f.engines.calls.clear();
    question.answer = IResourceEditHost::kRateCancel;
    f.Type(f.LineOf(f.resourceA), column, "55");
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(question.asked, (std::vector<std::string>{"5 " + std::to_string(f.resourceA) + " 55"}));
    EXPECT_EQ(f.Stored(kStandardRateFld, f.resourceA), before);
    EXPECT_EQ(f.editor->SRE_Sel_Type(), 7);
    EXPECT_EQ(f.EditorText(), "55");
    EXPECT_TRUE(f.engines.calls.empty());

    question.answer = IResourceEditHost::kRateApplyAll;
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_NE(f.Stored(kStandardRateFld, f.resourceA).find("55"), std::string::npos);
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
    const Long column = f.ColumnOf(kBaseCalendarFld);
    ASSERT_GT(column, 0);

    f.Type(f.LineOf(f.resourceB), column, name24.c_str());
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(own->getBaseCalendarId(), base24);
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"schedule S", "schedule B", "schedule G", "schedule P",
                                                         "schedule C", "resources C"}));

    f.engines.calls.clear();
    const Long name = f.ColumnOf(kNameFld);
    f.Type(f.LineOf(f.resourceB), name, "Roberta");
    ASSERT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(f.Stored(kNameFld, f.resourceB), "Roberta");
    std::string calendarName;
    f.doc->getResourceWorkCalendar(Long(f.resourceB))->getCalendarName().Str_Get_UTF8string(calendarName);
    EXPECT_EQ(calendarName, "Roberta");
    EXPECT_EQ(own->getBaseCalendarId(), base24);
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"resources C"}));
}

// A name the Resources column could not read back is refused with the view's one alert; the
// editor keeps the text, all of it selected. An empty editor on a line without a resource makes
// none, and an unmodified editor enters nothing.
TEST(RsrcEditTest, ARefusedNameKeepsTheEditorAndAnEmptyLineStaysEmpty) {
    RsrcEditFixture f;
    ScriptedPrompts prompts;
    const Long name = f.ColumnOf(kNameFld);
    f.Type(f.LineOf(f.resourceA), name, "Ann, Bob");
    EXPECT_FALSE(f.editor->Util_Ent_Sel());
    EXPECT_EQ(prompts.OkAlerts(), (std::vector<std::pair<Long, Long>>{{801, 77}}));
    EXPECT_EQ(f.Stored(kNameFld, f.resourceA), "Ann");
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

    ASSERT_TRUE(f.editor->SRE_TE_Select_Cell(f.LineOf(f.resourceC), name, 1, 0, 0));
    EXPECT_TRUE(f.editor->Util_Ent_Sel());
    EXPECT_TRUE(f.engines.calls.empty());
}
