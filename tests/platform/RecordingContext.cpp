/*
 * Turns the overridden drawing calls into Op entries appended to ops, so that a test can draw a
 * view and then inspect what was drawn. The overrides go through Add, which captures the current
 * colour, font and alpha at the moment of the call; the text override then completes the entry Add
 * has just appended. DrawView starts the process by sending the view an event that carries the
 * context, and Of and Texts read the results back. Nothing here clears ops, so drawing again adds
 * to the earlier entries.
 */
#include "RecordingContext.h"

#include "core/text/cStr.h"
#include "platform/core/Event.h"
#include "platform/core/EventTarget.h"
#include "platform/core/View.h"

RecordingContext::RecordingContext(float width, float height)
    : ZOV::ScreenQuartzDrawingContext(nullptr, ZOV::Rectangle(0, 0, width, height), nullptr, nullptr) {}

void RecordingContext::Add(const char* what, const ZOV::Rectangle& r) const {
    Op op;
    op.what = what;
    op.rect = r;
    // Without a current colour the entry keeps its default one.
    if (currentColor()) op.colour = currentColor()->rgba();
    getRawFontInfo(op.font);
    op.alpha = globalAlpha();
    ops.push_back(op);
}

void RecordingContext::fillRectangle(const ZOV::Rectangle& r) const { Add("fill", r); }
void RecordingContext::strokeRectangle(const ZOV::Rectangle& r) const { Add("stroke", r); }
void RecordingContext::fillEllipseInRectangle(const ZOV::Rectangle& r) const { Add("ellipse", r); }
void RecordingContext::strokeEllipseInRectangle(const ZOV::Rectangle& r) const { Add("ring", r); }
void RecordingContext::strokeLine(const ZOV::Point2D& a, const ZOV::Point2D& b) const {
    // For a line the four numbers are the two end points as given, not an origin with a size.
    Add("line", ZOV::Rectangle(a.x(), a.y(), b.x(), b.y()));
}
// The corner is dropped, so a rounded shape is recorded just like a plain "fill" or "stroke".
void RecordingContext::fillRoundedRectangle(const ZOV::Rectangle& r, float) const { Add("fill", r); }
void RecordingContext::strokeRoundedRectangle(const ZOV::Rectangle& r, float) const { Add("stroke", r); }

void RecordingContext::drawStringLineWithAlignment(const cStr& text, const ZOV::Rectangle& r,
                                                   ZOV::HorizontalAlignment h, ZOV::VerticalAlignment) const {
    Add("text", r);
    text.Str_Get_UTF8string(ops.back().text);
    ops.back().align = h;
}

void RecordingContext::drawImage(const ZOV::cImage&, const ZOV::Rectangle& r, unsigned int) const {
    Add("image", r);
}

std::vector<RecordingContext::Op> RecordingContext::Of(const std::string& what) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.what == what) out.push_back(op);
    return out;
}

std::vector<std::string> RecordingContext::Texts() const {
    std::vector<std::string> out;
    for (const Op& op : Of("text")) out.push_back(op.text);
    return out;
}

void DrawView(plat::View* view, RecordingContext& dc) {
    plat::EventHolder e(plat::CreateEvent(FOUR_CC("cntl"), 4));
    e->Set(FOUR_CC("----"), FOUR_CC("ctrl"), view);
    ZOV::DrawingContext* context = &dc;
    e->Set(FOUR_CC("cntx"), FOUR_CC("cntx"), context);
    plat::SendEventToEventTarget(e.get(), view->Target());
}
