/*
 * Paints one replaceable drawing object into a view, with the font map of an editor that is set
 * from outside. The setters store the drawing, its ownership and the enabled flag and ask for a
 * repaint, and Draw later reads them. Creation passes the new instance from Construct to Create
 * through a file-wide pointer.
 */
#include "platform/layer/TSimpleView.h"

#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/quartz/QuartzDrawingContext.h"
#include "platform/core/HIObject.h"
#include "platform/core/View.h"
#include "viewengine/view/cUtil.h"

using namespace plat;

namespace {
TSimpleView* gTSimpleViewConstructed = nullptr;
}

const char* TSimpleView::TSimpleViewClassID() { return "com.vantrel.schedule.tview.tsimpleview"; }

OSStatus TSimpleView::Construct(View* peer, TObject** out) {
    gTSimpleViewConstructed = new TSimpleView(peer);
    *out = gTSimpleViewConstructed;
    return noErr;
}

bool TSimpleView::RegisterClass() {
    static const bool registered = RegisterSubclass(TSimpleViewClassID(), "", Construct) == noErr;
    return registered;
}

TSimpleView* TSimpleView::Create() {
    if (!RegisterClass()) return nullptr;
    gTSimpleViewConstructed = nullptr;
    if (!HIObjectCreate(TSimpleViewClassID(), nullptr)) return nullptr;
    return gTSimpleViewConstructed;
}

TSimpleView::TSimpleView(View* peer) : TXView(peer) {
    ChangeAutoInvalidateFlags(7, 0);
    // The overlay window's mainView reads this reference back as a TSimpleView, so the pointer
    // stored here must be of that type.
    peer->SetReference(this);
}

TSimpleView::~TSimpleView() {
    if (mOwnsDrawing) delete mDrawing;
}

void TSimpleView::setCurrentDrawing(ZOV::DrawingFunctionObject* drawing, bool owned) {
    // Returns before ownership is touched: the same drawing given again keeps its first owned
    // flag. Null passes on, so clearing still repaints.
    if (drawing && drawing == mDrawing) return;
    if (mOwnsDrawing && mDrawing != drawing) delete mDrawing;
    mDrawing = drawing;
    // Null is never marked as owned.
    mOwnsDrawing = drawing && owned;
    Invalidate();
}

void TSimpleView::setDrawingIsEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    Invalidate();
}

OSStatus TSimpleView::Draw(const HIRect*, ZOV::DrawingContext* context) {
    // The overlay window paints into a clear layer of its own, so nothing needs clearing here.
    if (!context || !mDrawing || !mEnabled) return noErr;
    const HIRect b = Bounds();
    ZOV::DiscreteQuartzDrawingContext dc(context->osContext(),
                                         ZOV::Rectangle(0, 0, float(b.size.width), float(b.size.height)),
                                         mUtil ? mUtil->fontMap() : nullptr, nullptr);
    mDrawing->draw(dc);
    ++mDrawCount;
    return noErr;
}
