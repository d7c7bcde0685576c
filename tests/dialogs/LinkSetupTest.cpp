// The link style dialog over the schedule view model's link styles: which tab and style each
// command opens on, Add with a table of only the two ordinary styles, and what OK and Cancel
// leave in the view model.
#include <gtest/gtest.h>

#include "FormatDialogsFixture.h"
#include "dialogs/format/cLinkSetup.h"
#include "dialogs/format/cLinkSetup_FormatCriticalPathTab.h"
#include "dialogs/format/cLinkSetup_FormatLinkTab.h"
#include "document/links/cLinkStyle.h"
#include "document/links/cLinkStyleTbl.h"
#include "ui/control/cTab.h"
#include "ui/panel/cCommonLink.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

using formatdialogs::cDialogWindow;

class LinkSetupDialog : public formatdialogs::FormatDialogsTest {
protected:
    cSchedSRpt* Report() const { return dynamic_cast<cSchedSRpt*>(schedule->SRE_SRpt()); }
    bool Open(Int style, const std::function<void(cLinkSetup&, cDialogWindow*)>& steps, ULong button,
              bool* answer = nullptr) {
        return Run<cLinkSetup>(
            [&] {
                return ScheduleDialogs().ShowLinkSetup(*schedule, Report()->SchedSRpt_LinkStyles(), style);
            },
            steps, button, answer);
    }
    static VADIZ::cCommonLinkHelper* Panel(cDialogWindow* w, ULong id) {
        auto* view = Pane<VADIZ::cCommonView>(w, id);
        return view ? dynamic_cast<VADIZ::cCommonLinkHelper*>(view->GetPaneHelper()) : nullptr;
    }
    // Only the two ordinary styles, as older documents have them.
    void TwoStyles() {
        auto* table = new cLinkStyleTbl;
        table->LinkStyleTbl_Add_Dflt_LinkStyle();
        table->LinkStyleTbl_Add_Dflt_LinkStyle();
        Report()->SchedSRpt_Set_LinkStyles(table);
    }
};

// The link format command opens the Link tab on style 2, the critical-path command the
// Critical path tab on entry 1 (style 3), and a link on critical path 2 its own style 4.
TEST_F(LinkSetupDialog, EachCommandOpensItsTabOnItsStyle) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kLinkSetup));
    struct Case {
        Int style;
        Long tab, current, entry;
    } cases[] = {{NilI, 1, 2, 2}, {3, 2, 3, 1}, {4, 2, 4, 2}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_TRUE(Open(
            c.style,
            [&](cLinkSetup& d, cDialogWindow* w) {
                ASSERT_NE(d.TabControl(), nullptr);
                EXPECT_EQ(d.TabControl()->GetControlValue(), c.tab);
                EXPECT_EQ(d.CurrentStyle(), c.current);
                EXPECT_EQ(d.GetHelpIndex(), 2550 + c.tab);
                cLinkSetup::cLinkSetupTab* tab =
                    c.tab == 1 ? static_cast<cLinkSetup::cLinkSetupTab*>(d.mLinkTab) : d.mCriticalPathTab;
                EXPECT_EQ(tab->GetLinkType(), c.entry);
                VADIZ::cCommonLinkHelper* panel =
                    Panel(w, c.tab == 1 ? cLinkSetup::kLinkPanel : cLinkSetup::kCriticalPathPanel);
                ASSERT_NE(panel, nullptr);
                EXPECT_EQ(panel->mLinkStyle, d.Table()->LinkStyleTbl_LinkStyle(c.current));
                EXPECT_EQ(panel->mArrowType, 0);
                // One entry per critical-path style, in table order.
                auto* popup = dynamic_cast<VADIZ::cPopUpMenu*>(
                    w->FindPaneByID(cLinkSetup::kCriticalPathPage)->FindPaneByID(cLinkSetup::kStylePopUp));
                ASSERT_NE(popup, nullptr);
                ASSERT_EQ(popup->GetStringCount(), d.Table()->LinkStyleTbl_NumStyles() - 2);
                EXPECT_EQ(viewdialogs::Narrow(popup->GetString(1)), "Critical path 1");
                EXPECT_EQ(viewdialogs::Narrow(popup->GetString(2)), "Critical path 2");
            },
            kCancel));
    }
}

// Switching tabs shows the style each tab last had; a choice in the Critical path pop-up picks
// the style two further on.
TEST_F(LinkSetupDialog, SwitchingTabsShowsTheStyleTheChosenTabLastHad) {
    EXPECT_TRUE(Open(
        NilI,
        [&](cLinkSetup& d, cDialogWindow*) {
            d.TabControl()->SetControlValue(2);
            d.HandleTabClick(d.TabControl(), cLinkSetup::kTabControl);
            EXPECT_EQ(d.CurrentStyle(), 3);
            d.mCriticalPathTab->SetLinkType(3);
            EXPECT_EQ(d.CurrentStyle(), 5);
            d.TabControl()->SetControlValue(1);
            d.HandleTabClick(d.TabControl(), cLinkSetup::kTabControl);
            EXPECT_EQ(d.CurrentStyle(), 2);
            d.TabControl()->SetControlValue(2);
            d.HandleTabClick(d.TabControl(), cLinkSetup::kTabControl);
            EXPECT_EQ(d.CurrentStyle(), 5);
            EXPECT_EQ(d.mCriticalPathTab->GetLinkType(), 3);
        },
        kCancel));
}

// With only the two ordinary styles the Critical path tab is empty and its panel disabled, but
// the dialog stays open; Add makes style 3 and shows it as entry 1. Cancel then leaves the
// view model's table as it was.
TEST_F(LinkSetupDialog, AddWithOnlyTwoStylesMakesStyleThreeAndCancelKeepsTheTable) {
    TwoStyles();
    cLinkStyleTbl* before = Report()->SchedSRpt_LinkStyles();
    bool answer = true;
    EXPECT_TRUE(Open(
        3,
        [&](cLinkSetup& d, cDialogWindow* w) {
            EXPECT_EQ(d.TabControl()->GetControlValue(), 2);
            auto* view = Pane<VADIZ::cCommonView>(w, cLinkSetup::kCriticalPathPanel);
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->IsEnabled());
            EXPECT_EQ(Panel(w, cLinkSetup::kCriticalPathPanel)->mLinkStyle, nullptr);
            d.mCriticalPathTab->AddStyle();
            EXPECT_EQ(d.Table()->LinkStyleTbl_NumStyles(), 3);
            EXPECT_EQ(d.CurrentStyle(), 3);
            EXPECT_EQ(d.mCriticalPathTab->GetLinkType(), 1);
            EXPECT_TRUE(view->IsEnabled());
            EXPECT_EQ(Panel(w, cLinkSetup::kCriticalPathPanel)->mLinkStyle,
                      d.Table()->LinkStyleTbl_LinkStyle(3));
        },
        kCancel, &answer));
    EXPECT_FALSE(answer);
    EXPECT_EQ(Report()->SchedSRpt_LinkStyles(), before);
    EXPECT_EQ(Report()->SchedSRpt_LinkStyles()->LinkStyleTbl_NumStyles(), 2);
    EXPECT_FALSE(doc->DB_Mod());
}

// OK puts the edited copy in place of the view model's table and marks the document modified;
// the other styles come back as they were.
TEST_F(LinkSetupDialog, OkReplacesTheTableAndMarksTheDocumentModified) {
    TwoStyles();
    cLinkStyleTbl* before = Report()->SchedSRpt_LinkStyles();
    bool answer = false;
    EXPECT_TRUE(Open(
        NilI,
        [&](cLinkSetup& d, cDialogWindow* w) {
            VADIZ::cCommonLinkHelper* panel = Panel(w, cLinkSetup::kLinkPanel);
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(panel->mLinkStyle, nullptr);
            panel->mLinkStyle->mLineColor = cZOVColor(255, 0, 0, false);
            d.TabControl()->SetControlValue(2);
            d.HandleTabClick(d.TabControl(), cLinkSetup::kTabControl);
            d.mCriticalPathTab->AddStyle();
        },
        kOk, &answer));
    EXPECT_TRUE(answer);
    cLinkStyleTbl* after = Report()->SchedSRpt_LinkStyles();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->LinkStyleTbl_NumStyles(), 3);
    EXPECT_EQ(after->LinkStyleTbl_LinkStyle(2)->mLineColor, cZOVColor(255, 0, 0, false));
    EXPECT_EQ(after->LinkStyleTbl_LinkStyle(1)->mLineColor, cZOVColor::black);
    EXPECT_TRUE(doc->DB_Mod());
}

}  // namespace
