#include "ui/control/cPopupPlacement.h"

#include <algorithm>

#include "core/except/cZOVException.h"
#include "core/geom/Geometry.h"
#include "core/platform/UZOVUtils.h"
#include "ui/pane/cPaneHelper.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cPopupWindow.h"
#include "ui/window/cWindowImp.h"

namespace VADIZ {

namespace {

// Screen rectangles are 16-bit.
Int Clamped(Long v) { return Int(std::clamp<Long>(v, -MaxI, MaxI)); }

Rect ToRect(const cRect& r) {
    Rect out;
    Set_Rect(&out, Clamped(r.left), Clamped(r.top), Clamped(r.right), Clamped(r.bottom));
    return out;
}

}  // namespace

cPoint cPopupPlacement::AdjustLocation(const cSize& size, const cRect& anchor, HOrientation h,
                                       VOrientation v) {
    Long x = anchor.left, y = anchor.bottom;
    switch (h) {
    case kAlignRight:
        x = SubSat(anchor.right, size.width);
        break;
    case kCenterOnLeft:
        x = SubSat(anchor.left, size.width / 2);
        break;
    case kAlignLeft:
        x = anchor.left;
        break;
    }
    switch (v) {
    case kAbove:
        y = SubSat(anchor.top, size.height);
        break;
    case kCenterOnBottom:
        y = SubSat(anchor.bottom, size.height / 2);
        break;
    case kBelow:
        y = anchor.bottom;
        break;
    }
    Rect placed = ToRect(cRect(x, y, AddSat(x, size.width), AddSat(y, size.height)));
    UZOVUtils::ConstrainRectToDevice(placed, UZOVUtils::FindDominantDevice(ToRect(anchor)));
    return cPoint(placed.left, placed.top);
}

std::unique_ptr<cPopupWindow> cPopupPlacement::Run(Long layoutID, cPaneHelper* controller,
                                                   const cRect& anchor, HOrientation h, VOrientation v,
                                                   const char* source, Long line) {
    std::unique_ptr<cPopupWindow> window(cResourceManager::ReadPopup(layoutID));
    if (!window) {
        delete controller;
        throw cZOVException("window is NULL", source, line);
    }
    window->AttachPaneHelper(controller);
    window->SetWindowInfo(cWindowInfo(nullptr, AdjustLocation(window->GetFrameSize(), anchor, h, v)));
    window->Create();
    window->Show();
    return window;
}

void cPopupPlacement::EndRun(const cPaneHelper& controller) {
    cWindow* window = controller.mHelperParent ? controller.mHelperParent->GetContainingWindow() : nullptr;
    if (cWindowImp* imp = window ? window->GetWindowImp() : nullptr) imp->EndDialog();
}

}  // namespace VADIZ
