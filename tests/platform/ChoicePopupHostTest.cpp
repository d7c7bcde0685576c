// The cell editor's pop-ups as the platform installs them, on the headless backend with the
// shipped layouts: the choice menu answers the item released on (its current item at the popup
// point), the clock answers OK with its time and Cancel with none, and the date popup reads the
// cell's text as a date, opens on today for an empty or unreadable text and writes the chosen
// day back as text the same reader takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "core/date/cDateTime.h"
#include "core/platform/LocaleConventions.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "core/thread/TimeDuration.h"
#include "graphics/helpers/GrLib.h"
#include "graphics/host/cFileGraphicsHost.h"
#include "platform/controls/PopupButtonView.h"
#include "platform/core/View.h"
#include "platform/layer/ChoicePopupHost.h"
#include "platform/layer/cMacWindowImp.h"
#include "support/DialogTestSupport.h"
#include "ui/control/cControl.h"
#include "ui/panel/cCommonCalendar.h"
#include "ui/panel/cCommonClock.h"
#include "ui/window/cPopupWindow.h"

using namespace plat;
using namespace VADIZ;

namespace {

// 16 December 2026, 10:17 in the test's time zone, whatever it is.
class FixedClock : public IClockHost {
public:
    FixedClock() {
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
    ~FixedClock() override { ClockHost_Set(nullptr); }
    Long Now() override { return mNow; }

private:
    Long mNow;
};

class ChoicePopups : public PlatformDialogTest {
protected:
    void SetUp() override {
        PlatformDialogTest::SetUp();
        std::copy(std::begin(cDateTime::mDateStls), std::end(cDateTime::mDateStls), std::begin(mDateStls));
        mTimeStl = cDateTime::mTimeStl;
        mOrder = cDateTime::mOrder;
        mWeekStart = cDateTime::mStartDayOfWeek;
        cDateTime::DateTime_Init_Dflt_From_Locale(testlocale::UnitedStates());
        mPreviousGraphics = ZOV::GraphicsHost_Get();
        ZOV::GraphicsHost_Set(&mImages);
        mHighlight = kHighlightFillColor;
        INIT_GRLIB();
    }
    void TearDown() override {
        std::copy(std::begin(mDateStls), std::end(mDateStls), std::begin(cDateTime::mDateStls));
        cDateTime::mTimeStl = mTimeStl;
        cDateTime::mOrder = mOrder;
        cDateTime::mStartDayOfWeek = mWeekStart;
        kHighlightFillColor = mHighlight;
        ZOV::GraphicsHost_Set(mPreviousGraphics);
        PlatformDialogTest::TearDown();
    }

    static cPopupWindow* Popup() {
        Window* w = ModalWindow();
        auto* imp = w ? static_cast<cMacWindowImp*>(w->RefCon()) : nullptr;
        return imp ? dynamic_cast<cPopupWindow*>(imp->GetOwner()) : nullptr;
    }
    template <class T>
    static T* PanelHelper(cPopupWindow& popup) {
        cPane* panel = popup.FindPaneByID(1003);
        return panel ? dynamic_cast<T*>(panel->GetPaneHelper()) : nullptr;
    }
    template <class T>
    static T* Inner(cPopupWindow& popup, ULong id) {
        auto* view = dynamic_cast<cView*>(popup.FindPaneByID(1003));
        auto* root = view ? dynamic_cast<cView*>(view->GetSubPanes().GetItem(1)) : nullptr;
        return root ? dynamic_cast<T*>(root->FindPaneByID(id)) : nullptr;
    }
    void ClickIn(cPopupWindow& popup, cPane* pane) {
        auto* control = dynamic_cast<cStandardControl*>(pane);
        View* v = control ? ToPlatView(control->GetControlRef()) : nullptr;
        ASSERT_NE(v, nullptr);
        const HIRect r = v->FrameInWindow();
        mBackend.Click(ToPlatWindow(popup.GetWindowRef()), r.origin.x + r.size.width / 2,
                       r.origin.y + r.size.height / 2);
    }
    // Runs the step inside the popup's run once it is shown; the step queues what closes it.
    void WhenShown(std::function<void(cPopupWindow&)> step) {
        mBackend.Then([this, step] {
            cPopupWindow* popup = Popup();
            if (!popup) {
                ADD_FAILURE() << "no popup is shown";
                return;
            }
            const HIPoint origin = ToPlatWindow(popup->GetWindowRef())->ContentBounds().origin;
            shownAt = {Long(origin.x), Long(origin.y)};
            step(*popup);
        });
    }
    // The popup's buttons: OK 1005, cancel 1006, today or now 1004.
    void Press(ULong button) {
        WhenShown([this, button](cPopupWindow& popup) { ClickIn(popup, popup.FindPaneByID(button)); });
    }

    ChoicePopupHost& host = ChoicePopupHost::Shared();
    const Rect cell{100, 200, 118, 300};
    struct {
        Long x = -1, y = -1;
    } shownAt;

    cDateTime::rDateStl mDateStls[3];
    cDateTime::rTimeStl mTimeStl;
    Int mOrder = 0, mWeekStart = 1;
    ZOV::cFileGraphicsHost mImages{std::string(VANTREL_SOURCE_DIR) + "/resources"};
    ZOV::IGraphicsHost* mPreviousGraphics = nullptr;
    cZOVColor mHighlight;
    FixedClock clock;
};

std::string Narrow(const cStr& text) {
    std::string out;
    text.Str_Get(out);
    return out;
}

cStr DateText(Long day) {
    cStr text;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, cDateTime::mDateStls[cDateTime::kShortStl], &text);
    return text;
}

}  // namespace

// The current item's top sits at the popup point and the others follow at the item height; the
// mouse goes up over the item chosen, or away from the menu for none.
TEST_F(ChoicePopups, TheChoiceMenuAnswersTheItemReleasedOn) {
    cStrLst choices;
    for (const char16_t* text : {u"Mary", u"Mark", u"Anne", u"Bob"}) {
        cStr s(text);
        choices.StrLst_Insert_Str(0, &s);
    }
    const Point where{300, 500};
    const Long h = PopupButtonView::kItemHeight;
    struct Case {
        Int current;
        Long dy;
        Int picked;
    } cases[] = {
        {1, h / 2, 1},          {1, h + h / 2, 2}, {1, 3 * h + h / 2, 4}, {3, h / 2, 3},
        {3, -2 * h + h / 2, 1}, {3, h + h / 2, 4}, {1, 10 * h, 0},        {2, -5 * h, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << ", " << c.dy << " below the point");
        const double x = where.h + 30, y = where.v + c.dy;
        // The arrow button was pressed; the mouse is dragged onto the item and released there.
        NoteTrackedMouse(HIPoint{double(where.h), double(where.v)}, true);
        mBackend.Drag(nullptr, x, y);
        mBackend.Release(nullptr, x, y);
        const size_t windows = WindowList().size();
        EXPECT_EQ(host.ChoiceMenu_PopUp(choices, where, c.current), c.picked);
        EXPECT_EQ(mBackend.PendingSteps(), 0u);
        // The menu's window went when it closed.
        EXPECT_EQ(WindowList().size(), windows);
    }
    // No choices: no menu and no choice.
    cStrLst none;
    NoteTrackedMouse(HIPoint{double(where.h), double(where.v)}, true);
    EXPECT_EQ(host.ChoiceMenu_PopUp(none, where, 1), 0);
}

TEST_F(ChoicePopups, TheClockAnswersOKWithItsTimeAndCancelWithNone) {
    Int minutes = 10 * 60 + 17;
    // One minute later, then OK.
    WhenShown([this](cPopupWindow& popup) {
        auto* panel = PanelHelper<cCommonClockHelper>(popup);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->mMinutes, 10 * 60 + 17);
        ClickIn(popup, Inner<cPane>(popup, cCommonClockHelper::kLater));
        mBackend.Then([this, &popup] { ClickIn(popup, popup.FindPaneByID(1005)); });
    });
    EXPECT_TRUE(host.ClockPopup_Show(&minutes, cell));
    EXPECT_EQ(minutes, 10 * 60 + 18);
    EXPECT_EQ(ModalWindow(), nullptr);
    // Below the cell, its left edges at the cell's.
    EXPECT_EQ(shownAt.x, cell.left);
    EXPECT_EQ(shownAt.y, cell.bottom);

    WhenShown([this](cPopupWindow& popup) {
        ClickIn(popup, Inner<cPane>(popup, cCommonClockHelper::kLater));
        mBackend.Then([this, &popup] { ClickIn(popup, popup.FindPaneByID(1006)); });
    });
    EXPECT_FALSE(host.ClockPopup_Show(&minutes, cell));
    EXPECT_EQ(minutes, 10 * 60 + 18);

    // Now: the fixed clock's minute.
    Press(1004);
    EXPECT_TRUE(host.ClockPopup_Show(&minutes, cell));
    EXPECT_EQ(minutes, 10 * 60 + 17);
}

TEST_F(ChoicePopups, TheDatePopupReadsTheCellTextAndWritesTheDayBack) {
    const Long today = cDateTime::DateTime_Cur_Moment().day;
    const Long fifth = cDateTime::DateTime_DayNum_From_Date(1, 5, 2026);
    struct Case {
        const char16_t* text;
        Long opensOn;
    } cases[] = {{u"1/5/2026", fifth}, {u"1/5/26", fifth}, {u"", today}, {u"no date", today}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << Narrow(cStr(c.text)) << "\"");
        Long opened = NilL;
        WhenShown([this, &opened](cPopupWindow& popup) {
            auto* calendar = PanelHelper<cCommonCalendarHelper>(popup);
            ASSERT_NE(calendar, nullptr);
            opened = calendar->mOriginalDayNum;
            ClickIn(popup, popup.FindPaneByID(1005));
        });
        cStr chosen(u"untouched");
        EXPECT_TRUE(host.DatePicker_Show(cStr(c.text), cell, &chosen));
        EXPECT_EQ(opened, c.opensOn);
        EXPECT_EQ(Narrow(chosen), Narrow(DateText(c.opensOn)));
        // What is written back reads as the same day.
        Long read = NilL;
        EXPECT_TRUE(cDateTime::DateTime_DayNum_From_Str(&chosen, &read, cDateTime::mOrder));
        EXPECT_EQ(read, c.opensOn);
        EXPECT_EQ(ModalWindow(), nullptr);
    }
    EXPECT_EQ(shownAt.x, cell.left);
    EXPECT_EQ(shownAt.y, cell.bottom);

    // Cancel leaves the text as it was; today answers today.
    Press(1006);
    cStr chosen(u"untouched");
    EXPECT_FALSE(host.DatePicker_Show(cStr(u"1/5/2026"), cell, &chosen));
    EXPECT_EQ(Narrow(chosen), "untouched");
    Press(1004);
    EXPECT_TRUE(host.DatePicker_Show(cStr(u"1/5/2026"), cell, &chosen));
    EXPECT_EQ(Narrow(chosen), Narrow(DateText(today)));
}
