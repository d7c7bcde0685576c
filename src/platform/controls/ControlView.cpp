/*
 * Connects the event system to the virtual methods of the drawn controls and supplies their shared
 * look. The constructor registers one static handler with the view as its user data; Handle then
 * turns each event into a call of Draw, PartAt or FocusPart and writes the answer back into the
 * event. The static helpers set fonts and draw bevels and rings from one palette, whose colours
 * are made on first use and never freed. Text measuring shares a single layout manager, so its
 * font is set again before each measurement.
 */
#include "platform/controls/ControlView.h"

#include <cmath>
#include <iterator>

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "graphics/text/FontFamilies.h"
#include "platform/core/Backend.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Handle tests for kinds 4 and 7 and treats whatever is left as a hit test or tracking, so a kind
// added here needs its own branch there.
const EventTypeSpec kViewEvents[] = {
    {FOUR_CC("cntl"), 4},   // draw
    {FOUR_CC("cntl"), 3},   // hit test
    {FOUR_CC("cntl"), 51},  // track
    {FOUR_CC("cntl"), 7},   // set focus part
};

// The mouse location of a tracking or hit-test event in the view's coordinates. Tracking comes
// with the global location of the click, hit tests with the view's own.
bool LocalPoint(const View* v, EventRef e, HIPoint& local) {
    HIPoint p;
    // Without a location the caller reports no part, the same as for a point that misses the
    // control.
    if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), p) != noErr) return false;
    if (e->Kind() == 3) {
        local = p;
        return true;
    }
    const Window* w = v->OwnerWindow();
    if (!w) return false;
    const HIRect c = w->ContentBounds();
    // Global to window to view: a click at (130, 90) with the content's origin at (100, 50) is
    // (30, 40) in the window, which the view then converts to its own coordinates.
    local = v->ConvertFromWindow(HIPoint{p.x - c.origin.x, p.y - c.origin.y});
    return true;
}

const ZOV::cColor& Shared(float r, float g, float b) {
    // One colour per call site, kept for the program: drawing contexts keep references to them.
    return *new ZOV::cColor(r, g, b, 1);
}

}  // namespace

ControlView::ControlView(ULong kind) {
    SetKind(FOUR_CC("appl"), kind);
    SetFocusOnClick(false);
    InstallEventHandler(Target(), Handle, Long(std::size(kViewEvents)), kViewEvents, this, nullptr);
}

ControlView::~ControlView() = default;

Int ControlView::PartAt(const HIPoint& p) const {
    return Bounds().Contains(p) ? kControlLabelPart : kControlNoPart;
}

bool ControlView::HasFocus() const {
    const Window* w = OwnerWindow();
    return w && w->Focus() == this;
}

OSStatus ControlView::Handle(EventHandlerCallRef, EventRef e, void* self) {
    auto* v = static_cast<ControlView*>(self);
    if (e->Kind() == 4) {
        ZOV::DrawingContext* dc = nullptr;
        // Without a context there is nothing to paint into, so the event is left unhandled instead
        // of being reported as drawn.
        if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), dc) != noErr || !dc) return eventNotHandledErr;
        ZOV::TextLayoutManager::StateSaver saver(*dc);
        v->Draw(*dc);
        return noErr;
    }
    if (e->Kind() == 7) {
        // The focus part asked for becomes the control's own; 0 takes the focus away.
        Int part = kControlNoPart;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        // The answer replaces the request in the same parameter. A check box asked for part 5
        // answers 11, its own focus part, while a request for 0 stays 0.
        e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part == kControlNoPart ? part : v->FocusPart());
        v->SetNeedsDisplay();
        return noErr;
    }
    HIPoint local;
    // Hit tests and tracking share this path, so the part reported for a click agrees with the one
    // found under the mouse.
    const Int part = LocalPoint(v, e, local) ? v->PartAt(local) : kControlNoPart;
    e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
    return noErr;
}

Int ControlView::SmallSystemFontNumber() {
    // May be asked for before a backend exists; that case and an unnamed family both end at
    // kSystemFontNumber.
    const std::string family = HasBackend() ? CurrentBackend().InterfaceFontFamily() : std::string();
    return family.empty() ? ZOV::kSystemFontNumber : ZOV::FontNumberForFamily(family);
}

float ControlView::SmallSystemTextWidth(const std::u16string& text, Int fontNumber) {
    static ZOV::ATSUITextLayoutManager* measure = new ZOV::ATSUITextLayoutManager(nullptr);
    if (text.empty()) return 0;
    rTInfo info;
    info.font = fontNumber >= 0 ? fontNumber : SmallSystemFontNumber();
    info.size = kSmallSystemFontSize;
    // The layout manager is shared by all callers and keeps the font of the last one, so the font
    // has to be set before measuring.
    measure->setRawFontInfo(info);
    float w = 0;
    measure->getStringLineMeasurements(cStr(text.c_str()), &w, nullptr, nullptr, nullptr);
    // Rounded up so that a text given this width is not cut short: 40.2 becomes 41.
    return std::ceil(w);
}

void ControlView::UseSmallSystemFont(ZOV::DrawingContext& dc, bool live, Int fontNumber) {
    rTInfo info;
    info.font = fontNumber >= 0 ? fontNumber : SmallSystemFontNumber();
    info.size = kSmallSystemFontSize;
    info.hAlign = ZOV::kAlignLeft;
    info.vAlign = ZOV::kAlignMiddle;
    // Text takes its colour from the font information; the context's colour serves the
    // marks drawn beside it.
    const ZOV::cColor& colour = live ? TextColor() : DimTextColor();
    info.color = colour.legacyZOVColorValue();
    dc.setRawFontInfo(info);
    dc.setColor(colour);
}

void ControlView::DrawFocusRing(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1) {
    dc.setColor(FocusColor());
    dc.setLineWidth(2);
    // A line two wide is centred on its path, so the inset of 1 makes it cover 0 to 2 from an edge
    // at 0, wholly inside the rectangle.
    dc.strokeRoundedRectangle(ZOV::Rectangle(x0 + 1, y0 + 1, x1 - 1, y1 - 1), 6);
    // Put back to 1 because the other strokes here, such as the bevel's, do not set a width
    // themselves.
    dc.setLineWidth(1);
}

void ControlView::DrawSmallBevel(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1,
                                 bool active) {
    // Half a point in from each edge, a line one point wide fills whole pixels and does not spill
    // over the rectangle.
    const ZOV::Rectangle r(x0 + 0.5f, y0 + 0.5f, x1 - 0.5f, y1 - 0.5f);
    dc.setColor(FaceColor());
    dc.fillRoundedRectangle(r, 4);
    dc.setColor(active ? BorderColor() : DimBorderColor());
    dc.strokeRoundedRectangle(r, 4);
}

const ZOV::cColor& ControlView::FaceColor() {
    // The static reference makes Shared allocate once, on the first call; without it each call
    // would leave another colour behind. The other palette methods do the same.
    static const ZOV::cColor& c = Shared(0.99f, 0.99f, 0.99f);
    return c;
}
const ZOV::cColor& ControlView::PressedColor() {
    static const ZOV::cColor& c = Shared(0.80f, 0.84f, 0.90f);
    return c;
}
const ZOV::cColor& ControlView::BorderColor() {
    static const ZOV::cColor& c = Shared(0.55f, 0.55f, 0.57f);
    return c;
}
const ZOV::cColor& ControlView::DimBorderColor() {
    static const ZOV::cColor& c = Shared(0.75f, 0.75f, 0.77f);
    return c;
}
const ZOV::cColor& ControlView::AccentColor() {
    static const ZOV::cColor& c = Shared(0.20f, 0.45f, 0.80f);
    return c;
}
const ZOV::cColor& ControlView::MarkColor() {
    static const ZOV::cColor& c = Shared(0.15f, 0.15f, 0.18f);
    return c;
}
const ZOV::cColor& ControlView::TextColor() {
    static const ZOV::cColor& c = Shared(0.10f, 0.10f, 0.10f);
    return c;
}
const ZOV::cColor& ControlView::DimTextColor() {
    static const ZOV::cColor& c = Shared(0.55f, 0.55f, 0.55f);
    return c;
}
const ZOV::cColor& ControlView::PaneColor() {
    static const ZOV::cColor& c = Shared(0.90f, 0.90f, 0.91f);
    return c;
}
const ZOV::cColor& ControlView::FocusColor() {
    static const ZOV::cColor& c = Shared(0.45f, 0.65f, 0.95f);
    return c;
}

}  // namespace plat
