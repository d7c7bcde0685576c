// The forms and editing operations of the schedule-family editor: which recalculation follows
// each edit and whether it goes through the editor, the current bar style applied to bars with
// the milestone question, and the forms opened on the window's schedule view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/obj/cObj.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/db/rValue.h"
#include "database/file/cFileObj.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "engine/assign/cAssignDB.h"
#include "engine/calendar/WorkCalendarDB.h"
#include "support/GanttFixture.h"
#include "support/RecordingRecalcEngines.h"
#include "support/ScheduleChainHost.h"
#include "support/ScriptedPrompts.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/command/ICommandChainHost.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/ViewsTestSupport.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kVPlnFormsTest_DurationFld = 5;
constexpr UInt kVPlnFormsTest_ActNameFld = 2;
// Field numbers count within one file. This 16 is read from kActivitiesFile and the next one from
// kResourcesFile, so the equal values are two unrelated fields.
constexpr UInt kVPlnFormsTest_ActWBSFld = 16;
constexpr UInt kVPlnFormsTest_RsrcCalendarFld = 16;

// The letters of the recalculations a view model was asked for, each with the number of view
// invalidations made before it: steps taken through the editor each invalidate the view.
struct VPlnFormsTest_Engines : cRecordingEngines {
    VPlnFormsTest_Engines() : cRecordingEngines(false) {}
    // Borrowed, and set by the fixture once its own host exists. While it is null every step is
    // noted with 0 invalidations, which via() would report as "model" for two or more steps.
    const cGanttFixtureHost* host = nullptr;
    std::string letters;  // B for either kind of summary-bar pass
    std::vector<int> invalidationsBefore;
    void Note(cVPlnSRpt&, const std::string& what) override {
        // Only the first letter of the pass's name is kept, so a run of passes reads as one short
        // string such as "SBGCP". Each call adds one letter and one count, which keeps the two
        // containers the same length and lets index i in both mean the same step.
        letters += what[0];
        invalidationsBefore.push_back(host ? host->invalidations : 0);
    }
    void clear() {
        // Both are emptied together, otherwise the counts would no longer belong to the letters.
        // The host's own counter keeps running; via() compares counts with each other, so their
        // starting value does not matter.
        letters.clear();
        invalidationsBefore.clear();
    }
    // "editor" when every step followed an invalidation of its own, "model" when none did.
    std::string via() const {
        // A single count has nothing to be compared with, so it gets an answer of its own, and no
        // step at all gives an empty string.
        if (invalidationsBefore.size() < 2) return invalidationsBefore.empty() ? "" : "one step";
        // Both flags start true and each neighbouring pair may clear one. Counts 3, 4, 5 stay
        // rising and give "editor"; 3, 3, 3 stay flat and give "model"; 3, 4, 4 clear both and
        // give "mixed".
        bool rising = true, flat = true;
        for (size_t i = 1; i < invalidationsBefore.size(); ++i) {
            rising = rising && invalidationsBefore[i] > invalidationsBefore[i - 1];
            flat = flat && invalidationsBefore[i] == invalidationsBefore[i - 1];
        }
        return rising ? "editor" : flat ? "model" : "mixed";
    }
};

// The forms opened, with the view they opened on.
struct VPlnFormsTest_Forms : IScheduleFormsHost, IScheduleLinkFormsHost {
    // One record serves all four forms, so the meaning of a to d depends on form: activity and
    // three bars, the tab alone, predecessor, successor and value, or file and item. Unused places
    // are 0.
    struct Call {
        std::string form;
        // Kept only to compare addresses with the expected editor.
        const cUtil* view;
        UInt a, b, c, d;
    };
    std::vector<Call> calls;
    VPlnFormsTest_Forms() {
        // The object registers itself as the receiver of both kinds of forms, so a test needs just
        // one living instance, created before the operation that should open a form.
        ScheduleFormsHost_Set(this);
        ScheduleLinkFormsHost_Set(this);
    }
    ~VPlnFormsTest_Forms() override {
        // The hosts are set to null rather than to whatever was registered earlier, so two
        // recorders with overlapping lifetimes would disconnect each other.
        ScheduleFormsHost_Set(nullptr);
        ScheduleLinkFormsHost_Set(nullptr);
    }
    bool ShowActivityInfo(cUtil& view, UInt activity, UInt bar1, UInt bar2, UInt bar3) override {
        calls.push_back({"activity", &view, activity, bar1, bar2, bar3});
        return true;
    }
    void ShowFormatRow(cUtil& view, Int tab) override { calls.push_back({"row", &view, UInt(tab), 0, 0, 0}); }
    bool ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int value) override {
        // The signed value is stored as UInt. The 3 used below survives unchanged, but a negative
        // value would have to be compared after the same conversion.
        calls.push_back({"link", &view, predecessor, successor, UInt(value), 0});
        return true;
    }
    // The last argument is not recorded, so a test cannot check it through calls.
    bool ShowLeaderSetup(cUtil& view, UInt file, UInt item, Long) override {
        calls.push_back({"leader", &view, file, item, 0, 0});
        return true;
    }
};

struct VPlnFormsTest_Fixture : GanttFixture {
    VPlnFormsTest_Fixture() : GanttFixture(viewstest::NewDocument, viewstest::CloseDocument) {
        // The sample activities are built before the recording engines are attached, so no pass
        // caused by the building ends up in the letters.
        abc = BuildABC();
        engines.host = &host;
        report->VPlnSRpt_Set_RecalcEngines(&engines);
    }
    ~VPlnFormsTest_Fixture() {
        // The engines are a member of this struct and are destroyed before the base class, which
        // still has the report then. Detaching them here keeps the report from holding a pointer
        // to a destroyed object.
        if (report) report->VPlnSRpt_Set_RecalcEngines(nullptr);
    }
    UInt StyleOf(UInt bar) const {
        // Starts at 0 so that a lookup which leaves the argument untouched gives a defined answer.
        UInt id = 0;
        doc->getBarStyleID(bar, id);
        return id;
    }
    Double Duration(UInt bar) const {
        return doc->DB_Get_Double(kBarsFile, kBarsFile, kVPlnFormsTest_DurationFld, bar);
    }
    void SelectBars(const std::vector<UInt>& bars) {
        // The old selection is dropped first because Select adds to what is there. Each bar is
        // then added as an item (type 8) on the line of the activity found in field 27 of its
        // record.
        editor->SRE_Set_Sel(0, 0, 0);
        for (UInt bar : bars)
            Select(8, Item_SelTL(LineOf(doc->DB_Get_UInt(kBarsFile, kBarsFile, 27, bar)), kBarsFile, bar));
    }
    // The bar becomes a milestone of the style as the program makes one: durations 0.
    void MakeMilestone(UInt bar, UInt style) {
        // This sets the style of the one bar only. The document's current bar style, which the
        // editor applies later, is not touched, so tests set that separately.
        doc->setBarStyleID(bar, style);
        report->convertBarToMilestone(bar);
    }
    ABC abc;
    VPlnFormsTest_Engines engines;
};

TEST(VPlnFormsTest, EachEditRecalculatesInItsOrderThroughTheEditorOrTheViewModel) {
    // All cases run on this one document, in table order, and several rely on what an earlier one
    // left behind. Moving or removing a case can change the result of those after it.
    VPlnFormsTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA);
    const UInt resource = f.doc->DB_File(kResourcesFile)->File_New_RecID();
    // Rates are read in the resource's work calendar.
    f.doc->DB_Set_Long(kResourcesFile, kVPlnFormsTest_RsrcCalendarFld, resource,
                       f.doc->getWorkCalendarDB()->getStandardCalendarId());
    // This assignment belongs to bar A and is the one edited by the cost and rate cases, so it
    // must exist before them.
    cAssignment* assignment = f.doc->getAssignDB()->addAssignment(resource, f.abc.barA, 480, 1.0);
    ASSERT_NE(assignment, nullptr);
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(milestone, 0u);
    // The value handed to setBarValue is built from this variable's address and size, so it has to
    // live until the lambdas have run.
    const Double four = 4.0;
    struct Case {
        const char* operation;
        // Operations that return nothing are wrapped to return true, which also makes the loop
        // expect a redraw from them.
        std::function<bool()> run;  // the operation's answer, true where it answers none
        bool answer;
        // The exact passes in their exact order. An empty string means that no pass may run at
        // all.
        const char* letters;
        const char* via;
    } cases[] = {
        {"setLinkLag", [&] { return f.editor->setLinkLag(f.abc.barA, f.abc.barB, 60); }, true, "SBGCP",
         "editor"},
        {"setLinkLag of bars not linked", [&] { return f.editor->setLinkLag(f.abc.barA, f.abc.barC, 60); },
         false, "", ""},
        {"updateLink",
         [&] {
             // This needs the existing link from A to B. The pair A and C is linked only by the
             // next case, which is why the refused setLinkLag for A and C has to stand earlier in
             // the table.
             f.editor->updateLink(f.abc.barA, f.abc.barB, 2, 0, 0);
             return true;
         },
         true, "SBGCP", "editor"},
        {"addLink", [&] { return f.editor->addLink(f.abc.barA, f.abc.barC, 1, 0, 0); }, true, "SBGCP",
         "editor"},
        {"addLink of a bar to itself", [&] { return f.editor->addLink(f.abc.barA, f.abc.barA, 1, 0, 0); },
         false, "", ""},
        {"setBarValue",
         [&] {
             return f.editor->setBarValue(f.abc.barB, Int(f.LineOf(f.abc.activityB)),
                                          kVPlnFormsTest_DurationFld, rValue(&four, 0, sizeof four));
         },
         true, "SBGCP", "editor"},
        {"setActivityValue as text",
         [&] {
             // A name is expected to cause one pass only, so there is no second count to compare
             // and via() answers "one step".
             return f.editor->setActivityValue(f.abc.activityA, Int(lineA), kVPlnFormsTest_ActNameFld,
                                               cStr("Plan"));
         },
         true, "C", "one step"},
        {"VPlnSRE_Set_Assign_FxdCost",
         [&] {
             f.editor->VPlnSRE_Set_Assign_FxdCost(assignment, 125.0);
             return true;
         },
         true, "GC", "editor"},
        {"VPlnSRE_Set_Assign_PerEffort",
         [&] {
             // No pass is expected here, yet the answer is true, so the loop still requires the
             // view to be invalidated.
             f.editor->VPlnSRE_Set_Assign_PerEffort(assignment, 50.0);
             return true;
         },
         true, "", ""},
        {"VPlnSRE_Set_Assign_StdRate",
         [&] { return f.editor->VPlnSRE_Set_Assign_StdRate(assignment, cStr("25")); }, true, "GC", "editor"},
        {"VPlnSRE_Set_Assign_StdRate refused",
         [&] { return f.editor->VPlnSRE_Set_Assign_StdRate(assignment, cStr("no rate")); }, false, "", ""},
        {"VPlnSRE_Set_Assign_OvtRate",
         [&] { return f.editor->VPlnSRE_Set_Assign_OvtRate(assignment, cStr("40")); }, true, "GC", "editor"},
        {"setShowSummaryBars",
         [&] {
             // The setting is flipped and not put back, so the cases below run with the other
             // value.
             f.editor->setShowSummaryBars(!f.editor->isShowSummaryBars());
             return true;
         },
         true, "GC", "model"},
        {"VPlnSRE_VDate_Selected_BarStls of one bar",
         [&] {
             // Bar C becomes a milestone here and the next case applies a bar style to it again.
             // Both go through the view model, so the passes follow each other without an
             // invalidation between them.
             f.doc->setCurrentBarStyleId(milestone);
             f.editor->VPlnSRE_VDate_Selected_BarStls(f.abc.barC);
             return true;
         },
         true, "SBGCP", "model"},
        {"VPlnSRE_VDate_Selected_BarStls of the selection",
         [&] {
             f.doc->setCurrentBarStyleId(f.doc->VPlnDB_Get_First_BarStyleID());
             f.SelectBars({f.abc.barC});
             f.editor->VPlnSRE_VDate_Selected_BarStls();
             return true;
         },
         true, "SBGCP", "model"},
        {"VPlnSRE_UnAssign_Bar",
         [&] {
             // Stands after the last case that uses the assignment pointer, since it takes the
             // assignments off the very bar that pointer belongs to.
             f.editor->VPlnSRE_UnAssign_Bar(f.abc.barA);
             return true;
         },
         true, "", ""},
        {"addAssignment", [&] { return f.editor->addAssignment(resource, f.abc.barB, 480, 1.0) != nullptr; },
         true, "", ""},
        {"addAssignment of a resource assigned already",
         [&] { return f.editor->addAssignment(resource, f.abc.barB, 480, 1.0) != nullptr; }, false, "", ""},
        {"VPlnSRE_Remove_Assignment",
         [&] {
             // Takes away what addAssignment gave bar B. The case between them needs that
             // assignment still in place, as it expects the second attempt with the same resource
             // to be refused.
             f.editor->VPlnSRE_Remove_Assignment(resource, f.abc.barB);
             return true;
         },
         true, "", ""},
    };
    // Created before the loop so that the milestone question raised by the bar style cases is
    // answered by the script.
    ScriptedPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        f.engines.clear();
        // The host's counter is never reset, so each case is measured against its value just
        // before the run.
        const int before = f.host.invalidations;
        EXPECT_EQ(c.run(), c.answer);
        EXPECT_EQ(f.engines.letters, c.letters);
        EXPECT_EQ(f.engines.via(), c.via);
        // Every edit that went through redraws the view; a refused one leaves it.
        if (c.answer) {
            EXPECT_GT(f.host.invalidations, before);
        } else if (std::string(c.operation).find("addAssignment") == std::string::npos) {
            // A refused addAssignment is left out of this check, so the test says nothing either
            // way about whether it redraws.
            EXPECT_EQ(f.host.invalidations, before);
        }
    }
}

TEST(VPlnFormsTest, AMilestoneStyleAsksOncePerBarAndACancelKeepsOnlyThatBar) {
    VPlnFormsTest_Fixture f;
    ScriptedPrompts prompts;
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(milestone, 0u);
    // Style and duration of bar B are read before the operation, as the test later requires both
    // to be unchanged after the cancel.
    const UInt styleB = f.StyleOf(f.abc.barB);
    const Double durationB = f.Duration(f.abc.barB);
    f.doc->setCurrentBarStyleId(milestone);
    f.SelectBars({f.abc.barA, f.abc.barB, f.abc.barC});
    // The answers are used in the order of the questions: A is accepted, B is cancelled, C is
    // accepted. The true in the middle therefore has to spare B without ending the loop before C.
    prompts.cancelAnswers = {false, true, false};
    f.engines.clear();
    f.editor->VPlnSRE_VDate_Selected_BarStls();
    EXPECT_EQ(prompts.shown,
              (std::vector<std::string>{"cancel 801/107", "cancel 801/107", "cancel 801/107"}));
    EXPECT_EQ(f.StyleOf(f.abc.barA), milestone);
    EXPECT_EQ(f.StyleOf(f.abc.barC), milestone);
    EXPECT_EQ(f.StyleOf(f.abc.barB), styleB);
    EXPECT_EQ(f.Duration(f.abc.barA), 0.0);
    EXPECT_EQ(f.Duration(f.abc.barB), durationB);
    EXPECT_EQ(f.engines.letters, "SBGCP") << "one recalculation after all bars";

    // Again: the two milestones have the style already, the bar is asked about once more.
    prompts.shown.clear();
    // One answer is enough, because A and C now have the current style and are skipped. Bar B kept
    // its old style, so it alone raises the question again.
    prompts.cancelAnswers = {true};
    f.editor->VPlnSRE_VDate_Selected_BarStls();
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"cancel 801/107"});
}

TEST(VPlnFormsTest, ABarStyleTurnsAMilestoneIntoABarOfOneUnitWithoutAsking) {
    VPlnFormsTest_Fixture f;
    ScriptedPrompts prompts;
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    const UInt bar = f.doc->VPlnDB_Get_First_BarStyleID();
    ASSERT_NE(milestone, 0u);
    ASSERT_NE(bar, 0u);
    // Done once outside the loop to prove the starting point, a duration of 0, without which the
    // later check for 1 would show nothing.
    f.MakeMilestone(f.abc.barB, milestone);
    ASSERT_EQ(f.Duration(f.abc.barB), 0.0);
    f.doc->setCurrentBarStyleId(bar);
    struct Case {
        const char* how;
        bool selection;
    } cases[] = {{"the selected bar", true}, {"one bar", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The previous round turned the bar back into an ordinary one, so it has to be made a
        // milestone again before the second way is tried.
        f.MakeMilestone(f.abc.barB, milestone);
        if (c.selection) {
            f.SelectBars({f.abc.barB});
            f.editor->VPlnSRE_VDate_Selected_BarStls();
        } else {
            f.editor->VPlnSRE_VDate_Selected_BarStls(f.abc.barB);
        }
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(f.StyleOf(f.abc.barB), bar);
        // The duration goes from 0 to 1, the smallest bar that can be seen, instead of staying at
        // 0 under a bar style.
        EXPECT_EQ(f.Duration(f.abc.barB), 1.0);
    }
}

TEST(VPlnFormsTest, SummaryBarsAndBarsOfTheStyleAlreadyAreLeftWithoutAQuestion) {
    VPlnFormsTest_Fixture f;
    ScriptedPrompts prompts;
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    // The two bars are skipped for different reasons: C because of its summary bit, although its
    // style differs, and B because it already has the current style.
    f.doc->VPlnDB_Set_BarBit(f.abc.barC, kBarBit_Summary, true);
    f.MakeMilestone(f.abc.barB, milestone);
    const UInt styleC = f.StyleOf(f.abc.barC);
    f.doc->setCurrentBarStyleId(milestone);
    // One bar: nothing at all happens, not even the recalculation.
    for (UInt bar : {f.abc.barB, f.abc.barC}) {
        // Cleared for each bar, so passes caused by one cannot hide behind the other.
        f.engines.clear();
        f.editor->VPlnSRE_VDate_Selected_BarStls(bar);
        EXPECT_EQ(f.engines.letters, "");
    }
    // The selection: still recalculated once.
    f.SelectBars({f.abc.barB, f.abc.barC});
    f.engines.clear();
    f.editor->VPlnSRE_VDate_Selected_BarStls();
    // Unlike the call for one bar, the call for the selection recalculates even though neither bar
    // was changed.
    EXPECT_EQ(f.engines.letters, "SBGCP");
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(f.StyleOf(f.abc.barC), styleC);
    EXPECT_EQ(f.StyleOf(f.abc.barB), milestone);
}

TEST(VPlnFormsTest, ARowSelectionStylesTheBarsOfItsActivitiesAndOtherSelectionsNothing) {
    VPlnFormsTest_Fixture f;
    ScriptedPrompts prompts;
    const UInt milestone = f.doc->VPlnDB_Get_First_MilestoneStyleID();
    // Activity A now has two bars, which tells styling the whole row apart from styling only its
    // first bar.
    const UInt second = f.AddBarToActivity(f.abc.activityA, 2, 3);
    f.doc->setCurrentBarStyleId(milestone);
    const UInt styleB = f.StyleOf(f.abc.barB);
    // Cells select nothing to style.
    f.Select(6, Cell_SelTL(f.LineOf(f.abc.activityB), 1));
    // The selection made just above is of type 6, a cell, which gives the operation no bars, so
    // neither a pass nor a new style may follow.
    f.engines.clear();
    f.editor->VPlnSRE_VDate_Selected_BarStls();
    EXPECT_EQ(f.engines.letters, "");
    EXPECT_EQ(f.StyleOf(f.abc.barB), styleB);
    // The cell selection is cleared before the row is selected, so that line B is not part of what
    // gets styled.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(5, Cell_SelTL(f.LineOf(f.abc.activityA), 0));
    f.editor->VPlnSRE_VDate_Selected_BarStls();
    // One question for each bar of activity A. The list was not cleared after the cell attempt, so
    // the count also shows that the attempt asked nothing. No answers were scripted, and both bars
    // are still converted, so an unscripted question counts as not cancelled.
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(f.StyleOf(f.abc.barA), milestone);
    EXPECT_EQ(f.StyleOf(second), milestone);
    EXPECT_EQ(f.StyleOf(f.abc.barB), styleB);
}

TEST(VPlnFormsTest, ANewActivityNameRebuildsTheOutlineTextsAndOtherEditsDoNot) {
    VPlnFormsTest_Fixture f;
    f.report->renumberRowIDField();
    const UInt a = f.abc.activityA;
    const Int lineA = Int(f.LineOf(a));
    // Putting an empty value into the field makes a rebuild visible: if the outline texts are
    // written anew, the field is filled again.
    auto clearWBS = [&] { f.doc->DB_Put_Value(kActivitiesFile, kVPlnFormsTest_ActWBSFld, a, rValue()); };
    clearWBS();
    // Without this check a clearing that had no effect would make the last emptiness check pass
    // for the wrong reason.
    ASSERT_TRUE(f.doc->DB_Value_Empty(kActivitiesFile, kActivitiesFile, kVPlnFormsTest_ActWBSFld, a));
    // A value of a bar leaves the outline texts.
    const Double two = 2.0;
    EXPECT_TRUE(
        f.editor->setBarValue(f.abc.barA, lineA, kVPlnFormsTest_DurationFld, rValue(&two, 0, sizeof two)));
    EXPECT_TRUE(f.doc->DB_Value_Empty(kActivitiesFile, kActivitiesFile, kVPlnFormsTest_ActWBSFld, a));
    EXPECT_TRUE(f.editor->setActivityValue(a, lineA, kVPlnFormsTest_ActNameFld, cStr("Design")));
    EXPECT_FALSE(f.doc->DB_Value_Empty(kActivitiesFile, kActivitiesFile, kVPlnFormsTest_ActWBSFld, a));
    cStr name;
    f.doc->getActivityName(a, name);
    std::string text;
    name.Str_Get_UTF8string(text);
    EXPECT_EQ(text, "Design");
}

TEST(VPlnFormsTest, TheSummaryBarsSettingIsTheViewModels) {
    VPlnFormsTest_Fixture f;
    const bool shown = f.editor->isShowSummaryBars();
    EXPECT_EQ(shown, f.report->isShowSummaryBars());
    const int before = f.host.invalidations;
    f.editor->setShowSummaryBars(!shown);
    EXPECT_EQ(f.editor->isShowSummaryBars(), !shown);
    EXPECT_EQ(f.report->isShowSummaryBars(), !shown);
    EXPECT_GT(f.host.invalidations, before);
    // Set back through the same call, so that both directions are tried whichever value the
    // document started with.
    f.editor->setShowSummaryBars(shown);
    EXPECT_EQ(f.editor->isShowSummaryBars(), shown);
}

// ---- Forms ----

class VPlnFormsTest_WindowHost : public cGanttFixtureHost {
public:
    // Borrowed; null stands for a view that is in no window.
    CommandHandler* window = nullptr;
    CommandHandler* containingDocumentWindow() const override { return window; }
};

// Adds nothing to the handler. The test needs only an object whose address identifies the window.
class VPlnFormsTest_Window : public CommandHandler {};

TEST(VPlnFormsTest, TheFormsOpenOnTheScheduleViewOfTheSameWindow) {
    VPlnFormsTest_Fixture f;
    VPlnFormsTest_Forms forms;
    cScheduleChainHost chain;
    auto* window = new VPlnFormsTest_Window;
    VPlnFormsTest_WindowHost otherHost;
    // Set before the second editor is built, so that the editor finds its window from the start.
    otherHost.window = window;
    // Another view of the window (the resource view's place): its forms open on the window's
    // schedule view, not on itself.
    cSchedSRE* other = MakeScheduleEditor(otherHost, f.doc, f.report);
    // The chain ties three things together: the window, the view now shown in it, and the schedule
    // view that forms must open on. The shown view is deliberately not the schedule view,
    // otherwise the redirection could not be seen.
    chain.window = window;
    chain.shown = other;
    chain.schedule = f.editor;
    EXPECT_EQ(other->scheduleReportEditor(), f.editor);
    // Without a window the schedule view is its own.
    EXPECT_EQ(f.editor->scheduleReportEditor(), f.editor);

    // The arguments all differ where it matters: 5 and 6 must arrive as the second and third bar,
    // while neither 9 may appear in the recorded call.
    other->VPlnSRE_Show_Activity_Form(f.abc.activityB, f.abc.barB, 9, 5, 6, 9);
    ASSERT_EQ(forms.calls.size(), 1u);
    EXPECT_EQ(forms.calls[0].form, "activity");
    EXPECT_EQ(forms.calls[0].view, f.editor);
    EXPECT_EQ(forms.calls[0].a, f.abc.activityB);
    EXPECT_EQ(forms.calls[0].b, f.abc.barB);
    EXPECT_EQ(forms.calls[0].c, 5u);
    EXPECT_EQ(forms.calls[0].d, 6u);

    other->VPlnSRE_Show_Link_Form(f.abc.barA, f.abc.barB, 3, 0);
    ASSERT_EQ(forms.calls.size(), 2u);
    EXPECT_EQ(forms.calls[1].form, "link");
    EXPECT_EQ(forms.calls[1].view, f.editor);
    EXPECT_EQ(forms.calls[1].a, f.abc.barA);
    EXPECT_EQ(forms.calls[1].b, f.abc.barB);
    EXPECT_EQ(forms.calls[1].c, 3u);

    // The editor goes before the window its host points to, and both go while the host and the
    // chain are still alive.
    DISP_Obj(other);
    DISP_Obj(window);
}

TEST(VPlnFormsTest, WithoutAnActivityTheSelectionsLastLineDecides) {
    VPlnFormsTest_Fixture f;
    VPlnFormsTest_Forms forms;
    const Long lineB = f.LineOf(f.abc.activityB), lineC = f.LineOf(f.abc.activityC);
    struct Case {
        const char* selection;
        Int type;
        // In the first case C is added before B. The expected answer is still C, so the order of
        // lines counts and not the order of adding.
        std::vector<rSelTL> entries;
        UInt expected;  // 0: no form
    } cases[] = {
        {"items: the last one, in line order",
         8,
         {Item_SelTL(lineC, kBarsFile, f.abc.barC), Item_SelTL(lineB, kBarsFile, f.abc.barB)},
         f.abc.activityC},
        {"rows", 5, {Cell_SelTL(lineB, 0), Cell_SelTL(lineC, 0)}, f.abc.activityC},
        {"cells", 6, {Cell_SelTL(lineB, 1)}, f.abc.activityB},
        {"items, empty", 8, {}, 0},
        {"none: line 1", 0, {}, f.abc.activityA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        f.editor->SRE_Set_Sel(0, 0, 0);
        for (const rSelTL& l : c.entries) f.Select(c.type, l);
        // Needed for the cases without entries, where Select is never called and the type would
        // stay at 0 from the reset.
        f.editor->SRE_Set_Sel_Type(c.type);
        forms.calls.clear();
        // NilUI as the activity is what makes the editor look at the selection. The bar number 7
        // is no real bar; it only shows that the argument reaches the form unchanged.
        f.editor->VPlnSRE_Show_Activity_Form(NilUI, 7, 0, 1, 2, 0);
        if (c.expected == 0) {
            EXPECT_TRUE(forms.calls.empty());
            continue;
        }
        ASSERT_EQ(forms.calls.size(), 1u);
        EXPECT_EQ(forms.calls[0].a, c.expected);
        EXPECT_EQ(forms.calls[0].b, 7u);
    }
}

TEST(VPlnFormsTest, TheInformationFormOfASelectedBarIsItsActivitysForm) {
    VPlnFormsTest_Fixture f;
    VPlnFormsTest_Forms forms;
    const Long lineA = f.LineOf(f.abc.activityA), lineB = f.LineOf(f.abc.activityB);
    // A text block on an earlier line is selected along with the bar, so the test also shows that
    // the last item decides and not the first.
    f.Select(8, Item_SelTL(lineA, kTextBlocksFile, f.abc.textBlock));
    f.Select(8, Item_SelTL(lineB, kBarsFile, f.abc.barB));
    f.editor->VPlnSRE_Show_Info_Form();
    ASSERT_EQ(forms.calls.size(), 1u);
    EXPECT_EQ(forms.calls[0].form, "activity");
    EXPECT_EQ(forms.calls[0].a, f.abc.activityB);
    EXPECT_EQ(forms.calls[0].b, f.abc.barB);
    // Only the selected bar is passed on; the place of the second bar stays 0.
    EXPECT_EQ(forms.calls[0].c, 0u);
    // The last item a text block: nothing opens.
    forms.calls.clear();
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(8, Item_SelTL(lineA, kTextBlocksFile, f.abc.textBlock));
    f.editor->VPlnSRE_Show_Info_Form();
    EXPECT_TRUE(forms.calls.empty());
    // Rows: the view's record form, the activity's form without bars.
    f.editor->SRE_Set_Sel(0, 0, 0);
    f.Select(5, Cell_SelTL(lineB, 0));
    f.editor->VPlnSRE_Show_Info_Form();
    ASSERT_EQ(forms.calls.size(), 1u);
    EXPECT_EQ(forms.calls[0].a, f.abc.activityB);
    // Opened from a row, the form gets NilUI as its bar, which differs from the 0 used for an
    // unused second bar above.
    EXPECT_EQ(forms.calls[0].b, NilUI);
}

// ---- Refresh after a change of the current bar or of a row ----

// A schedule view whose cells may be refused to a press, as a view that knows the current bar
// refuses some.
class VPlnFormsTest_PickyEditor : public cSchedSRE {
public:
    using cSchedSRE::cSchedSRE;
    bool hittable = true;
    // The line and column are ignored, so the flag switches the whole view at once and the test
    // can change the answer while a cell is being edited.
    bool SRE_Cell_OK_To_Hit(Long, Long) override { return hittable; }
};

TEST(VPlnFormsTest, AnEditedCellThatMayNoLongerBeHitIsGivenUpAfterTheCurrentBarChanged) {
    VPlnFormsTest_Fixture f;
    // A host of its own, because this editor is a second view on the fixture's document and
    // report.
    cGanttFixtureHost host;
    auto* picky = new VPlnFormsTest_PickyEditor(host, f.doc, f.report);
    picky->SRE_VDate(false, false);
    ASSERT_TRUE(picky->SRE_TE_Select_Cell(f.LineOf(f.abc.activityB), 1, 0, 0, 0));
    picky->VPlnSRE_VDate_Sel_For_CurBarID();
    // Type 7 is the selection of a cell being edited. The first call, with hits still allowed,
    // shows that the refresh alone does not end the editing.
    EXPECT_EQ(picky->SRE_Sel_Type(), 7) << "the cell may still be hit";
    picky->hittable = false;
    picky->VPlnSRE_VDate_Sel_For_CurBarID();
    // The selection table must be empty, so the cell is not merely left without its editor but no
    // longer selected.
    EXPECT_EQ(picky->SRE_SelTbl()->mNumLines, 0);
    // Other selections stay whatever the cells say.
    picky->SRE_Flag_Item_Sel(5, true, false, Cell_SelTL(1, 0));
    picky->VPlnSRE_VDate_Sel_For_CurBarID();
    EXPECT_EQ(picky->SRE_Sel_Type(), 5);
    // Released by hand while its host, document and report still exist.
    DISP_Obj(picky);
}

TEST(VPlnFormsTest, ARowBufferWithoutADisplayLineRefreshesNothing) {
    VPlnFormsTest_Fixture f;
    const Long lineA = f.LineOf(f.abc.activityA), lineC = f.LineOf(f.abc.activityC);
    f.Select(8, Item_SelTL(lineA, kBarsFile, f.abc.barA));
    cSRptLRBf* row = f.report->SRpt_Build_LRBf(kBarsFile);
    auto* bars = dynamic_cast<cVPlnLRBf*>(row);
    // Both pointers name the same object, so only row is released at the end.
    ASSERT_NE(bars, nullptr);
    f.report->SRpt_Load_LRBf(row, lineA, f.abc.barA);
    auto lineOfA = [&] {
        for (const rSelTL& l : f.Selection())
            if (l.a == kBarsFile && l.b == f.abc.barA) return l.line;
        // No line has the number 0, so this answer means the bar is no longer selected and fails
        // either comparison below.
        return Long(0);
    };
    row->setDisplayLineNum(0);
    f.editor->VPlnSRE_Update_With_LRBf(bars);
    EXPECT_EQ(lineOfA(), lineA);
    // Line C is not the line of bar A. Using a wrong line on purpose shows that the new position
    // comes from the buffer and is not looked up again from the bar.
    row->setDisplayLineNum(lineC);
    f.editor->VPlnSRE_Update_With_LRBf(bars);
    EXPECT_EQ(lineOfA(), lineC) << "the selection follows the buffer's line";
    DISP_Obj(row);
}

}  // namespace
