/*
 * Shows a grid of cells in a DataBrowserList view and lets the user select, edit and drag them,
 * while the contents stay in the list's own items and are painted cell by cell. Platform events
 * enter through ControlProc, HandleControlEvent turns them into framework messages or list calls,
 * and Press sorts a mouse press into a click, a drag selection or a row drag. A click on an
 * editable cell lays a shared editor over it, whose keys come back as messages to HandleEvent.
 * Commit copies the editor's content into the item and has to run before CloseOpenEditor, which
 * resets the holder. A row drag shares its source, target and dragging flag with DrawItem, which
 * paints the drop marker from them.
 */
#include "platform/layer/cMacListView.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "platform/controls/DataBrowserList.h"
#include "platform/core/Backend.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Menu.h"
#include "platform/core/Window.h"
#include "platform/layer/cMacComboBox.h"
#include "platform/layer/cMacControl.h"
#include "platform/layer/cMacEditText.h"
#include "platform/layer/cMacWindowImp.h"
#include "ui/control/cClock.h"
#include "ui/control/cComboBox.h"
#include "ui/control/cEditText.h"
#include "ui/except/cKeys.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"
#include "ui/window/cWindowImp.h"

using namespace plat;

namespace VADIZ {

namespace {

const char* const kMacListViewSource = "UI/Framework/Mac/MacListView";
// Class and kind of the events the list asks for; each pair has its branch in HandleControlEvent,
// so an entry added here needs one there.
const EventTypeSpec kMacListViewControlEvents[] = {
    {FOUR_CC("cntl"), 13},  // click
    {FOUR_CC("cntl"), 7},   // focus part
    {FOUR_CC("cntl"), 11},  // mouse moved over the list
    {FOUR_CC("keyb"), 1},  {FOUR_CC("keyb"), 2},  {FOUR_CC("text"), 2},
    {FOUR_CC("text"), 1},  {FOUR_CC("mous"), 10},  // wheel
    {FOUR_CC("cmds"), 1},  {FOUR_CC("cmds"), 2},
};
// DragReceive's answer when no drag is running or the row was dropped on itself.
constexpr OSStatus kDragNotAcceptedErr = -1857;
// The platform's drag threshold, and how long a press waits for the mouse to move.
constexpr double kDragThreshold = 3;
constexpr double kTrackTimeout = 1.0 / 12.0;
// Counted in waits of kTrackTimeout: 600 waits of a twelfth of a second are 50 seconds, and the
// 7200 of a row drag are 600 seconds.
constexpr int kMaxQuietSamples = 600;
// A row drag is the user's for as long as the button is held: only ten minutes without a move
// or a row scrolled end it without a drop.
constexpr int kMaxRowDragQuietSamples = 7200;
// The little arrows' width, which a pop-up cell's text leaves free on the right.
constexpr Long kLittleArrowsWidth = 15;
constexpr Long kCheckBoxSize = 12;

ZOV::Rectangle MacListViewRect(const cRect& r) {
    return ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom));
}

// Each edge is cut to a whole number from the full sum, not from the width alone, so cells that
// share an edge still meet: x 10.6 with width 20.6 gives left 10 and right 31.
cRect FromHIRect(const HIRect& r) {
    return cRect(Long(r.origin.x), Long(r.origin.y), Long(r.origin.x + r.size.width),
                 Long(r.origin.y + r.size.height));
}

// The right and bottom edges lie outside, so a point on the border of two neighbouring cells
// belongs to just one of them.
bool InRect(const cRect& r, const cPoint& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

const ZOV::cColor& PrimaryHighlight() { return ControlView::AccentColor(); }
const ZOV::cColor& SecondaryHighlight() {
    static const ZOV::cColor colour(0.83f, 0.83f, 0.83f, 1);
    return colour;
}

cStr Str(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

// The text cut to the width with an ellipsis, in its middle or at its end.
std::wstring Truncated(ZOV::DrawingContext& dc, const std::wstring& text, float width, bool middle) {
    // Measures with whatever font the context holds, so the caller has to set the font before it
    // calls Truncated.
    auto measure = [&dc](const std::wstring& t) {
        float w = 0, h = 0, a = 0, d = 0;
        dc.getStringLineMeasurements(Str(t), &w, &h, &a, &d);
        return w;
    };
    if (width <= 0) return std::wstring();
    if (measure(text) <= width) return text;
    std::wstring head = text, tail;
    if (middle) {
        // The head takes the odd character: seven characters split into four and three. The loop
        // then shortens the longer half, the tail on a tie, so "abcdefg" is tried as "abc…efg",
        // "abc…fg", "ab…fg" and so on.
        head = text.substr(0, (text.size() + 1) / 2);
        tail = text.substr((text.size() + 1) / 2);
    }
    // One character goes per pass. The last candidate is the ellipsis alone, and if even that is
    // too wide the result is empty.
    while (!head.empty() || !tail.empty()) {
        if (middle && tail.size() >= head.size() && !tail.empty())
            tail.erase(0, 1);
        else if (!head.empty())
            head.pop_back();
        else
            tail.erase(0, 1);
        const std::wstring candidate = head + L"\u2026" + tail;
        if (measure(candidate) <= width) return candidate;
    }
    return std::wstring();
}

ZOV::HorizontalAlignment Justification(const cFontFormat& f) {
    return f.mJust == cFontFormat::kRight    ? ZOV::kAlignRight
           : f.mJust == cFontFormat::kCenter ? ZOV::kAlignCenter
                                             : ZOV::kAlignLeft;
}

}  // namespace

cMacListView::~cMacListView() { cMacControl::Dispose(mControlRef); }

// The unchecked cast rests on Create, which makes the view behind mControlRef a DataBrowserList.
// Before Create there is no such view, which is why callers test the result for null.
DataBrowserList* cMacListView::Browser() const {
    return static_cast<DataBrowserList*>(ToPlatView(mControlRef));
}

void cMacListView::Create() {
    // A second call changes nothing, so the control and its event handler are set up once.
    if (mControlRef) return;
    Long height = mFrameSize.height;
    // Trims the part above the allowance to whole rows: with rows of 20 and 107 pixels above the
    // allowance, 7 pixels go. The row height is tested first because the remainder would divide by
    // it.
    if (height > kHeightAllowance && mRowHeight > 0) height -= (height - kHeightAllowance) % mRowHeight;
    mFrameSize.height = height;
    auto* view = new DataBrowserList;
    view->SetFrame(cMacControl::Bounds(*this, height));
    view->SetRowHeight(mRowHeight);
    view->SetFocusOnClick(true);
    cMacControl::Finish(*this, mControlRef, view, ControlProc, kMacListViewControlEvents,
                        Long(std::size(kMacListViewControlEvents)), kMacListViewSource, 120);
    // The view asks for one cell at a time and the drawer reads it from this object. Exceptions
    // stop here, so one failing cell is logged and does not unwind through the view's own drawing.
    view->SetCellDrawer([this](ZOV::DrawingContext& dc, Long row, Long column, const HIRect&) {
        try {
            DrawItem(dc, row, column);
        } catch (...) {
            W_Bug("cMacListView::DrawItem: throw caught");
        }
    });
    DisableSelf();
    cListView::Create();
}

void cMacListView::PostCreate() {
    cMacControl::Embed(*this, mControlRef);
    cListView::PostCreate();
}

void cMacListView::GetOSEmbedderFrameLocation(cPoint& p) const { p = kNullPoint; }

// The framework's two flags and the platform view's two states must all agree, so a list that is
// hidden or has no view yet counts as disabled.
bool cMacListView::IsEnabled() const {
    const View* v = ToPlatView(mControlRef);
    return mVisible == kOn && mEnabled == kOn && v && v->IsActive() && v->IsEnabled();
}

ControlRef cMacListView::GetRootControlRef() const { return mControlRef; }

void cMacListView::EnableSelf() {
    if (View* v = ToPlatView(mControlRef)) {
        v->SetActive(true);
        v->SetEnabled(true);
    }
}

// Clears just the active state, which is enough for IsEnabled to answer false; EnableSelf sets
// both states again.
void cMacListView::DisableSelf() {
    if (View* v = ToPlatView(mControlRef)) v->SetActive(false);
}

void cMacListView::ShowSelf() { cMacControl::SetVisible(mControlRef, true); }
void cMacListView::HideSelf() { cMacControl::SetVisible(mControlRef, false); }
void cMacListView::MoveSelf(Long, Long) { cMacControl::Move(*this, mControlRef); }
void cMacListView::InvalidateSelf() { cMacControl::Invalidate(mControlRef); }

// Walks down from row 1 until a cell has an area, as rows scrolled out of view have empty
// rectangles. Returns 0 when no row is seen. It looks at column 1, so a list with rows needs a
// column or GetItemRect throws.
Long cMacListView::GetTopVisibleRow() const {
    for (Long r = 1; r <= GetRowCount(); ++r) {
        cRect rect = GetItemRect(r, 1);
        if (rect.right > rect.left && rect.bottom > rect.top) return r;
    }
    return 0;
}

Long cMacListView::GetBottomVisibleRow() const {
    const Long top = GetTopVisibleRow();
    if (top == 0) return 0;
    // The rows' area, not the whole frame: the header holds no row.
    const DataBrowserList* b = Browser();
    // Without a browser the page is estimated from the frame, with the row height raised to at
    // least 1 to avoid dividing by zero. The sum below is held to the row count: top row 4 and a
    // page of 10 in a list of 9 rows give 9, not 13.
    const Long page = b ? b->PageRows() : mFrameSize.height / std::max<Long>(mRowHeight, 1);
    return std::min(top + page - 1, GetRowCount());
}

void cMacListView::InvalidateRows(Long first, Long last) { UpdateRows(first, last); }

void cMacListView::UpdateRows(Long first, Long last) {
    if (DataBrowserList* b = Browser()) b->UpdateRows(std::min(first, last), std::max(first, last));
}

// Position counts from 1. A width of 0 marks the column that fills what the other columns, the
// scroll bar and the focus ring leave of the frame.
void cMacListView::createColumn(const ColumnInfo& info, Long position) {
    DataBrowserList* b = Browser();
    double width = double(info.mWidth);
    if (info.mWidth == 0 && b)
        width = double(mFrameSize.width) - 4 - b->ColumnsWidth() - DataBrowserList::kScrollBarWidth -
                DataBrowserList::kFocusRingOutset;
    std::u16string title;
    cMacControl::ToPlatformText(info.mTitle, title);
    if (!b || !b->AddColumn(position, width, title))
        throw cZOVException("cMacListView::createColumn: failed to insert system column", kMacListViewSource,
                            210);
    // A column made after the one that fills the frame takes its width from it, so that a fixed
    // column declared after the filling one is seen.
    if (info.mWidth == 0) {
        // Remembered so that columns added later can be paid for out of this one.
        mFillColumn = position;
    } else if (mFillColumn > 0) {
        // A column put in at or before the filling one pushes it one place to the right, and its
        // number has to follow before its width is changed. With the filling column at 2 and 200
        // wide, a 50 wide column added at 3 leaves it 150 wide; added at 2, it makes the filling
        // column number 3.
        if (position <= mFillColumn) ++mFillColumn;
        b->SetColumnWidth(mFillColumn, b->ColumnWidth(mFillColumn) - width);
    }
}

bool cMacListView::CreateRow() {
    ++mLastItemID;
    DataBrowserList* b = Browser();
    return b && b->AddRow();
}

// The row number is not used: the browser holds just a number of rows and draws their contents
// from the list's items, so taking off the last one fits the removal of any row. The counter steps
// back only once the browser has removed its row.
bool cMacListView::DeleteRow(Long) {
    DataBrowserList* b = Browser();
    if (!b || !b->RemoveLastRow()) return false;
    --mLastItemID;
    return true;
}

// Numbers outside the list throw, while a valid cell without bounds, such as one scrolled out of
// view, gives an empty rectangle. Callers tell the two apart, so keep both outcomes.
cRect cMacListView::GetItemRect(Long row, Long column) const {
    if (row < 1 || row > GetRowCount() || column < 1 || column > GetColumnCount())
        throw std::logic_error("cMacListView::GetItemRect: specified item params out of valid range");
    HIRect r;
    const DataBrowserList* b = Browser();
    if (!b || !b->CellBounds(row, column, r)) return cRect();
    return FromHIRect(r);
}

// Spans from the left edge of the first column to the right edge of the last. A list without
// columns gives an empty rectangle, where asking for a cell would throw.
cRect cMacListView::GetRowRect(Long row) const {
    if (row < 1 || row > GetRowCount())
        throw std::logic_error("cMacListView::GetRowRect: invalid row argument");
    if (GetColumnCount() == 0) return cRect();
    cRect r = GetItemRect(row, 1);
    r.right = GetItemRect(row, GetColumnCount()).right;
    return r;
}

// Brings the row into view and then reads the cell's rectangle, since scrolling moves it. On
// failure the rectangle is left empty. Neither flag is used, and the column serves for the
// rectangle alone.
bool cMacListView::ScrollItemVisible(Long row, Long column, cRect& rect, bool, bool) {
    if (row < 1 || row > GetRowCount() || column < 1 || column > GetColumnCount())
        throw std::logic_error("cMacListView::GetItemRect: specified item params out of valid range");
    rect = cRect();
    DataBrowserList* b = Browser();
    if (!b || !b->RevealRow(row)) return false;
    rect = GetItemRect(row, column);
    return true;
}

// The form for callers that cannot take an exception: a bad row or column is logged and answered
// with false, and the rectangle keeps its former value.
bool cMacListView::GetItemRect(Long row, Long column, cRect& rect) {
    try {
        rect = GetItemRect(row, column);
        return true;
    } catch (const std::logic_error&) {
        W_Bug("cMacListView::GetItemRect: throw caught");
        return false;
    }
}

// Takes a point in the list's own coordinates and tests the cells from the last to the first. A
// miss leaves row and column at 0, which DragTrack and PartnerAt rely on. The cost grows with rows
// times columns, as rows out of view are asked for too.
bool cMacListView::HitTest(const cPoint& p, Long& row, Long& column, cRect& rect) const {
    row = column = 0;
    rect = cRect();
    for (Long r = GetRowCount(); r >= 1; --r)
        for (Long c = GetColumnCount(); c >= 1; --c) {
            const cRect cell = GetItemRect(r, c);
            if (cell.right > cell.left && InRect(cell, p)) {
                row = r;
                column = c;
                rect = cell;
                return true;
            }
        }
    return false;
}

// Centres the box in the cell and sets it one pixel lower: a cell from (0, 0) to (40, 20) gets a
// box from (14, 5) to (26, 17). Drawing and clicking both use this, so the box reacts exactly
// where it is seen.
void cMacListView::GetCheckBoxRect(const cRect& cell, cRect& box) {
    const Long m = kCheckBoxSize;
    box.left = cell.left + (cell.right - cell.left - m) / 2;
    box.top = cell.top + (cell.bottom - cell.top - m) / 2 + 1;
    box.right = box.left + m;
    box.bottom = box.top + m;
}

// True for the list's own view alone. While an editor over a cell has the focus this is false, and
// the selection is drawn in grey.
bool cMacListView::HasFocus() const {
    const View* v = ToPlatView(mControlRef);
    const Window* w = v ? v->OwnerWindow() : nullptr;
    return w && w->Focus() == v;
}

// Paints one cell from its item and then, during a row drag, the drop marker over it. False means
// that the column or the cell has no data.
bool cMacListView::DrawItem(ZOV::DrawingContext& dc, Long row, Long column) {
    const ColumnInfo* info = GetColumn(column);
    if (!info) return false;
    cItem* cell = GetClientData(row, column);
    if (!cell) return false;
    // A copy, so that the rest of the drawing works on one state of the item even if the custom
    // drawing message changes the list.
    const cListViewItem item = cell->mItem;
    const bool selected = cell->mSelected, focused = HasFocus(), active = IsEnabled();
    const cRect r = GetItemRect(row, column);
    const Long kind = KindOf(item);

    auto fill = [&](const ZOV::cColor& colour) {
        dc.resetBrushState();
        dc.setColor(colour);
        dc.fillRectangle(MacListViewRect(r));
    };
    auto background = [&] {
        // A selected cell takes the accent colour while the list is active and focused, grey
        // otherwise; an unselected one is white.
        fill(selected ? (focused && active ? PrimaryHighlight() : SecondaryHighlight()) : ZOV::cColor::white);
    };
    // The inset is shared between both sides, with the odd pixel on the right: 5 gives 2 left and
    // 3 right. The text height h centres the line, so 14 in a row of 20 starts 3 pixels down, and
    // dy then shifts it.
    auto text = [&](const std::wstring& t, cRect box, Long inset, Long h, Long dy) {
        box.left += inset / 2;
        box.right -= inset - inset / 2;
        box.top += (r.bottom - r.top - h) / 2;
        box.top += dy;
        box.bottom += dy;
        // Has to come before Truncated, which measures with the font set here.
        ControlView::UseSmallSystemFont(dc, active);
        const std::wstring shown =
            Truncated(dc, t, float(box.right - 1 - box.left), info->mTruncLocation != 0);
        dc.drawStringLineWithAlignment(Str(shown), MacListViewRect(box), Justification(item.mFontFormat),
                                       ZOV::kAlignTop);
    };
    // Whether the given editor is showing on exactly this cell; an editor that is hidden or stands
    // on another cell does not count.
    auto editorOn = [&](auto& holder) {
        return holder.mControl && holder.mControl->GetVisibleState() != kOff && holder.mRow == row &&
               holder.mColumn == column;
    };

    switch (kind) {
    case cListViewItem::kEdit:
    case cListViewItem::kStatic:
        background();
        // The open editor shows the text of its own cell.
        if (kind != cListViewItem::kEdit || !editorOn(mEditOverlay))
            text(item.mText, r, info->mTitleOffset, 14, 0);
        break;
    case cListViewItem::kCheckBox: {
        background();
        cRect box;
        GetCheckBoxRect(r, box);
        // A mixed box is drawn dimmed and without a mark, in line with HandleItemClick, which does
        // not toggle it.
        const bool live = active && item.mValue != kValueMixed;
        dc.resetBrushState();
        dc.setColor(ZOV::cColor::white);
        dc.fillRectangle(MacListViewRect(box));
        dc.setColor(live ? ControlView::BorderColor() : ControlView::DimBorderColor());
        dc.strokeRectangle(ZOV::Rectangle(float(box.left) + 0.5f, float(box.top) + 0.5f,
                                          float(box.right) - 0.5f, float(box.bottom) - 0.5f));
        if (item.mValue == kValueOn) {
            dc.setColor(live ? ControlView::MarkColor() : ControlView::DimTextColor());
            dc.setLineWidth(2);
            dc.strokeLine(ZOV::Point2D(float(box.left + 3), float(box.top + 6)),
                          ZOV::Point2D(float(box.left + 5), float(box.bottom - 3)));
            dc.strokeLine(ZOV::Point2D(float(box.left + 5), float(box.bottom - 3)),
                          ZOV::Point2D(float(box.right - 2), float(box.top + 2)));
            dc.setLineWidth(1);
        }
        break;
    }
    case cListViewItem::kPopupMenu: {
        // The selection shows as a bevel here instead of a filled background, and its last
        // argument turns false while the menu is open.
        if (selected)
            ControlView::DrawSmallBevel(dc, float(r.left + 1), float(r.top + 1), float(r.right),
                                        float(r.bottom - 1), active && !mPopupMenuOpen);
        std::wstring t;
        // The value is the key of the string to show. A value below 1 or without a string leaves
        // the cell blank.
        if (auto it = item.mStrings.find(item.mValue); it != item.mStrings.end() && item.mValue >= 1)
            t = it->second;
        cRect box = r;
        box.right -= kLittleArrowsWidth;
        text(t, box, selected ? 10 : info->mTitleOffset, 11, -2);
        break;
    }
    case cListViewItem::kComboBox:
        // White lies under the open combo box in place of the cell's text.
        if (editorOn(mComboOverlay)) {
            fill(ZOV::cColor::white);
            break;
        }
        if (selected) background();
        text(item.mText, r, info->mTitleOffset, 11, -2);
        break;
    case cListViewItem::kCustomDraw: {
        if (selected) background();
        // Hands the context, the cell's rectangle and the item to whoever draws the cell. The
        // object lives on the stack, so the receiver has to finish drawing before Send returns.
        cCustomListViewItem custom(&dc, r, item);
        Send(kMsgListViewCustomDrawCell, &custom);
        break;
    }
    case cListViewItem::kDate:
    case cListViewItem::kTime:
        // The open clock covers the cell, so nothing is drawn beneath it.
        if (selected && editorOn(mDateTimeOverlay)) break;
        if (selected) background();
        text(item.mText, r, info->mTitleOffset, 11, 0);
        break;
    default:
        break;
    }

    // A stripe of 3 pixels marks where the row will land: along the bottom of the target when
    // dragging down, along its top when dragging up. Dragging row 2 onto row 5 marks the bottom of
    // row 5, onto row 1 the top of row 1. It is as wide as the row, so each cell repeats it over
    // what it has just painted.
    if (mDragging && row == mDragTargetRow && row != mDragSourceRow) {
        const cRect whole = GetRowRect(row);
        const Long y = mDragTargetRow > mDragSourceRow ? whole.bottom - 3 : whole.top;
        dc.resetBrushState();
        dc.setColor(PrimaryHighlight());
        dc.fillRectangle(ZOV::Rectangle(float(whole.left), float(y), float(whole.right), float(y + 3)));
    }
    return true;
}

bool cMacListView::AnalyzeHit(const cPoint& p, Int clicks, const cModifiers& modifiers) {
    Long row = 0, column = 0;
    cRect rect;
    if (!HitTest(p, row, column, rect)) return false;
    return HandleItemClick(row, column, p, clicks, true, modifiers);
}

// Runs in a fixed order: permission, scrolling, selection, the click message, then what the kind
// of cell does. False means that the cell does not exist, was refused or could not be shown; a
// click that merely changes the selection still returns true.
bool cMacListView::HandleItemClick(Long row, Long column, const cPoint& point, Int clicks, bool select,
                                   const cModifiers& modifiers) {
    if (!GetColumn(column)) return false;
    cItem* fetched = GetClientData(row, column);
    if (!fetched) return false;
    // Receivers of the messages below may change or remove the item, so the click works on a copy
    // and not on the pointer.
    cListViewItem copy = fetched->mItem;
    // Lets the receiver refuse the click before anything is scrolled, selected or opened.
    cOkToClick ok(row, column);
    Send(kMsgListViewItemOkToClick, &ok);
    if (!ok.mOk) return false;
    cRect cellRect;
    if (!ScrollItemVisible(row, column, cellRect, true, true)) return false;
    // Read before the selection changes, because a pop-up cell opens on a single click only if it
    // was already selected.
    const bool wasSelected = GetItemSelection(row, column);
    const Long kind = KindOf(copy);
    bool accepted = wasSelected;
    if (select) {
        const bool plain = !modifiers.mCommand && !modifiers.mShift;
        // A plain click on a cell with an editor or a menu selects that cell alone. Static, custom
        // and check box cells leave this to HandleMouseSetItemSelection.
        if (plain && (kind == cListViewItem::kEdit || kind == cListViewItem::kPopupMenu ||
                      kind == cListViewItem::kComboBox || kind == cListViewItem::kDate ||
                      kind == cListViewItem::kTime))
            ClearSelection();
        accepted = HandleMouseSetItemSelection(row, column, modifiers);
    }
    // Clicks that extend the selection end here and open no editor. Check boxes go on with Shift
    // held, so a whole selection can be toggled.
    if ((AllowsMultipleSelections(column) && modifiers.mCommand) ||
        (modifiers.mShift && kind != cListViewItem::kCheckBox))
        return true;
    const Long rows = GetRowCount();
    Send(clicks <= 1 ? kMsgListViewItemClick : kMsgListViewDoubleClick, &copy);
    // The receiver of the click may have added or removed rows, after which the row number may
    // name another cell, so nothing further is done.
    if (GetRowCount() != rows) return true;
    // Stores and, where needed, closes the editor left open on the previous cell before this one
    // is handled.
    clearOverlays(kind);
    switch (kind) {
    case cListViewItem::kEdit:
    case cListViewItem::kComboBox:
    case cListViewItem::kDate:
    case cListViewItem::kTime:
        updateOverlays(&copy);
        break;
    case cListViewItem::kStatic:
    case cListViewItem::kCustomDraw:
        break;
    case cListViewItem::kCheckBox: {
        cRect box;
        GetCheckBoxRect(cellRect, box);
        if (!accepted || !InRect(box, point)) break;
        // Read afresh, since the click message may have changed the value held in the copy.
        const Long v = GetItem(row, column).mValue;
        if (v == kValueMixed) break;
        // The clicked box decides the new state for the whole selection. If it is off, each
        // selected off box is turned on while on and mixed ones are skipped; if it is on, just the
        // on boxes are turned off.
        const Long state = v == kValueOff ? kValueOn : kValueOff;
        std::vector<cListViewItem*> selection;
        GetSelectionList(selection);
        // The changed items are gathered by value first, so that SetClientData cannot disturb the
        // selection list while it is being walked.
        std::vector<cListViewItem> offers;
        for (cListViewItem* item : selection) {
            const bool offer = state == kValueOn ? item->mValue != kValueMixed && item->mValue != kValueOn
                                                 : item->mValue == kValueOn;
            if (!offer) continue;
            offers.push_back(*item);
            offers.back().mValue = state;
        }
        for (const cListViewItem& offer : offers) SetClientData(offer);
        break;
    }
    case cListViewItem::kPopupMenu: {
        // The first click selects the cell and the next one opens its menu; a double click does
        // both at once.
        if (copy.mStrings.empty() || !(wasSelected || (accepted && clicks >= 2))) break;
        MenuRef menu = nullptr;
        if (CreateNewMenu(63, 0, &menu) != noErr || !menu) break;
        for (const auto& [key, s] : copy.mStrings) {
            std::u16string t;
            if (!cMacControl::ToPlatformText(s, t)) continue;
            // A lone hyphen is a divider line, as in every other menu of the program; it keeps its
            // place in the numbering so the chosen index still names the right string.
            InsertMenuItemText(menu, t, CountMenuItems(menu), t == u"-" ? ULong(kMenuItemAttrSeparator) : 0,
                               0);
        }
        // Ticks the current choice; a value outside the menu leaves every item unticked.
        if (copy.mValue >= 1 && copy.mValue <= Long(CountMenuItems(menu)))
            CheckMenuItem(menu, UInt(copy.mValue), true);
        const View* v = ToPlatView(mControlRef);
        const Window* w = v ? v->OwnerWindow() : nullptr;
        // Adds up three origins to reach the screen: a cell at (10, 40), in a view at (20, 30) of
        // a window whose content starts at (100, 200), opens its menu at (130, 272), including the
        // 2 pixels of drop.
        HIPoint global{double(cellRect.left), double(cellRect.top + 2)};
        if (v) {
            const HIRect inWindow = v->FrameInWindow();
            global.x += inWindow.origin.x;
            global.y += inWindow.origin.y;
        }
        if (w) {
            global.x += w->ContentBounds().origin.x;
            global.y += w->ContentBounds().origin.y;
        }
        // Set and drawn before the call that waits for the user, and cleared right after it, so
        // the cell shows its open look for just that time.
        mPopupMenuOpen = true;
        Invalidate();
        Menu* chosen = nullptr;
        UInt index = 0;
        const bool picked = CurrentBackend().PopUpMenu(menu, global, &chosen, &index);
        mPopupMenuOpen = false;
        Invalidate();
        if (picked && chosen == menu && index >= 1 && Long(index) <= Long(copy.mStrings.size())) {
            // The menu position, counted from 1, becomes the value, and DrawItem looks the value
            // up as a key. The strings therefore have to be keyed 1, 2, 3 in order.
            copy.mValue = Long(index);
            SetClientData(copy);
        }
        // Reached whether or not something was picked, so the menu made above is released either
        // way.
        ReleaseMenu(menu);
        break;
    }
    default:
        W_Bug("cMacListView::HandleItemClick: Invalide type specified");
        break;
    }
    return true;
}

// The kind of the editor now showing, or 0 for none. The one clock serves dates and times, and
// both are reported as kDate.
Long cMacListView::OpenEditor() const {
    auto showing = [](auto& holder) { return holder.mControl && holder.mControl->GetVisibleState() != kOff; };
    if (showing(mEditOverlay)) return cListViewItem::kEdit;
    if (showing(mComboOverlay)) return cListViewItem::kComboBox;
    if (showing(mDateTimeOverlay)) return cListViewItem::kDate;
    return 0;
}

// Copies the open editor's content into its cell and leaves the editor open. Without an open
// editor it does nothing.
void cMacListView::Commit() {
    const Long open = OpenEditor();
    Long row = 0, column = 0;
    if (open == cListViewItem::kEdit) row = mEditOverlay.mRow, column = mEditOverlay.mColumn;
    if (open == cListViewItem::kComboBox) row = mComboOverlay.mRow, column = mComboOverlay.mColumn;
    if (open == cListViewItem::kDate) row = mDateTimeOverlay.mRow, column = mDateTimeOverlay.mColumn;
    // The row may have been removed while its editor was open; the content is then dropped.
    if (!open || !GetListItem(row, column)) return;
    // Starts from the stored item, so everything but the edited text or value stays as it was.
    cListViewItem copy = GetItem(row, column);
    if (open == cListViewItem::kEdit)
        mEditOverlay.mControl->GetDescriptor(copy.mText);
    else if (open == cListViewItem::kComboBox)
        mComboOverlay.mControl->GetDescriptor(copy.mText);
    else
        copy.mValue = mDateTimeOverlay.mControl->GetControlValue();
    SetClientData(copy);
}

// Closes without storing. Callers that want to keep the content run Commit first; Escape skips
// that step.
void cMacListView::CloseOpenEditor() {
    cWindow* window = GetContainingWindow();
    cWindowImp* imp = window ? window->GetWindowImp() : nullptr;
    auto close = [&](auto& holder) {
        if (!holder.mControl) return;
        // The focus comes back to the list before its holder goes.
        if (imp && mControlRef && imp->GetFocus() != mControlRef) imp->SetFocus(mControlRef);
        holder.mControl->Hide();
        holder.Reset();
    };
    switch (OpenEditor()) {
    case cListViewItem::kEdit:
        close(mEditOverlay);
        break;
    case cListViewItem::kComboBox:
        close(mComboOverlay);
        break;
    case cListViewItem::kDate:
        close(mDateTimeOverlay);
        break;
    default:
        break;
    }
}

// Stores the open editor's content and closes the editor unless it can serve the kind of cell
// given in keep. 0 matches no editor and so closes any of them.
void cMacListView::clearOverlays(Long keep) {
    const Long open = OpenEditor();
    if (!open) return;
    Commit();
    // An editor that stays is moved to the new cell by updateOverlays. A clock stays only from
    // date to date, because its mode is set when it is made; a time cell gets a new one.
    const bool stays = (open == cListViewItem::kEdit && keep == cListViewItem::kEdit) ||
                       (open == cListViewItem::kComboBox && keep == cListViewItem::kComboBox) ||
                       (open == cListViewItem::kDate && keep == cListViewItem::kDate &&
                        mDateTimeOverlay.mControl->mMode == cClock::kDateMode);
    if (!stays) CloseOpenEditor();
    Invalidate();
}

// Lays the editor for the item's kind over its cell, making it on first use and filling it from
// the item. An item whose cell no longer exists is ignored.
void cMacListView::updateOverlays(const cListViewItem* item) {
    if (!item || !GetListItem(item->mRow, item->mColumn)) return;
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    const cRect cell = GetItemRect(item->mRow, item->mColumn);
    const Long L = cell.left, T = cell.top, R = cell.right, B = cell.bottom;
    // Resizing takes a difference, not a size: from 80 by 16 to 100 by 14 the call gets 20 and -2.
    auto place = [](cPane& pane, const cRect& frame) {
        pane.MoveFrameTo(cPoint(frame.left, frame.top), false);
        const cSize& size = pane.GetFrameSize();
        pane.ResizeFrameBy(frame.right - frame.left - size.width, frame.bottom - frame.top - size.height,
                           false);
    };
    switch (item->mType) {
    case cListViewItem::kEdit: {
        // Leaves the cell's border free: a cell from (100, 40) to (200, 60) gives a field from
        // (105, 42) to (194, 58).
        const cRect frame(L + 5, T + 2, R - 6, B - 2);
        if (!mEditOverlay.mControl) {
            cEditText* edit = factory ? factory->CreateEditTextControl() : nullptr;
            if (!edit) {
                W_Bug("cMacListView::updateOverlays: Couldn't create edit text overlay");
                return;
            }
            mEditOverlay.mControl = edit;
            try {
                edit->SetPaneInfo(cPaneInfo(0, cPoint(frame.left, frame.top),
                                            cSize(frame.right - frame.left, frame.bottom - frame.top), L"",
                                            true, true));
                // With these set, the field keeps the three keys for itself, and they arrive in
                // HandleEvent as messages that store, cancel or move on.
                edit->mWantEnter = edit->mWantEscape = edit->mWantTab = true;
                if (auto* mac = dynamic_cast<cMacEditText*>(edit)) mac->mListViewOverlay = true;
                edit->PutInside(this);
                edit->Create();
            } catch (...) {}
        }
        cEditText* edit = mEditOverlay.mControl;
        // One field serves many cells, so the checker, font and validator are replaced at each
        // opening, before the new text goes in.
        edit->GetFormatChecker() = item->mFormatChecker;
        edit->GetFontFormat() = item->mFontFormat;
        edit->FindCustomValidator();
        // Commit stores to this cell and DrawItem leaves out its text, so both numbers have to
        // follow the field whenever it moves.
        mEditOverlay.mRow = item->mRow;
        mEditOverlay.mColumn = item->mColumn;
        place(*edit, frame);
        edit->SetDescriptor(item->mText);
        edit->Enable();
        edit->Show();
        edit->GainFocus();
        edit->SetSelection(-1, -1);
        break;
    }
    case cListViewItem::kComboBox: {
        const cRect frame(L + 5, T + 2, R - 3, B - 2);
        if (!mComboOverlay.mControl) {
            cComboBox* combo = factory ? factory->CreateComboBoxControl() : nullptr;
            if (!combo) {
                W_Bug("cMacListView::updateOverlays: Couldn't create combo box overlay");
                return;
            }
            mComboOverlay.mControl = combo;
            try {
                combo->SetPaneInfo(cPaneInfo(0, cPoint(frame.left, frame.top),
                                             cSize(frame.right - frame.left, frame.bottom - frame.top), L"",
                                             true, true));
                combo->mWantEnter = combo->mWantEscape = combo->mWantTab = true;
                if (auto* mac = dynamic_cast<cMacComboBox*>(combo)) mac->mListViewOverlay = true;
                combo->PutInside(this);
                combo->Create();
                Invalidate();
            } catch (...) {}
        }
        cComboBox* combo = mComboOverlay.mControl;
        combo->SetFormatChecker(item->mFormatChecker);
        combo->GetFontFormat() = item->mFontFormat;
        combo->FindCustomValidator();
        mComboOverlay.mRow = item->mRow;
        mComboOverlay.mColumn = item->mColumn;
        place(*combo, frame);
        combo->SetDescriptor(item->mText);
        combo->ClearStrings();
        // The strings are numbered afresh in key order: keys 3 and 7 become entries 1 and 2.
        // Commit stores the combo box's text, not this number.
        Long index = 1;
        for (const auto& [key, s] : item->mStrings) combo->AddString(s, index++);
        combo->Enable();
        combo->Show();
        combo->GainFocus();
        combo->SetSelection(-1, -1);
        break;
    }
    case cListViewItem::kDate:
    case cListViewItem::kTime: {
        const cRect frame(L + 3, T + 1, R - 1, B - 3);
        if (!mDateTimeOverlay.mControl) {
            cClock* clock = factory ? factory->CreateClockControl() : nullptr;
            if (!clock) {
                W_Bug("cMacListView::updateOverlays: Couldn't create date overlay");
                return;
            }
            mDateTimeOverlay.mControl = clock;
            try {
                clock->SetPaneInfo(cPaneInfo(1000, cPoint(frame.left, frame.top),
                                             cSize(frame.right - frame.left, frame.bottom - frame.top), L"",
                                             true, true));
                clock->mAllowEmpty = clock->mThin = clock->mPlatform = true;
                clock->mWantEnter = clock->mWantEscape = clock->mWantTab = true;
                // The mode is chosen only here, when the clock is made, which is why clearOverlays
                // closes a clock whose mode does not fit.
                clock->mMode = item->mType == cListViewItem::kDate ? cClock::kDateMode : cClock::kTimeMode;
                clock->PutInside(this);
                clock->Create();
            } catch (...) {}
        }
        cClock* clock = mDateTimeOverlay.mControl;
        mDateTimeOverlay.mRow = item->mRow;
        mDateTimeOverlay.mColumn = item->mColumn;
        place(*clock, frame);
        clock->SetControlValue(item->mValue);
        clock->Enable();
        clock->Show();
        clock->GainFocus();
        break;
    }
    default:
        break;
    }
}

// Takes the list's own messages and those of its editors, and returns true when the message is
// dealt with. Whatever is not handled here goes on to cListView.
bool cMacListView::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    const bool fromEditor = source && source != this;
    switch (msg) {
    case kMsgLeftButtonDown: {
        if (!data || source != this) return true;
        const cPoint& at = *static_cast<const cPoint*>(data);
        // The press comes in the coordinates of the list's frame, while HitTest wants them from
        // the list's corner: a press at (130, 90) in a list at (100, 50) becomes (30, 40). The
        // panes below are tested with the unconverted point.
        const cPoint p(at.x - mFrameLocation.x, at.y - mFrameLocation.y);
        bool onEditor = false;
        for (cPane* pane : mSubPanes)
            if (pane && pane->GetVisibleState() != kOff && pane->PointIsInFrame(at.x, at.y)) onEditor = true;
        Long row = 0, column = 0;
        cRect rect;
        // A press inside the open editor must not close it; a press elsewhere stores and closes
        // it.
        if (onEditor && HitTest(p, row, column, rect)) return true;
        clearOverlays(0);
        return true;
    }
    case kMsgLoseFocus:
        if (source != this) break;
        // The selection changes from the accent colour to grey; without a selection nothing looks
        // different.
        if (HasSelections()) Invalidate();
        return cListView::HandleEvent(this, msg, id, data);
    case kMsgPopUpMenuLoseFocus:
    case kMsgPopUpMenu148:
        return true;
    case kMsgEditTextReturn:
    case kMsgEditTextEscape:
    case kMsgEditTextTab: {
        if (!fromEditor) break;
        if (!mEditOverlay.mControl || mEditOverlay.mControl->GetVisibleState() == kOff) return true;
        // If the window does not grant the focus, the editor stays open and nothing is stored.
        if (cWindow* window = GetContainingWindow())
            if (!window->EnterFocus()) return true;
        if (msg == kMsgEditTextEscape) {
            // Escape puts the stored text back into the field, so closing it cannot carry the
            // typed text along.
            if (GetListItem(mEditOverlay.mRow, mEditOverlay.mColumn))
                mEditOverlay.mControl->SetDescriptor(GetItem(mEditOverlay.mRow, mEditOverlay.mColumn).mText);
        } else {
            Commit();
        }
        // Closing resets the holder's control, row and column, so it follows the lines above that
        // use them. Tab moves on last, once the list has the focus again.
        CloseOpenEditor();
        GainFocus();
        if (msg == kMsgEditTextTab) HandleTabKeyDown(cModifiers(true, false, false));
        return true;
    }
    case kMsgEditTextUpArrow:
    case kMsgEditTextDownArrow: {
        if (!fromEditor) break;
        clearOverlays(0);
        GainFocus();
        Invalidate();
        // The arrow becomes a key press for the list itself, which moves the selection from the
        // cell that was being edited.
        cKeyInfo key(msg == kMsgEditTextUpArrow ? cKeys::kUpArrow : cKeys::kDownArrow);
        cListView::HandleEvent(this, kMsgKeyDown, mPaneID, &key);
        return true;
    }
    case kMsgClockReturn:
    case kMsgClockEscape:
    case kMsgClockTab:
    case kMsgClockUpArrow:
    case kMsgClockDownArrow: {
        if (!fromEditor) break;
        // Escape is not held up by the window's focus question here, as it stores nothing.
        if (msg != kMsgClockEscape)
            if (cWindow* window = GetContainingWindow())
                if (!window->EnterFocus()) return true;
        // Without a clock showing there is nothing to store or close, but the focus and the arrow
        // or Tab key are still handled below.
        const bool showing =
            mDateTimeOverlay.mControl && mDateTimeOverlay.mControl->GetVisibleState() != kOff;
        if (showing) {
            if (msg == kMsgClockEscape) {
                if (GetListItem(mDateTimeOverlay.mRow, mDateTimeOverlay.mColumn))
                    mDateTimeOverlay.mControl->SetControlValue(
                        GetItem(mDateTimeOverlay.mRow, mDateTimeOverlay.mColumn).mValue);
            } else {
                Commit();
            }
            CloseOpenEditor();
        }
        if (msg == kMsgClockTab) HandleTabKeyDown(cModifiers(true, false, false));
        GainFocus();
        Invalidate();
        if (msg == kMsgClockUpArrow || msg == kMsgClockDownArrow) {
            cKeyInfo key(msg == kMsgClockUpArrow ? cKeys::kUpArrow : cKeys::kDownArrow);
            cListView::HandleEvent(this, kMsgKeyDown, mPaneID, &key);
        }
        return true;
    }
    default:
        break;
    }
    return cListView::HandleEvent(source, msg, id, data);
}

// From the screen to the window's content and then to the view, the reverse of the sum made for
// the pop-up menu. With the content at (100, 200) and the view at (20, 30), the point (130, 240)
// becomes (10, 10). Without a window the point is returned as it came.
cPoint cMacListView::ListPoint(const HIPoint& global) const {
    const View* v = ToPlatView(mControlRef);
    const Window* w = v ? v->OwnerWindow() : nullptr;
    if (!v || !w) return cPoint(Long(global.x), Long(global.y));
    const HIRect c = w->ContentBounds();
    const HIPoint local = v->ConvertFromWindow(HIPoint{global.x - c.origin.x, global.y - c.origin.y});
    return cPoint(Long(local.x), Long(local.y));
}

// Whether a press at this point may start a row drag. Command and Shift are left to selecting, and
// the cell under the press has to be selected already.
bool cMacListView::CanDragFrom(const cPoint& p, const cModifiers& modifiers) const {
    if (modifiers.mCommand || modifiers.mShift) return false;
    Long row = 0, column = 0;
    cRect rect;
    if (!HitTest(p, row, column, rect)) return false;
    const cItem* cell = const_cast<cMacListView*>(this)->GetListItem(row, column);
    // Every row may go to another list, though moving all of them within this one does nothing.
    return cell && cell->mSelected && (SelectedCount() != GetRowCount() || !DropPartners().empty());
}

// Finds the first drop partner that is shown and has the screen point within its frame. The row is
// 0 when the point lies in that list but on no row, so callers must test the returned pointer and
// not the row.
cMacListView* cMacListView::PartnerAt(const HIPoint& global, Long& row) const {
    row = 0;
    for (cListView* candidate : DropPartners()) {
        auto* partner = dynamic_cast<cMacListView*>(candidate);
        const View* v = partner ? ToPlatView(partner->mControlRef) : nullptr;
        if (!v || !v->IsShown()) continue;
        const cPoint at = partner->ListPoint(global);
        const cSize& size = partner->GetFrameSize();
        if (at.x < 0 || at.y < 0 || at.x >= size.width || at.y >= size.height) continue;
        Long column = 0;
        cRect rect;
        if (!partner->HitTest(at, row, column, rect)) row = 0;
        return partner;
    }
    return nullptr;
}

// Holds on to the press until it turns out to be a click or a drag. A move that starts on a
// selected cell drags rows, any other move selects, and a press that ends without a move is a
// click.
void cMacListView::Press(const cPoint& p, Int clicks, const cModifiers& modifiers) {
    // Waiting for a move makes sense only if a row could go somewhere: to another place among two
    // or more rows, or to a partner list.
    if (mDragable && (GetRowCount() >= 2 || (GetRowCount() == 1 && !DropPartners().empty()))) {
        HIPoint start = MouseLocation(), where = start;
        bool moved = false, released = false;
        for (int quiet = 0; quiet < kMaxQuietSamples && !moved && !released;) {
            const Int result = CurrentBackend().TrackMouse(kTrackTimeout, &where);
            if (result == 2 || result == 7)
                released = true;
            else if (result == 5)
                moved = std::abs(where.x - start.x) >= kDragThreshold ||
                        std::abs(where.y - start.y) >= kDragThreshold;
            else
                ++quiet;
        }
        if (moved) {
            Long row = 0, column = 0;
            cRect rect;
            // Tests the point of the press, not where the mouse is now, so the row that was
            // grabbed is the one that moves.
            if (CanDragFrom(p, modifiers) && HitTest(p, row, column, rect)) {
                RunRowDrag(row, column);
                return;
            }
            // The selection follows the mouse: the first step with the press's keys, later
            // ones extending from the anchor.
            bool first = true;
            for (int quiet = 0; quiet < kMaxQuietSamples;) {
                const cPoint at = ListPoint(where);
                if (HitTest(at, row, column, rect)) {
                    HandleMouseSetItemSelection(row, column,
                                                first ? modifiers : cModifiers(false, true, false));
                    first = false;
                    // Stays set after the button is released; the next press clears it in
                    // HandleControlEvent.
                    mDragSelecting = true;
                }
                const Int result = CurrentBackend().TrackMouse(kTrackTimeout, &where);
                if (result == 2 || result == 7) break;
                // Moves are not counted, so the limit ends the loop only after many waits that
                // brought no move.
                if (result != 5) ++quiet;
            }
            return;
        }
    }
    AnalyzeHit(p, clicks, modifiers);
    SetCursor(p);
}

// Follows the mouse until the drag ends, and returns only then. Result 5 is a move, 8 a wait
// without one, 2 the release that drops, and 7 an end without a drop.
void cMacListView::RunRowDrag(Long row, Long column) {
    // The target starts as the source, so a release without leaving the row moves nothing.
    mDragTargetRow = row;
    mDragColumn = column;
    mDragging = true;
    mDragSourceRow = row;
    Invalidate();
    HIPoint where = MouseLocation();
    DragTrack(ListPoint(where));
    for (int quiet = 0; quiet < kMaxRowDragQuietSamples;) {
        const Int result = CurrentBackend().TrackMouse(kTrackTimeout, &where);
        // Over another list the drop goes there: this list keeps its target and does not scroll.
        Long partnerRow = 0;
        // The partner is looked up for moves and waits; the release looks it up again at its own
        // position.
        const bool overPartner = (result == 5 || result == 8) && PartnerAt(where, partnerRow);
        if (result == 5) {
            if (!overPartner) DragTrack(ListPoint(where));
            quiet = 0;
            continue;
        }
        if (result == 8) {
            if (overPartner) {
                ++quiet;
                continue;
            }
            // Held still above or below the list, each wait scrolls one row further.
            const Long before = mDragTargetRow;
            DragTrack(ListPoint(where));
            // A wait that scrolled the list counts as activity, so a long scroll is not cut off by
            // the limit.
            quiet = mDragTargetRow != before ? 0 : quiet + 1;
            continue;
        }
        if (result == 2) {
            const cPoint at = ListPoint(where);
            // A release inside this list moves its rows, and one outside is offered to a partner.
            // Anywhere else the drag ends without effect.
            if (at.x >= 0 && at.y >= 0 && at.x < mFrameSize.width && at.y < mFrameSize.height) {
                try {
                    // Brings the target up to the release point first, as the mouse may have moved
                    // since the last sample.
                    DragTrack(at);
                    DragReceive();
                } catch (...) {
                    W_Bug("cMacListView::DragReceiveProc: throw caught");
                }
            } else {
                Long row = 0;
                if (cMacListView* partner = PartnerAt(where, row)) {
                    // Cleared before the report, so a redraw during it shows no drop marker. The
                    // reported row is 0 if the drop hit no row of the partner.
                    mDragging = false;
                    try {
                        ReportDropOn(*partner, mDragSourceRow, row);
                    } catch (...) {
                        W_Bug("cMacListView::DragReceiveProc: throw caught");
                    }
                }
            }
            break;
        }
        if (result == 7) break;
        ++quiet;
    }
    // Every way out of the loop comes through here, caught exceptions included, so no marker or
    // stale row is left for the next drag.
    mDragTargetRow = 0;
    mDragSourceRow = 0;
    mDragging = false;
    Invalidate();
}

// Moves the drop target to the row under the mouse, or by one row when the mouse is above or below
// the rows. Repeated calls at the same point outside therefore scroll on step by step.
void cMacListView::DragTrack(const cPoint& p) {
    if (!mDragging) return;
    Long row = 0, column = 0;
    cRect rect;
    Long candidate = mDragTargetRow;
    if (HitTest(p, row, column, rect))
        candidate = row;
    else if (p.y < 20)
        candidate = mDragTargetRow - 1;
    else if (p.y > mFrameSize.height)
        candidate = mDragTargetRow + 1;
    // At either end of the list the step leads nowhere: with 8 rows and the target at 8, a point
    // below the list asks for row 9 and is ignored.
    if (candidate < 1 || candidate > GetRowCount()) return;
    cRect shown;
    // Outside the cells the column is 0, which ScrollItemVisible rejects with an exception, so
    // column 1 stands in. The call comes before the comparison below, so an unchanged target is
    // brought into view as well.
    ScrollItemVisible(candidate, column ? column : 1, shown, true, true);
    if (candidate == mDragTargetRow) return;
    mDragTargetRow = candidate;
    Invalidate();
}

// Reports the move of the selected rows to the target and then selects them at their new place.
// The list itself moves nothing here; that is left to the receiver of the reports.
OSStatus cMacListView::DragReceive() {
    if (!mDragging) return kDragNotAcceptedErr;
    mDragging = false;
    if (mDragSourceRow == mDragTargetRow) return kDragNotAcceptedErr;
    std::vector<cListViewItem*> selection;
    GetSelectionList(selection);
    std::vector<Long> rows;
    // Row numbers are copied out because the receiver may rearrange the items these pointers refer
    // to.
    for (cListViewItem* item : selection) rows.push_back(item->mRow);
    const Long target = mDragTargetRow;
    // All moves are worked out before the first is sent, while the row numbers still describe the
    // list as it was at the drop.
    const std::vector<cDragDropNotify> reports = DropReports(rows, target);
    for (cDragDropNotify report : reports) Send(kMsgListViewRowMove, &report);
    const Long lastTo = reports.empty() ? target : reports.back().mToRow;
    ClearSelection();
    // The moved rows end up as one block that finishes at the last reported row: three reports
    // ending at row 7 select rows 5 to 7.
    AddItemSelection(lastTo - Long(reports.size()) + 1, lastTo, mDragColumn, true);
    return noErr;
}

void cMacListView::SetCursor(const cPoint& p) {
    const ULong mods = CurrentModifiers();
    Long row = 0, column = 0;
    cRect rect;
    // Nearly the conditions of CanDragFrom, with the focus required too; the two bits are Command
    // and Shift. HitTest stands last because it walks the cells and is skipped when a cheaper test
    // fails.
    bool drag =
        mDragable && HasFocus() && !(mods & 0x100) && !(mods & 0x200) && HitTest(p, row, column, rect);
    if (drag) {
        const cItem* cell = GetListItem(row, column);
        drag = cell && cell->mSelected && (SelectedCount() != GetRowCount() || !DropPartners().empty());
    }
    SET_CURSOR(drag ? kDragCursor : 0);
}

// The platform's way into the list. An event that is not the list's own or is not handled goes on
// to the next handler.
OSStatus cMacListView::ControlProc(EventHandlerCallRef call, EventRef e, void* self) {
    // The void pointer is read back as a cStandardControl before the checked cast to this class,
    // so the control has to be registered under that base type.
    auto* list = dynamic_cast<cMacListView*>(static_cast<cStandardControl*>(self));
    if (!list) return CallNextEventHandler(call, e);
    // An event that names another view, such as an editor inside the list, is not the list's to
    // handle.
    View* named = nullptr;
    if (e->Get(FOUR_CC("----"), FOUR_CC("ctrl"), named) == noErr && named &&
        named != ToPlatView(list->mControlRef))
        return CallNextEventHandler(call, e);
    if (!list->GetContainingWindow()) return CallNextEventHandler(call, e);
    try {
        const OSStatus status = list->HandleControlEvent(e);
        return status == eventNotHandledErr ? CallNextEventHandler(call, e) : status;
    } catch (...) {
        // The event counts as handled after an exception, so it is not offered to another handler
        // when it may be half done.
        W_Bug("cMacListView::ControlProc: throw caught");
        return noErr;
    }
}

OSStatus cMacListView::HandleControlEvent(EventRef e) {
    View* view = ToPlatView(mControlRef);
    Window* w = view ? view->OwnerWindow() : nullptr;
    const ULong cls = e->Class(), kind = e->Kind();
    if (cls == FOUR_CC("cntl") && kind == 7) {
        // Part 0 means that the focus leaves. The answer written back is 1 or 0, as the list takes
        // the focus as a whole and not by parts.
        Int part = 0;
        e->Get(FOUR_CC("cprt"), FOUR_CC("cprt"), part);
        const bool gained = part != 0;
        e->Set(FOUR_CC("cprt"), FOUR_CC("cprt"), Int(gained ? 1 : 0));
        if (cWindow* window = GetContainingWindow())
            window->ProcessEvent(this, gained ? kMsgGainFocus : kMsgLoseFocus, mPaneID, nullptr);
        if (view) view->SetNeedsDisplay();
        return noErr;
    }
    if (cls == FOUR_CC("cntl") && kind == 13) {
        if (!IsEnabled() || !view || !w) return eventNotHandledErr;
        // A new press ends the state left by the last drag selection.
        mDragSelecting = false;
        HIPoint global;
        // These values hold when the event carries no click count or modifiers: a single click
        // without keys.
        ULong count = 1, mods = 0;
        if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) != noErr) return eventNotHandledErr;
        e->Get(FOUR_CC("ccnt"), FOUR_CC("magn"), count);
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        const cPoint p = ListPoint(global);
        const DataBrowserList* b = Browser();
        const Int part = b ? b->PartAt(HIPoint{double(p.x), double(p.y)}) : kControlNoPart;
        if (part == kControlUpButtonPart || part == kControlDownButtonPart) {
            // The scroll bar's halves page the rows.
            const Long page = b->PageRows();
            // Moves by one full page: from top row 11 with a page of 10, the upper half asks for
            // row 1 and the lower for row 21.
            Browser()->ScrollToTop(b->TopRow() + (part == kControlUpButtonPart ? -page : page));
            return noErr;
        }
        Press(p, Int(count), cModifiers(mods));
        return noErr;
    }
    if (cls == FOUR_CC("cntl") && kind == 11) {
        HIPoint global;
        if (e->Get(FOUR_CC("mloc"), FOUR_CC("hipt"), global) == noErr) SetCursor(ListPoint(global));
        return noErr;
    }
    if (cls == FOUR_CC("keyb")) {
        // Keys typed into an editor over a cell are not the list's, so its own view must have the
        // focus.
        if (!w || w->Focus() != view) return eventNotHandledErr;
        char16_t ch = 0;
        ULong code = 0, mods = 0;
        e->Get(FOUR_CC("kuni"), FOUR_CC("utxt"), ch);
        e->Get(FOUR_CC("kcod"), FOUR_CC("magn"), code);
        e->Get(FOUR_CC("kmod"), FOUR_CC("magn"), mods);
        // Some keys arrive without a character. The codes of the left, right, up and down arrows
        // become 28 to 31 and forward delete becomes 127, so code 126 is passed on as 30.
        if (!ch)
            ch = code == 123   ? 28
                 : code == 124 ? 29
                 : code == 126 ? 30
                 : code == 125 ? 31
                 : code == 117 ? 127
                               : 0;
        if (!ch) return eventNotHandledErr;
        cKeyInfo info(ULong(ch), mods);
        if (SendPaneMessage(this, kMsgKeyDown, mPaneID, &info)) Invalidate();
        // Letters travel on as text, which is the type-ahead search.
        return ch >= 32 && ch != 127 ? eventNotHandledErr : noErr;
    }
    if (cls == FOUR_CC("text")) {
        std::u16string text;
        const ULong name = kind == 2 ? FOUR_CC("tstx") : FOUR_CC("tsup");
        ULong type = 0;
        size_t size = 0;
        // The first call asks just for the size, in bytes. Each UTF-16 unit takes two, so 6 bytes
        // make 3 units, and fewer than 2 bytes hold no text.
        if (e->GetParameter(name, FOUR_CC("utxt"), 0, &type, &size, nullptr) != noErr || size < 2)
            return eventNotHandledErr;
        text.resize(size / 2);
        e->GetParameter(name, FOUR_CC("utxt"), size, nullptr, nullptr, text.data());
        if (kind == 1) {
            // For text still being composed, the length already fixed is read; at 0 nothing is
            // final yet and the search is left alone.
            Long fixed = 0;
            e->Get(FOUR_CC("fixl"), FOUR_CC("long"), fixed);
            if (fixed == 0) return eventNotHandledErr;
        }
        const char16_t first = text[0];
        // Control characters and delete belong to the keyboard branch above and must not start a
        // search.
        if (first == 9 || first < 32 || first == 127) return eventNotHandledErr;
        // The search advances by the first unit alone, even if the event brings several.
        cKeyInfo info(ULong(first), CurrentModifiers());
        SendPaneMessage(this, kMsgTypeAhead, mPaneID, &info);
        return noErr;
    }
    if (cls == FOUR_CC("mous") && kind == 10) {
        Long delta = 0;
        // Axis 1 is the vertical one and is assumed when the event names none. Horizontal turns
        // are taken and ignored.
        UInt axis = 1;
        e->Get(FOUR_CC("mwdl"), FOUR_CC("long"), delta);
        e->Get(FOUR_CC("mwax"), FOUR_CC("mwax"), axis);
        if (axis != 1) return noErr;
        if (delta == 0) return eventNotHandledErr;
        // The rows are about to move under the editor, so its content is stored and it is closed
        // first.
        clearOverlays(0);
        // Just the sign counts: a delta of 5 scrolls by the same single step as a delta of 1.
        if (delta > 0)
            HandleMouseWheelSpinUp();
        else
            HandleMouseWheelSpinDown();
        return noErr;
    }
    if (cls == FOUR_CC("cmds")) {
        HICommandExtended command{};
        if (e->Get(FOUR_CC("----"), FOUR_CC("hcmd"), command) != noErr) return eventNotHandledErr;
        const bool clear = command.commandID == FOUR_CC("clea"), all = command.commandID == FOUR_CC("sall");
        if (!clear && !all) return eventNotHandledErr;
        // Kind 2 asks for the state of the menu item. Clear needs a selection, while Select All is
        // enabled regardless.
        if (kind == 2) {
            if (command.menu) {
                if (clear && !HasSelections())
                    DisableMenuItem(command.menu, command.menuItemIndex);
                else
                    EnableMenuItem(command.menu, command.menuItemIndex);
            }
            return noErr;
        }
        if (clear) {
            // Clear takes the same path as the delete key.
            HandleDeleteKeyDown(cModifiers());
        } else {
            cListViewItem current;
            // Selects within the column of the selected item, so without a selection the command
            // has no effect.
            if (GetSelectedItem(current)) SelectAll(current.mColumn);
        }
        return noErr;
    }
    return eventNotHandledErr;
}

}  // namespace VADIZ
