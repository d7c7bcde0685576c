/*
 * Turns the controller's page list into one drawn strip and carries its clicks to the framework as
 * a click message with the tab's number. Create builds the view and leaves it disabled; PostCreate
 * embeds it and then copies the framework's first page into it. The methods share mControlRef,
 * which is null before Create, and several of them test it first. Page changes made by the program
 * pass through RawSetControlValue, which updates the view before the base class.
 */
#include "platform/layer/cMacTab.h"

#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "platform/controls/TabsView.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacTabSource = "UI/Framework/Mac/MacTab";
const EventTypeSpec kMacTabEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 13}};

}  // namespace

cMacTab::~cMacTab() { cMacControl::Dispose(mControlRef); }

Int cMacTab::PlatformDirection(Long direction) {
    switch (direction) {
    case kLeft:
        return TabsView::kWest;
    case kTop:
        return TabsView::kNorth;
    case kBottom:
        return TabsView::kSouth;
    default:
        return TabsView::kEast;
    }
}

void cMacTab::Create() {
    // A second call keeps the existing view and its tabs, and does not run cTab::Create again.
    if (mControlRef) return;
    // The controller is asked about each page (164) here, once.
    CollectPages();
    std::vector<TabsView::Entry> entries;
    // Pages count from 1, so three pages give n = 1, 2, 3, and no pages give a strip without
    // entries. A title that throws does so before the view is allocated, so there is nothing to
    // delete.
    for (Long n = 1; n <= GetPageCount(); ++n)
        entries.push_back(
            {cMacControl::Title(GetPageTitle(n), "cMacTab::Create - CFString is NULL", kMacTabSource, 60),
             true});
    auto* view = new TabsView(TabsView::Direction(PlatformDirection(mDirection)), std::move(entries));
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kMacTabEvents, Long(std::size(kMacTabEvents)),
                        kMacTabSource, 66);
    // DisableSelf works through mControlRef, so it has to follow Finish, which is handed that
    // field with the view.
    DisableSelf();
    cTab::Create();
}

void cMacTab::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cTab::PostCreate();
    // The framework chose the first page: the strip shows it.
    if (View* v = ToPlatView(mControlRef)) v->SetValue(mControlValue);
}

void cMacTab::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacTab::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacTab::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacTab::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacTab::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacTab::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacTab::SetControlValue(Long value) {
    if (!mControlRef) return false;
    // The result is kept so that the focused control is redrawn after the switch, whatever the
    // base class answered.
    const bool shown = cTab::SetControlValue(value);
    // A focus ring drawn across the switch is not left behind.
    cWindow* window = GetContainingWindow();
    if (cWindowImp* imp = window ? window->GetWindowImp() : nullptr)
        if (View* focus = ToPlatView(imp->GetFocus())) focus->SetNeedsDisplay();
    return shown;
}

bool cMacTab::RawSetControlValue(Long value) {
    // The strip is drawn again so its highlight follows a page chosen by the program.
    if (View* v = ToPlatView(mControlRef)) {
        // The view takes the value before the base class does, so code run from there finds the
        // strip already on the new page.
        v->SetValue(value);
        v->SetNeedsDisplay();
    }
    return cTab::RawSetControlValue(value);
}

void cMacTab::GainFocusSelf() {
    cWindow* window = GetContainingWindow();
    cWindowImp* imp = window ? window->GetWindowImp() : nullptr;
    if (!imp || !mControlRef) return;
    if (imp->GetFocus() == mControlRef) imp->ClearFocus();
    imp->SetFocus(mControlRef);
}

void cMacTab::GetOSEmbedderFrameLocation(cPoint& p) const { p = kNullPoint; }

ControlRef cMacTab::GetRootControlRef() const { return mControlRef; }

OSStatus cMacTab::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* tab = static_cast<cMacTab*>(cMacControl::PaneOfEvent(e, self, true, false));
    if (!tab) return CallNextEventHandler(call, e);
    try {
        // A refusal returns noErr without calling the next handler, which ends the event here.
        if (e->Kind() == 13) {
            // A page whose field refuses to let go stays: the tab does not change.
            if (!cMacControl::FocusCheck(*tab)) return noErr;
        } else {
            Int part = 0;
            e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            Long number = part;
            // The part is the tab's number, so the third tab sends 3. The message carries the
            // address of a local, valid until Send returns.
            cMacControl::Send(*tab, kMsgClick, &number);
        }
    } catch (...) {
        // Exceptions stop here instead of passing into the event dispatcher, and the event counts
        // as handled.
        W_Bug("cMacTab::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
