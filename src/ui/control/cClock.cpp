/*
 * Joins an edit text and a narrow push button into one date or time field. The edit text holds the
 * value, and the value and text accessors go straight to it. Create sets up both parts from the
 * mode, formats and flags, so these have to be set before it. HandleEvent turns the parts'
 * messages into the clock's own, and a click on the button opens a calendar or clock popup whose
 * confirmed result is written back into the edit text.
 */
#include "ui/control/cClock.h"

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/xml/CXMLObject.h"
#include "ui/control/cCalendarPopup.h"
#include "ui/control/cClockPopup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cPushButton.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"

namespace VADIZ {

namespace {

const char* const kSource = "UI/Framework/Clock";
// The parts' ids are the field's times these.
constexpr ULong kEditTextIDFactor = 1000;
// A field with id 7 has the edit text 7000 and the button 14000.
constexpr ULong kPushButtonIDFactor = 2000;
// The button's width and the gap before it.
constexpr Long kButtonWidth = 13;
// One more than the button's width, which makes the gap: a field 80 wide has an edit text 66 wide
// and its button at 67.
constexpr Long kEditTextInset = 14;

struct ClockWord {
    const char* word;
    Long value;
};

// Each format has a long name, which the writer uses, and a short one.
const ClockWord kDateWords[] = {{"mmddyy", cClock::kMMDDYY},     {"dmy", cClock::kMMDDYY},
                                {"mmddyyyy", cClock::kMMDDYYYY}, {"dmyy", cClock::kMMDDYYYY},
                                {"mmyy", cClock::kMMYY},         {"my", cClock::kMMYY},
                                {"mmyyyy", cClock::kMMYYYY},     {"myy", cClock::kMMYYYY}};
const ClockWord kTimeWords[] = {
    {"hhmm", cClock::kHHMM}, {"hm", cClock::kHHMM}, {"hhmmss", cClock::kHHMMSS}, {"hms", cClock::kHHMMSS}};

// Looks the attribute's word up in a table whose size is deduced. A missing attribute or an
// unknown word leaves value untouched, so the default stands.
template <size_t N>
void ClockReadWord(const XML::CXMLObject& element, const char* attribute, const ClockWord (&words)[N],
                   Long& value) {
    std::string word;
    if (!element.GetAttribute(attribute, word)) return;
    for (const ClockWord& w : words)
        if (word == w.word) {
            value = w.value;
            return;
        }
}

template <size_t N>
const char* LongWord(const ClockWord (&words)[N], Long value) {
    // Returns the first match, so the long name must stay ahead of the short one in each table. A
    // value without a word gives null, and the writer then leaves the attribute out.
    for (const ClockWord& w : words)
        if (w.value == value) return w.word;
    return nullptr;
}

// Ties an element name to a member of cClock, so that reading and writing run over the same table.
// Create hands the flags to the edit text one by one, so a new entry needs a line there too.
struct Flag {
    const char* name;
    bool cClock::*member;
};

const Flag kFlags[] = {{"thin", &cClock::mThin},
                       {"wantenter", &cClock::mWantEnter},
                       {"wantescape", &cClock::mWantEscape},
                       {"wanttab", &cClock::mWantTab}};

}  // namespace

IXMLResource* cClock::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    if (!factory) {
        W_Bug("cClock::CreateInstance: no view-object factory is installed");
        return nullptr;
    }
    return factory->CreateClockControl();
}

void cClock::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cStandardControl::ReadAttributes(parser, element);
    std::string mode;
    // Any other word, or none, leaves the mode as it was.
    if (cResourceParser::GetChildWord(element, "mode", mode)) {
        if (mode == "date")
            mMode = kDateMode;
        else if (mode == "time")
            mMode = kTimeMode;
    }
    if (const XML::CXMLObject* display = element.FindEmbeddedChild(std::string("display"), false)) {
        ClockReadWord(*display, "date", kDateWords, mDateFormat);
        ClockReadWord(*display, "time", kTimeWords, mTimeFormat);
    }
    // The older name counts only where the newer one is absent.
    if (element.FindEmbeddedChild(std::string("allowempty"), false))
        cResourceParser::GetChildBool(element, "allowempty", mAllowEmpty);
    else
        cResourceParser::GetChildBool(element, "allownull", mAllowEmpty);
    for (const Flag& f : kFlags) cResourceParser::GetChildBool(element, f.name, this->*f.member);
}

void cClock::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cStandardControl::WriteAttributes(parser, element);
    cResourceParser::AddChildValue(element, "mode", mMode == kTimeMode ? "time" : "date");
    // Default formats are not written, and display is made only if one of the two differs. A clock
    // with seconds and the default date gets a display with just the time "hhmmss".
    const char* date = mDateFormat != kMMDDYY ? LongWord(kDateWords, mDateFormat) : nullptr;
    const char* time = mTimeFormat != kHHMM ? LongWord(kTimeWords, mTimeFormat) : nullptr;
    if (date || time) {
        XML::CXMLObject* display = XML::CXMLGenericObject::CreateInstance(std::string("display"));
        if (date) display->SetAttribute("date", std::string(date));
        if (time) display->SetAttribute("time", std::string(time));
        element.AddEmbeddedChild(display);
    }
    if (mAllowEmpty) cResourceParser::AddChildValue(element, "allowempty", "true");
    for (const Flag& f : kFlags)
        if (this->*f.member) cResourceParser::AddChildValue(element, f.name, "true");
}

void cClock::Create() {
    if (mEditText || mPushButton) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    const cPaneInfo info = GetPaneInfo();

    cEditText* edit = factory ? factory->CreateEditTextControl() : nullptr;
    // Unlike a missing factory in CreateInstance, a part that cannot be made is an error here. A
    // null factory ends here as well, so it can be used unchecked for the button below.
    if (!edit) throw cZOVException("mEditText is NULL", kSource, 227);
    cPaneInfo editInfo = info;
    editInfo.mLocation = kNullPoint;
    editInfo.mSize = cSize(SubSat(info.mSize.width, kEditTextInset), info.mSize.height);
    editInfo.mID = info.mID * kEditTextIDFactor;
    edit->SetPaneInfo(editInfo);
    edit->mThin = mThin;
    edit->mWantEnter = mWantEnter;
    edit->mWantEscape = mWantEscape;
    edit->mWantTab = mWantTab;
    // This is a reference to the edit text's own checker, so the settings below take effect there
    // without being handed back.
    cFormatChecker& checker = edit->GetFormatChecker();
    checker.mType = mMode == kTimeMode ? cFormatChecker::kTime : cFormatChecker::kDate;
    // The date form is cast straight across, so cClock's date formats and the checker's DateType
    // must keep the same numbers.
    checker.mDateType = cFormatChecker::DateType(mDateFormat);
    // The checker numbers the two time forms the other way round.
    checker.mTimeType = mTimeFormat == kHHMMSS ? cFormatChecker::kHHMMSS : cFormatChecker::kHHMM;
    checker.mAllowEmpty = mAllowEmpty;
    edit->GetFontFormat().mJust = cFontFormat::kRight;
    edit->PutInside(this);
    mEditText = edit;

    cPushButton* button = factory->CreatePushButtonControl();
    if (!button) throw cZOVException("mPushButton is NULL", kSource, 262);
    cPaneInfo buttonInfo = info;
    buttonInfo.mLocation = cPoint(SubSat(info.mSize.width, kButtonWidth), 0);
    buttonInfo.mSize = cSize(kButtonWidth, info.mSize.height);
    buttonInfo.mID = info.mID * kPushButtonIDFactor;
    // buttonInfo started as a copy of the field's description, and the field's text would
    // otherwise be carried over to the button.
    buttonInfo.mDescriptor.clear();
    button->SetPaneInfo(buttonInfo);
    button->mIconID = kButtonIconID;
    button->mDisabledIconID = kButtonIconID;
    button->PutInside(this);
    mPushButton = button;
    // Creating as a view creates the two parts, the edit text first.
    cStandardControl::Create();
}

void cClock::LayOutParts() {
    // A resize that arrives before both parts exist has nothing to lay out.
    if (!mEditText || !mPushButton) return;
    const Long width = mFrameSize.width, height = mFrameSize.height;
    const cSize& edit = mEditText->GetFrameSize();
    // ResizeFrameBy takes differences, so the present size is subtracted from the wanted one. For
    // a field now 100 wide with an edit text of 66 this is 100 - 14 - 66 = 20; the button then
    // moves to 87 and its width changes by 0.
    mEditText->ResizeFrameBy(SubSat(SubSat(width, kEditTextInset), edit.width), SubSat(height, edit.height),
                             false);
    mPushButton->MoveFrameTo(cPoint(SubSat(width, kButtonWidth), 0), false);
    const cSize& button = mPushButton->GetFrameSize();
    mPushButton->ResizeFrameBy(SubSat(kButtonWidth, button.width), SubSat(height, button.height), false);
}

// The amounts passed in are ignored, because the layout is worked out afresh from mFrameSize.
void cClock::ResizeSelf(Long, Long) { LayOutParts(); }

// The meaning of the number follows the mode: the edit text's time or its date. Without an edit
// text it is 0.
Long cClock::GetControlValue() const {
    if (!mEditText) return 0;
    if (mMode == kTimeMode) return Long(mEditText->GetTime());
    return mEditText->GetDate();
}

bool cClock::SetControlValue(Long value) {
    if (!mEditText) return false;
    // The time setter takes an Int, so the value is converted; a date is passed on as Long.
    if (mMode == kTimeMode) return mEditText->SetTime(Int(value));
    return mEditText->SetDate(value);
}

void cClock::GetDescriptor(std::wstring& text) const {
    // Cleared first, so that the caller's old text does not survive when there is no edit text.
    text.clear();
    if (mEditText) mEditText->GetDescriptor(text);
}

ControlRef cClock::GetEditControlRef() const { return mEditText ? mEditText->GetControlRef() : nullptr; }

ControlRef cClock::GetButtonControlRef() const {
    return mPushButton ? mPushButton->GetControlRef() : nullptr;
}

bool cClock::OpenPopup() {
    if (!mEditText || !mPushButton) return false;
    cPoint where;
    mEditText->GetScreenFrameLocation(where);
    const cSize& size = mEditText->GetFrameSize();
    // The anchor is the edit text's frame on the screen, made 2 taller to leave a gap above the
    // popup. An edit text at (100, 50) of 66 by 21 gives 100, 50, 166, 73.
    const cRect anchor(where.x, where.y, AddSat(where.x, size.width),
                       AddSat(AddSat(where.y, size.height), 2));
    mEditText->GainFocus();
    if (mMode == kTimeMode) {
        Int minute = mEditText->GetTime();
        if (cClockPopup::Show(minute, anchor, cClockPopup::kAlignRight, cClockPopup::kBelow))
            mEditText->SetTime(minute);
    } else {
        // Show turns an empty day into today even when the user then cancels. Working on a local
        // copy keeps that out of the field, which is written only after a confirmation.
        Long day = mEditText->GetDate();
        if (cCalendarPopup::Show(day, anchor, kMMDDYY, cCalendarPopup::kAlignRight, cCalendarPopup::kBelow))
            mEditText->SetDate(day);
    }
    // Runs after a cancel as well as after a choice, so the edit text has the focus again either
    // way.
    mEditText->GainFocus();
    mEditText->SetSelection(0, -1);
    return true;
}

bool cClock::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The null test matters before Create, when both part pointers are null and a null source
    // would match them.
    const bool fromPart = source && (source == mEditText || source == mPushButton);
    switch (msg) {
    // Reported as handled, so the press goes no further.
    case kMsgLeftButtonDown:
        return true;
    case kMsgClick:
    // A click and a change of the text reach the listener as the same message; a change comes with
    // null data. Source and id are the clock's own, so the parts' ids stay hidden.
    case kMsgEditTextClick:
        return cStandardControl::HandleEvent(this, kMsgClockClick, mPaneID, data);
    case kMsgEditTextModified:
        return cStandardControl::HandleEvent(this, kMsgClockClick, mPaneID, nullptr);
    case kMsgSetup:
        return cStandardControl::HandleEvent(this, kMsgClockSetup, mPaneID, data);
    // The focus of either part counts as the focus of the whole field.
    case kMsgGainFocus:
    case kMsgEditTextGainFocus:
    case kMsgPushButtonGainFocus:
        return cStandardControl::HandleEvent(this, kMsgClockGainFocus, mPaneID, data);
    case kMsgLoseFocus:
    case kMsgEditTextLoseFocus:
    case kMsgPushButtonLoseFocus:
        return cStandardControl::HandleEvent(this, kMsgClockLoseFocus, mPaneID, data);
    case kMsgEditTextReturn:
        return cStandardControl::HandleEvent(this, kMsgClockReturn, mPaneID, data);
    case kMsgEditTextEscape:
        return cStandardControl::HandleEvent(this, kMsgClockEscape, mPaneID, data);
    case kMsgEditTextTab:
        return cStandardControl::HandleEvent(this, kMsgClockTab, mPaneID, data);
    case kMsgEditTextUpArrow:
        return cStandardControl::HandleEvent(this, kMsgClockUpArrow, mPaneID, data);
    case kMsgEditTextDownArrow:
        return cStandardControl::HandleEvent(this, kMsgClockDownArrow, mPaneID, data);
    case kMsgTooltip:
    case kMsgBalloon:
        // A tooltip question from the field or its parts is asked in the field's name; one from
        // elsewhere goes on with its own source and id.
        if (fromPart || source == this) return cStandardControl::HandleEvent(this, msg, mPaneID, data);
        break;
    // The parts' setup stops here unhandled, so they are not reported to the field's listener as
    // controls of their own.
    case kMsgEditTextSetup:
    case kMsgPushButtonSetup:
        return false;
    case kMsgPushButtonClick:
        // A click from some other button is not the clock's affair and is passed on unchanged.
        if (source == mPushButton) return OpenPopup();
        break;
    default:
        break;
    }
    return cStandardControl::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
