#include "RecordingControls.h"

#include "UITestSupport.h"

namespace uitest {

std::vector<std::string>* gPlatformLog = nullptr;

VADIZ::cSystemGroupBox* RecordingFactory::CreateSystemGroupBoxControl() const {
    requests.push_back("CreateSystemGroupBoxControl");
    return new RecordingControl<VADIZ::cSystemGroupBox>;
}
VADIZ::cCheckBox* RecordingFactory::CreateCheckBoxControl() const {
    requests.push_back("CreateCheckBoxControl");
    return new TwoStateControl<VADIZ::cCheckBox>;
}
VADIZ::cCustomControl* RecordingFactory::CreateCustomControl() const {
    requests.push_back("CreateCustomControl");
    return new RecordingCustomControl;
}
VADIZ::cPushButton* RecordingFactory::CreatePushButtonControl() const {
    requests.push_back("CreatePushButtonControl");
    return new TwoStateControl<VADIZ::cPushButton>;
}
VADIZ::cRadioButton* RecordingFactory::CreateRadioButtonControl() const {
    requests.push_back("CreateRadioButtonControl");
    return new TwoStateControl<VADIZ::cRadioButton>;
}
VADIZ::cSeparator* RecordingFactory::CreateSeperatorControl() const {
    requests.push_back("CreateSeperatorControl");
    return new RecordingControl<VADIZ::cSeparator>;
}
VADIZ::cStaticText* RecordingFactory::CreateStaticTextControl() const {
    requests.push_back("CreateStaticTextControl");
    return new RecordingControl<VADIZ::cStaticText>;
}
VADIZ::cTab* RecordingFactory::CreateTabControl() const {
    requests.push_back("CreateTabControl");
    return new RecordingControl<VADIZ::cTab>;
}

// The field's own address serves as a distinct non-null reference; it is only compared, never
// followed.
ControlWindow::ControlWindow() : focusHolder(reinterpret_cast<VADIZ::ControlRef>(&focusHolder)) {
    gPlatformLog = &platform;
    window.SetPaneInfo(VADIZ::cPaneInfo(1, {0, 0}, {400, 300}, std::wstring(), true, true));
    helper = new RecordingHelper(&log, "w");
    window.AttachPaneHelper(helper);
    // Takes the window's pane info, so SetPaneInfo has to come first.
    imp = new FakeWindowImp(&window, window.GetPaneInfo(), VADIZ::kNullWindowInfo);
    window.SetWindowImp(imp);
    // The field that holds the focus checks its input as it loses it.
    imp->onClearFocus = [this] {
        if (refuse && imp->focus == focusHolder) window.SetAllowFocusChange(false);
    };
}

ControlWindow::~ControlWindow() { gPlatformLog = nullptr; }

// The window has pane id 1 and the view id 2, so the controls need other ids.
void ControlWindow::Load(const std::string& controls) {
    auto view =
        ParseAs<VADIZ::cView>(Layout("<view><paneinfo id=\"2\"><framesize width=\"400\" height=\"300\"/>"
                                     "</paneinfo>" +
                                     controls + "</view>"));
    // The view goes into the window's pane tree and is released from the pointer. If parsing
    // fails, the window is created empty and Find returns null.
    if (view) view.release()->PutInside(&window);
    window.Create();
    window.Enable();
    window.SuperShow();
    window.BroadcastPaneMessage(VADIZ::kMsgSetup, nullptr);
    log.clear();
    platform.clear();
}

std::vector<std::string> ControlWindow::Sent(int msg) const {
    std::vector<std::string> sent;
    // The closing colon keeps a short number from matching a longer one: "w:15:" is no prefix of
    // "w:154:12".
    const std::string prefix = "w:" + std::to_string(msg) + ":";
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0) sent.push_back(line);
    return sent;
}

void ControlWindow::HoldFocus(bool refuseToLetGo) {
    imp->focus = focusHolder;
    refuse = refuseToLetGo;
}

}  // namespace uitest
