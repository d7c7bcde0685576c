// The template options on the shipped layout: the three modes and what each shows, the boxes'
// options one by one, the boxes that follow the all-activities, all-bars and all-resources boxes,
// the hidden box whose option the opener never applies, and Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/prefs/cOpenTemplateOptions.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cTab.h"
#include "ui/window/cDialogWindow.h"

using TplOpt = cTemplateOptions;
using VADIZ::cDialogWindow;

namespace {

class TemplateOptionsTest : public PlatformDialogTest {
protected:
    void TearDown() override {
        mBackend.ClearScript();
        PlatformDialogTest::TearDown();
    }
    static cDialogWindow& Window() {
        return *dynamic_cast<cDialogWindow*>(cOpenTemplateOptions::Shown()->mHelperParent);
    }
    static VADIZ::cPane* Pane(ULong id) { return Window().FindPaneByID(id); }
    static VADIZ::cCheckBox* Box(ULong id) { return dynamic_cast<VADIZ::cCheckBox*>(Pane(id)); }
    // As a click on the control: a box turns, then its controllers hear of it.
    static void Click(ULong id) {
        VADIZ::cPane* pane = Pane(id);
        ASSERT_NE(pane, nullptr) << id;
        pane->HandleEvent(pane, VADIZ::kMsgClick, id, nullptr);
    }
    static void Mode(Long item) {
        auto* popup = dynamic_cast<VADIZ::cPopUpMenu*>(Pane(cOpenTemplateOptions::kModePopUp));
        ASSERT_NE(popup, nullptr);
        popup->SetControlValue(item);
        popup->HandleEvent(popup, VADIZ::kMsgPopUpMenuClick, cOpenTemplateOptions::kModePopUp, nullptr);
    }
    static void Press(ULong id) { Window().HandleEvent(Pane(id), VADIZ::kMsgPushButtonClick, id, nullptr); }
    // Runs the dialog on options with the step, which ends it.
    bool Run(TplOpt& options, const std::function<void()>& step) {
        bool shown = false;
        mBackend.Then([&] {
            shown = cOpenTemplateOptions::Shown() != nullptr;
            if (shown) step();
        });
        const bool ok = cOpenTemplateOptions::Show(options);
        EXPECT_TRUE(shown);
        return ok;
    }
    static std::vector<int> SetOptions(const TplOpt& o) {
        std::vector<int> out;
        for (int n = 0; n < int(TplOpt::kNumOptions); ++n)
            if (o.IsSet(TplOpt::TemplateOption(n))) out.push_back(n);
        return out;
    }
    static TplOpt KeepAll() {
        TplOpt o;
        o.Set(TplOpt::KeepAll, true);
        return o;
    }
};

const ULong kTemplateOptionsTest_Boxes[] = {1006, 1007, 1008, 1010, 1012, 1013, 1014, 1016,
                                            1017, 1018, 1019, 1020, 1044, 1023, 1029, 1030,
                                            1031, 1032, 1033, 1046, 1037, 1042, 1043};

}  // namespace

// The opener's defaults keep everything: the tabs and the details are hidden and the note shows;
// OK answers true with nothing else set.
TEST_F(TemplateOptionsTest, KeepingEverythingHidesTheChoices) {
    TplOpt options = KeepAll();
    struct {
        Long mode = 0, help = 0;
        bool tab = true, details = true, note = false;
    } seen;
    EXPECT_TRUE(Run(options, [&] {
        seen.mode =
            dynamic_cast<VADIZ::cPopUpMenu*>(Pane(cOpenTemplateOptions::kModePopUp))->GetControlValue();
        seen.help = cOpenTemplateOptions::Shown()->GetHelpIndex();
        seen.tab = Pane(cOpenTemplateOptions::kTab)->IsVisible();
        seen.details = Pane(cOpenTemplateOptions::kDetailsGroup)->IsVisible();
        seen.note = Pane(cOpenTemplateOptions::kKeepAllText)->IsVisible();
        Press(cDialogWindow::kOkButton);
    }));
    EXPECT_EQ(seen.mode, 1);
    EXPECT_EQ(seen.help, 2240);
    EXPECT_FALSE(seen.tab);
    EXPECT_FALSE(seen.details);
    EXPECT_TRUE(seen.note);
    EXPECT_EQ(SetOptions(options), (std::vector<int>{26}));
}

// Choosing item by item shows every box checked; the all-activities box takes the activity and
// bar boxes with it, the all-bars box the bar boxes, the all-resources box the resources' data.
// Box 1011 never shows.
TEST_F(TemplateOptionsTest, ChoosingShowsEveryBoxCheckedAndTheDependentsFollow) {
    TplOpt options = KeepAll();
    struct {
        bool tab = false, note = true, hidden1011 = false;
        std::vector<ULong> unchecked;
        std::vector<ULong> disabledAfterActivities, disabledAfterBars, disabledAfterResources;
        bool barsGroupEnabled = true;
    } seen;
    // The boxes of the page shown that are disabled.
    auto disabled = [] {
        std::vector<ULong> out;
        for (ULong id : {1006, 1007, 1010, 1012, 1013, 1014, 1023})
            if (Pane(id)->IsVisible() && !Pane(id)->IsEnabled()) out.push_back(id);
        return out;
    };
    EXPECT_TRUE(Run(options, [&] {
        Mode(cOpenTemplateOptions::kChooseItem);
        seen.tab = Pane(cOpenTemplateOptions::kTab)->IsVisible();
        seen.note = Pane(cOpenTemplateOptions::kKeepAllText)->IsVisible();
        seen.hidden1011 = !Pane(1011)->IsVisible();
        for (ULong id : kTemplateOptionsTest_Boxes)
            if (Box(id)->GetControlValue() != 2) seen.unchecked.push_back(id);
        Click(1014);
        seen.disabledAfterBars = disabled();
        Click(1014);
        Click(1008);
        seen.disabledAfterActivities = disabled();
        seen.barsGroupEnabled = Pane(1009)->IsEnabled();
        Click(1008);
        Click(1046);
        dynamic_cast<VADIZ::cTab*>(Pane(cOpenTemplateOptions::kTab))->SetControlValue(2);
        seen.disabledAfterResources = disabled();
        Press(cDialogWindow::kOkButton);
    }));
    EXPECT_TRUE(seen.tab);
    EXPECT_FALSE(seen.note);
    EXPECT_TRUE(seen.hidden1011);
    EXPECT_TRUE(seen.unchecked.empty());
    EXPECT_EQ(seen.disabledAfterBars, (std::vector<ULong>{1010, 1012, 1013}));
    EXPECT_EQ(seen.disabledAfterActivities, (std::vector<ULong>{1006, 1007, 1010, 1012, 1013, 1014}));
    EXPECT_FALSE(seen.barsGroupEnabled);
    EXPECT_EQ(seen.disabledAfterResources, (std::vector<ULong>{1023}));
    EXPECT_EQ(SetOptions(options), (std::vector<int>{21}));
}

// Each box removes its own item: unchecked alone, it sets its option and no other.
TEST_F(TemplateOptionsTest, EachBoxSetsItsOwnOption) {
    const struct {
        ULong box;
        int option;
    } cases[] = {{1018, 0},  {1016, 1},  {1017, 2},  {1020, 3},  {1019, 4},  {1044, 5},
                 {1008, 6},  {1006, 7},  {1007, 8},  {1014, 9},  {1013, 10}, {1012, 11},
                 {1010, 12}, {1037, 14}, {1032, 16}, {1033, 17}, {1029, 18}, {1031, 19},
                 {1030, 20}, {1046, 21}, {1023, 22}, {1042, 23}, {1043, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.box);
        TplOpt options = KeepAll();
        EXPECT_TRUE(Run(options, [&] {
            Mode(cOpenTemplateOptions::kChooseItem);
            Click(c.box);
            Press(cDialogWindow::kOkButton);
        }));
        EXPECT_EQ(SetOptions(options), (std::vector<int>{c.option}));
    }
}

// Keeping the structure only leaves the choices in view but disabled; the unused options 13 and
// 15 come back clear whatever the caller passed; Cancel leaves the caller's options as they were.
TEST_F(TemplateOptionsTest, StructureOnlyCancelAndTheUnusedOptions) {
    TplOpt options = KeepAll();
    options.Set(TplOpt::ScheduleTabSpare, true);
    options.Set(TplOpt::CalendarTabSpare, true);
    bool tabShown = false, tabEnabled = true, rangesEnabled = true;
    EXPECT_TRUE(Run(options, [&] {
        Mode(cOpenTemplateOptions::kResetAllItem);
        tabShown = Pane(cOpenTemplateOptions::kTab)->IsVisible();
        tabEnabled = Pane(cOpenTemplateOptions::kTab)->IsEnabled();
        rangesEnabled = Pane(cOpenTemplateOptions::kRangesCheckBox)->IsEnabled();
        Press(cDialogWindow::kOkButton);
    }));
    EXPECT_TRUE(tabShown);
    EXPECT_FALSE(tabEnabled);
    EXPECT_FALSE(rangesEnabled);
    EXPECT_EQ(SetOptions(options), (std::vector<int>{25}));

    TplOpt before = KeepAll();
    before.Set(TplOpt::DeleteLinks, true);
    TplOpt after = before;
    EXPECT_FALSE(Run(after, [&] {
        Mode(cOpenTemplateOptions::kChooseItem);
        Click(1008);
        Click(1046);
        Press(cDialogWindow::kCancelButton);
    }));
    EXPECT_EQ(SetOptions(after), SetOptions(before));
}
