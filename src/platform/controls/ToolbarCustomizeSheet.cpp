/*
 * Runs the sheet in which the user rearranges a toolbar: a palette of possible items on the left,
 * the toolbar's current items on the right, and buttons and a mode switch around them. Show
 * creates the object, Build fills its window and Handle receives the events of the controls and of
 * the parent window. The edits go straight to the shared Toolbar, and Refresh then brings rows,
 * buttons and mode in line with it. Rows are 1-based with 0 for none, while toolbar indices are
 * 0-based. The object lives until Done, which deletes it.
 */
#include "platform/controls/ToolbarCustomizeSheet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/DataBrowserList.h"
#include "platform/controls/PushButtonView.h"
#include "platform/controls/SegmentedControl.h"
#include "platform/controls/StaticTextView.h"
#include "platform/controls/ToolbarView.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Toolbar.h"
#include "platform/core/Window.h"

namespace plat {

namespace {

// Open sheets by parent window. Show adds an entry, Done removes it and OpenOn looks it up, which
// keeps a window to one sheet at a time.
std::map<Window*, ToolbarCustomizeSheet*>& ToolbarOpenSheets() {
    static std::map<Window*, ToolbarCustomizeSheet*> sheets;
    return sheets;
}

constexpr double kToolbarSheetListTop = 34, kToolbarSheetListHeight = 232;
// How far the mouse goes before a press on a row is a drag, and how many quiet waits end one.
constexpr double kToolbarSheetDragSlop = 4;
// Counts quiet results in a row; any other result starts the count again.
constexpr int kToolbarSheetQuietTracks = 200;

// The row under a global point of a list, 0 when none.
Long SheetRowAt(DataBrowserList* list, const HIPoint& global) {
    const Window* w = list->OwnerWindow();
    if (!w) return 0;
    const HIPoint p = list->ConvertFromWindow(
        HIPoint{global.x - w->ContentBounds().origin.x, global.y - w->ContentBounds().origin.y});
    const HIRect rows = list->RowsArea();
    if (!rows.Contains(p)) return 0;
    // TopRow is the row at the top of the visible area. With TopRow 3, rows 20 high and a point 45
    // below the area's top, this gives 3 + floor(2.25) = 5. The check below drops points under the
    // last row.
    const Long row = list->TopRow() + Long(std::floor((p.y - rows.origin.y) / double(list->RowHeight())));
    return row >= 1 && row <= list->RowCount() ? row : 0;
}

// Adds or removes rows at the end only. That is enough because the cell drawers look up the item
// by row number when they paint, so a row holds no item of its own.
void SheetSetRowCount(DataBrowserList* list, Long count) {
    while (list->RowCount() < count) list->AddRow();
    while (list->RowCount() > count) list->RemoveLastRow();
}

// One row of either list: the item's picture and its label, on the accent when chosen.
void SheetDrawRow(ZOV::DrawingContext& dc, const ToolbarItem& item, const HIRect& cell, bool chosen) {
    if (chosen) {
        dc.setColor(ControlView::PressedColor());
        dc.fillRectangle(ZOV::Rectangle(float(cell.origin.x), float(cell.origin.y), float(cell.MaxX()),
                                        float(cell.MaxY())));
    }
    // The picture is a square with 2 pixels free above and below. In a cell 20 high it is 16 wide,
    // and the label starts at 4 + 16 + 6 = 26 from the cell's left edge.
    const float side = float(cell.size.height) - 4;
    const float x = float(cell.origin.x) + 4, y = float(cell.origin.y) + 2;
    ToolbarView::DrawItemIcon(dc, item, ZOV::Rectangle(x, y, x + side, y + side), true);
    ControlView::UseSmallSystemFont(dc, true);
    // An item without a label of its own gets the one the toolbar code has for its identifier.
    const std::u16string label =
        item.Label().empty() ? Toolbar::SystemItemLabel(item.Identifier()) : item.Label();
    dc.drawStringLineWithAlignment(
        cStr(label.c_str()),
        ZOV::Rectangle(x + side + 6, float(cell.origin.y), float(cell.MaxX()) - 2, float(cell.MaxY())),
        ZOV::kAlignLeft, ZOV::kAlignMiddle);
}

}  // namespace

// The frames below fit together by hand: the lists end at 34 + 232 = 266, Add and Remove stand in
// the gap from 220 to 320, and Up and Down share the width of the item list (320 to 406 and 414 to
// 500). Changing one means checking its neighbours.
HIRect ToolbarCustomizeSheet::PaletteFrame() {
    return MakeRect(20, kToolbarSheetListTop, 200, kToolbarSheetListHeight);
}
HIRect ToolbarCustomizeSheet::ItemsFrame() {
    return MakeRect(320, kToolbarSheetListTop, 180, kToolbarSheetListHeight);
}
HIRect ToolbarCustomizeSheet::AddButtonFrame() { return MakeRect(230, 110, 80, 24); }
HIRect ToolbarCustomizeSheet::RemoveButtonFrame() { return MakeRect(230, 142, 80, 24); }
HIRect ToolbarCustomizeSheet::UpButtonFrame() { return MakeRect(320, 272, 86, 24); }
HIRect ToolbarCustomizeSheet::DownButtonFrame() { return MakeRect(414, 272, 86, 24); }
HIRect ToolbarCustomizeSheet::ModeFrame() { return MakeRect(60, 304, 250, 24); }
HIRect ToolbarCustomizeSheet::DoneButtonFrame() { return MakeRect(420, 304, 80, 24); }

// Holds its own reference to the toolbar for as long as the sheet exists; the destructor gives it
// back.
ToolbarCustomizeSheet::ToolbarCustomizeSheet(Toolbar* toolbar) : mToolbar(toolbar) { mToolbar->Retain(); }

// The palette items belong to the sheet. They serve for display and attributes only, since adding
// goes by identifier, so none of these pointers is handed to the toolbar.
ToolbarCustomizeSheet::~ToolbarCustomizeSheet() {
    for (ToolbarItem* item : mPaletteItems) delete item;
    mToolbar->Release();
}

ToolbarCustomizeSheet* ToolbarCustomizeSheet::OpenOn(Window* parent) {
    auto it = ToolbarOpenSheets().find(parent);
    return it == ToolbarOpenSheets().end() ? nullptr : it->second;
}

ToolbarCustomizeSheet* ToolbarCustomizeSheet::Show(Toolbar* toolbar) {
    // Refuses a toolbar that isn't configurable and a parent that is invalid or already has a
    // sheet. The null check has to come first, as the attributes are read from the toolbar.
    if (!toolbar || !(toolbar->Attributes() & kHIToolbarIsConfigurable)) return nullptr;
    Window* parent = toolbar->GetWindow();
    if (!IsValidWindowPtr(parent) || parent->ActiveSheet() || OpenOn(parent)) return nullptr;
    auto* sheet = new ToolbarCustomizeSheet(toolbar);
    sheet->mParent = parent;
    sheet->Build();
    if (ShowSheetWindow(sheet->mSheet, parent) != noErr) {
        DisposeWindow(sheet->mSheet);
        delete sheet;
        return nullptr;
    }
    // Entered only once the window is shown. From here on Done ends the sheet, so a caller must
    // not delete the returned pointer.
    ToolbarOpenSheets()[parent] = sheet;
    return sheet;
}

void ToolbarCustomizeSheet::Build() {
    // The palette: one item of each allowed identifier that something makes, in the given order.
    for (const std::string& id : mToolbar->AllowedIdentifiers()) {
        // An identifier listed twice appears once in the palette.
        if (std::find(mPalette.begin(), mPalette.end(), id) != mPalette.end()) continue;
        ToolbarItem* item = mToolbar->MakeItem(id, nullptr);
        if (!item) continue;
        // mPalette and mPaletteItems grow together, so the same index gives an identifier and its
        // item. Skipping an identifier that makes no item must skip both.
        mPalette.push_back(id);
        mPaletteItems.push_back(item);
    }
    mSheet = CreateNewWindow(kSheetWindowClass, 0, MakeRect(0, 0, kWidth, kHeight));
    View* content = mSheet->Content();
    const auto place = [&](View* v, const HIRect& frame) {
        v->SetFrame(frame);
        content->AddSubview(v);
    };
    const auto label = [&](const std::u16string& text, const HIRect& frame) {
        auto* t = new StaticTextView;
        t->SetTitle(text);
        place(t, frame);
    };
    label(ToolbarText(kToolbarTextSheetPrompt), MakeRect(20, 10, 480, 18));
    const auto list = [&](const std::u16string& title, const HIRect& frame) {
        auto* l = new DataBrowserList;
        // The column leaves room for the scroll bar and 2 pixels more, so cells aren't drawn under
        // the bar.
        l->AddColumn(1, frame.size.width - 2 - DataBrowserList::kScrollBarWidth, title);
        l->SetRowHeight(kRowHeight);
        place(l, frame);
        static const EventTypeSpec kClick{FOUR_CC("cntl"), 13};
        InstallEventHandler(l->Target(), Handle, 1, &kClick, this, nullptr);
        return l;
    };
    mPaletteList = list(ToolbarText(kToolbarTextAvailableItems), PaletteFrame());
    mItemList = list(ToolbarText(kToolbarTextToolbarItems), ItemsFrame());
    mPaletteList->SetCellDrawer([this](ZOV::DrawingContext& dc, Long row, Long, const HIRect& cell) {
        if (row >= 1 && row <= Long(mPaletteItems.size()))
            SheetDrawRow(dc, *mPaletteItems[size_t(row - 1)], cell, row == mPaletteRow);
    });
    // Asks the toolbar for its items at each paint instead of keeping a copy. The range check
    // covers a paint that comes while the row count still lags behind a change.
    mItemList->SetCellDrawer([this](ZOV::DrawingContext& dc, Long row, Long, const HIRect& cell) {
        const std::vector<ToolbarItem*>& items = mToolbar->Items();
        if (row >= 1 && row <= Long(items.size()))
            SheetDrawRow(dc, *items[size_t(row - 1)], cell, row == mItemRow);
    });
    const auto button = [&](const std::u16string& title, const HIRect& frame) {
        auto* b = new PushButtonView(PushButtonView::kPush);
        b->SetTitle(title);
        place(b, frame);
        static const EventTypeSpec kHit{FOUR_CC("cntl"), 1};
        InstallEventHandler(b->Target(), Handle, 1, &kHit, this, nullptr);
        return b;
    };
    mAdd = button(ToolbarText(kToolbarTextAdd), AddButtonFrame());
    mRemove = button(ToolbarText(kToolbarTextRemove), RemoveButtonFrame());
    mUp = button(ToolbarText(kToolbarTextMoveUp), UpButtonFrame());
    mDown = button(ToolbarText(kToolbarTextMoveDown), DownButtonFrame());
    mDone = button(ToolbarText(kToolbarTextDone), DoneButtonFrame());
    mSheet->SetDefaultButton(mDone);
    label(ToolbarText(kToolbarTextShow), MakeRect(20, 307, 40, 18));
    mMode = new SegmentedControl;
    // The order matters: segment 0, 1 and 2 stand for display modes 1, 2 and 3, and both Refresh
    // and Handle convert by adding 1.
    for (ToolbarTextItem title : {kToolbarTextIconAndLabel, kToolbarTextIconOnly, kToolbarTextLabelOnly}) {
        SegmentedControl::Segment s;
        s.title = ToolbarText(title);
        mMode->AddSegment(s);
    }
    place(mMode, ModeFrame());
    static const EventTypeSpec kHit{FOUR_CC("cntl"), 1};
    InstallEventHandler(mMode->Target(), Handle, 1, &kHit, this, nullptr);
    static const EventTypeSpec kClosing{FOUR_CC("wind"), 1005};
    // This handler sits on the parent, not on one of the sheet's own views, so its reference is
    // kept in mParentHandler for Done to remove.
    InstallEventHandler(mParent->Target(), Handle, 1, &kClosing, this, &mParentHandler);
    // Comes last because it uses both lists, all the edit buttons, the mode switch and the window.
    Refresh();
}

// Recomputes everything the sheet shows from the toolbar and the two chosen rows. It is called
// after each successful edit, so the methods that edit need only set the rows.
void ToolbarCustomizeSheet::Refresh() {
    const std::vector<ToolbarItem*>& items = mToolbar->Items();
    SheetSetRowCount(mPaletteList, Long(mPaletteItems.size()));
    SheetSetRowCount(mItemList, Long(items.size()));
    // The toolbar may have become shorter than the chosen row; without this the lookup for Remove
    // below would run past the end. An empty toolbar brings the row to 0.
    if (mItemRow > Long(items.size())) mItemRow = Long(items.size());
    bool canAdd = mPaletteRow >= 1 && mPaletteRow <= Long(mPaletteItems.size());
    if (canAdd) {
        const ToolbarItem* chosen = mPaletteItems[size_t(mPaletteRow - 1)];
        // An item that doesn't allow duplicates can be added only while no toolbar item has its
        // identifier.
        if (!(chosen->Attributes() & kHIToolbarItemAllowDuplicates))
            for (const ToolbarItem* i : items) canAdd = canAdd && i->Identifier() != chosen->Identifier();
    }
    const bool haveItem = mItemRow >= 1;
    mAdd->SetEnabled(canAdd);
    // haveItem is tested first because row 0 would turn into an index far out of range.
    mRemove->SetEnabled(haveItem &&
                        !(items[size_t(mItemRow - 1)]->Attributes() & kHIToolbarItemCantBeRemoved));
    mUp->SetEnabled(haveItem && mItemRow > 1);
    mDown->SetEnabled(haveItem && mItemRow < Long(items.size()));
    const ULong mode = mToolbar->DisplayMode();
    // A mode outside 1 to 3 leaves all three segments unselected.
    for (Int i = 0; i < 3; ++i) mMode->SetSelected(i, ULong(i + 1) == mode);
    for (View* v : mSheet->Content()->Subviews()) v->SetNeedsDisplay();
    mSheet->InvalidateAll();
}

// A row out of range, 0 included, clears the choice instead of being refused.
void ToolbarCustomizeSheet::ChoosePaletteRow(Long row) {
    mPaletteRow = row >= 1 && row <= Long(mPaletteItems.size()) ? row : 0;
    Refresh();
}

void ToolbarCustomizeSheet::ChooseItemRow(Long row) {
    mItemRow = row >= 1 && row <= Long(mToolbar->Items().size()) ? row : 0;
    Refresh();
}

// Inserts by identifier, so the toolbar makes its own item and the palette's stays where it is.
// Returns false, with nothing refreshed, when no palette row is chosen or the toolbar refuses.
bool ToolbarCustomizeSheet::AddChosen() {
    if (mPaletteRow < 1 || mPaletteRow > Long(mPalette.size())) return false;
    // After the chosen toolbar item, else at the end.
    const size_t at = mItemRow >= 1 ? size_t(mItemRow) : mToolbar->Items().size();
    if (mToolbar->InsertItemWithIdentifier(mPalette[size_t(mPaletteRow - 1)], at, nullptr) != noErr)
        return false;
    // The new item becomes the chosen one, so repeated adds line up in order. With row 2 chosen,
    // at is 2 and the new item is row 3; with none chosen and five items, at is 5 and it becomes
    // row 6.
    mItemRow = Long(at) + 1;
    Refresh();
    return true;
}

bool ToolbarCustomizeSheet::RemoveChosen() {
    const std::vector<ToolbarItem*>& items = mToolbar->Items();
    if (mItemRow < 1 || mItemRow > Long(items.size())) return false;
    if (items[size_t(mItemRow - 1)]->Attributes() & kHIToolbarItemCantBeRemoved) return false;
    if (mToolbar->RemoveItemAtIndex(size_t(mItemRow - 1)) != noErr) return false;
    // The choice stays on the same row number, which now holds the next item. Removing the last of
    // four moves it to row 3, and removing the only item gives 0.
    mItemRow = std::min(mItemRow, Long(mToolbar->Items().size()));
    Refresh();
    return true;
}

// Moves the chosen item by a number of rows, negative for up, and keeps it chosen. Row 3 moved by
// -1 calls MoveItem(2, 1) and becomes row 2. A step of 0 or one past either end is refused before
// the toolbar is touched.
bool ToolbarCustomizeSheet::MoveChosen(Long by) {
    const Long count = Long(mToolbar->Items().size());
    const Long to = mItemRow + by;
    if (mItemRow < 1 || mItemRow > count || to < 1 || to > count || by == 0) return false;
    if (mToolbar->MoveItem(size_t(mItemRow - 1), size_t(to - 1)) != noErr) return false;
    mItemRow = to;
    Refresh();
    return true;
}

// Follows the mouse in its own loop until the button is up and tells whether the press became a
// drag. With no backend, or on result 7, it returns false without writing *end, so *end is to be
// read only after true.
bool ToolbarCustomizeSheet::TrackRowDrag(const HIPoint& start, HIPoint* end) {
    if (!HasBackend()) return false;
    HIPoint where = start;
    bool moved = false;
    int quiet = 0;
    // A press held still long enough to have been let go unseen ends the drag.
    while (MouseButtonDown() && quiet < kToolbarSheetQuietTracks) {
        const Int result = CurrentBackend().TrackMouse(0.05, &where);
        if (result == 7) return false;
        if (result == 8) {
            ++quiet;
            continue;
        }
        quiet = 0;
        // The distances across and down are added, so 2 right and 2 down already make 4 and count
        // as a drag. Once set, moved stays set, even if the mouse returns to its start.
        if (std::abs(where.x - start.x) + std::abs(where.y - start.y) >= kToolbarSheetDragSlop) moved = true;
        if (result == 2) break;
    }
    *end = where;
    return moved;
}

// Finishes a drag. A palette row dropped on the item list is inserted and dropped elsewhere does
// nothing; a toolbar item dropped on the list is moved and dropped elsewhere is removed, if it may
// be.
bool ToolbarCustomizeSheet::DropRow(bool fromPalette, Long row, const HIPoint& global) {
    const Window* w = mItemList ? mItemList->OwnerWindow() : nullptr;
    if (!w) return false;
    const HIRect c = w->ContentBounds();
    const HIRect frame = mItemList->FrameInWindow();
    const bool onItems = frame.Contains(HIPoint{global.x - c.origin.x, global.y - c.origin.y});
    const Long count = Long(mToolbar->Items().size());
    // Dropped on a row, the item takes that row's place; below the rows, the end.
    const Long under = onItems ? SheetRowAt(mItemList, global) : 0;
    if (fromPalette) {
        if (!onItems || row < 1 || row > Long(mPalette.size())) return false;
        // Dropped on row 2, the new item goes to index 1 and so becomes row 2 itself, pushing the
        // old one down. AddChosen differs here: it inserts after the chosen row.
        const size_t at = under >= 1 ? size_t(under - 1) : size_t(count);
        if (mToolbar->InsertItemWithIdentifier(mPalette[size_t(row - 1)], at, nullptr) != noErr) return false;
        mPaletteRow = row;
        mItemRow = Long(at) + 1;
        Refresh();
        return true;
    }
    if (row < 1 || row > count) return false;
    mItemRow = row;
    if (!onItems) return RemoveChosen();
    // MoveChosen takes a distance: row 4 dropped on row 2 gives -2.
    const Long to = under >= 1 ? under : count;
    return MoveChosen(to - row);
}

void ToolbarCustomizeSheet::SetDisplayMode(ULong mode) {
    mToolbar->SetDisplayMode(mode);
    Refresh();
}

// Closes the sheet and deletes the object, so neither the caller nor Handle may touch it
// afterwards. The parent's handler is removed first, since it carries a pointer to this object.
void ToolbarCustomizeSheet::Done() {
    ToolbarOpenSheets().erase(mParent);
    if (mParentHandler) RemoveEventHandler(mParentHandler);
    mParentHandler = nullptr;
    if (IsValidWindowPtr(mSheet)) {
        HideSheetWindow(mSheet);
        DisposeWindow(mSheet);
    }
    mSheet = nullptr;
    delete this;
}

OSStatus ToolbarCustomizeSheet::Handle(EventHandlerCallRef, EventRef e, void* self) {
    auto* s = static_cast<ToolbarCustomizeSheet*>(self);
    // The only window event handled here is the one Build asked for on the parent. It is reported
    // as not handled so that the parent's closing goes on, and s is gone by then.
    if (e->Class() == FOUR_CC("wind")) {
        // The window goes: so does its sheet.
        s->Done();
        return eventNotHandledErr;
    }
    View* view = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), view) != noErr) return eventNotHandledErr;
    if (e->Kind() == 13) {
        HIPoint global;
        ULong clicks = 1;
        e->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), clicks);
        if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr) return eventNotHandledErr;
        auto* list = static_cast<DataBrowserList*>(view);
        const Long row = SheetRowAt(list, global);
        // A click in the list but on no row is passed on, leaving the list to deal with it.
        if (!row) return eventNotHandledErr;
        HIPoint end;
        // Only a first click can start a drag; a double click skips the tracking and goes on to
        // choose the row and add. A press that didn't move far enough falls through to a plain
        // choice.
        if (clicks < 2 && s->TrackRowDrag(global, &end)) {
            s->DropRow(list == s->mPaletteList, row, end);
            return noErr;
        }
        if (list == s->mPaletteList) {
            s->ChoosePaletteRow(row);
            // A double click adds the item, as Add does.
            if (clicks >= 2) s->AddChosen();
        } else {
            s->ChooseItemRow(row);
        }
        return noErr;
    }
    if (view == s->mAdd) s->AddChosen();
    if (view == s->mRemove) s->RemoveChosen();
    if (view == s->mUp) s->MoveChosen(-1);
    if (view == s->mDown) s->MoveChosen(1);
    // ClickedSegment is -1 before the first click, which would otherwise turn into mode 0.
    if (view == s->mMode && s->mMode->ClickedSegment() >= 0)
        s->SetDisplayMode(ULong(s->mMode->ClickedSegment() + 1));
    // Tested last, with a return straight after it: Done deletes s, so a comparison with its
    // members could not follow.
    if (view == s->mDone) {
        s->Done();
        return noErr;
    }
    return noErr;
}

}  // namespace plat
