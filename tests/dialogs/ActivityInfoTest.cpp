// The activity information form on a headless schedule: opened on an activity, stepped through
// activities and bars, the name and the duration typed into the document, and the rules that
// enable its buttons and controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "dialogs/view/cActivityInfo.h"
#include "dialogs/view/cActivityInfo_BarsTab.h"
#include "document/cVPlnDB.h"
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
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/gantt/cSchedSRE.h"

namespace {

constexpr UInt kActInfoTest_NameFld = 2;
constexpr UInt kActInfoTest_ScheduledDurFld = 5;
constexpr UInt kActInfoTest_RevisedDurFld = 10;
constexpr UInt kActInfoTest_BarBitsFld = 25;

cVPlnDB* ActInfoTest_NewDocument() { return BUILD_VPlnDB(false); }
void ActInfoTest_CloseDocument(cVPlnDB* doc) {
    if (doc && wDBMgr) wDBMgr->DBMgr_Close_DB(doc);
}

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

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
        fx.reset();
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
        PlatformTest::TearDown();
    }

    static VADIZ::cDialogWindow* Window() {
        cActivityInfo* form = cActivityInfo::Shown();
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
    static std::string TextOf(ULong id) {
        std::wstring t;
        if (VADIZ::cPane* p = Pane(id)) p->GetDescriptor(t);
        return Narrow(t);
    }
    // "shown enabled", "shown disabled", "hidden" or "missing".
    static std::string StateOf(ULong id) {
        VADIZ::cPane* p = Pane(id);
        if (!p) return "missing";
        if (!p->IsVisible()) return "hidden";
        return p->IsEnabled() ? "shown enabled" : "shown disabled";
    }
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
        if (auto* spin = dynamic_cast<VADIZ::cSpinBox*>(p)) p = spin->GetEditText();
        p->SetDescriptor(text);
        mBackend.Key(48, u'\t');
    }
    using Steps = std::vector<std::function<void()>>;
    // Runs the steps inside the form's modal run, then OK. Each step comes after the input the
    // one before it queued has been taken.
    void RunForm(UInt activity, UInt bar, Steps steps) {
        steps.push_back([this] { ClickPane(VADIZ::cDialogWindow::kOkButton); });
        Chain(std::make_shared<Steps>(std::move(steps)), 0);
        cActivityInfo::Show(fx->editor, activity, bar, 0, 0);
        mBackend.ClearScript();
        EXPECT_EQ(cActivityInfo::Shown(), nullptr) << "the form closed";
    }
    void Chain(std::shared_ptr<Steps> steps, size_t i) {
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
    fx->SetText(kActivitiesFile, kActInfoTest_NameFld, abc.activityB, "Pour");
    const Double durationOfC = BarDouble(kActInfoTest_ScheduledDurFld, abc.barC);
    RunForm(abc.activityB, 0,
            {[&] {
                 EXPECT_EQ(Title(), "Activity Information (Pour : Row 2)");
                 EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), abc.barB) << "bar 0 is the first shown bar";
                 for (ULong button : {10u, 11u, 12u, 13u})
                     EXPECT_EQ(StateOf(button), "shown enabled") << button;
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
                 TypeInto(cActivityInfo_BarsTab::kDurationSpinBox, L"7");
             }});
    EXPECT_EQ(fx->Text(kActivitiesFile, kActInfoTest_NameFld, abc.activityC), "Cure");
    EXPECT_EQ(fx->Text(kActivitiesFile, kActInfoTest_NameFld, abc.activityB), "Pour")
        << "the first activity kept";
    EXPECT_NE(durationOfC, 7.0);
    EXPECT_DOUBLE_EQ(BarDouble(kActInfoTest_ScheduledDurFld, abc.barC), 7.0);
}

TEST_F(ActivityInfoTest, ADurationTypedOnARevisedBarChangesItsRevisedDuration) {
    const Int bits = fx->doc->VPlnDB_BarBits(abc.barA);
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
    EXPECT_DOUBLE_EQ(BarDouble(kActInfoTest_ScheduledDurFld, abc.barA), scheduled);
}

TEST_F(ActivityInfoTest, TheSecondOfThreeBarsShowsItsPositionAndBothBarButtons) {
    const UInt second = fx->AddBarToActivity(abc.activityA, 2, 3);
    const UInt third = fx->AddBarToActivity(abc.activityA, 3, 4);
    RunForm(abc.activityA, second,
            {[&] {
                 EXPECT_EQ(TextOf(cActivityInfo_BarsTab::kBarPositionText), "2 of 3");
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kPrevBarButton), "shown enabled");
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kNextBarButton), "shown enabled");
                 ClickPane(cActivityInfo_BarsTab::kNextBarButton);
             },
             [&] {
                 EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), third);
                 EXPECT_EQ(TextOf(cActivityInfo_BarsTab::kBarPositionText), "3 of 3");
                 EXPECT_EQ(StateOf(cActivityInfo_BarsTab::kNextBarButton), "hidden");
             }});
}

TEST_F(ActivityInfoTest, AnActivityWithoutBarsOpensWithTheBarsPageDisabled) {
    const UInt empty = fx->AddEmptyActivity();
    RunForm(empty, 0, {[&] {
                EXPECT_EQ(cActivityInfo::Shown()->GetBarID(), 0u);
                ASSERT_NE(Pane(cActivityInfo::kBarsPage), nullptr);
                EXPECT_FALSE(Pane(cActivityInfo::kBarsPage)->IsEnabled());
            }});
}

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

TEST(ActivityInfoRules, StyleHiddenAndDurationEnabling) {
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
    struct Units {
        Long units, string;
    } const units[] = {{0, 0},     {1, 2001},  {2, 2007},  {3, 2002}, {4, 2008},
                       {5, 2003},  {6, 2009},  {7, 2004},  {8, 2010}, {9, 2005},
                       {10, 2011}, {11, 2006}, {12, 2012}, {13, 0},   {-1, 0}};
    for (const Units& u : units) EXPECT_EQ(cActivityInfo::DurUnitsStringIndex(u.units), u.string) << u.units;
    struct Help {
        Long subTab, index;
    } const help[] = {{0, 3350}, {1, 3352}, {2, 3353}, {3, 3354}, {4, 3355}, {5, 3350}};
    for (const Help& h : help)
        EXPECT_EQ(cActivityInfo_BarsTab::HelpIndexOfSubTab(h.subTab), h.index) << h.subTab;
}

}  // namespace
