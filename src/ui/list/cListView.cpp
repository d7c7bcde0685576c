/*
 * Keeps the columns, rows and cells of a list control and works out its selection, scrolling and
 * typed search. Columns read from XML wait in mPendingColumns until Create inserts them. Rows and
 * columns count from 1, and code should reach cells through GetListItem, which writes the current
 * position into the cell. Cell content passes to and from the controller by messages in
 * GetClientData and SetClientData. The selection consists of the cells' mSelected flags, one
 * anchor cell, and mRangeEnd with mPreRangeStates for the latest range; ForgetRange drops that
 * range whenever another selection begins or rows are removed.
 */
#include "ui/list/cListView.h"

#include <algorithm>
#include <cwctype>
#include <stdexcept>

#include "core/date/cDateTime.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/thread/TimeDuration.h"
#include "core/xml/CXMLObject.h"
#include "core/xml/XMLStringUtilities.h"
#include "ui/check/ICustomValidator.h"
#include "ui/except/cKeys.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceParser.h"
#include "ui/window/cViewObjectFactory.h"
#include "ui/window/cWindow.h"

namespace VADIZ {

namespace {

struct KindWord {
    const char* word;
    Long kind;
};
// Searched in both directions by KindOfWord and WordOfKind. Each falls back to static without a
// match, and static is also the type that WriteColumns leaves out.
constexpr KindWord kKindWords[] = {
    {"edit", cListViewItem::kEdit},         {"static", cListViewItem::kStatic},
    {"checkbox", cListViewItem::kCheckBox}, {"popupmenu", cListViewItem::kPopupMenu},
    {"combobox", cListViewItem::kComboBox}, {"customdraw", cListViewItem::kCustomDraw},
    {"date", cListViewItem::kDate},         {"time", cListViewItem::kTime},
};

Long KindOfWord(const std::string& word) {
    for (const KindWord& k : kKindWords)
        if (word == k.word) return k.kind;
    return cListViewItem::kStatic;
}

const char* WordOfKind(Long kind) {
    for (const KindWord& k : kKindWords)
        if (kind == k.kind) return k.word;
    return "static";
}

std::wstring ListViewWide(const cStr& s) {
    std::wstring w;
    s.Str_Get(w);
    return w;
}

cStr ListViewStr(const std::wstring& w) {
    cStr s;
    s.Str_Cpy(w);
    return s;
}

// Converts one character at a time. UpdateFastSelect does the same to typed characters, which lets
// FindItem compare the two directly.
std::wstring Upper(std::wstring s) {
    for (wchar_t& c : s) c = wchar_t(std::towupper(wint_t(c)));
    return s;
}

std::string ListViewNarrow(const std::wstring& w) {
    std::string s;
    XML::StringUtilities::WStringToUTF8(w, s);
    return s;
}

}  // namespace

cListView::~cListView() = default;

// There is no plain list to fall back on, so the result is null without a factory.
IXMLResource* cListView::CreateInstance() {
    cViewObjectFactory* factory = ViewObjectFactoryHost_Get();
    return factory ? factory->CreateListViewControl() : nullptr;
}

void cListView::ReadAttributes(cResourceParser& parser, const XML::CXMLObject& element) {
    cStandardControl::ReadAttributes(parser, element);
    ReadColumns(parser, element);
}

void cListView::WriteAttributes(cResourceParser& parser, XML::CXMLObject& element) const {
    cStandardControl::WriteAttributes(parser, element);
    WriteColumns(parser, element);
}

// Collects the columns in mPendingColumns, keyed by id. The key decides the order in which Create
// inserts them, so a column with a lower titleid comes first even if it stands later in the XML.
void cListView::ReadColumns(cResourceParser& parser, const XML::CXMLObject& element) {
    if (const XML::CXMLObject* flags = element.FindEmbeddedChild(std::string("flags"), false)) {
        cResourceParser::GetBool(*flags, "dragable", mDragable);
        cResourceParser::GetLong(*flags, "rowheight", mRowHeight);
    }
    const XML::CXMLObject* columns = element.FindEmbeddedChild(std::string("columns"), false);
    if (!columns) return;
    const Long paneID = Long(mPaneID);
    Long n = 0, m = 0;
    for (const XML::CXMLObject* column : columns->GetObjects()) {
        if (!column || column->GetXMLTag() != "column") continue;
        ColumnInfo info;
        std::string type;
        if (column->GetAttribute("type", type)) info.mType = KindOfWord(type);
        column->GetAttribute("title", info.mTitle);
        // The id used when no titleid is given: for pane 12 the third column gets 12002.
        Long id = paneID * 1000 + n;
        // A titleid replaces the title attribute only when there are dialog strings to look it up
        // in; without them the attribute stays.
        if (cResourceParser::GetLong(*column, "titleid", id) && parser.mDialogStrings)
            info.mTitle = parser.mDialogStrings->GetString(id);
        cResourceParser::GetLong(*column, "width", info.mWidth);
        cResourceParser::GetLong(*column, "titleoffset", info.mTitleOffset);
        cResourceParser::GetLong(*column, "truncatelocation", info.mTruncLocation);
        cResourceParser::GetBool(*column, "selectable", info.mSelectable);
        cResourceParser::GetBool(*column, "clickonselect", info.mClickOnSelect);
        cResourceParser::GetBool(*column, "multiselect", info.mMultipleSelection);
        if (const XML::CXMLObject* strings = column->FindEmbeddedChild(std::string("strings"), false)) {
            Long index = 1;
            for (const XML::CXMLObject* s : strings->GetObjects()) {
                if (!s || s->GetXMLTag() != "string") continue;
                Long sid = paneID * 2000 + m;
                std::wstring text;
                if (cResourceParser::GetLong(*s, "id", sid) && parser.mDialogStrings)
                    text = parser.mDialogStrings->GetString(sid);
                else
                    XML::StringUtilities::UTF8ToWString(s->GetText().c_str(), text);
                // The strings of a column are numbered from 1, and skipped elements do not use up
                // a number.
                info.mStrings[index++] = text;
                ++m;
            }
        }
        info.mFontFormat.Read(parser, *column);
        info.mFormatChecker.Read(parser, *column);
        // Two columns with the same id share one entry, and the later one replaces the earlier.
        mPendingColumns[id] = info;
        ++n;
    }
}

// The columns come from mPendingColumns, which Create empties, so they are written only before
// creation. Attributes at their default are mostly left out to keep the element short.
void cListView::WriteColumns(cResourceParser& parser, XML::CXMLObject& element) const {
    if (mDragable || mRowHeight != kDefaultRowHeight) {
        XML::CXMLObject* flags = XML::CXMLGenericObject::CreateInstance(std::string("flags"));
        if (mDragable) flags->SetAttribute("dragable", true);
        if (mRowHeight != kDefaultRowHeight) flags->SetAttribute("rowheight", mRowHeight);
        element.AddEmbeddedChild(flags);
    }
    if (mPendingColumns.empty()) return;
    XML::CXMLObject* columns = XML::CXMLGenericObject::CreateInstance(std::string("columns"));
    element.AddEmbeddedChild(columns);
    for (const auto& [id, info] : mPendingColumns) {
        XML::CXMLObject* column = XML::CXMLGenericObject::CreateInstance(std::string("column"));
        columns->AddEmbeddedChild(column);
        if (info.mType != cListViewItem::kStatic) column->SetAttribute("type", WordOfKind(info.mType));
        column->SetAttribute("width", info.mWidth);
        column->SetAttribute("title", info.mTitle);
        column->SetAttribute("titleid", id);
        if (info.mTitleOffset) column->SetAttribute("titleoffset", info.mTitleOffset);
        if (info.mTruncLocation) column->SetAttribute("truncatelocation", info.mTruncLocation);
        if (!info.mSelectable) column->SetAttribute("selectable", false);
        if (info.mClickOnSelect) column->SetAttribute("clickonselect", true);
        if (info.mMultipleSelection) column->SetAttribute("multiselect", true);
        if (!info.mStrings.empty()) {
            XML::CXMLObject* strings = XML::CXMLGenericObject::CreateInstance(std::string("strings"));
            column->AddEmbeddedChild(strings);
            for (const auto& [index, text] : info.mStrings) {
                XML::CXMLObject* s = XML::CXMLGenericObject::CreateInstance(std::string("string"));
                s->SetText(ListViewNarrow(text));
                strings->AddEmbeddedChild(s);
            }
        }
        info.mFontFormat.Write(parser, *column);
        info.mFormatChecker.Write(parser, *column);
        // The title also goes into the dialog strings under the id just written, so that reading
        // the titleid back finds the same text.
        if (parser.mDialogStrings) parser.mDialogStrings->SetString(id, info.mTitle);
    }
}

// Counts the pending columns in ascending id order, not in the order of the XML. A number past the
// end changes nothing, and so does any call after Create.
void cListView::XML_SetColumnTitle(Long n, const std::wstring& title) {
    Long i = 1;
    for (auto& [id, info] : mPendingColumns)
        if (i++ == n) {
            info.mTitle = title;
            return;
        }
}

void cListView::Create() {
    std::map<Long, ColumnInfo> pending;
    // Taken out before the inserting starts, so a second Create finds no columns left to add.
    pending.swap(mPendingColumns);
    // The id doubles as the position. Positive ids come in ascending order, so the k-th is at
    // least k while a list that began empty has k - 1 columns; InsertColumn therefore appends each
    // one.
    for (const auto& [id, info] : pending) InsertColumn(info, id);
    cStandardControl::Create();
}

const cListView::ColumnInfo* cListView::GetColumn(Long column) const {
    if (column < 1 || column > GetColumnCount()) return nullptr;
    return mColumns[size_t(column - 1)].get();
}

// A cell's own type takes precedence; kColumnType refers the question to the column, and an
// unknown column counts as static.
Long cListView::KindOf(const cListViewItem& item) const {
    if (item.mType != cListViewItem::kColumnType) return item.mType;
    const ColumnInfo* info = GetColumn(item.mColumn);
    return info ? info->mType : cListViewItem::kStatic;
}

namespace {

// The cell gets its own copies of the column's type, strings and formats, so a later change to the
// column does not reach cells that already exist.
cListView::cItem NewCell(const cListView::ColumnInfo& info) {
    cListView::cItem cell(false);
    cell.mItem.mType = cListViewItem::ItemType(info.mType);
    cell.mItem.mStrings = info.mStrings;
    cell.mItem.mFontFormat = info.mFontFormat;
    cell.mItem.mFormatChecker = info.mFormatChecker;
    return cell;
}

}  // namespace

// A negative position is refused, while 0 or one past the end appends.
bool cListView::InsertColumn(const ColumnInfo& info, Long position) {
    if (position < 0) return false;
    if (position == 0 || position > GetColumnCount()) position = GetColumnCount() + 1;
    createColumn(info, position);
    mColumns.insert(mColumns.begin() + (position - 1), std::make_unique<ColumnInfo>(info));
    // Existing rows get a cell at the same index. Each row must have as many cells as there are
    // columns, since GetListItem finds a cell by its column number.
    for (auto& row : mRows) row->mItems.insert(row->mItems.begin() + (position - 1), NewCell(info));
    return true;
}

bool cListView::InsertRow(Long position, bool redraw) {
    // With 5 rows, position 5 inserts before the last row, while 0 and 6 both append.
    if (position <= 0 || position > GetRowCount()) position = GetRowCount() + 1;
    // Asked before mRows changes, so a failure leaves the stored rows as they were.
    if (!CreateRow()) return false;
    auto row = std::make_unique<cRow>();
    for (const auto& column : mColumns) row->mItems.push_back(NewCell(*column));
    mRows.insert(mRows.begin() + (position - 1), std::move(row));
    SetColumnWidth(GetColumnCount(), 0);
    // Rows below the new one have moved down, so the update runs to the end of the list.
    if (redraw) UpdateRows(position, GetRowCount());
    return true;
}

bool cListView::InsertRows(Long count, Long position, bool redraw) {
    if (position <= 0 || position > GetRowCount()) position = GetRowCount() + 1;
    const Long first = position;
    // Adding i keeps the new rows together: two rows at position 3 become 3 and 4, and the old row
    // 3 becomes 5. A failure stops the loop but leaves the rows already inserted.
    for (Long i = 0; i < count; ++i)
        if (!InsertRow(position + i, false)) return false;
    if (redraw && count > 0) UpdateRows(first, GetRowCount());
    return true;
}

bool cListView::SetNumberRows(Long count, bool redraw) {
    if (count <= 0) {
        RemoveAllRows(redraw);
        return true;
    }
    const Long rows = GetRowCount();
    if (count == rows) return true;
    // Position 0 makes both calls work at the end of the list, so the rows that remain keep their
    // numbers and content.
    if (count > rows)
        InsertRows(count - rows, 0, false);
    else
        RemoveRows(rows - count, 0, false);
    if (redraw) Invalidate();
    return true;
}

void cListView::RemoveAllRows(bool redraw) {
    // From the last row down, so the number passed is still the number of an existing row.
    for (Long r = GetRowCount(); r >= 1; --r) DeleteRow(r);
    mRows.clear();
    SetColumnWidth(GetColumnCount(), 0);
    ForgetRange();
    if (redraw) Invalidate();
}

bool cListView::RemoveRows(Long count, Long position, bool redraw) {
    const Long rows = GetRowCount();
    count = std::clamp<Long>(count, 0, rows);
    // Without a usable position the last rows are taken. With 10 rows and a count of 3, position 0
    // gives 8, and so does 9, because 9 + 3 - 1 lies past the end.
    if (position <= 0 || position + count - 1 > rows) position = rows - count + 1;
    for (Long i = 0; i < count; ++i) {
        // The position stays the same on each turn, because erasing a row moves the next one up
        // into its place.
        if (position > GetRowCount() || !DeleteRow(position)) break;
        mRows.erase(mRows.begin() + (position - 1));
    }
    SetColumnWidth(GetColumnCount(), 0);
    // The range refers to cells by row number, which no longer fits once rows are gone.
    ForgetRange();
    if (cItem* anchor = GetSelectionAnchor()) anchor->mAnchor = false;
    const Long top = GetTopVisibleRow();
    // Scrolls back when the top row has reached or passed the new end. With 20 rows left and 10
    // visible the target is row 13; std::max keeps it at 1 or more for short lists.
    if (GetRowCount() > 0 && top >= GetRowCount())
        ScrollTo(std::max<Long>(GetRowCount() - GetVisibleRowsCount() + 3, 1), 1);
    if (redraw) Invalidate();
    return true;
}

// Unlike RemoveRows, an invalid row is refused and not replaced by one at the end.
bool cListView::RemoveRow(Long row, bool redraw) {
    if (row < 1 || row > GetRowCount()) return false;
    if (!DeleteRow(row)) return false;
    mRows.erase(mRows.begin() + (row - 1));
    SetColumnWidth(GetColumnCount(), 0);
    ForgetRange();
    if (cItem* anchor = GetSelectionAnchor()) anchor->mAnchor = false;
    const Long top = GetTopVisibleRow();
    if (GetRowCount() > 0 && top >= GetRowCount())
        ScrollTo(std::max<Long>(GetRowCount() - GetVisibleRowsCount() + 3, 1), 1);
    if (redraw) Invalidate();
    return true;
}

// The position stored in a cell goes stale when rows or columns are inserted or removed, so it is
// written anew on each lookup. The pointer holds until the row is removed or a column is inserted.
cListView::cItem* cListView::GetListItem(Long row, Long column) {
    if (row < 1 || row > GetRowCount() || column < 1) return nullptr;
    auto& items = mRows[size_t(row - 1)]->mItems;
    if (column > Long(items.size())) return nullptr;
    cItem& cell = items[size_t(column - 1)];
    cell.mItem.mRow = row;
    cell.mItem.mColumn = column;
    return &cell;
}

// For callers that know the cell exists; GetListItem answers null where this throws.
cListViewItem& cListView::GetItem(Long row, Long column) {
    cItem* cell = GetListItem(row, column);
    if (!cell) throw std::logic_error("cListView::GetItem: item returned from GetListItem is NULL;");
    return cell->mItem;
}

bool cListView::Send(MessageID msg, void* data) { return SendPaneMessage(this, msg, mPaneID, data); }

// Lets the controller fill the stored cell and then completes it, so the returned item can differ
// from what it held before.
cListView::cItem* cListView::GetClientData(Long row, Long column) {
    cItem* cell = GetListItem(row, column);
    if (!cell) return nullptr;
    Send(kMsgListViewItemGet, &cell->mItem);
    cListViewItem& item = cell->mItem;
    // Value 0 with a text counts as a date or time given as text only, and the number is parsed
    // from it. If parsing fails the value stays 0.
    if (item.mValue == 0 && !item.mText.empty()) {
        const cStr text = ListViewStr(item.mText);
        const Long kind = KindOf(item);
        if (kind == cListViewItem::kDate) {
            Long day = 0;
            if (cDateTime::DateTime_DayNum_From_Str(&text, &day, NilI)) item.mValue = day;
        } else if (kind == cListViewItem::kTime) {
            Int minute = 0;
            if (cDateTime::DateTime_MinNum_From_Str(&text, &minute, NilI)) item.mValue = Long(minute);
        }
    }
    return cell;
}

void cListView::SetClientData(const cListViewItem& offered) {
    // Works on a copy, so the caller's item is not changed by the formatting or by the controller.
    cListViewItem item = offered;
    const Long kind = KindOf(item);
    // For dates and times the text is made anew from the value, so the controller receives a pair
    // that agrees.
    if (kind == cListViewItem::kDate) {
        cStr text;
        cDateTime::DateTime_DateStr_From_DayNum(item.mValue, &text, 3, 7);
        item.mText = ListViewWide(text);
    } else if (kind == cListViewItem::kTime) {
        cStr text;
        cDateTime::DateTime_TimeStr_From_MinNum(Int(item.mValue & 0xFFFF), &text, 0);
        item.mText = ListViewWide(text);
    }
    // A refusal by the controller ends the change before the stored cell is touched.
    if (!Send(kMsgListViewItemSet, &item)) return;
    // The row count may have changed while the controller handled the message, so the row is
    // checked after it.
    if (item.mRow < 1 || item.mRow > GetRowCount()) return;
    UpdateRows(item.mRow, item.mRow);
    if (cItem* cell = GetListItem(item.mRow, item.mColumn)) cell->mItem = item;
}

bool cListView::AllowsMultipleSelections(Long column) const {
    const ColumnInfo* info = GetColumn(column);
    return info && info->mMultipleSelection;
}

// A cell can be selected only if its row exists and its column is marked selectable; the selection
// methods start with this test.
bool cListView::IsValidCell(Long row, Long column) const {
    if (row < 1 || row > GetRowCount()) return false;
    const ColumnInfo* info = GetColumn(column);
    return info && info->mSelectable;
}

void cListView::ForgetRange() {
    // Row 0 stands for no range, which CurrentCell tests for.
    mRangeEnd = {0, 0};
    mPreRangeStates.clear();
}

void cListView::ScrollTo(Long row, Long column) {
    // Positions outside the list are ignored, so callers can pass computed rows without checking
    // them, as End does in an empty list.
    if (row < 1 || row > GetRowCount() || column < 1 || column > GetColumnCount()) return;
    cRect rect;
    ScrollItemVisible(row, column, rect, true, true);
}

bool cListView::OkToSelect(Long row, Long column) {
    cOkToSelect ok(row, column);
    Send(kMsgListViewItemOkToSelect, &ok);
    // The controller's answer is taken from the record and not from the result of Send.
    return ok.mOk;
}

// Scans the cells from the top and returns the first with the mark. It goes through GetListItem,
// so the position in the returned item is current and callers can read it directly.
cListView::cItem* cListView::GetSelectionAnchor() {
    for (Long r = 1; r <= GetRowCount(); ++r)
        for (Long c = 1; c <= GetColumnCount(); ++c)
            if (cItem* cell = GetListItem(r, c); cell && cell->mAnchor) return cell;
    return nullptr;
}

void cListView::MarkSelectionAnchor(Long row, Long column, cItem* previous) {
    // The old mark has to be cleared here: with two marked cells GetSelectionAnchor would return
    // the upper one.
    if (previous) previous->mAnchor = false;
    if (cItem* cell = GetListItem(row, column)) cell->mAnchor = true;
}

void cListView::ClearSelectionAnchor(cItem* item) {
    if (item) item->mAnchor = false;
}

// The moving end of a range goes before its anchor. After a range from row 3 to row 5 the current
// cell is in row 5, so the next arrow key goes on from there while the anchor stays in row 3.
bool cListView::CurrentCell(Long& row, Long& column) {
    if (mRangeEnd.first != 0 && GetListItem(mRangeEnd.first, mRangeEnd.second)) {
        row = mRangeEnd.first;
        column = mRangeEnd.second;
        return true;
    }
    if (cItem* anchor = GetSelectionAnchor()) {
        row = anchor->mItem.mRow;
        column = anchor->mItem.mColumn;
        return true;
    }
    return false;
}

// Copies the current cell, which is the range end or the anchor; its mSelected flag is not looked
// at.
bool cListView::GetSelectedItem(cListViewItem& item) {
    Long row = 0, column = 0;
    if (!CurrentCell(row, column)) return false;
    item = GetListItem(row, column)->mItem;
    return true;
}

bool cListView::GetItemSelection(Long row, Long column) {
    cItem* cell = GetListItem(row, column);
    if (!cell) throw std::logic_error("cListView::GetItemSelection: invalid item");
    return cell->mSelected;
}

bool cListView::GetItemSelection(Long row, Long column, bool& selected) {
    cItem* cell = GetListItem(row, column);
    if (!cell) return false;
    selected = cell->mSelected;
    return true;
}

// Appends in order of rows, then columns, without clearing the vector. The pointers lead into the
// list's own cells, so callers that may remove rows copy what they need first.
void cListView::GetSelectionList(std::vector<cListViewItem*>& items) {
    for (Long r = 1; r <= GetRowCount(); ++r)
        for (Long c = 1; c <= GetColumnCount(); ++c)
            if (cItem* cell = GetListItem(r, c); cell && cell->mSelected) items.push_back(&cell->mItem);
}

Long cListView::SelectedCount() const {
    Long n = 0;
    for (const auto& row : mRows)
        for (const cItem& cell : row->mItems) n += cell.mSelected ? 1 : 0;
    return n;
}

bool cListView::HasSelections() const { return SelectedCount() > 0; }
bool cListView::HasMultipleSelections() const { return SelectedCount() > 1; }

// Selecting makes this the only selected cell, while deselecting touches no other selected cell.
// Either way a pending range is forgotten.
bool cListView::SetItemSelection(Long row, Long column, bool select, bool scroll) {
    if (!IsValidCell(row, column)) return false;
    cItem* previous = GetSelectionAnchor();
    // The number is kept for the redraw at the end, as the anchor mark may have moved by then.
    const Long previousRow = previous ? previous->mItem.mRow : 0;
    ForgetRange();
    cItem* cell = GetListItem(row, column);
    if (select) {
        MarkSelectionAnchor(row, column, previous);
        // Already the only selected cell, so no messages are sent.
        if (cell->mSelected && SelectedCount() == 1) return true;
        if (!OkToSelect(row, column)) return false;
        ClearSelection();
        // Looked up again because OkToSelect and ClearSelection send messages that run the
        // controller's code.
        cell = GetListItem(row, column);
        cell->mSelected = true;
        Send(kMsgListViewItemSelectionChanged, nullptr);
        SendClickOnItemSelect(row, column);
        if (scroll) ScrollTo(row, column);
        InvalidateRows(row, row);
    } else {
        if (!cell->mSelected) return true;
        if (cell->mAnchor) cell->mAnchor = false;
        cell->mSelected = false;
        Send(kMsgListViewItemSelectionChanged, nullptr);
        InvalidateRows(row, row);
    }
    if (previousRow >= 1 && previousRow <= GetRowCount()) InvalidateRows(previousRow, previousRow);
    return true;
}

// Adds one cell, makes it the anchor and keeps the other selected cells, unlike SetItemSelection.
bool cListView::AddItemSelection(Long row, Long column, bool scroll) {
    if (!IsValidCell(row, column)) return false;
    cItem* previous = GetSelectionAnchor();
    const Long previousRow = previous ? previous->mItem.mRow : 0;
    ForgetRange();
    MarkSelectionAnchor(row, column, previous);
    cItem* cell = GetListItem(row, column);
    if (cell->mSelected) return true;
    if (!OkToSelect(row, column)) return false;
    cell = GetListItem(row, column);
    cell->mSelected = true;
    Send(kMsgListViewItemSelectionChanged, nullptr);
    SendClickOnItemSelect(row, column);
    if (scroll) ScrollTo(row, column);
    InvalidateRows(row, row);
    if (previousRow >= 1 && previousRow <= GetRowCount()) InvalidateRows(previousRow, previousRow);
    return true;
}

// Selects the rows between the two, in either order, with the anchor at fromRow and the current
// cell at the toRow end.
bool cListView::AddItemSelection(Long fromRow, Long toRow, Long column, bool scroll) {
    if (!IsValidCell(fromRow, column) || !IsValidCell(toRow, column)) return false;
    ForgetRange();
    MarkSelectionAnchor(fromRow, column, GetSelectionAnchor());
    const Long lo = std::min(fromRow, toRow), hi = std::max(fromRow, toRow);
    for (Long r = lo; r <= hi; ++r) {
        cItem* cell = GetListItem(r, column);
        if (!cell) break;
        // The state before the range is recorded, even for rows that are then refused, so that the
        // next shift selection can put back rows that fall outside it.
        mPreRangeStates[{r, column}] = cell->mSelected;
        if (!OkToSelect(r, column)) continue;
        cell = GetListItem(r, column);
        // The loop runs from top to bottom. Downwards, each accepted row replaces the range end: 3
        // to 5 ends at 5. Upwards, only the first accepted row is kept: 5 to 3 ends at 3.
        if (fromRow <= toRow || mRangeEnd.first == 0) mRangeEnd = {r, column};
        if (!cell->mSelected) {
            cell->mSelected = true;
            SendClickOnItemSelect(r, column);
        }
    }
    // One message for the whole range, sent after the cells are set, so the controller sees the
    // complete selection.
    Send(kMsgListViewItemSelectionChanged, nullptr);
    if (scroll) ScrollTo(toRow, column);
    InvalidateRows(lo, hi);
    return true;
}

// The change message goes out only if something was selected, and the redraw covers the span from
// the first to the last such row.
void cListView::ClearSelection() {
    ForgetRange();
    Long lo = 0, hi = 0;
    for (Long r = 1; r <= GetRowCount(); ++r)
        for (cItem& cell : mRows[size_t(r - 1)]->mItems)
            if (cell.mSelected) {
                cell.mSelected = false;
                if (lo == 0) lo = r;
                hi = r;
            }
    if (lo == 0) return;
    Send(kMsgListViewItemSelectionChanged, nullptr);
    InvalidateRows(lo, hi);
}

void cListView::SelectAll(Long column) {
    if (!AllowsMultipleSelections(column) || GetRowCount() == 0) return;
    ClearSelection();
    MarkSelectionAnchor(1, column, GetSelectionAnchor());
    for (Long r = 1; r <= GetRowCount(); ++r) {
        cItem* cell = GetListItem(r, column);
        // The controller can refuse single rows, which then stay unselected. The cell is fetched
        // again after the question.
        if (cell && !cell->mSelected && OkToSelect(r, column)) GetListItem(r, column)->mSelected = true;
    }
    // Only the last row gets the click of a click-on-select column, not each row selected.
    SendClickOnItemSelect(GetRowCount(), column);
    Send(kMsgListViewItemSelectionChanged, nullptr);
    InvalidateRows(1, GetRowCount());
    ScrollTo(GetRowCount(), column);
}

// Applies to visible lists and columns marked for it; other selections cause no click.
void cListView::SendClickOnItemSelect(Long row, Long column) {
    const ColumnInfo* info = GetColumn(column);
    if (!info || !info->mClickOnSelect || !IsVisible()) return;
    SimulateClick(row, column, cModifiers());
}

bool cListView::SimulateClick(Long row, Long column, const cModifiers& modifiers) {
    cRect rect;
    if (!GetItemRect(row, column, rect)) return false;
    // The click lands in the middle of the cell: left 10 and right 50 give 30.
    const cPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    return HandleItemClick(row, column, centre, 1, false, modifiers);
}

// Decides in this order: a column with single selection or another column than the current one
// starts afresh, command toggles the cell, shift extends from the anchor, and a plain click
// selects one cell.
bool cListView::HandleMouseSetItemSelection(Long row, Long column, const cModifiers& modifiers) {
    if (!IsValidCell(row, column)) return false;
    if (!AllowsMultipleSelections(column)) return SetItemSelection(row, column, true, true);
    Long currentRow = 0, currentColumn = 0;
    // A multiple selection grows within one column only, so a click in another column replaces it.
    if (CurrentCell(currentRow, currentColumn) && currentColumn != column)
        return SetItemSelection(row, column, true, true);
    cItem* cell = GetListItem(row, column);
    if (modifiers.mCommand)
        return cell->mSelected ? SetItemSelection(row, column, false, true)
                               : AddItemSelection(row, column, true);
    cItem* anchor = GetSelectionAnchor();
    if (modifiers.mShift && anchor) {
        const Long anchorRow = anchor->mItem.mRow;
        const Long lo = std::min(anchorRow, row), hi = std::max(anchorRow, row);
        // Undoes the previous range before the new one is made. With the anchor at 2 and a range
        // to 6, a shift click on row 4 gives rows 5 and 6 their old state and clears rows 3 and 4
        // if they were unselected before. Without the clearing, AddItemSelection would record
        // those rows as selected beforehand, and a later, shorter range would leave them selected.
        for (const auto& [key, was] : mPreRangeStates) {
            cItem* touched = GetListItem(key.first, key.second);
            if (!touched) continue;
            if (key.first < lo || key.first > hi) {
                touched->mSelected = was;
                InvalidateRows(key.first, key.first);
            } else if (!was) {
                touched->mSelected = false;
            }
        }
        return AddItemSelection(anchorRow, row, column, false);
    }
    // A plain click on a selected cell leaves a multiple selection as it is.
    if (cell->mSelected) return true;
    return SetItemSelection(row, column, true, true);
}

bool cListView::HandleKeyboardSetItemSelection(Long row, Long column, const cModifiers& modifiers) {
    if (!IsValidCell(row, column)) return false;
    if (!AllowsMultipleSelections(column)) return SetItemSelection(row, column, true, true);
    Long currentRow = 0, currentColumn = 0;
    if (CurrentCell(currentRow, currentColumn) && currentColumn != column)
        return SetItemSelection(row, column, true, true);
    if (modifiers.mCommand) {
        if (!OkToSelect(row, column)) return false;
        // Without a recorded range, the anchor cell is deselected before the target is added, so
        // command with an arrow moves that one selected cell and leaves the others.
        if (mPreRangeStates.empty()) {
            if (cItem* anchor = GetSelectionAnchor())
                SetItemSelection(anchor->mItem.mRow, anchor->mItem.mColumn, false, true);
        }
        return AddItemSelection(row, column, true);
    }
    cItem* anchor = GetSelectionAnchor();
    if (modifiers.mShift && anchor) {
        const Long anchorRow = anchor->mItem.mRow;
        const Long lo = std::min(anchorRow, row), hi = std::max(anchorRow, row);
        // Takes back the previous range as the mouse handler does; rows it had already found
        // selected keep that state.
        for (const auto& [key, was] : mPreRangeStates) {
            cItem* touched = GetListItem(key.first, key.second);
            if (!touched) continue;
            if (key.first < lo || key.first > hi) {
                touched->mSelected = was;
                InvalidateRows(key.first, key.first);
            } else if (!was) {
                touched->mSelected = false;
            }
        }
        // Scrolls, unlike the mouse handler, since an arrow key can lead to a row out of view.
        return AddItemSelection(anchorRow, row, column, true);
    }
    return SetItemSelection(row, column, true, true);
}

void cListView::SelectNextItemDown(const cModifiers& modifiers) {
    if (GetRowCount() == 0 || GetColumnCount() == 0) return;
    if (!HasSelections()) SetItemSelection(1, 1, true, true);
    Long row = 0, column = 0;
    if (!CurrentCell(row, column)) return;
    // Goes on until a row accepts, so rows the controller refuses are stepped over. From the last
    // row the loop does not run.
    for (Long r = row + 1; r <= GetRowCount(); ++r)
        if (HandleKeyboardSetItemSelection(r, column, modifiers)) return;
}

void cListView::SelectNextItemUp(const cModifiers& modifiers) {
    if (GetRowCount() == 0 || GetColumnCount() == 0) return;
    // With nothing selected the starting point is the top visible row, and at least row 1.
    if (!HasSelections()) SetItemSelection(std::max<Long>(GetTopVisibleRow(), 1), 1, true, true);
    Long row = 0, column = 0;
    if (!CurrentCell(row, column)) return;
    for (Long r = row - 1; r >= 1; --r)
        if (HandleKeyboardSetItemSelection(r, column, modifiers)) return;
}

void cListView::SelectNextItemRight(const cModifiers& modifiers) {
    if (GetRowCount() == 0 || GetColumnCount() == 0) return;
    if (!HasSelections()) SetItemSelection(1, 1, true, true);
    Long row = 0, column = 0;
    if (!CurrentCell(row, column)) return;
    // The target column differs from the current one, so the keyboard handler always starts a
    // fresh selection here: shift and command do not extend across columns.
    for (Long c = column + 1; c <= GetColumnCount(); ++c)
        if (HandleKeyboardSetItemSelection(row, c, modifiers)) return;
}

void cListView::SelectNextItemLeft(const cModifiers& modifiers) {
    if (GetRowCount() == 0 || GetColumnCount() == 0) return;
    if (!HasSelections()) SetItemSelection(std::max<Long>(GetTopVisibleRow(), 1), 1, true, true);
    Long row = 0, column = 0;
    if (!CurrentCell(row, column)) return;
    for (Long c = column - 1; c >= 1; --c)
        if (HandleKeyboardSetItemSelection(row, c, modifiers)) return;
}

// Walks to the right, then on to the first column of the next row, and from the last row to the
// first. In 3 rows and 2 columns, row 3 column 2 leads to row 1 column 1.
void cListView::HandleTabKeyDown(const cModifiers&) {
    if (GetRowCount() == 0 || GetColumnCount() == 0) return;
    Long r0 = 0, c = 0;
    if (!CurrentCell(r0, c)) {
        SetItemSelection(1, 1, true, true);
        return;
    }
    Long r = r0;
    for (;;) {
        if (c == GetColumnCount()) {
            r = r == GetRowCount() ? 1 : r + 1;
            // Coming back to the starting row ends the walk, which keeps it from going round
            // forever when no cell accepts. In a list with one row, the last column is therefore
            // the end.
            if (r == r0) return;
        }
        c = c == GetColumnCount() ? 1 : c + 1;
        if (SetItemSelection(r, c, true, true)) return;
    }
}

void cListView::HandleDeleteKeyDown(const cModifiers&) {
    std::vector<cListViewItem*> selected;
    GetSelectionList(selected);
    // Copies are sent because the controller may remove rows, which destroys the cells behind the
    // pointers.
    std::vector<cListViewItem> copies;
    for (cListViewItem* item : selected) copies.push_back(*item);
    // From the last item to the first, so a removal does not change the row numbers still to be
    // sent.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) Send(kMsgListViewItemDelete, &*it);
}

void cListView::HandlePageDownKeyDown(const cModifiers&) {
    // With row 10 at the bottom and 10 rows visible, row 20 is scrolled into view, or the last row
    // if there are fewer. The selection does not move.
    ScrollTo(std::min(GetBottomVisibleRow() + GetVisibleRowsCount(), GetRowCount()), 1);
}

void cListView::HandleSpaceKeyDown(const cModifiers& modifiers) {
    Long row = 0, column = 0;
    if (CurrentCell(row, column)) SimulateClick(row, column, modifiers);
}

void cListView::HandleMouseWheelSpinUp() {
    const Long top = GetTopVisibleRow();
    // Scrolls by one row, and not at all when row 1 is already at the top.
    if (top >= 2) ScrollTo(top - 1, 1);
}

void cListView::HandleMouseWheelSpinDown() {
    const Long bottom = GetBottomVisibleRow();
    if (bottom >= 1 && bottom < GetRowCount()) ScrollTo(bottom + 1, 1);
}

bool cListView::HandleKeyDown(const cKeyInfo& key) {
    const cModifiers& mods = key.mModifiers;
    bool resetTick = true;
    switch (key.mKeys.mKeyCode) {
    case cKeys::kTab:
        // Tab moves the selection only with command held; alone it just ends the typed search.
        if (mods.mCommand) HandleTabKeyDown(mods);
        break;
    case cKeys::kDelete:
    case cKeys::kBackspace:
        HandleDeleteKeyDown(mods);
        break;
    case cKeys::kPageUp: {
        const Long top = GetTopVisibleRow(), visible = GetVisibleRowsCount();
        // With 10 rows visible, top row 15 leads to row 5, and top row 10 or less leads to row 1.
        ScrollTo(top > visible ? top - visible : 1, 1);
        break;
    }
    case cKeys::kPageDown:
        HandlePageDownKeyDown(mods);
        break;
    case cKeys::kUpArrow:
        if (!mods.mOption) SelectNextItemUp(mods);
        break;
    case cKeys::kDownArrow:
        if (!mods.mOption) SelectNextItemDown(mods);
        break;
    case cKeys::kRightArrow:
        if (!mods.mOption) SelectNextItemRight(mods);
        break;
    case cKeys::kLeftArrow:
        if (!mods.mOption) SelectNextItemLeft(mods);
        break;
    case cKeys::kHome:
        ScrollTo(1, 1);
        break;
    case cKeys::kEnd:
        ScrollTo(GetRowCount(), GetColumnCount());
        break;
    case cKeys::kSpace:
        resetTick = false;
        HandleSpaceKeyDown(mods);
        break;
    default:
        resetTick = false;
        break;
    }
    // A zero tick makes the next typed character start a new search. Space and the keys not listed
    // leave the search running, so a space can be part of the typed text.
    if (resetTick) mFastSelectTick = 0;
    return true;
}

// Characters typed within kFastSelectTicks of each other add up, so "m" and "a" search for "MA";
// after a longer pause the text starts again.
std::wstring cListView::UpdateFastSelect(wchar_t character) {
    const Long now = Clock_Ticks();
    if (now - mFastSelectTick >= kFastSelectTicks) mFastSelectText.clear();
    mFastSelectText += wchar_t(std::towupper(wint_t(character)));
    mFastSelectTick = now;
    return mFastSelectText;
}

// Expects the text in upper case. Each row's content is asked from the controller until the first
// match, so a search without a match asks for every row.
cListView::cItem* cListView::FindItem(Long column, const std::wstring& text) {
    for (Long r = 1; r <= GetRowCount(); ++r) {
        cItem* cell = GetClientData(r, column);
        // The backward search is limited to index 0, which makes it a test for a leading match.
        if (cell && Upper(cell->mItem.mText).rfind(text, 0) == 0) return cell;
    }
    return nullptr;
}

void cListView::HandleKeyChar(const cKeyInfo* key) {
    if (!key) return;
    Long column = 0;
    // The controller can name the column to search; a number outside the list means the column of
    // the current cell.
    Send(kMsgListViewItemGetFastSelectColumn, &column);
    if (column < 1 || column > GetColumnCount()) {
        Long row = 0;
        if (!CurrentCell(row, column)) return;
    }
    // Text typed for one column must not go on in another, so a change of column starts a new
    // search.
    if (column != mFastSelectColumn) {
        mFastSelectTick = 0;
        mFastSelectColumn = column;
    }
    const std::wstring text = UpdateFastSelect(wchar_t(key->mKeys.mCharacter));
    cItem* found = FindItem(column, text);
    if (!found) {
        // After a miss the next character begins a new word instead of lengthening one that
        // already failed.
        mFastSelectTick = 0;
        return;
    }
    const Long row = found->mItem.mRow;
    // A match that may not be selected is only scrolled to, and the old selection is cleared.
    if (!OkToSelect(row, column)) {
        ClearSelection();
        ScrollTo(row, column);
    } else {
        SetItemSelection(row, column, true, true);
    }
}

bool cListView::HandleEvent(cPane* source, MessageID msg, ULong id, void* data) {
    // A null source is treated as the list itself.
    if (source == this || !source) {
        switch (msg) {
        case kMsgSetup:
            return Send(kMsgListViewSetup, nullptr);
        case kMsgGainFocus: {
            Long row = 0, column = 0;
            if (CurrentCell(row, column)) InvalidateRows(row, row);
            // Sent on focus although the selection is the same, so a controller that updates by
            // this message catches up.
            Send(kMsgListViewItemSelectionChanged, nullptr);
            return Send(kMsgListViewGainFocus, nullptr);
        }
        case kMsgLoseFocus:
            return Send(kMsgListViewLoseFocus, nullptr);
        case kMsgKeyDown:
            return data ? HandleKeyDown(*static_cast<const cKeyInfo*>(data)) : false;
        case kMsgTypeAhead:
            HandleKeyChar(static_cast<const cKeyInfo*>(data));
            return true;
        default:
            break;
        }
    }
    // An editor inside the list asks for the validator of the current cell. The controller puts it
    // into a copy of that item, and data must be the address of the editor's validator pointer,
    // which is filled from the copy.
    if ((msg == kMsgEditTextSetupCustomValidator || msg == kMsgComboBoxSetupCustomValidator) &&
        source != this) {
        cListViewItem item;
        if (!data || !GetSelectedItem(item)) return false;
        if (!Send(kMsgListViewSetupCustomValidator, &item)) return false;
        *static_cast<ICustomValidator**>(data) = item.mCustomValidator;
        return true;
    }
    return cStandardControl::HandleEvent(source, msg, id, data);
}

// Turns one drop of several rows into single moves, meant to be carried out in turn; rows must be
// ascending. Rows 2 and 3 dropped on 6 give (2, 6) twice, as the old row 3 has become row 2 by
// then. Rows 5 and 7 dropped on 3 give (5, 3) and (7, 4), which keeps their order.
std::vector<cDragDropNotify> cListView::DropReports(const std::vector<Long>& rows, Long target) {
    std::vector<cDragDropNotify> reports;
    Long above = 0;
    for (Long r : rows) above += r < target ? 1 : 0;
    Long i = 0;
    for (Long r : rows) {
        if (r < target)
            reports.emplace_back(r - i, std::max<Long>(target, 1));
        else
            reports.emplace_back(r, std::max<Long>(target - above + i, 1));
        ++i;
    }
    return reports;
}

namespace {

// Goes through the views below the pane depth first. The cast away from const lets a search that
// starts from a const list hand out lists that can be changed.
void CollectLists(const cPane& pane, std::vector<cListView*>& out) {
    if (auto* list = dynamic_cast<cListView*>(const_cast<cPane*>(&pane))) out.push_back(list);
    if (const auto* view = dynamic_cast<const cView*>(&pane))
        for (cPane* sub : view->GetSubPanes())
            if (sub) CollectLists(*sub, out);
}

bool TakesRows(const cListView& list) { return list.IsDragable() && list.IsVisible() && list.IsEnabled(); }

}  // namespace

// Lists that can exchange rows with this one: in the same window, and like this one dragable,
// visible and enabled.
std::vector<cListView*> cListView::DropPartners() const {
    std::vector<cListView*> partners;
    cWindow* window = GetContainingWindow();
    if (!window || !TakesRows(*this)) return partners;
    std::vector<cListView*> lists;
    CollectLists(*window, lists);
    // A list with the same pane id is left out too, because ReportDropOn identifies the lists by
    // these ids and refuses equal ones.
    for (cListView* list : lists)
        if (list != this && list->GetPaneID() != GetPaneID() && TakesRows(*list)) partners.push_back(list);
    return partners;
}

bool cListView::ReportDropOn(const cListView& target, Long sourceRow, Long targetRow) {
    if (&target == this || target.GetPaneID() == GetPaneID()) return false;
    if (sourceRow < 1 || sourceRow > GetRowCount()) return false;
    // A target row outside the other list is reported as 0, which is no row number.
    if (targetRow < 0 || targetRow > target.GetRowCount()) targetRow = 0;
    cDragDropNotify report(sourceRow, targetRow);
    // The report is sent by the source list; these two ids tell the controller which list each row
    // number belongs to.
    report.mReserved1 = Long(GetPaneID());
    report.mReserved2 = Long(target.GetPaneID());
    return Send(kMsgListViewRowMove, &report);
}

}  // namespace VADIZ
