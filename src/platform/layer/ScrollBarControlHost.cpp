#include "platform/layer/ScrollBarControlHost.h"

#include "platform/controls/ScrollBarView.h"
#include "platform/core/Window.h"
#include "viewengine/host/IUtilViewHost.h"

namespace plat {

namespace {

// The control over one drawn scroll bar; the bar's view goes with it.
class DrawnScrollBar : public IScrollBarControl {
public:
    DrawnScrollBar(View* parent, cSBar* bar) : mBar(bar), mView(new ScrollBarView) {
        mView->SetReference(this);
        parent->AddSubview(mView);
        const EventTypeSpec events[] = {{FOUR_CC("cntl"), 51}, {FOUR_CC("cntl"), 1}, {FOUR_CC("hiob"), 3}};
        InstallEventHandler(mView->Target(), Handle, 3, events, this, nullptr);
    }
    // The view may have gone with its window already.
    ~DrawnScrollBar() override { delete mView; }

    cSBar* Reference() const override { return mBar; }
    void SetMinimum(Long v) override {
        if (mView) mView->SetMinimum(v);
    }
    void SetMaximum(Long v) override {
        if (mView) mView->SetMaximum(v);
    }
    void SetValue(Long v) override {
        if (mView) mView->SetValue(v);
    }
    Long Minimum() const override { return mView ? mView->Minimum() : 0; }
    Long Maximum() const override { return mView ? mView->Maximum() : 0; }
    Long Value() const override { return mView ? mView->Value() : 0; }
    void SetViewSize(Long size) override {
        if (mView) mView->SetViewSize(size);
    }
    Int SetEnabled(bool on) override {
        if (mView) mView->SetEnabled(on);
        return 0;
    }
    bool IsEnabled() const override { return mView && mView->IsEnabled(); }
    Int SetActive(bool on) override {
        if (mView) mView->SetActive(on);
        return 0;
    }
    void SetVisible(bool on) override {
        if (mView) mView->SetVisible(on);
    }
    void SetFrame(const Rect& r) override {
        if (mView)
            mView->SetFrame(MakeRect(r.left, r.top, double(r.right) - r.left, double(r.bottom) - r.top));
    }
    void Redraw() override {
        if (mView) mView->SetNeedsDisplay();
    }

private:
    // A press on the thumb moves it to the mouse before the bar reads its value; the part hit
    // then steps the bar once and ends the tracking.
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* c = static_cast<DrawnScrollBar*>(self);
        if (e->Class() == FOUR_CC("hiob")) {
            c->mView = nullptr;
            return eventNotHandledErr;
        }
        if (e->Kind() == 51) {
            HIPoint p;
            if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), p) == noErr && c->mView->OwnerWindow()) {
                const HIRect content = c->mView->OwnerWindow()->ContentBounds();
                c->mPress =
                    c->mView->ConvertFromWindow(HIPoint{p.x - content.origin.x, p.y - content.origin.y});
            }
            return eventNotHandledErr;
        }
        Int part = 0;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        if (!c->mView) return eventNotHandledErr;
        if (part == kSBarPartThumb)
            c->mView->SetValue(c->mView->ValueAt(c->mView->Vertical() ? c->mPress.y : c->mPress.x));
        TrkHk_SBar(c, part);
        scrollBarEventProcessing(c->mBar, FOUR_CC("cntl"), 1);
        return noErr;
    }

    cSBar* mBar;
    ScrollBarView* mView;  // owned by its parent view, deleted with the control
    HIPoint mPress{0, 0};
};

}  // namespace

ScrollBarControlHost& ScrollBarControlHost::Shared() {
    static ScrollBarControlHost* host = new ScrollBarControlHost;
    return *host;
}

IScrollBarControl* ScrollBarControlHost::SBar_New_Control(IUtilViewHost& owner, cSBar* bar) {
    auto* platformHost = dynamic_cast<IPlatformViewHost*>(&owner);
    View* parent = platformHost ? platformHost->HostView() : nullptr;
    return parent ? new DrawnScrollBar(parent, bar) : nullptr;
}

}  // namespace plat
