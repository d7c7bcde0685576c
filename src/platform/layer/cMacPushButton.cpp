#include "platform/layer/cMacPushButton.h"

#include <iterator>

#include "core/app/cUApp.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cQuartzImage.h"
#include "platform/controls/PushButtonView.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/window/cWindow.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacPushButtonSource = "UI/Framework/Mac/MacPushButton";
// Resource type of the program's icons ('IC' in the resource index).
constexpr Int kIconResourceType = Int(('I' << 8) | 'C');

const EventTypeSpec kMacPushButtonEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 7}};

PushButtonView* ViewOf(ControlRef ref) { return static_cast<PushButtonView*>(ToPlatView(ref)); }

}  // namespace

cMacPushButton::~cMacPushButton() { cMacControl::Dispose(mControlRef); }

Int cMacPushButton::IconAlignment(Long horizontal, Long vertical) {
    using V = PushButtonView;
    // Rows top, centre, bottom; columns left, centre, right.
    static const Int kTable[3][3] = {{V::kAlignTopLeft, V::kAlignTop, V::kAlignTopRight},
                                     {V::kAlignLeft, V::kAlignCenter, V::kAlignRight},
                                     {V::kAlignBottomLeft, V::kAlignBottom, V::kAlignBottomRight}};
    if (horizontal < 1 || horizontal > 3 || vertical < 1 || vertical > 3) return V::kAlignSystemDirection;
    return kTable[vertical - 1][horizontal - 1];
}

ZOV::cImage* cMacPushButton::LoadIcon(Long iconID) {
    if (ZOV::cImage* registered = ZOV::CurrentGraphicsHost().registeredIcon(ULong(iconID))) return registered;
    if (!wUApp) return nullptr;
    char* block = wUApp->UApp_GetResource(kIconResourceType, Int(iconID & 0xFFFF));
    if (!block) return nullptr;
    ZOV::cImage* image = ZOV::cQuartzImage::createFromPNGData(block, wUApp->UApp_SizeResource(block));
    wUApp->UApp_FreeResource(block);
    return image;
}

void cMacPushButton::Create() {
    if (mControlRef) return;
    Long height = mFrameSize.height;
    if (height == GetControlCrossHeight()) height = GetControlMacHeight();
    const HIRect bounds = cMacControl::Bounds(*this, height);
    // A help button and an icon button show no title.
    const std::u16string title =
        mHelp || mIconID >= 1
            ? std::u16string()
            : cMacControl::Title(mDescriptor, "Control Title CFString is NULL", kMacPushButtonSource, 97);
    PushButtonView* view = nullptr;
    if (mHelp) {
        view = new PushButtonView(PushButtonView::kRound);
        view->SetIcon(ZOV::RetainPointer<ZOV::cImage>::Adopt(LoadIcon(kHelpIconID)).get());
    } else if (!mStayDown && !mFlat && mIconID < 1) {
        view = new PushButtonView(PushButtonView::kPush);
    } else {
        view = new PushButtonView(PushButtonView::kBevel);
        view->SetFlat(mFlat);
        if (mIconID > 0) {
            auto icon = ZOV::RetainPointer<ZOV::cImage>::Adopt(LoadIcon(mIconID));
            if (!icon) W_Bug("cMacPushButton::Create: no icon ", mIconID);
            view->SetIcon(icon.get());
            view->SetIconPlacement(IconAlignment(mIconHAlign, mIconVAlign), mIconHOffset, mIconVOffset);
        }
    }
    view->SetFrame(bounds);
    view->SetTitle(title);
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kMacPushButtonEvents,
                        Long(std::size(kMacPushButtonEvents)), kMacPushButtonSource, 150);
    DisableSelf();
    if (mStayDown) view->SetBevelKind(PushButtonView::kBevelRounded);
    cPushButton::Create();
}

void cMacPushButton::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    // The window learns of its special buttons once the button is in it.
    if (View* v = ToPlatView(mControlRef); v && v->OwnerWindow()) {
        if (mDefault)
            v->OwnerWindow()->SetDefaultButton(v);
        else if (mCancel)
            v->OwnerWindow()->SetCancelButton(v);
    }
    cPushButton::PostCreate();
}

void cMacPushButton::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacPushButton::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacPushButton::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacPushButton::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacPushButton::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacPushButton::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacPushButton::SetDescriptor(const std::wstring& text) {
    std::u16string title;
    if (PushButtonView* v = ViewOf(mControlRef); v && cMacControl::ToPlatformText(text, title))
        v->SetTitle(title);
    return cPushButton::SetDescriptor(text);
}

bool cMacPushButton::RawSetControlValue(Long value) {
    PushButtonView* v = ViewOf(mControlRef);
    if (!v) return cPushButton::RawSetControlValue(value);
    v->SetValue(TwoStateToPlatform(value));
    v->SetNeedsDisplay();
    return true;
}

Long cMacPushButton::RawGetControlValue() const {
    const PushButtonView* v = ViewOf(mControlRef);
    return v ? TwoStateFromPlatform(v->Value()) : cPushButton::RawGetControlValue();
}

void cMacPushButton::GetScreenFrameLocation(cPoint& p) const {
    const View* v = ToPlatView(mControlRef);
    const Window* w = v ? v->OwnerWindow() : nullptr;
    if (!w) {
        cPushButton::GetScreenFrameLocation(p);
        return;
    }
    const HIRect r = v->FrameInWindow();
    p = cPoint(Long(w->ContentBounds().origin.x + r.origin.x),
               Long(w->ContentBounds().origin.y + r.origin.y));
}

bool cMacPushButton::IsFocusExempt() const {
    // Cancel works even while a field holds text that would not pass its check.
    if (mCancel) return true;
    const View* v = ToPlatView(mControlRef);
    return v && v->OwnerWindow() && v->OwnerWindow()->CancelButton() == v;
}

OSStatus cMacPushButton::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* button = static_cast<cMacPushButton*>(cMacControl::PaneOfEvent(e, self, true, true));
    if (!button) return CallNextEventHandler(call, e);
    try {
        if (e->Kind() == 7) {
            // The view answers the part it focuses; 0 means the focus left.
            const OSStatus st = CallNextEventHandler(call, e);
            Int part = 0;
            e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            cMacControl::Send(*button, part != 0 ? kMsgGainFocus : kMsgLoseFocus, nullptr);
            return st;
        }
        if (!button->IsFocusExempt() && !cMacControl::FocusCheck(*button)) return noErr;
        cMacControl::Send(*button, kMsgClick, nullptr);
    } catch (...) {
        W_Bug("cMacPushButton::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
