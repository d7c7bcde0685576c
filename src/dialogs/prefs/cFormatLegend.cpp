/*
 * Edits a legend through a cache, so the legend itself changes only when OK is applied. The
 * constructor finds the editor, report and document behind the view and calls GetCache; the tab
 * pages then read and write the cache through their owner, and HandleApplyButtonClick calls
 * SetCache to write it back. Line edits go through the owner's methods, which keep one empty row
 * at the end of the list, mark the dialog dirty and revalidate so that dependent panes follow.
 * Rows are counted from 1 in the list control and from 0 in the cache.
 */
#include "dialogs/prefs/cFormatLegend.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/text/cDialogStrings.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "document/cVPlnDB.h"
#include "ui/control/cBarPopUp.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cEditText.h"
#include "ui/control/cGroupBox.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cSpinBox.h"
#include "ui/control/cStaticText.h"
#include "ui/control/cTab.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonBorder.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/view/cUtil.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/legend/cLegend.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"
#include "views/schedule/graphics/BarGraphics.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatLegend_Source = "UI/Dialogs/uiFormatLegend";
constexpr Long kFormatLegend_ExampleString = 2000;

cFormatLegend* sFormatLegend_Shown = nullptr;

std::wstring FormatLegend_Wide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

cStr FormatLegend_Str(const std::wstring& s) {
    cStr out;
    out.Str_Cpy(s);
    return out;
}

// A stored or chosen value outside kBar to kProgress becomes kBar, so the cache holds only known
// components.
cFormatLegend::Component FormatLegend_Component(Long value) {
    return value >= cFormatLegend::kBar && value <= cFormatLegend::kProgress ? cFormatLegend::Component(value)
                                                                             : cFormatLegend::kBar;
}

// The border numbers and colours at the head of an item record, where SchdlItem_Border reads them.
void FormatLegend_Put_Border(const rItemBorder& b, rSchdlItem& item) {
    item.border4 = UInt(b.backMargin);
    item.border6 = b.lineSize;
    item.border12 = UInt(b.cornerRadius);
    item.border14 = UInt(b.shadowSize);
    // This order is the record's: colors[0] is the back, colors[1] the line and colors[2] the
    // shadow.
    const cZOVColor* colours[3] = {&b.backColor, &b.lineColor, &b.shadowColor};
    for (int i = 0; i < 3; ++i) {
        UInt r = 0, g = 0, bl = 0;
        // The parts are fetched in the colour's own depth, and the first flag byte below records
        // which depth that was. The second flag byte marks a null colour, whose parts alone would
        // not show it.
        colours[i]->GetRGBColor(&r, &g, &bl, colours[i]->Is16Bit());
        rItemColor& c = item.colors[i];
        c.part[0] = r;
        c.part[1] = g;
        c.part[2] = bl;
        Char* flags = reinterpret_cast<Char*>(&c.reserved);
        flags[0] = colours[i]->Is16Bit() ? 1 : 0;
        flags[1] = colours[i]->IsNull() ? 1 : 0;
    }
}

void FormatLegend_Enable(cPane* pane, bool on) {
    if (!pane) return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

}  // namespace

cFormatLegend* cFormatLegend::Shown() { return sFormatLegend_Shown; }

// Returns true only when OK was the last button. A std::exception, including those thrown by the
// constructor, is passed to W_Bug and gives false.
bool cFormatLegend::Show(cLegend* legend, cUtil& view, DialogMode mode) {
    if (!legend) return false;
    bool ok = false;
    cFormatLegend* outer = sFormatLegend_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatLegend_Source, 0);
        auto dialog = std::make_unique<cFormatLegend>(legend, view, mode);
        window->AttachPaneHelper(dialog.get());
        // Released only after the attach: from here the window owns the dialog, and a unique_ptr
        // still holding it would delete it a second time. If the attach throws, the unique_ptr
        // still cleans up.
        cFormatLegend* d = dialog.release();
        d->mDisplayTab = ViewFormat_AttachPage<cFormatLegendDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatLegend_Source);
        d->mFontTab = ViewFormat_AttachPage<cFormatLegendFontTab>(d, window.get(), kFontPage,
                                                                  "aFontView is NULL", kFormatLegend_Source);
        d->mBorderTab = ViewFormat_AttachPage<cFormatLegendBorderTab>(
            d, window.get(), kBorderPage, "aBorderView is NULL", kFormatLegend_Source);
        d->mOptionsTab = ViewFormat_AttachPage<cFormatLegendOptionsTab>(
            d, window.get(), kOptionsPage, "aOptionsView is NULL", kFormatLegend_Source);
        window->Create();
        sFormatLegend_Shown = d;
        window->Show();
        // Read while the window still exists; it is destroyed at the end of this block.
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatLegend::Show - ") + e.what()).c_str());
        ok = false;
    }
    // Runs on the failure path too. The window has gone by now and the destructor may have cleared
    // the pointer, so an outer dialog is put back here.
    sFormatLegend_Shown = outer;
    return ok;
}

// The view may be an editor or a print preview. The editor is settled first because the report and
// the document are looked up through it, with the preview as the fallback. Each missing one
// throws, so later code can use mEditor and mReport without a null check. Any mode other than
// kFont opens the display page.
cFormatLegend::cFormatLegend(cLegend* legend, cUtil& view, DialogMode mode)
    : mDialogMode(mode == kFont ? kFont : kDisplay), mLegend(legend) {
    mPrintPreview = dynamic_cast<cSREPrintPreview*>(&view);
    mEditor = dynamic_cast<cVPlnSRE*>(&view);
    if (!mEditor && mPrintPreview) mEditor = mPrintPreview->editor();
    if (!mEditor) throw cZOVException("GetSRE() is NULL", kFormatLegend_Source, 0);
    mReport = mEditor->VPlnSRpt();
    if (!mReport && mPrintPreview) mReport = mPrintPreview->viewModel();
    if (!mReport) throw cZOVException("GetSRpt() is NULL", kFormatLegend_Source, 0);
    mDocument = mEditor->utilDB();
    if (!mDocument && mPrintPreview) mDocument = mPrintPreview->utilDB();
    if (!mDocument) throw cZOVException("GetDB() is NULL", kFormatLegend_Source, 0);
    // Must come last, since it reads fonts through mReport.
    GetCache();
}

cFormatLegend::~cFormatLegend() {
    if (sFormatLegend_Shown == this) sFormatLegend_Shown = nullptr;
}

// Fills the cache from the legend. Page choices are 1 for every page, 2 for one page and 3 for a
// range; the flag choice is 2 when kItemFlagBit is set and 1 when it is clear.
void cFormatLegend::GetCache() {
    if (!mLegend) return;
    mTitle = FormatLegend_Wide(mLegend->title());
    mShowTitle = mLegend->titleShown();
    mTitleTextInfo = mLegend->titleAttributes();
    mLineTextInfo = mLegend->lineAttributes();
    // The legend stores fonts as entries of the report's font map, while the cache holds the font
    // numbers they translate to. SetCache passes the same map when it writes them back.
    if (cFontMap* map = mReport->SRpt_FontMap()) {
        mTitleTextInfo.font = map->FontMap_FontNum(mTitleTextInfo.font);
        mLineTextInfo.font = map->FontMap_FontNum(mLineTextInfo.font);
    }
    const rSchdlItem& item = mLegend->item().header;
    mBorder = SchdlItem_Border(item);
    mItemFlagChoice = (UInt(item.placement) & kItemFlagBit) ? 2 : 1;
    const Int first = PgItem_FirstPage(item), last = PgItem_LastPage(item);
    if (first == kPgItem_AllPages) {
        mPagesChoice = 1;
        mFromPage = 1;
        mToPage = 1;
    } else if (first == kPgItem_OnePage) {
        mPagesChoice = 2;
        // For a single page the marker takes the place of the first page, so the page number
        // itself is in the last one.
        mFromPage = std::max<Long>(1, last);
        mToPage = mFromPage;
    } else {
        mPagesChoice = 3;
        // Both ends are at least 1 and the range never runs backwards: a stored 4 to 2 is shown as
        // 4 to 4.
        mFromPage = std::max<Long>(1, first);
        mToPage = std::max<Long>(mFromPage, last);
    }
    mLines.clear();
    for (const cLegend::rLine& line : mLegend->lines()) {
        // Deleted lines do not enter the cache, and SetCache rebuilds the legend from the cache,
        // so applying the dialog drops them for good.
        if (line.styleId == cLegend::kDeletedStyle) continue;
        mLines.push_back(
            {line.styleId, FormatLegend_Component(line.sampleKind), FormatLegend_Wide(line.label)});
    }
    // The trailing row with style 0 is where a new line is started. The other line methods rely on
    // it being there, even for a legend with no lines.
    mLines.push_back(LegendLine{});
}

// Writes the cache back in one go. Without a font map the text attributes are left as they were,
// while the title, border, pages and lines are still stored.
void cFormatLegend::SetCache() {
    if (!mLegend) return;
    mLegend->title() = FormatLegend_Str(mTitle);
    mLegend->setTitleShown(mShowTitle);
    cFontMap* map = mReport->SRpt_FontMap();
    if (map) {
        cFontMgr::FontMgr_Compare_and_Set_TInfo(mTitleTextInfo, &mLegend->titleAttributes(), map, 1);
        cFontMgr::FontMgr_Compare_and_Set_TInfo(mLineTextInfo, &mLegend->lineAttributes(), map, 1);
    }
    rSchdlItem& item = mLegend->item().header;
    FormatLegend_Put_Border(mBorder, item);
    switch (mPagesChoice) {
    case 3:
        item.value50 = Int(std::max<Long>(1, mFromPage));
        item.value52 = Int(std::max<Long>(1, mToPage));
        break;
    case 2:
        item.value50 = kPgItem_OnePage;
        // One page means the editor's current job page, at least 1; the from and to pages of the
        // cache play no part.
        item.value52 = Int(std::max<Int>(1, mEditor->Util_PrJob_CurrentPage()));
        break;
    default:
        item.value50 = kPgItem_AllPages;
        item.value52 = 0;
        break;
    }
    // Only this one bit of placement changes; the others keep their values.
    if (mItemFlagChoice == 2)
        item.placement = Int(UInt(item.placement) | kItemFlagBit);
    else
        item.placement = Int(UInt(item.placement) & ~kItemFlagBit);
    // The lines are rebuilt from nothing, which is how reordering and deleting take effect. Rows
    // with style 0 are skipped, so the trailing empty row is never stored.
    mLegend->Legend_Delete_All_Lines();
    for (const LegendLine& line : mLines)
        if (line.styleId != 0) mLegend->addLine(line.styleId, line.component, FormatLegend_Str(line.label));
    mLegend->setSetUp(true);
    mLegend->CompPict_Enter_Data(true, true, true, nullptr);
}

bool cFormatLegend::HandleApplyButtonClick() {
    SetCache();
    return true;
}

// The content view is noted on each call, but the tab control is bound once. Setting its value
// here, at binding, opens the page asked for in Show without overriding a later choice by the
// user.
bool cFormatLegend::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kContentView) mContentView = dynamic_cast<cView*>(pane);
    if (id != kTabControl || mTab) return false;
    mTab = dynamic_cast<cTab*>(pane);
    if (mTab) mTab->SetControlValue(mDialogMode);
    return true;
}

bool cFormatLegend::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTab; }

bool cFormatLegend::HandleViewSetup(cView*, ULong id) {
    return id == kContentView || id == kDisplayPage || id == kFontPage || id == kBorderPage ||
           id == kOptionsPage;
}

// Marks the dialog dirty and revalidates, so the setup handlers show the new cache state.
void cFormatLegend::Changed() {
    SetDirty();
    ValidateHelperParent();
}

// An index outside the list is ignored and the old selection stays. Selecting is not an edit, so
// nothing is marked dirty.
void cFormatLegend::SelectLine(Long index) {
    if (index >= 0 && index < Long(mLines.size())) mSelectedLine = index;
}

// Choosing a style on the trailing row turns it into a real line. With rows A, B and empty, giving
// index 2 a style makes three lines and appends a new empty row at index 3. Setting style 0 on an
// earlier row keeps the row here, but SetCache leaves it out.
void cFormatLegend::SetLLineStyleID(Long index, UInt styleId) {
    if (index < 0 || index >= Long(mLines.size())) return;
    mLines[size_t(index)].styleId = styleId;
    // There is always an empty line to fill in.
    if (index == Long(mLines.size()) - 1 && styleId != 0) mLines.push_back(LegendLine{});
    Changed();
}

void cFormatLegend::SetLLineComponent(Long index, Int component) {
    if (index < 0 || index >= Long(mLines.size())) return;
    mLines[size_t(index)].component = FormatLegend_Component(component);
    Changed();
}

// A row without a style takes no label; the call returns without marking anything dirty.
void cFormatLegend::SetLLineLabel(Long index, const std::wstring& label) {
    if (index < 0 || index >= Long(mLines.size()) || mLines[size_t(index)].styleId == 0) return;
    mLines[size_t(index)].label = label;
    Changed();
}

// Moves a row so that it ends up at index to, and keeps the selection on the same line. With A, B,
// C and empty, moving 0 to 2 gives B, C, A and empty; a selection on B goes from 1 to 0. Moving 2
// to 0 instead gives C, A, B, and a selection on A goes from 0 to 1.
void cFormatLegend::ShiftLLine(Long from, Long to) {
    const Long n = Long(mLines.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to) return;
    // Neither end may be a row without a style, which keeps the empty row last.
    if (mLines[size_t(from)].styleId == 0 || mLines[size_t(to)].styleId == 0) return;
    // A copy, not a reference: the erase would leave a reference pointing at another row or past
    // the end.
    const LegendLine moved = mLines[size_t(from)];
    mLines.erase(mLines.begin() + from);
    mLines.insert(mLines.begin() + to, moved);
    if (mSelectedLine == from)
        mSelectedLine = to;
    else if (from < to && mSelectedLine > from && mSelectedLine <= to)
        --mSelectedLine;
    else if (to < from && mSelectedLine >= to && mSelectedLine < from)
        ++mSelectedLine;
    Changed();
}

// The trailing row has style 0 and is refused, so the list never becomes empty and index 0 stays
// valid for the reset below.
void cFormatLegend::DeleteLLine(Long index) {
    if (index < 0 || index >= Long(mLines.size()) || mLines[size_t(index)].styleId == 0) return;
    mLines.erase(mLines.begin() + index);
    // Needed when the trailing row was selected: with A, B and empty and index 2 selected,
    // deleting A leaves two rows, and the selection returns to 0.
    if (mSelectedLine >= Long(mLines.size())) mSelectedLine = 0;
    Changed();
}

// A page below 1 counts as 1: the page fields keep -1 and -2 for "every page" and "one page".
void cFormatLegend::SetFromPage(Long page) {
    mFromPage = std::max<Long>(1, page);
    // Only a range that would run backwards is changed, so from and to may be equal. With a to
    // page of 3, setting from to 5 moves to on to 6.
    if (mToPage < mFromPage) mToPage = mFromPage + 1;
    Changed();
}

// The mirror of SetFromPage: with from at 5, setting to to 3 pulls from back to 2. At 1 there is
// no page before it, so the pair becomes 1 and 2, and the to page is not the one entered.
void cFormatLegend::SetToPage(Long page) {
    mToPage = std::max<Long>(1, page);
    if (mFromPage > mToPage) {
        if (mToPage <= 1) {
            mFromPage = 1;
            mToPage = 2;
        } else {
            mFromPage = mToPage - 1;
        }
    }
    Changed();
}

// Builds the sample bar for a row. It returns false for a row without a style or when the legend
// has no bar for it, and the caller must then not draw the record.
bool cFormatLegend::GetGraphBar(Long index, const Rect& rect, rGraphBar* out) const {
    if (!out || !mLegend || index < 0 || index >= Long(mLines.size())) return false;
    const LegendLine& line = mLines[size_t(index)];
    if (line.styleId == 0) return false;
    Double percent = NilD;
    if (!mLegend->Legend_Get_GraphBar(line.styleId, line.component, rect, &out->style, &percent))
        return false;
    // The drawing mode follows the component: 3 for progress, 2 for components and 1 for a plain
    // bar.
    const Int mode = line.component == kProgress ? 3 : line.component == kComponents ? 2 : 1;
    GET_GraphBar_FOR_RECT(out, mode, rect, 4, percent);
    return true;
}

// ---- Lines ----

Long cFormatLegendDisplayTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatLegendDisplayTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != cFormatLegend::kShowTitleCheck) return false;
    box->SetControlValue(mOwner->mShowTitle ? 2 : 8);
    return true;
}

bool cFormatLegendDisplayTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != cFormatLegend::kShowTitleCheck) return false;
    mOwner->mShowTitle = box->GetControlValue() == 2;
    SetDirty();
    // Revalidating lets the title field and its label switch between enabled and disabled at once.
    ValidateHelperParent();
    return true;
}

bool cFormatLegendDisplayTab::HandleEditTextSetup(cEditText* edit, ULong id) {
    if (id != cFormatLegend::kTitleEdit) return false;
    std::wstring shown;
    edit->GetDescriptor(shown);
    // Written only when different, so text that has just come from this field is not put back into
    // it while the user types.
    if (shown != mOwner->mTitle) edit->SetDescriptor(mOwner->mTitle);
    FormatLegend_Enable(edit, mOwner->mShowTitle);
    return true;
}

bool cFormatLegendDisplayTab::HandleEditTextModified(cEditText* edit, ULong id) {
    if (id != cFormatLegend::kTitleEdit) return false;
    edit->GetDescriptor(mOwner->mTitle);
    SetDirty();
    return true;
}

bool cFormatLegendDisplayTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != cFormatLegend::kTitleLabel) return false;
    FormatLegend_Enable(text, mOwner->mShowTitle);
    return true;
}

// Brings the list into line with the cache, so it must cope with rows added or removed since the
// last call.
bool cFormatLegendDisplayTab::HandleListViewSetup(cListView* list, ULong id) {
    if (id != cFormatLegend::kLinesList || !list) return false;
    const Long rows = Long(mOwner->Lines().size());
    if (list->GetRowCount() != rows) list->SetNumberRows(rows, true);
    list->InvalidateRows(1, rows);
    const Long row = mOwner->SelectedLine() + 1;
    // The selection is reset only if neither column of the row holds it, so a selection the user
    // has just made is left alone.
    if (!list->IsItemSelected(row, 1) && !list->IsItemSelected(row, 2)) {
        list->ClearSelection();
        list->SetItemSelection(row, 1, true, true);
    }
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewItemGet(cListView*, ULong id, cListViewItem& item) {
    if (id != cFormatLegend::kLinesList) return false;
    item.mText.clear();
    // A row outside the cache is still answered, with empty text.
    const Long index = item.mRow - 1;
    if (index < 0 || index >= Long(mOwner->Lines().size())) return true;
    const cFormatLegend::LegendLine& line = mOwner->Lines()[size_t(index)];
    if (item.mColumn == 2) {
        item.mText = line.label;
        // The empty line takes no label.
        if (line.styleId == 0) item.mType = cListViewItem::kStatic;
    }
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewItemSet(cListView*, ULong id, cListViewItem& item) {
    if (id != cFormatLegend::kLinesList) return false;
    // Only the label column is editable, and SetLLineLabel turns away a row without a style.
    if (item.mColumn == 2) mOwner->SetLLineLabel(item.mRow - 1, item.mText);
    return true;
}

// Column 1 has no text and is drawn as a sample bar instead. Without a context, or for the empty
// row where GetGraphBar returns false, nothing is drawn and the cell still counts as handled.
bool cFormatLegendDisplayTab::HandleListViewCustomDrawCell(cListView*, ULong id, cCustomListViewItem& cell) {
    if (id != cFormatLegend::kLinesList) return false;
    if (cell.mItem.mColumn != 1 || !cell.mContext) return true;
    // Rect is filled in the order top, left, bottom, right.
    const Rect r{Int(cell.mRect.top), Int(cell.mRect.left), Int(cell.mRect.bottom), Int(cell.mRect.right)};
    rGraphBar sample;
    if (mOwner->GetGraphBar(cell.mItem.mRow - 1, r, &sample))
        DRAW_GRAPH_BAR(*cell.mContext, &sample, kLabelMode_All);
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewItemClick(cListView*, ULong id, cListViewItem& item) {
    if (id != cFormatLegend::kLinesList) return false;
    if (item.mRow >= 1 && item.mRow <= Long(mOwner->Lines().size())) {
        mOwner->SelectLine(item.mRow - 1);
        // The style and component pop-ups show the selected row, so they have to be set up again.
        ValidateHelperParent();
    }
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (id != cFormatLegend::kLinesList || !list) return false;
    cListViewItem item;
    // The comparison with the selected line stops a loop: the list setup sets the selection
    // itself, and a report of that row must not start another validation.
    if (list->HasSelections() && list->GetSelectedItem(item) && item.mRow - 1 != mOwner->SelectedLine())
        HandleListViewItemClick(list, id, item);
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewRowMove(cListView*, ULong id, cDragDropNotify& move) {
    if (id != cFormatLegend::kLinesList) return false;
    // The list counts from 1. Moves that start or end on the empty row, or outside the list, are
    // refused by ShiftLLine, and the event counts as handled all the same.
    mOwner->ShiftLLine(move.mFromRow - 1, move.mToRow - 1);
    return true;
}

bool cFormatLegendDisplayTab::HandleListViewItemDelete(cListView*, ULong id, cListViewItem& item) {
    if (id != cFormatLegend::kLinesList) return false;
    mOwner->DeleteLLine(item.mRow - 1);
    return true;
}

bool cFormatLegendDisplayTab::HandleBarPopUpSetup(cBarPopUp* popUp, ULong id) {
    if (id != cFormatLegend::kStylePopUp || !popUp) return false;
    const Long index = mOwner->SelectedLine();
    if (index >= 0 && index < Long(mOwner->Lines().size()))
        popUp->SetControlValue(Long(mOwner->Lines()[size_t(index)].styleId));
    return true;
}

// With the empty row selected, picking a style here is how a new line is added.
bool cFormatLegendDisplayTab::HandleBarPopUpClick(cBarPopUp* popUp, ULong id) {
    if (id != cFormatLegend::kStylePopUp || !popUp) return false;
    mOwner->SetLLineStyleID(mOwner->SelectedLine(), UInt(popUp->GetControlValue()));
    return true;
}

bool cFormatLegendDisplayTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != cFormatLegend::kComponentPopUp) return false;
    const Long index = mOwner->SelectedLine();
    const Long component = index >= 0 && index < Long(mOwner->Lines().size())
                               ? Long(mOwner->Lines()[size_t(index)].component)
                               : 0;
    popup->SetControlValue(component >= 1 && component <= 3 ? component : 0);
    return true;
}

bool cFormatLegendDisplayTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != cFormatLegend::kComponentPopUp) return false;
    const Long item = popup->GetControlValue();
    // The item number is the component value itself, so no translation is needed between the menu
    // and the cache.
    if (item >= 1 && item <= 3) mOwner->SetLLineComponent(mOwner->SelectedLine(), Int(item));
    return true;
}

// ---- Font ----

Long cFormatLegendFontTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatLegendFontTab::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (id != cFormatLegend::kWhichFontPopUp) return false;
    popup->SetControlValue(mWhichFont);
    return true;
}

bool cFormatLegendFontTab::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (id != cFormatLegend::kWhichFontPopUp) return false;
    // 2 stands for the line text; any other value falls back to 1, the title text.
    mWhichFont = popup->GetControlValue() == 2 ? 2 : 1;
    // Runs the panel's setup again so that it loads the other set of attributes. Nothing is lost
    // by switching, because HandleCommonViewModified has stored each edit already.
    ValidateHelperParent();
    return true;
}

bool cFormatLegendFontTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatLegend::kTextPanel) return false;
    if (auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        panel->Set_TInfo(mWhichFont == 2 ? mOwner->mLineTextInfo : mOwner->mTitleTextInfo);
    return true;
}

bool cFormatLegendFontTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatLegend::kTextPanel) return false;
    if (auto* panel = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        (mWhichFont == 2 ? mOwner->mLineTextInfo : mOwner->mTitleTextInfo) = panel->mTInfo;
    SetDirty();
    return true;
}

// ---- Border ----

Long cFormatLegendBorderTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

bool cFormatLegendBorderTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != cFormatLegend::kBorderPanel) return false;
    if (auto* panel = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper())) {
        panel->mItemBorder = mOwner->mBorder;
        // The sample is shown in the title's text attributes. They only serve the preview:
        // HandleCommonViewModified takes back the border and nothing else.
        panel->mTInfo = mOwner->mTitleTextInfo;
        if (const cDialogStrings* strings = GetDialogStrings()) {
            const std::wstring example = strings->GetString(kFormatLegend_ExampleString);
            // Without dialog strings or with an empty example the panel keeps its own sample text.
            if (!example.empty()) panel->mSampleText = example;
        }
    }
    return true;
}

bool cFormatLegendBorderTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != cFormatLegend::kBorderPanel) return false;
    if (auto* panel = dynamic_cast<cCommonBorderHelper*>(view->GetPaneHelper()))
        mOwner->mBorder = panel->mItemBorder;
    SetDirty();
    return true;
}

// ---- Options ----

Long cFormatLegendOptionsTab::GetHelpIndex() { return mOwner->GetHelpIndex(); }

// The value of a group is the id of the button chosen in it, so cached choices are turned into ids
// here and back again in HandleControlGroupClick. A choice outside the known ones gives 0.
bool cFormatLegendOptionsTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id == cFormatLegend::kItemFlagGroup) {
        const Long choice = mOwner->mItemFlagChoice;
        group->SetControlValue(choice == 1   ? Long(cFormatLegend::kItemFlagClear)
                               : choice == 2 ? Long(cFormatLegend::kItemFlagSet)
                                             : 0);
        return true;
    }
    if (id == cFormatLegend::kPagesGroup) {
        const Long choice = mOwner->mPagesChoice;
        // Relies on the page buttons having consecutive ids: choice 1 is kEveryPage, and choice 3
        // is kEveryPage + 2, which must be kPageRange.
        group->SetControlValue(choice >= 1 && choice <= 3 ? Long(cFormatLegend::kEveryPage) + choice - 1 : 0);
        return true;
    }
    return false;
}

bool cFormatLegendOptionsTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    const Long value = group->GetControlValue();
    if (id == cFormatLegend::kItemFlagGroup) {
        if (value == Long(cFormatLegend::kItemFlagClear)) mOwner->mItemFlagChoice = 1;
        if (value == Long(cFormatLegend::kItemFlagSet)) mOwner->mItemFlagChoice = 2;
        SetDirty();
        return true;
    }
    if (id == cFormatLegend::kPagesGroup) {
        if (value >= Long(cFormatLegend::kEveryPage) && value <= Long(cFormatLegend::kPageRange))
            mOwner->mPagesChoice = value - Long(cFormatLegend::kEveryPage) + 1;
        SetDirty();
        // The page fields and their labels are enabled only for a range, so they are set up again
        // after the choice changes.
        ValidateHelperParent();
        return true;
    }
    return false;
}

bool cFormatLegendOptionsTab::HandleSpinBoxSetup(cSpinBox* spin, ULong id) {
    if (id != cFormatLegend::kFromSpin && id != cFormatLegend::kToSpin) return false;
    const Long value = id == cFormatLegend::kFromSpin ? mOwner->FromPage() : mOwner->ToPage();
    // Setting one page can move the other, and this brings both fields up to date. A field that
    // already shows the right number is left untouched.
    if (spin->GetInteger() != value) spin->SetInteger(value);
    FormatLegend_Enable(spin, mOwner->mPagesChoice == 3);
    return true;
}

// The owner's setters do the clamping and mark the dialog dirty, so nothing more is needed here.
bool cFormatLegendOptionsTab::HandleSpinBoxModified(cSpinBox* spin, ULong id) {
    if (id == cFormatLegend::kFromSpin) {
        mOwner->SetFromPage(spin->GetInteger());
        return true;
    }
    if (id == cFormatLegend::kToSpin) {
        mOwner->SetToPage(spin->GetInteger());
        return true;
    }
    return false;
}

bool cFormatLegendOptionsTab::HandleSpinBoxClick(cSpinBox* spin, ULong id) {
    return HandleSpinBoxModified(spin, id);
}

bool cFormatLegendOptionsTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != cFormatLegend::kFromLabel && id != cFormatLegend::kToLabel) return false;
    FormatLegend_Enable(text, mOwner->mPagesChoice == 3);
    return true;
}

bool cFormatLegendOptionsTab::HandleGroupBoxSetup(cGroupBox* box, ULong id) {
    if (id != cFormatLegend::kPagesBox) return false;
    // The pages box is enabled only when a front print preview is found at the time of the setup.
    FormatLegend_Enable(box, cSREPrintPreview::frontSREPrintPreview(true) != nullptr);
    return true;
}
