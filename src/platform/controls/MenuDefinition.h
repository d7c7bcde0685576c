// The drawn popup menus: a menu definition places a menu of items of one common size on the
// screen with a chosen item at the popup point, fits it to the screen on item boundaries,
// scrolls it while the mouse rests on its first or last visible item, hit-tests with a 3-pixel
// tolerance and draws the items, asking its client for the count, the size, the marks and each
// item's content. PopUpMenuSelect shows one in a window of its own and tracks the mouse.
#pragma once

#include <string>

#include "platform/core/Menu.h"
#include "platform/core/PlatTypes.h"

namespace ZOV {
class DrawingContext;
}

namespace plat {

// Global pixels; the right and bottom edges lie outside.
struct MenuBox {
    Long left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const MenuBox&) const = default;
    // left - slop <= x < right + slop, the same vertically.
    bool Contains(Long x, Long y, Long slop) const;
    void Offset(Long dx, Long dy);
};

class MenuDefinition {
public:
    // The frame is wider than the items by the mark column; items are indented.
    static constexpr Long kMarkColumnWidth = 9;
    static constexpr Long kIndent = 8;
    // The theme's little-arrows width, kept clear on the right of an item's content.
    static constexpr Long kArrowsWidth = 13;

    virtual ~MenuDefinition() = default;

    // The client's answers; false means no answer.
    virtual bool CountItems(Long& count) = 0;
    virtual bool MeasureItem(Long& width, Long& height) = 0;
    virtual bool IsMarked(Long item) = 0;
    // Draws an item's content inside r, in the menu window's own coordinates.
    virtual void DrawItemContent(Long item, const MenuBox& r, ZOV::DrawingContext& dc, bool selected) = 0;

    // Asks the client again for the count and the size (the size message).
    virtual void Revalidate();
    // Places the menu for the popup point with the initial item's top at the point.
    void CalculateBounds(const MenuBox& screen, Long x, Long y);
    // The item's rectangle across the frame; all zero below 1.
    MenuBox CalculateItem(Long item) const;
    // The item under the point, after scrolling by at most one item when the point rests on a
    // scroll strip; 0 outside the frame or the content. Scrolled() tells whether it moved.
    Long FindItem(Long x, Long y, MenuBox& rect);
    // The same without scrolling.
    Long ItemAt(Long x, Long y, MenuBox& rect) const;
    bool Scrolled() const { return mScrolled; }
    bool CanScroll() const { return mContent.top < mFrame.top || mContent.bottom > mFrame.bottom; }
    Long FirstVisibleItem() const;
    Long LastVisibleItem() const;
    // Whether the keyboard may highlight the item (separators and disabled items may not), and
    // the text a typed letter is matched with (empty: none).
    virtual bool IsSelectable(Long item);
    virtual std::u16string ItemText(Long item);
    // What a key does in the open menu: Up and Down move the highlight to the next selectable
    // item, Home and End to the first and last, scrolling by item steps until it is shown; a
    // letter moves it to the next item whose text starts with it. Return and Enter choose the
    // highlighted item, Escape closes choosing nothing.
    enum KeyAction { kKeyIgnored, kKeyMoved, kKeyChoose, kKeyCancel };
    KeyAction HandleKey(ULong keyCode, char16_t character, Long& selected);
    // Scrolls by item steps until the item is shown whole and not under a scroll arrow.
    void ScrollToItem(Long item);
    // Every visible item, the selected one highlighted; partly visible items are not drawn.
    void Draw(ZOV::DrawingContext& dc, Long selected);
    void DrawItem(ZOV::DrawingContext& dc, Long item, Long first, Long last, bool selected);

    const MenuBox& Frame() const { return mFrame; }
    const MenuBox& Content() const { return mContent; }
    Long ItemWidth() const { return mItemWidth; }
    Long ItemHeight() const { return mItemHeight; }
    Long ItemCount() const { return mItemCount; }
    Long mInitialSelectedItem = 0;

protected:
    MenuBox mFrame, mContent;
    Long mItemWidth = 0, mItemHeight = 0, mItemCount = 0;
    bool mScrolled = false;
};

// Shows the menu of the definition with the current item at the global point (x is the left of
// the control the menu belongs to) and follows the mouse while its button is held; answers the
// item under the mouse when it goes up, 0 when none. Nothing is chosen when tracking is cancelled.
Long PopUpMenuSelect(MenuDefinition& definition, double y, double x, Long current);

}  // namespace plat
