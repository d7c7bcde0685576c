// The calendar and clock popups' controllers and placement: what each button and each report of
// the panel does to the value and the result, where the popup goes beside its anchor, and that
// the clock does not open while the current document view keeps its pending edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/except/cZOVException.h"
#include "core/obj/cObj.h"
#include "core/platform/PlatformHosts.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cCalendarPopup.h"
#include "ui/control/cClockPopup.h"
#include "ui/control/cPushButton.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"
#include "ui/window/cPopupWindow.h"
#include "viewengine/command/CommandHandler.h"
#include "viewengine/host/NullUtilViewHost.h"
#include "viewengine/view/cUtil.h"

using namespace VADIZ;

namespace {

Long Today() { return cDateTime::DateTime_Cur_Moment().day; }
Long DateTimePopupsDay(Int year, Int month, Int day) {
    return cDateTime::DateTime_DayNum_From_Date(month, day, year);
}

// A document view host that shows nothing.
class QuietHost : public NullUtilViewHost {
public:
    QuietHost() : NullUtilViewHost(Rect{0, 0, 100, 100}, true) {}
};

// A view whose pending edit is refused or finished as told.
class PendingView : public cUtil {
public:
    PendingView(IUtilViewHost& host, bool finishes)
        : cUtil(host, Rect{0, 0, 100, 100}), mFinishes(finishes) {}
    Int utilityType() const override { return 5; }
    bool Util_Ent_Sel() override {
        ++asked;
        return mFinishes;
    }
    int asked = 0;

private:
    bool mFinishes;
};

// Two screens side by side, each 1000 by 800 with a menu bar of 20 at the top.
class TwoScreens : public IScreenHost {
public:
    TwoScreens() : mPrevious(ScreenHost_Get()) { ScreenHost_Set(this); }
    ~TwoScreens() override { ScreenHost_Set(mPrevious); }
    std::vector<ScreenDevice> Screens() override {
        return {ScreenDevice{Rect{0, 0, 800, 1000}, Rect{20, 0, 800, 1000}, true},
                ScreenDevice{Rect{0, 1000, 800, 2000}, Rect{20, 1000, 800, 2000}, true}};
    }

private:
    IScreenHost* mPrevious;
};

// Exposes the run of a popup window.
struct PopupRun : cPopupPlacement {
    using cPopupPlacement::Run;
};

// A calendar panel with its controller, as the popup meets it.
struct CalendarPanel {
    CalendarPanel() { view.AttachPaneHelper(helper = new cCommonCalendarHelper); }
    cCommonCalendar view;
    cCommonCalendarHelper* helper;
};

}  // namespace

TEST(CalendarPopupController, ButtonsAndPanelReportsSetTheDayAndTheResult) {
    const Long opened = DateTimePopupsDay(2024, 3, 31), other = DateTimePopupsDay(2024, 4, 2);
    struct Case {
        const char* name;
        ULong button;  // 0: the panel reports instead
        bool today, confirmed, apply;
        Long day;
        bool result;
    } cases[] = {
        {"today button", cCalendarPopup::kTodayButton, false, false, false, NilL, true},
        {"OK", cCalendarPopup::kOKButton, false, false, false, opened, true},
        {"cancel", cCalendarPopup::kCancelButton, false, false, false, opened, false},
        {"Return", 0, false, false, true, opened, true},
        {"a day chosen", 0, false, false, false, other, false},
        {"a day double-clicked", 0, false, true, false, other, true},
        {"the today label", 0, true, false, false, NilL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cCalendarPopup popup(opened, 1, cRect(), cPopupPlacement::kAlignRight, cPopupPlacement::kBelow);
        cPushButton today, ok, cancel;
        popup.HandlePushButtonSetup(&today, cCalendarPopup::kTodayButton);
        popup.HandlePushButtonSetup(&ok, cCalendarPopup::kOKButton);
        popup.HandlePushButtonSetup(&cancel, cCalendarPopup::kCancelButton);
        CalendarPanel panel;
        ASSERT_TRUE(popup.HandleCommonViewSetup(&panel.view, cCalendarPopup::kPanel));
        // The panel opens on the popup's day.
        EXPECT_EQ(panel.helper->mOriginalDayNum, opened);
        EXPECT_EQ(panel.helper->mMonth, 3);
        cPushButton* buttons[] = {nullptr, nullptr, nullptr, nullptr};
        buttons[1] = &today;
        buttons[2] = &ok;
        buttons[3] = &cancel;
        if (c.button) {
            EXPECT_TRUE(popup.HandlePushButtonClick(buttons[c.button - 1003], c.button));
        } else if (c.apply) {
            EXPECT_TRUE(popup.HandleApplyButtonClick());
        } else {
            panel.helper->mCurrentDayNum = other;
            panel.helper->mTodayChosen = c.today;
            panel.helper->mDayConfirmed = c.confirmed;
            EXPECT_TRUE(popup.HandleCommonViewModified(&panel.view, cCalendarPopup::kPanel));
        }
        EXPECT_EQ(popup.mDay, c.day == NilL ? Today() : c.day);
        EXPECT_EQ(popup.mResult, c.result);
    }
}

TEST(ClockPopupController, ButtonsAndPanelReportsSetTheMinuteAndTheResult) {
    cClockPopup popup(600, cRect(), cPopupPlacement::kAlignRight, cPopupPlacement::kBelow);
    cPushButton now, ok, cancel;
    popup.HandlePushButtonSetup(&now, cClockPopup::kNowButton);
    popup.HandlePushButtonSetup(&ok, cClockPopup::kOKButton);
    popup.HandlePushButtonSetup(&cancel, cClockPopup::kCancelButton);
    cCommonClock view;
    auto* clock = new cCommonClockHelper;
    view.AttachPaneHelper(clock);
    ASSERT_TRUE(popup.HandleCommonViewSetup(&view, cClockPopup::kPanel));
    EXPECT_EQ(clock->mMinutes, 600);
    // Every change of the panel is copied, and the popup stays open.
    clock->mMinutes = 615;
    EXPECT_TRUE(popup.HandleCommonViewModified(&view, cClockPopup::kPanel));
    EXPECT_EQ(popup.mMinute, 615);
    EXPECT_FALSE(popup.mResult);
    EXPECT_TRUE(popup.HandlePushButtonClick(&cancel, cClockPopup::kCancelButton));
    EXPECT_FALSE(popup.mResult);
    EXPECT_TRUE(popup.HandlePushButtonClick(&now, cClockPopup::kNowButton));
    EXPECT_TRUE(popup.mResult);
    EXPECT_EQ(popup.mMinute, cDateTime::DateTime_Cur_Moment().minute);
    // Another pane's report is not the panel's.
    cCommonClock stranger;
    EXPECT_FALSE(popup.HandleCommonViewModified(&stranger, cClockPopup::kPanel));
    EXPECT_FALSE(popup.HandlePushButtonClick(&ok, 1007));
}

TEST(DateTimePopupPlacement, BesideTheAnchorByTheOrientations) {
    const cRect anchor(300, 200, 400, 219);
    const cSize size(120, 80);
    struct Case {
        cPopupPlacement::HOrientation h;
        cPopupPlacement::VOrientation v;
        cPoint at;
    } cases[] = {
        {cPopupPlacement::kAlignRight, cPopupPlacement::kBelow, {280, 219}},
        {cPopupPlacement::kAlignLeft, cPopupPlacement::kAbove, {300, 120}},
        {cPopupPlacement::kCenterOnLeft, cPopupPlacement::kCenterOnBottom, {240, 179}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.h) * 10 + int(c.v));
        EXPECT_EQ(cPopupPlacement::AdjustLocation(size, anchor, c.h, c.v), c.at);
    }
}

// A popup that would leave the screen of its anchor is kept on it, 3 in from its usable edges.
TEST(DateTimePopupPlacement, StaysOnTheScreenOfTheAnchor) {
    TwoScreens screens;
    const cSize size(120, 80);
    struct Case {
        const char* name;
        cRect anchor;
        cPopupPlacement::HOrientation h;
        cPopupPlacement::VOrientation v;
        cPoint at;
    } cases[] = {
        {"below the bottom edge",
         cRect(500, 760, 600, 779),
         cPopupPlacement::kAlignLeft,
         cPopupPlacement::kBelow,
         {500, 717}},
        {"over the right edge of the left screen",
         cRect(940, 300, 990, 319),
         cPopupPlacement::kAlignLeft,
         cPopupPlacement::kBelow,
         {877, 319}},
        {"into the left screen from the right one",
         cRect(1010, 300, 1060, 319),
         cPopupPlacement::kCenterOnLeft,
         cPopupPlacement::kBelow,
         {1003, 319}},
        {"above the menu bar",
         cRect(500, 30, 600, 49),
         cPopupPlacement::kAlignRight,
         cPopupPlacement::kAbove,
         {480, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cPopupPlacement::AdjustLocation(size, c.anchor, c.h, c.v), c.at);
    }
}

TEST(DateTimePopupShow, AMissingLayoutIsAnError) {
    FakeViewObjectFactory factory;
    try {
        PopupRun::Run(10299, new cPaneHelper, cRect(10, 10, 60, 29), cPopupPlacement::kAlignRight,
                      cPopupPlacement::kBelow, "UI/Framework/CalendarPopup", 68);
        ADD_FAILURE() << "no exception";
    } catch (const cZOVException& e) {
        EXPECT_NE(std::string(e.what()).find("window is NULL"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(factory.requests.empty());
}

TEST(ClockPopupShow, DoesNotOpenWhileTheCurrentViewKeepsItsEdit) {
    QuietHost host;
    for (bool finishes : {false, true}) {
        SCOPED_TRACE(finishes);
        FakeViewObjectFactory factory;
        auto* view = new PendingView(host, finishes);
        CurEditUtil = view;
        Int minute = NilI;
        // Nobody confirms the popup of the fake window: it closes unconfirmed at once.
        EXPECT_FALSE(cClockPopup::Show(minute, cRect(10, 10, 60, 29), cPopupPlacement::kAlignRight,
                                       cPopupPlacement::kBelow));
        EXPECT_EQ(view->asked, 1);
        // The empty minute became the current one all the same; nothing else changed it.
        EXPECT_EQ(minute, cDateTime::DateTime_Cur_Moment().minute);
        const bool shown =
            std::count(factory.requests.begin(), factory.requests.end(), "CreateWindowImp") == 1;
        EXPECT_EQ(shown, finishes);
        CurEditUtil = nullptr;
        DISP_Obj(view);
    }
}

TEST(CalendarPopupShow, ReadsItsLayoutAndKeepsTheDayUnconfirmed) {
    FakeViewObjectFactory factory;
    Long day = NilL;
    // Layout 10200 is shipped; the popup reads it and, unconfirmed, keeps the day as given.
    EXPECT_FALSE(cCalendarPopup::Show(day, cRect(10, 10, 60, 29), 1, cPopupPlacement::kAlignRight,
                                      cPopupPlacement::kBelow));
    EXPECT_EQ(day, Today());
    // The popup window was made and run; it is gone again.
    EXPECT_EQ(std::count(factory.requests.begin(), factory.requests.end(), "CreateWindowImp"), 1);
}
