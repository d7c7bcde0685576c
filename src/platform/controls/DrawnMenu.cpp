/*
 * Lays out, draws and tracks a pop-up menu in a window of its own, for menus with items that
 * handlers draw. PopUpMenuAt is the way in: it updates the menu, picks this path or the backend's
 * menu, and sends the command of the chosen item. Track computes the layout, opens the window and
 * runs its own event loop until an item is chosen or the menu is dismissed. While that loop runs,
 * gOpen describes the open menu, so that other code can find its window and items or ask it to
 * close.
 */
#include "platform/controls/DrawnMenu.h"

#include <algorithm>
#include <iterator>

#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "graphics/geometry/cGeometry.h"
#include "platform/controls/ControlView.h"
#include "platform/core/Backend.h"
#include "platform/core/Event.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Virtual key codes an open menu answers.
enum : ULong {
    kMenuKeyReturn = 36,
    kMenuKeyEnter = 76,
    kMenuKeyEscape = 53,
    kMenuKeyHome = 115,
    kMenuKeyEnd = 119,
    kMenuKeyDown = 125,
    kMenuKeyUp = 126
};
// Posted by CloseOpenDrawnMenu so that a tracking loop waiting for input wakes up.
constexpr ULong kEventDrawnMenuClose = FOUR_CC("clos");
constexpr ULong kControlKindDrawnMenu = FOUR_CC("dmnu");
// Narrowest menu, whatever its items.
constexpr double kMinimumWidth = 60;
// The text's inset from the top of a text item.
constexpr float kTextTop = 3;

ZOV::Rectangle ToRectangle(const HIRect& r) {
    return ZOV::Rectangle(float(r.origin.x), float(r.origin.y), float(r.MaxX()), float(r.MaxY()));
}

// Folds A to Z and the accented capitals of Latin-1, which lie 0x20 below their small letters:
// 0xC9 becomes 0xE9. 0xD7 is the multiplication sign in the middle of that range and has no small
// form. Other characters come back unchanged.
char16_t DrawnMenuFoldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c - u'A' + u'a');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 0x20);
    return c;
}

// The text draws in its font's own colour: white on the highlight, dimmed for a disabled item.
void UseItemFont(ZOV::DrawingContext& dc, Int fontID, bool enabled, bool lit) {
    ControlView::UseSmallSystemFont(dc, enabled, fontID);
    if (!lit) return;
    rTInfo info;
    // Reads back the font just set so that only its colour changes; family, size and alignment
    // stay.
    dc.getRawFontInfo(info);
    info.color = ZOV::cColor::white.legacyZOVColorValue();
    dc.setRawFontInfo(info);
}

// The open menu's only view.
class DrawnMenuView : public ControlView {
public:
    explicit DrawnMenuView(DrawnMenu& menu) : ControlView(kControlKindDrawnMenu), mMenu(menu) {}
    void Draw(ZOV::DrawingContext& dc) const override { mMenu.Draw(dc, mHighlighted); }
    UInt Highlighted() const { return mHighlighted; }
    void Highlight(UInt item) {
        if (item == mHighlighted) return;
        mHighlighted = item;
        SetNeedsDisplay();
    }

private:
    // Held by reference, so the DrawnMenu must outlive its view. Track keeps to this by disposing
    // of the window before it returns.
    DrawnMenu& mMenu;
    UInt mHighlighted = 0;
};

// The one menu tracked now; menus do not nest.
struct OpenMenu {
    // A set pointer is what marks a menu as open; Track and the functions for other callers test
    // it before using the rest.
    DrawnMenu* menu = nullptr;
    Window* window = nullptr;
    HIPoint origin;
    bool closeAsked = false;
    UInt closeChoice = 0;
};
OpenMenu gOpen;

}  // namespace

// Keeps its own hold on the menu until the destructor gives it back; the target is only a pointer
// and must stay valid that long.
DrawnMenu::DrawnMenu(MenuRef menu, EventTarget* target) : mMenu(menu), mTarget(target) { RetainMenu(menu); }

DrawnMenu::~DrawnMenu() { ReleaseMenu(mMenu); }

// Builds one box for each item, stacked from the top border down. Size, ItemBounds, ItemAt and the
// drawing all read these boxes, so this has to run first, and again after the items change.
void DrawnMenu::Layout() {
    mBoxes.clear();
    mWidth = kMinimumWidth;
    double top = kBorder;
    const UInt n = CountMenuItems(mMenu);
    for (UInt i = 1; i <= n; ++i) {
        const MenuItem* item = mMenu->Item(i);
        Box box;
        box.top = top;
        if (item->attributes & kMenuItemAttrSeparator) {
            box.height = kSeparatorHeight;
        } else {
            box.height = kTextItemHeight;
            // Measured without a drawing context, since the window that would supply one is sized
            // from this result.
            box.width = kMarkColumnWidth + ControlView::SmallSystemTextWidth(item->text, item->fontID) +
                        kTextRightMargin;
            if (item->attributes & kMenuItemAttrCustomDraw) {
                Int size = 0;
                // The handlers answer for the room right of the mark column.
                if (MeasureMenuItem(mMenu, i, kEventMenuMeasureItemWidth, &size, mTarget) && size > 0)
                    box.width = kMarkColumnWidth + size;
                if (MeasureMenuItem(mMenu, i, kEventMenuMeasureItemHeight, &size, mTarget) && size > 0)
                    box.height = size;
            }
        }
        mWidth = std::max(mWidth, box.width);
        top += box.height;
        mBoxes.push_back(box);
    }
}

HISize DrawnMenu::Size() const {
    const double bottom = mBoxes.empty() ? kBorder : mBoxes.back().top + mBoxes.back().height;
    // The stored width is that of the items alone, so both borders are added here; the last box's
    // bottom already includes the top border.
    return HISize{mWidth + 2 * kBorder, bottom + kBorder};
}

HIRect DrawnMenu::ItemBounds(UInt index) const {
    // Index 0 or one past the end gives an empty rectangle, which OpenDrawnMenuItemBounds uses to
    // tell that there is no such item.
    if (index < 1 || index > mBoxes.size()) return HIRect{};
    const Box& b = mBoxes[index - 1];
    return MakeRect(kBorder, b.top, mWidth, b.height);
}

UInt DrawnMenu::ItemAt(const HIPoint& p) const {
    if (p.x < kBorder || p.x >= kBorder + mWidth) return 0;
    for (UInt i = 1; i <= mBoxes.size(); ++i) {
        const Box& b = mBoxes[i - 1];
        // The lower edge is left out, so a point on the line between two items belongs to the
        // lower one alone.
        if (p.y >= b.top && p.y < b.top + b.height) return i;
    }
    return 0;
}

bool DrawnMenu::IsSelectable(UInt index) const {
    const MenuItem* item = index <= mBoxes.size() && mMenu ? mMenu->Item(index) : nullptr;
    // An item with a sub-menu cannot be chosen either, because a drawn menu does not open it.
    return item && item->enabled && !(item->attributes & kMenuItemAttrSeparator) && !item->submenu;
}

UInt DrawnMenu::NextSelectable(UInt from, int step) const {
    const Long n = Long(mBoxes.size());
    // Starting from no item, a step down begins at the first item and a step up at the last, which
    // is also how Home and End are answered. There is no wrapping: from item 5 of 5, a step down
    // gives 0.
    Long k = from >= 1 && Long(from) <= n ? Long(from) + step : (step > 0 ? 1 : n);
    for (; k >= 1 && k <= n; k += step)
        if (IsSelectable(UInt(k))) return UInt(k);
    return 0;
}

void DrawnMenu::Draw(ZOV::DrawingContext& dc, UInt highlighted) {
    const HISize size = Size();
    const ZOV::Rectangle all(0, 0, float(size.width), float(size.height));
    dc.setColor(ControlView::FaceColor());
    dc.fillRectangle(all);
    const float W = float(size.width), H = float(size.height), b = float(kBorder);
    dc.setColor(ControlView::BorderColor());
    // The border is four filled strips, which lie wholly inside the window and outside the items'
    // boxes.
    dc.fillRectangle(ZOV::Rectangle(0, 0, W, b));
    dc.fillRectangle(ZOV::Rectangle(0, H - b, W, H));
    dc.fillRectangle(ZOV::Rectangle(0, 0, b, H));
    dc.fillRectangle(ZOV::Rectangle(W - b, 0, W, H));
    // Limited by both counts, as the menu may have gained or lost items since the layout: an item
    // without a box is not drawn, and a box without an item is not looked up.
    for (UInt i = 1; i <= mBoxes.size() && i <= CountMenuItems(mMenu); ++i) {
        const MenuItem* item = mMenu->Item(i);
        const HIRect r = ItemBounds(i);
        const bool lit = i == highlighted && IsSelectable(i);
        if (item->attributes & kMenuItemAttrSeparator) {
            // Cut to a whole number so that the line fills one row of pixels: a middle of 45.5
            // gives 45 to 46.
            const float y = float(int(r.origin.y + r.size.height / 2));
            dc.setColor(ControlView::DimBorderColor());
            dc.fillRectangle(ZOV::Rectangle(float(r.origin.x) + 1, y, float(r.MaxX()) - 1, y + 1));
            continue;
        }
        if (lit) {
            dc.setColor(ControlView::AccentColor());
            dc.fillRectangle(ToRectangle(r));
        }
        if (item->marked) {
            // The tick ignores the item's own font, so ticks look alike in a menu whose items use
            // different families.
            UseItemFont(dc, kMenuItemNoFont, item->enabled, lit);
            dc.drawStringLine(cStr(u"\u2713"),
                              ZOV::Rectangle(float(r.origin.x) + 5, float(r.origin.y) + kTextTop,
                                             float(r.origin.x + kMarkColumnWidth), float(r.MaxY())));
        }
        // Starts as unhandled, so plain items, and custom ones whose handler declines, have their
        // text drawn below.
        OSStatus drawn = eventNotHandledErr;
        if (item->attributes & kMenuItemAttrCustomDraw) {
            ZOV::DrawingContext* context = &dc;
            EventHolder e(CreateEvent(kEventClassMenu, kEventMenuDrawItemContent));
            e->Set(kEventParamDirectObject, typeMenuRef, mMenu);
            e->Set(kEventParamMenuItemIndex, typeMenuItemIndex, i);
            e->Set(kEventParamMenuItemBounds, typeHIRect, r);
            e->Set(kEventParamDrawingContext, typeDrawingContextPtr, context);
            e->Set(kEventParamMenuItemSelected, typeBoolean, lit);
            // What a handler draws stays inside its item and leaves the context as it was.
            dc.saveState();
            dc.clipToRectangle(ToRectangle(r));
            drawn = SendMenuEvent(mMenu, e.get(), mTarget);
            // A disabled item is dimmed over whatever its handler drew.
            if (drawn == noErr && !item->enabled) {
                // At an alpha of 0.6 the face colour covers the drawing and leaves 40 percent of
                // it showing.
                dc.setColor(ControlView::FaceColor());
                dc.setGlobalAlpha(0.6f);
                dc.fillRectangle(ToRectangle(r));
                dc.setGlobalAlpha(1);
            }
            dc.restoreState();
            dc.resetBrushState();
        }
        if (drawn != noErr && !item->text.empty()) {
            UseItemFont(dc, item->fontID, item->enabled, lit);
            dc.drawStringLine(cStr(item->text.c_str()),
                              ZOV::Rectangle(float(r.origin.x + kMarkColumnWidth),
                                             float(r.origin.y) + kTextTop,
                                             float(r.MaxX() - kTextRightMargin / 2), float(r.MaxY())));
        }
        if (item->submenu) {
            // A sub-menu is not opened from a drawn menu; its arrow says it is there.
            const float x = float(r.MaxX()) - 10, y = float(r.origin.y + r.size.height / 2);
            ZOV::cPolygon arrow;
            arrow.addPoint(ZOV::Point2D(x, y - 4));
            arrow.addPoint(ZOV::Point2D(x + 4, y));
            arrow.addPoint(ZOV::Point2D(x, y + 4));
            dc.setColor(ControlView::DimTextColor());
            dc.fillGeometry(arrow);
        }
    }
}

// Returns the index of the chosen item, or 0 when nothing was chosen, the menu is empty or another
// drawn menu is already open. It blocks until the menu closes, handling events meanwhile, and
// leaves sending the command to the caller.
UInt DrawnMenu::Track(const HIPoint& globalTopLeft) {
    if (gOpen.menu || !mMenu) return 0;
    Layout();
    if (mBoxes.empty()) return 0;
    const HISize size = Size();
    HIPoint at = globalTopLeft;
    // On the screen the point is on (else the main one), moved in whole so that it shows whole.
    const std::vector<ScreenDevice> screens = CurrentBackend().Screens();
    if (!screens.empty()) {
        Rect a = screens.front().available;
        for (const ScreenDevice& s : screens)
            if (at.x >= s.bounds.left && at.x < s.bounds.right && at.y >= s.bounds.top &&
                at.y < s.bounds.bottom) {
                a = s.available;
                break;
            }
        // On a screen whose usable area ends at 1000, a menu 200 wide asked for at 950 moves to
        // 800. The left and top limits are applied last, so a menu larger than the screen still
        // shows its upper left corner.
        at.x = std::max(double(a.left), std::min(at.x, a.right - size.width));
        at.y = std::max(double(a.top), std::min(at.y, a.bottom - size.height));
    }
    Window* w = CreateNewWindow(kHelpWindowClass, 0, HIRect{at, size});
    if (!w) return 0;
    auto* view = new DrawnMenuView(*this);
    view->SetFrame(HIRect{{0, 0}, size});
    w->Content()->AddSubview(view);
    // Recorded before the window is shown, so code reached from the first draw already finds the
    // menu open.
    gOpen = OpenMenu{this, w, at, false, 0};
    ShowWindow(w);
    CurrentBackend().UpdateNow(w);
    // Presses outside the menu must reach the loop below, as they are what dismisses it.
    CurrentBackend().CaptureMouse(w, true);

    const auto local = [&](const HIPoint& g) { return HIPoint{g.x - at.x, g.y - at.y}; };
    const auto inside = [&](const HIPoint& g) { return HIRect{at, size}.Contains(g); };
    const auto highlight = [&](UInt item) {
        view->Highlight(item);
        CurrentBackend().UpdateNow(w);
    };
    // A menu opened by a press is chosen from by letting go over an item; one opened by a click
    // stays open until an item is clicked.
    bool pressed = MouseButtonDown();
    highlight(inside(MouseLocation()) && IsSelectable(ItemAt(local(MouseLocation())))
                  ? ItemAt(local(MouseLocation()))
                  : 0);
    static const EventTypeSpec kTypes[] = {
        {FOUR_CC("mous"), 1},
        {FOUR_CC("mous"), 2},
        {FOUR_CC("mous"), 5},
        {FOUR_CC("mous"), 6},
        {FOUR_CC("keyb"), 1},
        {FOUR_CC("keyb"), 2},
        {kEventClassMenu, kEventDrawnMenuClose},
    };
    UInt chosen = 0;
    bool done = false, dismissing = false;
    while (!done) {
        EventRef e = nullptr;
        // Waits without a time limit and takes the event off the queue; a failure ends the
        // tracking with nothing chosen.
        if (ReceiveNextEvent(Long(std::size(kTypes)), kTypes, kEventDurationForever, true, &e) != noErr)
            break;
        EventHolder held(e);
        if (e->Class() == kEventClassMenu) {
            if (gOpen.closeAsked) {
                // The index comes from outside, so it passes the same test as a click; an item
                // that cannot be selected closes the menu without a choice.
                chosen = IsSelectable(gOpen.closeChoice) ? gOpen.closeChoice : 0;
                done = true;
            }
            continue;
        }
        if (e->Class() == FOUR_CC("keyb")) {
            ULong code = 0;
            char16_t ch = 0;
            e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
            e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
            const UInt lit = view->Highlighted();
            if (code == kMenuKeyEscape) {
                done = true;
            } else if (code == kMenuKeyReturn || code == kMenuKeyEnter) {
                // Return with nothing highlighted closes the menu and chooses nothing.
                chosen = IsSelectable(lit) ? lit : 0;
                done = true;
            } else if (code == kMenuKeyDown || code == kMenuKeyUp) {
                // At either end there is no further item, and the highlight stays where it is.
                if (UInt to = NextSelectable(lit, code == kMenuKeyDown ? 1 : -1)) highlight(to);
            } else if (code == kMenuKeyHome || code == kMenuKeyEnd) {
                if (UInt to = NextSelectable(0, code == kMenuKeyHome ? 1 : -1)) highlight(to);
            } else if (ch > u' ' && ch != 0x7F) {
                // The next item after the highlighted one whose text starts with the letter.
                const UInt n = Count();
                for (UInt step = 1; step <= n; ++step) {
                    // Walks once round the menu, starting after the highlighted item: with item 3
                    // of 5 lit the order is 4, 5, 1, 2, 3. With none lit it starts at 1. The lit
                    // item comes last, so repeating a letter moves through all items that start
                    // with it.
                    const UInt k = (lit + step - 1) % n + 1;
                    const std::u16string& text = mMenu->Item(k)->text;
                    if (IsSelectable(k) && !text.empty() &&
                        DrawnMenuFoldCase(text.front()) == DrawnMenuFoldCase(ch)) {
                        highlight(k);
                        break;
                    }
                }
            }
            continue;
        }
        HIPoint where;
        e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), where);
        // 0 stands for outside the menu, on its border or past the last item.
        const UInt under = inside(where) ? ItemAt(local(where)) : 0;
        switch (e->Kind()) {
        case 1:
            // A press outside closes the menu; it and its release are not passed on.
            if (!inside(where)) {
                // The window goes at once, but the loop runs on until the release, so that the
                // release is swallowed here and does not reach whatever lies below.
                dismissing = true;
                HideWindow(w);
                break;
            }
            pressed = true;
            highlight(IsSelectable(under) ? under : 0);
            break;
        case 2:
            if (dismissing) {
                done = true;
            } else if (pressed && IsSelectable(under)) {
                chosen = under;
                done = true;
            }
            pressed = false;
            break;
        default:
            // Moving and dragging both land here; leaving the items clears the highlight.
            if (!dismissing) highlight(IsSelectable(under) ? under : 0);
            break;
        }
    }
    // Drops a close request still queued when the menu ended in another way, so that it does not
    // linger for the next one.
    FlushEventsMatching(kEventClassMenu, kEventDrawnMenuClose);
    CurrentBackend().CaptureMouse(w, false);
    // Cleared before the window is disposed of, so that OpenDrawnMenuWindow does not hand out a
    // window being taken down.
    gOpen = OpenMenu{};
    DisposeWindow(w);
    return chosen;
}

// A single such item is enough to have the whole menu drawn here instead of by the backend.
bool HasCustomDrawnItems(MenuRef menu) {
    for (UInt i = 1; i <= CountMenuItems(menu); ++i)
        if (menu->Item(i)->attributes & kMenuItemAttrCustomDraw) return true;
    return false;
}

// Returns true only when an enabled item was picked; chosenMenu and chosenIndex are written in
// that case alone, and either may be null. Without a target, the menu command target is used.
bool PopUpMenuAt(MenuRef menu, const HIPoint& globalTopLeft, EventTarget* target, MenuRef* chosenMenu,
                 UInt* chosenIndex) {
    if (!menu) return false;
    if (!target) target = MenuCommandTarget();
    // The menu's handlers may let it go while it is open.
    RetainMenu(menu);
    // Comes before the choice of path, because updating may change the items that
    // HasCustomDrawnItems looks at.
    UpdateMenuForOpening(menu, target);
    MenuRef in = nullptr;
    UInt index = 0;
    if (HasCustomDrawnItems(menu)) {
        DrawnMenu drawn(menu, target);
        index = drawn.Track(globalTopLeft);
        if (index) in = menu;
    } else if (!CurrentBackend().PopUpMenu(menu, globalTopLeft, &in, &index)) {
        in = nullptr;
    }
    bool picked = false;
    // The menu chosen from may differ from the one opened, as the backend reports it itself, so
    // the item is looked up in that menu.
    if (in && IsMenuItemEnabled(in, index)) {
        picked = true;
        if (chosenMenu) *chosenMenu = in;
        if (chosenIndex) *chosenIndex = index;
        // Sent after tracking has ended and the results are written, so a command's handler may
        // open another menu.
        ProcessMenuItemCommand(in, index, target);
    }
    // Last, since the command above may still need the menu.
    ReleaseMenu(menu);
    return picked;
}

Window* OpenDrawnMenuWindow() { return gOpen.window; }

// Gives global coordinates by adding the menu's origin to the item's box: an item at (1, 20) in a
// menu opened at (300, 200) is at (301, 220).
HIRect OpenDrawnMenuItemBounds(UInt index) {
    if (!gOpen.menu) return HIRect{};
    HIRect r = gOpen.menu->ItemBounds(index);
    // Without this test an index with no item would give an empty rectangle at the menu's corner
    // instead of a plain empty one.
    if (r.size.width <= 0) return HIRect{};
    r.origin.x += gOpen.origin.x;
    r.origin.y += gOpen.origin.y;
    return r;
}

void CloseOpenDrawnMenu(UInt chooseIndex) {
    // The first request wins; later ones are ignored until the menu has closed.
    if (!gOpen.menu || gOpen.closeAsked) return;
    // Only records the wish and wakes the loop; Track does the closing. Both fields are set before
    // the event is posted, because the loop reads them when it arrives.
    gOpen.closeAsked = true;
    gOpen.closeChoice = chooseIndex;
    EventHolder e(CreateEvent(kEventClassMenu, kEventDrawnMenuClose));
    PostEventToQueue(e.get(), nullptr);
}

}  // namespace plat
