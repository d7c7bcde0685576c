/*
 * Edits a duplicate of a header and footer in three list columns and installs it in the report or
 * calendar on OK. HandlePreSetup caches the panes, and the other handlers recognise a list by
 * comparing it with those pointers. Cells are addressed by row, column and mPosition, which says
 * whether the header or the footer is being edited. The lists and the preview read the working
 * copy directly, so an edit writes to mHeadFoot and then calls ValidateHelperParent. Leaving
 * without OK drops the duplicate in the destructor.
 */
#include "dialogs/prefs/cHeaderFooter.h"

#include <memory>

#include "core/clip/Scrap.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/cScrapRWBf.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "dialogs/format/cTextAttributes.h"
#include "document/cVPlnDB.h"
#include "graphics/color/cColor.h"
#include "graphics/draw/DrawingContext.h"
#include "ui/alert/cQwikBox.h"
#include "ui/control/cCustomControl.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/pane/cDrawInfo.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/calendar/cCalViewProp.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cCalViewHFoot.h"
#include "viewmodel/report/cSRpt.h"
#include "views/calendar/view/cCalendarView.h"
#include "views/preview/calendar/cCalendarViewPrintPreview.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kHeaderFooterSource = "UI/Dialogs/uiHeaderFooter";

cHeaderFooter* sHeaderFooterShown = nullptr;

// The dialog's texts: the question before Paste All replaces cells.
constexpr Long kHeaderFooterTexts = 3050;
// The calculated texts offered: the menu items of the collection each header and footer class
// names (526, 826 or 827), in pairs of a name and the formula it inserts.
constexpr cStr::XML_StringCollections kCalcTextKind = cStr::kXMLMenuItems;

std::wstring HeaderFooterWide(const cStr& s) {
    std::wstring out;
    s.Str_Get(out);
    return out;
}

// The schedule-type editor or calendar view the dialog's view stands for: itself, or the edit
// view of its print preview.
cUtil* EditViewOf(cUtil* view) {
    // The result can be null; callers use dynamic_cast on it, which turns null into null, so they
    // simply take their path for neither kind of view.
    if (auto* preview = dynamic_cast<cPrintPreviewUtil*>(view)) return preview->associatedEditView();
    return view;
}

}  // namespace

cHeaderFooter* cHeaderFooter::Shown() { return sHeaderFooterShown; }

// Returns true only when OK closed the dialog. An exception, including one from the controller's
// constructor, is logged and gives false. Shown() is set after Create, so it does not yet return
// this dialog while the window is being created.
bool cHeaderFooter::Show(cHeadFoot& headFoot, cUtil& view) {
    bool confirmed = false;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kHeaderFooterSource, __LINE__);
        auto* controller = new cHeaderFooter(headFoot, view);
        window->AttachPaneHelper(controller);
        window->Create();
        sHeaderFooterShown = controller;
        window->Show();
        confirmed = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cHeaderFooter::Show - ") + e.what()).c_str());
    }
    sHeaderFooterShown = nullptr;
    return confirmed;
}

cHeaderFooter::cHeaderFooter(cHeadFoot& headFoot, cUtil& view) : mView(&view), mOriginal(&headFoot) {
    // Must come before the window is created, because HandlePreSetup fills the function menu from
    // these lists.
    BuildCalculationLists(headFoot.HeadFoot_AutoFunction_StringCollectionID());
    mHeadFoot = headFoot.HeadFoot_Duplicate();
    if (!mHeadFoot) throw cZOVException("mHeadFoot is NULL", kHeaderFooterSource, __LINE__);
    mHeadFoot->HeadFoot_VDate_Fontmap(1, false, FontMap());
}

cHeaderFooter::~cHeaderFooter() {
    if (sHeaderFooterShown == this) sHeaderFooterShown = nullptr;
    // What is released here depends on how the dialog ended: the working copy if nothing was
    // applied, or the replaced header and footer that HandleApplyButtonClick left in mHeadFoot.
    DISP_Obj(mHeadFoot);
}

cDialogWindow* cHeaderFooter::Window() const { return dynamic_cast<cDialogWindow*>(mHelperParent); }

// The map that cell fonts are numbered in. A calendar's own properties win over the report that
// owns the original; with neither the result is null, so callers test it before renumbering a
// font.
cFontMap* cHeaderFooter::FontMap() const {
    cSRpt* owner = mOriginal ? mOriginal->HeadFoot_Owner() : nullptr;
    if (auto* calendar = dynamic_cast<cCalendarView*>(EditViewOf(mView)))
        if (cCalViewProp* props = calendar->CalViewUtil_ModelProps()) return props->CalViewProp_FontMap();
    return owner ? owner->SRpt_FontMap() : nullptr;
}

void cHeaderFooter::BuildCalculationLists(Long collection) {
    mFunctionNames.clear();
    mFunctionTexts.clear();
    Long n = 0;
    try {
        n = cStrLst::XML_StringCollection_NumStrings(collection, kCalcTextKind);
    } catch (const std::exception&) {
        // A collection that cannot be counted is treated as empty, and the menu then holds only
        // its title.
        n = 0;
    }
    if (n < 2) return;
    // Strings are read two at a time, and stopping at n - 1 guarantees that i + 1 exists. With 5
    // strings the pairs are 1 and 2, then 3 and 4, and the fifth is ignored. Names and formulas
    // therefore stay the same length and share an index.
    for (Long i = 1; i <= n - 1; i += 2) {
        mFunctionNames.push_back(HeaderFooterWide(cStr(collection, i, kCalcTextKind)));
        mFunctionTexts.push_back(HeaderFooterWide(cStr(collection, i + 1, kCalcTextKind)));
    }
}

Int cHeaderFooter::ColumnOf(const cListView* list) const {
    // Needed because the cached pointers can be null too: without this test a null list would
    // match an unset mLeftList and be taken for column 0.
    if (!list) return -1;
    if (list == mLeftList) return 0;
    if (list == mCenterList) return 1;
    if (list == mRightList) return 2;
    return -1;
}

cListView* cHeaderFooter::ListOf(ULong id) const {
    return id == kLeftList     ? mLeftList
           : id == kCenterList ? mCenterList
           : id == kRightList  ? mRightList
                               : nullptr;
}

// Asks the last clicked list for its first selected row instead of remembering one, so clearing
// the selections is enough to make this 0. Rows count from 1, and 0 means that no cell is current.
Long cHeaderFooter::GetCurRow() const {
    if (!mCurrentList) return 0;
    for (Long r = 1; r <= mCurrentList->GetRowCount(); ++r)
        if (mCurrentList->IsItemSelected(r, 1)) return r;
    return 0;
}

// Without a current cell this returns a zeroed content, so a caller that must tell that apart from
// a real cell checks GetCurRow first.
rCellContent cHeaderFooter::GetCurCellContent() {
    rCellContent content{};
    content.kind = 0;
    content.pageOption = 0;
    const Long row = GetCurRow();
    const Int col = ColumnOf(mCurrentList);
    if (row == 0 || col < 0) return content;
    mHeadFoot->HeadFoot_GetCellContent(row, col, mPosition, &content);
    return content;
}

void cHeaderFooter::SetCurCellContent(rCellContent& content) {
    const Long row = GetCurRow();
    if (row == 0) return;
    // No column is passed here, so hand in a content that was read from the same cell, as
    // GetCurCellContent does.
    mHeadFoot->HeadFoot_SetCellContent(row, mPosition, &content);
}

void cHeaderFooter::UnselectListViews() {
    for (cListView* list : {mLeftList, mCenterList, mRightList})
        if (list) list->ClearSelection();
}

void cHeaderFooter::CopyAll() {
    if (!OPEN_SCRAP()) return;
    // The scrap is emptied before the data is written, so a failed write leaves it empty and not
    // with its earlier contents. CLOSE_SCRAP runs in both cases to match the open.
    EMPTY_SCRAP();
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    if (INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) &&
        mHeadFoot->Obj_ApndTo_RWBf(stream.get()) == 0) {
        // The buffered block has to reach the stream before the stream is put on the scrap.
        stream->RWBf_Flush_Blk();
        stream->ScrapRWBf_Put_Scrap(kScrapKind);
    }
    CLOSE_SCRAP();
}

void cHeaderFooter::PasteAll() {
    if (!FIND_SCRAP(kScrapKind)) return;
    // The question is asked only when there are cells to lose; an empty working copy is replaced
    // without it.
    if (!mHeadFoot->HeadFoot_IsEmpty()) {
        const cStr question(kHeaderFooterTexts, kPasteQuestion, cStr::kXMLStrings);
        if (!cQwikBox::QwikBox_SHOW(&question, cQwikBox::kButtTwo, cQwikBox::kIconCaution)) return;
    }
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    if (!INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) ||
        stream->ScrapRWBf_Load_Scrap(kScrapKind) <= 0)
        return;
    stream->RWBf_Set_Position(0);
    cHeadFoot* fresh = mHeadFoot->HeadFoot_GetNewDupObj();
    if (!fresh) return;
    cObj* read = stream->RWBf_Get_Obj_Of_Own_Type(fresh);
    // The working copy is released only after a complete object has been read, so a paste that
    // fails up to this point leaves the cells as they were.
    if (!read) return;
    DISP_Obj(mHeadFoot);
    mHeadFoot = static_cast<cHeadFoot*>(read);
    // The owner is taken from the original again, because HandleApplyButtonClick looks for the
    // report through the working copy first.
    mHeadFoot->HeadFoot_Set_Owner(mOriginal->HeadFoot_Owner());
    ValidateHelperParent();
}

bool cHeaderFooter::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kContentView:
        mContentView = dynamic_cast<cView*>(pane);
        break;
    case kLeftList:
        mLeftList = dynamic_cast<cListView*>(pane);
        break;
    case kCenterList:
        mCenterList = dynamic_cast<cListView*>(pane);
        break;
    case kRightList:
        mRightList = dynamic_cast<cListView*>(pane);
        break;
    case kPreview:
        mPreview = dynamic_cast<cCustomControl*>(pane);
        break;
    case kFunctionPopUp:
        mFunctionPopUp = dynamic_cast<cPopUpMenu*>(pane);
        if (mFunctionPopUp) {
            std::wstring title;
            if (cDialogWindow* w = Window()) w->GetDialogString(title, kInsertTitle);
            mFunctionPopUp->ClearStrings();
            // The title is added even when its string could not be fetched. It holds item 1, so
            // the names start at item 2, which the click handler relies on when it subtracts 2.
            mFunctionPopUp->AddString(title, 0);
            for (const std::wstring& name : mFunctionNames) mFunctionPopUp->AddString(name, 0);
        }
        break;
    case kPrintOnPopUp:
        mPrintOnPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    case kPartPopUp:
        mPartPopUp = dynamic_cast<cPopUpMenu*>(pane);
        break;
    case kTextAttributesButton:
        mTextAttributesButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kCopyAllButton:
        mCopyAllButton = dynamic_cast<cPushButton*>(pane);
        break;
    case kPasteAllButton:
        mPasteAllButton = dynamic_cast<cPushButton*>(pane);
        break;
    default:
        break;
    }
    return false;
}

bool cHeaderFooter::HandleListViewSetup(cListView* list, ULong id) {
    if (!list || list != ListOf(id)) return false;
    if (list->GetRowCount() != kRows) list->SetNumberRows(kRows, false);
    list->UpdateRows(1, kRows);
    // The preview draws the same cells as the lists, so it is redrawn whenever a list is set up
    // again.
    if (mPreview) mPreview->Invalidate();
    return true;
}

bool cHeaderFooter::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    const Int col = ColumnOf(list);
    if (col < 0 || list != ListOf(id)) return false;
    cStr text;
    mHeadFoot->HeadFoot_GetCellDisplayText(item.mRow, col, mPosition, &text);
    item.mText = HeaderFooterWide(text);
    return true;
}

// Stores typed text. The present content is read first so that the cell's attributes and page
// option carry over. Emptying the text makes the cell blank, and typing "Draft" in a blank cell
// makes it kText, while a cell that already has a kind keeps it, so an edited kCalc cell stays a
// formula.
bool cHeaderFooter::HandleListViewItemSet(cListView* list, ULong id, cListViewItem& item) {
    const Int col = ColumnOf(list);
    if (col < 0 || list != ListOf(id) || item.mRow < 1 || item.mRow > kRows) return false;
    rCellContent content{};
    mHeadFoot->HeadFoot_GetCellContent(item.mRow, col, mPosition, &content);
    cStr text;
    text.Str_Cpy(item.mText);
    if (item.mText.empty()) {
        content.kind = rCellContent::kBlank;
    } else if (content.kind == rCellContent::kBlank) {
        content.kind = rCellContent::kText;
        // A blank cell's font is run through the font map once, when the cell first gets text;
        // filled cells keep the number they have.
        if (cFontMap* map = FontMap()) content.attrs.font = map->FontMap_FontNum(content.attrs.font);
    }
    mHeadFoot->HeadFoot_AddCell(&content, item.mRow, mPosition, &text);
    ValidateHelperParent();
    return true;
}

bool cHeaderFooter::HandleListViewItemClick(cListView* list, ULong id, cListViewItem& item) {
    if (ColumnOf(list) < 0 || list != ListOf(id)) return false;
    mCurrentList = list;
    // Clears all three lists, the clicked one included, so that at most one cell is selected
    // across them. The clicked row therefore has to be selected again afterwards; a click outside
    // the rows leaves no current cell.
    UnselectListViews();
    if (item.mRow >= 1) list->SetItemSelection(item.mRow, 1, true, false);
    ValidateHelperParent();
    return true;
}

bool cHeaderFooter::HandleListViewRowMove(cListView* list, ULong id, cDragDropNotify& move) {
    const Int col = ColumnOf(list);
    if (col < 0 || list != ListOf(id)) return false;
    // The move stays within one column and within the part being edited, header or footer.
    mHeadFoot->HeadFoot_MoveCell(move.mFromRow, col, mPosition, move.mToRow);
    ValidateHelperParent();
    return true;
}

bool cHeaderFooter::HandlePopUpMenuSetup(cPopUpMenu* popup, ULong id) {
    if (!popup) return false;
    switch (id) {
    case kFunctionPopUp:
        popup->SetControlValue(1);
        return true;
    case kPartPopUp:
        // The click handler maps item 1 to the header and item 2 to the footer, so adding 1 shows
        // the right item only while those two constants are 0 and 1.
        popup->SetControlValue(mPosition + 1);
        return true;
    case kPrintOnPopUp:
        // Menu items count from 1 and page options from 0: option 2 shows as item 3, and the click
        // handler subtracts the 1 again. Without a current cell the first item is shown.
        popup->SetControlValue(GetCurRow() ? GetCurCellContent().pageOption + 1 : 1);
        return true;
    default:
        return false;
    }
}

bool cHeaderFooter::HandlePopUpMenuClick(cPopUpMenu* popup, ULong id) {
    if (!popup) return false;
    const Long item = popup->GetControlValue();
    switch (id) {
    case kPartPopUp:
        if (item == 1 || item == 2) mPosition = item == 1 ? kHeadFootHeader : kHeadFootFooter;
        // The selected row belonged to the other part; clearing it keeps the next command from
        // acting on a cell the user did not pick there.
        UnselectListViews();
        ValidateHelperParent();
        return true;
    case kPrintOnPopUp:
        if (GetCurRow() && item >= 1 && item <= 4) {
            rCellContent content = GetCurCellContent();
            content.pageOption = Int(item - 1);
            SetCurCellContent(content);
        }
        ValidateHelperParent();
        return true;
    case kFunctionPopUp: {
        const Long row = GetCurRow();
        const Int col = ColumnOf(mCurrentList);
        // Item 2 is the first formula, so item 4 takes mFunctionTexts[2]. Testing item >= 2 first
        // matters, since a smaller item would wrap to a huge index when cast to size_t.
        if (item >= 2 && size_t(item - 2) < mFunctionTexts.size() && row && col >= 0) {
            rCellContent content = GetCurCellContent();
            // This test must run before the kind becomes kCalc, or a blank cell would no longer be
            // recognised and would miss its font number.
            if (content.kind == rCellContent::kBlank)
                if (cFontMap* map = FontMap()) content.attrs.font = map->FontMap_FontNum(content.attrs.font);
            content.kind = rCellContent::kCalc;
            // A formula cell's text is what follows the "=".
            cStr formula;
            formula.Str_Cpy(L"=" + mFunctionTexts[size_t(item - 2)]);
            mHeadFoot->HeadFoot_AddCell(&content, row, mPosition, &formula);
        }
        // The menu works as a command, not a setting: going back to the title lets the same
        // formula be chosen again.
        popup->SetControlValue(1);
        ValidateHelperParent();
        return true;
    }
    default:
        return false;
    }
}

bool cHeaderFooter::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kTextAttributesButton) {
        // The attributes belong to one cell, so the button is usable only while a cell is
        // selected.
        if (GetCurRow())
            button->Enable();
        else
            button->Disable();
        return true;
    }
    return id == kCopyAllButton || id == kPasteAllButton;
}

bool cHeaderFooter::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    switch (id) {
    case kTextAttributesButton: {
        const Long row = GetCurRow();
        const Int col = ColumnOf(mCurrentList);
        if (!row || col < 0) return true;
        rCellContent content{};
        mHeadFoot->HeadFoot_GetCellContent(row, col, mPosition, &content);
        // A font of 0 is looked up in the map first, so the attributes dialog starts from the
        // map's number for it.
        if (content.attrs.font == 0)
            if (cFontMap* map = FontMap()) content.attrs.font = map->FontMap_FontNum(0);
        // The cell's own attributes, its alignment kept as the cell has it.
        cTextAttributes::Show(&content.attrs, false);
        mHeadFoot->HeadFoot_SetCellContent(row, mPosition, &content);
        ValidateHelperParent();
        return true;
    }
    case kCopyAllButton:
        CopyAll();
        return true;
    case kPasteAllButton:
        PasteAll();
        return true;
    default:
        return false;
    }
}

// Draws a page corner with the header or footer of the working copy inside. For a control of 200
// by 100 the side lines are at 11 and 189, and the edge line is at 11 for the header or 89 for the
// footer. The coordinates derive from the frame size, so the drawing follows the control.
bool cHeaderFooter::HandleCustomControlDraw(cDrawInfo& info, cCustomControl* control, ULong id) {
    if (id != kPreview || !control || !info.mContext) return false;
    ZOV::DrawingContext& dc = *info.mContext;
    const cSize size = control->GetFrameSize();
    const float w = float(size.width), h = float(size.height);
    constexpr float kBand = 10.0f;
    const bool header = mPosition == kHeadFootHeader;
    dc.saveState();
    dc.resetBrushState();
    dc.setColor(ZOV::cColor::white);
    dc.fillRectangle(ZOV::Rectangle(1.0f, 1.0f, w - 1.0f, h - 1.0f));
    // The page's corner: margins at the sides and the edge the part sits on.
    dc.setColor(*ZOV::cColor::controlBackground());
    dc.fillRectangle(ZOV::Rectangle(1.0f, 1.0f, 1.0f + kBand, h - 1.0f));
    dc.fillRectangle(ZOV::Rectangle(w - 1.0f - kBand, 1.0f, w - 1.0f, h - 1.0f));
    if (header)
        dc.fillRectangle(ZOV::Rectangle(1.0f, 1.0f, w - 1.0f, 1.0f + kBand));
    else
        dc.fillRectangle(ZOV::Rectangle(1.0f, h - 1.0f - kBand, w - 1.0f, h - 1.0f));
    dc.resetBrushState();
    const float left = 1.0f + kBand, right = w - 1.0f - kBand;
    const float edge = header ? 1.0f + kBand : h - 1.0f - kBand;
    const float top = header ? edge : 1.0f, bottom = header ? h - 1.0f : edge;
    dc.setColor(ZOV::cColor::black);
    dc.strokeLine(ZOV::Point2D(left, top), ZOV::Point2D(left, bottom));
    dc.strokeLine(ZOV::Point2D(right, top), ZOV::Point2D(right, bottom));
    dc.strokeLine(ZOV::Point2D(left, edge), ZOV::Point2D(right, edge));
    dc.setColor(ZOV::cColor::gray);
    dc.strokeLine(ZOV::Point2D(left + 1.0f, top), ZOV::Point2D(left + 1.0f, bottom));
    dc.strokeLine(ZOV::Point2D(right + 1.0f, top), ZOV::Point2D(right + 1.0f, bottom));
    dc.strokeLine(ZOV::Point2D(left, edge + (header ? 1.0f : -1.0f)),
                  ZOV::Point2D(right, edge + (header ? 1.0f : -1.0f)));
    // Restored before the cells are drawn, so the colours set for the page do not carry over into
    // their text.
    dc.restoreState();
    // Keeps the text 2 clear of the lines. In the 200 by 100 example the header gets 13, 13, 99,
    // 187 and the footer 1, 13, 87, 187, in the order top, left, bottom, right.
    const Rect band{Int(header ? edge + 2 : 1), Int(left + 2), Int(header ? h - 1 : edge - 2),
                    Int(right - 2)};
    mHeadFoot->HeadFoot_Draw(dc, band, mPosition);
    return true;
}

// Installs the edited cells, by one path for a schedule editor and another for a calendar. Both
// end with the replaced header and footer in mHeadFoot for the destructor to release, so after
// this call mHeadFoot no longer holds what was edited.
bool cHeaderFooter::HandleApplyButtonClick() {
    mHeadFoot->HeadFoot_Trim_AllCols_Blanks();
    if (cVPlnDB* db = mView ? mView->utilDB() : nullptr) db->DB_Flag_Mod(true, nullptr);
    cUtil* edit = EditViewOf(mView);
    if (dynamic_cast<cVPlnSRE*>(edit)) {
        cSRpt* report = mHeadFoot->HeadFoot_Owner();
        if (!report) report = mOriginal->HeadFoot_Owner();
        if (!report) return true;
        cFontMap* map = report->SRpt_FontMap();
        // Has to precede the exchange, because SRpt_HeadFoot gives the outgoing header and footer
        // only until then.
        if (cHeadFoot* current = report->SRpt_HeadFoot()) current->HeadFoot_VDate_Fontmap(1, true, map);
        mHeadFoot->HeadFoot_VDate_Fontmap(2, true, map);
        // The report takes the working copy itself, with no further duplicate, and hands back the
        // one it held.
        cHeadFoot* old = report->SRpt_Exchange_HeadFoot(mHeadFoot);
        mHeadFoot = old;
        // The test is on mView, not edit, because edit is already the view behind the preview.
        // Page breaks are rebuilt after the exchange so that they are worked out with the new
        // cells.
        if (auto* preview = dynamic_cast<cSREPrintPreview*>(mView))
            preview->PgE_Rebuild_PgBreaks(true, false);
        return true;
    }
    if (auto* calendar = dynamic_cast<cCalendarView*>(edit)) {
        cCalViewProp* props = calendar->CalViewUtil_ModelProps();
        cFontMap* map = props ? props->CalViewProp_FontMap() : nullptr;
        // Fetched before the new one is set, since the pointer is needed afterwards to release the
        // replaced object.
        cCalViewHFoot* current = props ? props->CalViewProp_HeadFoot() : nullptr;
        if (current) current->HeadFoot_VDate_Fontmap(1, true, map);
        mHeadFoot->HeadFoot_VDate_Fontmap(2, true, map);
        // Unlike the report, the calendar is given a duplicate, so the working copy remains the
        // dialog's to release.
        auto* duplicate = dynamic_cast<cCalViewHFoot*>(mHeadFoot->HeadFoot_Duplicate());
        if (!duplicate) return true;
        calendar->CalViewUtil_Set_HeadFoot(duplicate, false);
        // The dialog releases the old one; its working copy goes with it.
        DISP_Obj(mHeadFoot);
        mHeadFoot = current;
        if (auto* preview = dynamic_cast<cCalendarViewPrintPreview*>(mView))
            preview->PgE_Rebuild_PgBreaks(true, false);
        return true;
    }
    return true;
}
