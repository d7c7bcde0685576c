// A drawn table that holds no data: a frame, a row of column headers, fixed-width columns whose
// cells its owner draws, anonymous rows of one height and a vertical scroll bar. It knows the
// bounds of every cell, scrolls a cell into view and redraws rows; everything inside a cell is
// drawn by the cell drawer with the drawing context of the view's draw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/ControlView.h"

namespace plat {

inline constexpr ULong kControlKindDataBrowser = 0x6C737476;  // 'lstv'

class DataBrowserList : public ControlView {
public:
    // The frame line and the header above the rows; the rows end 2 points above the bottom.
    static constexpr double kFrameWidth = 1;
    static constexpr double kHeaderHeight = 20;
    // What the rows' area leaves of the height: the header with the frame above and below.
    static constexpr Long kHeightAllowance = 23;
    static constexpr double kScrollBarWidth = 15;
    static constexpr double kFocusRingOutset = 2;

    // Draws the cell (row and column from 1) in the rectangle, view coordinates.
    using CellDrawer = std::function<void(ZOV::DrawingContext&, Long row, Long column, const HIRect& cell)>;

    DataBrowserList();

    void Draw(ZOV::DrawingContext& dc) const override;
    // The scroll bar's arrows and track answer kControlUpButtonPart and kControlDownButtonPart
    // (the halves above and below the thumb page); the rows answer the label part.
    Int PartAt(const HIPoint& p) const override;

    void SetCellDrawer(CellDrawer drawer) { mDrawer = std::move(drawer); }
    // False when the column cannot be added (position outside 1..count + 1).
    bool AddColumn(Long position, double width, const std::u16string& title);
    Long ColumnCount() const { return Long(mColumns.size()); }
    double ColumnsWidth() const;
    // The width of the column (from 1); 0 for none. A width is never below 0.
    double ColumnWidth(Long column) const;
    void SetColumnWidth(Long column, double width);
    void SetRowHeight(Long height) { mRowHeight = height > 0 ? height : 1; }
    Long RowHeight() const { return mRowHeight; }
    // Rows are added and removed at the end only; false when asked to remove from none.
    bool AddRow();
    bool RemoveLastRow();
    Long RowCount() const { return mRowCount; }

    // The first shown row (from 1; 1 when there are none) and how many whole rows the area shows.
    Long TopRow() const { return mTopRow; }
    Long PageRows() const;
    // Scrolls so that the row is shown; false for a row outside 1..count.
    bool RevealRow(Long row);
    void ScrollToTop(Long row);
    // The cell's rectangle in view coordinates; empty for a row scrolled out of view, false for
    // a cell outside the table.
    bool CellBounds(Long row, Long column, HIRect& cell) const;
    // Redraws the rows first..last.
    void UpdateRows(Long first, Long last);
    // The rows' area: below the header, left of the scroll bar.
    HIRect RowsArea() const;
    HIRect ScrollBarArea() const;

private:
    struct Column {
        double width;
        std::u16string title;
    };
    std::vector<Column> mColumns;
    Long mRowHeight = 18;
    Long mRowCount = 0;
    Long mTopRow = 1;
    CellDrawer mDrawer;
};

}  // namespace plat
