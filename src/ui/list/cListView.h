// The multi-column list of the dialogs (element "listview"): columns of one cell kind each, rows
// of cells, the cell selection with its anchor, the keys and the type-ahead search. The dialog
// owns the data: every cell is fetched from it (118) before it is shown or read, and every edit
// is offered to it (119). The platform subclass shows the list and supplies the operations
// marked as the platform's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/control/cControl.h"
#include "ui/list/cListViewItem.h"

class cKeyInfo;
class cModifiers;

namespace VADIZ {

class cListView : public cStandardControl {
public:
    class ColumnInfo {
    public:
        virtual ~ColumnInfo() = default;
        std::wstring mTitle = L"no title";
        Long mWidth = 0;
        Long mTitleOffset = 0;
        Long mTruncLocation = 0;
        bool mSelectable = true;
        bool mClickOnSelect = false;
        bool mMultipleSelection = false;
        Long mType = cListViewItem::kStatic;
        std::map<Long, std::wstring> mStrings;
        cFontFormat mFontFormat;
        cFormatChecker mFormatChecker;
    };

    // One stored cell.
    class cItem {
    public:
        explicit cItem(bool selected) : mSelected(selected) {}
        bool mAnchor = false;
        bool mSelected;
        cListViewItem mItem;
    };

    class cRow {
    public:
        std::vector<cItem> mItems;
    };

    // The holder of one in-place editor: the cell it edits and the editor (owned; null while
    // none is open).
    template <class T>
    class cOverlayControl {
    public:
        cOverlayControl() = default;
        cOverlayControl(const cOverlayControl&) = delete;
        cOverlayControl& operator=(const cOverlayControl&) = delete;
        ~cOverlayControl() { Reset(); }
        void Reset() {
            T* control = mControl;
            mControl = nullptr;
            delete control;
        }
        Long mRow = 0;
        Long mColumn = 0;
        T* mControl = nullptr;
    };

    static constexpr Long kDefaultRowHeight = 18;
    // Type-ahead forgets what was typed after this many ticks without a key.
    static constexpr Long kFastSelectTicks = 751;

    cListView() = default;
    ~cListView() override;

    // Made through the view-object factory's CreateListViewControl.
    static IXMLResource* CreateInstance();

    void ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) override;
    void WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const override;
    std::string GetXMLClass() const override { return "listview"; }
    ULong GetControlType() const override { return FOUR_CC("list"); }
    // The pending columns in id order, then the sub-panes.
    void Create() override;
    bool HandleEvent(cPane* source, MessageID msg, ULong id, void* data) override;

    virtual void ReadColumns(cResourceParser& parser, const XML::CXMLObject& element);
    virtual void WriteColumns(cResourceParser& parser, XML::CXMLObject& element) const;

    // The platform's operations.
    virtual void SetColumnWidth(Long column, Long width) = 0;
    virtual Long GetTopVisibleRow() const = 0;
    virtual Long GetBottomVisibleRow() const = 0;
    virtual Long GetVisibleRowsCount() const { return GetBottomVisibleRow() - GetTopVisibleRow() + 1; }
    virtual void InvalidateRows(Long first, Long last) = 0;
    virtual void UpdateRows(Long first, Long last) = 0;
    virtual bool GetHasVerticalScrollBar() const = 0;
    virtual void createColumn(const ColumnInfo& info, Long position) = 0;
    virtual bool DeleteColumn(Long column) = 0;
    virtual bool CreateRow() = 0;
    virtual bool DeleteRow(Long row) = 0;
    virtual bool ScrollItemVisible(Long row, Long column, cRect& rect, bool, bool) = 0;
    virtual bool GetItemRect(Long row, Long column, cRect& rect) = 0;
    virtual bool HandleItemClick(Long row, Long column, const cPoint& point, Int clicks, bool select,
                                 const cModifiers& modifiers) = 0;

    // Sets the title of the n-th pending column (id order), between reading and Create.
    void XML_SetColumnTitle(Long n, const std::wstring& title);
    bool InsertColumn(const ColumnInfo& info, Long position);
    bool InsertRow(Long position, bool redraw);
    bool InsertRows(Long count, Long position, bool redraw);
    bool SetNumberRows(Long count, bool redraw);
    void RemoveAllRows(bool redraw);
    bool RemoveRows(Long count, Long position, bool redraw);
    bool RemoveRow(Long row, bool redraw);

    // The stored cell, its row and column refreshed; null when there is none.
    cItem* GetListItem(Long row, Long column);
    // Throws std::logic_error for a missing cell.
    cListViewItem& GetItem(Long row, Long column);
    // The cell after the dialog filled it (118).
    cItem* GetClientData(Long row, Long column);
    // Offers the edit to the dialog (119) and stores it when accepted.
    void SetClientData(const cListViewItem& item);

    cItem* FindItem(Long column, const std::wstring& text);
    std::wstring UpdateFastSelect(wchar_t character);
    bool SimulateClick(Long row, Long column, const cModifiers& modifiers);
    bool AllowsMultipleSelections(Long column) const;

    cItem* GetSelectionAnchor();
    void MarkSelectionAnchor(Long row, Long column, cItem* previous);
    void ClearSelectionAnchor(cItem* item);
    // The current cell: the range end, else the anchor.
    bool GetSelectedItem(cListViewItem& item);
    bool IsItemSelected(Long row, Long column) { return GetItemSelection(row, column); }
    bool GetItemSelection(Long row, Long column);
    bool GetItemSelection(Long row, Long column, bool& selected);
    void GetSelectionList(std::vector<cListViewItem*>& items);
    bool HasSelections() const;
    bool HasMultipleSelections() const;
    bool SetItemSelection(Long row, Long column, bool select, bool scroll);
    bool AddItemSelection(Long row, Long column, bool scroll);
    bool AddItemSelection(Long fromRow, Long toRow, Long column, bool scroll);
    void ClearSelection();
    void SelectAll(Long column);
    bool HandleMouseSetItemSelection(Long row, Long column, const cModifiers& modifiers);
    bool HandleKeyboardSetItemSelection(Long row, Long column, const cModifiers& modifiers);
    void SelectNextItemDown(const cModifiers& modifiers);
    void SelectNextItemUp(const cModifiers& modifiers);
    void SelectNextItemRight(const cModifiers& modifiers);
    void SelectNextItemLeft(const cModifiers& modifiers);
    void HandleTabKeyDown(const cModifiers& modifiers);
    void HandleDeleteKeyDown(const cModifiers& modifiers);
    void HandlePageDownKeyDown(const cModifiers& modifiers);
    void HandleSpaceKeyDown(const cModifiers& modifiers);
    void HandleKeyChar(const cKeyInfo* key);
    void HandleMouseWheelSpinUp();
    void HandleMouseWheelSpinDown();
    void SendClickOnItemSelect(Long row, Long column);

    // The reports of a drop of the selected cells on row `target`, in order, and the block to
    // select afterwards (from, to); the platform sends them.
    static std::vector<cDragDropNotify> DropReports(const std::vector<Long>& rows, Long target);
    // The other lists of this list's window that its rows may be dragged to: dragable, shown and
    // enabled, like this one. Only such a pair of lists trades rows, so a dialog whose lists
    // never expected it is left alone.
    std::vector<cListView*> DropPartners() const;
    // Tells the dialog that rows dragged from this list were dropped on `target`: one report
    // (113) from the row the drag started on to the row of `target` dropped on (0: after its
    // last row), with the two lists' pane ids as its markers. A move within one list carries
    // equal markers, so the dialog tells the two apart.
    bool ReportDropOn(const cListView& target, Long sourceRow, Long targetRow);

    Long GetRowCount() const { return Long(mRows.size()); }
    Long GetColumnCount() const { return Long(mColumns.size()); }
    const ColumnInfo* GetColumn(Long column) const;
    const std::map<Long, ColumnInfo>& GetPendingColumns() const { return mPendingColumns; }
    Long GetRowHeight() const { return mRowHeight; }
    bool IsDragable() const { return mDragable; }
    // The kind of a cell: its own, or its column's when 0.
    Long KindOf(const cListViewItem& item) const;

protected:
    // Sends one of the list's messages with its pane id.
    bool Send(MessageID msg, void* data);
    bool OkToSelect(Long row, Long column);
    bool IsValidCell(Long row, Long column) const;
    void ForgetRange();
    void ScrollTo(Long row, Long column);
    bool HandleKeyDown(const cKeyInfo& key);
    // The row and column of the current cell; false when there is none.
    bool CurrentCell(Long& row, Long& column);
    Long SelectedCount() const;

    std::map<Long, ColumnInfo> mPendingColumns;
    std::vector<std::unique_ptr<ColumnInfo>> mColumns;
    std::vector<std::unique_ptr<cRow>> mRows;
    Long mRowHeight = kDefaultRowHeight;
    bool mDragable = false;
    // The moving end of the last range selection; row 0 when none.
    std::pair<Long, Long> mRangeEnd{0, 0};
    std::map<std::pair<Long, Long>, bool> mPreRangeStates;
    std::wstring mFastSelectText;
    Long mFastSelectTick = 0;
    Long mFastSelectColumn = 0;
};

}  // namespace VADIZ
