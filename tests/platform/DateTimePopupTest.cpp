// The date/time field's popups on the headless platform with the shipped layouts: the calendar
// opened on an empty field starts on today and a cancel leaves the field empty, a double click
// on a day closes it with that day, and the clock's menus follow its time. Snapshots of both
// popups are left in the folder the tests run in, for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "core/date/cDateTime.h"
#include "core/platform/LocaleConventions.h"
#include "core/thread/TimeDuration.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/core/View.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cClock.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"
#include "ui/window/cDialogWindow.h"
#include "ui/window/cPopupWindow.h"

using namespace plat;
using namespace VADIZ;
namespace fs = std::filesystem;

namespace {

// A dialog with a date field (20) and a time field (21).
const char* const kDialog = R"(<dialog>
  <paneinfo id="1" descriptor="Dates"><framesize width="300" height="120"/></paneinfo>
  <datetime><paneinfo id="20"><framesize width="100" height="19"/><framelocation x="12" y="12"/></paneinfo>
    <allowempty value="true"/></datetime>
  <datetime><paneinfo id="21"><framesize width="100" height="19"/><framelocation x="12" y="40"/></paneinfo>
    <mode value="time"/></datetime>
</dialog>)";

// 16 December 2026, 10:17 in the test's time zone, whatever it is.
class DateTimePopupFixedClock : public IClockHost {
public:
    DateTimePopupFixedClock() {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = 16;
        local.tm_hour = 10;
        local.tm_min = 17;
        local.tm_isdst = -1;
        mNow = Long(std::mktime(&local));
        ClockHost_Set(this);
    }
    ~DateTimePopupFixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow;
};

class DateTimePopup : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        std::copy(std::begin(cDateTime::mDateStls), std::end(cDateTime::mDateStls), std::begin(mDateStls));
        mTimeStl = cDateTime::mTimeStl;
        mOrder = cDateTime::mOrder;
        mWeekStart = cDateTime::mStartDayOfWeek;
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        // The clock faces and the highlight colour, as the program's start-up sets them up.
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
        mHighlight = kHighlightFillColor;
        INIT_GRLIB();
        dialog = MakeDialog(kDialog, nullptr);
        ASSERT_NE(dialog, nullptr);
        date = dynamic_cast<cClock*>(dialog->FindPaneByID(20));
        time = dynamic_cast<cClock*>(dialog->FindPaneByID(21));
        ASSERT_NE(date, nullptr);
        ASSERT_NE(time, nullptr);
    }
    void TearDown() override {
        dialog.reset();
        std::copy(std::begin(mDateStls), std::end(mDateStls), std::begin(cDateTime::mDateStls));
        cDateTime::mTimeStl = mTimeStl;
        cDateTime::mOrder = mOrder;
        cDateTime::mStartDayOfWeek = mWeekStart;
        kHighlightFillColor = mHighlight;
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        PlatformDialogTest::TearDown();
    }

    // The popup window shown now, or null.
    static cPopupWindow* Popup() {
        Window* w = ModalWindow();
        auto* imp = w ? static_cast<cMacWindowImp*>(w->RefCon()) : nullptr;
        return imp ? dynamic_cast<cPopupWindow*>(imp->GetOwner()) : nullptr;
    }
    // The panel's inner pane, which the panel itself does not give out.
    template <class T>
    static T* Inner(cPopupWindow& popup, ULong id) {
        cPane* panel = popup.FindPaneByID(1003);
        auto* view = dynamic_cast<cView*>(panel);
        if (!view) return nullptr;
        auto* root = dynamic_cast<cView*>(view->GetSubPanes().GetItem(1));
        return root ? dynamic_cast<T*>(root->FindPaneByID(id)) : nullptr;
    }
    template <class T>
    static T* PanelHelper(cPopupWindow& popup) {
        cPane* panel = popup.FindPaneByID(1003);
        return panel ? dynamic_cast<T*>(panel->GetPaneHelper()) : nullptr;
    }
    // The middle of a pane's platform control in its window's content.
    static HIPoint Middle(cPane* pane) {
        auto* control = dynamic_cast<cStandardControl*>(pane);
        View* v = control ? ToPlatView(control->GetControlRef()) : nullptr;
        if (!v) return {-1, -1};
        const HIRect r = v->FrameInWindow();
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    void ClickButtonOf(cClock* field) {
        const HIPoint p = Middle(field->GetPushButton());
        mBackend.Click(PlatformOf(*dialog), p.x, p.y);
    }
    // Runs the dialog until the script ends it: the field's button opens its popup, the step
    // runs inside the popup's run and queues what closes it, then EndDialog.
    void RunWithPopup(cClock* field, std::function<void(cPopupWindow&)> step) {
        ClickButtonOf(field);
        mBackend.Then([this, step] {
            cPopupWindow* popup = Popup();
            if (!popup) {
                ADD_FAILURE() << "no popup is shown";
                dialog->EndDialog();
                return;
            }
            step(*popup);
        });
        dialog->Show();
        EXPECT_EQ(ModalWindow(), nullptr);
    }
    void ClickIn(cPopupWindow& popup, cPane* pane) {
        const HIPoint p = Middle(pane);
        mBackend.Click(ToPlatWindow(popup.GetWindowRef()), p.x, p.y);
    }
    void EndDialog() {
        mBackend.Then([this] {
            EXPECT_EQ(Popup(), nullptr) << "the popup is still open";
            dialog->EndDialog();
        });
    }
    static std::wstring Text(cClock* field) {
        std::wstring text;
        field->GetDescriptor(text);
        return text;
    }

    cDateTime::rDateStl mDateStls[3];
    cDateTime::rTimeStl mTimeStl;
    Int mOrder = 0, mWeekStart = 1;
    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
    cZOVColor mHighlight;
    DateTimePopupFixedClock clock;
    std::unique_ptr<cDialogWindow> dialog;
    cClock* date = nullptr;
    cClock* time = nullptr;
};

}  // namespace

TEST_F(DateTimePopup, AnEmptyDateOpensOnTodayAndACancelLeavesItEmpty) {
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    ASSERT_EQ(Text(date), L"");
    Long opened = NilL, shownMonth = 0;
    RunWithPopup(date, [&](cPopupWindow& popup) {
        auto* calendar = PanelHelper<cCommonCalendarHelper>(popup);
        ASSERT_NE(calendar, nullptr);
        opened = calendar->mOriginalDayNum;
        shownMonth = calendar->mMonth;
        // The reviewed picture of the popup as its layout draws it.
        fs::create_directories("platform-snapshots");
        EXPECT_TRUE(
            mBackend.Snapshot(ToPlatWindow(popup.GetWindowRef()), "platform-snapshots/CalendarPopup.png"));
        // A day clicked once is chosen, but the popup stays open until OK or a double click.
        ClickIn(popup, Inner<cCustomControl>(popup, cCommonCalendarHelper::kGrid));
        mBackend.Then([this, &popup] {
            EXPECT_EQ(Popup(), &popup);
            ClickIn(popup, popup.FindPaneByID(1006));
            EndDialog();
        });
    });
    EXPECT_EQ(opened, today);
    EXPECT_EQ(shownMonth, 12);
    EXPECT_EQ(Text(date), L"");
}

TEST_F(DateTimePopup, ADoubleClickOnADayClosesTheCalendarWithThatDay) {
    const Long first = cDateTime::DateTime_DayNum_From_Date(1, 5, 2026);
    date->SetControlValue(first);
    RunWithPopup(date, [&](cPopupWindow& popup) {
        auto* calendar = PanelHelper<cCommonCalendarHelper>(popup);
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->mOriginalDayNum, first);
        // Row 3, column 2 of January 2026.
        auto* grid = Inner<cCustomControl>(popup, cCommonCalendarHelper::kGrid);
        ASSERT_NE(grid, nullptr);
        View* v = ToPlatView(grid->GetControlRef());
        ASSERT_NE(v, nullptr);
        const HIRect r = v->FrameInWindow();
        const double x = r.origin.x + calendar->mCellWidth * 1.5,
                     y = r.origin.y + 17 + calendar->mCellHeight * 2.5;
        Window* w = ToPlatWindow(popup.GetWindowRef());
        mBackend.Press(w, x, y);
        mBackend.Release(w, x, y);
        mBackend.Then([w, x, y] {
            RawInput in;
            in.kind = RawInput::kMouseDown;
            in.window = w;
            in.global = {w->ContentBounds().origin.x + x, w->ContentBounds().origin.y + y};
            in.clickCount = 2;
            DeliverRawInput(in);
            in.kind = RawInput::kMouseUp;
            DeliverRawInput(in);
        });
        EndDialog();
    });
    cCommonCalendarHelper probe;
    probe.SetOriginalDayNum(first);
    EXPECT_EQ(date->GetControlValue(), probe.DayAtCell(3, 2));
}

TEST_F(DateTimePopup, TheClockShowsItsTimeInItsMenusAndTakesOK) {
    time->SetControlValue(10 * 60 + 17);
    RunWithPopup(time, [&](cPopupWindow& popup) {
        auto* clock = PanelHelper<cCommonClockHelper>(popup);
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->mMinutes, 10 * 60 + 17);
        fs::create_directories("platform-snapshots");
        EXPECT_TRUE(
            mBackend.Snapshot(ToPlatWindow(popup.GetWindowRef()), "platform-snapshots/ClockPopup.png"));
        auto* minutes = Inner<cPopUpMenu>(popup, cCommonClockHelper::kMinuteMenu);
        ASSERT_NE(minutes, nullptr);
        // 10:17 is no fifth minute: a 13th item shows it.
        EXPECT_EQ(minutes->GetStringCount(), 13);
        EXPECT_EQ(minutes->GetString(13), L"17");
        EXPECT_EQ(minutes->GetControlValue(), 13);
        // One minute later, then OK.
        ClickIn(popup, Inner<cPane>(popup, cCommonClockHelper::kLater));
        mBackend.Then([this, &popup] {
            auto* menu = Inner<cPopUpMenu>(popup, cCommonClockHelper::kMinuteMenu);
            EXPECT_EQ(menu->GetString(13), L"18");
            ClickIn(popup, popup.FindPaneByID(1005));
            EndDialog();
        });
    });
    EXPECT_EQ(time->GetControlValue(), 10 * 60 + 18);
}

// A drag of the minute hand across 12 o'clock clockwise moves into the next hour.
TEST_F(DateTimePopup, TheMinuteHandIsDraggedAcrossTwelve) {
    time->SetControlValue(10 * 60 + 57);
    RunWithPopup(time, [&](cPopupWindow& popup) {
        auto* face = Inner<cCustomControl>(popup, cCommonClockHelper::kFace);
        ASSERT_NE(face, nullptr);
        View* v = ToPlatView(face->GetControlRef());
        ASSERT_NE(v, nullptr);
        const HIRect r = v->FrameInWindow();
        const auto hands = cCommonClockHelper::HandsFor(face->GetFrameSize());
        auto at = [&](double degrees) {
            const double a = degrees * 0.01745277777777778;
            return HIPoint{r.origin.x + std::round(hands.centerX + 30 * std::sin(a)),
                           r.origin.y + std::round(hands.centerY - 30 * std::cos(a))};
        };
        Window* w = ToPlatWindow(popup.GetWindowRef());
        mBackend.Press(w, at(342).x, at(342).y);
        mBackend.Drag(w, at(351).x, at(351).y);
        mBackend.Drag(w, at(13).x, at(13).y);
        mBackend.Release(w, at(13).x, at(13).y);
        mBackend.Then([this, &popup] {
            const Long m = PanelHelper<cCommonClockHelper>(popup)->mMinutes;
            EXPECT_EQ(m / 60, 11);
            EXPECT_LE(m % 60, 5);
            ClickIn(popup, popup.FindPaneByID(1005));
            EndDialog();
        });
    });
    EXPECT_EQ(time->GetControlValue() / 60, 11);
}
