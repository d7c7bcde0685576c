// What the calendar and clock popups share: where a popup goes beside the rectangle it belongs
// to, and the run of a popup window read from its layout, placed there and shown until it closes.
#pragma once

#include <memory>

#include "ui/pane/cRect.h"

namespace VADIZ {

class cPaneHelper;
class cPopupWindow;

class cPopupPlacement {
public:
    // 1 the popup's right edge at the anchor's, 2 centred on the anchor's left edge, 3 its left
    // edge at the anchor's.
    enum HOrientation : Long { kAlignRight = 1, kCenterOnLeft = 2, kAlignLeft = 3 };
    // 1 above the anchor, 2 centred on its bottom edge, 3 below it.
    enum VOrientation : Long { kAbove = 1, kCenterOnBottom = 2, kBelow = 3 };

    // The top-left corner of a popup of that size, on screen, for a screen anchor; the popup is
    // then kept on the screen that holds the anchor.
    static cPoint AdjustLocation(const cSize& size, const cRect& anchor, HOrientation h, VOrientation v);

protected:
    // Reads the popup layout, installs the controller (which the window then owns), places the
    // window, creates it and shows it, which returns when the popup has closed. Throws
    // cZOVException "window is NULL" with the source and line given when there is no layout.
    static std::unique_ptr<cPopupWindow> Run(Long layoutID, cPaneHelper* controller, const cRect& anchor,
                                             HOrientation h, VOrientation v, const char* source, Long line);
    // Ends the run of the popup window that holds the controller's pane.
    static void EndRun(const cPaneHelper& controller);
};

}  // namespace VADIZ
