#include "platform/layer/TrackPanelController.h"

#include <algorithm>
#include <string>

#include "core/text/cStr.h"
#include "platform/core/EventLoop.h"
#include "platform/core/InterfaceReader.h"
#include "platform/core/View.h"
#include "platform/core/Window.h"
#include "platform/layer/NibViews.h"
#include "viewengine/track/TrackWindowDataSource.h"

using namespace plat;

namespace {

std::u16string TrackPanelControllerUtf16(const cStr& s) {
    std::u16string out(size_t(s.Str_Length() > 0 ? s.Str_Length() : 0), u'\0');
    if (!out.empty()) s.Str_Get(out.data(), Long(out.size()), false);
    return out;
}

}  // namespace

TrackPanelController& TrackPanelController::sharedTrackPanelController() {
    static auto* c = new TrackPanelController;
    return *c;
}

TrackPanelController::TrackPanelController() : mObjects(std::make_unique<NibObjects>()) { ensureWindow(); }

// The window is made again when it was disposed from outside (the end of a test run). The panel
// holds a reference to its window, so a disposed one keeps its memory until then and a new window
// cannot take its address, which would make the stale outlets look valid.
void TrackPanelController::ensureWindow() {
    if (IsValidWindowPtr(mWindow)) return;
    ReleaseWindow(mWindow);
    mWindow = nullptr;
    RegisterNibViewKinds();
    std::unique_ptr<InterfaceDescription> nib = InterfaceDescription::Open("TrackPanel");
    if (!nib || nib->CreateWindow("Track Panel", &mWindow, mObjects.get()) != noErr) {
        // Without its description the panel still follows the mouse, showing nothing.
        mWindow = CreateNewWindow(kHelpWindowClass, 0, MakeRect(0, 0, 200, 24));
        *mObjects = NibObjects();
    }
    RetainWindow(mWindow);
    SetWindowAlpha(mWindow, 0.75);
}

TrackPanelController::~TrackPanelController() {
    delete mDataSource;
    if (IsValidWindowPtr(mWindow)) DisposeWindow(mWindow);
    ReleaseWindow(mWindow);
}

int TrackPanelController::cellCount() const {
    int n = 0;
    while (titleCell(n) && valueCell(n)) ++n;
    return n;
}

View* TrackPanelController::titleCell(int i) const { return mObjects->Outlet("title" + std::to_string(i)); }
View* TrackPanelController::valueCell(int i) const { return mObjects->Outlet("value" + std::to_string(i)); }

void TrackPanelController::setDataSource(TrackWindowDataSource* source) {
    if (source == mDataSource) return;
    delete mDataSource;
    mDataSource = source;
    if (!source) return;
    ensureWindow();
    cStr name;
    source->operationName(name);
    SetWindowTitle(mWindow, TrackPanelControllerUtf16(name));
    if (View* operation = mObjects->Outlet("operation")) operation->SetTitle(TrackPanelControllerUtf16(name));
    const int cells = cellCount();
    for (int i = 0; i < source->elementCount() && i < cells; ++i) {
        cStr title;
        source->titleForElement(i, title);
        titleCell(i)->SetTitle(TrackPanelControllerUtf16(title));
    }
    // The panel is as tall as the rows the operation shows: the name, then one row an element.
    const int shown = std::min(source->elementCount(), cells);
    if (View* first = titleCell(0); first && shown > 0) {
        const HIRect row = first->Frame();
        const HIRect bounds = mWindow->ContentBounds();
        const double height = row.origin.y + row.size.height * shown + 6;
        SetWindowBounds(mWindow, kWindowContentRgn,
                        MakeRect(bounds.origin.x, bounds.origin.y, bounds.size.width, height));
    }
}

plat::Window* TrackPanelController::window() {
    ensureWindow();
    return mWindow;
}

void TrackPanelController::moveToCursor() {
    ensureWindow();
    if (mDataSource) {
        const int cells = cellCount();
        for (int i = 0; i < mDataSource->elementCount() && i < cells; ++i) {
            cStr value;
            mDataSource->valueForElement(i, value);
            valueCell(i)->SetTitle(TrackPanelControllerUtf16(value));
        }
    }
    // Screen coordinates grow downward here: the panel's top is 10 points below the mouse.
    const HIPoint mouse = MouseLocation();
    const HIRect bounds = mWindow->ContentBounds();
    SetWindowBounds(
        mWindow, kWindowContentRgn,
        MakeRect(mouse.x - bounds.size.width / 2, mouse.y + 10, bounds.size.width, bounds.size.height));
    mWindow->InvalidateAll();
}

void TrackPanelController::showWindow() {
    ensureWindow();
    ShowWindow(mWindow);
}

void TrackPanelController::close() {
    if (IsValidWindowPtr(mWindow)) HideWindow(mWindow);
}

namespace ZOV {

void showTrackPanel(TrackWindowDataSource* source) {
    TrackPanelController& c = TrackPanelController::sharedTrackPanelController();
    c.setDataSource(source);
    c.moveToCursor();
    c.showWindow();
}

void updateTrackPanel() { TrackPanelController::sharedTrackPanelController().moveToCursor(); }

void hideTrackPanel() { TrackPanelController::sharedTrackPanelController().close(); }

TrackWindowDataSource* currentDataSource() {
    return TrackPanelController::sharedTrackPanelController().dataSource();
}

bool TrackPanelHost::trackPanelShowing() {
    plat::Window* w = TrackPanelController::sharedTrackPanelController().window();
    return w && w->IsVisible();
}

TrackPanelHost& TrackPanelHost::Shared() {
    static auto* host = new TrackPanelHost;
    return *host;
}

}  // namespace ZOV
