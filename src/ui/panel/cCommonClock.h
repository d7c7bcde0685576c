// The clock panel (element "clock", layout 10042): a clock face whose hands can be dragged, pop-up
// menus of the hour, the minute and the half of the day, and buttons that step by one minute.
// The time is a minute of the day from 0 to 1440, the end of the day.
#pragma once

#include "ui/pane/cRect.h"
#include "ui/panel/cCommonView.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class cCustomControl;
class cPopUpMenu;
class cPushButton;

class cCommonClock : public cCommonView {
public:
    static constexpr Long kResourceID = 10042;

    static IXMLResource* CreateInstance() { return new cCommonClock; }

    cPaneHelper* CreateHelper() override;
    Long ResourceID() const override { return kResourceID; }
    std::string GetXMLClass() const override { return "clock"; }
};

class cCommonClockHelper : public cCommonViewHelper {
public:
    // Pane ids of the panel's controls, all optional.
    enum : ULong {
        kFace = 11002,
        kEarlier = 11003,
        kLater = 11004,
        kHourMenu = 11005,
        kMinuteMenu = 11006,
        kHalfMenu = 11007,
    };
    static constexpr Long kEndOfDay = 1440;
    static constexpr Long kNoon = 720;
    enum Hand { kNoHand, kHourHand, kMinuteHand };

    // At the current minute of the day, with the dial of the current time style.
    cCommonClockHelper();

    // The help page is the clock's own, not its resource id.
    Long GetHelpIndex() override { return 10011; }

    // The hour menu's items ("1" to "12", "0" to "11" or "0" to "24") and the item of mMinutes.
    Long HourItemCount() const;
    std::wstring HourItemText(Long item) const;
    Long HourItem() const;
    // What choosing an item of the hour, minute and half-of-day menus does to mMinutes; the
    // half-of-day answer tells whether anything is to be shown and reported.
    void ChooseHour(Long item);
    void ChooseMinute(Long item);
    bool ChooseHalf(Long item);
    // The item of the half-of-day menu that mMinutes shows: 1 morning, 2 afternoon, 3 end of day.
    Long HalfItem() const;
    // Moves the time by that many minutes, round the day.
    void Step(Long minutes);

    // Where the hands run from and how long they are, for a face control of that size.
    struct Hands {
        double centerX, centerY, hourLength, minuteLength;
    };
    static Hands HandsFor(const cSize& face);
    // The end points of the two hands for mMinutes.
    void HandEnds(const Hands& hands, double& hourX, double& hourY, double& minuteX, double& minuteY) const;
    // The hand under a point of the face, and what dragging it to another point does.
    Hand HandAt(const cSize& face, const cPoint& p) const;
    void BeginDrag(Hand hand);
    void DragTo(const cSize& face, const cPoint& p);

    bool HandlePreSetup(cPane* pane, ULong id) override;
    bool HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) override;
    bool HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) override;
    bool HandleCustomControlKeyDown(cCustomControl* control, ULong id, const cKeyInfo* key) override;
    bool HandleCustomControlGainFocus(cCustomControl* control, ULong id) override;
    bool HandleCustomControlLoseFocus(cCustomControl* control, ULong id) override;
    bool HandlePushButtonClick(cPushButton* button, ULong id) override;
    bool HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) override;
    bool HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) override;

    Long mMinutes;
    // One turn of the hour hand is 24 hours; the 12-hour menu counts hours from 0.
    bool m24HourDial;
    bool mHoursFromZero;

private:
    void Refresh();
    // Reported and shown again.
    void Changed();
    void Draw(ZOV::DrawingContext& context, const cCustomControl& face) const;

    cCustomControl* mFace = nullptr;
    cPushButton* mEarlier = nullptr;
    cPushButton* mLater = nullptr;
    cPopUpMenu* mHourMenu = nullptr;
    cPopUpMenu* mMinuteMenu = nullptr;
    cPopUpMenu* mHalfMenu = nullptr;
    // The hand being dragged and the minute hand's previous reading of the drag (-1 none).
    Hand mDragged = kNoHand;
    Long mLastMinuteReading = -1;
};

}  // namespace VADIZ
