// One list-view cell as it travels between a list view and its dialog, and the records of the
// list-view messages that carry more than a cell.
#pragma once

#include <map>
#include <string>

#include "core/cTypes.h"
#include "ui/check/cFormatChecker.h"
#include "ui/control/cFontFormat.h"
#include "ui/pane/cRect.h"

namespace ZOV {
class DrawingContext;
}

namespace VADIZ {

class ICustomValidator;

class cListViewItem {
public:
    // The layout words of the kinds: "edit", "static", "checkbox", "popupmenu", "combobox",
    // "customdraw", "date", "time"; 0 stands for the kind of the cell's column.
    enum ItemType : Long {
        kColumnType = 0,
        kEdit = 1,
        kStatic = 2,
        kCheckBox = 8,
        kPopupMenu = 16,
        kComboBox = 32,
        kCustomDraw = 64,
        kDate = 128,
        kTime = 256,
    };

    cListViewItem() = default;
    cListViewItem(Long row, Long column, const std::wstring& text, Long value, ItemType kind)
        : mRow(row), mColumn(column), mText(text), mValue(value), mType(kind) {}
    virtual ~cListViewItem() = default;
    cListViewItem(const cListViewItem&) = default;
    cListViewItem& operator=(const cListViewItem&) = default;

    Long mRow = 0;
    Long mColumn = 0;
    std::wstring mText;
    // Check state, chosen string index, day number or minute of the day, by kind.
    Long mValue = 0;
    cFontFormat mFontFormat;
    cFormatChecker mFormatChecker;
    // Filled by the dialog on request (message 117); not owned.
    ICustomValidator* mCustomValidator = nullptr;
    // Choices of popup-menu and combo-box cells, from 1.
    std::map<Long, std::wstring> mStrings;
    ItemType mType = kColumnType;
};

// What a custom-drawn cell's message (120) carries.
class cCustomListViewItem {
public:
    cCustomListViewItem(ZOV::DrawingContext* context, const cRect& rect, const cListViewItem& item)
        : mContext(context), mRect(rect), mItem(item) {}
    virtual ~cCustomListViewItem() = default;

    ZOV::DrawingContext* mContext;
    cRect mRect;
    cListViewItem mItem;
};

// A dropped row (message 113): move the row at mFromRow so that it ends at mToRow.
class cDragDropNotify {
public:
    cDragDropNotify(Long from, Long to) : mFromRow(from), mToRow(to) {}
    virtual ~cDragDropNotify() = default;

    Long mFromRow;
    Long mToRow;
    Long mReserved1 = 0;
    Long mReserved2 = 0;
};

// Requests the dialog may refuse by clearing mOk (messages 121, 122, 126).
class cOkToClick {
public:
    cOkToClick(Long row, Long column) : mRow(row), mColumn(column) {}
    virtual ~cOkToClick() = default;
    Long mRow;
    Long mColumn;
    bool mOk = true;
};

class cOkToSelect {
public:
    cOkToSelect(Long row, Long column) : mRow(row), mColumn(column) {}
    virtual ~cOkToSelect() = default;
    Long mRow;
    Long mColumn;
    bool mOk = true;
};

class cOkToInsert {
public:
    explicit cOkToInsert(Long row) : mRow(row) {}
    virtual ~cOkToInsert() = default;
    Long mRow;
    bool mOk = true;
};

}  // namespace VADIZ
