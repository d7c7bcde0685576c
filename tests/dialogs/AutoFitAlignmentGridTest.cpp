// The auto-fit options and the alignment grid dialogs over the schedule and resource view
// models, and the cell heights that the auto-fit settings give the views.
#include <gtest/gtest.h>

#include "FormatDialogsFixture.h"
#include "dialogs/format/cAlignmentGridSetup.h"
#include "dialogs/format/cAutoFitSetup.h"
#include "ui/control/cRadioButton.h"
#include "viewmodel/vplan/cSchedSRpt.h"
#include "views/schedule/IScheduleDialogs.h"

namespace {

using formatdialogs::cDialogWindow;

// Opens the auto-fit and alignment grid dialogs through the schedule dialogs host and compares the
// controls with the report view model behind the view. A test sets the report's values directly,
// opens the dialog through its fixture's Open, operates the controls in the steps and reads the
// report again after OK or Cancel. Open passes the call that shows the dialog, the steps and the
// closing button on to Run. Two tests need no dialog: one checks the cell heights and typing rules
// that the settings produce, the other the mapping between pop-up entries and grid units.
constexpr Long kOn = 2, kOff = 8;

class AutoFitDialog : public formatdialogs::FormatDialogsTest {
protected:
    // The auto-fit settings are reached through cSchedSRpt, not the base report type, hence the
    // cast; it gives null for a report of another class.
    cSchedSRpt* Report() const { return dynamic_cast<cSchedSRpt*>(schedule->SRE_SRpt()); }
    bool Open(const std::function<void(cAutoFitSetup&, cDialogWindow*)>& steps, ULong button) {
        return Run<cAutoFitSetup>([&] { return ScheduleDialogs().ShowAutoFitSetup(*schedule); }, steps,
                                  button);
    }
};

// The stored minimum chooses the radio; the spin box offers the stored height, or the default
// row height for none, for the default and for a stored 0, and is enabled only with "at least".
TEST_F(AutoFitDialog, TheStoredMinimumChoosesTheRadioAndWhatTheSpinBoxShows) {
    EXPECT_TRUE(ScheduleDialog_Built(eViewDialog::kAutoFitSetup));
    // Taken from the report, so the expected values follow its default row height instead of a
    // fixed number.
    const Int dflt = Report()->SRpt_HthDfltLine();
    // One row holds the stored minimum, what the dialog must show for it, and what is stored after
    // an OK with nothing touched. A stored 0 shows the default height radio and comes back as
    // NilI; the other three come back unchanged.
    struct Case {
        Int stored;
        ULong radio;
        Long shown;
        bool enabled;
        Int afterOk;
    } cases[] = {
        {Int(-1), cAutoFitSetup::kNoMinimumRadio, dflt, false, Int(-1)},
        {0, cAutoFitSetup::kDefaultHeightRadio, dflt, false, NilI},
        {NilI, cAutoFitSetup::kDefaultHeightRadio, dflt, false, NilI},
        {40, cAutoFitSetup::kAtLeastRadio, 40, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Report()->setMinimumRowHeight(c.stored);
        EXPECT_TRUE(Open(
            [&](cAutoFitSetup&, cDialogWindow* w) {
                auto* group = Pane<VADIZ::cControlGroup>(w, cAutoFitSetup::kMinimumGroup);
                ASSERT_NE(group, nullptr);
                // The group's value is the pane ID of the chosen radio button, not its position.
                EXPECT_EQ(ULong(group->GetControlValue()), c.radio);
                auto* spin = Pane<VADIZ::cSpinBox>(w, cAutoFitSetup::kHeightSpin);
                ASSERT_NE(spin, nullptr);
                EXPECT_EQ(spin->GetInteger(), c.shown);
                EXPECT_EQ(spin->IsEnabled(), c.enabled);
            },
            kOk));
        EXPECT_EQ(Report()->minimumRowHeight(), c.afterOk);
    }
}

// Choosing "at least" without touching the spin box stores the height shown; the check boxes
// store exactly what they show, and Cancel leaves all six settings.
TEST_F(AutoFitDialog, OkStoresTheShownValuesAndCancelNone) {
    // Each control clicked below starts in the opposite state, so a stored click always shows as a
    // change.
    cSchedSRpt* r = Report();
    r->setMinimumRowHeight(Int(-1));
    r->setGrowWithText(true);
    r->setShrinkWithText(true);
    r->mFitRowsToBars = true;
    r->mFitRowsToTextBlocks = false;
    r->mFitRowsToPictures = false;
    EXPECT_TRUE(Open(
        [&](cAutoFitSetup&, cDialogWindow* w) {
            Click(w, cAutoFitSetup::kShrinkCheck, kOff);
            Click(w, cAutoFitSetup::kFitPicturesCheck, kOn);
            ChooseRadio(w, cAutoFitSetup::kMinimumGroup, cAutoFitSetup::kAtLeastRadio);
            // The spin box follows the radio at once, before the dialog is closed.
            EXPECT_TRUE(Pane<VADIZ::cSpinBox>(w, cAutoFitSetup::kHeightSpin)->IsEnabled());
        },
        kCancel));
    EXPECT_TRUE(r->shrinkWithText());
    EXPECT_FALSE(r->mFitRowsToPictures);
    EXPECT_EQ(r->minimumRowHeight(), Int(-1));
    // The values set directly at the start do not mark the document as modified, so the flag tells
    // only what the dialog did.
    EXPECT_FALSE(doc->DB_Mod());
    EXPECT_TRUE(Open(
        [&](cAutoFitSetup&, cDialogWindow* w) {
            Click(w, cAutoFitSetup::kShrinkCheck, kOff);
            Click(w, cAutoFitSetup::kFitPicturesCheck, kOn);
            Click(w, cAutoFitSetup::kFitBarsCheck, kOff);
            // The stored minimum is still 65535, so the spin box shows the default row height, and
            // that height becomes the new minimum.
            ChooseRadio(w, cAutoFitSetup::kMinimumGroup, cAutoFitSetup::kAtLeastRadio);
        },
        kOk));
    // The grow and text block boxes were not clicked, so their true and false must come back as
    // they were set.
    EXPECT_TRUE(r->growWithText());
    EXPECT_FALSE(r->shrinkWithText());
    EXPECT_FALSE(r->mFitRowsToBars);
    EXPECT_FALSE(r->mFitRowsToTextBlocks);
    EXPECT_TRUE(r->mFitRowsToPictures);
    EXPECT_EQ(r->minimumRowHeight(), r->SRpt_HthDfltLine());
    EXPECT_TRUE(doc->DB_Mod());
}

// A cell's height is raised to the default row height for NilI, to the minimum for a positive
// one and not at all for 65535; typing follows the grow and shrink settings.
TEST_F(AutoFitDialog, TheViewsFitCellsAndTypingByTheSettings) {
    cSchedSRpt* r = Report();
    const Int dflt = r->SRpt_HthDfltLine();
    // The cases use a cell height of 3, which must lie below the default row height for the first
    // case to show any raising.
    ASSERT_GT(dflt, 5);
    struct Case {
        // The larger of minimum and height wins: with a default height of 17, a minimum of 37
        // raises 3 to 37 but leaves 47 alone. A minimum of 0 raises nothing here, although the
        // dialog shows it as the default height.
        Int minimum, height, fitted;
    } cases[] = {
        {NilI, 3, dflt},
        {NilI, Int(dflt + 7), Int(dflt + 7)},
        {Int(-1), 3, 3},
        {Int(dflt + 20), 3, Int(dflt + 20)},
        {Int(dflt + 20), Int(dflt + 30), Int(dflt + 30)},
        {0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " " << c.height);
        r->setMinimumRowHeight(c.minimum);
        EXPECT_EQ(schedule->SRE_Vdate_Hth_Cell(c.height), c.fitted);
    }
    // The two settings get opposite values and are then swapped, so a view that mixed them up
    // would fail.
    r->setGrowWithText(false);
    r->setShrinkWithText(true);
    EXPECT_FALSE(schedule->SRE_Grow_Rows_While_Typing());
    EXPECT_TRUE(schedule->SRE_Shrink_Rows_While_Typing());
    r->setGrowWithText(true);
    r->setShrinkWithText(false);
    EXPECT_TRUE(schedule->SRE_Grow_Rows_While_Typing());
    EXPECT_FALSE(schedule->SRE_Shrink_Rows_While_Typing());
}

class AlignmentGridDialog : public formatdialogs::FormatDialogsTest {
protected:
    // The view is a parameter because the dialog is opened for the schedule and for the resource
    // view; the tests pass page 3 for the first and 4 for the second.
    bool Open(cVPlnSRE& view, Int page,
              const std::function<void(cAlignmentGridSetup&, cDialogWindow*)>& steps, ULong button) {
        return Run<cAlignmentGridSetup>([&] { return ScheduleDialogs().ShowAlignmentGridSetup(view, page); },
                                        steps, button);
    }
};

TEST(AlignmentGridUnits, ThePopUpEntriesMapToGridUnits) {
    // The unit of entry n is at index n - 1: entry 1 is unit 9 and entry 4 is unit 3. The loop
    // checks both directions, so the two functions must be exact inverses.
    const Int units[] = {9, 1, 2, 3, 4, 5, 6};
    for (Long entry = 1; entry <= 7; ++entry) {
        EXPECT_EQ(cAlignmentGridSetup::EntryUnit(entry), units[entry - 1]);
        EXPECT_EQ(cAlignmentGridSetup::UnitEntry(units[entry - 1]), entry);
    }
    // 0 means "no match" in both directions: units 7 and 0 have no entry, and entry 8 is past the
    // end of the list.
    EXPECT_EQ(cAlignmentGridSetup::UnitEntry(7), 0);
    EXPECT_EQ(cAlignmentGridSetup::UnitEntry(0), 0);
    EXPECT_EQ(cAlignmentGridSetup::EntryUnit(8), 0);
}

// Each timescale unit shows its own time grid, and OK changes only the current unit's entry;
// the row count typed is what OK stores.
TEST_F(AlignmentGridDialog, EachUnitShowsItsOwnGridAndOkChangesOnlyThatUnit) {
    cSRpt* r = schedule->SRE_SRpt();
    // The arguments are the timescale unit, then the mode, count and grid unit stored for it. Unit
    // 2 gets count 6 in grid unit 1, and unit 3 gets count 1 in grid unit 2.
    r->SRpt_Set_Grid(2, 2, 6, 1);
    r->SRpt_Set_Grid(3, 2, 1, 2);
    r->SRpt_Set_ShowAlignGrid(false);
    // The entry is the pop-up position of the grid unit set above: grid unit 1 is entry 2, and
    // grid unit 2 is entry 3.
    struct Case {
        Int unit;
        Long count, entry;
    } cases[] = {{2, 6, 2}, {3, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // The dialog shows the grid of the report's current timescale unit, so the unit has to be
        // set before it is opened.
        r->SRpt_Set_SchedUnits(c.unit);
        EXPECT_TRUE(Open(
            *schedule, 3,
            [&](cAlignmentGridSetup&, cDialogWindow* w) {
                EXPECT_EQ(Pane<VADIZ::cSpinBox>(w, cAlignmentGridSetup::kTimeCountSpin)->GetInteger(),
                          c.count);
                EXPECT_EQ(Pane<VADIZ::cPopUpMenu>(w, cAlignmentGridSetup::kTimeUnitPopUp)->GetControlValue(),
                          c.entry);
            },
            kCancel));
    }
    r->SRpt_Set_SchedUnits(3);
    EXPECT_TRUE(Open(
        *schedule, 3,
        [&](cAlignmentGridSetup&, cDialogWindow* w) {
            SetNumber(w, cAlignmentGridSetup::kTimeCountSpin, 2);
            // Entry 4 stands for grid unit 3, the value expected in the report after OK.
            ChooseEntry(w, cAlignmentGridSetup::kTimeUnitPopUp, 4);
            // The row count can only be typed once this radio is chosen, which enables its spin
            // box.
            ChooseRadio(w, cAlignmentGridSetup::kRowGroup, cAlignmentGridSetup::kRowStepsRadio);
            EXPECT_TRUE(Pane<VADIZ::cSpinBox>(w, cAlignmentGridSetup::kRowCountSpin)->IsEnabled());
            SetNumber(w, cAlignmentGridSetup::kRowCountSpin, 7);
            // The last entry counts: this 0 replaces the 2 typed earlier, and the stored count is
            // then 1.
            SetNumber(w, cAlignmentGridSetup::kTimeCountSpin, 0);
        },
        kOk));
    EXPECT_EQ(r->SRpt_GridMode(3), 2);
    EXPECT_EQ(r->SRpt_GridCount(3), 1) << "a count below 1 never reaches the view model";
    EXPECT_EQ(r->SRpt_GridUnit(3), 3);
    // Unit 2 was not the current one, so its count 6 and grid unit 1 must be as they were set at
    // the start.
    EXPECT_EQ(r->SRpt_GridCount(2), 6);
    EXPECT_EQ(r->SRpt_GridUnit(2), 1);
    // Kind 4 is what the row steps radio stores, with the typed 7 as the spacing.
    EXPECT_EQ(r->SRpt_AlignGridKind(), 4);
    EXPECT_EQ(r->SRpt_AlignGridSpacing(), 7);
    EXPECT_TRUE(doc->DB_Mod()) << "marked modified though the grid is not shown";
}

// The resource view's dialog hides the row grid, is shorter by its group with the note moved
// up to the group's place, and leaves the row grid unchanged on OK.
TEST_F(AlignmentGridDialog, TheResourceViewsDialogHasNoRowGridAndNoGap) {
    cRsrcSRE* resourceView = ResourceEditor();
    ASSERT_NE(resourceView, nullptr);
    cSRpt* r = resourceView->SRE_SRpt();
    // Read before either dialog is opened, for comparison after the OK at the end.
    const Int kind = r->SRpt_AlignGridKind(), spacing = r->SRpt_AlignGridSpacing();
    // Measured in the schedule's dialog, which has the row grid, as the baseline for the resource
    // view's layout.
    Long scheduleHeight = 0, noteY = 0, boxY = 0;
    EXPECT_TRUE(Open(
        *schedule, 3,
        [&](cAlignmentGridSetup&, cDialogWindow* w) {
            scheduleHeight = w->GetPaneInfo().mSize.height;
            noteY = w->FindPaneByID(cAlignmentGridSetup::kNoteText)->GetFrameLocation().y;
            boxY = w->FindPaneByID(cAlignmentGridSetup::kRowBox)->GetFrameLocation().y;
            EXPECT_TRUE(w->FindPaneByID(cAlignmentGridSetup::kRowBox)->IsVisible());
        },
        kCancel));
    EXPECT_TRUE(Open(
        *resourceView, 4,
        [&](cAlignmentGridSetup&, cDialogWindow* w) {
            // The window shrinks by exactly the distance the note moves up. With the box at 100
            // and the note at 180, the height drops by 80 and the note ends at 100.
            EXPECT_EQ(w->GetPaneInfo().mSize.height, scheduleHeight - (noteY - boxY));
            EXPECT_EQ(w->FindPaneByID(cAlignmentGridSetup::kNoteText)->GetFrameLocation().y, boxY);
            // The row grid panes are hidden, not removed, so they can still be found by ID.
            for (ULong id : {cAlignmentGridSetup::kRowBox, cAlignmentGridSetup::kRowGroup,
                             cAlignmentGridSetup::kRowCountSpin, cAlignmentGridSetup::kRowColumnPopUp})
                EXPECT_FALSE(w->FindPaneByID(id)->IsVisible()) << id;
            // The hidden controls are changed on purpose: OK has to ignore them, and neither the
            // new kind nor the 33 may reach the report.
            ChooseRadio(w, cAlignmentGridSetup::kRowGroup, cAlignmentGridSetup::kRowStepsRadio);
            SetNumber(w, cAlignmentGridSetup::kRowCountSpin, 33);
        },
        kOk));
    EXPECT_EQ(r->SRpt_AlignGridKind(), kind);
    EXPECT_EQ(r->SRpt_AlignGridSpacing(), spacing);
}

}  // namespace
