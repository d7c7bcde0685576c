// The Gantt drawing that the dialog controls show samples of: the bar styles of a document,
// a sample bar of a style and an example link line. The schedule view installs its own; until
// then a small stand-in lists the document's styles and draws plain shapes.
#pragma once

#include <vector>

#include "core/cTypes.h"
#include "ui/pane/cRect.h"

class cLinkStyle;
class cVPlnDB;

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

// One bar style of a document, in the order the document lists its styles.
struct cBarStyleEntry {
    UInt mID = 0;
    bool mMilestone = false;
};

// A sample bar as the bar-style popup asks for it: the style, the rectangle to draw it in, the
// largest height and vertical offset its components may have, and the disabled look (light
// and dark gray).
struct cBarSample {
    UInt mStyleID = 0;
    cRect mRect;
    Int mMaxHeight = 0;
    Int mMaxOffset = 0;
    bool mDisabled = false;
};

class IControlGraphicsHost {
public:
    virtual ~IControlGraphicsHost() = default;
    // The document's styles in its bar-style order; empty lines of the order are skipped.
    virtual void ListBarStyles(cVPlnDB& document, std::vector<cBarStyleEntry>& styles) = 0;
    // Draws the sample bar of the style, without data labels.
    virtual void DrawBarSample(ZOV::DrawingContext& dc, cVPlnDB& document, const cBarSample& sample) = 0;
    // Draws an example link of the style, run from the top-left to the bottom-right of the
    // rectangle inset by 15.
    virtual void DrawLinkSample(ZOV::DrawingContext& dc, const cLinkStyle& style, const cRect& rect,
                                bool option, bool selected, bool third) = 0;
};

// Installs the host (not owned); null goes back to the stand-in. Get never gives null.
void ControlGraphicsHost_Set(IControlGraphicsHost* host);
IControlGraphicsHost* ControlGraphicsHost_Get();

}  // namespace VADIZ
