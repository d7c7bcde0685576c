/*
 * Paints the dragged item from its tracking record, with the drawing routine chosen by item kind;
 * an unknown kind paints nothing.
 */
#include "views/schedule/editor/TrackingItemDrawing.h"

#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "views/schedule/editor/rItemTrackingData.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphItems.h"

namespace ZOV {

void TrackingItemDrawing::draw(DrawingContext& dc) const {
    dc.saveState();
    dc.resetBrushState();
    dc.clipToRectangle(Rectangle(mClip));
    switch (mData.mItemKind) {
    case 1: {
        // A copy, so that changes the routine makes to its fields stay out of the tracking record.
        rGraphBar bar = mData.mGraphBar;
        DRAW_GRAPH_BAR(dc, &bar, kLabelMode_All);
        break;
    }
    case 2: {
        rGraphTxt txt = mData.mGraphTxt;
        if (txt.editor) {
            DRAW_GRAPH_TXT(dc, &txt);
        } else {
            // Without its laid-out text the block shows where it goes.
            dc.setColor(cColor::black);
            dc.setLineWidth(1.0f);
            dc.strokeRectangle(Rectangle(txt.rect));
        }
        break;
    }
    case 3: {
        rGraphPict pict = mData.mGraphPict;
        DRAW_GRAPH_PICT(dc, &pict, mClip, mDocument);
        break;
    }
    default:
        break;
    }
    // Undoes the clip and brush changes; the cases break rather than return so that this is
    // reached.
    dc.restoreState();
}

}  // namespace ZOV
