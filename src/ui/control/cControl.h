// The base of every dialog control: a view with a value and a kind code (cControl), and the
// control shown by one platform control, with the keyboard-focus rules of such controls
// (cStandardControl). The platform subclasses made by the view-object factory do the drawing.
#pragma once

#include "ui/pane/cView.h"

namespace VADIZ {

class cControlInfo {
public:
    virtual ~cControlInfo() = default;
};

extern const cControlInfo kNullControlInfo;
extern const cControlInfo kDefControlInfo;

class cControl : public cView {
public:
    void Read(cResourceParser& parser, const XML::CXMLObject& element) override;
    void Write(cResourceParser& parser, XML::CXMLObject& parent) const override;
    bool IsWidgetContainer() const override { return false; }
    bool IsWidgetPassThrough() const override { return false; }

    // The kind's four-character code.
    virtual ULong GetControlType() const = 0;
    virtual bool SetControlValue(Long value);
    virtual Long GetControlValue() const { return mControlValue; }

protected:
    Long mControlValue = 0;
};

class cStandardControl : public cControl {
public:
    // On/off codes of two-state controls.
    enum TwoState : Long { kValueOn = 2, kValueMixed = 4, kValueOff = 8 };

    bool ResetFocus() override;
    void GainFocusSelf() override;

    // Null until the platform subclass has made its control.
    virtual ControlRef GetControlRef() const { return mControlRef; }

    // The value in the control's own codes (2, 4, 8 for two-state controls) as the platform
    // control holds it: without a platform subclass the control keeps it itself, a platform
    // subclass stores it in its control, converting with the two-state helpers below.
    virtual bool RawSetControlValue(Long value);
    virtual Long RawGetControlValue() const { return mControlValue; }

    // What a platform control calls when the user clicks it: unless told not to, the window
    // first moves the keyboard focus here, and when the focused control refuses to let go
    // nothing is sent and the answer is false. Otherwise the click (31, or the double click
    // 32 for a count of 2 or more) goes to the window with the data.
    bool ReportClick(Long clickCount = 1, void* data = nullptr, bool moveFocus = true);

    // Two-state codes and the platform's own states (0 off, 1 on, 2 mixed): any other state
    // reads as 0, any other code as -1.
    static Long TwoStateFromPlatform(Long state);
    static Long TwoStateToPlatform(Long code);
    static bool IsTwoStateCode(Long code) {
        return code == kValueOn || code == kValueMixed || code == kValueOff;
    }
    // The click toggle: on becomes off, anything else on.
    static Long ToggledTwoState(Long code) { return code == kValueOn ? kValueOff : kValueOn; }

protected:
    ControlRef mControlRef = nullptr;
};

// The layout guides of a check box or radio button: its frame 6 points out left and right and
// 5 above and below against a widget of its own element, 7 all round otherwise; then the
// pane's alignment guides. Inner guides are the pane's.
void AddButtonGuides(const cPane& pane, const cWidget& widget, const cWidget& other, cGuides& guides,
                     bool inside);

// The two-state value of a push button, check box or radio button: only 2, 4 and 8 are
// accepted (false and no change otherwise) and any other platform value reads as 0.
bool SetTwoStateValue(cStandardControl& control, Long value);
Long GetTwoStateValue(const cStandardControl& control);

}  // namespace VADIZ
