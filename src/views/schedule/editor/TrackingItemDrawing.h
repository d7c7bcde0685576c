// The overlay of a timeline item being dragged: the bar of the tracking record as dragged so far
// (without labels), or a text block's or picture's record at its moved rectangle, clipped to the
// timeline's visible contents.
#pragma once

#include "graphics/draw/DrawingFunctionObject.h"
#include "graphics/geometry/Geometry.h"

class cDB;
struct rItemTrackingData;

namespace ZOV {

class TrackingItemDrawing : public DrawingFunctionObject {
public:
    // The record is read at every drawing, so it must outlive the overlay; document (may be
    // null) holds a picture's data.
    TrackingItemDrawing(const rItemTrackingData& data, const Rect& clip, cDB* document)
        : mData(data), mClip(clip), mDocument(document) {}
    void draw(DrawingContext& dc) const override;
    Rect clip() const { return mClip; }

private:
    const rItemTrackingData& mData;
    Rect mClip;
    cDB* mDocument;
};

}  // namespace ZOV
