#include "shell/window/cMacDocumentWindow.h"

#include "core/text/cStr.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TUtilView.h"
#include "platform/layer/ZOVFormatBarController.h"

cMacDocumentWindow::cMacDocumentWindow(const Rect&, bool) {}
cMacDocumentWindow::~cMacDocumentWindow() = default;

void cMacDocumentWindow::ToolbarDeleter::operator()(TToolbar*) const {}

cMacDocumentWindow* cMacDocumentWindow::FromWindowRef(plat::Window*) { return nullptr; }
void cMacDocumentWindow::Wnd_Show() {}
bool cMacDocumentWindow::Wnd_Hide() { return true; }
void cMacDocumentWindow::setWindowTitle(const cStr&) {}
void cMacDocumentWindow::getWindowTitle(cStr& title) const { title.Str_Cpy(); }
cUtil* cMacDocumentWindow::displayedMainUtil() const { return nullptr; }
cStatBar* cMacDocumentWindow::windowStatBar() const { return nullptr; }
void cMacDocumentWindow::saveWindowPosition() {}
void cMacDocumentWindow::setDisplayedMainUtil(cUtil*) {}
plat::OSStatus cMacDocumentWindow::HandleCursorChange(plat::EventHandlerCallRef, TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
std::string cMacDocumentWindow::currentFormatBarIdentifier() const { return "Placeholder"; }
void cMacDocumentWindow::setFormatBarForUtil(cUtil*) {}
bool cMacDocumentWindow::OnBoundsChange(SBoundsChangeInfo& info, bool changing) {
    return TXWindow::OnBoundsChange(info, changing);
}
void cMacDocumentWindow::Close() {}
void cMacDocumentWindow::Activated() {}
void cMacDocumentWindow::Deactivated() {}
void cMacDocumentWindow::Moved() {}
plat::OSStatus cMacDocumentWindow::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    return TXWindow::HandleEvent(callRef, event);
}
void cMacDocumentWindow::getConsolidationUpdates(void* argument) { CommandHandler::getConsolidationUpdates(argument); }
void cMacDocumentWindow::formatBarStyles(void*) {}
TUtilView* cMacDocumentWindow::mainUtilView() const { return nullptr; }
TUtilView* cMacDocumentWindow::findUtilView(ControlID) const { return nullptr; }
plat::View* cMacDocumentWindow::formatBarView() const { return nullptr; }
plat::View* cMacDocumentWindow::restoreAllButton() const { return nullptr; }
void cMacDocumentWindow::invalidate() {}
void cMacDocumentWindow::setIsWindowModified(bool) {}
void cMacDocumentWindow::setWindowFilePath(cFileInfo*) {}
void cMacDocumentWindow::updateToolbarItemsStatus() {}
void cMacDocumentWindow::withCocoaWindow(const std::function<void(plat::Window*)>& block) {
    if (block) block(GetWindowRef());
}
bool cMacDocumentWindow::Wnd_OnScreen() const { return false; }
bool cMacDocumentWindow::Wnd_Active() const { return false; }
void cMacDocumentWindow::ActivateOrSelectWindow(bool) {}
void cMacDocumentWindow::ActivateOrSelectWindow(plat::Window*, bool) {}
void cMacDocumentWindow::createAndAttachToolbar() {}
void cMacDocumentWindow::PlaceWindow(const Rect&, bool) {}
void cMacDocumentWindow::SetRestoreAllImage(bool) {}
void cMacDocumentWindow::ApplyTitle() {}
