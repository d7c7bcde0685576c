/*
 * Holds a time as minutes since midnight in mMinutes and lets the user change it by dragging a
 * hand, stepping with buttons or keys, or choosing from three menus. The Choose methods, Step and
 * DragTo each compute a new mMinutes, and Refresh then shows the face and the menus from that one
 * value. HandsFor and HandEnds serve both Draw and HandAt, so a click is tested against the hands
 * where they are drawn. The end of the day is a value of its own, apart from midnight.
 */
#include "ui/panel/cCommonClock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/date/cDateTime.h"
#include "core/geom/Geometry.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

// This is 3.1415 / 180, the same rounded pi that AngleOf uses the other way.
constexpr double kRadiansPerDegree = 0.01745277777777778;
// The face image sits 4 in from the control's edges; the dial in it leaves room for a shadow
// of 2 at the right and 7 at the bottom.
constexpr Long kFaceInset = 4;
constexpr Long kShadowRight = 2;
constexpr Long kShadowBottom = 7;
// How near a hand a click must be to take it.
constexpr Int kHandTolerance = 4;
// Dragging gives up after this many samples without a move (some 50 seconds), so that a lost
// release cannot hold the popup.
constexpr int kCommonClockMaxQuietSamples = 600;
// The minute items of the layout: 0, 5, ... 55; a 13th shows a minute between them.
constexpr Long kMinuteItems = 12;

template <class T>
T* CommonClockBound(cPane* pane) {
    return dynamic_cast<T*>(pane);
}

// A result above the end of the day is midnight, one below midnight the last minute of the day.
Long Wrapped(Long m) {
    // kEndOfDay itself passes unchanged, so the time at the day's end stays apart from 0.
    if (m > cCommonClockHelper::kEndOfDay) return 0;
    if (m < 0) return cCommonClockHelper::kEndOfDay - 1;
    return m;
}

// Reading stops at a zero or at the field's size, so a field filled to its end needs no closing
// zero. A field of spaces alone gives an empty string.
std::wstring Trimmed(const char16_t* field, size_t size) {
    std::wstring text;
    for (size_t i = 0; i < size && field[i]; ++i) text.push_back(wchar_t(field[i]));
    const size_t first = text.find_first_not_of(L' '), last = text.find_last_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : text.substr(first, last - first + 1);
}

// Shared for the program's life, as the drawing context keeps a reference to its colour.
const ZOV::cColor& HandColour() {
    static const ZOV::cColor colour(0.1f, 0.2f, 0.5f, 1.0f);
    return colour;
}
const ZOV::cColor& FocusColour() {
    static const ZOV::cColor colour(0.45f, 0.65f, 0.95f, 1.0f);
    return colour;
}

std::wstring TwoDigits(Long n) { return (n < 10 ? L"0" : L"") + std::to_wstring(n); }

// 0 at 12 o'clock, growing clockwise; negative when the point is the centre.
double AngleOf(double dx, double dy) {
    if (dy == 0) return dx < 0 ? 270 : dx > 0 ? 90 : -1;
    // atan yields about -90 to 90, so the lower half and the upper left quarter are shifted. With
    // dy counting upwards, dx = -1, dy = -1 gives 45 + 180 = 225, and dx = -1, dy = 1 gives -45 +
    // 360 = 315.
    double angle = std::atan(dx / dy) * 180 / 3.1415;
    if (dy < 0) angle += 180;
    if (dx < 0 && dy > 0) angle += 360;
    return angle;
}

}  // namespace

cPaneHelper* cCommonClock::CreateHelper() { return new cCommonClockHelper; }

// Opens on the current time. Clock style 2 selects the 24-hour dial and style 3 a 12-hour dial
// counted from 0; other styles number the hours 1 to 12.
cCommonClockHelper::cCommonClockHelper()
    : mMinutes(cDateTime::DateTime_Cur_Moment().minute), m24HourDial(cDateTime::mTimeStl.clock == 2),
      mHoursFromZero(cDateTime::mTimeStl.clock == 3) {}

Long cCommonClockHelper::HourItemCount() const { return m24HourDial ? 25 : 12; }

std::wstring cCommonClockHelper::HourItemText(Long item) const {
    if (m24HourDial || mHoursFromZero) return std::to_wstring(item - 1);
    return std::to_wstring(item);
}

// The end of the day reads like midnight: item 1 where the hours start at 0, item 12 where they
// start at 1.
Long cCommonClockHelper::HourItem() const {
    const Long hour = mMinutes / 60;
    if (m24HourDial) return hour == 24 ? 1 : hour + 1;
    if (mHoursFromZero) return hour % 12 + 1;
    return hour % 12 == 0 ? 12 : hour % 12;
}

// On a 12-hour dial the item does not tell the half of the day, so the present one is kept: at
// 15:20, item 12 gives 12 % 12 + 12 = 12, hence 12:20.
void cCommonClockHelper::ChooseHour(Long item) {
    const bool afternoon = mMinutes >= kNoon;
    Long hour = 0;
    if (m24HourDial)
        hour = item - 1;
    else if (mHoursFromZero)
        hour = item - 1 + (afternoon ? 12 : 0);
    else
        hour = item % 12 + (afternoon ? 12 : 0);
    // On the 24-hour dial item 25 gives the end of the day at 0 minutes; with 30 minutes it would
    // go beyond, and Wrapped returns midnight.
    mMinutes = Wrapped(hour * 60 + mMinutes % 60);
}

void cCommonClockHelper::ChooseMinute(Long item) {
    // The 13th item stands for the minute already set, so choosing it leaves the time as it is.
    if (item < 1 || item > kMinuteItems) return;
    mMinutes = Wrapped(mMinutes / 60 * 60 + (item - 1) * 5);
}

Long cCommonClockHelper::HalfItem() const {
    // Tested first, as the end of the day would otherwise count as the second half.
    if (mMinutes == kEndOfDay) return 3;
    return mMinutes < kNoon ? 1 : 2;
}

// Returns whether the click is to be reported; item 3 says so even when the time was already the
// end of the day. The other items shift by half a day: 09:15 with item 2 becomes 21:15.
bool cCommonClockHelper::ChooseHalf(Long item) {
    const Long before = mMinutes;
    if (item == 3) {
        mMinutes = kEndOfDay;
        return true;
    }
    if (item == 2) {
        if (mMinutes == kEndOfDay)
            mMinutes = kNoon;
        else if (mMinutes < kNoon)
            mMinutes += kNoon;
    } else if (item == 1) {
        // Taking kNoon from the end of the day would give noon, which is in the second half, so
        // midnight is set outright.
        if (mMinutes == kEndOfDay)
            mMinutes = 0;
        else if (mMinutes >= kNoon)
            mMinutes -= kNoon;
    }
    return mMinutes != before;
}

// Goes round the day and keeps the minutes, where Wrapped would stop at the edge: 23:30 plus 60
// becomes 00:30. One turn is corrected, so a step must not exceed a day; the callers pass 1 or 60
// either way.
void cCommonClockHelper::Step(Long minutes) {
    Long s = mMinutes + minutes;
    if (s < 0)
        s += kEndOfDay;
    else if (s > kEndOfDay)
        s -= kEndOfDay;
    mMinutes = s;
}

cCommonClockHelper::Hands cCommonClockHelper::HandsFor(const cSize& face) {
    // The dial's rectangle: the image's, less the shadow.
    const Long left = kFaceInset, top = kFaceInset;
    // A face of 120 by 125 gives a dial of 110 by 110 centred at 4 + 55 = 59 both ways, an hour
    // hand of 55 * 0.4 = 22 and a minute hand of 110 * 0.5 * 0.7 = 38.5.
    const Long width = face.width - 2 * kFaceInset - kShadowRight;
    const Long height = face.height - 2 * kFaceInset - kShadowBottom;
    Hands hands;
    hands.centerX = double(left + width / 2);
    hands.centerY = double(top + height / 2);
    hands.hourLength = double(width / 2) * 0.4;
    hands.minuteLength = double(width) * 0.5 * 0.7;
    return hands;
}

void cCommonClockHelper::HandEnds(const Hands& hands, double& hourX, double& hourY, double& minuteX,
                                  double& minuteY) const {
    const Long hour = mMinutes / 60, minute = mMinutes % 60;
    // The hour hand creeps with the minutes: 15:30 stands at 3 * 30 + 15 = 105 degrees on the
    // 12-hour dial and at 15 * 15 + 7.5 = 232.5 on the 24-hour one.
    const double hourAngle = m24HourDial ? hour * 15 + minute * 0.25 : (hour % 12) * 30 + minute * 0.5;
    const double minuteAngle = minute * 6;
    hourX = hands.centerX + hands.hourLength * std::sin(hourAngle * kRadiansPerDegree);
    // y grows downwards, so the cosine is subtracted to make 0 degrees point up.
    hourY = hands.centerY - hands.hourLength * std::cos(hourAngle * kRadiansPerDegree);
    minuteX = hands.centerX + hands.minuteLength * std::sin(minuteAngle * kRadiansPerDegree);
    minuteY = hands.centerY - hands.minuteLength * std::cos(minuteAngle * kRadiansPerDegree);
}

cCommonClockHelper::Hand cCommonClockHelper::HandAt(const cSize& face, const cPoint& p) const {
    const Hands hands = HandsFor(face);
    double hx = 0, hy = 0, mx = 0, my = 0;
    HandEnds(hands, hx, hy, mx, my);
    const Point at{Int(p.y), Int(p.x)};
    const Int cx = Int(hands.centerX), cy = Int(hands.centerY);
    // The hour hand is tried first, so it is the one taken where the two overlap.
    if (PT_ON_LINE(cx, cy, Int(hx), Int(hy), at, kHandTolerance)) return kHourHand;
    if (PT_ON_LINE(cx, cy, Int(mx), Int(my), at, kHandTolerance)) return kMinuteHand;
    return kNoHand;
}

void cCommonClockHelper::BeginDrag(Hand hand) {
    mDragged = hand;
    // -1 means no reading yet, so the first sample of a drag cannot count as a passage over 12
    // o'clock.
    mLastMinuteReading = -1;
}

void cCommonClockHelper::DragTo(const cSize& face, const cPoint& p) {
    if (mDragged == kNoHand) return;
    Rect bounds;
    Set_Rect(&bounds, 0, 0, Int(std::min<Long>(face.width, MaxI)), Int(std::min<Long>(face.height, MaxI)));
    if (!PT_IN_ELLIPSE(Point{Int(p.y), Int(p.x)}, bounds)) return;
    const Hands hands = HandsFor(face);
    const double angle = AngleOf(p.x - hands.centerX, hands.centerY - p.y);
    if (angle < 0) return;
    if (mDragged == kMinuteHand) {
        const Long reading = std::clamp<Long>(Long(angle / 6), 0, 59);
        // A jump between the last and the first minutes means that the hand passed 12, and the
        // hour must follow: from 10:58 to a reading of 2, adding 60 gives 11:58, and the minute
        // set below makes it 11:02. At the day's edge Wrapped supplies midnight, so 23:58 leads to
        // 00:02.
        if (mLastMinuteReading >= 55 && reading <= 5)
            mMinutes = Wrapped(mMinutes + 60);
        else if (mLastMinuteReading >= 0 && mLastMinuteReading <= 5 && reading >= 55)
            mMinutes = Wrapped(mMinutes - 60);
        // Stored after both tests, which need the reading of the sample before.
        mLastMinuteReading = reading;
        mMinutes = Wrapped(mMinutes / 60 * 60 + reading);
    } else {
        // Cutting down to whole hours suits a hand that stands past its hour mark: at 15:20 it is
        // at 100 degrees on the 12-hour dial, and 100 / 30 reads 3. The minutes are kept, and on
        // that dial the half of the day too.
        const Long reading = m24HourDial ? std::clamp<Long>(Long(angle / 15), 0, 23)
                                         : std::clamp<Long>(Long(angle / 30), 0, 11);
        const Long hour = reading + (!m24HourDial && mMinutes >= kNoon ? 12 : 0);
        mMinutes = Wrapped(hour * 60 + mMinutes % 60);
    }
}

bool cCommonClockHelper::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kFace:
        mFace = CommonClockBound<cCustomControl>(pane);
        return true;
    case kEarlier:
        mEarlier = CommonClockBound<cPushButton>(pane);
        return true;
    case kLater:
        mLater = CommonClockBound<cPushButton>(pane);
        return true;
    case kHourMenu:
        mHourMenu = CommonClockBound<cPopUpMenu>(pane);
        return true;
    case kMinuteMenu:
        mMinuteMenu = CommonClockBound<cPopUpMenu>(pane);
        return true;
    case kHalfMenu:
        mHalfMenu = CommonClockBound<cPopUpMenu>(pane);
        return true;
    default:
        return false;
    }
}

void cCommonClockHelper::Refresh() {
    if (mFace) mFace->Update();
    for (cPopUpMenu* menu : {mHourMenu, mMinuteMenu, mHalfMenu})
        if (menu) HandlePopUpMenuSetup(menu, menu->GetPaneID());
}

void cCommonClockHelper::Changed() {
    SendModifiedMessage();
    Refresh();
}

bool cCommonClockHelper::HandlePopUpMenuSetup(cPopUpMenu* menu, ULong id) {
    if (!menu) return false;
    if (id == kHourMenu && menu == mHourMenu) {
        std::vector<std::wstring> items;
        for (Long item = 1; item <= HourItemCount(); ++item) items.push_back(HourItemText(item));
        menu->ClearStrings();
        menu->AddStrings(items);
        menu->SetControlValue(HourItem());
        return true;
    }
    if (id == kMinuteMenu && menu == mMinuteMenu) {
        while (menu->GetStringCount() > kMinuteItems) menu->RemoveString(menu->GetStringCount());
        // Items past the twelfth are gone by now, so an odd minute of an earlier time does not
        // linger. 07:25 selects item 25 / 5 + 1 = 6, while 07:23 adds its own item and selects
        // that.
        const Long minute = mMinutes % 60;
        if (minute % 5 == 0) {
            menu->SetControlValue(minute / 5 + 1);
        } else {
            menu->AddString(TwoDigits(minute), 0);
            menu->SetControlValue(menu->GetStringCount());
        }
        return true;
    }
    if (id == kHalfMenu && menu == mHalfMenu) {
        if (m24HourDial) {
            menu->Disable();
            return true;
        }
        menu->Enable();
        std::vector<std::wstring> items;
        // The order of these texts must match HalfItem and ChooseHalf: first half, second half,
        // end of the day.
        for (int text = 1; text <= 3; ++text)
            items.push_back(
                Trimmed(cDateTime::mTimeStl.text[text], std::size(cDateTime::mTimeStl.text[text])));
        menu->ClearStrings();
        menu->AddStrings(items);
        menu->SetControlValue(HalfItem());
        return true;
    }
    return false;
}

bool cCommonClockHelper::HandlePopUpMenuClick(cPopUpMenu* menu, ULong id) {
    if (!menu) return false;
    const Long item = menu->GetControlValue();
    if (id == kHourMenu && menu == mHourMenu) {
        ChooseHour(item);
    } else if (id == kMinuteMenu && menu == mMinuteMenu) {
        ChooseMinute(item);
    } else if (id == kHalfMenu && menu == mHalfMenu) {
        if (!ChooseHalf(item)) return true;
    } else {
        return false;
    }
    Changed();
    return true;
}

bool cCommonClockHelper::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kEarlier && button == mEarlier)
        Step(-1);
    else if (id == kLater && button == mLater)
        Step(1);
    else
        return false;
    Changed();
    return true;
}

bool cCommonClockHelper::HandleCustomControlKeyDown(cCustomControl* control, ULong id, const cKeyInfo* key) {
    if (id != kFace || !mFace || control != mFace || !key) return false;
    switch (key->mKeys.mKeyCode) {
    case cKeys::kLeftArrow:
        Step(-1);
        break;
    case cKeys::kRightArrow:
        Step(1);
        break;
    case cKeys::kUpArrow:
        Step(-60);
        break;
    case cKeys::kDownArrow:
        Step(60);
        break;
    default:
        return false;
    }
    Changed();
    return true;
}

bool cCommonClockHelper::HandleCustomControlGainFocus(cCustomControl* control, ULong id) {
    if (id != kFace || !mFace || control != mFace) return false;
    // Draw reads HasFocus for the ring round the dial, so a change of focus needs a new drawing.
    Refresh();
    return false;
}

bool cCommonClockHelper::HandleCustomControlLoseFocus(cCustomControl* control, ULong id) {
    if (id != kFace || !mFace || control != mFace) return false;
    Refresh();
    return false;
}

// The press picks a hand without moving it; later moves go through DragTo. The face follows during
// the drag, but the message is sent once, at the end. A press away from both hands is handled and
// changes nothing.
bool cCommonClockHelper::HandleCustomControlClick(cCustomControl* control, ULong id, cPoint& where) {
    if (id != kFace || !mFace || control != mFace) return false;
    const cSize face = control->GetFrameSize();
    const Hand hand = HandAt(face, where);
    if (hand == kNoHand) return true;
    BeginDrag(hand);
    cWindow* window = control->GetContainingWindow();
    cPoint previous = where;
    int quiet = 0;
    while (window && quiet < kCommonClockMaxQuietSamples && window->StillDown()) {
        cPoint p = window->GetMouse();
        control->NormalizePoint(p);
        if (p == previous) {
            ++quiet;
            continue;
        }
        quiet = 0;
        previous = p;
        const Long before = mMinutes;
        DragTo(face, p);
        if (mMinutes != before) Refresh();
    }
    BeginDrag(kNoHand);
    SendModifiedMessage();
    return true;
}

bool cCommonClockHelper::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kFace || !mFace || control != mFace || !info.mContext) return false;
    Draw(*info.mContext, *control);
    return true;
}

void cCommonClockHelper::Draw(ZOV::DrawingContext& dc, const cCustomControl& face) const {
    const cSize size = face.GetFrameSize();
    dc.resetBrushState();
    cStr image;
    image.Str_Cpy(m24HourDial ? "24hourClock.png" : "12hourClock.png");
    dc.drawImageFromBundleResources(image, ZOV::Rectangle(float(kFaceInset), float(kFaceInset),
                                                          float(size.width - kFaceInset),
                                                          float(size.height - kFaceInset)));

    const Hands hands = HandsFor(size);
    double hx = 0, hy = 0, mx = 0, my = 0;
    HandEnds(hands, hx, hy, mx, my);
    const ZOV::Point2D centre(float(hands.centerX), float(hands.centerY));
    dc.setColor(HandColour());
    dc.setLineWidth(3);
    dc.strokeLine(centre, ZOV::Point2D(float(hx), float(hy)));
    dc.strokeLine(centre, ZOV::Point2D(float(mx), float(my)));

    if (face.HasFocus() && face.IsEnabled()) {
        // The platform's focus colour, round the dial.
        dc.setColor(FocusColour());
        dc.setLineWidth(2);
        dc.strokeEllipseInRectangle(
            ZOV::Rectangle(5.0f, 3.0f, float(size.width - 5), float(size.height - 3 - kShadowBottom)));
    }
    // Leaves the context with a line width of 1, not the 3 or 2 used above.
    dc.setLineWidth(1);
}

}  // namespace VADIZ
