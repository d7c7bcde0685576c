// The drawn sample of a bar style that the format bar's bar-styles pop-up shows for each style.
// The platform cannot draw a style itself (the styles' drawing lives with the shell, above it);
// the shell installs the host. Without one the pop-up's entries stay plain.
#pragma once

#include "core/cTypes.h"

namespace ZOV {
class DrawingContext;
class Rectangle;
}  // namespace ZOV

class IBarStyleSampleHost {
public:
    virtual ~IBarStyleSampleHost() = default;
    // Draws the current document's style with that id fitted into the rectangle; nothing for a
    // style the document does not have.
    virtual void drawBarStyleSample(ZOV::DrawingContext& context, UInt styleId,
                                    const ZOV::Rectangle& rect) = 0;
};

// Installs the host (not owned); null removes it.
void BarStyleSampleHost_Set(IBarStyleSampleHost* host);
IBarStyleSampleHost* BarStyleSampleHost_Get();
