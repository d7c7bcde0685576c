// The Gantt drawing behind the dialog controls' samples: the bar-style pop-ups list the
// document's styles and draw each as the toolbar does, and the link panels draw their example
// with the schedule view's own link drawing.
#pragma once

#include "ui/control/IControlGraphicsHost.h"

class cDialogsControlGraphics : public VADIZ::IControlGraphicsHost {
public:
    void ListBarStyles(cVPlnDB& document, std::vector<VADIZ::cBarStyleEntry>& styles) override;
    void DrawBarSample(ZOV::DrawingContext& dc, cVPlnDB& document, const VADIZ::cBarSample& sample) override;
    void DrawLinkSample(ZOV::DrawingContext& dc, const cLinkStyle& style, const VADIZ::cRect& rect,
                        bool option, bool selected, bool third) override;
};
