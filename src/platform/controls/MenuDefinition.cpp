/*
 * Lays out, scrolls and draws a pop-up list of equally high items and follows mouse and keys until
 * one is chosen. PopUpMenuSelect drives it: count and measure, calculate the bounds, open a window
 * with one view, then loop over input. Two boxes in screen coordinates are shared by all steps:
 * mFrame is what shows and mContent is the whole list, and scrolling moves only mContent, by one
 * item height at a time. Items count from 1, and 0 stands for none. While the list goes on past an
 * edge of the frame, the row at that edge is a scroll arrow instead of an item.
 */
#include "platform/controls/MenuDefinition.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/cGeometry.h"
#include "platform/controls/ControlView.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// A pause between two scroll steps while the mouse rests on a scroll strip: 5 ticks.
constexpr double kScrollPause = 5.0 / 60;
// Virtual key codes of the keys an open menu answers.
enum : ULong {
    kKeyReturn = 36,
    kKeyEnter = 76,
    kKeyEscape = 53,
    kKeyHome = 115,
    kKeyEnd = 119,
    kKeyDown = 125,
    kKeyUp = 126
};

// Folds ASCII and the Latin-1 capitals, which lie 0x20 below their small letters: 0xC9 becomes
// 0xE9. 0xD7 is the multiplication sign inside that range and stays, as does everything else.
char16_t MenuDefinitionFoldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c - u'A' + u'a');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 0x20);
    return c;
}
// The check mark sits this far into the mark column.
constexpr float kMarkIndent = 2;
inline constexpr ULong kControlKindMenu = 0x6D656E75;  // 'menu'

ZOV::Rectangle ToRectangle(const MenuBox& r) {
    return ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

void FillTriangle(ZOV::DrawingContext& dc, float cx, float cy, bool up) {
    const float tip = up ? cy - 2.5f : cy + 2.5f, base = up ? cy + 2.5f : cy - 2.5f;
    ZOV::cPolygon triangle;
    triangle.addPoint(ZOV::Point2D(cx, tip));
    triangle.addPoint(ZOV::Point2D(cx + 4, base));
    triangle.addPoint(ZOV::Point2D(cx - 4, base));
    dc.fillGeometry(triangle);
}

// The open menu's only view: draws the definition's visible items.
class MenuView : public ControlView {
public:
    // Only a reference is kept, so the definition has to outlive the view.
    explicit MenuView(MenuDefinition& definition) : ControlView(kControlKindMenu), mDefinition(definition) {}
    void Draw(ZOV::DrawingContext& dc) const override { mDefinition.Draw(dc, mSelected); }
    // An unchanged item causes no redraw, so a caller that scrolled the content under the same
    // item has to ask for one itself.
    void Select(Long item) {
        if (item == mSelected) return;
        mSelected = item;
        SetNeedsDisplay();
    }

private:
    MenuDefinition& mDefinition;
    Long mSelected = 0;
};

}  // namespace

// Left and top are inside, right and bottom are not; slop widens all four sides. A box from 0 to
// 10 with slop 3 takes -3 to 12.
bool MenuBox::Contains(Long x, Long y, Long slop) const {
    return x >= left - slop && x < right + slop && y >= top - slop && y < bottom + slop;
}

void MenuBox::Offset(Long dx, Long dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void MenuDefinition::Revalidate() {
    CountItems(mItemCount);
    MeasureItem(mItemWidth, mItemHeight);
}

// Places the list so that the current item's top is at y, then fits the frame to the screen s.
// Example: 10 items of 20, current item 4, y = 100, screen from 0 to 150. The content runs from 40
// to 240, and the frame ends up from 40 to 140, showing items 1 to 5 with item 4 still at 100.
void MenuDefinition::CalculateBounds(const MenuBox& s, Long x, Long y) {
    const Long h = std::max<Long>(1, mItemHeight), n = mItemCount;
    MenuBox r{x, y, x + mItemWidth + kMarkColumnWidth, y + n * h};
    const Long above = mInitialSelectedItem >= 2 ? (mInitialSelectedItem - 1) * h : 0;
    r.Offset(0, -above);
    if (r.right > s.right)
        r.Offset(s.right - r.right, 0);
    else if (r.left < s.left)
        r.Offset(s.left - r.left, 0);
    // Cut to the screen on item boundaries: a part item is pulled in before the move.
    if (r.bottom > s.bottom) {
        const Long d = r.bottom - s.bottom, rest = d % h;
        // An overshoot of 90 with items of 20 leaves a rest of 10: one item is dropped and the box
        // moves up 80, so a bottom of 240 becomes 140 and stays on an item boundary.
        if (rest != 0) r.bottom -= h;
        r.Offset(0, -(d - rest));
    }
    if (r.top < s.top) {
        const Long e = s.top - r.top, rest = e % h;
        if (rest != 0) r.top += h;
        r.Offset(0, e - rest);
    }
    mFrame = r;
    mFrame.top = std::max(r.top, s.top);
    mFrame.bottom = std::min(r.bottom, s.bottom);
    // The initial item stays at the popup point even when the frame had to move.
    mContent = MenuBox{r.left, y - above, r.right, y - above + n * h};
    // The frame shows whole items of the content and nothing beside them: a frame moved away
    // from the content would show an empty band, one cut by the screen a part item.
    mFrame.top = std::max(mFrame.top, mContent.top);
    mFrame.bottom = std::min(mFrame.bottom, mContent.bottom);
    // Both cuts are measured from mContent.top, where the item grid starts. A frame top 5 into an
    // item of 20 moves down 15 to the next item; the bottom moves up to the end of the last whole
    // one.
    const Long intoTop = (mFrame.top - mContent.top) % h;
    if (intoTop != 0) mFrame.top += h - intoTop;
    mFrame.bottom -= (mFrame.bottom - mContent.top) % h;
    // Without this, a frame with no room for a whole item could get a negative height.
    if (mFrame.bottom < mFrame.top) mFrame.bottom = mFrame.top;
}

// The vertical place comes from the content, so an item scrolled out of view gets a box outside
// the frame; DrawItem relies on that to skip it.
MenuBox MenuDefinition::CalculateItem(Long item) const {
    if (item < 1) return MenuBox{};
    const Long top = mContent.top + (item - 1) * mItemHeight;
    return MenuBox{mFrame.left, top, mFrame.right, top + mItemHeight};
}

// Pure hit test that never scrolls: 45 below the content's top with items of 20 is 45 / 20 + 1 =
// item 3.
Long MenuDefinition::ItemAt(Long x, Long y, MenuBox& rect) const {
    rect = MenuBox{};
    if (mItemHeight < 1 || !mFrame.Contains(x, y, 3) || !mContent.Contains(x, y, 3)) return 0;
    const Long item = (y - mContent.top) / mItemHeight + 1;
    rect = CalculateItem(item);
    return item;
}

// Hit test with a side effect: a point on a scroll strip first moves the content by one item, and
// the item is then looked up in the new position. mScrolled tells the caller about this call only.
Long MenuDefinition::FindItem(Long x, Long y, MenuBox& rect) {
    mScrolled = false;
    if (mItemHeight < 1 || !mFrame.Contains(x, y, 3) || !mContent.Contains(x, y, 3)) {
        rect = MenuBox{};
        return 0;
    }
    const Long h = mItemHeight;
    const MenuBox topStrip{mFrame.left, mFrame.top, mFrame.right, mFrame.top + h};
    const MenuBox bottomStrip{mFrame.left, mFrame.bottom - h, mFrame.right, mFrame.bottom};
    // The strip counts only while content is hidden on that side; otherwise the row is an ordinary
    // item.
    if (mContent.top < mFrame.top && topStrip.Contains(x, y, 3)) {
        mContent.Offset(0, h);
        mScrolled = true;
    } else if (mContent.bottom > mFrame.bottom && bottomStrip.Contains(x, y, 3)) {
        mContent.Offset(0, -h);
        mScrolled = true;
    }
    return ItemAt(x, y, rect);
}

Long MenuDefinition::FirstVisibleItem() const {
    // Together with the 0 from LastVisibleItem this gives an empty range, so Draw does nothing
    // before the items are measured.
    if (mItemHeight < 1) return 1;
    return mFrame.top > mContent.top ? (mFrame.top - mContent.top) / mItemHeight + 1 : 1;
}

Long MenuDefinition::LastVisibleItem() const {
    if (mItemHeight < 1) return 0;
    return mContent.bottom <= mFrame.bottom ? mItemCount : (mFrame.bottom - mContent.top) / mItemHeight;
}

bool MenuDefinition::IsSelectable(Long item) { return item >= 1 && item <= mItemCount; }

// An item with empty text is passed over when a letter is typed.
std::u16string MenuDefinition::ItemText(Long) { return std::u16string(); }

void MenuDefinition::ScrollToItem(Long item) {
    const Long h = mItemHeight;
    if (h < 1 || item < 1 || item > mItemCount) return;
    // Each step moves the content by one item while there is more of it on that side; the
    // first and last visible items are scroll arrows while the content goes on past them.
    for (;;) {
        // With items 1 to 5 of 10 showing, row 5 is an arrow and 4 the last usable item. Going to
        // item 7 takes three steps: 4 to 8 then show, and 7 sits just above the lower arrow.
        const Long first = FirstVisibleItem() + (mContent.top < mFrame.top ? 1 : 0);
        const Long last = LastVisibleItem() - (mContent.bottom > mFrame.bottom ? 1 : 0);
        if (item < first && mContent.top < mFrame.top)
            mContent.Offset(0, h);
        else if (item > last && mContent.bottom > mFrame.bottom)
            mContent.Offset(0, -h);
        else
            break;
    }
}

// Changes selected, and scrolls to it, only when it answers kKeyMoved; Return or Enter without a
// selectable highlight cancels.
MenuDefinition::KeyAction MenuDefinition::HandleKey(ULong keyCode, char16_t character, Long& selected) {
    const Long n = mItemCount;
    if (keyCode == kKeyEscape) return kKeyCancel;
    if (keyCode == kKeyReturn || keyCode == kKeyEnter)
        return selected >= 1 && selected <= n && IsSelectable(selected) ? kKeyChoose : kKeyCancel;
    Long to = 0;
    // Passes over items that cannot be selected and does not wrap: Down on the last item finds 0,
    // and the key is ignored.
    const auto firstFrom = [&](Long start, Long step) {
        for (Long k = start; k >= 1 && k <= n; k += step)
            if (IsSelectable(k)) return k;
        return Long(0);
    };
    if (keyCode == kKeyDown)
        to = firstFrom(selected >= 1 && selected <= n ? selected + 1 : 1, 1);
    else if (keyCode == kKeyUp)
        to = firstFrom(selected >= 1 && selected <= n ? selected - 1 : n, -1);
    else if (keyCode == kKeyHome)
        to = firstFrom(1, 1);
    else if (keyCode == kKeyEnd)
        to = firstFrom(n, -1);
    else if (character > u' ' && character != 0x7F) {
        // The next item after the highlighted one whose text starts with the letter, from the
        // top again after the last.
        const char16_t c = MenuDefinitionFoldCase(character);
        const Long from = selected >= 1 && selected <= n ? selected : 0;
        for (Long i = 1; i <= n && !to; ++i) {
            // With 5 items and item 4 highlighted the order is 5, 1, 2, 3, 4, so the highlighted
            // item is tried last and a repeated letter steps through all matches.
            const Long k = (from + i - 1) % n + 1;
            if (!IsSelectable(k)) continue;
            const std::u16string text = ItemText(k);
            if (!text.empty() && MenuDefinitionFoldCase(text.front()) == c) to = k;
        }
    } else {
        return kKeyIgnored;
    }
    if (to < 1) return kKeyIgnored;
    selected = to;
    ScrollToItem(to);
    return kKeyMoved;
}

void MenuDefinition::Draw(ZOV::DrawingContext& dc, Long selected) {
    const Long first = FirstVisibleItem(), last = LastVisibleItem();
    for (Long k = first; k <= last; ++k) DrawItem(dc, k, first, last, k == selected);
}

void MenuDefinition::DrawItem(ZOV::DrawingContext& dc, Long item, Long first, Long last, bool selected) {
    MenuBox r = CalculateItem(item);
    if (item < 1 || item > mItemCount || r.top < mFrame.top || r.bottom > mFrame.bottom ||
        r.left < mFrame.left || r.right > mFrame.right)
        return;
    // The window's origin is the frame's top-left corner.
    r.Offset(-mFrame.left, -mFrame.top);
    // An arrow row replaces the item under it, which is then neither highlighted nor given its
    // mark or content.
    const bool scrollUp = item == first && mContent.top < mFrame.top;
    const bool scrollDown = item == last && mContent.bottom > mFrame.bottom;
    const bool highlighted = selected && !scrollUp && !scrollDown;
    dc.setColor(highlighted ? ControlView::AccentColor() : ControlView::FaceColor());
    dc.fillRectangle(ToRectangle(r));
    if (scrollUp || scrollDown) {
        dc.setColor(ControlView::MarkColor());
        FillTriangle(dc, float(r.left + r.right) / 2, float(r.top + r.bottom) / 2, scrollUp);
        return;
    }
    if (IsMarked(item)) {
        ControlView::UseSmallSystemFont(dc, true);
        if (highlighted) dc.setColor(ZOV::cColor::white);
        dc.drawStringLine(cStr(u"\u2713"),
                          ZOV::Rectangle(float(r.left) + kMarkIndent, float(r.top),
                                         float(r.left + kMarkColumnWidth + 14), float(r.bottom)));
    }
    const MenuBox content{r.left + kMarkColumnWidth + 14, r.top + 4, r.right - kArrowsWidth, r.bottom - 3};
    DrawItemContent(item, content, dc, selected);
}

// Takes y before x. Returns the chosen item, or 0 when cancelled or when there is nothing to show,
// and does not return until the menu is closed.
Long PopUpMenuSelect(MenuDefinition& definition, double y, double x, Long current) {
    definition.Revalidate();
    Long count = definition.ItemCount();
    if (count < 1 || definition.ItemWidth() < 1 || definition.ItemHeight() < 1) return 0;
    MenuBox screen{0, 0, 1 << 15, 1 << 15};
    const std::vector<ScreenDevice> screens = CurrentBackend().Screens();
    if (!screens.empty()) {
        const Rect& a = screens.front().available;
        screen = MenuBox{a.left, a.top, a.right, a.bottom};
    }
    // Has to be set before CalculateBounds, which reads it to put the current item at the popup
    // point.
    definition.mInitialSelectedItem = current;
    // The frame starts left of the control by the mark column, the indent and one pixel.
    definition.CalculateBounds(
        screen, Long(x) - 1 - MenuDefinition::kMarkColumnWidth - MenuDefinition::kIndent, Long(y));
    // Scrolling leaves the frame alone, so the window made from it keeps its size and place while
    // the menu is open.
    const MenuBox& f = definition.Frame();
    Window* w = CreateNewWindow(
        kHelpWindowClass, 0,
        HIRect{{double(f.left), double(f.top)}, {double(f.right - f.left), double(f.bottom - f.top)}});
    auto* view = new MenuView(definition);
    view->SetFrame(HIRect{{0, 0}, {double(f.right - f.left), double(f.bottom - f.top)}});
    w->Content()->AddSubview(view);
    ShowWindow(w);
    MenuBox rect;
    Long selected = 0;
    // After a key moved the highlight, the mouse takes it back only once it moves.
    bool keyed = false;
    HIPoint last = MouseLocation();
    const auto follow = [&](const HIPoint& where) {
        const Long item = definition.FindItem(Long(where.x), Long(where.y), rect);
        // Select alone would miss a scroll that leaves the same item number under the mouse.
        if (definition.Scrolled()) view->SetNeedsDisplay();
        selected = item;
        view->Select(item);
        CurrentBackend().UpdateNow(w);
    };
    follow(last);
    Long chosen = 0;
    bool done = false;
    // Answers the keys pressed meanwhile; true when any came.
    const auto keys = [&] {
        bool any = false;
        RawInput key;
        // Empties the key queue but stops at the first key that chooses or cancels; later keys are
        // not taken.
        while (!done && CurrentBackend().TakeKey(key)) {
            any = true;
            switch (definition.HandleKey(key.keyCode, key.character, selected)) {
            case MenuDefinition::kKeyMoved:
                keyed = true;
                view->SetNeedsDisplay();
                view->Select(selected);
                CurrentBackend().UpdateNow(w);
                break;
            case MenuDefinition::kKeyChoose:
                chosen = selected;
                done = true;
                break;
            case MenuDefinition::kKeyCancel:
                done = true;
                break;
            case MenuDefinition::kKeyIgnored:
                break;
            }
        }
        return any;
    };
    while (!done) {
        if (keys()) continue;
        HIPoint where;
        // While the menu can scroll, resting the mouse still moves it on after each pause.
        const double timeout = definition.CanScroll() ? kScrollPause : -1;
        const Int result = CurrentBackend().TrackMouse(timeout, &where);
        if (result == 2) {
            // The final hit uses ItemAt, since FindItem could scroll the list and choose a
            // neighbour of the item shown.
            chosen = definition.ItemAt(Long(where.x), Long(where.y), rect);
            break;
        }
        if (result == 8 && keys()) continue;
        // Cancelled, or no input can come any more.
        if (result == 7 || (result == 8 && timeout < 0)) break;
        const bool moved = where.x != last.x || where.y != last.y;
        last = where;
        // Without this, a pause running out with the mouse at rest would pull the highlight back
        // from the item reached by key.
        if (keyed && !moved) continue;
        keyed = false;
        follow(where);
    }
    DisposeWindow(w);
    return chosen;
}

}  // namespace plat
