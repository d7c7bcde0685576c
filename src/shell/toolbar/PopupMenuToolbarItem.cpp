#include "shell/toolbar/PopupMenuToolbarItem.h"

#include <memory>

#include "core/obj/RetainPointer.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "graphics/image/cImage.h"
#include "platform/controls/ControlView.h"
#include "platform/core/Toolbar.h"
#include "platform/layer/TCarbonEvent.h"

namespace {

constexpr Int kPopupItemIconPart = 7;
constexpr double kPopupItemIconSide = 32;

// The icon control of a pop-up item: the item's icon filling the view, darkened while pressed.
class PopupItemIconView : public plat::ControlView {
public:
    PopupItemIconView(ZOV::cImage* icon, ULong command)
        : ControlView(FOUR_CC("icon")), mIcon(icon), mCommand(command) {}

    // The item's command, as a control carries it.
    ULong Command() const { return mCommand; }

    void Draw(ZOV::DrawingContext& dc) const override {
        const float w = float(Frame().size.width), h = float(Frame().size.height);
        if (mIcon) mIcon->drawInContext(dc, ZOV::Rectangle(0, 0, w, h), ZOV::cImage::kKeepProportions);
        if (Hilite() == kPopupItemIconPart) {
            dc.setColor(PressedColor());
            dc.setGlobalAlpha(0.5f);
            dc.fillRoundedRectangle(ZOV::Rectangle(0, 0, w, h), 4);
            dc.setGlobalAlpha(1);
        }
    }
    Int PartAt(const plat::HIPoint& p) const override { return IconPartAt(Bounds(), p); }

    // Edges included, unlike a view's own hit test.
    static Int IconPartAt(const plat::HIRect& bounds, const plat::HIPoint& p) {
        return p.x >= bounds.origin.x && p.x <= bounds.MaxX() && p.y >= bounds.origin.y &&
                       p.y <= bounds.MaxY()
                   ? kPopupItemIconPart
                   : plat::kControlNoPart;
    }

private:
    ZOV::RetainPointer<ZOV::cImage> mIcon;
    ULong mCommand;
};

// The small arrow that says a press opens a menu: 9 pixels wide, pointing down, its centre at the
// view's bottom-right corner moved 5 pixels left and 5 up.
void PopupItem_DrawArrow(ZOV::DrawingContext& dc, float width, float height, bool active) {
    const float cx = width - 5, cy = height - 5;
    ZOV::cPolygon arrow;
    arrow.addPoint(ZOV::Point2D(cx - 4.5f, cy - 2.5f));
    arrow.addPoint(ZOV::Point2D(cx + 4.5f, cy - 2.5f));
    arrow.addPoint(ZOV::Point2D(cx, cy + 2.5f));
    dc.setColor(active ? plat::ControlView::MarkColor() : plat::ControlView::DimTextColor());
    dc.fillGeometry(arrow);
}

}  // namespace

plat::View* PopupMenuToolbarItem::CreateSubViewForItem() {
    ZOV::cImage* icon = getItemIcon();
    auto* view = new PopupItemIconView(icon, getItemId());
    DISP_Obj(icon);
    view->SetFrame(plat::MakeRect(0, 0, kPopupItemIconSide, kPopupItemIconSide));
    mMinSize = plat::HISize{kPopupItemIconSide, 24};
    mMaxSize = plat::HISize{kPopupItemIconSide, view->Frame().size.height};
    return view;
}

plat::OSStatus PopupMenuToolbarItem::OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    plat::View* view = GetCustomView();
    if (event.GetClass() == FOUR_CC("cntl") && view) {
        plat::EventRef e = event.GetEventRef();
        switch (event.GetKind()) {
        case 3: {  // hit test
            plat::HIPoint where;
            event.GetParameter(FOUR_CC("mloc"), where);
            event.SetParameter(FOUR_CC("cprt"), PopupItemIconView::IconPartAt(view->Bounds(), where));
            return plat::noErr;
        }
        case 4: {  // draw
            const plat::OSStatus standard = plat::CallNextEventHandler(callRef, e);
            ZOV::DrawingContext* context = nullptr;
            if (e->Get(FOUR_CC("cntx"), FOUR_CC("cntx"), context) == plat::noErr && context) {
                const plat::View* item = GetToolbarItem();
                PopupItem_DrawArrow(*context, float(view->Frame().size.width),
                                    float(view->Frame().size.height), !item || item->IsEnabled());
            }
            if (standard == plat::noErr) return standard;
            break;
        }
        case 51: {  // track: a press opens the menu
            // The entry chosen may close the window, and the view with it.
            const std::shared_ptr<bool> alive = view->Target()->AliveFlag();
            view->SetHilite(kPopupItemIconPart);
            showItemMenu();
            if (*alive) view->SetHilite(plat::kControlNoPart);
            // The menu did the work: the press hits no part afterwards.
            event.SetParameter(FOUR_CC("cprt"), plat::kControlNoPart);
            return plat::noErr;
        }
        default:
            break;
        }
    }
    return TToolbarItem::OnSubViewEvent(callRef, event);
}

void PopupMenuToolbarItem::handleToolbarModeChanged(ULong mode) { configureLabelForMode(mode); }

plat::OSStatus PopupSharedMenuToolbarItem::buildMenu() {
    plat::View* item = GetToolbarItem();
    if (!item) return plat::paramErr;
    return static_cast<plat::ToolbarItem*>(item)->SetMenu(sharedMenu());
}

plat::OSStatus PopupSharedMenuToolbarItem::handleMenuPopulateEvent(TCarbonEvent&) {
    return plat::eventNotHandledErr;
}
