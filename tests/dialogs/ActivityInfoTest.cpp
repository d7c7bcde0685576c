// The activity information form on a headless schedule: opened on an activity, stepped through
// activities and bars, the name and the duration typed into the document, and the rules that
// enable its buttons and controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/InstallDialogsHosts.h"
#include "dialogs/view/cActivityInfo.h"
#include "dialogs/view/cActivityInfo_BarsTab.h"
#include "document/cVPlnDB.h"
#include "document/styles/rBarStyle.h"
#include "platform/core/View.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/GanttFixture.h"
#include "support/PlatformTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cSpinBox.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"
#include "views/schedule/editor/ISREDialogsHost.h"
#include "views/schedule/gantt/IScheduleFormsHost.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

// A field number counts only together with its file: the name belongs to kActivitiesFile, the two
// durations and the bar bits to kBarsFile. The duration test on a revised bar relies on 5 and 10
// being separate fields of one bar record.
constexpr UInt kActInfoTest_NameFld = 2;
constexpr UInt kActInfoTest_ScheduledDurFld = 5;
constexpr UInt kActInfoTest_RevisedDurFld = 10;
constexpr UInt kActInfoTest_BarBitsFld = 25;

cVPlnDB* ActInfoTest_NewDocument() { return BUILD_VPlnDB(false); }
// Does nothing without a document or once wDBMgr is null, so the fixture can call it at teardown
// in either state.
void ActInfoTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

// Cuts each wide character down to one char, so only plain ASCII texts come through unchanged. It
// lets the expectations compare with ordinary string literals.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The form runs modally, so a test can't call Show and then look at the window. The test queues
// its steps on mBackend first, Show runs them while the form is up, and control comes back when
// the form has closed. The static helpers look the form up through cActivityInfo::Shown() each
// time, so they hold no pointer from one step to the next.
class ActivityInfoTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        VADIZ::RegisterUIElements();
        VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
        fx = std::make_unique<GanttFixture>(ActInfoTest_NewDocument, ActInfoTest_CloseDocument);
        abc = fx->BuildABC();
        fx->report->renumberRowIDField();
    }
    void TearDown() override {
        // The fixture goes first, while the view factory and the platform set up before it are
        // still in place. The rest is undone in the reverse order of SetUp.
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    static VADIZ::cDialogWindow* Window() {
        cActivityInfo* form = cActivityInfo::Shown();
        // Null while no form is shown. The helpers built on this then answer "missing" or an empty
        // text instead of following a null pointer.
        return form ? form->Window() : nullptr;
    }
    static VADIZ::cPane* Pane(ULong id) {
        VADIZ::cDialogWindow* w = Window();
        return w ? w->FindPaneByID(id) : nullptr;
    }
    static std::string Title() {
        std::wstring t;
        if (VADIZ::cDialogWindow* w = Window()) w->GetDescriptor(t);
        return Narrow(t);
    }
    // An absent pane and a pane with no text both give an empty string, so an expected empty text
    // proves nothing about the pane being there. StateOf tells the two apart.
    static std::string TextOf(ULong id) {
        std::wstring t;
        if (VADIZ::cPane* p = Pane(id)) p->GetDescriptor(t);
        return Narrow(t);
    }
    // "shown enabled", "shown disabled", "hidden" or "missing".
    static std::string StateOf(ULong id) {
        VADIZ::cPane* p = Pane(id);
        if (!p) return "missing";
        // Visibility is asked before the enabled state, so a hidden pane reports "hidden" whether
        // or not it is enabled.
        if (!p->IsVisible()) return "hidden";
        return p->IsEnabled() ? "shown enabled" : "shown disabled";
    }
    // Clicks through the platform window as a mouse would, at the middle of the control's frame: a
    // frame at 100, 40 that is 60 by 20 is clicked at 130, 50. The click is queued, so look for
    // its effect in the next step, not on the next line. A failed assertion leaves only this
    // helper; the calling step goes on.
    void ClickPane(ULong id) {
        auto* control = dynamic_cast<VADIZ::cStandardControl*>(Pane(id));
        ASSERT_NE(control, nullptr) << id;
        plat::View* v = ToPlatView(control->GetControlRef());
        ASSERT_NE(v, nullptr) << id;
        const plat::HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(Window()->GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    // Puts the text into the edit field (or spin box) that has the focus and leaves it with Tab,
    // as a user does.
    void TypeInto(ULong id, const std::wstring& text) {
        ClickPane(id);
        VADIZ::cPane* p = Pane(id);
        ASSERT_NE(p, nullptr);
        // A spin box keeps its text in an inner edit field, so the text must go to that field and
        // not to the box around it.
        if (auto* spin = dynamic_cast<VADIZ::cSpinBox*>(p)) p = spin->GetEditText();
        p->SetDescriptor(text);
        mBackend.Key(48, u'\t');
    }
    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the form's modal run, then OK. Each step comes after the input the
    // one before it queued has been taken.
    void RunForm(UInt activity, UInt bar, Steps steps, UInt assignmentPosition = 0, UInt linkPosition = 0) {
        // OK is added as the last step, so each run closes the form. Without it the modal run
        // would have nothing to end it. The list is taken by value, so the caller's own steps stay
        // as they were.
        steps.push_back([this] { ClickPane(VADIZ::cDialogWindow::kOkButton); });
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        cActivityInfo::Show(fx->editor, activity, bar, assignmentPosition, linkPosition);
        // Drops whatever the form left unrun, for instance when it closed early. Otherwise a
        // leftover step would fire in the next form, and some tests open several in a row.
        mBackend.ClearScript();
        EXPECT_EQ(cActivityInfo::Shown(), nullptr) << "the form closed";
    }
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
        // Only one step is queued at a time, and the next one is added after the current one has
        // run. With a first step that clicks Next, the queue becomes the click and then the second
        // step, so the second step sees the new activity. Queueing all steps at the start would
        // put them ahead of that click. If the form is gone, the assertion returns here and the
        // chain ends. The shared pointer keeps the list alive between the callbacks.
        mBackend.Then([this, steps, i] {
            ASSERT_NE(cActivityInfo::Shown(), nullptr) << "the form is open at step " << i;
            (*steps)[i]();
            if (i + 1 < steps->size()) Chain(steps, i + 1);
        });
    }
    Double BarDouble(UInt field, UInt bar) const {
        return fx->doc->DB_Get_Double(kBarsFile, kBarsFile, field, bar);
    }

    std::unique_ptr<GanttFixture> fx;
    GanttFixture::ABC abc;
};

TEST_F(ActivityInfoTest, OpensOnTheActivityStepsToTheNextAndStoresATypedNameAndDuration) {
    // Only B gets a name, so one run meets both forms of the title: "Pour : Row 2" with a name and
    // plain "Row 3" without one.
    fx->SetText(kActivitiesFile, kActInfoTest_NameFld, abc.activityB, "Pour");
    // Read before the form opens, so that the check against 7.0 at the end proves the typed
    // duration was a real change.
    const Double durationOfC = BarDouble(kActInfoTest_ScheduledDurFld, abc.barC);
    RunForm(abc.activityB, 0,
            {[&] {
                 EXPECT_EQ(Title(), "Activity Information (Pour : Row 2)");
                 EXPECT_EQ(cActivityInfo::Shown()->GetHelpIndex(), 3351) << "the Activity page";
                 EXPECT_EQ(fx->doc->getDurationUnits(), 4) << "work days";
                 EXPECT_EQ(Narrow(cActivityInfo::Shown()->GetDurUnitsString()), "days");
                 EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), abc.barB) << "bar 0 is the first shown bar";
                 for (ULong button : {10u, 11u, 12u, 13u})
                     EXPECT_EQ(StateOf(button), "shown enabled") << button;
                 // Ends the step, because the move to C happens only when the queued click is
                 // taken.
                 ClickPane(cActivityInfo::kNextButton);
             },
             [&] {
                 EXPECT_EQ(cActivityInfo::Shown()->GetActivityID(), abc.activityC);
                 EXPECT_EQ(Title(), "Activity Information (Row 3)") << "an activity without a name";
                 EXPECT_EQ(StateOf(cActivityInfo::kNextButton), "shown disabled");
                 EXPECT_EQ(StateOf(cActivityInfo::kLastButton), "shown disabled");
                 EXPECT_EQ(StateOf(cActivityInfo::kFirstButton), "shown enabled");
                 TypeInto(1007, L"Cure");
             },
             [&] {
                 EXPECT_EQ(Title(), "Activity Information (Cure : Row 3)")
                     << "the title follows the name at once";
                 // The Bars page; the bar of C has never been revised.
                 dynamic_cast<VADIZ::cControl*>(Pane(cActivityInfo::kTabControl))->SetControlValue(2);
                 // The click inside TypeInto goes to a position in the window, so the Bars page is
                 // brought to the front before this.
                 TypeInto(cActivityInfo_BarsTab::kDurationSpinBox, L"7");
             }});
    EXPECT_EQ(fx->Text(kActivitiesFile, kActInfoTest_NameFld, abc.activityC), "Cure");
    // The form was opened on B and left on C. This shows that the typed name went to the activity
    // being shown, not to the one the form was opened with.
    EXPECT_EQ(fx->Text(kActivitiesFile, kActInfoTest_NameFld, abc.activityB), "Pour")
        << "the first activity kept";
    EXPECT_NE(durationOfC, 7.0);
    EXPECT_DOUBLE_EQ(BarDouble(kActInfoTest_ScheduledDurFld, abc.barC), 7.0);
}

TEST_F(ActivityInfoTest, ADurationTypedOnARevisedBarChangesItsRevisedDuration) {
    const Int bits = fx->doc->VPlnDB_BarBits(abc.barA);
    // The bit is added to those already set, so the bar differs from its built state only in being
    // revised. The assertion after the write stops the test if the setup did not take.
    const Int revised = Int(bits | kBarBit_Revised);
    fx->doc->DB_Put_Value(kBarsFile, kActInfoTest_BarBitsFld, abc.barA, rValue(&revised, 0, sizeof revised));
    ASSERT_TRUE(fx->doc->isBarRevised(abc.barA));
    const Double scheduled = BarDouble(kActInfoTest_ScheduledDurFld, abc.barA);
    RunForm(abc.activityA, abc.barA, {[&] {
                EXPECT_EQ(StateOf(cActivityInfo::kFirstButton), "shown disabled") << "the first activity";
                EXPECT_EQ(StateOf(cActivityInfo::kPrevButton), "shown disabled");
                TypeInto(cActivityInfo_BarsTab::kDurationSpinBox, L"6");
            }});
    EXPECT_DOUBLE_EQ(BarDouble(kActInfoTest_RevisedDurFld, abc.barA), 6.0);
    // The other half of the rule: the scheduled duration of a revised bar must come out exactly as
    // it went in.
    EXPECT_DOUBLE_EQ(BarDouble(kActInfoTest_ScheduledDurFld, abc.barA), scheduled);
}

TEST_F(ActivityInfoTest, TheSecondOfThreeBarsShowsItsPositionAndBothBarButtons) {
    // Activity A already has its own bar from BuildABC, so these two take positions 2 and 3 and
    // the text reads "2 of 3".
    const UInt second = fx->AddBarToActivity(abc.activityA, 2, 3);
    const UInt third = fx->AddBarToActivity(abc.activityA, 3, 4);
    RunForm(abc.activityA, second,
            {[&] {
                 EXPECT_EQ(TextOf(cActivityInfo_BarsTab::kBarPositionText), "2 of 3");
                 // Opened for a bar: the Bars page, its first sub-tab, and a help index per sub-tab.
                 auto* subTabs = dynamic_cast<VADIZ::cControl*>(Pane(cActivityInfo_BarsTab::kBarsTabControl));
                 ASSERT_NE(subTabs, nullptr);
                 for (Long tab = 1; tab <= 4; ++tab) {
                     subTabs->SetControlValue(tab);
                     // Each sub-tab has its own index after the Activity page's 3351: sub-tab 1
                     // gives 3352 and sub-tab 4 gives 3355.
                     EXPECT_EQ(cActivityInfo::Shown()->GetHelpIndex(), 3351 + tab) << "sub-tab " << tab;
                 }
                 subTabs->SetControlValue(1);
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kPrevBarButton), "shown enabled");
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kNextBarButton), "shown enabled");
                 ClickPane(cActivityInfo_BarsTab::kNextBarButton);
             },
             [&] {
                 EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), third);
                 EXPECT_EQ(TextOf(cActivityInfo_BarsTab::kBarPositionText), "3 of 3");
                 // At the last bar the button disappears, whereas the activity buttons stay
                 // visible and are only disabled at either end.
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kNextBarButton), "hidden");
             }});
}

TEST_F(ActivityInfoTest, OpenedForLinksOrAssignmentsTheBarsPageShowsThatSubTab) {
    // A position of 0 means none was asked for. Links lead to sub-tab 3 and assignments to 4; when
    // both are given, links win, which the third case pins down.
    struct Case {
        const char* what;
        UInt assignmentPosition, linkPosition;
        Long subTab;
    } const cases[] = {{"links", 0, 1, 3}, {"assignments", 1, 0, 4}, {"both", 1, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so a step that never ran leaves 0 and fails the checks below
        // instead of passing on the values of the case before.
        Long page = 0, subTab = 0;
        RunForm(abc.activityB, abc.barB, {[&] {
                    page =
                        dynamic_cast<VADIZ::cControl*>(Pane(cActivityInfo::kTabControl))->GetControlValue();
                    subTab = dynamic_cast<VADIZ::cControl*>(Pane(cActivityInfo_BarsTab::kBarsTabControl))
                                 ->GetControlValue();
                }},
                c.assignmentPosition, c.linkPosition);
        EXPECT_EQ(page, 2);
        EXPECT_EQ(subTab, c.subTab);
    }
}

TEST_F(ActivityInfoTest, AnActivityWithoutBarsOpensWithTheBarsPageDisabled) {
    const UInt empty = fx->AddEmptyActivity();
    RunForm(empty, 0, {[&] {
                // Bar 0 normally resolves to the first shown bar. Here there is none, so the ID
                // stays 0, and the page is still present but disabled.
                EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), 0u);
                ASSERT_NE(Pane(cActivityInfo::kBarsPage), nullptr);
                EXPECT_FALSE(Pane(cActivityInfo::kBarsPage)->IsEnabled());
            }});
}

// Here the form is only constructed, never shown, so its navigation rules can be asked directly
// without a modal run or queued steps.
TEST_F(ActivityInfoTest, CanGoToByLine) {
    const Long count = cActivityInfo(fx->editor, abc.activityA, 0, 0, 0).LineCount();
    ASSERT_GE(count, 3);
    const UInt onLine[] = {abc.activityA, abc.activityB, abc.activityC};
    for (Long current = 1; current <= 3; ++current) {
        cActivityInfo form(fx->editor, onLine[current - 1], 0, 0, 0);
        ASSERT_EQ(form.GetActivityLine(), current);
        struct Case {
            Long line;
            bool can;
        } const cases[] = {
            {0, current > 1}, {-1, current < count}, {1, true},
            {count, true},    {count + 1, false},    {-2, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "on line " << current << ", to line " << c.line);
            EXPECT_EQ(form.CanGoTo(c.line, 0), c.can);
        }
        EXPECT_EQ(form.CanPrevActivity(), current > 1);
        EXPECT_EQ(form.CanNextActivity(), current < count);
    }
}

TEST_F(ActivityInfoTest, GoingToALineWithoutAnActivityMakesOneThere) {
    cActivityInfo form(fx->editor, abc.activityC, 0, 0, 0);
    const Long count = form.LineCount();
    form.GoTo(count + 1, 0);
    EXPECT_NE(form.GetActivityID(), 0u);
    EXPECT_NE(form.GetActivityID(), abc.activityC);
    EXPECT_EQ(form.GetActivityLine(), count + 1);
    EXPECT_EQ(fx->report->SRpt_RecDisTbl_RecID(count + 1), form.GetActivityID());
    EXPECT_EQ(form.GetBarID(), 0u) << "a new activity has no bar";
    form.GoTo(-1, 0);
    // The line count is asked again because the earlier GoTo added a line, which makes count one
    // too low by now.
    EXPECT_EQ(form.GetActivityLine(), form.LineCount()) << "-1 is the last line";
}

TEST(ActivityInfoRules, StyleHiddenAndDurationEnabling) {
    // The rules depend on the bits and the milestone flag alone, so no document or form is needed.
    // A summary bar loses both style and duration; the master summary bit gives back the style but
    // not the duration. A milestone keeps its style and loses only its duration.
    struct Case {
        const char* bar;
        Int bits;
        bool milestone;
        bool style;  // and hidden
        bool duration;
    } const cases[] = {
        {"plain bar", 0, false, true, true},
        {"hidden bar", kBarBit_Hidden, false, true, true},
        {"milestone", 0, true, true, false},
        {"summary bar", kBarBit_Summary, false, false, false},
        {"master summary bar", kBarBit_Summary | kBarBit_MasterSummary, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        EXPECT_EQ(cActivityInfo_BarsTab::StyleEnabled(c.bits), c.style);
        EXPECT_EQ(cActivityInfo_BarsTab::DurationEnabled(c.bits, c.milestone), c.duration);
    }
}

TEST(ActivityInfoRules, DurationUnitsAndHelpIndexes) {
    // Odd units run from 2001 and even units from 2007: unit 5 gives 2003 and unit 4 gives 2008.
    // Anything outside 1 to 12 gives 0, for no string.
    struct Units {
        Long units, string;
    } const units[] = {{0, 0},     {1, 2001},  {2, 2007},  {3, 2002}, {4, 2008},
                       {5, 2003},  {6, 2009},  {7, 2004},  {8, 2010}, {9, 2005},
                       {10, 2011}, {11, 2006}, {12, 2012}, {13, 0},   {-1, 0}};
    for (const Units& u : units) EXPECT_EQ(cActivityInfo::DurUnitsStringIndex(u.units), u.string) << u.units;
    // Numbers outside the four sub-tabs fall back to 3350, which is neither a sub-tab's index nor
    // the Activity page's 3351.
    struct Help {
        Long subTab, index;
    } const help[] = {{0, 3350}, {1, 3352}, {2, 3353}, {3, 3354}, {4, 3355}, {5, 3350}};
    for (const Help& h : help)
        EXPECT_EQ(cActivityInfo_BarsTab::HelpIndexOfSubTab(h.subTab), h.index) << h.subTab;
}

}  // namespace

namespace {

// The notes editor as the test tells it to answer: cancelled, or confirmed with the text it was
// given or with a text of its own (in the editor's CR LF line ends).
struct ActInfoTest_Notes : ISREDialogsHost {
    // Installs itself for its own lifetime and puts the previous host back when destroyed, so keep
    // it in a scope that covers just the action under test.
    ActInfoTest_Notes() : previous(SREDialogsHost_Get()) { SREDialogsHost_Set(this); }
    ~ActInfoTest_Notes() override { SREDialogsHost_Set(previous); }
    bool ShowNotes(cVPlnSRE&, cVPlnDB*, UInt, UInt, cStr* text) override {
        text->Str_Get(offered);
        if (!confirm) {
            // The text is changed even on cancel, so the test fails if the form goes by the text
            // instead of by the returned false.
            text->Str_Cpy(L"typed and then cancelled");
            return false;
        }
        // An empty answer leaves the offered text as it is, which stands for a user who confirms
        // without editing.
        if (!answer.empty()) text->Str_Cpy(answer);
        return true;
    }
    ISREDialogsHost* previous;
    bool confirm = false;
    std::wstring answer;
    std::wstring offered;
};

TEST_F(ActivityInfoTest, TheNotesActionCellEntersOnlyAConfirmedTextInTheFieldsLineEnds) {
    constexpr UInt kNotesFld = 9;
    // The form can only find the notes field below if the document has a column for it, so this
    // comes before any form is built.
    fx->EnsureColumn(kActivitiesFile, kNotesFld);
    struct Case {
        const char* what;
        bool confirm;
        std::wstring answer;
        std::string stored;
    } const cases[] = {
        {"cancelled", false, L"", "first\rsecond"},
        {"confirmed unchanged", true, L"", "first\rsecond"},
        {"confirmed edited", true, L"one\r\ntwo", "one\rtwo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, since a confirmed edit changes the stored text, and before
        // the form is built.
        fx->SetText(kActivitiesFile, kNotesFld, abc.activityA, "first\rsecond");
        cActivityInfo form(fx->editor, abc.activityA, 0, 0, 0);
        UInt column = 0;
        // The cache is keyed by a column ID, not by the field number, so the entry has to be
        // searched for. DoActivityAction takes that ID; 0 means not found.
        for (const auto& [id, entry] : form.GetActivityFields())
            if (entry.fieldID == kNotesFld) column = id;
        ASSERT_NE(column, 0u) << "the notes column is in the cache";
        ASSERT_EQ(form.GetActivityField(column).kind, 1) << "a text kind";
        ActInfoTest_Notes notes;
        notes.confirm = c.confirm;
        notes.answer = c.answer;
        form.DoActivityAction(column);
        EXPECT_EQ(notes.offered, L"first\r\nsecond") << "the editor gets CR LF";
        // The field keeps bare CR line ends and the editor works in CR LF, so a confirmed text is
        // converted back: "one\r\ntwo" is stored as "one\rtwo". The unchanged case shows that a
        // round trip adds no line feeds.
        EXPECT_EQ(fx->Text(kActivitiesFile, kNotesFld, abc.activityA), c.stored);
    }
}

TEST_F(ActivityInfoTest, TheFormsSeamOpensTheFormOnlyOnAScheduleViewAndCountsNilBarsAsNone) {
    InstallDialogsHosts();
    IScheduleFormsHost* forms = ScheduleFormsHost_Get();
    ASSERT_NE(forms, nullptr);
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kActivityInfo));
    bool opened = false;
    // The form is opened through the host and not through RunForm, so the step is queued by hand
    // and has to click OK itself.
    Chain(std::make_shared<Steps>(Steps{[&] {
              opened = true;
              EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), abc.barB) << "NilUI is the first shown bar";
              EXPECT_FALSE(cActivityInfo::Shown()->OpenOnBars());
              ClickPane(VADIZ::cDialogWindow::kOkButton);
          }}),
          0);
    EXPECT_TRUE(forms->ShowActivityInfo(*fx->editor, abc.activityB, NilUI, NilUI, NilUI));
    mBackend.ClearScript();
    EXPECT_TRUE(opened);
    // A view that is no schedule editor. The host must answer false without opening the form; no
    // step is queued at that point that could close one.
    struct NotASchedule : cUtil {
        using cUtil::cUtil;
        Int utilityType() const override { return 0; }
    };
    NullUtilViewHost host;
    NotASchedule notASchedule(host, Rect{0, 0, 10, 10});
    EXPECT_FALSE(forms->ShowActivityInfo(notASchedule, abc.activityB, NilUI, NilUI, NilUI));
    UninstallDialogsHosts();
}

}  // namespace

namespace {

// The command key held while the editor reads the modifiers.
class ActInfoTest_CommandKey : public IInputHost {
public:
    ActInfoTest_CommandKey() : mOld(InputHost_Get()) {
        // The modifier is set before the host is installed, so the first reader already sees the
        // command key held.
        mMods.command = true;
        InputHost_Set(this);
    }
    ~ActInfoTest_CommandKey() override { InputHost_Set(mOld); }
    KeyModifiers CurrentEventModifiers() override { return mMods; }
    bool IsKeyDown(Int) override { return false; }
    void MouseGlobal(Double* h, Double* v) override { *h = *v = 0; }

private:
    IInputHost* mOld;
    KeyModifiers mMods;
};

TEST_F(ActivityInfoTest, CommandReturnInTheNameCellOpensTheFormAndEditsTheCellAgain) {
    InstallDialogsHosts();
    fx->SetText(kActivitiesFile, kActInfoTest_NameFld, abc.activityB, "Pour");
    fx->editor->SRE_VDate(false, false);
    const Long line = fx->LineOf(abc.activityB);
    const Long nameColumn = fx->report->SRpt_ActCRptCNum_ColNum(fx->report->SRpt_Main_DisColNum());
    ASSERT_TRUE(fx->editor->SRE_TE_Select_Cell(line, nameColumn, 0, 1, 3));
    bool opened = false;
    // Queued before the key is sent, because Util_KeyDown returns only after the modal form it
    // opens has closed.
    Chain(std::make_shared<Steps>(Steps{[&] {
              opened = true;
              EXPECT_EQ(cActivityInfo::Shown()->GetActivityID(), abc.activityB);
              EXPECT_EQ(Title(), "Activity Information (Pour : Row 2)");
              ClickPane(VADIZ::cDialogWindow::kOkButton);
          }}),
          0);
    {
        // The key counts as held only inside this block, so the checks after it run with the
        // normal input host again.
        ActInfoTest_CommandKey command;
        EXPECT_TRUE(fx->editor->Util_KeyDown(13));
    }
    mBackend.ClearScript();
    EXPECT_TRUE(opened);
    EXPECT_EQ(fx->editor->SRE_Sel_Type(), 7) << "the name cell is edited again";
    UNDO_CUR_Util_SEL();
    UninstallDialogsHosts();
}

}  // namespace

namespace {

TEST_F(ActivityInfoTest, HidingAndStylingABarByItsKind) {
    // A plain bar hides; a summary bar that is not the master summary bar is left alone.
    struct Case {
        const char* bar;
        Int extraBits;
        bool hiddenAfter;
    } const cases[] = {{"plain bar", 0, true}, {"summary bar", kBarBit_Summary, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const UInt bar = fx->AddBarToActivity(abc.activityC, 1, 2);
        // A plain bar gets the nil value in its bits field, not 0, so this case also covers a bar
        // whose bits were never set.
        const Int bits = Int(c.extraBits == 0 ? NilI : c.extraBits);
        fx->doc->DB_Put_Value(kBarsFile, kActInfoTest_BarBitsFld, bar, rValue(&bits, 0, sizeof bits));
        cActivityInfo form(fx->editor, abc.activityC, bar, 0, 0);
        ASSERT_EQ(form.GetBarID(), bar);
        // The call is made for both bars, and the form itself has to refuse the summary bar. This
        // is the same rule StyleEnabled gives for the enabled state of the controls.
        form.SetHidden(true);
        EXPECT_EQ(fx->doc->VPlnDB_Bar_Hidden(bar), c.hiddenAfter);
    }
    // Another bar style of the document goes onto the bar.
    UInt current = 0;
    fx->doc->getBarStyleID(abc.barB, current);
    UInt other = 0;
    // Takes the first style record that is in use, can be read and is not the bar's own. Free
    // records are skipped before any read, and other stays 0 if IDs 1 to 39 hold no match.
    for (UInt id = 1; id < 40 && other == 0; ++id) {
        rBarStyle style;
        if (id != current && !fx->doc->DB_File_Record_Free(kBarStylesFile, id, nullptr) &&
            fx->doc->VPlnDB_Get_BarStyle(id, &style, false, false))
            other = id;
    }
    ASSERT_NE(other, 0u) << "the document has a second bar style";
    cActivityInfo form(fx->editor, abc.activityB, abc.barB, 0, 0);
    form.SetBarStyle(Int(other));
    UInt after = 0;
    fx->doc->getBarStyleID(abc.barB, after);
    EXPECT_EQ(after, other);
}

}  // namespace
