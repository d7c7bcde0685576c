// A number field with little arrows to its right (element "spinbox"): the arrows, and the up
// and down arrow keys typed in the field, step the number by a fixed amount between the
// format's minimum and maximum, wrapping round when asked. The spin box keeps the layout's
// number rules and font and hands copies to its two parts when it makes them.
#pragma once

#include "ui/check/cFormatChecker.h"
#include "ui/control/cControl.h"
#include "ui/control/cFontFormat.h"

namespace VADIZ {

class cEditText;
class cUpDown;

class cSpinBox : public cStandardControl {
public:
    // Made through the view-object factory's CreateSpinBoxControl, which makes this class.
    static IXMLResource* CreateInstance();

    std::string GetXMLClass() const override { return "spinbox"; }
    ULong GetControlType() const override { return FOUR_CC("spin"); }
    Long GetControlCrossHeight() const override { return 17; }
    Long GetControlWinHeight() const override { return 19; }
    Long GetControlMacHeight() const override { return 13; }
    // The format, the font format, "step" and "wrap".
    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    // Makes the number field (id times 1000) and the arrows (id times 2000) inside, through the
    // view-object factory; throws "mEditText is NULL" or "mUpDown is NULL" when it makes none.
    // A part whose product leaves 32 bits, or is already another pane's id, takes the spin
    // box's own id instead, so that it is never found for another pane.
    void Create() override;
    // The field's platform control; null before creation.
    ControlRef GetControlRef() const override;

    // The field's number; 0, false or nothing before creation.
    Long GetControlValue() const override;
    bool SetControlValue(Long value) override;
    Long GetInteger() const;
    bool SetInteger(Long value);
    Double GetFloat() const;
    bool SetFloat(Double value);
    using cPane::GetDescriptor;
    void GetDescriptor(std::wstring& text) const override;
    void SetAmbiguous();
    // These change the spin box's rules and, once it exists, the field's.
    void SetNumberType(cFormatChecker::NumberType type);
    void SetMax(double max);
    void SetMin(double min);
    // One step up or down.
    void ChangeValue(bool up);

    // The parts' messages become the spin box's own (154 to 158); an arrow or arrow key steps
    // the number and reports it as a click, or a modification when no one takes the click.
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    cEditText* GetEditText() const { return mEditText; }
    cUpDown* GetUpDown() const { return mUpDown; }
    cFormatChecker& GetFormatChecker() { return mFormatChecker; }
    const cFontFormat& GetFontFormat() const { return mFontFormat; }
    double GetStep() const { return mStep; }
    void SetStep(double step) { mStep = step; }
    bool GetWrap() const { return mWrap; }
    void SetWrap(bool wrap) { mWrap = wrap; }

private:
    bool Stepped(bool up, void* data);
    ULong PartID(ULong factor);

    cEditText* mEditText = nullptr;
    cUpDown* mUpDown = nullptr;
    double mStep = 1.0;
    bool mWrap = false;
    cFormatChecker mFormatChecker;
    cFontFormat mFontFormat;
};

}  // namespace VADIZ
