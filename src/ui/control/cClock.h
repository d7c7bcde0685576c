// The date/time field of dialogs (element "datetime"): an edit text that holds one date or one
// time of day, with a narrow button at its right that opens the calendar or the clock popup. The
// field draws nothing itself; it makes its two parts and turns their messages into its own.
#pragma once

#include "ui/control/cControl.h"

namespace VADIZ {

class cEditText;
class cPushButton;

class cClock : public cStandardControl {
public:
    enum Mode : Long { kDateMode = 0, kTimeMode = 1 };
    // Month, day and two-digit year; the same with four digits; month and two- or four-digit year.
    enum DateFormat : Long { kMMDDYY = 1, kMMDDYYYY = 2, kMMYY = 3, kMMYYYY = 4 };
    enum TimeFormat : Long { kHHMM = 1, kHHMMSS = 2 };
    // The icon of the button that opens the popup.
    static constexpr Long kButtonIconID = 1910;

    cClock() = default;
    cClock(const cClock&) = delete;
    cClock& operator=(const cClock&) = delete;

    // Made through the view-object factory's CreateClockControl.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "datetime"; }
    ULong GetControlType() const override { return FOUR_CC("date"); }
    Long GetControlCrossHeight() const override { return 17; }
    Long GetControlWinHeight() const override { return 19; }
    Long GetControlMacHeight() const override { return 13; }
    // "mode", "display", "allowempty" (or "allownull"), "thin", "wantenter", "wantescape", "wanttab".
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Makes the edit text (id times 1000) and the button (id times 2000) when neither exists;
    // throws "mEditText is NULL" or "mPushButton is NULL" when the factory makes none.
    void Create() override;
    void ResizeSelf(Long dw, Long dh) override;

    // Time mode: the minute of the day; date mode: the day number; 0 without an edit text.
    Long GetControlValue() const override;
    bool SetControlValue(Long value) override;
    using cPane::GetDescriptor;
    void GetDescriptor(std::wstring& text) const override;
    // The edit text's platform control.
    ControlRef GetControlRef() const override { return GetEditControlRef(); }
    ControlRef GetEditControlRef() const;
    ControlRef GetButtonControlRef() const;

    // The parts' messages become the field's own (59 to 67); the button opens the popup.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    cEditText* GetEditText() const { return mEditText; }
    cPushButton* GetPushButton() const { return mPushButton; }

    Long mMode = kDateMode;
    Long mDateFormat = kMMDDYY;
    Long mTimeFormat = kHHMM;
    bool mAllowEmpty = false;
    bool mThin = false;
    bool mWantEnter = false;
    bool mWantEscape = false;
    bool mWantTab = false;
    // Set by the platform list view on the field it lays over a cell; no layout attribute.
    bool mPlatform = false;

private:
    // Picks the value with the popup of the mode and writes a confirmed one into the edit text.
    bool OpenPopup();
    void LayOutParts();

    cEditText* mEditText = nullptr;
    cPushButton* mPushButton = nullptr;
};

}  // namespace VADIZ
