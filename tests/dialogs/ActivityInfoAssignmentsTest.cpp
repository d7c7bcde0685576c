// The activity form's assignments of a bar, headless: the resource pop-up of each row, assigning,
// replacing and removing resources, and the units and work cells, against the document's
// assignment store.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScriptedPrompts.h"
#include "ui/control/cControl.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/resource/cResourceManager.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

cVPlnDB* AssignTest_NewDocument() { return BUILD_VPlnDB(false); }
void AssignTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Bar B has Ann assigned; Bob and Cy are free. The form is on B, without a window.
class ActivityAssignments : public testing::Test {
protected:
    void SetUp() override {
        VADIZ::RegisterUIElements();
        abc = fx.BuildABC();
        auto* resources = dynamic_cast<cRsrcSRpt*>(fx.doc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        ann = resources->addResource(L"Ann");
        bob = resources->addResource(L"Bob");
        cy = resources->addResource(L"Cy");
        fx.doc->getAssignDB()->addAssignment(ann, abc.barB, NilD, 1.0);
        fx.MakeEditor();
        form = std::make_unique<cActivityInfo>(fx.editor, abc.activityB, abc.barB, UInt(0), UInt(0));
    }
    void TearDown() override { form.reset(); }

    // The names of the bar's assignments in row order.
    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> out;
        for (Long pos = 1; const cAssignment* a = form->GetAssignment(pos); ++pos) {
            std::wstring name;
            fx.doc->getResourceName(Long(a->getResourceID()), name);
            out.push_back(name);
        }
        return out;
    }
    // The pop-up's choices from 4 on, and its selection.
    std::pair<std::vector<std::wstring>, Long> Choices(Long row) const {
        VADIZ::cListViewItem item;
        item.mRow = row;
        item.mColumn = 2;
        form->FillWithRsrcs(item);
        std::vector<std::wstring> out;
        for (const auto& [n, text] : item.mStrings)
            if (n >= 4) out.push_back(text);
        EXPECT_EQ(item.mStrings.count(1), 1u);
        EXPECT_EQ(item.mStrings.count(2), 1u);
        EXPECT_EQ(item.mStrings.count(3), 1u);
        return {out, item.mValue};
    }

    GanttFixture fx{AssignTest_NewDocument, AssignTest_CloseDocument};
    GanttFixture::ABC abc;
    UInt ann = 0, bob = 0, cy = 0;
    std::unique_ptr<cActivityInfo> form;
    ScriptedPrompts prompts;
};

// A row offers its own resource, selected, and the resources not yet on the bar; the empty row
// only the free ones, with nothing selected.
TEST_F(ActivityAssignments, EachRowOffersItsOwnResourceAndTheFreeOnes) {
    using Names = std::vector<std::wstring>;
    EXPECT_EQ(Choices(1), std::make_pair(Names{L"-", L"Ann", L"Bob", L"Cy"}, Long(5)));
    EXPECT_EQ(Choices(2), std::make_pair(Names{L"-", L"Bob", L"Cy"}, Long(1)));
    form->SetAssignmentRsrc(2, 6, form->GetSelectedRsrcNum(L"Bob"));
    EXPECT_EQ(Rows(), (Names{L"Ann", L"Bob"}));
    EXPECT_EQ(Choices(1), std::make_pair(Names{L"-", L"Ann", L"Cy"}, Long(5)));
    EXPECT_EQ(Choices(3), std::make_pair(Names{L"-", L"Cy"}, Long(1)));
    EXPECT_EQ(form->GetSelectedRsrcNum(L"Nobody"), -1);
}

// Choosing in a row: its own resource again tells so and changes nothing, another replaces it,
// choice 1 removes it; on the empty row choice 1 does nothing.
TEST_F(ActivityAssignments, ChoosingAResourceReplacesOrRemovesTheRowsAssignment) {
    using Names = std::vector<std::wstring>;
    form->SetAssignmentRsrc(1, 5, Long(ann));
    EXPECT_EQ(Rows(), Names{L"Ann"});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].rfind("box ", 0), 0u);

    form->SetAssignmentRsrc(1, 6, Long(cy));
    EXPECT_EQ(Rows(), Names{L"Cy"});
    EXPECT_FALSE(fx.doc->getAssignDB()->hasAssignment(Long(ann), Long(abc.barB)));

    form->SetAssignmentRsrc(2, 1, 0);
    EXPECT_EQ(Rows(), Names{L"Cy"});
    form->SetAssignmentRsrc(1, 1, 0);
    EXPECT_EQ(Rows(), Names{});
}

// Units: a number goes in as a share of 100; an emptied, unreadable or negative cell leaves the
// units as they were.
TEST_F(ActivityAssignments, UnitsTakeANumberAndIgnoreAnEmptyOrNegativeCell) {
    form->SetAssignmentString(1, cActivityInfo::kAssignUnits, L"50");
    EXPECT_DOUBLE_EQ(form->GetAssignment(1)->getPercentEffort(), 0.5);
    EXPECT_EQ(form->GetAssignmentString(1, cActivityInfo::kAssignUnits), L"50");
    for (const wchar_t* text : {L"", L"abc", L"-20"}) {
        SCOPED_TRACE(std::string(text, text + std::wcslen(text)));
        form->SetAssignmentString(1, cActivityInfo::kAssignUnits, text);
        EXPECT_DOUBLE_EQ(form->GetAssignment(1)->getPercentEffort(), 0.5);
    }
}

// Work above 0 on a milestone asks first: Cancel leaves bar and work, OK gives the bar a bar
// style and the work.
TEST_F(ActivityAssignments, WorkOnAMilestoneAsksFirst) {
    UInt milestone = 0;
    for (UInt style = 1; style < 64 && !milestone; ++style) {
        fx.doc->setBarStyleID(abc.barB, style);
        if (fx.doc->isMilestoneBarStyle(abc.barB)) milestone = style;
    }
    ASSERT_NE(milestone, 0u) << "no milestone style in a new document";
    const Double before = form->GetAssignment(1)->getWorkMinutes();
    prompts.cancelAnswers = {true, false};
    form->SetAssignmentString(1, cActivityInfo::kAssignWork, L"8");
    EXPECT_TRUE(fx.doc->isMilestoneBarStyle(abc.barB));
    EXPECT_EQ(form->GetAssignment(1)->getWorkMinutes(), before);
    form->SetAssignmentString(1, cActivityInfo::kAssignWork, L"8");
    EXPECT_FALSE(fx.doc->isMilestoneBarStyle(abc.barB));
    EXPECT_GT(form->GetAssignment(1)->getWorkMinutes(), 0.0);
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"cancel 801/108", "cancel 801/108"}));
}

// Delete removes the row's assignment; remove all every one of the bar.
TEST_F(ActivityAssignments, DeleteAndRemoveAllTakeTheAssignmentsOff) {
    form->SetAssignmentRsrc(2, 6, Long(bob));
    form->SetAssignmentRsrc(3, 6, Long(cy));
    ASSERT_EQ(Rows().size(), 3u);
    form->DeleteAssign(2);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Ann", L"Cy"}));
    form->ClearAssignments();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(form->GetAssignmentTotalWork(), L"0.00");
}

// The Assignments page in the form on the headless platform, opened for B's first assignment.
class ActivityAssignmentsPage : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(AssignTest_NewDocument, AssignTest_CloseDocument);
        abc = fx->BuildABC();
        auto* resources = dynamic_cast<cRsrcSRpt*>(fx->doc->DB_Rpt(2));
        ASSERT_NE(resources, nullptr);
        ann = resources->addResource(L"Ann");
        resources->addResource(L"Bob");
        fx->doc->getAssignDB()->addAssignment(ann, abc.barB, NilD, 1.0);
        fx->report->renumberRowIDField();
    }
    void TearDown() override {
        mBackend.ClearScript();
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }
    static VADIZ::cPane* Pane(ULong id) {
        cActivityInfo* form = cActivityInfo::Shown();
        return form && form->Window() ? form->Window()->FindPaneByID(id) : nullptr;
    }
    static std::string StateOf(ULong id) {
        VADIZ::cPane* p = Pane(id);
        if (!p) return "missing";
        if (!p->IsVisible()) return "hidden";
        return p->IsEnabled() ? "shown enabled" : "shown disabled";
    }
    void ClickOk() {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(VADIZ::cDialogWindow::kOkButton));
        ASSERT_NE(control, nullptr);
        const plat::HIRect r = ToPlatView(control->GetControlRef())->FrameInWindow();
        mBackend.Click(ToPlatWindow(cActivityInfo::Shown()->Window()->GetWindowRef()),
                       r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    }

    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
    UInt ann = 0;
};

// The empty row's pop-up starts with "(None)" and an assigned row's with "(Remove Assignment)";
// the list has a row per assignment and the empty row; 1068 never shows.
TEST_F(ActivityAssignmentsPage, TheRowsAndTheirPopUpsFollowTheAssignments) {
    std::wstring assigned, empty;
    Long rows = 0;
    std::string removeAll, create;
    mBackend.Then([&] {
        cActivityInfo* form = cActivityInfo::Shown();
        ASSERT_NE(form, nullptr);
        VADIZ::cListViewItem item;
        item.mRow = 1;
        item.mColumn = 2;
        form->FillWithRsrcs(item);
        assigned = item.mStrings[1];
        item = VADIZ::cListViewItem();
        item.mRow = 2;
        item.mColumn = 2;
        form->FillWithRsrcs(item);
        empty = item.mText;
        if (auto* list = dynamic_cast<VADIZ::cListView*>(Pane(1051))) rows = list->GetRowCount();
        removeAll = StateOf(1055);
        create = StateOf(1068);
        ClickOk();
    });
    cActivityInfo::Show(fx->editor, abc.activityB, abc.barB, 1, 0);
    EXPECT_EQ(assigned, L"(Remove Assignment)");
    EXPECT_EQ(empty, L"(None)");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(removeAll, "shown enabled");
    EXPECT_EQ(create, "hidden");
}

// Editing the work or the units of B's assignment recalculates the schedule at once, the critical
// path before the summaries and the summary bars last; a cost cell leaves the schedule alone.
TEST_F(ActivityAssignmentsPage, EditingWorkOrUnitsRecalculatesTheSchedule) {
    struct Case {
        Long column;
        const wchar_t* text;
        bool schedule;
    } const cases[] = {{3, L"200", true}, {4, L"25", true}, {6, L"75", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        cRecordingEngines engines(false);
        fx->report->VPlnSRpt_Set_RecalcEngines(&engines);
        std::string calls;
        mBackend.Then([&] {
            auto* list = dynamic_cast<VADIZ::cListView*>(Pane(1051));
            ASSERT_NE(list, nullptr);
            VADIZ::cListViewItem item;
            item.mRow = 1;
            item.mColumn = c.column;
            item.mText = c.text;
            engines.mCalls.clear();
            cActivityInfo::Shown()->Window()->ProcessEvent(list, VADIZ::kMsgListViewItemSet, 1051, &item);
            calls = engines.mCalls;
            ClickOk();
        });
        cActivityInfo::Show(fx->editor, abc.activityB, abc.barB, 1, 0);
        fx->report->VPlnSRpt_Set_RecalcEngines(nullptr);
        if (c.schedule)
            EXPECT_EQ(calls, "SPGCB+");
        else
            EXPECT_EQ(calls.find('S'), std::string::npos) << calls;
    }
}
// Choosing a row's own resource again says so in the form's own words (dialog string 4009) and
// leaves the row as it was.
TEST_F(ActivityAssignmentsPage, ChoosingTheRowsOwnResourceSaysSo) {
    ScriptedPrompts prompts;
    std::unique_ptr<VADIZ::cDialogStrings> strings(VADIZ::cResourceManager::ReadDialogStrings(3350));
    ASSERT_NE(strings, nullptr);
    const std::wstring said = strings->GetString(4009);
    ASSERT_FALSE(said.empty());
    mBackend.Then([&] {
        cActivityInfo* form = cActivityInfo::Shown();
        ASSERT_NE(form, nullptr);
        form->SetAssignmentRsrc(1, 5, Long(ann));
        ClickOk();
    });
    cActivityInfo::Show(fx->editor, abc.activityB, abc.barB, 1, 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0], "box " + std::string(said.begin(), said.end()) + "|");
    EXPECT_TRUE(fx->doc->getAssignDB()->hasAssignment(Long(ann), Long(abc.barB)));
}

}  // namespace
