/*
 * Keeps the root of a pane tree in step with its platform window. Calls to the implementation are
 * guarded against null, so a window can be read, sized and filled with panes before a real window
 * exists. Showing and hiding move the window between latent and on, with controller messages
 * before and after. Pane events enter through ProcessEvent, which settles the target pane before
 * passing them on. Focus moves by clearing the platform focus and then reading a flag that the
 * control losing it may have cleared.
 */
#include "ui/window/cWindow.h"

#include "core/xml/CXMLObject.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

const cWindowInfo kNullWindowInfo;

// Shared by the whole process: windows with the same position key share one remembered place.
std::map<ULong, cPoint> cWindow::s_windowPositionTable;

cWindow::cWindow() = default;

cWindow::~cWindow() {
    // The panes go first, while the implementation they may talk to still exists.
    DeleteAllSubPanes();
    delete mWindowImp;
    mWindowImp = nullptr;
    // Set to null afterwards, so that base destructors, which run next, find no deleted helper.
    delete mPaneHelper;
    mPaneHelper = nullptr;
}

void cWindow::Read(cResourceParser& parser, const XML::CXMLObject& element) {
    ReadPaneInfo(parser, element);
    ReadAttributes(parser, element);
    ReadChildren(parser, element);
}

void cWindow::Write(cResourceParser& parser, XML::CXMLObject& parent) const {
    XML::CXMLObject* element = XML::CXMLGenericObject::CreateInstance(GetXMLClass());
    // The virtual GetXMLClass names the element, so a popup is written as "popup" and a dialog as
    // "dialog".
    parent.AddEmbeddedChild(element);
    WritePaneInfo(parser, *element);
    WriteAttributes(parser, *element);
    WriteChildren(parser, *element);
}

void cWindow::ReadAttributes(cResourceParser&, const XML::CXMLObject& element) {
    if (const XML::CXMLObject* modal = element.FindEmbeddedChild(std::string("modal"), false)) {
        bool value = mModal;
        if (modal->GetAttribute("value", value)) mModal = value;
    }
}

void cWindow::WriteAttributes(cResourceParser&, XML::CXMLObject& element) const {
    // Only the non-default value is written: a layout without a "modal" element leaves mModal at
    // true when read back.
    if (mModal) return;
    XML::CXMLObject* modal = XML::CXMLGenericObject::CreateInstance(std::string("modal"));
    modal->SetAttribute("value", false);
    element.AddEmbeddedChild(modal);
}

void cWindow::ResizeFrameBy(Long dw, Long dh, bool refresh) {
    cView::ResizeFrameBy(dw, dh, refresh);
    // The implementation gets the resulting size, not the change, so the view must be resized
    // first.
    if (mWindowImp) mWindowImp->Resize(mFrameSize);
}

void cWindow::GetOSEmbedderFrameLocation(cPoint& p) const { p = kNullPoint; }

cWindow* cWindow::GetContainingWindow() const { return const_cast<cWindow*>(this); }
cPane* cWindow::GetContainingPane() const { return const_cast<cWindow*>(this); }

ControlRef cWindow::GetRef() { return reinterpret_cast<ControlRef>(GetWindowRef()); }

void cWindow::Enable() {
    // A latent window turns itself on and lets its sub-panes follow through SuperEnable; other
    // states are left to the view.
    if (mEnabled == kLatent) {
        mEnabled = kOn;
        EnableSelf();
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperEnable();
        return;
    }
    cView::Enable();
}

void cWindow::Activate() {
    // A latent window is activated here only while it is visible; otherwise the view's own rule
    // applies.
    if (mActive == kLatent && mVisible == kOn) {
        mActive = kOn;
        ActivateSelf();
        for (cPane* pane : mSubPanes)
            if (pane) pane->SuperActivate();
        return;
    }
    cView::Activate();
}

void cWindow::Refresh(bool invalidate) {
    if (!mWindowImp) return;
    if (invalidate) Invalidate();
    mWindowImp->Refresh();
}

bool cWindow::ResetFocus() {
    if (cView::ResetFocus()) return true;
    if (mWindowImp) mWindowImp->ClearFocus();
    return false;
}

GrafPtr cWindow::GetSysPort() const { return mWindowImp ? mWindowImp->GetSysPort() : nullptr; }
WindowRef cWindow::GetWindowRef() const { return mWindowImp ? mWindowImp->GetPlatformWindow() : nullptr; }
ControlRef cWindow::GetRootControlRef() const {
    return mWindowImp ? mWindowImp->GetRootControlRef() : nullptr;
}

cPane* cWindow::FindDeepSubPaneContaining(Long x, Long y) const {
    if (cPane* pane = cView::FindDeepSubPaneContaining(x, y)) return pane;
    // The window is the fallback, so a point on its bare background still finds a target; outside
    // the frame or while not visible the result is null.
    return mVisible == kOn && PointIsInFrame(x, y) ? const_cast<cWindow*>(this) : nullptr;
}

cPane* cWindow::FindSubPaneHitBy(Long x, Long y) const {
    if (cPane* pane = cView::FindSubPaneHitBy(x, y)) return pane;
    return IsHitBy(x, y) ? const_cast<cWindow*>(this) : nullptr;
}

bool cWindow::SetDescriptor(const std::wstring& text) {
    // The text is kept even without an implementation; false then means only that no title was
    // set.
    mDescriptor = text;
    return mWindowImp ? mWindowImp->SetWindowTitle(text) : false;
}

void cWindow::PostCreate() {
    cView::PostCreate();
    if (mWindowImp) mWindowImp->PostCreate();
}

void cWindow::EnableSelf() {
    if (mWindowImp) mWindowImp->Enable();
}
void cWindow::DisableSelf() {
    if (mWindowImp) mWindowImp->Disable();
}
void cWindow::ShowSelf() {
    if (mWindowImp) mWindowImp->Show();
}
void cWindow::HideSelf() {
    if (mWindowImp) mWindowImp->Hide();
}
void cWindow::InvalidateSelf() {
    if (mWindowImp) mWindowImp->Invalidate();
}

bool cWindow::StillDown() { return mWindowImp ? mWindowImp->StillDown() : false; }
cPoint cWindow::GetMouse() { return mWindowImp ? mWindowImp->GetMouse() : kNullPoint; }
void cWindow::InvalidateRect(const cRect& rect) {
    if (mWindowImp) mWindowImp->Invalidate(rect);
}

bool cWindow::ProcessEvent(cPane* source, MessageID msg, ULong id, void* data) {
    cPane* target = source;
    // Only these three messages have their data read as a point. The id is replaced along with the
    // target so that the two agree; when no pane is hit, both stay as the sender gave them.
    if ((msg == kMsgLeftButtonDown || msg == kMsgLeftButtonUp || msg == kMsgContextClick) && data) {
        const cPoint& p = *static_cast<const cPoint*>(data);
        if (cPane* hit = FindDeepSubPaneContaining(p.x, p.y)) {
            target = hit;
            id = hit->GetPaneID();
        }
    }
    return cEventTarget::ProcessEvent(target, msg, id, data);
}

cWindowInfo cWindow::GetWindowInfo() const { return cWindowInfo(mParentWindow, mLocation); }

void cWindow::SetWindowInfo(const cWindowInfo& info) {
    mParentWindow = info.mParent;
    mLocation = info.mLocation;
    mWindowImp = nullptr;
}

bool cWindow::SendPaneMessage(cPane* source, MessageID msg, ULong id, void* data) {
    return ProcessEvent(source, msg, id, data);
}

void cWindow::Close() {
    if (mWindowImp) mWindowImp->Close();
}

void cWindow::CenterWindow(bool horizontally, bool vertically) {
    if (!horizontally && !vertically) return;
    if (!mWindowImp) return;
    cSize area;
    cPoint origin;
    mWindowImp->GetParentSize(area);
    mWindowImp->GetParentLocation(origin);
    // Starts from the stored location, so an axis that was not asked for keeps its coordinate.
    cPoint location = mLocation;
    // With an area 1920 wide at origin 0 and a frame of 400, x is 760. A frame of 1000 in an area
    // of 800 gives -100, so it sticks out equally on both sides.
    if (horizontally) location.x = AddSat(origin.x, SubSat(area.width, mFrameSize.width) / 2);
    if (vertically) location.y = AddSat(origin.y, SubSat(area.height, mFrameSize.height) / 2);
    mWindowImp->Move(location);
    mLocation = location;
}

void cWindow::SaveWindowPosition() {
    if (mPositionKey == 0 || !mWindowImp) return;
    cPoint location;
    mWindowImp->GetWindowLocation(location);
    // A null location is not recorded, so a place remembered earlier survives.
    if (location == kNullPoint) return;
    s_windowPositionTable[mPositionKey] = location;
}

void cWindow::RestoreWindowPosition() {
    if (mPositionKey == 0 || !mWindowImp) return;
    auto it = s_windowPositionTable.find(mPositionKey);
    // Only the platform window moves; unlike CenterWindow, this leaves mLocation as it was.
    if (it != s_windowPositionTable.end()) mWindowImp->Move(it->second);
}

bool cWindow::EnterFocus() {
    if (!mWindowImp) return true;
    // Set before the focus is cleared, because the control losing it may call
    // SetAllowFocusChange(false) during ClearFocus.
    mAllowFocusChange = true;
    mWindowImp->ClearFocus();
    return mAllowFocusChange;
}

bool cWindow::EnterFocusWithRestore(ControlRef control) {
    if (!mWindowImp) return true;
    ControlRef previous = mWindowImp->GetFocus();
    // Nothing is cleared when the control already has the focus, so its input is not put to the
    // test.
    if (control && previous == control) return true;
    mAllowFocusChange = true;
    mWindowImp->ClearFocus();
    // Copied because the SetFocus calls below may change the flag again; the answer is put back at
    // the end.
    const bool allowed = mAllowFocusChange;
    // The platform has let the old control go whether or not it agreed: a refusing control, or
    // a control that cannot take the focus, gives it back to the one that had it.
    if (allowed && mWindowImp->SetFocus(control)) return true;
    if (previous && mWindowImp->GetFocus() != previous) mWindowImp->SetFocus(previous);
    mAllowFocusChange = allowed;
    // True means the old control agreed to let go, not that the new one has the focus: it is also
    // returned when SetFocus failed.
    return allowed;
}

bool cWindow::ShowWindowPanes() {
    // False means "not stopped", which is also the answer for a window that is not latent.
    if (mVisible != kLatent) return false;
    if (HandleEvent(this, kMsgWindowPreShow, mPaneID, nullptr)) return true;
    mVisible = kOn;
    for (cPane* pane : mSubPanes)
        if (pane) pane->SuperShow();
    // Callers start the platform window after this function returns, so post-show arrives before
    // the popup's modal run begins.
    HandleEvent(this, kMsgWindowPostShow, mPaneID, nullptr);
    return false;
}

bool cWindow::HideWindowPanes() {
    // Asked before anything changes, so a stopped hide leaves the window and its panes as they
    // were.
    if (HandleEvent(this, kMsgWindowPreHide, mPaneID, nullptr)) return true;
    if (mWindowImp) mWindowImp->Hide();
    for (cPane* pane : mSubPanes)
        if (pane) pane->SuperHide();
    if (mVisible == kOn) mVisible = kLatent;
    HandleEvent(this, kMsgWindowPostHide, mPaneID, nullptr);
    return false;
}

void cWindow::SetWindowImp(cWindowImp* imp) {
    // Without this test, setting the same implementation again would delete it and keep a dangling
    // pointer.
    if (imp == mWindowImp) return;
    delete mWindowImp;
    mWindowImp = imp;
}

}  // namespace VADIZ
