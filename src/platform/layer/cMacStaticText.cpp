#include "platform/layer/cMacStaticText.h"

#include <iterator>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "platform/controls/StaticTextView.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacStaticTextSource = "UI/Framework/Mac/MacStaticText";
const EventTypeSpec kMacStaticTextEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 13}};

}  // namespace

cMacStaticText::~cMacStaticText() { cMacControl::Dispose(mControlRef); }

Int cMacStaticText::Justification(Long alignment) {
    switch (alignment) {
    case cFontFormat::kCenter:
        return StaticTextView::kCenter;
    case cFontFormat::kRight:
        return StaticTextView::kFlushRight;
    default:
        return StaticTextView::kFlushDefault;
    }
}

void cMacStaticText::Create() {
    if (mControlRef) return;
    const std::u16string text =
        cMacControl::Title(mDescriptor, "Control Title CFString is NULL", kMacStaticTextSource, 52);
    auto* view = new StaticTextView;
    view->SetFrame(cMacControl::Bounds(*this, mFrameSize.height));
    view->SetTitle(text);
    // Only the alignment of the format counts: the label keeps the small system font.
    view->SetJustification(Justification(mFontFormat.mJust));
    cMacControl::Finish(*this, mControlRef, view, EventHandler, kMacStaticTextEvents,
                        Long(std::size(kMacStaticTextEvents)), kMacStaticTextSource, 60);
    DisableSelf();
    cStaticText::Create();
}

void cMacStaticText::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cStaticText::PostCreate();
}

void cMacStaticText::EnableSelf() { cMacControl::SetEnabled(mControlRef, true); }
void cMacStaticText::DisableSelf() { cMacControl::SetEnabled(mControlRef, false); }
void cMacStaticText::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacStaticText::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacStaticText::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacStaticText::ResizeSelf(Long, Long) { cMacControl::Resize(*this, mControlRef, mFrameSize.height); }
void cMacStaticText::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

bool cMacStaticText::SetDescriptor(const std::wstring& text) {
    std::u16string shown;
    if (View* v = ToPlatView(mControlRef); v && cMacControl::ToPlatformText(text, shown)) v->SetTitle(shown);
    Invalidate();
    return cStaticText::SetDescriptor(text);
}

OSStatus cMacStaticText::EventHandler(EventHandlerCallRef call, EventRef e, void* self) {
    auto* label = static_cast<cMacStaticText*>(cMacControl::PaneOfEvent(e, self, true, false));
    if (!label) return CallNextEventHandler(call, e);
    try {
        if (e->Kind() == 13) {
            ULong count = 0;
            if (e->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), count) == noErr)
                cMacControl::Send(*label, count < 2 ? kMsgClick : kMsgDoubleClick, nullptr);
        } else {
            if (!cMacControl::FocusCheck(*label)) return noErr;
            cMacControl::Send(*label, kMsgClick, nullptr);
        }
    } catch (...) {
        W_Bug("cMacStaticText::EventHandler: throw caught");
        return noErr;
    }
    return CallNextEventHandler(call, e);
}

}  // namespace VADIZ
