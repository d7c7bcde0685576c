/*
 * Runs the predecessor and successor lists of the current bar with one set of handlers.
 * HandlePreSetup stores the control pointers, and SideOf later compares a list with them to get
 * side 1 or 2, or 0 for a list that is not the page's. The side picks the owner's predecessor or
 * successor service, and the row number picks the link. Both lists end in an empty row past
 * LinkCount, so handlers compare the row with that count before treating it as an existing link.
 */
#include "dialogs/view/cActivityInfo_Bars_LinksTab.h"

#include <string>

#include "dialogs/view/cActivityInfo.h"
#include "document/cVPlnDB.h"
#include "ui/control/cSeparator.h"
#include "ui/control/cStaticText.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"

namespace {

// Anything but 1 becomes successors, so callers must have turned away side 0 first.
cActivityInfo::LinkType LinksTabTypeOf(int side) {
    return side == 1 ? cActivityInfo::kPredecessors : cActivityInfo::kSuccessors;
}

// The text cells by column; 0 for the drawn and chosen ones.
cActivityInfo::LinkFieldID LinksTabFieldOf(Long column) {
    // Example: column 6 gives kLinkLag, while the action column 1 and the bar column 4 fall to 0.
    // Callers take 0 as a cell without a text field and leave the link alone.
    switch (column) {
    case cActivityInfo_Bars_LinksTab::kRowColumn:
        return cActivityInfo::kLinkRowNumber;
    case cActivityInfo_Bars_LinksTab::kBarIDColumn:
        return cActivityInfo::kLinkBarID;
    case cActivityInfo_Bars_LinksTab::kTypeColumn:
        return cActivityInfo::kLinkTypeField;
    case cActivityInfo_Bars_LinksTab::kLagColumn:
        return cActivityInfo::kLinkLag;
    case cActivityInfo_Bars_LinksTab::kDurationColumn:
        return cActivityInfo::kLinkDuration;
    default:
        return cActivityInfo::LinkFieldID(0);
    }
}

}  // namespace

Long cActivityInfo_Bars_LinksTab::GetHelpIndex() { return mOwner ? mOwner->GetHelpIndex() : 0; }

int cActivityInfo_Bars_LinksTab::SideOf(const VADIZ::cListView* list) const {
    // Tested first because the list members are null until bound; a null list would otherwise
    // match the predecessors and come out as side 1.
    if (!list) return 0;
    if (list == mPredecessorsList) return 1;
    if (list == mSuccessorsList) return 2;
    return 0;
}

// Without an owner the count is 0, which leaves the lists just their empty row.
Long cActivityInfo_Bars_LinksTab::LinkCount(int side) const {
    if (!mOwner) return 0;
    return side == 1 ? mOwner->GetPredLinkCount() : mOwner->GetSuccLinkCount();
}

bool cActivityInfo_Bars_LinksTab::HandlePreSetup(VADIZ::cPane* pane, ULong id) {
    // A pane is claimed only when it has the class its id calls for; a failed cast stores null and
    // returns false.
    switch (id) {
    case kPredecessorsList:
        mPredecessorsList = dynamic_cast<VADIZ::cListView*>(pane);
        return mPredecessorsList != nullptr;
    case kSuccessorsList:
        mSuccessorsList = dynamic_cast<VADIZ::cListView*>(pane);
        return mSuccessorsList != nullptr;
    case kPredecessorsSeparator:
        mPredecessorsSeparator = dynamic_cast<VADIZ::cSeparator*>(pane);
        return mPredecessorsSeparator != nullptr;
    case kSuccessorsSeparator:
        mSuccessorsSeparator = dynamic_cast<VADIZ::cSeparator*>(pane);
        return mSuccessorsSeparator != nullptr;
    case kPredecessorCount:
        mPredecessorCountText = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mPredecessorCountText != nullptr;
    case kPredecessorsCaption:
        mPredecessorsCaption = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mPredecessorsCaption != nullptr;
    case kSuccessorCount:
        mSuccessorCountText = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mSuccessorCountText != nullptr;
    case kSuccessorsCaption:
        mSuccessorsCaption = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mSuccessorsCaption != nullptr;
    case kLinkUnits:
        mLinkUnitsText = dynamic_cast<VADIZ::cStaticText*>(pane);
        return mLinkUnitsText != nullptr;
    default:
        return false;
    }
}

bool cActivityInfo_Bars_LinksTab::HandleListViewSetup(VADIZ::cListView* list, ULong) {
    const int side = SideOf(list);
    if (side == 0) return false;
    // One empty row more than the links: typing into it adds one.
    list->SetNumberRows(LinkCount(side) + 1, true);
    // The row count can stay the same while the links behind it differ, so the rows are redrawn as
    // well.
    list->InvalidateRows(1, list->GetRowCount());
    // A summary bar's links follow from its members.
    if (mOwner && mOwner->GetDB() && mOwner->GetDB()->isSummaryBar(mOwner->GetBarID()))
        list->Disable();
    else
        list->Enable();
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewItemGet(VADIZ::cListView* list, ULong,
                                                        VADIZ::cListViewItem& item) {
    const int side = SideOf(list);
    if (side == 0 || !mOwner) return false;
    const cActivityInfo::LinkType type = LinksTabTypeOf(side);
    // With 3 links, rows 1 to 3 are links and row 4 is the empty one, since 4 > 3.
    const bool emptyRow = item.mRow > LinkCount(side);
    // Handled before the blank-row return, so the empty row also gets its bars to choose from.
    if (item.mColumn == kBarColumn) {
        mOwner->FillWithLinkBars(type, item);
        return true;
    }
    item.mValue = 0;
    item.mText.clear();
    if (emptyRow || item.mColumn == kActionColumn) return true;
    const cActivityInfo::LinkFieldID field = LinksTabFieldOf(item.mColumn);
    if (field == 0) return true;
    const std::wstring text =
        side == 1 ? mOwner->GetPredLinkString(item.mRow, field) : mOwner->GetSuccLinkString(item.mRow, field);
    // The type cell is a choice, so the owner fills the item from the text; the other cells take
    // the text as it is.
    if (item.mColumn == kTypeColumn)
        mOwner->FillWithLinkType(item, text);
    else
        item.mText = text;
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewItemSet(VADIZ::cListView* list, ULong,
                                                        VADIZ::cListViewItem& item) {
    const int side = SideOf(list);
    if (side == 0 || !mOwner) return false;
    const cActivityInfo::LinkType type = LinksTabTypeOf(side);
    const bool emptyRow = item.mRow > LinkCount(side);
    // The empty row takes only what makes a link: the row number, the bar id or the bar.
    if (emptyRow && item.mColumn != kRowColumn && item.mColumn != kBarIDColumn && item.mColumn != kBarColumn)
        return true;
    // The bar is passed on by its value, not its text. This has to come before the field lookup,
    // which gives 0 for this column and would drop the choice.
    if (item.mColumn == kBarColumn) {
        if (side == 1)
            mOwner->SetPredLinkActivity(item.mRow, item.mValue);
        else
            mOwner->SetSuccLinkActivity(item.mRow, item.mValue);
        return true;
    }
    const cActivityInfo::LinkFieldID field = LinksTabFieldOf(item.mColumn);
    if (field == 0) return true;
    std::wstring text = item.mText;
    if (item.mColumn == kTypeColumn) {
        // A chosen type comes back as a number and is turned into its text, since the owner sets
        // link fields by string. A number not among the choices leaves the item's own text in use.
        const auto chosen = item.mStrings.find(item.mValue);
        if (chosen != item.mStrings.end()) text = chosen->second;
    }
    if (type == cActivityInfo::kPredecessors)
        mOwner->SetPredLinkString(item.mRow, field, text);
    else
        mOwner->SetSuccLinkString(item.mRow, field, text);
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewCustomDrawCell(VADIZ::cListView* list, ULong,
                                                               VADIZ::cCustomListViewItem& cell) {
    const int side = SideOf(list);
    if (side == 0 || !mOwner) return false;
    // The other columns are claimed but nothing is painted for them here.
    if (cell.mItem.mColumn != kActionColumn || !cell.mContext) return true;
    mOwner->DrawLinkAction(*cell.mContext, LinksTabTypeOf(side), cell.mItem.mRow, cell.mRect);
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewItemClick(VADIZ::cListView* list, ULong,
                                                          VADIZ::cListViewItem& item) {
    const int side = SideOf(list);
    if (side == 0 || !mOwner) return false;
    // The row is passed on unchecked, so the click reaches the owner for the empty row too.
    if (item.mColumn == kActionColumn) mOwner->DoLinkAction(LinksTabTypeOf(side), item.mRow);
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewItemOkToClick(VADIZ::cListView* list, ULong,
                                                              VADIZ::cOkToClick& ok) {
    const int side = SideOf(list);
    if (side == 0) return false;
    // In the empty row columns 2 to 4 can be clicked, the same three HandleListViewItemSet accepts
    // there. With 3 links, row 4 takes a click in column 3 but not in column 6.
    if (ok.mRow > LinkCount(side))
        ok.mOk = ok.mColumn >= kRowColumn && ok.mColumn <= kBarColumn;
    else
        ok.mOk = true;
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleListViewItemDelete(VADIZ::cListView* list, ULong,
                                                           VADIZ::cListViewItem& item) {
    const int side = SideOf(list);
    if (side == 0 || !mOwner) return false;
    // The empty row holds no link, so deleting it is claimed without effect.
    if (item.mRow <= LinkCount(side)) mOwner->DeleteLink(LinksTabTypeOf(side), item.mRow);
    return true;
}

bool cActivityInfo_Bars_LinksTab::HandleSeperatorSetup(VADIZ::cSeparator* separator, ULong) {
    // The null test keeps a separator member that is not yet bound from matching.
    return separator && (separator == mPredecessorsSeparator || separator == mSuccessorsSeparator);
}

bool cActivityInfo_Bars_LinksTab::HandleStaticTextSetup(VADIZ::cStaticText* text, ULong) {
    if (!text) return false;
    if (text == mPredecessorCountText || text == mSuccessorCountText) {
        // The count is worked out anew at each setup, from the same LinkCount that sizes the
        // lists, without their empty row.
        text->SetDescriptor(std::to_wstring(LinkCount(text == mPredecessorCountText ? 1 : 2)));
        return true;
    }
    if (text == mLinkUnitsText) {
        std::wstring caption;
        // The pane id doubles as the number of the dialog string, which is followed by a blank and
        // the duration units. Without an owner the caption is set empty.
        if (mOwner) caption = mOwner->DialogString(Long(kLinkUnits)) + L" " + mOwner->GetDurUnitsString();
        text->SetDescriptor(caption);
        return true;
    }
    // The two captions are claimed and keep the text they have.
    return text == mPredecessorsCaption || text == mSuccessorsCaption;
}
