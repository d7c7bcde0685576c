/*
 * Makes a popup menu of placeholder items and answers the base class's questions about layout,
 * marks and drawing from a client callback. CreateMenu asks for the count and size before it makes
 * the menu; Revalidate asks again and refills the same menu. Both store the answers in mItemCount,
 * mItemWidth and mItemHeight. The remaining methods convert between the framework's rectangles and
 * the base class's boxes.
 */
#include "platform/layer/cCustomMDEF.h"

#include <string>

#include "core/log/W_Bug.h"
#include "platform/core/Menu.h"

using namespace plat;

namespace VADIZ {

bool cCustomMDEF::CreateMenu(MenuRef* out) {
    if (!out) return false;
    *out = nullptr;
    if (!mCallback) return false;
    Long count = 0;
    cSize size;
    // The client's answers are checked before a menu exists, so a refusal here leaves nothing to
    // release.
    if (!mCallback->GetNumItems(count) || !mCallback->GetItemSize(size)) return false;
    if (count < 1 || size.width < 1 || size.height < 1) return false;
    mItemCount = count;
    mItemWidth = size.width;
    mItemHeight = size.height;
    MenuRef menu = nullptr;
    if (CreateNewMenu(kMenuID, 0, &menu) != noErr || !menu) return false;
    // AppendItems works on mMenu, so it is set before the call and cleared again if an item can't
    // be added.
    mMenu = menu;
    if (!AppendItems(count, true)) {
        mMenu = nullptr;
        ReleaseMenu(menu);
        return false;
    }
    *out = menu;
    return true;
}

// The items' texts are never shown: they only make the items exist.
bool cCustomMDEF::AppendItems(Long count, bool withCommands) {
    for (Long i = 0; i < count; ++i) {
        const std::string digits = std::to_string(i);
        const std::u16string text(digits.begin(), digits.end());
        // This is the new item's own number, counted from 1; it goes in after item index - 1. With
        // commands on, the first item gets 30001, the second 30002.
        const UInt index = UInt(CountMenuItems(mMenu) + 1);
        if (InsertMenuItemText(mMenu, text, index - 1, 0, withCommands ? ULong(index) + 30000 : 0) != noErr)
            return false;
    }
    return true;
}

void cCustomMDEF::Revalidate() {
    if (mCallback) {
        // The answers are not checked here: if the client leaves the count at 0, the menu ends up
        // with no items.
        Long count = 0;
        cSize size;
        mCallback->GetNumItems(count);
        mCallback->GetItemSize(size);
        mItemCount = count;
        mItemWidth = size.width;
        mItemHeight = size.height;
    }
    // Before CreateMenu has made a menu, only the stored count and size are refreshed.
    if (!mMenu) return;
    while (CountMenuItems(mMenu) > 0) DeleteMenuItem(mMenu, CountMenuItems(mMenu));
    if (mItemCount >= 1) AppendItems(mItemCount, false);
}

// The rectangle is both input and output. One with top 0 and bottom 20 comes back as 2 to 16 for
// item 0 and as 4 to 17 for any other item.
void cCustomMDEF::GetItemDrawRect(Long item, cRect& r) const {
    const Long a = kArrowsWidth;
    if (item == 0)
        r = cRect(r.left + 6, r.top + 2, r.right - 8 - a, r.bottom - 4);
    else
        r = cRect(r.left + 14, r.top + 4, r.right - a, r.bottom - 3);
}

void cCustomMDEF::CalculateBounds(const cRect& s, const cPoint& p) {
    const Long values[] = {mInitialSelectedItem};
    W_BUG_Values("cCustomMDEF::CalculateBounds - mInitialSelectedItem = ", values, 1);
    MenuDefinition::CalculateBounds(MenuBox{s.left, s.top, s.right, s.bottom}, p.x, p.y);
}

// The base class must be named here, or the method would call itself.
cRect cCustomMDEF::CalculateItem(Long item) const { return ToRect(MenuDefinition::CalculateItem(item)); }

Long cCustomMDEF::FindItem(const cPoint& p, cRect& rect) {
    MenuBox box;
    const Long item = MenuDefinition::FindItem(p.x, p.y, box);
    rect = ToRect(box);
    return item;
}

bool cCustomMDEF::CountItems(Long& count) { return mCallback && mCallback->GetNumItems(count); }

bool cCustomMDEF::MeasureItem(Long& width, Long& height) {
    cSize size;
    if (!mCallback || !mCallback->GetItemSize(size)) return false;
    width = size.width;
    height = size.height;
    return true;
}

bool cCustomMDEF::IsMarked(Long item) {
    bool marked = false;
    // An item counts as marked only if the client both answers and sets the flag.
    return mCallback && mCallback->GetMarkItem(item, marked) && marked;
}

void cCustomMDEF::DrawItemContent(Long item, const MenuBox& r, ZOV::DrawingContext& dc, bool selected) {
    if (mCallback) mCallback->DrawItem(item, ToRect(r), dc, selected);
}

}  // namespace VADIZ
