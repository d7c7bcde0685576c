// The work-calendar editor panel on the headless backend: shipped layout 10049 around a
// calendar with exceptions, a click on a weekday of the standard week, and a snapshot for review.
#include <filesystem>

#include "core/date/cDateTime.h"
#include "engine/EngineDocument.h"
#include "engine/calendar/cWrkCal.h"
#include "platform/core/View.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cWorkCalendar.h"
#include "ui/list/cListView.h"
#include "ui/panel/cCommonWorkCalendar.h"
#include "ui/window/cDialogWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// The pane id 500 is the one SetUp looks up to reach the panel and its helper, so the two must
// change together.
const char* const kWorkCalendarSnapshotDialog =
    R"(<dialog><paneinfo id="1" descriptor="Work Calendar"><framesize width="540" height="410"/></paneinfo>
  <modal value="false"/>
  <wrkcal><paneinfo id="500"><framesize width="520" height="350"/><framelocation x="10" y="6"/></paneinfo></wrkcal>
</dialog>)";

// Takes year, month, day and passes them on as month, day, year, the order the date class expects.
Long Day(Int y, Int m, Int d) { return cDateTime::DateTime_DayNum_From_Date(m, d, y); }

// Builds a calendar with two exceptions, opens the panel on it and tears both down. The panel and
// helper pointers are borrowed from the dialog, while the calendar is the fixture's to release.
class WorkCalendarPanelOnScreen : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        document.getWorkCalendarDB()->init();
        const Long id = document.getWorkCalendarDB()->getStandardCalendarId();
        // The panel edits a duplicate, so the document's standard calendar keeps its own days. The
        // fixture holds this copy until TearDown releases it.
        calendar = document.getWorkCalendarDB()->getWorkCalendar(id)->WrkCal_Duplicate(nullptr);
        rWrkDay half;
        half.clear();
        // Shift times are minutes from midnight: 8 * 60 = 480 is 08:00 and 12 * 60 = 720 is 12:00,
        // so shift 0 is a morning only.
        half.setShift(0, 8 * 60, 12 * 60);
        calendar->addExceptionDay(Day(2026, 3, 13), half)->setName(cStr("Half day"));
        rWrkDay off;
        // A cleared day that gets no shift is a day without work.
        off.clear();
        calendar->addExceptionDay(Day(2026, 3, 20), off)->setName(cStr("Holiday"));
        dialog = MakeDialog(kWorkCalendarSnapshotDialog, nullptr);
        ASSERT_NE(dialog, nullptr);
        panel = dynamic_cast<cCommonView*>(dialog->FindPaneByID(500));
        ASSERT_NE(panel, nullptr);
        helper = dynamic_cast<cCommonWorkCalendarHelper*>(panel->GetPaneHelper());
        ASSERT_NE(helper, nullptr);
        // The date is chosen before the values are loaded, so the panel comes up on 13 March with
        // that day's exception selected, which the test expects.
        helper->Select(Day(2026, 3, 13), cCommonWorkCalendarHelper::kCalendar);
        helper->InitValues(calendar, cZOVColor::yellow, 0, &document);
        dialog->Show();
    }
    void TearDown() override {
        // The helper belongs to the dialog, so its values are taken back before the dialog is
        // reset. If SetUp stopped before finding the helper, edited is still the plain duplicate
        // and is released all the same.
        cWrkCal* edited = calendar;
        if (helper) {
            bool changed = false;
            helper->RetrieveValues(edited, changed);
        }
        dialog.reset();
        if (edited) edited->release();
        PlatformDialogTest::TearDown();
    }
    void Run() {
        // The quit is queued behind the input already given to the backend, so the loop handles
        // that input first and then returns. Without it RunApplicationEventLoop would keep
        // waiting.
        mBackend.Then([] { QuitApplicationEventLoop(); });
        RunApplicationEventLoop();
    }
    // Searches each view directly under the panel and returns the first pane with the id, or null
    // when none has it, so callers check the result.
    cPane* Inner(ULong id) const {
        // The panel's own panes are found through its root view.
        for (cPane* p : panel->GetSubPanes())
            if (auto* v = dynamic_cast<cView*>(p))
                if (cPane* found = v->FindPaneByID(id)) return found;
        return nullptr;
    }

    EngineDocument document;
    cWrkCal* calendar = nullptr;
    std::unique_ptr<cDialogWindow> dialog;
    cCommonView* panel = nullptr;
    cCommonWorkCalendarHelper* helper = nullptr;
};

}  // namespace

TEST_F(WorkCalendarPanelOnScreen, ShowsTheMonthTheShiftsAndTheExceptions) {
    auto* shifts = dynamic_cast<cListView*>(Inner(cCommonWorkCalendarHelper::kShifts));
    auto* exceptions = dynamic_cast<cListView*>(Inner(cCommonWorkCalendarHelper::kExceptions));
    ASSERT_NE(shifts, nullptr);
    ASSERT_NE(exceptions, nullptr);
    EXPECT_EQ(shifts->GetRowCount(), 2) << "one shift and the empty row for a new one";
    // Row 1 holds shift 0: rows count from one and shifts from zero. The last argument is false
    // for a calendar date and true for a weekday of the standard week, as in the check at the end.
    EXPECT_EQ(shifts->GetClientData(1, 2)->mItem.mText, helper->GetShiftSMin(Day(2026, 3, 13), 0, false));
    EXPECT_FALSE(shifts->GetClientData(1, 2)->mItem.mText.empty());
    EXPECT_EQ(exceptions->GetRowCount(), 2);
    // The 13 March exception comes before the one on 20 March, so it stands in row 1.
    EXPECT_TRUE(exceptions->IsItemSelected(1, 3)) << "the selected date's exception";

    const std::filesystem::path out = "platform-snapshots";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(mBackend.Snapshot(PlatformOf(*dialog), (out / "WorkCalendarPanel.png").string()));

    // A click on the standard week's third column selects that weekday and shows its shifts.
    auto* week = dynamic_cast<cWorkCalendar*>(Inner(cCommonWorkCalendarHelper::kWeek));
    ASSERT_NE(week, nullptr);
    View* v = ToPlatView(dynamic_cast<cStandardControl*>(week->GetSubPanes().GetItem(1))->GetControlRef());
    ASSERT_NE(v, nullptr);
    const HIRect r = v->FrameInWindow();
    // Header cells count from zero, so index 2 is the third column, the same index WeekdayOfColumn
    // takes below.
    const cRect& third = week->HeaderCells().at(2);
    // The cell's edges are relative to the view, so the view's origin in the window is added. The
    // click lands midway between the column's edges, 30 below the view's top.
    mBackend.Click(PlatformOf(*dialog), r.origin.x + (third.left + third.right) / 2.0, r.origin.y + 30);
    Run();
    // The click has to change both the mode and the meaning of mValue, which now holds a weekday
    // and no longer a day number.
    EXPECT_EQ(helper->mMode, cCommonWorkCalendarHelper::kTypical);
    EXPECT_EQ(helper->mValue, week->WeekdayOfColumn(2));
    EXPECT_EQ(shifts->GetClientData(1, 2)->mItem.mText, helper->GetShiftSMin(helper->mValue, 0, true));
}
