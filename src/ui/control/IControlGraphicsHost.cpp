/*
 * Keeps one global host pointer and falls back to a static object in this unit while that pointer
 * is null. The fallback has no state of its own: each call works from the document or style it is
 * handed. A pointer fetched earlier does not follow a later change of host.
 */
#include "ui/control/IControlGraphicsHost.h"

#include <algorithm>
#include <cstring>

#include "core/color/cZOVColor.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/links/cLinkStyle.h"
#include "document/styles/rBarStyle.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/PopUpSupport.h"

namespace VADIZ {

namespace {

// Until the schedule view installs the Gantt drawing, which replaces it: the document's styles
// from its order table, a plain bar in the body colour of the style's scheduled part, and a
// straight link with a simple head.
class cStandInGraphics : public IControlGraphicsHost {
public:
    void ListBarStyles(cVPlnDB& document, std::vector<cBarStyleEntry>& styles) override {
        styles.clear();
        const cVLT* order = document.VPlnDB_BarStyleOrdTbl();
        // Order lines count from 1. Without an order table the loop never starts and the list
        // stays empty.
        for (Long line = 1; order && line <= order->mNumLines; ++line) {
            UInt id = 0;
            if (!order->Get_LData(line, &id) || id == 0) continue;
            rBarStyle style;
            // An ID whose style the document cannot deliver is left out too, so the list can be
            // shorter than the order table.
            if (!document.VPlnDB_Get_BarStyle(id, &style, false, false)) continue;
            styles.push_back({id, style.isMilestone()});
        }
    }

    void DrawBarSample(ZOV::DrawingContext& dc, cVPlnDB& document, const cBarSample& sample) override {
        rBarStyle style;
        document.VPlnDB_Get_BarStyle(sample.mStyleID, &style, false, false);
        // The body of the scheduled part: its height at 0, its fill colour at 16.
        const Char* body = style.parts[0].bodyAppearance;
        Int height = 0;
        // The appearance is raw bytes, so its values are copied out rather than read through a
        // cast pointer, which could be misaligned.
        std::memcpy(&height, body, 2);
        UInt rgb[3] = {};
        // Three components of two bytes each fill bytes 16 to 21; byte 22 is a separate flag.
        std::memcpy(rgb, body + 16, 6);
        cZOVColor fill(rgb[0], rgb[1], rgb[2], body[22] != 0);
        // std::clamp is undefined if its upper bound is below the lower, hence the inner max: a
        // mMaxHeight of 0 gives a bar of height 1.
        height = Int(std::clamp<Long>(height, 1, std::max<Long>(1, sample.mMaxHeight)));
        const cRect& r = sample.mRect;
        // Centres the bar vertically: with top 10, bottom 30 and height 8 it starts at 10 + (20 -
        // 8) / 2 = 16.
        const float top = float(r.top + (r.bottom - r.top - height) / 2);
        const ZOV::Rectangle bar(float(r.left), top, float(r.right), top + float(height));
        dc.resetBrushState();
        if (sample.mDisabled) {
            dc.setColor(ZOV::cColor::lightGray);
            dc.fillRectangle(bar);
            dc.setColor(ZOV::cColor::darkGray);
        } else {
            dc.setLegacyColor(fill, 1.0f);
            dc.fillRectangle(bar);
            dc.setColor(ZOV::cColor::black);
        }
        dc.setLineWidth(1);
        dc.strokeRectangle(bar);
    }

    void DrawLinkSample(ZOV::DrawingContext& dc, const cLinkStyle& style, const cRect& rect, bool, bool,
                        bool) override {
        const Long x1 = rect.left + 15, y1 = rect.top + 15, x2 = rect.right - 15, y2 = rect.bottom - 15;
        const cZOVColor& colour = style.mLineColor;
        // Whole points; the hairline and no size draw one point.
        const Int width = style.mLineWidth >= 1 && style.mLineWidth != 25 ? style.mLineWidth : 1;
        const rArrwHd& head = style.mArrowHead;
        ZOV::TextLayoutManager::StateSaver saver(dc);
        dc.resetBrushState();
        dc.setLegacyColor(colour, 1.0f);
        dc.setLineWidth(float(width));
        dc.strokeLine(ZOV::Point2D(float(x1), float(y1)), ZOV::Point2D(float(x2), float(y2)));
        // A nil half angle means there is no head to draw, whatever the arrow kind says.
        if (IS_NilD(head.halfAngle)) return;
        // Kind 3 puts the start point first, kind 2 swaps the two ends, and kind 4 does both.
        // Other kinds leave the bare line.
        if (style.mArrowKind == 3 || style.mArrowKind == 4)
            DrawSampleArrow(dc, head.halfAngle, head.length, head.notch, x1, y1, x2, y2, colour,
                            style.mFillColor);
        if (style.mArrowKind == 2 || style.mArrowKind == 4)
            DrawSampleArrow(dc, head.halfAngle, head.length, head.notch, x2, y2, x1, y1, colour,
                            style.mFillColor);
    }
};

cStandInGraphics sStandIn;
IControlGraphicsHost* sHost = nullptr;

}  // namespace

// The pointer is kept as it is, so a host must be replaced or reset with null before it is
// destroyed.
void ControlGraphicsHost_Set(IControlGraphicsHost* host) { sHost = host; }
IControlGraphicsHost* ControlGraphicsHost_Get() { return sHost ? sHost : &sStandIn; }

}  // namespace VADIZ
