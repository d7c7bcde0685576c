/*
 * Builds, shows and ends the two light windows. Both Create overrides share one helper, which does
 * nothing once an implementation is attached. Show first lets ShowWindowPanes ask the controller
 * and then starts the platform window, modally for the popup and modelessly for the tool window.
 * The popup's HandleEvent turns its buttons and keys into cancel, apply and OK requests, and the
 * modal run ends only when these are accepted.
 */
#include "ui/window/cPopupWindow.h"

#include "core/except/cZOVException.h"
#include "ui/except/cKeys.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

namespace {

// Shared by both light windows: the platform window of the kind, the panes and their setup.
void CreateLightWindow(cWindow& window, Long kind, const char* where) {
    if (window.GetWindowImp()) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    cWindowImp* imp =
        factory ? factory->CreateWindowImp(&window, window.GetPaneInfo(), window.GetWindowInfo()) : nullptr;
    if (!imp) throw cZOVException("mWindowImp is NULL", where, __LINE__);
    // From here the window owns the implementation, so its destructor deletes it even if a later
    // step throws.
    window.SetWindowImp(imp);
    imp->SetWindowKind(kind);
    imp->Create();
    // Named with its class: a plain Create would dispatch back to the override, find the
    // implementation set and return with no pane created.
    window.cView::Create();
    window.BroadcastPaneMessage(kMsgSetup, nullptr);
}

// Only key-down data is read as a cKeyInfo; every other message gives kNone, which matches neither
// Escape nor Return.
cKeys::KeyCode KeyOf(MessageID msg, const void* data) {
    if (msg != kMsgKeyDown || !data) return cKeys::kNone;
    return static_cast<const cKeyInfo*>(data)->mKeys.mKeyCode;
}

}  // namespace

cPopupWindow::~cPopupWindow() = default;

void cPopupWindow::Create() { CreateLightWindow(*this, cWindowImp::kPopupKind, "cPopupWindow::Create"); }

bool cPopupWindow::Show() {
    if (ShowWindowPanes()) return true;
    // Must come before ShowModal, which returns only after the popup has ended.
    if (mEnabled == kLatent) Enable();
    if (mWindowImp) mWindowImp->ShowModal(mParentWindow, false);
    return false;
}

bool cPopupWindow::Hide() { return HideWindowPanes(); }

// The controller is asked even when none is attached: then nothing handles the request and the
// popup stays open until a click outside ends it.
bool cPopupWindow::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    const cKeys::KeyCode key = KeyOf(msg, data);
    const bool button = msg == kMsgPushButtonClick;
    if ((button && id == 2) || msg == kMsgPopupCancel || key == cKeys::kEscape) {
        if (!cView::HandleEvent(source, kMsgCancelButtonClick, id, nullptr)) return false;
        if (mWindowImp) mWindowImp->EndDialog();
        return true;
    }
    if ((button && id == 1) || key == cKeys::kReturn) {
        // Apply is asked first; when it is refused, OK is not sent and the popup stays open.
        if (!cView::HandleEvent(source, kMsgApplyButtonClick, id, nullptr) ||
            !cView::HandleEvent(source, kMsgOkButtonClick, id, nullptr))
            return false;
        if (mWindowImp) mWindowImp->EndDialog();
        return true;
    }
    return cView::HandleEvent(source, msg, id, data);
}

cToolWindow::~cToolWindow() = default;

void cToolWindow::Create() { CreateLightWindow(*this, cWindowImp::kToolKind, "cToolWindow::Create"); }

bool cToolWindow::Show() {
    if (ShowWindowPanes()) return true;
    if (mEnabled == kLatent) Enable();
    if (mWindowImp) mWindowImp->ShowModeless();
    return false;
}

bool cToolWindow::Hide() { return HideWindowPanes(); }

bool cToolWindow::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // The close box of a tool window does nothing.
    if (msg == kMsgWindowCloseRequest) return true;
    return cView::HandleEvent(source, msg, id, data);
}

}  // namespace VADIZ
