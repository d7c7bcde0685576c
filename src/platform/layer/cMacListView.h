// The platform list view: the framework's list shown on a drawn table that holds no data. The
// table draws the frame, headers and scroll bar and knows each cell's bounds; this class mirrors
// the framework's rows and columns into it, draws every cell from the dialog's data, turns
// clicks and keys into the framework's operations, lays the in-place editors over cells and
// moves rows by dragging them within the list.
#pragma once

#include "platform/core/EventTarget.h"
#include "ui/list/cListView.h"

namespace ZOV {
class DrawingContext;
}

namespace plat {
class DataBrowserList;
}

namespace VADIZ {

class cClock;
class cComboBox;
class cEditText;

class cMacListView : public cListView {
public:
    // The drag cursor shown over a selected cell that can be dragged.
    static constexpr Int kDragCursor = 515;
    // What the rows' area leaves of a frame's height.
    static constexpr Long kHeightAllowance = 23;

    cMacListView() = default;
    ~cMacListView() override;

    void Create() override;
    void GetOSEmbedderFrameLocation(cPoint& p) const override;
    bool IsEnabled() const override;
    ControlRef GetRootControlRef() const override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;
    void PostCreate() override;
    void EnableSelf() override;
    void DisableSelf() override;
    void ShowSelf() override;
    void HideSelf() override;
    void MoveSelf(Long, Long) override;
    void InvalidateSelf() override;

    void SetColumnWidth(Long, Long) override {}
    Long GetTopVisibleRow() const override;
    Long GetBottomVisibleRow() const override;
    void InvalidateRows(Long first, Long last) override;
    void UpdateRows(Long first, Long last) override;
    bool GetHasVerticalScrollBar() const override { return true; }
    void createColumn(const ColumnInfo& info, Long position) override;
    bool DeleteColumn(Long) override { return false; }
    bool CreateRow() override;
    bool DeleteRow(Long row) override;
    // Throws std::logic_error for a cell outside the list.
    bool ScrollItemVisible(Long row, Long column, cRect& rect, bool, bool) override;
    bool GetItemRect(Long row, Long column, cRect& rect) override;
    bool HandleItemClick(Long row, Long column, const cPoint& point, Int clicks, bool select,
                         const cModifiers& modifiers) override;

    // The cell's rectangle in the list's coordinates; empty for a row scrolled out of view.
    // Throws std::logic_error for a cell outside the list.
    cRect GetItemRect(Long row, Long column) const;
    cRect GetRowRect(Long row) const;
    // The cell under a point of the list's coordinates, searched from the last row and column.
    bool HitTest(const cPoint& p, Long& row, Long& column, cRect& rect) const;
    bool AnalyzeHit(const cPoint& p, Int clicks, const cModifiers& modifiers);
    void SetCursor(const cPoint& p);
    bool DrawItem(ZOV::DrawingContext& dc, Long row, Long column);
    static void GetCheckBoxRect(const cRect& cell, cRect& box);
    void clearOverlays(Long keep);
    void updateOverlays(const cListViewItem* item);

    // The row-drag steps on the platform's drag: the mouse over a point of the list while
    // dragging, and the drop; the drop answers -1857 when nothing was moved.
    void DragTrack(const cPoint& p);
    plat::OSStatus DragReceive();
    // The list of the same window (a drop partner) under a point of the screen, and the row of
    // it there (0: below its rows); null when the point is over no partner.
    cMacListView* PartnerAt(const plat::HIPoint& global, Long& row) const;

    plat::DataBrowserList* Browser() const;
    cEditText* EditOverlay() const { return mEditOverlay.mControl; }
    cComboBox* ComboOverlay() const { return mComboOverlay.mControl; }
    cClock* DateTimeOverlay() const { return mDateTimeOverlay.mControl; }
    bool IsDragging() const { return mDragging; }
    Long DragTargetRow() const { return mDragTargetRow; }

private:
    static plat::OSStatus ControlProc(plat::EventHandlerCallRef call, plat::EventRef event, void* self);
    plat::OSStatus HandleControlEvent(plat::EventRef event);
    plat::OSStatus HandleKeyEvent(plat::EventRef event);
    // The press at a point of the list: a row drag, a drag-selection or a click.
    void Press(const cPoint& p, Int clicks, const cModifiers& modifiers);
    bool CanDragFrom(const cPoint& p, const cModifiers& modifiers) const;
    void RunRowDrag(Long row, Long column);
    bool HasFocus() const;
    // The open editor's kind (1 edit, 32 combo box, 128 date/time) and its cell; 0 when none.
    Long OpenEditor() const;
    void Commit();
    void CloseOpenEditor();
    cPoint ListPoint(const plat::HIPoint& global) const;

    Long mLastItemID = 0;
    // The column made with width 0, which takes what the others leave of the frame; 0 for none.
    Long mFillColumn = 0;
    Long mDragTargetRow = 0;
    Long mDragColumn = 0;
    Long mDragSourceRow = 0;
    bool mDragging = false;
    bool mDragSelecting = false;
    cOverlayControl<cEditText> mEditOverlay;
    cOverlayControl<cComboBox> mComboOverlay;
    cOverlayControl<cClock> mDateTimeOverlay;
    bool mPopupMenuOpen = false;
};

}  // namespace VADIZ
