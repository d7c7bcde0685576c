// The leader line dialog on the leaders selected in the schedule view: the attach-point codes of
// its pop-up, mixed settings of several leaders, and each leader's own copy of the style on OK.
#include <gtest/gtest.h>

#include "FormatDialogsFixture.h"
#include "dialogs/format/cLeaderSetup.h"
#include "document/commands/EditCmdView.h"
#include "document/items/cLeaderTbl.h"
#include "document/links/cLinkStyle.h"
#include "ui/panel/cCommonLink.h"
#include "views/schedule/gantt/IScheduleLinkFormsHost.h"

namespace {

using formatdialogs::cDialogWindow;

constexpr UInt kBarStyleField = 26;

class LeaderSetupDialog : public formatdialogs::FormatDialogsTest {
protected:
    bool Open(const std::function<void(cLeaderSetup&, cDialogWindow*)>& steps, ULong button) {
        return Run<cLeaderSetup>(
            [&] {
                IScheduleLinkFormsHost* forms = ScheduleLinkFormsHost_Get();
                return forms && forms->ShowLeaderSetup(*schedule, kTextBlocksFile, abc.textBlock, 1);
            },
            steps, button);
    }
    cLeaderTbl* Leaders(UInt file, UInt item) const {
        return dynamic_cast<cLeaderTbl*>(doc->VPlnDB_BlkLinkTbl(file, item));
    }
    // Selects leader n of the item on the activity's line.
    void SelectLeader(UInt activity, UInt file, UInt item, Long n) {
        const Long line = gantt->LineOf(activity);
        const Long position = doc->VPlnDB_Activity_VisItem_ItemNum(activity, Int(file), item);
        gantt->Select(kSel_LinkItems, LnkItem_SelTL(line, UInt(position), UInt(n)));
    }
    void SelectNone() { schedule->SRE_Set_Sel(kSel_LinkItems, 0, 0, nullptr); }
    // A second leader of the text block, to bar C, with its own colour.
    void SecondLeader(const cZOVColor& colour) {
        auto* style = new cLinkStyle;
        style->mLineColor = colour;
        doc->VPlnDB_Put_BlkLeader(kTextBlocksFile, abc.textBlock, 0, abc.barC, 2, NilI, style);
    }
};

TEST(LeaderSetupCodes, ThePopUpEntriesGiveTheAttachPoints) {
    const Int bar[8] = {0, 1, 2, 3, 4, 5, 6, 8};
    for (Long entry = 1; entry <= 7; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(cLeaderSetup::AttachPoint_From_Entry(entry, false), bar[entry]);
        EXPECT_EQ(cLeaderSetup::Entry_From_AttachPoint(bar[entry], false), entry);
    }
    struct Case {
        Long entry;
        bool milestone;
        Int point;
    } cases[] = {{1, true, 1}, {2, true, 4}, {0, false, 0}, {8, false, 0}, {3, true, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(cLeaderSetup::AttachPoint_From_Entry(c.entry, c.milestone), c.point);
    EXPECT_EQ(cLeaderSetup::Entry_From_AttachPoint(4, true), 2);
    EXPECT_EQ(cLeaderSetup::Entry_From_AttachPoint(1, true), 1);
    EXPECT_EQ(cLeaderSetup::Entry_From_AttachPoint(7, false), 0);
    EXPECT_EQ(cLeaderSetup::Entry_From_AttachPoint(3, true), 0);
}

// A leader stored with code 8 opens on the seventh entry; choosing the third attaches it to the
// bar's end with attach mode 2, and the leader gets a style of its own, the edited one's copy.
TEST_F(LeaderSetupDialog, AnOrdinaryBarLeaderOpensOnItsCodeAndOkGivesItsOwnCopy) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kLeaderSetup));
    Leaders(kTextBlocksFile, abc.textBlock)->Leader(1)->toItem.value = 8;
    SelectNone();
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 1);
    const cLinkStyle* held = Leaders(kTextBlocksFile, abc.textBlock)->Leader(1)->style;
    const cLinkStyle* working = nullptr;
    EXPECT_TRUE(Open(
        [&](cLeaderSetup& d, cDialogWindow* w) {
            EXPECT_FALSE(d.Milestone());
            auto* popup = Pane<VADIZ::cPopUpMenu>(w, cLeaderSetup::kAttachPopUp);
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->GetStringCount(), 7);
            EXPECT_EQ(popup->GetControlValue(), 7);
            EXPECT_TRUE(popup->IsEnabled());
            EXPECT_FALSE(w->FindPaneByID(cLeaderSetup::kModeCheckBox)->IsVisible());
            auto* view = Pane<VADIZ::cCommonView>(w, cLeaderSetup::kLinkPanel);
            auto* panel = view ? dynamic_cast<VADIZ::cCommonLinkHelper*>(view->GetPaneHelper()) : nullptr;
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->mArrowType, 1);
            EXPECT_NE(panel->mLinkStyle, held) << "the panel edits a private copy";
            working = panel->mLinkStyle;
            panel->mLinkStyle->mLineColor = cZOVColor(0, 0, 255, false);
            ChooseEntry(w, cLeaderSetup::kAttachPopUp, 3);
        },
        kOk));
    const rLeaderTL* line = Leaders(kTextBlocksFile, abc.textBlock)->Leader(1);
    EXPECT_EQ(line->toItem.value, 3u);
    EXPECT_EQ(line->toItem.side, 2);
    ASSERT_NE(line->style, nullptr);
    EXPECT_NE(line->style, working);
    EXPECT_EQ(line->style->mLineColor, cZOVColor(0, 0, 255, false));
    EXPECT_TRUE(doc->DB_Mod());
}

// Two leaders of different colours: the working style holds black for the colour, and after OK
// each leader has its own copy of it.
TEST_F(LeaderSetupDialog, TwoLeadersShareTheEditedStyleEachInACopyOfItsOwn) {
    SecondLeader(cZOVColor(255, 0, 0, false));
    Leaders(kTextBlocksFile, abc.textBlock)->Leader(1)->style->mLineColor = cZOVColor(0, 255, 0, false);
    SelectNone();
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 1);
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 2);
    EXPECT_TRUE(Open(
        [&](cLeaderSetup& d, cDialogWindow* w) {
            ASSERT_NE(d.WorkingLeader().style, nullptr);
            EXPECT_EQ(d.WorkingLeader().style->mLineColor, cZOVColor::black);
            EXPECT_EQ(d.WorkingLeader().toItem.value, UInt(NilI)) << "codes 1 and 2 differ";
            EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cLeaderSetup::kAttachPopUp)->GetControlValue(), 0);
        },
        kOk));
    cLeaderTbl* leaders = Leaders(kTextBlocksFile, abc.textBlock);
    ASSERT_EQ(leaders->mNumLines, 2);
    ASSERT_TRUE(leaders->Leader(1)->style && leaders->Leader(2)->style);
    EXPECT_NE(leaders->Leader(1)->style, leaders->Leader(2)->style);
    EXPECT_EQ(*leaders->Leader(1)->style, *leaders->Leader(2)->style);
    EXPECT_EQ(leaders->Leader(2)->style->mLineColor, cZOVColor::black);
    EXPECT_EQ(leaders->Leader(1)->toItem.value, 1u) << "no entry chosen: the codes stay";
    EXPECT_EQ(leaders->Leader(2)->toItem.value, 2u);
}

// A leader to a milestone bar offers the two milestone entries; the second stores code 4, and
// a leader stored with code 4 opens on the second.
TEST_F(LeaderSetupDialog, AMilestoneLeaderOffersTwoEntries) {
    const UInt milestone = doc->VPlnDB_Get_First_MilestoneStyleID();
    ASSERT_NE(milestone, 0u);
    doc->DB_Set_Int(kBarsFile, kBarStyleField, abc.barB, Int(milestone));
    SelectNone();
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 1);
    for (Long entry : {2L, 1L}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(Open(
            [&](cLeaderSetup& d, cDialogWindow* w) {
                EXPECT_TRUE(d.Milestone());
                auto* popup = Pane<VADIZ::cPopUpMenu>(w, cLeaderSetup::kAttachPopUp);
                ASSERT_EQ(popup->GetStringCount(), 2);
                EXPECT_EQ(viewdialogs::Narrow(popup->GetString(2)), "Revised milestone");
                EXPECT_EQ(popup->GetControlValue(), entry == 2 ? 1 : 2);
                ChooseEntry(w, cLeaderSetup::kAttachPopUp, entry);
            },
            kOk));
        EXPECT_EQ(Leaders(kTextBlocksFile, abc.textBlock)->Leader(1)->toItem.value, entry == 2 ? 4u : 1u);
    }
}

// Leaders to a moment and to a bar together: the attach pop-up is disabled and no attach point
// or mode changes; Cancel keeps every leader's own style.
TEST_F(LeaderSetupDialog, MixedTargetsLeaveTheAttachPointAndCancelKeepsTheStyles) {
    doc->VPlnDB_Add_BlkLeader(kTextBlocksFile, abc.textBlock, gantt->LineOf(abc.activityA));
    cLeaderTbl* leaders = Leaders(kTextBlocksFile, abc.textBlock);
    ASSERT_EQ(leaders->mNumLines, 2);
    const cLinkStyle* first = leaders->Leader(1)->style;
    SelectNone();
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 1);
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 2);
    EXPECT_TRUE(Open(
        [&](cLeaderSetup&, cDialogWindow* w) {
            EXPECT_FALSE(Pane<VADIZ::cPopUpMenu>(w, cLeaderSetup::kAttachPopUp)->IsEnabled());
        },
        kCancel));
    EXPECT_EQ(leaders->Leader(1)->style, first);
    EXPECT_TRUE(Open([&](cLeaderSetup&, cDialogWindow*) {}, kOk));
    EXPECT_EQ(leaders->Leader(1)->toItem.value, 1u);
    EXPECT_EQ(leaders->Leader(1)->kind, kLeader_ToItem);
    EXPECT_EQ(leaders->Leader(2)->kind, kLeader_ToMoment);
}

// Without a leader among the selected entries nothing opens.
TEST_F(LeaderSetupDialog, NoLeaderSelectedOpensNothing) {
    SelectNone();
    gantt->Select(kSel_Items, Item_SelTL(gantt->LineOf(abc.activityA), kBarsFile, abc.barA));
    bool ran = Open([](cLeaderSetup&, cDialogWindow*) {}, kOk);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace

namespace {

// The Format Pointer command shows enabled with a leader selected and opens the dialog on it;
// with no leader selected it shows disabled.
TEST_F(LeaderSetupDialog, ThePointerCommandOpensTheDialogOnTheSelectedLeader) {
    bool checked = false, enabled = true;
    SelectNone();
    ASSERT_TRUE(schedule->updateCommand(CommandID("FoPo"), checked, enabled, nullptr));
    EXPECT_FALSE(enabled);
    SelectLeader(abc.activityA, kTextBlocksFile, abc.textBlock, 1);
    ASSERT_TRUE(schedule->updateCommand(CommandID("FoPo"), checked, enabled, nullptr));
    EXPECT_TRUE(enabled);
    bool seen = false;
    EXPECT_TRUE(Run<cLeaderSetup>([&] { return schedule->executeCommand(CommandID("FoPo"), nullptr); },
                                  [&](cLeaderSetup&, cDialogWindow* w) { seen = w != nullptr; }, kCancel));
    EXPECT_TRUE(seen);
    EXPECT_FALSE(doc->DB_Mod());
}

}  // namespace
