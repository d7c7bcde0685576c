#include "platform/layer/ScrollBarControlHost.h"

#include <algorithm>

#include "platform/controls/ScrollBarView.h"
#include "platform/core/Backend.h"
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
    // The press is tracked here, live: the thumb follows the pointer, keeping the point where it
    // was taken; an arrow or the track steps the bar at once, and again and again while the
    // button stays down over that part. The control-hit that follows ends the tracking.
    static OSStatus Handle(EventHandlerCallRef, EventRef e, void* self) {
        auto* c = static_cast<DrawnScrollBar*>(self);
        if (e->Class() == FOUR_CC("hiob")) {
            c->mView = nullptr;
            return eventNotHandledErr;
        }
        if (!c->mView) return eventNotHandledErr;
        if (e->Kind() == 51) {
            HIPoint p;
            Int part = kSBarPartNone;
            if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), p) == noErr && c->mView->OwnerWindow()) {
                const HIPoint local = c->Local(p);
                part = c->mView->PartAt(local);
                if (part != kSBarPartNone) c->Track(part, local);
            }
            e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
            return noErr;
        }
        scrollBarEventProcessing(c->mBar, FOUR_CC("cntl"), 1);
        return noErr;
    }

    // A global point in the bar's view coordinates.
    HIPoint Local(const HIPoint& global) const {
        const HIRect content = mView->OwnerWindow()->ContentBounds();
        return mView->ConvertFromWindow(HIPoint{global.x - content.origin.x, global.y - content.origin.y});
    }

    void Track(Int part, const HIPoint& press) {
        mView->SetHilite(part);
        mView->SetNeedsDisplay();
        if (part == kSBarPartThumb)
            DragThumb(press);
        else
            Repeat(part);
        if (!mView) return;
        mView->SetHilite(kSBarPartNone);
        mView->SetNeedsDisplay();
    }

    // The thumb starts where the pointer is less the distance at which it was taken, and the bar
    // scrolls to its value at each move.
    void DragThumb(const HIPoint& press) {
        double start = 0, end = 0;
        mView->ThumbSpan(&start, &end);
        const double grab = mView->Along(press) - start;
        for (double still = 0; mView && still < kLongestStillHold;) {
            HIPoint where;
            const double before = CurrentBackend().Now();
            const Int result = CurrentBackend().TrackMouse(kTrackWait, &where);
            if (result == 7 || !mView || !mView->OwnerWindow()) break;
            if (result == 5 || result == 2) {
                still = 0;
                mView->SetValue(mView->ValueForThumbStart(mView->Along(Local(where)) - grab));
                TrkHk_SBar(this, kSBarPartThumb);
            } else {
                still += CurrentBackend().Now() - before;
            }
            if (result == 2) break;
        }
    }

    // One step now; after a pause a step at every interval of the platform's clock while the
    // pointer stays over the part pressed (a press on the track so stops once the thumb has come
    // under the pointer).
    void Repeat(Int part) {
        TrkHk_SBar(this, part);
        IBackend& backend = CurrentBackend();
        double next = backend.Now() + kRepeatDelay;
        bool over = true;
        for (double still = 0; mView && still < kLongestStillHold;) {
            HIPoint where;
            const double before = backend.Now();
            const Int result = backend.TrackMouse(std::max(0.0, next - before), &where);
            if (result == 2 || result == 7 || !mView || !mView->OwnerWindow()) break;
            if (result == 5) {
                still = 0;
            } else {
                still += backend.Now() - before;
            }
            over = mView->PartAt(Local(where)) == part;
            const Int shown = over ? part : Int(kSBarPartNone);
            if (mView->Hilite() != shown) {
                mView->SetHilite(shown);
                mView->SetNeedsDisplay();
            }
            if (backend.Now() < next) continue;
            if (over) TrkHk_SBar(this, part);
            next += kRepeatInterval;
            // A slow step does not make the next ones come in a burst.
            if (next < backend.Now()) next = backend.Now() + kRepeatInterval;
        }
    }

    // Seconds before a held arrow or track repeats, and between repeats.
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.05;
    static constexpr double kTrackWait = 0.05;
    // A tracking held this long without a move ends (a scripted press without its release).
    static constexpr double kLongestStillHold = 60;

    cSBar* mBar;
    ScrollBarView* mView;  // owned by its parent view, deleted with the control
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
