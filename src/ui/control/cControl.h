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
    bool ResetFocus() override;
    void GainFocusSelf() override;

    // Null until the platform subclass has made its control.
    virtual ControlRef GetControlRef() const { return mControlRef; }

protected:
    ControlRef mControlRef = nullptr;
};

}  // namespace VADIZ
