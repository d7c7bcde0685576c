/*
 * Builds the welcome window from an interface description, runs it as an application-modal window
 * and turns clicks on its views into calls. ensureWindow() creates the window when none is valid,
 * and windowDidLoad() fills in titles, tooltips and states. A click reaches OnWelcomeControl and
 * then sendAction(), which picks the method by the action text in the view's description. One
 * shared controller keeps the window between showings: close() hides it and ends the modal loop in
 * which runModal() waits, with mRunning linking the two. Views are found by outlet name and may be
 * absent, so their users test for null.
 */
#include "shell/welcome/GettingStartedController.h"

#include <algorithm>
#include <iterator>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/log/W_Bug.h"
#include "core/platform/PlatformHosts.h"
#include "core/text/cStr.h"
#include "database/hyperlink/cURLObj.h"
#include "graphics/image/cImage.h"
#include "platform/controls/CheckBoxView.h"
#include "platform/core/Backend.h"
#include "platform/core/CFType.h"
#include "platform/core/EventLoop.h"
#include "platform/core/HelpTag.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/Panels.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/NibViews.h"
#include "shell/app/cVPlnApp.h"
#include "shell/command/IShellDialogsHost.h"
#include "shell/file/NewDocuments.h"
#include "shell/file/OpenDocuments.h"
#include "shell/welcome/ZOVRolloverButton.h"
#include "shell/welcome/cGettingStarted.h"

using namespace plat;

namespace {

// The description is resource "IB" 141, read here by its id as the window is the shell's own.
constexpr Int kWelcomeInterfaceType = Int(('I' << 8) | 'B');
constexpr Int kGettingStartedDescription = 141;

const EventTypeSpec kWelcomeControlEvents[] = {{FOUR_CC("cntl"), 1}};
// OnWelcomeWindow takes the key event by its class, then wind 72 as the close; what is left, wind
// 5, falls through to windowDidBecomeKey(). Another window kind added here would end up there as
// well unless it gets a branch.
const EventTypeSpec kWelcomeWindowEvents[] = {
    {FOUR_CC("wind"), 72}, {FOUR_CC("wind"), 5}, {FOUR_CC("keyb"), 1}};

// Escape, and Ctrl+W as for any window, close the welcome window; the other keys go on (Ctrl+Q
// to the menu bar, whose quit closes the window too).
bool IsWelcomeCloseKey(EventRef e) {
    ULong mods = 0, code = 0;
    char16_t ch = 0;
    e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
    e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
    e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
    if (code == 53 || ch == 27) return true;
    return (mods & 0x100) && (ch == u'w' || ch == u'W');
}

constexpr Long kWelcomeStrings = 2010;
static_assert(kWelcomeStrings == GettingStartedController::kStrings);

std::u16string WelcomeText(Long index) {
    return plat::Utf16FromStr(cStr(kWelcomeStrings, index, cStr::kXMLStrings));
}
std::u16string WelcomeToolTip(Long index) {
    return plat::Utf16FromStr(cStr(kWelcomeStrings, index, cStr::kXMLTooltips));
}

View* MakeWelcomeBackground(const ViewDescription&) { return new ZOVBackgroundView; }
View* MakeWelcomeLink(const ViewDescription& d) {
    auto* v = new ZOVURLButton;
    v->setTag(d.Number("tag"));
    return v;
}
View* MakeWelcomeLargeButton(const ViewDescription& d) {
    auto* v = new ZOVGettingStartedButton;
    v->setTag(d.Number("tag"));
    if (const std::string image = d.Text("image"); !image.empty())
        v->setImage(ZOV::RetainPointer<ZOV::cImage>::Adopt(
                        ZOV::cImage::createImageObjectFromResourcesWithName(cStr(image.c_str())))
                        .get());
    return v;
}
View* MakeWelcomeCheckBox(const ViewDescription&) { return new CheckBoxView; }

// The kind names must match those in the interface description, and ensureWindow() registers them
// before it creates the window, because the views are made through these functions.
void RegisterWelcomeViewKinds() {
    RegisterNibViewKinds();
    RegisterViewKind("welcomebackground", MakeWelcomeBackground);
    RegisterViewKind("welcomelink", MakeWelcomeLink);
    RegisterViewKind("welcomebutton", MakeWelcomeLargeButton);
    RegisterViewKind("welcomecheckbox", MakeWelcomeCheckBox);
}

std::unique_ptr<InterfaceDescription> OpenWelcomeDescription() {
    IAppResources* res = wUApp ? wUApp->UApp_Resources() : nullptr;
    char* data = res ? res->GetResource(kWelcomeInterfaceType, kGettingStartedDescription) : nullptr;
    if (!data) return nullptr;
    std::string text(data, size_t(res->SizeResource(data)));
    res->FreeResource(data);
    return InterfaceDescription::FromText(text);
}

OSStatus OnWelcomeControl(EventHandlerCallRef, EventRef e, void* self) {
    View* control = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), control) != noErr || !control) return eventNotHandledErr;
    return static_cast<GettingStartedController*>(self)->sendAction(control) ? noErr : eventNotHandledErr;
}

OSStatus OnWelcomeWindow(EventHandlerCallRef, EventRef e, void* self) {
    auto* c = static_cast<GettingStartedController*>(self);
    if (e->Class() == FOUR_CC("keyb")) {
        if (!IsWelcomeCloseKey(e)) return eventNotHandledErr;
        c->close();
        return noErr;
    }
    if (e->Kind() == 72) {
        // The window is kept for the next showing: closing only hides it.
        c->close();
        return noErr;
    }
    c->windowDidBecomeKey();
    // Activation is only observed: reporting it as not handled leaves it to the handlers behind
    // this one.
    return eventNotHandledErr;
}

// The content's top-left corner for a window centred on the main screen, a little above the
// middle as dialogs stand.
HIPoint WelcomeCentredOrigin(const HIRect& content) {
    if (!HasBackend()) return content.origin;
    const std::vector<ScreenDevice> screens = CurrentBackend().Screens();
    if (screens.empty()) return content.origin;
    const Rect a = screens.front().available;
    // With 0 to 1920 by 25 to 1080 available and a content of 800 by 500, x is 1120 / 2 = 560 and
    // y is 25 + 555 / 3 = 210. A content larger than the area gives a smaller value, which max()
    // lifts to the area's left or top edge.
    const double x = a.left + (a.right - a.left - content.size.width) / 2;
    const double y = a.top + (a.bottom - a.top - content.size.height) / 3;
    return HIPoint{std::max<double>(a.left, x), std::max<double>(a.top, y)};
}

}  // namespace

GettingStartedController& GettingStartedController::sharedGettingStartedController() {
    // Held by a plain pointer that is not deleted here, so the destructor does not run for it at
    // program exit.
    static auto* c = new GettingStartedController;
    return *c;
}

GettingStartedController::GettingStartedController() : mObjects(std::make_unique<NibObjects>()) {}

GettingStartedController::~GettingStartedController() {
    if (IsValidWindowPtr(mWindow)) DisposeWindow(mWindow);
}

void GettingStartedController::ensureWindow() {
    if (IsValidWindowPtr(mWindow)) return;
    // The earlier window may have been disposed of. The outlets then point at its dead views, so
    // they are dropped together with the pointer and the running mark before a new window is
    // built.
    mWindow = nullptr;
    *mObjects = NibObjects();
    mRunning = false;
    RegisterWelcomeViewKinds();
    std::unique_ptr<InterfaceDescription> nib = OpenWelcomeDescription();
    // On failure both pointer and outlets end up empty, so window() returns null, runModal() shows
    // nothing, and the next call tries again.
    if (!nib || nib->CreateWindow("Getting Started", &mWindow, mObjects.get()) != noErr) {
        W_Bug("GettingStartedController: the interface description GettingStarted cannot be read");
        mWindow = nullptr;
        *mObjects = NibObjects();
        return;
    }
    // Centred once; where the user moves it, it stays for the next showing.
    const HIRect content = mWindow->ContentBounds();
    const HIPoint origin = WelcomeCentredOrigin(content);
    SetWindowBounds(mWindow, kWindowContentRgn,
                    MakeRect(origin.x, origin.y, content.size.width, content.size.height));
    InstallEventHandler(mWindow->Target(), OnWelcomeWindow, Long(std::size(kWelcomeWindowEvents)),
                        kWelcomeWindowEvents, this, nullptr);
    // Only views whose description names an action get a click handler. The handlers receive this,
    // so the window must not outlive the controller; the destructor disposes of it.
    for (const auto& [view, desc] : mObjects->descriptions)
        if (!desc.Text("action").empty())
            InstallEventHandler(const_cast<View*>(view)->Target(), OnWelcomeControl, 1, kWelcomeControlEvents,
                                this, nullptr);
    windowDidLoad();
}

plat::Window* GettingStartedController::window() {
    ensureWindow();
    return mWindow;
}

// The outlet accessors look the view up by name on each call and give null when it is missing or
// of another class, so no pointer from an earlier window is kept in between.
ZOVBackgroundView* GettingStartedController::dialogBackgroundView() const {
    return dynamic_cast<ZOVBackgroundView*>(mObjects->Outlet("dialogBackgroundView"));
}
ZOVURLButton* GettingStartedController::videoTutorialButton() const {
    return dynamic_cast<ZOVURLButton*>(mObjects->Outlet("videoTutorialButton"));
}
ZOVURLButton* GettingStartedController::whatsNewButton() const {
    return dynamic_cast<ZOVURLButton*>(mObjects->Outlet("whatsNewButton"));
}
ZOVURLButton* GettingStartedController::quickTourButton() const {
    return dynamic_cast<ZOVURLButton*>(mObjects->Outlet("quickTourButton"));
}
ZOVGettingStartedButton* GettingStartedController::newBlankScheduleButton() const {
    return dynamic_cast<ZOVGettingStartedButton*>(mObjects->Outlet("newBlankScheduleButton"));
}
ZOVGettingStartedButton* GettingStartedController::newFromTemplateButton() const {
    return dynamic_cast<ZOVGettingStartedButton*>(mObjects->Outlet("newFromTemplateButton"));
}
ZOVGettingStartedButton* GettingStartedController::openExistingFileButton() const {
    return dynamic_cast<ZOVGettingStartedButton*>(mObjects->Outlet("openExistingFileButton"));
}
View* GettingStartedController::showOnStartupButton() const {
    return mObjects->Outlet("showOnStartupButton");
}

void GettingStartedController::setBackgroundImage(ZOV::cImage* image) {
    // Stored first, because ensureWindow() may build a window and windowDidLoad() takes the image
    // from this member; a window that already exists gets it from the last line.
    mBackgroundImage = ZOV::RetainPointer<ZOV::cImage>(image);
    // The outlets of a window that is gone would point at its views.
    ensureWindow();
    if (ZOVBackgroundView* background = dialogBackgroundView()) background->setBackgroundImage(image);
}

void GettingStartedController::windowDidLoad() {
    SetWindowTitle(mWindow, WelcomeText(kWindowTitle));
    for (ZOVURLButton* b : {videoTutorialButton(), whatsNewButton(), quickTourButton()})
        if (b) setupURLButton(b);
    for (ZOVGettingStartedButton* b :
         {newBlankScheduleButton(), newFromTemplateButton(), openExistingFileButton()})
        if (b) setupIconButton(b);
    if (View* box = showOnStartupButton()) {
        // The tag comes from the description, since MakeWelcomeCheckBox, unlike the two button
        // makers, does not set it on the view.
        if (const ViewDescription* d = mObjects->DescriptionOf(box))
            box->SetTitle(WelcomeText(d->Number("tag")));
        box->SetValue(showOnStartup() ? 1 : 0);
    }
    if (ZOVBackgroundView* background = dialogBackgroundView())
        background->setBackgroundImage(mBackgroundImage.get());
}

namespace {

void SetWelcomeToolTip(View* view, const std::u16string& text) {
    HMHelpContentRec help;
    help.minimum = text;
    HMSetControlHelpContent(view, text.empty() ? nullptr : &help);
}

}  // namespace

void GettingStartedController::setupURLButton(ZOVURLButton* button) {
    button->setAttributedTitle(WelcomeText(button->tag()), kLinkTitleSize, false);
    // Sized to fit its title about the centre the description gave it.
    const HIRect f = button->Frame();
    const ZOV::RectangleSize need = button->titleSize();
    // For a frame at x 100, 120 wide and 16 high, and a title of 80 by 15, w is 84 and h is 19; x
    // becomes 100 + 36 / 2 = 118, which keeps the centre at 160. The y origin stays as it was.
    const double w = need.width() + 4, h = std::max<double>(f.size.height, need.height() + 4);
    button->SetFrame(MakeRect(f.origin.x + (f.size.width - w) / 2, f.origin.y, w, h));
    SetWelcomeToolTip(button, WelcomeToolTip(button->tag()));
    // A link with nowhere to go is not offered.
    button->SetVisible(!cStr(503, URLIndexForTag(button->tag()), cStr::kXMLStrings).Str_Empty());
}

void GettingStartedController::setupIconButton(ZOVGettingStartedButton* button) {
    button->setAttributedTitle(WelcomeText(button->tag()), kIconTitleSize, true);
    SetWelcomeToolTip(button, WelcomeToolTip(button->tag()));
    // Set when the window loads and not renewed by runModal(); newFromTemplate() asks again before
    // it opens the dialog.
    if (button == newFromTemplateButton()) button->SetEnabled(NewFromTemplateAvailable());
}

bool GettingStartedController::showOnStartup() const {
    return cGettingStarted::ShowGettingStartedOnStartup();
}

void GettingStartedController::setShowOnStartup(bool show) {
    cGettingStarted::SetShowGettingStartedOnStartup(show);
    if (View* box = showOnStartupButton()) box->SetValue(show ? 1 : 0);
}

void GettingStartedController::updateShowOnStartup(View* sender) {
    if (!sender) return;
    cGettingStarted::SetShowGettingStartedOnStartup(sender->Value() == 1);
}

void GettingStartedController::newBlankSchedule(View*) {
    // Here the window closes first and no result is looked at, while newFromTemplate() and
    // openExistingFile() close it only when their call returns true.
    close();
    DO_NEW_SCHEDULE(true, nullptr, 0, false);
}

bool GettingStartedController::NewFromTemplateAvailable() {
    return ShellDialog_Built(eShellDialog::kNewFromTemplate);
}

void GettingStartedController::newFromTemplate(View*) {
    // Without the dialog the button is disabled.
    if (!NewFromTemplateAvailable()) {
        W_Bug("GettingStartedController::newFromTemplate: the new-from-template dialog is not available");
        return;
    }
    // The window stays only when nothing was chosen.
    if (ShellDialogs().ShowNewFromTemplate(0)) close();
}

void GettingStartedController::openExistingFile(View*) {
    if (DO_OPEN_SCHEDULE()) close();
}

// setupURLButton() and launchURL() both use this mapping, so a link is hidden on the strength of
// the same address it would open. Tag 1005 gives string 7 of table 503; an unknown tag gives
// string 1.
Long GettingStartedController::URLIndexForTag(Long tag) {
    switch (tag) {
    case 1004:
        return 9;
    case 1005:
        return 7;
    case 1006:
        return 5;
    default:
        return 1;
    }
}

void GettingStartedController::launchURL(View* sender) {
    auto* button = dynamic_cast<ZOVRolloverButton*>(sender);
    cStr address(503, URLIndexForTag(button ? button->tag() : 0), cStr::kXMLStrings);
    if (address.Str_Empty()) return;
    cURLObj::URLObj_QuickLaunch(&address, false);
}

void GettingStartedController::alert(Long message) {
    AlertRequest a;
    a.style = 1;
    a.message = WelcomeText(kSorryHeadline);
    a.informative = WelcomeText(message);
    a.buttons.push_back(WelcomeText(kCloseButton));
    RunAlert(a);
}

void GettingStartedController::showHelp(View*) { alert(kNotImplemented); }
void GettingStartedController::newWithWizard(View*) { alert(kNotImplemented); }
void GettingStartedController::displayHelp(View*) { alert(kNoHelp); }

bool GettingStartedController::sendAction(View* control) {
    const ViewDescription* d = mObjects->DescriptionOf(control);
    if (!d || !control->IsEnabled() || !control->IsShown()) return false;
    // The texts below must match the description's exactly, colon included; an unknown one returns
    // false and the click stays unhandled.
    const std::string action = d->Text("action");
    if (action == "updateShowOnStartup:") {
        // A check box reports the click; its new value is set here.
        control->SetValue(control->Value() == 1 ? 0 : 1);
        // The new value must be in place first, as updateShowOnStartup() reads it back: a click on
        // a box at 1 sets 0 and saves false.
        updateShowOnStartup(control);
    } else if (action == "newBlankSchedule:") {
        newBlankSchedule(control);
    } else if (action == "newFromTemplate:") {
        newFromTemplate(control);
    } else if (action == "openExistingFile:") {
        openExistingFile(control);
    } else if (action == "launchURL:") {
        launchURL(control);
    } else if (action == "showHelp:") {
        showHelp(control);
    } else if (action == "newWithWizard:") {
        newWithWizard(control);
    } else if (action == "displayHelp:") {
        displayHelp(control);
    } else {
        return false;
    }
    return true;
}

void GettingStartedController::runModal() {
    ensureWindow();
    if (!mWindow || mRunning) return;
    // Read again at each showing, since the kept window would otherwise display the setting as it
    // was before.
    if (View* box = showOnStartupButton()) box->SetValue(showOnStartup() ? 1 : 0);
    for (ZOVRolloverButton* b : std::initializer_list<ZOVRolloverButton*>{
             videoTutorialButton(), whatsNewButton(), quickTourButton(), newBlankScheduleButton(),
             newFromTemplateButton(), openExistingFileButton()})
        if (b) b->resetCursorRects();
    ShowWindow(mWindow);
    SelectWindow(mWindow);
    // A pointer that already rests on a button sends no event: light it now.
    windowDidBecomeKey();
    mRunning = true;
    // The loop and the release use a copy, and the extra reference keeps the window alive until
    // the loop returns, even if an action disposes of it or mWindow changes meanwhile.
    Window* w = mWindow;
    RetainWindow(w);
    RunAppModalLoopForWindow(w);
    ReleaseWindow(w);
    mRunning = false;
}

void GettingStartedController::close() {
    if (!IsValidWindowPtr(mWindow)) return;
    // Read before HideWindow(), which would make it false. Closing a window that is already hidden
    // therefore does not ask the application to quit.
    const bool shown = mWindow->IsVisible();
    windowWillClose();
    HideWindow(mWindow);
    // Closed with no document window left, the program ends, as after its last window.
    if (cVPlnApp* app = shown ? cVPlnApp::Get() : nullptr) app->UApp_Quit_Later_If_No_Window_Left();
}

void GettingStartedController::windowWillClose() {
    if (mRunning) QuitAppModalLoopForWindow(mWindow);
    // The window is kept, so a button left lit would still be lit at the next showing.
    for (ZOVRolloverButton* b : std::initializer_list<ZOVRolloverButton*>{
             videoTutorialButton(), whatsNewButton(), quickTourButton(), newBlankScheduleButton(),
             newFromTemplateButton(), openExistingFileButton()})
        if (b) b->setRolledOver(false);
}

void GettingStartedController::windowDidBecomeKey() {
    if (!IsValidWindowPtr(mWindow)) return;
    const HIPoint mouse = CurrentMouseLocation(mWindow);
    const HIRect c = mWindow->ContentBounds();
    // FindViewAt() gets a point relative to the content: the mouse at 640, 360 over content at
    // 560, 210 becomes 80, 150. With no view there the cast gives null and nothing is lit.
    View* under = mWindow->Root()->FindViewAt(HIPoint{mouse.x - c.origin.x, mouse.y - c.origin.y});
    if (auto* button = dynamic_cast<ZOVRolloverButton*>(under);
        button && button->IsLive() && !button->isRolledOver())
        button->setRolledOver(true);
}

namespace ZOV {

void ShowGettingStartedDialog() {
    GettingStartedController& c = GettingStartedController::sharedGettingStartedController();
    // The temporary pointer lives until the end of the statement, and the controller keeps the
    // image in a pointer of its own. This call also builds the window if needed, so the image is
    // in place before runModal() shows it.
    c.setBackgroundImage(RetainPointer<cImage>::Adopt(cImage::createImageObjectFromResourcesWithName(
                                                          cStr("GettingStartedBackground.png")))
                             .get());
    c.runModal();
}

}  // namespace ZOV
