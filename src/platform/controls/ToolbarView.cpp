#include "platform/controls/ToolbarView.h"

#include "platform/core/Toolbar.h"

namespace plat {

ToolbarView::ToolbarView(Toolbar* toolbar) : ControlView(kControlKindToolbar), mToolbar(toolbar) {}
ToolbarView::~ToolbarView() = default;
double ToolbarView::StripHeight() const { return 0; }
double ToolbarView::StripHeight(ULong, ULong) { return 0; }
double ToolbarView::IconSide(ULong size) {
    return size == kHIToolbarDisplaySizeSmall ? kSmallIconSide : kNormalIconSide;
}
void ToolbarView::Layout() {}
void ToolbarView::Draw(ZOV::DrawingContext&) const {}
void ToolbarView::DrawItem(ZOV::DrawingContext&, const ToolbarItem&, ULong, ULong, bool) {}
OSStatus ToolbarView::Handle(EventHandlerCallRef, EventRef, void*) { return eventNotHandledErr; }
void ToolbarView::ShowContextMenu(const HIPoint&) {}

}  // namespace plat
