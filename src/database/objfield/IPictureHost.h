// What picture fields need of the drawing layer: making, recognising, scaling and placing the
// stored pictures (cLegacyImage) and drawing them into a drawing context. The drawing layer (or
// the shell) installs its implementation at start-up; without one no picture can be made or
// recognised and nothing is drawn. Pictures are handed around as their root objects.
#pragma once

#include "core/cTypes.h"

class cObj;
namespace ZOV {
class DrawingContext;

class IPictureHost {
public:
    virtual ~IPictureHost() = default;

    // A new empty stored picture (count 1), as cLegacyImage(0) makes it.
    virtual cObj* NewPicture() = 0;
    // Whether the object is a stored picture.
    virtual bool IsPicture(const cObj* object) = 0;
    // A new copy of the picture scaled to fit within the size (createCopyImageScaledToMaxWidthHeight);
    // null when it cannot be made.
    virtual cObj* CopyScaledToFit(const cObj* picture, Long maxWidth, Long maxHeight,
                                  bool keepProportions) = 0;
    // Where the picture is drawn inside r for the options (destinationForRectangleAndOptions).
    virtual Rect Destination(const cObj* picture, const Rect& r, ULong options) = 0;
    // Saves and restores the drawing state of the context's text layout.
    virtual void SaveTextState(DrawingContext& context) = 0;
    virtual void RestoreTextState(DrawingContext& context) = 0;
    // Limits later drawing to r.
    virtual void ClipToRect(DrawingContext& context, const Rect& r) = 0;
    virtual void DrawPicture(DrawingContext& context, const cObj* picture, const Rect& r, ULong options) = 0;
};

// Installs the host (not owned); null removes it.
void PictureHost_Set(IPictureHost* host);
IPictureHost* PictureHost_Get();

}  // namespace ZOV
