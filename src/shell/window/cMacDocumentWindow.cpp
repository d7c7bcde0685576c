/*
 * Runs the platform side of a document window: it creates the window, places it, lays out its
 * strips and main view, and keeps title, format bar and toolbar up to date. Platform events enter
 * through HandleEvent and the two static handlers, while commands come through the CommandHandler
 * base. Views are looked up by ID in the window's view tree at each use, so a window that is gone
 * yields null and not a stale view. The last unzoomed content bounds are tracked during events and
 * written to the document's schedule model by saveWindowPosition.
 */
#include "shell/window/cMacDocumentWindow.h"

#include <algorithm>
#include <vector>

#include "core/geom/Geometry.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/platform/UZOVUtils.h"
#include "core/text/cStr.h"
#include "database/db/cDBMgr.h"
#include "database/host/IFilePkg.h"
#include "document/cVPlnDB.h"
#include "graphics/image/cImage.h"
#include "platform/controls/PushButtonView.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Toolbar.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/ContextMenuHost.h"
#include "platform/layer/NibViews.h"
#include "platform/layer/TCarbonEvent.h"
#include "platform/layer/TUtilView.h"
#include "platform/layer/VRLApplicationDelegate.h"
#include "platform/layer/ZOVFormatBarController.h"
#include "shell/app/cVPlnApp.h"
#include "shell/toolbar/TToolbar.h"
#include "storage/file/cFileInfo.h"
#include "viewengine/hover/cRezuzuveMon.h"
#include "viewengine/status/cStatBar.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/report/cSRpt.h"

namespace {

constexpr ULong kWind = FOUR_CC("wind"), kMous = FOUR_CC("mous"), kCntl = FOUR_CC("cntl");
// Window events the document window takes before the base handling.
enum : ULong {
    kWindowCursorChange = 40,
    kWindowSheetOpening = 210,
    kWindowSheetClosed = 213,
    kWindowDisposed = 1005,
};
// Event kinds count within their class, so the mouse press and the control hit can both be 1;
// handlers that take several classes must test the class first.
enum : ULong {
    kMouseDown = 1,
    kControlHit = 1,
    kControlBoundsChanged = 154,
    kControlEnabledStateChanged = 161
};
// Heights of the strips of the content: the format bar above the main view.
constexpr double kFormatBarHeight = 26;
constexpr double kRestoreAllWidth = 24;
constexpr ULong kRePr = CommandID("RePr");

// Fractions are cut off, not rounded, and the order changes from x, y to top, left, bottom, right.
Rect RectOf(const plat::HIRect& r) {
    return Rect{Int(r.origin.y), Int(r.origin.x), Int(r.MaxY()), Int(r.MaxX())};
}

plat::HIRect HIRectOf(const Rect& r) {
    return plat::MakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::u16string Utf16Of(const cStr& s) {
    // A negative length counts as zero, since the conversion to size_t would turn it into a huge
    // one.
    std::u16string out(size_t(std::max<Long>(0, s.Str_Length())), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

plat::View* FindViewByID(plat::View* view, ULong signature, Long id) {
    if (!view) return nullptr;
    // The view itself is tested before its subviews, depth first, so the first match in tree order
    // wins when an ID occurs twice.
    if (view->IDSignature() == signature && view->IDNumber() == id) return view;
    for (plat::View* sub : view->Subviews())
        if (plat::View* found = FindViewByID(sub, signature, id)) return found;
    return nullptr;
}

// The host views of the interface description are the program's TUtilView.
plat::View* MakeUtilView(const plat::ViewDescription&) {
    TUtilView* host = TUtilView::Create();
    return host ? host->GetHIObject() : nullptr;
}

void SendWindowActivation(plat::Window* w, bool active) {
    static const ULong kActivate[] = {5, 91, 200}, kDeactivate[] = {201, 6, 92};
    for (ULong kind : active ? kActivate : kDeactivate) {
        // The holder gives the event up at the end of each pass, once it has been sent.
        plat::EventHolder e(plat::CreateEvent(kWind, kind));
        e->Set(kWind, kWind, w);
        plat::SendEventToEventTarget(e.get(), w->Target());
    }
}

// Whether the structure rectangle fills the work area of a screen: the window is zoomed.
bool FillsAScreen(const Rect& structure) {
    IScreenHost* screens = ScreenHost_Get();
    // With no screen host no window counts as filling a screen, so IsZoomed rests on the
    // platform's answer alone.
    if (!screens) return false;
    for (const ScreenDevice& s : screens->Screens())
        if (s.active && Equal_Rect(s.available, structure)) return true;
    return false;
}

bool MeetsAScreen(const Rect& r) {
    IScreenHost* screens = ScreenHost_Get();
    if (!screens) return false;
    Rect common;
    // Any overlap will do, even a narrow strip; common receives the shared part, which is not
    // needed here.
    for (const ScreenDevice& s : screens->Screens())
        if (SECT_RECT(r, s.bounds, &common)) return true;
    return false;
}

plat::OSStatus OnRestoreAllButtonEvent(plat::EventHandlerCallRef, plat::EventRef event, void* self) {
    // The window pointer given when the constructor installed the handler.
    auto* window = static_cast<cMacDocumentWindow*>(self);
    plat::View* button = window->restoreAllButton();
    if (!button) return plat::eventNotHandledErr;
    if (event->Kind() == kControlEnabledStateChanged) {
        // Hidden while the picture changes, so the button never shows the old one in its new state.
        button->SetVisible(false);
        if (auto* bevel = dynamic_cast<plat::PushButtonView*>(button)) {
            auto image =
                ZOV::RetainPointer<ZOV::cImage>::Adopt(ZOV::cImage::createImageObjectFromResourcesWithName(
                    cStr(button->IsEnabled() ? "25012.png" : "25011.png")));
            bevel->SetIcon(image.get());
        }
        button->SetVisible(true);
        return plat::noErr;
    }
    if (event->Kind() == kControlHit) {
        // The command goes to the current command handler and not straight to this window, so it
        // acts where the other commands act at that moment.
        if (CommandHandler* handler = CommandHandler::currentCommandHandler())
            handler->executeCommand(kRePr, nullptr);
        return plat::noErr;
    }
    return plat::eventNotHandledErr;
}

// The content view moves and changes size with the toolbar and the window; the events of the
// views inside it come this way too, and change nothing of its size.
plat::OSStatus OnContentBoundsChanged(plat::EventHandlerCallRef, plat::EventRef, void* self) {
    static_cast<cMacDocumentWindow*>(self)->layoutViewsIfResized();
    return plat::eventNotHandledErr;
}

}  // namespace

cMacDocumentWindow::cMacDocumentWindow(const Rect& placement, bool fillScreen) {
    // The view kinds have to be known before Create, which builds the views named in the interface
    // description.
    plat::RegisterViewKind("utilview", MakeUtilView);
    RegisterNibViewKinds();
    if (Create("DocumentWindow", "Document Window", nullptr) != plat::noErr || !GetWindowRef()) {
        W_Bug("cMacDocumentWindow::cMacDocumentWindow: Couldn't create the window from DocumentWindow");
        // The object stays usable for one question: GetWindowRef answers null, and
        // SHOW_VPlnDB_SCHEDULE disposes of it on that sign. The other methods test mWindow for the
        // same reason.
        return;
    }
    SetToAutoDeleteOnClose(true);
    // Starts from the title the window was created with, so a modified mark set before the first
    // setWindowTitle has a text to stand in front of.
    mBaseTitle = mWindow->Title();
    static const plat::EventTypeSpec kEvents[] = {{kMous, kMouseDown},
                                                  {kWind, kWindowCursorChange},
                                                  {kWind, kWindowSheetOpening},
                                                  {kWind, kWindowSheetClosed}};
    RegisterForEvents(Long(std::size(kEvents)), kEvents);
    // There is no proxy icon here, hence no creator and type to give it: the file path stands
    // in for it (setWindowFilePath).
    createAndAttachToolbar();
    // Stored as a CommandHandler pointer, because a base may lie at another address than the
    // object. FromWindowRef and the destructor compare after the same cast, and a different one
    // here would make them fail.
    mWindow->SetRefCon(static_cast<CommandHandler*>(this));
    static const plat::EventTypeSpec kContentBounds{kCntl, kControlBoundsChanged};
    plat::InstallEventHandler(mWindow->Content()->Target(), OnContentBoundsChanged, 1, &kContentBounds, this,
                              nullptr);
    // Placed first, so that the layout works with the final size of the content.
    PlaceWindow(placement, fillScreen);
    layoutViews();

    if (TUtilView* statusHost = findUtilView(kStatBarViewID)) {
        auto* bar = new cStatBar(*statusHost);
        statusHost->setCurrentUtil(bar);
        // Drops the reference held since creation; from here on the bar lives by the one its host
        // view took.
        bar->release();
    }
    if (TUtilView* main = mainUtilView()) {
        main->setHasSelectionOverlay(true);
        if (plat::SetKeyboardFocus(mWindow, main->GetHIObject(), TUtilView::AllUtilPart) != plat::noErr)
            W_Bug("cMacDocumentWindow::cMacDocumentWindow: Couldn't give keyboard focus to the main view.");
    }
    if (plat::View* button = restoreAllButton()) {
        // Set by hand once, because the handler installed below changes the picture when the
        // enabled state changes and has not seen the first state.
        SetRestoreAllImage(button->IsEnabled());
        static const plat::EventTypeSpec kButtonEvents[] = {{kCntl, kControlEnabledStateChanged},
                                                            {kCntl, kControlHit}};
        plat::InstallEventHandler(button->Target(), OnRestoreAllButtonEvent, 2, kButtonEvents, this, nullptr);
    }
}

cMacDocumentWindow::~cMacDocumentWindow() {
    // The bar's view goes with its controller, before the window takes its view tree away.
    mFormatBar.reset();
    mToolbar.reset();
    // Cleared if it still names this object, so that a platform window outliving it no longer
    // leads back to it.
    if (mWindow && plat::IsValidWindowPtr(mWindow) && mWindow->RefCon() == static_cast<CommandHandler*>(this))
        mWindow->SetRefCon(nullptr);
}

void cMacDocumentWindow::ToolbarDeleter::operator()(TToolbar* toolbar) const { delete toolbar; }

cMacDocumentWindow* cMacDocumentWindow::FromWindowRef(plat::Window* window) {
    if (!window || !plat::IsValidWindowPtr(window)) return nullptr;
    auto* self = dynamic_cast<cMacDocumentWindow*>(TWindow::FromWindow(window));
    // All three links must agree: the wrapper is a document window, it wraps this very platform
    // window, and the window still names it. One that is half built or being torn down fails a
    // test and gives null.
    if (!self || self->GetWindowRef() != window || window->RefCon() != static_cast<CommandHandler*>(self))
        return nullptr;
    return self;
}

void cMacDocumentWindow::Wnd_Show() {
    plat::Window* w = mWindow;
    if (!w) return;
    plat::Window* front = nullptr;
    for (plat::Window* candidate : plat::WindowList())
        if (candidate->IsVisible() && candidate->Class() == plat::kDocumentWindowClass &&
            !candidate->IsLayer()) {
            front = candidate;
            break;
        }
    if (front && front != w) ActivateOrSelectWindow(front, false);
    // Already visible: bring it forward and expand it if it is collapsed. Expanding comes before
    // the activation, which refuses a collapsed window.
    if (w->IsVisible()) {
        plat::SelectWindow(w);
        if (plat::IsWindowCollapsed(w)) {
            const plat::OSStatus err = plat::CollapseWindow(w, false);
            if (err != plat::noErr)
                W_Bug("Wnd_Show - ERROR returned from CollapseWindow(false): ", Long(err));
        }
        ActivateOrSelectWindow(true);
        return;
    }
    // Makes Wnd_OnScreen answer true for code that runs inside ShowWindow, before the platform
    // reports the window as visible.
    mShowing = true;
    // Noted before the window is shown. Afterwards there are three cases: another window is
    // active, so this one is selected; this one has just become active, so the events are sent by
    // hand; or it was active before, and nothing is due.
    plat::Window* before = plat::ActiveNonFloatingWindow();
    plat::ShowWindow(w);
    if (plat::ActiveNonFloatingWindow() != w) {
        plat::SelectWindow(w);
    } else if (before != w) {
        // Showing made the window the active one, which the platform reports only when a window
        // is selected: tell both windows here.
        if (before && plat::IsValidWindowPtr(before)) SendWindowActivation(before, false);
        SendWindowActivation(w, true);
    }
    mShowing = false;
}

bool cMacDocumentWindow::Wnd_Hide() {
    // The view is taken down while the window still exists, which lets it end its edit through the
    // virtual override.
    setDisplayedMainUtil(nullptr);
    // Only an undoable step of this window goes with it; another window's stays undoable.
    if (cVPlnApp* app = cVPlnApp::Get()) app->UApp_Hide_Wnd(this);
    if (mWindow && plat::IsValidWindowPtr(mWindow))
        if (plat::Window* sheet = mWindow->ActiveSheet()) plat::HideSheetWindow(sheet);
    // Calls the base by name, because this class's own Close runs the close command. The window is
    // set to delete itself on closing, so no member may be read after this line.
    TXWindow::Close();
    return true;
}

void cMacDocumentWindow::setWindowTitle(const cStr& title) {
    mBaseTitle = Utf16Of(title);
    ApplyTitle();
}

// Answers the title without the modified mark, which ApplyTitle adds for the platform window
// alone. Activated relies on this when it compares names.
void cMacDocumentWindow::getWindowTitle(cStr& title) const {
    title.Str_Cpy();
    if (mWindow && !mBaseTitle.empty()) title.Str_Cpy(mBaseTitle.c_str());
}

cUtil* cMacDocumentWindow::displayedMainUtil() const {
    TUtilView* main = mainUtilView();
    return main ? main->currentUtil() : nullptr;
}

cStatBar* cMacDocumentWindow::windowStatBar() const {
    TUtilView* host = findUtilView(kStatBarViewID);
    return host ? dynamic_cast<cStatBar*>(host->currentUtil()) : nullptr;
}

void cMacDocumentWindow::saveWindowPosition() {
    cVPlnDB* db = documentDatabase();
    auto* model = db ? dynamic_cast<cSRpt*>(db->DB_Rpt(1)) : nullptr;
    // Without a document, a schedule model or a platform window the placement saved earlier stays
    // as it is.
    if (!model || !mWindow) return;
    // Suppose the user maximises an 800 by 600 window and the new bounds arrive first: HandleEvent
    // has put the large bounds in mUserState and the 800 by 600 ones in mPreviousUserState. The
    // content now equals mUserState while the window is zoomed, so the previous bounds are saved.
    const Rect content = RectOf(mWindow->ContentBounds());
    // The desktop may tell of a maximising only after the new bounds: they are not the user's.
    const Rect user = IsZoomed() && Equal_Rect(content, mUserState) ? mPreviousUserState : mUserState;
    model->SRpt_Set_WindowUserStateRect(user);
    // Empty normal bounds are the sign for a zoomed window: the next cDocumentWindow built for the
    // document reads them and fills the screen.
    model->SRpt_Set_WindowNormalBounds(!IsZoomed() && Equal_Rect(content, mUserState) ? content
                                                                                      : Rect{0, 0, 0, 0});
}

void cMacDocumentWindow::setDisplayedMainUtil(cUtil* util) {
    TUtilView* main = mainUtilView();
    if (!main) {
        W_Bug("cMacDocumentWindow::setDisplayedMainUtil: Couldn't find the main TUtilView");
        return;
    }
    // The host is switched before the format bar, which is built for the view now on display.
    main->setCurrentUtil(util);
    setFormatBarForUtil(util);
}

plat::OSStatus cMacDocumentWindow::HandleCursorChange(plat::EventHandlerCallRef, TCarbonEvent& event) {
    TUtilView* main = mainUtilView();
    plat::HIPoint global;
    if (!main || !mWindow || event.GetParameter(FOUR_CC("mloc"), global) != plat::noErr)
        return plat::eventNotHandledErr;
    const plat::HIRect c = mWindow->ContentBounds();
    // The search wants window coordinates: with the content at 100, 80 a mouse at 150, 200 becomes
    // 50, 120.
    plat::View* under = mWindow->Root()->FindViewAt({global.x - c.origin.x, global.y - c.origin.y});
    // Over another view, one lying inside the main view included, the event is passed on unhandled
    // and this view's cursor is not set.
    if (under != main->GetHIObject()) return plat::eventNotHandledErr;
    cUtil* util = main->currentUtil();
    if (!util) return plat::eventNotHandledErr;
    // The view reads the modifier keys of the event being handled through the input host.
    const Point local = main->globalPointToLocal(Point{Int(global.y), Int(global.x)});
    util->manageCursorForPoint(local);
    return plat::noErr;
}

std::string cMacDocumentWindow::currentFormatBarIdentifier() const {
    // A bar that was not built leaves no controller, and the fixed name stands in for it.
    return mFormatBar ? mFormatBarName : std::string("Placeholder");
}

void cMacDocumentWindow::setFormatBarForUtil(cUtil* util) {
    if (!util) return;
    const char* identifier = util->viewIdentifier();
    // A view identifier Abc asks for the bar AbcFormatBar; a null identifier gives plain
    // FormatBar.
    const std::string name = std::string(identifier ? identifier : "") + "FormatBar";
    // Keeping the controller saves building the bar again, but it must be pointed at the new view,
    // or its controls would go on acting on the old one.
    if (mFormatBar && name == mFormatBarName) {
        // The same kind of view again: the bar now serves the new one.
        mFormatBar->setManagedUtil(util);
        return;
    }
    auto bar = std::make_unique<ZOVFormatBarController>(name, util);
    // A view without a bar of its own (a print preview) shows none.
    if (!bar->view()) bar.reset();
    plat::View* host = formatBarView();
    if (host) {
        if (plat::View* view = bar ? bar->view() : nullptr) {
            // The new view is added and given the host's size while the old bar is still there;
            // the old one goes when mFormatBar is assigned below.
            host->AddSubview(view);
            view->SetFrame(host->Bounds());
            bar->controlledViewFrameChanged();
        }
        host->SetNeedsDisplay();
    }
    // The previous controller takes its view with it.
    mFormatBar = std::move(bar);
    mFormatBarName = mFormatBar ? name : std::string();
}

bool cMacDocumentWindow::OnBoundsChange(SBoundsChangeInfo& info, bool changing) {
    NIL_RezuzuveMons();
    return TXWindow::OnBoundsChange(info, changing);
}

// A close request from the platform becomes the close command, so it can lead back from a print
// preview or go through the document's closing. The window itself is closed in Wnd_Hide.
void cMacDocumentWindow::Close() { closeFile(nullptr); }

void cMacDocumentWindow::Activated() {
    cVPlnDB* db = documentDatabase();
    // The window being activated makes its document the current one of the database manager.
    if (db && wDBMgr) wDBMgr->DBMgr_Set_CurDB(db);
    IFilePkg* package = db ? db->DB_FilePkg() : nullptr;
    cFileInfo* file = package ? package->FilePkg_FileInfo() : nullptr;
    // The file may have been renamed while another window was active, so its present name is
    // fetched and the title follows it.
    if (file && file->FileInfo_HasValidFSRef(true, false)) {
        cStr title;
        getWindowTitle(title);
        file->FileInfo_SyncWithFSRef();
        cStr name;
        if (file->mExists && cFileInfo::FileInfo_GetNameFromFSRef(file->mFSRef, name) == 0) {
            // The document's marks after its name (read-only) stay after the new name.
            cStr known, shown;
            package->FilePkg_Get_FileName(&known);
            db->DB_Get_Display_FileName(&shown, true);
            const std::u16string knownName = Utf16Of(known), shownName = Utf16Of(shown);
            std::u16string wanted = Utf16Of(name);
            // If the known name is Plan.vpl, the shown one Plan.vpl (read-only) and the file is
            // now Plan2.vpl, the tail after the first 8 characters is kept and gives Plan2.vpl
            // (read-only). When the shown name does not begin with the known one, the file name
            // stands alone.
            if (shownName.compare(0, knownName.size(), knownName) == 0)
                wanted += shownName.substr(knownName.size());
            // An unchanged name leaves the title alone; the modified mark does not disturb the
            // comparison, as neither text contains it.
            if (wanted != Utf16Of(title)) {
                cStr newTitle;
                newTitle.Str_Cpy(wanted.c_str());
                setWindowTitle(newTitle);
            }
        }
    }
    if (cStatBar* bar = windowStatBar()) bar->VDateBar();
    if (mFormatBar) mFormatBar->updateFormatBarUI();
    if (plat::View* view = formatBarView()) view->SetNeedsDisplay();
}

void cMacDocumentWindow::Deactivated() {
    if (plat::View* view = formatBarView()) view->SetNeedsDisplay();
}

void cMacDocumentWindow::Moved() {
    // The selection overlay is a window of its own and has to be told to follow this one.
    if (TUtilView* main = mainUtilView()) main->refreshOverlayWindowPosition();
}

void cMacDocumentWindow::Resized() {
    // Laid out first, so the overlay is positioned against the new frame of the main view.
    layoutViews();
    if (TUtilView* main = mainUtilView()) main->refreshOverlayWindowPosition();
}

// Takes note of the event and then lets the base handle it. The cursor change is the exception:
// its result is returned directly and the base does not see it.
plat::OSStatus cMacDocumentWindow::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    const ULong cls = event.GetClass(), kind = event.GetKind();
    if (cls == kWind) {
        switch (kind) {
        case kWindowSheetOpening:
            // The overlays are switched off for as long as a sheet is open, and on again when it
            // has closed.
            if (TUtilView* main = mainUtilView()) main->setEnabledOverlays(false);
            break;
        case kWindowSheetClosed:
            if (TUtilView* main = mainUtilView()) main->setEnabledOverlays(true);
            // The window may have lost its place in front while the sheet was up, so it is
            // activated again if need be.
            ActivateOrSelectWindow(true);
            break;
        case kWindowCursorChange:
            return HandleCursorChange(callRef, event);
        case kWindowDisposed:
            // The platform takes the views away: the bar's view must not outlive them in its
            // controller.
            mFormatBar.reset();
            break;
        default:
            break;
        }
    } else if (cls == kMous && kind == kMouseDown) {
        // The defaults describe a plain click of button 1 and hold when the event lacks a
        // parameter. The click is noted before the base handles the event.
        UInt button = 1;
        ULong modifiers = 0;
        event.GetParameter(FOUR_CC("mbtn"), FOUR_CC("mbtn"), sizeof button, &button);
        event.GetParameter(FOUR_CC("kmod"), modifiers);
        ContextMenuHost::NoteMouseClick(button, modifiers);
    }
    if (cls == kWind) {
        // Bounds changes of a window that does not fill a screen are its unzoomed placement.
        if (kind == 27 && mWindow && !IsZoomed()) {
            const Rect content = RectOf(mWindow->ContentBounds());
            // A repeated report of the same bounds must not shift the pair: it would overwrite
            // mPreviousUserState with the current bounds and lose the placement that
            // saveWindowPosition falls back on.
            if (!Equal_Rect(content, mUserState)) {
                mPreviousUserState = mUserState;
                mUserState = content;
            }
        }
    }
    return TXWindow::HandleEvent(callRef, event);
}

void cMacDocumentWindow::getConsolidationUpdates(void* argument) {
    // The next handlers carry out the command; the window joins in to drop the styles its bar has
    // cached once they are done.
    executeWithNextCommandHandler(&CommandHandler::getConsolidationUpdates, argument);
    if (mFormatBar) mFormatBar->removeBarStylesCache();
}

void cMacDocumentWindow::formatBarStyles(void*) {
    if (mFormatBar) mFormatBar->removeBarStylesCache();
}

TUtilView* cMacDocumentWindow::mainUtilView() const { return findUtilView(kMainViewID); }

TUtilView* cMacDocumentWindow::findUtilView(ControlID id) const {
    if (!mWindow || !plat::IsValidWindowPtr(mWindow)) return nullptr;
    // The ID finds the platform view, and FromView leads from it to the program's host object.
    return TUtilView::FromView(FindViewByID(mWindow->Root(), id.signature, id.id));
}

plat::View* cMacDocumentWindow::formatBarView() const {
    if (!mWindow || !plat::IsValidWindowPtr(mWindow)) return nullptr;
    return FindViewByID(mWindow->Root(), kFormatBarViewID.signature, kFormatBarViewID.id);
}

plat::View* cMacDocumentWindow::restoreAllButton() const {
    if (!mWindow || !plat::IsValidWindowPtr(mWindow)) return nullptr;
    return FindViewByID(mWindow->Root(), kRestoreAllButtonID.signature, kRestoreAllButtonID.id);
}

void cMacDocumentWindow::layoutViewsIfResized() {
    if (!mWindow || !plat::IsValidWindowPtr(mWindow)) return;
    const plat::HIRect content = mWindow->Content()->Bounds();
    // Size alone is compared, so a content view that has merely moved, or an event from a view
    // inside it, causes no new layout.
    if (content.size.width != mLaidOut.width || content.size.height != mLaidOut.height) layoutViews();
}

void cMacDocumentWindow::layoutViews() {
    if (!mWindow || !plat::IsValidWindowPtr(mWindow)) return;
    const plat::HIRect content = mWindow->Content()->Bounds();
    // Recorded before any frame is set: the frames below raise bounds events that come back
    // through layoutViewsIfResized, and the equal size ends the round there.
    mLaidOut = content.size;
    const double w = content.size.width, h = content.size.height;
    // With a content 600 high and a bottom border of, say, 16, bottom is 584 and the main view
    // runs from 26 to 584, so it is 558 high. The lower limit of 0 keeps heights from turning
    // negative in a very small window.
    const double bottom = std::max(0.0, h - kBottomBorder);
    if (plat::View* bar = formatBarView()) {
        bar->SetFrame(plat::MakeRect(0, 0, w, kFormatBarHeight));
        for (plat::View* sub : bar->Subviews()) sub->SetFrame(bar->Bounds());
        if (mFormatBar) mFormatBar->controlledViewFrameChanged();
    }
    const double top = formatBarView() ? kFormatBarHeight : 0;
    if (TUtilView* main = mainUtilView())
        main->GetHIObject()->SetFrame(plat::MakeRect(0, top, w, std::max(0.0, bottom - top)));
    plat::View* button = restoreAllButton();
    if (button) button->SetFrame(plat::MakeRect(0, bottom, kRestoreAllWidth, kBottomBorder));
    // The status bar starts to the right of the button, or at the left edge when the window has
    // none.
    const double left = button ? kRestoreAllWidth : 0;
    if (TUtilView* status = findUtilView(kStatBarViewID))
        status->GetHIObject()->SetFrame(plat::MakeRect(left, bottom, std::max(0.0, w - left), kBottomBorder));
}

void cMacDocumentWindow::invalidate() { Wrapper().Invalidate(nullptr); }

void cMacDocumentWindow::setIsWindowModified(bool modified) {
    // Without a change neither the platform mark nor the title is set again.
    if (mModified == modified) return;
    mModified = modified;
    Wrapper().SetModified(modified);
    ApplyTitle();
}

void cMacDocumentWindow::setWindowFilePath(cFileInfo* file) {
    // Emptied first, so a null file or one without a valid reference leaves no old path behind.
    mFilePath.clear();
    if (!file || !file->FileInfo_HasValidFSRef(true, false)) return;
    mFilePath = file->mFSRef.path;
}

void cMacDocumentWindow::updateToolbarItemsStatus() {
    // While a menu is open nothing is refreshed; the items keep their state until the next call.
    if (VRLApplicationDelegate::Shared().isShowingMenu()) return;
    // Items without a command have no state to ask for and are passed over.
    if (mToolbar)
        if (plat::Toolbar* toolbar = mToolbar->GetToolbarRef())
            for (plat::ToolbarItem* item : toolbar->Items())
                if (item->CommandID() != 0) plat::SendToolbarItemStatusEvent(item);
    if (mFormatBar) mFormatBar->updateFormatBarUI();
    if (plat::View* button = restoreAllButton()) {
        // With no current command handler both stay false and the button is disabled. A change of
        // its state raises the event on which OnRestoreAllButtonEvent swaps the picture.
        bool checked = false, enabled = false;
        if (CommandHandler* handler = CommandHandler::currentCommandHandler())
            handler->updateCommand(kRePr, checked, enabled, nullptr);
        button->SetEnabled(enabled);
    }
}

void cMacDocumentWindow::withCocoaWindow(const std::function<void(plat::Window*)>& block) {
    // The block runs at once, before the call returns, and not at all without a window.
    if (block && mWindow) block(mWindow);
}

bool cMacDocumentWindow::IsZoomed() const {
    // Maximised by the desktop, or placed over a whole work area.
    return mWindow && (mWindow->IsZoomed() || FillsAScreen(RectOf(mWindow->StructureBounds())));
}

bool cMacDocumentWindow::Wnd_OnScreen() const {
    return mWindow && plat::IsValidWindowPtr(mWindow) && (mWindow->IsVisible() || mShowing);
}

bool cMacDocumentWindow::Wnd_Active() const {
    return mWindow && plat::IsValidWindowPtr(mWindow) && IsActive(mWindow);
}

bool cMacDocumentWindow::IsActive(plat::Window* window) {
    // A window with a sheet open stays the active one while its sheet is in front.
    plat::Window* active = plat::ActiveNonFloatingWindow();
    return active && (active == window || active->SheetParent() == window);
}

void cMacDocumentWindow::ActivateOrSelectWindow(bool activate) { ActivateOrSelectWindow(mWindow, activate); }

void cMacDocumentWindow::ActivateOrSelectWindow(plat::Window* window, bool activate) {
    if (!window || !plat::IsValidWindowPtr(window) || !window->IsVisible()) return;
    // A collapsed window is not brought forward here; Wnd_Show expands it first and then calls.
    if (activate && plat::IsWindowCollapsed(window)) return;
    // Nothing is done for a window already in the wanted state. One whose sheet is in front counts
    // as active, so it is not selected over its own sheet.
    if (IsActive(window) == activate) return;
    // The active window is the front one here: activating brings it forward, and a window
    // stops being active when another is brought forward.
    if (activate) {
        plat::SelectWindow(window);
        if (!IsActive(window))
            W_Bug("ActivateOrSelectWindow - *** ERROR *** ActivateWindow failed; err = ",
                  Long(plat::paramErr));
    }
}

void cMacDocumentWindow::createAndAttachToolbar() {
    if (!mWindow) return;
    // The toolbar is attached to the window before its items are registered and before it is
    // shown.
    mToolbar.reset(new TToolbar(TToolbar::ApplicationToolbarIdentifier(), mWindow));
    registerToolBarItems();
    mToolbar->Show(true);
}

void cMacDocumentWindow::PlaceWindow(const Rect& placement, bool fillScreen) {
    // The work area of the main screen. If it is empty, the zoomed case is passed over and the
    // window is treated like an unzoomed one.
    const Rect main = UZOVUtils::GetAvailableRectForDevice(0, false);
    if (fillScreen && !Empty_Rect(main)) {
        // The saved placement is kept as the unzoomed state although the window is not put there,
        // so saving a window that stays zoomed does not lose it. Without one, the bounds the
        // window was created with serve.
        mUserState = Empty_Rect(placement) ? RectOf(mWindow->ContentBounds()) : placement;
        plat::SetWindowBounds(mWindow, plat::kWindowStructureRgn, HIRectOf(main));
        return;
    }
    if (!Empty_Rect(placement)) {
        // The saved rectangle is the content's, as saveWindowPosition keeps it; a rectangle on
        // no screen any more falls back to the main screen's work area.
        if (MeetsAScreen(placement))
            plat::SetWindowBounds(mWindow, plat::kWindowContentRgn, HIRectOf(placement));
        else if (!Empty_Rect(main))
            plat::SetWindowBounds(mWindow, plat::kWindowStructureRgn, HIRectOf(main));
    }
    // Read back from the window and not copied from placement, which covers all paths: the saved
    // bounds, the fallback to the work area and a window left as it was created.
    mUserState = RectOf(mWindow->ContentBounds());
}

void cMacDocumentWindow::SetRestoreAllImage(bool enabled) {
    auto* bevel = dynamic_cast<plat::PushButtonView*>(restoreAllButton());
    if (!bevel) return;
    // Adopt takes over the reference that the create call returns, so it is given up when image
    // goes out of scope.
    auto image = ZOV::RetainPointer<ZOV::cImage>::Adopt(
        ZOV::cImage::createImageObjectFromResourcesWithName(cStr(enabled ? "25012.png" : "25011.png")));
    bevel->SetIcon(image.get());
}

void cMacDocumentWindow::ApplyTitle() {
    // Put together from the bare title each time, so marks cannot pile up: Plan shows as *Plan
    // while modified and as Plan again afterwards.
    if (mWindow) plat::SetWindowTitle(mWindow, mModified ? u"*" + mBaseTitle : mBaseTitle);
}
