#include "shell/toolbar/SegmentedToolBarItem.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/text/cStr.h"
#include "graphics/image/cImage.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"
#include "platform/layer/TCarbonEvent.h"

namespace {

// The height a segmented control of the normal size is drawn at, whatever it was made with.
constexpr double kSegmentedItemHeight = 24;

// The segmented view of the item: its segments' commands are sent when they are clicked, and its
// own size is the sum of its segments' fixed widths.
class SegmentedItemView : public plat::SegmentedControl {
public:
    SegmentedItemView() {
        static const plat::EventTypeSpec kEvents[] = {{FOUR_CC("cntl"), 1}, {FOUR_CC("cntl"), 105}};
        plat::InstallEventHandler(Target(), Handle, Long(std::size(kEvents)), kEvents, this, nullptr);
    }

private:
    static plat::OSStatus Handle(plat::EventHandlerCallRef, plat::EventRef e, void* self) {
        auto* v = static_cast<SegmentedItemView*>(self);
        if (e->Kind() == 105) {
            const float width = v->FixedWidth();
            if (width <= 0) return plat::eventNotHandledErr;
            const plat::HISize size{width, v->Frame().size.height};
            e->Set(FOUR_CC("mnsz"), FOUR_CC("hisz"), size);
            e->Set(FOUR_CC("mxsz"), FOUR_CC("hisz"), size);
            return plat::noErr;
        }
        const ULong command = v->TagForSegment(v->ClickedSegment());
        if (!command) return plat::eventNotHandledErr;
        plat::HICommandExtended hi;
        hi.commandID = command;
        plat::EventHolder process(plat::CreateEvent(FOUR_CC("cmds"), 1));
        process->Set(FOUR_CC("----"), FOUR_CC("hcmd"), hi);
        // The view's own handlers first (the item's), then the window's chain from its focus,
        // unless the item's handling closed the window and the view with it.
        const std::shared_ptr<bool> alive = v->Target()->AliveFlag();
        if (plat::SendEventToEventTarget(process.get(), v->Target()) == plat::eventNotHandledErr && *alive) {
            if (plat::Window* w = v->OwnerWindow())
                plat::DispatchToTarget(process.get(), w->Focus() ? w->Focus()->Target() : w->Target(), true);
        }
        return plat::noErr;
    }
};

// A segment's picture: the resource image "<id>.png", else the icon registered for the id.
ZOV::cImage* SegmentedItem_Image(ULong id) {
    const std::string name = std::to_string(id) + ".png";
    if (ZOV::cImage* image = ZOV::cImage::createImageObjectFromResourcesWithName(cStr(name.c_str())))
        return image;
    return TToolbarItem::RegisteredIcon(id);
}

}  // namespace

plat::OSStatus SegmentedToolBarItem::HandleEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    if (event.GetClass() != plat::kEventClassToolbarItem || event.GetKind() != plat::kEventToolbarItemStatus)
        return TToolbarItem::HandleEvent(callRef, event);
    auto* view = static_cast<plat::SegmentedControl*>(GetCustomView());
    if (view) {
        const Long count = getSegmentCount();
        for (Long i = 1; i <= count && i <= view->SegmentCount(); ++i) {
            bool checked = false, enabled = true;
            if (updateCommand(getSegmentId(i), checked, enabled) != plat::noErr) continue;
            // A marked segment stays live even when its command is reported disabled.
            view->SetSegmentEnabled(Int(i - 1), enabled || checked);
            if (checked && isRadioBehavior())
                for (Int k = 0; k < view->SegmentCount(); ++k) view->SetSelected(k, k == Int(i - 1));
        }
    }
    // The item as a whole keeps its enabled state.
    return plat::noErr;
}

plat::View* SegmentedToolBarItem::CreateSubViewForItem() {
    auto* view = new SegmentedItemView;
    // 20 wide at first; the normal control size gives it the regular height.
    view->SetFrame(plat::MakeRect(0, 0, 20, kSegmentedItemHeight));
    mMinSize = plat::HISize{20, 10};
    mMaxSize = plat::HISize{32, view->Frame().size.height};
    const bool radio = isRadioBehavior();
    view->SetMode(radio ? plat::SegmentedControl::kSelectOne : plat::SegmentedControl::kMomentary);
    const Long count = getSegmentCount();
    for (Long i = 1; i <= count; ++i) {
        plat::SegmentedControl::Segment segment;
        const ULong id = getSegmentId(i);
        segment.image = ZOV::RetainPointer<ZOV::cImage>::Adopt(SegmentedItem_Image(id));
        segment.tag = id;
        segment.width = getSegmentWidth(i);
        view->AddSegment(segment);
    }
    // Sized by its segments, so that the toolbar does not squeeze them.
    if (view->FixedWidth() > 0)
        view->SetFrame(plat::MakeRect(0, 0, view->FixedWidth(), kSegmentedItemHeight));
    return view;
}

plat::OSStatus SegmentedToolBarItem::OnSubViewEvent(plat::EventHandlerCallRef callRef, TCarbonEvent& event) {
    return TToolbarItem::OnSubViewEvent(callRef, event);
}

void SegmentedToolBarItem::handleToolbarModeChanged(ULong mode) { configureLabelForMode(mode); }

void SegmentedToolBarItem::handleToolbarSizeChanged(ULong) {}
