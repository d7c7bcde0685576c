// A window implementation for tests: no display; it records every platform call and answers
// from fields the test sets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/window/cWindowImp.h"

class FakeWindowImp : public VADIZ::cWindowImp {
public:
    FakeWindowImp(VADIZ::cWindow* owner, const VADIZ::cPaneInfo& paneInfo,
                  const VADIZ::cWindowInfo& windowInfo);
    ~FakeWindowImp() override;

    // Every call, in order, as "Create", "ShowModal 1", "Move 200,322", "Resize 400,300",
    // "SetWindowTitle Find", "ClearFocus", "SetFocus", "Invalidate", ...
    std::vector<std::string> calls;
    // Calls of one name so far.
    size_t Count(const std::string& call) const;

    // The screen area to centre on.
    VADIZ::cSize parentSize{1024, 768};
    VADIZ::cPoint parentLocation{0, 0};
    // Where the window is; Move sets it.
    VADIZ::cPoint windowLocation{0, 0};
    VADIZ::cPoint mouse{0, 0};
    bool stillDown = false;
    // The control with the focus; SetFocus refuses when refuseFocus is set, or the control is
    // the one that cannot take it.
    VADIZ::ControlRef focus = nullptr;
    bool refuseFocus = false;
    VADIZ::ControlRef unfocusable = nullptr;
    // Runs inside ClearFocus, as the control that loses the focus would.
    std::function<void()> onClearFocus;
    // Runs once the focus is cleared: a control that took it back at once.
    std::function<void()> afterClearFocus;
    // Runs inside ShowModal, as the user would while the loop runs.
    std::function<void()> onShowModal;
    bool failCreate = false;
    bool modalRunning = false;
    bool ended = false;
    // Set, when the implementation is destroyed, on the flag the test points it at.
    bool* destroyed = nullptr;

    void Create() override;
    void ShowModal(VADIZ::cWindow* parent, bool standardLoop) override;
    void ShowModeless() override;
    void EndDialog() override;
    void Close() override;
    bool StillDown() override;
    VADIZ::cPoint GetMouse() override;
    void Activate() override;
    void Deactivate() override;
    void Enable() override;
    void Disable() override;
    void Show() override;
    void Hide() override;
    void Refresh() override;
    void Update() override;
    void Invalidate() override;
    void Invalidate(const VADIZ::cRect& rect) override;
    void Move(const VADIZ::cPoint& location) override;
    void Resize(const VADIZ::cSize& size) override;
    VADIZ::ControlRef GetFocus() override;
    bool SetFocus(VADIZ::ControlRef control) override;
    void ClearFocus() override;
    VADIZ::GrafPtr GetSysPort() override;
    void GetWindowLocation(VADIZ::cPoint& location) override;
    void GetParentSize(VADIZ::cSize& size) override;
    void GetParentLocation(VADIZ::cPoint& location) override;
    bool SetWindowTitle(const std::wstring& title) override;
};
