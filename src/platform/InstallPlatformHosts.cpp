/*
 * Connects the host slots of the lower libraries to the desktop. One shared object implements
 * eight host interfaces and mostly forwards each call to the current backend; other slots get
 * shared objects of their own. Installation fills the slots and registers the view classes, and
 * the GTK build also supplies a backend maker. Printing is a separate, later step because it
 * depends on which backend is running. Uninstalling empties a slot only if it still holds what was
 * installed here.
 */
#include "platform/InstallPlatformHosts.h"

#include <cstring>

#include <sstream>
#include <string>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/clip/UScrap.h"
#include "core/color/cZOVColor.h"
#include "core/platform/PlatformHosts.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"
#include "platform/layer/BundleSpace.h"
#include "platform/layer/ChoicePopupHost.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/NibViews.h"
#include "platform/layer/ScrollBarControlHost.h"
#include "platform/layer/TRezuzuveView.h"
#include "platform/layer/TSimpleView.h"
#include "platform/layer/TUtilView.h"
#include "platform/layer/TrackPanelController.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "platform/layer/cMacViewObjectFactory.h"
#include "storage/pkg/IFileDialogHost.h"
#include "viewengine/host/IRezuzuveWindowHost.h"

#include "platform/core/DesktopServices.h"
#ifdef VANTREL_HAVE_GTK
#include "platform/gtk/GtkBackend.h"
#include "platform/gtk/GtkDesktopServices.h"
#endif

namespace {

using namespace plat;

// Each host asks the backend in use when it is called.
class PlatformHosts : public IScreenHost,
                      public ICursorHost,
                      public IInputHost,
                      public IWindowHost,
                      public IPasteboardHost,
                      public IColorPickerHost,
                      public IFileDialogHost,
                      public IBeepHost {
public:
    void Beep() override { CurrentBackend().Beep(); }
    std::vector<ScreenDevice> Screens() override { return CurrentBackend().Screens(); }

    // Requests to show or hide the pointer have no effect here.
    void ShowCursor(bool) override {}
    void SetArrowCursor() override { CurrentBackend().SetCursor(0); }
    // Reports success whatever the code, since the result does not depend on what the backend did
    // with it.
    bool SetThemeCursor(Int code) override {
        CurrentBackend().SetCursor(code);
        return true;
    }
    // The cursor pictures are resources of type 'CU' by code, their hot spots in list 'CH' 128.
    bool SetResourceCursor(Int id) override {
        // Without an application or its resources the answer is false and the cursor in use is
        // left alone.
        IAppResources* res = wUApp ? wUApp->UApp_Resources() : nullptr;
        // Two characters make one type number, the first in the high byte: 'CU' is 0x4355 and 'CH'
        // is 0x4348.
        constexpr Int kCursorType = Int(('C' << 8) | 'U'), kHotSpotType = Int(('C' << 8) | 'H');
        if (!res || !res->FindResource(kCursorType, id)) return false;
        // The hot spot stays at the top left corner, 0,0, when the list is missing or has no line
        // for this id.
        Int hx = 0, hy = 0;
        if (char* list = res->GetResource(kHotSpotType, 128)) {
            // The string takes its length from the resource size, so the data needs no closing
            // null, and being a copy it lets the resource be freed before parsing starts.
            std::istringstream in(std::string(list, size_t(res->SizeResource(list))));
            res->FreeResource(list);
            for (std::string line; std::getline(in, line);) {
                std::istringstream fields(line);
                Int code = 0, x = 0, y = 0;
                // Blank lines, lines starting with # and lines without three leading numbers are
                // skipped. For id 130 the line "130 8 4" gives hot spot 8,4. The search does not
                // stop at a match, so the last line for an id wins.
                if (line.empty() || line[0] == '#' || !(fields >> code >> x >> y)) continue;
                if (code == id) hx = x, hy = y;
            }
        }
        char* png = res->GetResource(kCursorType, id);
        if (!png) return false;
        // The result is kept in a variable because the picture must be freed after the backend has
        // used it and before returning.
        const bool shown = CurrentBackend().SetImageCursor(id, png, res->SizeResource(png), hx, hy);
        res->FreeResource(png);
        return shown;
    }

    KeyModifiers CurrentEventModifiers() override {
        // The mask is read once, so all five flags describe the same moment. A mask of 0x300 means
        // command and shift together, 0x900 command and option.
        const ULong m = CurrentModifiers();
        KeyModifiers k;
        k.command = m & 0x100;
        k.shift = m & 0x200;
        k.capsLock = m & 0x400;
        k.option = m & 0x800;
        k.control = m & 0x1000;
        return k;
    }
    bool IsKeyDown(Int code) override { return CurrentBackend().IsKeyDown(code); }
    void MouseGlobal(Double* h, Double* v) override {
        // One reading supplies both coordinates, and a caller who wants only one may pass null for
        // the other.
        const HIPoint p = MouseLocation();
        if (h) *h = p.x;
        if (v) *v = p.y;
    }

    WindowModality FrontWindowModality() override {
        // The order decides the answer: an application-modal window outranks whatever window is
        // active, and the null test must come before the sheet tests. A window counts as
        // window-modal both when it carries a sheet and when it is itself the sheet.
        if (ModalWindow()) return WindowModality::kApplicationModal;
        Window* w = ActiveNonFloatingWindow();
        if (!w) return WindowModality::kNoWindow;
        if (w->ActiveSheet() || w->SheetParent()) return WindowModality::kWindowModal;
        return WindowModality::kModeless;
    }

    IPasteboard* SystemPasteboard() override { return CurrentBackend().Clipboard(); }

    bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) override {
        return CurrentBackend().PickColor(initial, prompt, chosen);
    }

    bool FileDialog_GetFile(const rFileDialogOptions& o, IFileDialogFilter* f, std::string& path) override {
        return CurrentBackend().GetFile(o, f, path);
    }
    bool FileDialog_PutFile(const rFileDialogOptions& o, std::string& path) override {
        return CurrentBackend().PutFile(o, path);
    }
    bool FileDialog_ChooseFolder(const rFileDialogOptions& o, std::string& path) override {
        return CurrentBackend().ChooseFolder(o, path);
    }
    void FileDialog_BounceAppIcon() override {
        // The icon bounces only while another process is in front.
        if (!IsFrontProcess()) BounceAppIcon();
    }
};

PlatformHosts& Hosts() {
    // Made on first use and never deleted, so the pointers left in the host slots stay valid even
    // during static destruction at exit.
    static PlatformHosts* hosts = new PlatformHosts;
    return *hosts;
}

}  // namespace

void InstallPlatformHosts() {
    PlatformHosts& h = Hosts();
    VADIZ::ViewObjectFactoryHost_Set(&VADIZ::cMacViewObjectFactory::Shared());
    ScreenHost_Set(&h);
    CursorHost_Set(&h);
    InputHost_Set(&h);
    BeepHost_Set(&h);
    WindowHost_Set(&h);
    PasteboardHost_Set(&h);
    ColorPickerHost_Set(&h);
    FileDialogHost_Set(&h);
    ChoicePopupHost_Set(&ChoicePopupHost::Shared());
    ScrollBarControlHost_Set(&ScrollBarControlHost::Shared());
    // The drawn controls of the interface descriptions, and the delegate that takes the font and
    // colour panels' choices.
    RegisterNibViewKinds();
    VRLApplicationDelegate::Shared();
    // The editors' host views, their overlays and the hover boxes are made by class identifier.
    TUtilView::RegisterClass();
    TSimpleView::RegisterClass();
    TRezuzuveView::RegisterClass();
    RezuzuveWindowHost_Set(&TRezuzuveView::WindowHost());
    ContextMenuHost_Set(&ContextMenuHost::Shared());
    // The same shared object fills both the context menu slot and the mouse tracking slot, so
    // uninstalling has to empty each of them.
    MouseTrackingHost_Set(&ContextMenuHost::Shared());
    TrackPanelHost_Set(&ZOV::TrackPanelHost::Shared());
#ifdef VANTREL_HAVE_GTK
    // Passes the function itself without calling it, so this line makes no backend.
    SetDesktopBackendMaker(&MakeGtkBackend);
    plat::DesktopServices_Set(&plat::GtkDesktopServices::Shared());
#endif
}

void InstallDesktopPrinting() {
#ifdef VANTREL_HAVE_GTK
    // The test for a backend comes first, so the name is read only when there is one. In a build
    // without GTK the whole function does nothing.
    if (plat::HasBackend() && std::strcmp(plat::CurrentBackend().Name(), "gtk") == 0)
        plat::InstallGtkBackendPrinting();
#endif
}

// A slot that someone else has filled since installation keeps its host, because each one is
// compared with the object installed here before it is set to null. The registered view classes,
// view kinds and backend maker are not undone.
void UninstallPlatformHosts() {
    PlatformHosts& h = Hosts();
    if (VADIZ::ViewObjectFactoryHost_Get() == &VADIZ::cMacViewObjectFactory::Shared())
        VADIZ::ViewObjectFactoryHost_Set(nullptr);
    if (ScreenHost_Get() == &h) ScreenHost_Set(nullptr);
    if (CursorHost_Get() == &h) CursorHost_Set(nullptr);
    if (InputHost_Get() == &h) InputHost_Set(nullptr);
    if (BeepHost_Get() == &h) BeepHost_Set(nullptr);
    if (WindowHost_Get() == &h) WindowHost_Set(nullptr);
    if (PasteboardHost_Get() == &h) PasteboardHost_Set(nullptr);
    if (ColorPickerHost_Get() == &h) ColorPickerHost_Set(nullptr);
    if (FileDialogHost_Get() == &h) FileDialogHost_Set(nullptr);
    if (ChoicePopupHost_Get() == &ChoicePopupHost::Shared()) ChoicePopupHost_Set(nullptr);
    if (ScrollBarControlHost_Get() == &ScrollBarControlHost::Shared()) ScrollBarControlHost_Set(nullptr);
    if (RezuzuveWindowHost_Get() == &TRezuzuveView::WindowHost()) RezuzuveWindowHost_Set(nullptr);
    if (ContextMenuHost_Get() == &ContextMenuHost::Shared()) ContextMenuHost_Set(nullptr);
#ifdef VANTREL_HAVE_GTK
    if (plat::DesktopServices_Get() == &plat::GtkDesktopServices::Shared())
        plat::DesktopServices_Set(nullptr);
#endif
    if (MouseTrackingHost_Get() == &ContextMenuHost::Shared()) MouseTrackingHost_Set(nullptr);
    if (TrackPanelHost_Get() == &ZOV::TrackPanelHost::Shared()) TrackPanelHost_Set(nullptr);
}
