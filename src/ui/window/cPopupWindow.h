// The two light windows read from layouts beside dialogs: the popup window (element "popup"), a
// borderless modal window that ends on Return, Escape, its buttons 1 (OK) and 2 (Cancel) or a
// click outside it; and the tool window (element "tool"), a modeless utility window whose close
// box does nothing. Neither centres itself, aligns its panes or adds standard buttons.
#pragma once

#include "ui/window/cWindow.h"

namespace VADIZ {

class cPopupWindow : public cWindow {
public:
    cPopupWindow() = default;
    ~cPopupWindow() override;

    static IXMLResource* CreateInstance() { return new cPopupWindow; }

    // Makes the platform window (kind 4), creates the panes and runs their setup; once.
    void Create() override;
    // Returns when the popup has ended.
    bool Show() override;
    bool Hide() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    std::string GetXMLClass() const override { return "popup"; }
    ULong GetOkButtonID() const override { return 1; }
    ULong GetCancelButtonID() const override { return 2; }
};

class cToolWindow : public cWindow {
public:
    cToolWindow() = default;
    ~cToolWindow() override;

    static IXMLResource* CreateInstance() { return new cToolWindow; }

    // Makes the platform window (kind 2), creates the panes and runs their setup; once.
    void Create() override;
    // Shows the window and returns at once.
    bool Show() override;
    bool Hide() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    std::string GetXMLClass() const override { return "tool"; }
};

}  // namespace VADIZ
