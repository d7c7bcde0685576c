/*
 * Places the items of a toolbar in its strip, paints them and runs the strip's two pop-up menus.
 * Layout sizes the strip, gives the items their frames and fills the list of hidden ones, which
 * the chevron's menu reads later. Painting is split: the strip paints only its background, while
 * static routines paint an item's face and need no strip. A choice in a menu goes to the toolbar
 * or to the chosen item.
 */
#include "platform/controls/ToolbarView.h"

#include <algorithm>
#include <cmath>

#include "core/color/cZOVColor.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/image/cImage.h"
#include "platform/controls/PushButtonView.h"
#include "platform/core/Backend.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Turns a level from 0 (black) to 1 (white) into 16-bit channels: 0.25 gives 16383.75, rounded to
// 16384. The level is not clamped, so callers stay within that range.
void ToolbarGrey(ZOV::DrawingContext& dc, float level) {
    const UInt g = UInt(std::lround(level * 65535));
    dc.setLegacyColor(cZOVColor(g, g, g, true), 1);
}

// A line of two-pixel dashes, for the outlines of the spaces and the separator.
void ToolbarDashedLine(ZOV::DrawingContext& dc, float x0, float y0, float x1, float y1) {
    // Equal x means a vertical line; otherwise only x0, x1 and y0 count. The ends must be in
    // ascending order, as a negative length draws no dash.
    const bool vertical = x0 == x1;
    const float length = vertical ? y1 - y0 : x1 - x0;
    for (float t = 0; t < length; t += 4) {
        // The last dash is cut at the end: a length of 9 gives 0 to 2, 4 to 6 and 8 to 9.
        const float e = std::min(length, t + 2);
        if (vertical)
            dc.fillRectangle(ZOV::Rectangle(x0, y0 + t, x0 + 1, y0 + e));
        else
            dc.fillRectangle(ZOV::Rectangle(x0 + t, y0, x0 + e, y0 + 1));
    }
}

// A line fills one unit to the right of or below its coordinate, so the right and bottom sides
// start one unit inside the rectangle to stay within it.
void ToolbarDashedBox(ZOV::DrawingContext& dc, const ZOV::Rectangle& r) {
    ToolbarDashedLine(dc, r.minX(), r.minY(), r.maxX(), r.minY());
    ToolbarDashedLine(dc, r.minX(), r.maxY() - 1, r.maxX(), r.maxY() - 1);
    ToolbarDashedLine(dc, r.minX(), r.minY(), r.minX(), r.maxY());
    ToolbarDashedLine(dc, r.maxX() - 1, r.minY(), r.maxX() - 1, r.maxY());
}

// A small downward triangle, its top edge centred at (cx, top).
void ToolbarDownArrow(ZOV::DrawingContext& dc, float cx, float top, float half) {
    // Each row loses one unit on both sides: a half of 3 gives rows 6, 4 and 2 wide.
    for (float row = 0; row < half; ++row)
        dc.fillRectangle(ZOV::Rectangle(cx - half + row, top + row, cx + half - row, top + row + 1));
}

// The pictures of the system items that have one, in the square r.
void ToolbarDrawSystemPicture(ZOV::DrawingContext& dc, const ToolbarItem& item, const ZOV::Rectangle& r,
                              bool live) {
    const float x = r.minX(), y = r.minY(), s = r.maxX() - r.minX();
    const float ink = live ? 0.25f : 0.62f;
    if (item.Identifier() == kHIToolbarPrintItemIdentifier) {
        // The sheet going in, the printer's body and the sheet coming out.
        ToolbarGrey(dc, 1.0f);
        // The order of painting makes the overlaps: the body, starting at 0.36, covers the foot of
        // this sheet, which ends at 0.40, and the outgoing sheet is painted over the body.
        dc.fillRectangle(ZOV::Rectangle(x + s * 0.28f, y + s * 0.08f, x + s * 0.72f, y + s * 0.40f));
        ToolbarGrey(dc, ink);
        dc.strokeRectangle(
            ZOV::Rectangle(x + s * 0.28f + 0.5f, y + s * 0.08f + 0.5f, x + s * 0.72f - 0.5f, y + s * 0.40f));
        ToolbarGrey(dc, live ? 0.55f : 0.78f);
        dc.fillRoundedRectangle(ZOV::Rectangle(x + s * 0.06f, y + s * 0.36f, x + s * 0.94f, y + s * 0.72f),
                                3);
        ToolbarGrey(dc, ink);
        dc.strokeRoundedRectangle(
            ZOV::Rectangle(x + s * 0.06f + 0.5f, y + s * 0.36f + 0.5f, x + s * 0.94f - 0.5f, y + s * 0.72f),
            3);
        ToolbarGrey(dc, 1.0f);
        dc.fillRectangle(ZOV::Rectangle(x + s * 0.22f, y + s * 0.60f, x + s * 0.78f, y + s * 0.94f));
        ToolbarGrey(dc, ink);
        dc.strokeRectangle(ZOV::Rectangle(x + s * 0.22f + 0.5f, y + s * 0.60f + 0.5f, x + s * 0.78f - 0.5f,
                                          y + s * 0.94f - 0.5f));
        for (int line = 0; line < 3; ++line) {
            // Rounding down and adding a half centres each line on a row of pixels. With y 4 and s
            // 32 the lines fall at 26.5, 28.5 and 30.5.
            const float ly = std::floor(y + s * (0.70f + 0.07f * float(line))) + 0.5f;
            dc.strokeLine(ZOV::Point2D(x + s * 0.30f, ly), ZOV::Point2D(x + s * 0.70f, ly));
        }
        return;
    }
    if (item.Identifier() == kHIToolbarFontsItemIdentifier) {
        // A large and a small letter.
        rTInfo info;
        info.font = ControlView::SmallSystemFontNumber();
        info.size = Int(std::max(8.0f, s * 0.72f));
        info.style = 1;
        dc.setRawFontInfo(info);
        ToolbarGrey(dc, ink);
        dc.drawStringLineWithAlignment(cStr(u"A"), ZOV::Rectangle(x, y, x + s * 0.62f, y + s * 0.95f),
                                       ZOV::kAlignCenter, ZOV::kAlignMiddle);
        info.size = Int(std::max(6.0f, s * 0.45f));
        info.style = 2;
        dc.setRawFontInfo(info);
        dc.drawStringLineWithAlignment(cStr(u"a"),
                                       ZOV::Rectangle(x + s * 0.50f, y + s * 0.25f, x + s, y + s * 0.95f),
                                       ZOV::kAlignCenter, ZOV::kAlignMiddle);
        return;
    }
    if (item.Identifier() == kHIToolbarCustomizeIdentifier) {
        // A panel of three sliders.
        ToolbarGrey(dc, 0.97f);
        dc.fillRoundedRectangle(ZOV::Rectangle(x + s * 0.08f, y + s * 0.12f, x + s * 0.92f, y + s * 0.88f),
                                4);
        ToolbarGrey(dc, ink);
        dc.strokeRoundedRectangle(ZOV::Rectangle(x + s * 0.08f + 0.5f, y + s * 0.12f + 0.5f,
                                                 x + s * 0.92f - 0.5f, y + s * 0.88f - 0.5f),
                                  4);
        const float knobs[] = {0.35f, 0.65f, 0.48f};
        for (int i = 0; i < 3; ++i) {
            const float ly = std::floor(y + s * (0.30f + 0.20f * float(i))) + 0.5f;
            ToolbarGrey(dc, ink);
            dc.strokeLine(ZOV::Point2D(x + s * 0.22f, ly), ZOV::Point2D(x + s * 0.78f, ly));
            // A knob's number is its place along the track, which runs from 0.22 to 0.78 of the
            // side: 0.35 puts it at 0.22 + 0.56 * 0.35 = 0.416.
            const float kx = x + s * (0.22f + 0.56f * knobs[i]);
            dc.setColor(live ? ControlView::AccentColor() : ControlView::DimBorderColor());
            dc.fillEllipseInRectangle(
                ZOV::Rectangle(kx - s * 0.07f, ly - s * 0.07f, kx + s * 0.07f, ly + s * 0.07f));
        }
        return;
    }
    // DrawItem returns before its icon step for separators and spaces, so the pictures from here
    // on appear only through a direct call of DrawItemIcon.
    ToolbarGrey(dc, live ? 0.45f : 0.70f);
    if (item.IsSeparator()) {
        ToolbarDashedLine(dc, std::floor((r.minX() + r.maxX()) / 2), y, std::floor((r.minX() + r.maxX()) / 2),
                          r.maxY());
        return;
    }
    if (item.IsSpace() || item.IsFlexibleSpace()) {
        ToolbarDashedBox(dc, ZOV::Rectangle(x + 1, y + s * 0.25f, r.maxX() - 1, y + s * 0.75f));
        if (item.IsFlexibleSpace()) {
            // Arrows pointing out to both sides.
            const float cy = std::floor(y + s * 0.5f) + 0.5f;
            dc.strokeLine(ZOV::Point2D(x + s * 0.2f, cy), ZOV::Point2D(x + s * 0.8f, cy));
            dc.strokeLine(ZOV::Point2D(x + s * 0.2f, cy), ZOV::Point2D(x + s * 0.3f, cy - s * 0.1f));
            dc.strokeLine(ZOV::Point2D(x + s * 0.2f, cy), ZOV::Point2D(x + s * 0.3f, cy + s * 0.1f));
            dc.strokeLine(ZOV::Point2D(x + s * 0.8f, cy), ZOV::Point2D(x + s * 0.7f, cy - s * 0.1f));
            dc.strokeLine(ZOV::Point2D(x + s * 0.8f, cy), ZOV::Point2D(x + s * 0.7f, cy + s * 0.1f));
        }
    }
}

}  // namespace

void ToolbarView::UseLabelFont(ZOV::DrawingContext& dc, bool live) { UseSmallSystemFont(dc, live); }

ToolbarView::ToolbarView(Toolbar* toolbar) : ControlView(kControlKindToolbar), mToolbar(toolbar) {
    SetID(kControlKindToolbar, 0);
    static const EventTypeSpec kEvents[] = {{FOUR_CC("cntl"), 12}};
    InstallEventHandler(Target(), Handle, 1, kEvents, this, nullptr);
}

// The toolbar pointer must still be valid here, since the toolbar is told through it that the view
// is going.
ToolbarView::~ToolbarView() {
    if (mToolbar) mToolbar->ViewGone(this);
}

double ToolbarView::IconSide(ULong size) {
    return size == kHIToolbarDisplaySizeSmall ? kSmallIconSide : kNormalIconSide;
}

// A mode that is neither label only nor icon only, so also the default, gets both icon and label.
// At normal size that is 4 + 32 + 4 + 2 + 14 = 56; icon only gives 40, and label only 28 at either
// size.
double ToolbarView::StripHeight(ULong mode, ULong size) {
    if (mode == kHIToolbarDisplayModeLabelOnly) return kMarginTop + kLabelHeight + 6 + kMarginBottom;
    const double icon = kMarginTop + IconSide(size) + kMarginBottom;
    return mode == kHIToolbarDisplayModeIconOnly ? icon : icon + 2 + kLabelHeight;
}

double ToolbarView::StripHeight() const {
    return mToolbar ? StripHeight(mToolbar->DisplayMode(), mToolbar->DisplaySize()) : 0;
}

// Works in two passes: the first measures the items to learn whether they fit and what the
// flexible spaces share, the second places or hides them. A repeated call rebuilds the overflow
// list and shows again what now fits.
void ToolbarView::Layout() {
    if (!mToolbar) return;
    const ULong mode = mToolbar->DisplayMode(), size = mToolbar->DisplaySize();
    const double height = StripHeight();
    const double width = Parent() ? Parent()->Frame().size.width : Frame().size.width;
    if (Frame().size.width != width || Frame().size.height != height || Frame().origin.x != 0 ||
        Frame().origin.y != 0)
        SetFrame(MakeRect(0, 0, width, height));
    std::vector<ToolbarItem*> items;
    // The cast picks out the items, as the chevron is a sub-view too and must not be laid out as
    // one.
    for (View* v : Subviews())
        if (auto* item = dynamic_cast<ToolbarItem*>(v)) items.push_back(item);
    // The toolbar's order, not the order the views were added in.
    const std::vector<ToolbarItem*>& order = mToolbar->mItems;
    // An item missing from the toolbar's list compares as its end, so it goes last; the stable
    // sort keeps several such items in sub-view order.
    std::stable_sort(items.begin(), items.end(), [&](ToolbarItem* a, ToolbarItem* b) {
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    });
    std::vector<double> widths;
    double used = 2 * kMarginX;
    Long flexible = 0;
    for (ToolbarItem* item : items) {
        // Whole widths keep each item's left edge on a whole coordinate, as the margin and the gap
        // are whole too.
        widths.push_back(std::ceil(item->PreferredWidth(mode, size)));
        used += widths.back();
        if (item->IsFlexibleSpace()) ++flexible;
    }
    if (!items.empty()) used += kItemGap * double(items.size() - 1);
    // Only the room beyond the preferred widths is shared. In a width of 300 with items of 50, 32
    // (flexible) and 50, used is 16 + 132 + 16 = 164, so the flexible one grows by 136 to 168 and
    // the last item ends at 292.
    const double extra = flexible ? std::max(0.0, width - used) / double(flexible) : 0;
    // When the items do not fit, they run up to the chevron; the rest wait in its menu.
    const bool overflows = used > width + 0.5;
    // The half unit of tolerance above lets a used width of 300 pass in 299.6. On overflow the
    // items give up 36 units at the right: in a width of 200 they end by 164 and the chevron spans
    // 172 to 192.
    const double limit = overflows ? width - kMarginX - kChevronWidth - kItemGap : width;
    mOverflow.clear();
    double x = kMarginX;
    for (size_t i = 0; i < items.size(); ++i) {
        ToolbarItem* item = items[i];
        const double w = widths[i] + (item->IsFlexibleSpace() ? std::floor(extra) : 0);
        // Once one item is hidden, all after it are too, even a narrow one that would fit, so the
        // menu continues the strip's order.
        if (overflows && (!mOverflow.empty() || x + w > limit)) {
            mOverflow.push_back(item);
            item->SetVisible(false);
            continue;
        }
        item->SetVisible(true);
        item->SetFrame(MakeRect(x, 0, w, height));
        if (View* custom = item->CustomView()) {
            const bool shown = mode != kHIToolbarDisplayModeLabelOnly;
            custom->SetVisible(shown);
            if (shown) custom->SetFrame(item->IconRect());
        }
        x += w + kItemGap;
    }
    // Made at the first overflow and then kept, so its handler is installed only once; later
    // layouts just show or hide it.
    if (overflows && !mChevron) {
        auto* chevron = new PushButtonView(PushButtonView::kBevel);
        chevron->SetTitle(u"\u00BB");
        static const EventTypeSpec kHit{FOUR_CC("cntl"), 1};
        InstallEventHandler(chevron->Target(), ChevronHit, 1, &kHit, this, nullptr);
        AddSubview(chevron);
        mChevron = chevron;
    }
    if (mChevron) {
        mChevron->SetVisible(overflows);
        // At most 24 high, less in a low strip: a height of 28 gives 20, one of 56 gives 24 placed
        // at 16.
        const double side = std::min(height - 2 * kMarginTop, 24.0);
        mChevron->SetFrame(
            MakeRect(width - kMarginX - kChevronWidth, std::floor((height - side) / 2), kChevronWidth, side));
    }
    SetNeedsDisplay();
}

OSStatus ToolbarView::ChevronHit(EventHandlerCallRef, EventRef, void* self) {
    auto* v = static_cast<ToolbarView*>(self);
    const Window* w = v->OwnerWindow();
    if (!w || !v->mChevron) return noErr;
    // This frame is relative to the window's content, so the content origin is added to get a
    // global point. The menu opens 2 below the button, level with its left edge.
    const HIRect f = v->mChevron->FrameInWindow();
    v->ShowOverflowMenu(
        HIPoint{w->ContentBounds().origin.x + f.origin.x, w->ContentBounds().origin.y + f.MaxY() + 2});
    return noErr;
}

void ToolbarView::ShowOverflowMenu(const HIPoint& global) {
    if (!mToolbar || mOverflow.empty() || !HasBackend()) return;
    MenuRef menu = nullptr;
    if (CreateNewMenu(kOverflowMenuID, 0, &menu) != noErr) return;
    // The spaces have nothing to offer; a separator stays one.
    std::vector<ToolbarItem*> rows;
    // The rows list runs parallel to the menu: rows[i] stands for menu row i + 1, with null for a
    // separator. Each insertion needs its push_back, or a choice reaches the wrong item.
    for (ToolbarItem* item : mOverflow) {
        if (item->IsSpace() || item->IsFlexibleSpace()) continue;
        if (item->IsSeparator()) {
            // A separator is added only after a real item, which drops leading and doubled ones:
            // separator, A, separator, space, separator, B gives A, separator, B.
            if (!rows.empty() && rows.back()) {
                InsertMenuItemText(menu, u"", 0xFFFF, kMenuItemAttrSeparator, 0);
                rows.push_back(nullptr);
            }
            continue;
        }
        const std::u16string label =
            item->Label().empty() ? Toolbar::SystemItemLabel(item->Identifier()) : item->Label();
        InsertMenuItemText(menu, label, 0xFFFF, 0, 0);
        const UInt index = UInt(rows.size() + 1);
        rows.push_back(item);
        if (MenuRef own = item->GetMenu()) {
            UpdateMenuForOpening(own, item->Target());
            SetMenuItemHierarchicalMenu(menu, index, own);
        }
        if (!(item->IsEnabled() && item->IsActive())) DisableMenuItem(menu, index);
    }
    if (!rows.empty() && !rows.back()) {
        // The entry goes first, so the new size plus one is the separator's row: with four rows,
        // three remain and row 4 is deleted.
        rows.pop_back();
        DeleteMenuItem(menu, UInt(rows.size() + 1));
    }
    Menu* chosen = nullptr;
    UInt index = 0;
    const bool picked = !rows.empty() && CurrentBackend().PopUpMenu(menu, global, &chosen, &index);
    // The choice may close the window and this strip with it: nothing here is used after it.
    ToolbarItem* target = nullptr;
    MenuRef from = nullptr;
    // A choice in the pop-up itself is looked up by its row; one in a sub-menu is matched by its
    // menu, and index then counts within that sub-menu.
    if (picked && chosen == menu && index >= 1 && index <= rows.size()) target = rows[index - 1];
    if (picked && chosen && chosen != menu)
        for (ToolbarItem* item : rows)
            if (item && item->GetMenu() == chosen) {
                target = item;
                from = chosen;
            }
    // Retained because the item that holds this menu may be gone before the last line is reached.
    // When from is set, target is too, so the early return below never skips the matching release.
    if (from) RetainMenu(from);
    ReleaseMenu(menu);
    if (!target) return;
    if (!from) {
        if (target->IsEnabled() && target->IsActive()) target->PerformAction();
        return;
    }
    if (IsMenuItemEnabled(from, index)) ProcessMenuItemCommand(from, index, target->Target());
    ReleaseMenu(from);
}

void ToolbarView::Draw(ZOV::DrawingContext& dc) const {
    const float w = float(Frame().size.width), h = float(Frame().size.height);
    const Window* window = OwnerWindow();
    // A strip without a window, or in a window that is not visible, is painted as active.
    const bool active = !window || window == MainWindow() || !window->IsVisible();
    // A light gradient, paler while the window is in the background, with a line at its foot.
    const float from = active ? 0.93f : 0.96f, to = active ? 0.83f : 0.92f;
    const int rows = int(std::ceil(h));
    for (int y = 0; y < rows; ++y) {
        // Runs from 0 in the top row to 1 in the bottom one; a single row takes 0, which avoids
        // dividing by zero. With 3 rows an active strip gets 0.93, 0.88 and 0.83.
        const float t = rows > 1 ? float(y) / float(rows - 1) : 0;
        ToolbarGrey(dc, from + (to - from) * t);
        dc.fillRectangle(ZOV::Rectangle(0, float(y), w, float(y + 1)));
    }
    ToolbarGrey(dc, active ? 0.60f : 0.75f);
    dc.fillRectangle(ZOV::Rectangle(0, h - 1, w, h));
}

void ToolbarView::DrawItemIcon(ZOV::DrawingContext& dc, const ToolbarItem& item, const ZOV::Rectangle& r,
                               bool live) {
    // An item's own icon wins over the system picture; an item with neither draws nothing.
    if (const ZOV::cImage* icon = item.Icon()) {
        // Greyed by drawing it faintly over the strip.
        if (!live) dc.setGlobalAlpha(0.35f);
        dc.drawImage(*icon, r, ZOV::cImage::kKeepProportions);
        if (!live) dc.setGlobalAlpha(1);
        return;
    }
    if (item.IsSystemItem()) ToolbarDrawSystemPicture(dc, item, r, live);
}

void ToolbarView::DrawItem(ZOV::DrawingContext& dc, const ToolbarItem& item, ULong mode, ULong size,
                           bool pressed) {
    const bool live = item.IsEnabled() && item.IsActive();
    const HIRect b = item.Bounds();
    if (item.IsSeparator()) {
        ToolbarGrey(dc, 0.55f);
        const float cx = std::floor(float(b.size.width) / 2);
        ToolbarDashedLine(dc, cx, float(kMarginTop), cx, float(b.size.height - kMarginBottom));
        return;
    }
    // The spaces show nothing on the strip.
    if (item.IsSpace() || item.IsFlexibleSpace()) return;
    const HIRect icon = item.IconRect();
    // A custom view paints itself as a sub-view, so only its label is painted here.
    if (mode != kHIToolbarDisplayModeLabelOnly && !item.CustomView() && icon.size.width > 0) {
        const ZOV::Rectangle r(float(icon.origin.x), float(icon.origin.y), float(icon.MaxX()),
                               float(icon.MaxY()));
        if (pressed) {
            dc.setColor(PressedColor());
            dc.fillRoundedRectangle(ZOV::Rectangle(r.minX() - 2, r.minY() - 2, r.maxX() + 2, r.maxY() + 2),
                                    5);
        }
        DrawItemIcon(dc, item, r, live);
    }
    const HIRect label = item.LabelRect();
    if (label.size.width <= 0 || item.Label().empty()) return;
    if (mode == kHIToolbarDisplayModeLabelOnly && pressed) {
        dc.setColor(PressedColor());
        dc.fillRoundedRectangle(
            ZOV::Rectangle(0, float(label.origin.y), float(b.size.width), float(label.MaxY())), 5);
    }
    UseLabelFont(dc, live);
    float right = float(label.MaxX());
    if (mode == kHIToolbarDisplayModeLabelOnly && item.GetMenu()) {
        // The label opens the item's menu: an arrow says so.
        right -= 8;
        // The text gives up 8 units and the arrow takes 6 of them: with the label ending at 100,
        // the text ends at 92 and the arrow spans 92 to 98.
        dc.setColor(live ? TextColor() : DimTextColor());
        ToolbarDownArrow(dc, right + 3, float(label.origin.y + label.size.height / 2 - 1), 3);
    }
    (void)size;
    dc.drawStringLineWithAlignment(
        cStr(item.Label().c_str()),
        ZOV::Rectangle(float(label.origin.x), float(label.origin.y), right, float(label.MaxY())),
        ZOV::kAlignCenter, ZOV::kAlignMiddle);
}

void ToolbarView::ShowContextMenu(const HIPoint& global) {
    if (!mToolbar || !HasBackend()) return;
    MenuRef menu = nullptr;
    if (CreateNewMenu(kContextMenuID, 0, &menu) != noErr) return;
    InsertMenuItemText(menu, ToolbarText(kToolbarTextIconAndLabel), 0xFFFF, 0, kCommandIconAndLabel);
    InsertMenuItemText(menu, ToolbarText(kToolbarTextIconOnly), 0xFFFF, 0, kCommandIconOnly);
    InsertMenuItemText(menu, ToolbarText(kToolbarTextLabelOnly), 0xFFFF, 0, kCommandLabelOnly);
    // The default mode has no row of its own, so icon and label is ticked for it.
    const ULong mode = mToolbar->DisplayMode() == kHIToolbarDisplayModeDefault
                           ? kHIToolbarDisplayModeIconAndLabel
                           : mToolbar->DisplayMode();
    // The mode's value serves as the row number, so the three rows above must stay in the order of
    // the constants: icon and label 1, icon only 2, label only 3.
    CheckMenuItem(menu, UInt(mode), true);
    if (mToolbar->Attributes() & kHIToolbarIsConfigurable) {
        InsertMenuItemText(menu, u"", 0xFFFF, kMenuItemAttrSeparator, 0);
        InsertMenuItemText(menu, ToolbarText(kToolbarTextCustomizeToolbar), 0xFFFF, 0, kCommandCustomize);
    }
    Menu* chosen = nullptr;
    UInt index = 0;
    // Stays 0 when the menu is dismissed, and then no test below matches.
    ULong command = 0;
    if (CurrentBackend().PopUpMenu(menu, global, &chosen, &index) && chosen == menu)
        GetMenuItemCommandID(menu, index, &command);
    ReleaseMenu(menu);
    // The strip's own choices: nobody else is asked.
    Toolbar* toolbar = mToolbar;
    if (command == kCommandIconAndLabel) toolbar->SetDisplayMode(kHIToolbarDisplayModeIconAndLabel);
    if (command == kCommandIconOnly) toolbar->SetDisplayMode(kHIToolbarDisplayModeIconOnly);
    if (command == kCommandLabelOnly) toolbar->SetDisplayMode(kHIToolbarDisplayModeLabelOnly);
    if (command == kCommandCustomize) toolbar->ShowCustomizeSheet();
}

OSStatus ToolbarView::Handle(EventHandlerCallRef, EventRef e, void* self) {
    auto* v = static_cast<ToolbarView*>(self);
    if (e->Class() == FOUR_CC("cntl") && e->Kind() == 12) {
        HIPoint global;
        // Without a global point there is no place to open the menu, so the event is left
        // unhandled.
        if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr) return eventNotHandledErr;
        v->ShowContextMenu(global);
        return noErr;
    }
    return eventNotHandledErr;
}

}  // namespace plat
