/*
 * Keeps the columns, the row count and the first shown row of a table, and derives all its
 * geometry from them on demand. RowsArea gives the space for cells, PageRows the whole rows that
 * fit, and CellBounds places a cell from both and mTopRow. Draw asks CellBounds for each shown
 * cell and hands the rectangle to the owner's drawer, then paints header, scroll bar and frame.
 * Rows and columns count from 1 throughout, with the 1 taken off only when mColumns is indexed.
 */
#include "platform/controls/DataBrowserList.h"

#include <algorithm>

#include "core/text/cStr.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"

namespace plat {

namespace {

// Turns origin and size into edges: a rectangle at (1, 21) of 100 by 18 becomes 1, 21, 101, 39.
ZOV::Rectangle DataBrowserListRect(const HIRect& r) {
    return ZOV::Rectangle(float(r.origin.x), float(r.origin.y), float(r.origin.x + r.size.width),
                          float(r.origin.y + r.size.height));
}

const ZOV::cColor& HeaderColor() {
    static const ZOV::cColor colour(0.93f, 0.93f, 0.93f, 1);
    return colour;
}

}  // namespace

DataBrowserList::DataBrowserList() : ControlView(kControlKindDataBrowser) { SetFocusable(true); }

bool DataBrowserList::AddColumn(Long position, double width, const std::u16string& title) {
    // Position count + 1 appends: with two columns, 1 to 3 are accepted and 0 or 4 refused.
    if (position < 1 || position > ColumnCount() + 1) return false;
    mColumns.insert(mColumns.begin() + (position - 1), Column{std::max(0.0, width), title});
    SetNeedsDisplay();
    return true;
}

double DataBrowserList::ColumnsWidth() const {
    double w = 0;
    for (const Column& c : mColumns) w += c.width;
    return w;
}

double DataBrowserList::ColumnWidth(Long column) const {
    return column >= 1 && column <= ColumnCount() ? mColumns[size_t(column - 1)].width : 0;
}

void DataBrowserList::SetColumnWidth(Long column, double width) {
    if (column < 1 || column > ColumnCount()) return;
    mColumns[size_t(column - 1)].width = std::max(0.0, width);
    SetNeedsDisplay();
}

bool DataBrowserList::AddRow() {
    ++mRowCount;
    SetNeedsDisplay();
    return true;
}

bool DataBrowserList::RemoveLastRow() {
    if (mRowCount == 0) return false;
    --mRowCount;
    // Keeps the first shown row on one that exists: with row 5 on top, going from 5 rows to 4
    // makes it 4. An empty table keeps 1.
    if (mTopRow > std::max<Long>(mRowCount, 1)) mTopRow = std::max<Long>(mRowCount, 1);
    SetNeedsDisplay();
    return true;
}

HIRect DataBrowserList::RowsArea() const {
    const HIRect b = Bounds();
    const double top = kFrameWidth + kHeaderHeight;
    // In a view of 200 by 100 this is x 1 to 184 and y 21 to 98: the width loses both frame lines
    // and the bar (200 - 2 - 15), the height loses 23. A view too small for that gets an empty
    // area, not a negative size.
    return MakeRect(kFrameWidth, top, std::max(0.0, b.size.width - 2 * kFrameWidth - kScrollBarWidth),
                    std::max(0.0, b.size.height - (kHeightAllowance - 0)));
}

HIRect DataBrowserList::ScrollBarArea() const {
    const HIRect b = Bounds();
    // Starts where the rows' area ends, at 184 in a view 200 wide, and runs beside the header too,
    // as its top is the frame line.
    return MakeRect(b.size.width - kFrameWidth - kScrollBarWidth, kFrameWidth, kScrollBarWidth,
                    std::max(0.0, b.size.height - 2 * kFrameWidth));
}

Long DataBrowserList::PageRows() const {
    // Only whole rows count: a height of 77 holds 4 rows of 18 and leaves 5 points blank. At least
    // 1, so that scrolling still has a page to work with in a tiny view.
    return std::max<Long>(Long(RowsArea().size.height) / mRowHeight, 1);
}

void DataBrowserList::ScrollToTop(Long row) {
    // The last useful top row fills the page to its end: 10 rows with a page of 4 give 7, showing
    // 7 to 10. When all rows fit, it is 1.
    const Long last = std::max<Long>(mRowCount - PageRows() + 1, 1);
    const Long top = std::clamp<Long>(row, 1, last);
    if (top == mTopRow) return;
    mTopRow = top;
    SetNeedsDisplay();
}

// Scrolls by the least needed. With rows 1 to 4 shown, revealing row 9 makes 6 the top row, so 9
// comes last; a row above the page becomes the top one, and a shown row moves nothing.
bool DataBrowserList::RevealRow(Long row) {
    if (row < 1 || row > mRowCount) return false;
    if (row < mTopRow)
        ScrollToTop(row);
    else if (row >= mTopRow + PageRows())
        ScrollToTop(row - PageRows() + 1);
    return true;
}

bool DataBrowserList::CellBounds(Long row, Long column, HIRect& cell) const {
    cell = HIRect();
    if (row < 1 || row > mRowCount || column < 1 || column > ColumnCount()) return false;
    // A row out of view still belongs to the table, so the answer is true with an empty cell;
    // callers must check the size as well as the result.
    if (row < mTopRow || row >= mTopRow + PageRows()) return true;
    const HIRect area = RowsArea();
    double x = area.origin.x;
    for (Long c = 1; c < column; ++c) x += mColumns[size_t(c - 1)].width;
    // With row 2 on top and rows of 18, row 3 starts at 21 + 18 = 39.
    cell = MakeRect(x, area.origin.y + double(row - mTopRow) * mRowHeight, mColumns[size_t(column - 1)].width,
                    mRowHeight);
    return true;
}

// The range is not used: the whole view is redrawn, whichever rows are named.
void DataBrowserList::UpdateRows(Long, Long) { SetNeedsDisplay(); }

Int DataBrowserList::PartAt(const HIPoint& p) const {
    if (!Bounds().Contains(p)) return kControlNoPart;
    const HIRect bar = ScrollBarArea();
    if (bar.Contains(p))
        return p.y < bar.origin.y + bar.size.height / 2 ? kControlUpButtonPart : kControlDownButtonPart;
    return kControlLabelPart;
}

void DataBrowserList::Draw(ZOV::DrawingContext& dc) const {
    const HIRect b = Bounds();
    const bool live = IsLive();
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(DataBrowserListRect(b));

    const HIRect area = RowsArea();
    if (mDrawer) {
        // Two levels of saved state: the outer one holds the clip to the rows' area, the inner one
        // undoes whatever the drawer changes before the next cell.
        dc.saveState();
        dc.clipToRectangle(DataBrowserListRect(area));
        for (Long row = mTopRow; row <= mRowCount && row < mTopRow + PageRows(); ++row)
            for (Long column = 1; column <= ColumnCount(); ++column) {
                HIRect cell;
                // Columns of width 0 are skipped, so the drawer never gets an empty cell.
                if (CellBounds(row, column, cell) && cell.size.width > 0) {
                    dc.saveState();
                    mDrawer(dc, row, column, cell);
                    dc.restoreState();
                }
            }
        dc.restoreState();
    }

    // The header: each column's title centred in its part, a line below and between.
    const HIRect header = MakeRect(kFrameWidth, kFrameWidth, area.size.width, kHeaderHeight);
    // The owner's drawer has run by now, so the brush is reset before the list's own parts are
    // painted.
    dc.resetBrushState();
    dc.setColor(HeaderColor());
    dc.fillRectangle(DataBrowserListRect(header));
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeLine(ZOV::Point2D(float(header.origin.x), float(header.origin.y + kHeaderHeight - 0.5f)),
                  ZOV::Point2D(float(header.origin.x + header.size.width),
                               float(header.origin.y + kHeaderHeight - 0.5f)));
    double x = header.origin.x;
    for (const Column& c : mColumns) {
        const HIRect part = MakeRect(x, header.origin.y, c.width, kHeaderHeight);
        UseSmallSystemFont(dc, live);
        cStr title(c.title.c_str());
        dc.drawStringLineWithAlignment(title, DataBrowserListRect(part), ZOV::kAlignCenter,
                                       ZOV::kAlignMiddle);
        // Advanced before the separator is drawn, so the line stands at the right edge of this
        // column.
        x += c.width;
        dc.setColor(DimBorderColor());
        dc.strokeLine(ZOV::Point2D(float(x - 0.5), float(header.origin.y + 3)),
                      ZOV::Point2D(float(x - 0.5), float(header.origin.y + kHeaderHeight - 3)));
    }

    // The scroll bar: a track with a thumb as long as the shown part of the rows.
    const HIRect bar = ScrollBarArea();
    dc.setColor(PaneColor());
    dc.fillRectangle(DataBrowserListRect(bar));
    const Long page = PageRows();
    if (mRowCount > page) {
        const double track = bar.size.height;
        // With a track of 98, 10 rows, a page of 4 and row 7 on top, the thumb starts at 58.8 and
        // is 39.2 long, ending exactly at 98. In a very long table the minimum of 12 applies, and
        // the start is held back so that the thumb stays on the track.
        const double start = track * double(mTopRow - 1) / double(mRowCount);
        const double length = std::max(12.0, track * double(page) / double(mRowCount));
        dc.setColor(live ? FaceColor() : PaneColor());
        const HIRect thumb = MakeRect(bar.origin.x + 2, bar.origin.y + std::min(start, track - length),
                                      bar.size.width - 4, length);
        dc.fillRoundedRectangle(DataBrowserListRect(thumb), 3);
        dc.setColor(DimBorderColor());
        dc.strokeRoundedRectangle(DataBrowserListRect(thumb), 3);
    }
    dc.setColor(DimBorderColor());
    dc.strokeLine(ZOV::Point2D(float(bar.origin.x + 0.5), float(bar.origin.y)),
                  ZOV::Point2D(float(bar.origin.x + 0.5), float(bar.origin.y + bar.size.height)));

    // The frame, and the focus ring while the list has the keyboard focus.
    dc.setColor(live ? BorderColor() : DimBorderColor());
    dc.strokeRectangle(ZOV::Rectangle(0.5f, 0.5f, float(b.size.width - 0.5), float(b.size.height - 0.5)));
    // Last, so that nothing covers the ring.
    if (HasFocus() && live) DrawFocusRing(dc, 0, 0, float(b.size.width), float(b.size.height));
}

}  // namespace plat
