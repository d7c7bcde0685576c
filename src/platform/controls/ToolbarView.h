// The strip that shows a window's toolbar: a light gradient along the top of the window's content
// with the items laid out from the left, flexible spaces sharing what room is left. It draws the
// system items (space, separator, flexible space, print, fonts, customize) and every standard
// item's icon and label, greyed when disabled; a custom view is placed in its item. A
// contextual click on the strip offers the display modes and, for a configurable toolbar,
// customisation. Items that do not fit the width are hidden and offered instead by a menu
// behind a chevron button at the right edge.
#pragma once

#include <vector>

#include "platform/controls/ControlView.h"

namespace plat {

class Toolbar;
class ToolbarItem;

inline constexpr ULong kControlKindToolbar = 0x74626172;  // 'tbar'

class ToolbarView : public ControlView {
public:
    // Icon sides of the two display sizes, the label's line, and the room around the items.
    static constexpr double kNormalIconSide = 32;
    static constexpr double kSmallIconSide = 24;
    static constexpr double kLabelHeight = 14;
    static constexpr double kMarginX = 8;
    static constexpr double kMarginTop = 4;
    static constexpr double kMarginBottom = 4;
    static constexpr double kItemGap = 8;
    static constexpr double kSpaceWidth = 32;
    static constexpr double kSeparatorWidth = 12;
    static constexpr double kChevronWidth = 20;
    // The contextual menu's id and commands.
    static constexpr Int kContextMenuID = -12790;
    // The menu of the items that do not fit.
    static constexpr Int kOverflowMenuID = -12791;
    enum : ULong {
        kCommandIconAndLabel = FOUR_CC("tbm1"),
        kCommandIconOnly = FOUR_CC("tbm2"),
        kCommandLabelOnly = FOUR_CC("tbm3"),
        kCommandCustomize = FOUR_CC("tbcz"),
    };

    // Not owned: the toolbar owns the view.
    explicit ToolbarView(Toolbar* toolbar);
    ~ToolbarView() override;

    Toolbar* GetToolbar() const { return mToolbar; }
    // The strip's height for the toolbar's display mode and size.
    double StripHeight() const;
    static double StripHeight(ULong mode, ULong size);
    static double IconSide(ULong size);
    // Places the items (sub-views) along the strip's width; those past its end are hidden and
    // go to the overflow menu.
    void Layout();
    // The hidden items, in the toolbar's order; empty when everything fits.
    const std::vector<ToolbarItem*>& OverflowItems() const { return mOverflow; }
    // The chevron that opens the overflow menu; null until the strip first overflowed, hidden
    // while everything fits.
    View* OverflowButton() const { return mChevron; }
    // Pops up the overflow menu with its top-left corner at the global point: an item chosen
    // performs its action, a choice in an item's own menu (a sub-menu) goes to that item.
    void ShowOverflowMenu(const HIPoint& global);

    void Draw(ZOV::DrawingContext& dc) const override;
    // The strip itself takes no clicks; its items do.
    Int PartAt(const HIPoint&) const override { return kControlNoPart; }

    // Draws an item's face (icon or system picture and label) in item coordinates: the strip
    // paints items this way, and the customize sheet paints its palette with it.
    static void DrawItem(ZOV::DrawingContext& dc, const ToolbarItem& item, ULong mode, ULong size,
                         bool pressed);
    // The small system font for a label, dark or grey as the item is live.
    static void UseLabelFont(ZOV::DrawingContext& dc, bool live);
    // The item's icon, or the picture of a system item, in the rectangle; faint when not live.
    static void DrawItemIcon(ZOV::DrawingContext& dc, const ToolbarItem& item, const ZOV::Rectangle& r,
                             bool live);

private:
    static OSStatus Handle(EventHandlerCallRef call, EventRef event, void* self);
    static OSStatus ChevronHit(EventHandlerCallRef call, EventRef event, void* self);
    void ShowContextMenu(const HIPoint& global);
    Toolbar* mToolbar;
    std::vector<ToolbarItem*> mOverflow;
    View* mChevron = nullptr;
};

}  // namespace plat
