// Stand-ins for the platform side of the dialog controls: a view-object factory that makes
// recording subclasses of the framework controls, each with a platform control of its own once
// created, and a window with a recording implementation. A two-state stand-in keeps the
// platform's own states (0 off, 1 on, 2 mixed) and changes them only when the framework says.
#pragma once

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "support/FakeViewObjectFactory.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cRadioButton.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cSystemGroupBox.h"
#include "ui/control/cTab.h"
#include "ui/window/cWindow.h"

namespace uitest {

// Platform hooks of every stand-in, as "<id> <hook>".
extern std::vector<std::string>* gPlatformLog;

template <class Base>
class RecordingControl : public Base {
public:
    void Create() override {
        Note("Create");
        // The platform control is the stand-in itself, a distinct non-null reference.
        if (!this->mControlRef) this->mControlRef = reinterpret_cast<VADIZ::ControlRef>(this);
        Base::Create();
    }
    void ShowSelf() override { Note("ShowSelf"); }
    void HideSelf() override { Note("HideSelf"); }
    using Base::SetDescriptor;
    bool SetDescriptor(const std::wstring& text) override {
        Note("SetDescriptor " + std::string(text.begin(), text.end()));
        return Base::SetDescriptor(text);
    }
    bool RawSetControlValue(Long value) override {
        Note("RawSetControlValue " + std::to_string(value));
        return Base::RawSetControlValue(value);
    }

protected:
    void Note(const std::string& what) {
        if (gPlatformLog) gPlatformLog->push_back(std::to_string(this->GetPaneID()) + " " + what);
    }
};

template <class Base>
class TwoStateControl : public RecordingControl<Base> {
public:
    bool RawSetControlValue(Long value) override {
        this->Note("RawSetControlValue " + std::to_string(value));
        platformState = VADIZ::cStandardControl::TwoStateToPlatform(value);
        return true;
    }
    Long RawGetControlValue() const override {
        return VADIZ::cStandardControl::TwoStateFromPlatform(platformState);
    }

    Long platformState = 0;
};

class RecordingCustomControl : public RecordingControl<VADIZ::cCustomControl> {
public:
    void DrawFrame(VADIZ::cDrawInfo&) override { Note("DrawFrame"); }
};

// Installed for the life of the object, as the fake factory is.
class RecordingFactory : public FakeViewObjectFactory {
public:
    VADIZ::cSystemGroupBox* CreateSystemGroupBoxControl() const override;
    VADIZ::cCheckBox* CreateCheckBoxControl() const override;
    VADIZ::cCustomControl* CreateCustomControl() const override;
    VADIZ::cPushButton* CreatePushButtonControl() const override;
    VADIZ::cRadioButton* CreateRadioButtonControl() const override;
    VADIZ::cSeparator* CreateSeperatorControl() const override;
    VADIZ::cStaticText* CreateStaticTextControl() const override;
    VADIZ::cTab* CreateTabControl() const override;
};

// A created window of the fake implementation whose controller records every message as
// "w:<msg>:<id>"; `focusHolder` stands for an edit field that holds the focus and, while
// `refuse` is set, will not let it go.
struct ControlWindow {
    ControlWindow();
    ~ControlWindow();
    // Reads the layout's controls into the window and creates it.
    void Load(const std::string& controls);
    template <class T>
    T* Find(ULong id) {
        return dynamic_cast<T*>(window.FindPaneByID(id));
    }
    // The messages of one number.
    std::vector<std::string> Sent(int msg) const;
    void HoldFocus(bool refuse);

    std::vector<std::string> log;
    std::vector<std::string> platform;
    VADIZ::cWindow window;
    FakeWindowImp* imp = nullptr;
    RecordingHelper* helper = nullptr;
    bool refuse = false;
    VADIZ::ControlRef focusHolder;
};

}  // namespace uitest
