/*
 * Fits one bar style into the editor's preview rectangle, draws it there and finds the frame
 * around a chosen part. Drawing and focus both go through GetrGraphBar, which takes a fresh record
 * from the model, shrinks it when a part is too tall, and places its start, finish and centre
 * line, so sample and frame use the same positions. The shrinking changes the record, not the
 * model's sizes; the model keeps just the factor in mPreviewScale. ShrinkFactor reads that field,
 * so it describes the latest fit and has to be called after GetrGraphBar.
 */
#include <algorithm>
#include <cmath>

#include "core/text/cStr.h"
#include "dialogs/format/cFormatBarStyles.h"
#include "dialogs/format/cGraphBar.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/draw/TextLayoutManager.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/overlay/SelectionOverlay.h"
#include "ui/pane/cDrawInfo.h"
#include "viewengine/font/ThemeFont.h"
#include "views/schedule/graphics/BarGraphics.h"

namespace {

// The preview's fixed geometry: its guides sit 15 in from top and bottom, the snapped ends 94 in
// from either side, a free sample runs 80 in from either side on a centre line 30 down.
constexpr Int kGuideInset = 15;
constexpr Int kSnapInset = 94;
constexpr Int kFreeInset = 80;
constexpr Int kFreeCentreY = 30;
// The caption of a shrunk sample.
constexpr Long kScaleCaptionCollection = 10035;

// Truncating toward zero shrinks offsets alike in both directions: at a scale of 1/3, 10 becomes 3
// and -10 becomes -3.
Int Scaled(Long v, double scale) { return Int(std::trunc(double(v) * scale)); }
// A size stays at 1 or more, so a line width of 2 at a scale of 1/3 becomes 1 and does not vanish.
Int ScaledSize(Long v, double scale) { return std::max<Int>(Scaled(v, scale), 1); }

// The point is unpacked from its block, changed and packed again; without the last step the change
// would be lost. Offsets may shrink to 0, sizes may not.
void ScalePoint(Char* block, double scale, bool offsets) {
    rBarPoint p = BarPoint_From_Block(block);
    p.size = ScaledSize(p.size, scale);
    p.lineWidth = ScaledSize(p.lineWidth, scale);
    if (offsets) {
        p.hOffset = Scaled(p.hOffset, scale);
        p.vOffset = Scaled(p.vOffset, scale);
    }
    BarPoint_To_Block(p, block);
}

// Height and line width shrink here; the body's length follows from the start and finish
// positions, which are set after the fit.
void ScaleBody(Char* block, double scale) {
    rBar b = Bar_From_Block(block);
    b.height = ScaledSize(b.height, scale);
    b.lineWidth = ScaledSize(b.lineWidth, scale);
    Bar_To_Block(b, block);
}

// Patterns and sizes are left alone, so a disabled sample keeps its shape.
void GreyPoint(Char* block) {
    rBarPoint p = BarPoint_From_Block(block);
    p.fillColor = cZOVColor::lightGray;
    p.lineColor = cZOVColor::darkGray;
    BarPoint_To_Block(p, block);
}

void GreyBody(Char* block) {
    rBar b = Bar_From_Block(block);
    b.fillColor = cZOVColor::lightGray;
    b.lineColor = cZOVColor::darkGray;
    Bar_To_Block(b, block);
}

// Rect lists its fields as top, left, bottom, right, whereas ZOV::Rectangle takes left, top,
// right, bottom.
Rect PreviewRect(const VADIZ::cDrawInfo& info) {
    return Rect{Int(info.mRect.top), Int(info.mRect.left), Int(info.mRect.bottom), Int(info.mRect.right)};
}

}  // namespace

// Turns the stored float back into the whole divisor: 1/3 is held as about 0.3333 and rounds to 3.
// A scale of 1 or more, or of 0 or less, counts as unshrunk.
Long cGraphBar::ShrinkFactor() const {
    if (mPreviewScale <= 0.0f || mPreviewScale >= 1.0f) return 1;
    return std::max<Long>(Long(std::lround(1.0 / double(mPreviewScale))), 1);
}

// The fit comes before the placement because the vertical position depends on the shrunk height.
// Each call sets mPreviewScale again, even one made just to measure.
cGraphBarRecord cGraphBar::GetrGraphBar(ComponentType type, const Rect& rect, cVPlnDB* document,
                                        ZOV::DrawingContext* context, Int& count) {
    cGraphBarRecord out = GetRecord();
    rGraphBar& bar = out.bar;
    rBarStyle& s = bar.style;
    count = s.numDataDisp;
    const Int W = Int(rect.right - rect.left), H = Int(rect.bottom - rect.top);

    // Fit: the tallest part within a quarter of the height (made odd), by a whole factor.
    Int available = Int(H / 4);
    // A preview 100 high allows 25; one 96 high gives 24, which becomes 23.
    if (available % 2 == 0) available = Int(available - 1);
    // A height below 4 gives 0 and then -1 above, so this keeps the divisor of the ratio positive.
    available = std::max<Int>(available, 1);
    Long largest = 0;
    for (const rCOMPONENTPARTDef& part : s.parts) {
        const Long heights[3] = {BarPoint_From_Block(part.startAppearance).size,
                                 Bar_From_Block(part.bodyAppearance).height,
                                 BarPoint_From_Block(part.endAppearance).size};
        // A milestone is judged by the start points alone, since its symbol is kept in the start
        // block. If no height exceeds the limit, largest stays 0 and nothing is scaled.
        for (int i = 0; i < (IsMilestone() ? 1 : 3); ++i)
            if (heights[i] > available) largest = std::max(largest, heights[i]);
    }
    mPreviewScale = 1.0f;
    if (largest > 0) {
        const double ratio = double(largest) / double(available);
        // A part 60 high with 25 available gives 2.4, rounded up to 3, so it is drawn 20 high. The
        // tiny allowance keeps rounding error from pushing an exact multiple up to the next
        // factor.
        const Long n = Long(std::ceil(ratio - 1e-9));
        const double scale = 1.0 / double(std::max<Long>(n, 1));
        mPreviewScale = float(scale);
        // Parts that already fit are shrunk by the same factor, which keeps the proportions
        // between the components.
        for (rCOMPONENTPARTDef& part : s.parts) {
            ScalePoint(part.startAppearance, scale, true);
            if (!IsMilestone()) {
                ScaleBody(part.bodyAppearance, scale);
                ScalePoint(part.endAppearance, scale, true);
            }
        }
        // The revised and actual offsets from the scheduled bar follow the other offsets.
        s.header[3] = Char(uint8_t(int8_t(Scaled(int8_t(s.header[3]), scale))));
        // The byte holds a signed value: the int8_t cast reads -7 as -7 and not as 249, and a
        // scale of 1/3 makes it -2.
        s.header[5] = Char(uint8_t(int8_t(Scaled(int8_t(s.header[5]), scale))));
    }

    const bool actual = type == kActual;
    const Double percent = actual ? (mActual.mShowInScheduledBar ? 40.0 : 100.0) : NilD;
    // The types are the bits 1, 2 and 4, while this number runs 1, 2, 3, so kActual cannot be
    // passed on as it is.
    const Int kind = type == kScheduled ? 1 : type == kRevised ? 2 : 3;
    // The start, finish and centre assigned further down replace whatever this call puts there.
    GET_GraphBar_FOR_RECT(&bar, kind, Rect{rect.top, rect.left, rect.bottom, rect.right}, 4, percent);

    if (context) {
        context->setColor(ZOV::cColor::black);
        context->setLineWidth(1.0f);
        // Despite its name, w is the x of the right edge, not a width.
        const float w = float(rect.left + W), top = float(rect.top), left = float(rect.left);
        context->strokeLine(ZOV::Point2D(left, top + kGuideInset), ZOV::Point2D(w, top + kGuideInset));
        context->strokeLine(ZOV::Point2D(left, top + float(H - kGuideInset)),
                            ZOV::Point2D(w, top + float(H - kGuideInset)));
        context->setColor(ZOV::cColor::red);
        context->strokeLine(ZOV::Point2D(left, top + float(H / 2)), ZOV::Point2D(w, top + float(H / 2)));
        context->strokeLine(ZOV::Point2D(left + kSnapInset, top),
                            ZOV::Point2D(left + kSnapInset, top + float(H)));
        context->strokeLine(ZOV::Point2D(left + float(W - kSnapInset), top),
                            ZOV::Point2D(left + float(W - kSnapInset), top + float(H)));
    }

    const Int h = mAlignHorzOffset, v = mAlignVertOffset;
    // With left 0, width 300 and an offset of 5, snapped ends fall at 94 + 5 = 99 and 300 - 94 + 5
    // = 211, free ones at 80 and 220. The offset has the same sign at both ends, so it shifts a
    // bar snapped at both and keeps its length.
    bar.startX = Int(rect.left + ((mAlignFlags & kBarAlign_Start) ? kSnapInset + h : kFreeInset));
    bar.finishX =
        IsMilestone()
            ? NilI
            : Int(rect.left + ((mAlignFlags & kBarAlign_Finish) ? W - kSnapInset + h : W - kFreeInset));
    // Read from the fitted record, not the model; the unshrunk height would raise a shrunk sample
    // too far.
    const Int barHeight = Int(IsMilestone() ? BarPoint_From_Block(s.parts[0].startAppearance).size
                                            : Bar_From_Block(s.parts[0].bodyAppearance).height);
    // Y grows downward, so a positive v raises the bar: for a preview 100 high, a bar 20 high and
    // v = 3, the centre lies 50 - 10 + 1 - 3 = 38 below the top.
    bar.centreY =
        Int(rect.top + ((mAlignFlags & kBarAlign_Vert) ? H / 2 - barHeight / 2 + 1 - v : kFreeCentreY));
    if (type == kRevised || type == kActual)
        bar.flags |= kGraphBar_RevisedStartDiffers | kGraphBar_RevisedFinishDiffers | kGraphBar_RevisedShown;
    if (mRevised.mShowAsLeaders) {
        if (IsMilestone()) {
            // A milestone has no finish to measure from, so its shift is a third of the preview's
            // width: 99 for a width of 300.
            bar.revStartX = Int(bar.startX + (W - 1) / 3);
            bar.revFinishX = NilI;
        } else {
            // From 80 to 220 the shift is 139 / 3 = 46, so the revised bar runs from 126 to 266.
            // It keeps its length and leaves the stretch from 80 to 126 to the leader line.
            const Int d = Int((bar.finishX - bar.startX - 1) / 3);
            bar.revStartX = Int(bar.startX + d);
            bar.revFinishX = Int(bar.finishX + d);
        }
    } else {
        bar.revStartX = bar.startX;
        bar.revFinishX = bar.finishX;
    }
    // From here on the record refers to the document, so it must not be used after the document is
    // gone.
    bar.textSource = document;
    bar.labelText = &cFormatBarStyles::GetLabelString;
    return out;
}

void cGraphBar::Draw(ComponentType type, VADIZ::cDrawInfo& info, cVPlnDB* document, LabelMode mode,
                     bool guides, bool enabled) {
    if (!info.mContext) return;
    ZOV::DrawingContext& dc = *info.mContext;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    const Rect r = PreviewRect(info);
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    // The background has to be filled before GetrGraphBar, which draws the guides; a later fill
    // would cover them.
    dc.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    Int count = 0;
    cGraphBarRecord record = GetrGraphBar(type, r, document, guides ? &dc : nullptr, count);
    rGraphBar& bar = record.bar;
    if (ShrinkFactor() != 1) {
        Int size = 0;
        unsigned char style = 0;
        rTInfo caption;
        caption.font = Get_Theme_Font(1, &size, &style);
        caption.size = size;
        caption.hAlign = -1;
        caption.color = cZOVColor::black;
        dc.setRawFontInfo(caption);
        if (enabled)
            dc.setColor(ZOV::cColor::black);
        else
            dc.setColor(*ZOV::cColor::disabledControlText());
        cStr text;
        text.Str_Get_From_XML_StringCollection(kScaleCaptionCollection, 1, cStr::kXMLStrings);
        // A sample at a third of its size gets 3 appended to the caption.
        text.Str_Cat(ShrinkFactor());
        dc.drawStringLineAtCoordinates(text, float(r.left), float(r.top + 10));
    }
    if (enabled) {
        dc.setColor(ZOV::cColor::black);
    } else {
        for (int k = 0; k < 3; ++k) {
            rCOMPONENTPARTDef& part = bar.style.parts[k];
            // Progress inside the scheduled bar gets the darker grey, or it would merge with the
            // light grey body around it.
            if (k == 2 && mActual.mShowInScheduledBar) {
                rBar body = Bar_From_Block(part.bodyAppearance);
                body.fillColor = cZOVColor::darkGray;
                Bar_To_Block(body, part.bodyAppearance);
                continue;
            }
            GreyPoint(part.startAppearance);
            GreyBody(part.bodyAppearance);
            GreyPoint(part.endAppearance);
        }
        dc.setLegacyColor(cZOVColor::darkGray, 1.0f);
    }
    if (mode != kNoLabels) bar.style.numDataDisp = count;
    // The mode is cast by number, so the values of this class's LabelMode must match those of the
    // drawing layer's enum.
    DRAW_GRAPH_BAR(dc, &bar, mode == kNoLabels ? kLabelMode_All : ::LabelMode(mode));
}

// Without a context no guides are drawn, but the fit still runs. The caller may use r only when
// the result is true.
bool cGraphBar::PartFocusRect(ComponentType type, ComponentPart part, const Rect& preview, cVPlnDB* document,
                              Rect& r) {
    Int count = 0;
    cGraphBarRecord record = GetrGraphBar(type, preview, document, nullptr, count);
    rGraphBar& bar = record.bar;
    const rBarStyle& s = bar.style;
    const Int H = Int(preview.bottom - preview.top);
    auto point = [&](const Char* block, Int x, Int y) {
        const rBarPoint p = BarPoint_From_Block(block);
        return BARPOINT_RECT(x, y, p.size, p.hOffset, p.vOffset, &r);
    };
    auto body = [&](const Char* block, Int x1, Int x2, Int y) {
        return BAR_RECT(x1, x2, y, Bar_From_Block(block).height, &r);
    };
    bool found = false;
    switch (type) {
    case kScheduled: {
        const rCOMPONENTPARTDef& c = s.parts[0];
        // The milestone symbol shares the start point's block, so both parts give the same
        // rectangle.
        if (part == kStartPoint || part == kMilestonePoint)
            found = point(c.startAppearance, bar.startX, bar.centreY);
        if (part == kBar) found = body(c.bodyAppearance, bar.startX, bar.finishX, bar.centreY);
        if (part == kEndPoint) found = point(c.endAppearance, bar.finishX, bar.centreY);
        break;
    }
    case kRevised: {
        const rCOMPONENTPARTDef& c = s.parts[1];
        // The offset is subtracted, so a positive one puts the revised bar above the scheduled
        // one; it has already been shrunk with the sample.
        const Int y = Int(bar.centreY - int8_t(s.header[3]));
        if (part == kStartPoint || part == kMilestonePoint)
            found = point(c.startAppearance, bar.revStartX, y);
        if (part == kBar) found = body(c.bodyAppearance, bar.revStartX, bar.revFinishX, y);
        if (part == kEndPoint) found = point(c.endAppearance, bar.revFinishX, y);
        if (part == kLeaderLine) found = body(c.bodyAppearance, bar.startX, bar.revStartX, y);
        if (part == kLeaderStart || part == kLeaderEnd) found = point(c.endAppearance, bar.revStartX, y);
        if (found && !IsMilestone() && (part == kLeaderLine || part == kLeaderStart || part == kLeaderEnd)) {
            r.left = Int(r.left + H - 188);
            r.right = Int(r.right + H - 188);
        }
        break;
    }
    case kActual: {
        // Progress shown inside the scheduled bar has no milestone symbol of its own to frame.
        if (part == kMilestonePoint && mActual.mShowInScheduledBar) return false;
        Int sx = NilI, ex = NilI, y = NilI;
        if (!Get_GraphBar_ActualComponent_Coords(&bar, &sx, &ex, &y)) return false;
        const rCOMPONENTPARTDef& c = s.parts[2];
        if (part == kStartPoint || part == kMilestonePoint) found = point(c.startAppearance, sx, y);
        if (part == kBar) found = body(c.bodyAppearance, sx, ex, y);
        if (part == kEndPoint) found = point(c.endAppearance, ex, y);
        break;
    }
    }
    return found;
}

void cGraphBar::DrawPartFocus(ComponentType type, ComponentPart part, VADIZ::cDrawInfo& info,
                              cVPlnDB* document, bool) {
    if (!info.mContext) return;
    Rect r;
    if (!PartFocusRect(type, part, PreviewRect(info), document, r)) return;
    ZOV::DrawingContext& dc = *info.mContext;
    ZOV::TextLayoutManager::StateSaver saver(dc);
    dc.resetBrushState();
    dc.setLineWidth(1.0f);
    dc.setGlobalAlpha(ZOV::selectionFrameAlpha(false));
    if (const ZOV::cColor* colour = ZOV::alternateSelectionColor(true)) dc.setColor(*colour);
    // The frame stands 2 outside the part on each side, so a part from 100 to 120 is framed from
    // 98 to 122.
    dc.strokeRectangle(
        ZOV::Rectangle(float(r.left - 2), float(r.top - 2), float(r.right + 2), float(r.bottom + 2)));
}
