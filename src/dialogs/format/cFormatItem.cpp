/*
 * Collects the settings shared by the selected items into one cache, lets the tab pages edit that
 * cache, and writes it back into the item records or into the defaults. Show checks the selection,
 * builds the window and its helper, and reports how the window was closed. The constructor fills
 * the cache through GetCache, and HandleApplyButtonClick sends it to the records through SetCache,
 * while the default button goes to SetDefault instead. Settings on which the items differ hold a
 * mixed marker, and WriteSettings skips these, so each record keeps its own value there. Schedule
 * view and print preview share this path and differ in where the selection, the page number and
 * the row buffers come from.
 */
#include "dialogs/format/cFormatItem.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "database/buffer/cLRBf.h"
#include "database/db/rValue.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cFormatItemBorderTab.h"
#include "dialogs/format/cFormatItemDisplayTab.h"
#include "dialogs/format/cFormatItemFontTab.h"
#include "document/buffer/cSchedLRBf.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/pane/cView.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/text/ItemDefaults.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/preview/page/cSREPrintPreview.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/graphics/GraphRecords.h"
#include "views/schedule/print/PageItems.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatItem_Source = "UI/Dialogs/uiFormatItem";
// The item record of files 2 and 3.
constexpr UInt kFormatItem_ItemFld = 4;
constexpr Int kFormatItem_ItemTextEdit = 10;
constexpr Int kFormatItem_Items = 8;

// Set while a dialog runs and null otherwise; a nested Show puts the outer dialog back when it
// ends.
cFormatItem* sFormatItem_Shown = nullptr;

// Gives exactly 0 or 1, which leaves -1 free as the mixed marker in the cache.
Long FormatItem_Bit(const rSchdlItem& h, UInt bit) { return (UInt(h.value58) & bit) ? 1 : 0; }

// Changes one bit of the option word and keeps the rest: 0xC000 with kAlignTopBit (0x4000) and
// value 0 becomes 0x8000. A mixed value leaves the word alone.
void FormatItem_Put_Bit(rSchdlItem& h, UInt bit, Long value) {
    if (value == cFormatItem::kMixed) return;
    const UInt word = value ? UInt(h.value58) | bit : UInt(h.value58) & UInt(~bit);
    h.value58 = Int(word);
}

// Takes a Long so that a size plus its growth can be limited after the sum; a result of -3 becomes
// 1, and one above MaxI becomes MaxI.
Int FormatItem_Clamp_Size(Long v) { return Int(std::clamp<Long>(v, 1, MaxI)); }

}  // namespace

cFormatItem* cFormatItem::Shown() { return sFormatItem_Shown; }

// When both a preview and a view are given, the preview decides the mode and its selection is the
// one checked. A failure while the dialog is built or shown is logged and answered as false, the
// same answer as a cancel.
bool cFormatItem::Show(Int tab, cSchedSRE* view, cSREPrintPreview* preview) {
    if (!view && !preview) return false;
    if (preview) {
        if (preview->VPlnPgE_Sel_Count() < 1) return false;
        // A text selection has to be turned back into an item selection first. The mode is then
        // read again, because the dialog works on whole items only.
        if (preview->selectionMode() == cSREPrintPreview::kSelText && !preview->VPlnPgE_Reset_ItemTE_Sel())
            return false;
        if (preview->selectionMode() != cSREPrintPreview::kSelItems) return false;
    } else {
        // The same two steps for the view: leave the text editing of a block, then ask for the
        // type afresh and require an item selection.
        if (view->SRE_Sel_Type() == kFormatItem_ItemTextEdit && !view->SchedSRE_Reset_ItemTE_Sel())
            return false;
        if (view->SRE_Sel_Type() != kFormatItem_Items || !view->SchedSRE_Min_Sel_Items(1, nullptr))
            return false;
    }
    bool ok = false;
    cFormatItem* outer = sFormatItem_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatItem_Source, __LINE__);
        auto dialog = std::make_unique<cFormatItem>(window.get(), tab, view, preview);
        window->AttachPaneHelper(dialog.get());
        // Released only after the attach, so a throw up to that point still frees the dialog
        // through its unique_ptr.
        cFormatItem* d = dialog.release();
        d->mDisplayTab = ViewFormat_AttachPage<cFormatItemDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatItem_Source);
        d->mBorderTab = ViewFormat_AttachPage<cFormatItemBorderTab>(
            d, window.get(), kBorderPage, "aBorderView is NULL", kFormatItem_Source);
        // Attached for pictures too; HandleTabOkToAdd is what keeps this page out of the tab
        // control for them.
        d->mFontTab = ViewFormat_AttachPage<cFormatItemFontTab>(d, window.get(), kFontPage,
                                                                "aFontView is NULL", kFormatItem_Source);
        window->Create();
        sFormatItem_Shown = d;
        window->Show();
        // Read here because the window is destroyed at the end of the try block.
        ok = window->mLastButtonID == cDialogWindow::kOkButton;
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatItem::Show - ") + e.what()).c_str());
    }
    // Must follow the try block: the dialog's destructor sets the pointer to null, and this then
    // restores the outer dialog, also after an exception.
    sFormatItem_Shown = outer;
    return ok;
}

// A tab number outside 1 to 3 falls back to the first tab. The border and text info start out
// neutral and stay so if GetCache finds nothing to read.
cFormatItem::cFormatItem(cDialogWindow* window, Int tab, cSchedSRE* view, cSREPrintPreview* preview)
    : mWindow(window), mView(view), mPreview(preview), mFirstTab(tab >= 1 && tab <= 3 ? tab : 1),
      mMode(preview ? kPrintPreview : kScheduleView) {
    mBorder = rItemBorder{};
    mBorder.backMargin = 0;
    mBorder.lineSize = 0;
    mBorder.shadowSize = 0;
    mTextInfo = cFontMgr::FontMgr_Nil_TInfo();
    if (mMode == kScheduleView) {
        mViewModel = view ? view->VPlnSRpt() : nullptr;
        mDocument = view ? view->utilDB() : nullptr;
    } else {
        // The cast gives null when the preview's editor is not a schedule view, so later uses of
        // mView in preview mode test it first.
        if (!mView) mView = dynamic_cast<cSchedSRE*>(preview->editor());
        mViewModel = preview->viewModel();
        mDocument = preview->utilDB();
    }
    // Both pointers are used without tests later on, so the constructor refuses to finish without
    // them; Show catches the exception.
    if (!mViewModel) throw cZOVException("mVPlnSRpt is NULL", kFormatItem_Source, __LINE__);
    if (!mDocument) throw cZOVException("mVPlnDB is NULL", kFormatItem_Source, __LINE__);
    mFontMap = mViewModel->SRpt_FontMap();
    GetCache();
}

cFormatItem::~cFormatItem() {
    if (sFormatItem_Shown == this) sFormatItem_Shown = nullptr;
}

// Reads the live selection on each call, so SetCache works on what is selected at that moment
// rather than on what GetCache saw. Preview lines count from 1. Lines of files other than text
// blocks and pictures are dropped.
std::vector<cFormatItem::Entry> cFormatItem::Entries() const {
    std::vector<Entry> out;
    if (mMode == kPrintPreview) {
        for (Long i = 1; i <= mPreview->VPlnPgE_Sel_Count(); ++i) {
            const rPgESelTL l = mPreview->VPlnPgE_Sel_Line(i);
            if (l.mFile == Int(kTextBlocksFile) || l.mFile == Int(kPicturesFile))
                out.push_back({UInt(l.mFile), l.mItem});
        }
    } else if (mView) {
        for (const rSelTL& l : SelTable_Lines(mView->SRE_SelTbl()))
            if (l.a == kTextBlocksFile || l.a == kPicturesFile) out.push_back({UInt(l.a), UInt(l.b)});
    }
    return out;
}

// The preview's page wins over the view's; without either, or for a page number below 1, the
// answer is 1.
Int cFormatItem::ShownPage() const {
    const Int page = mPreview ? mPreview->pageNum() : mView ? mView->Util_PrJob_CurrentPage() : 1;
    return Int(std::max<Int>(1, page));
}

// The first readable item fills the cache and each later one can only turn a field to mixed. A
// mixed field stays mixed, since its marker differs from the values items yield: top bits 1, 0, 1
// give 1, then -1, then -1. Ranges 2 to 5 and 2 to 8 give choice 4, first page 2 and a mixed last
// page.
void cFormatItem::GetCache() {
    bool first = true;
    for (const Entry& e : Entries()) {
        rSchdlItem h{};
        if (!mDocument->getItemHeader(e.file, e.record, h)) continue;
        // The file number doubles as the item kind, so kTextBlocks and kPictures must keep the
        // same values as the file constants.
        const Long kind = Long(e.file);
        Long pages = 2, firstPage = 0, lastPage = 0;
        const Int storedFirst = PgItem_FirstPage(h), storedLast = PgItem_LastPage(h);
        if (storedFirst == kPgItem_OnePage) {
            pages = 3;
        } else if (storedFirst != kPgItem_AllPages) {
            // A range never starts before page 1.
            pages = 4;
            firstPage = std::max<Long>(1, storedFirst);
            // A stored end before the start is raised to it: 7 and 3 read as 7 and 7.
            lastPage = std::max<Long>(firstPage, storedLast);
        }
        const Long attach = (UInt(h.placement) & kAttachBit) ? 3 : 2;
        // The stored field 0 to 4 becomes choice 2 to 6, as choice 1 means mixed. With 0x0200 in
        // the option word the field is 2 and the choice 4. Larger field values show as choice 3.
        const Long placementValue = Long((UInt(h.value58) & kPlacementMask) >> kPlacementShift);
        const Long placement = placementValue <= 4 ? placementValue + 2 : 3;
        const Long bits[4] = {FormatItem_Bit(h, kAlignStartBit), FormatItem_Bit(h, kAlignEndBit),
                              FormatItem_Bit(h, kAlignTopBit), FormatItem_Bit(h, kAlignBottomBit)};
        Long* cached[4] = {&mAlignStart, &mAlignEnd, &mAlignTop, &mAlignBottom};
        const Long value1 = Long(h.value54), value2 = Long(int16_t(h.value56));
        if (first) {
            mItemKind = kind;
            mPagesChoice = pages;
            mFirstPage = firstPage;
            mLastPage = lastPage;
            mAttachChoice = attach;
            mPlacementChoice = placement;
            for (int i = 0; i < 4; ++i) *cached[i] = bits[i];
            mValue1 = value1;
            mValue2 = value2;
            mBorder = SchdlItem_Border(h);
            first = false;
            continue;
        }
        if (mItemKind != kind) mItemKind = kBothKinds;
        if (mPagesChoice != pages) mPagesChoice = kMixedChoice;
        if (mFirstPage != firstPage) mFirstPage = kMixed;
        if (mLastPage != lastPage) mLastPage = kMixed;
        if (mAttachChoice != attach) mAttachChoice = kMixedChoice;
        if (mPlacementChoice != placement) mPlacementChoice = kMixedChoice;
        for (int i = 0; i < 4; ++i)
            if (*cached[i] != bits[i]) *cached[i] = kMixed;
        if (mValue1 != value1) mValue1 = kMixed;
        if (mValue2 != value2) mValue2 = kMixed;
    }
    // The font manager holds what the selected items' texts share.
    if (mMode == kPrintPreview)
        mPreview->VPlnPgE_VDate_Menus_For_Sel();
    else if (mView)
        mView->VPlnSRE_VDate_FontMgr_Settings();
    if (cFontMgr* fonts = UApp_FontMgr(); fonts && fonts->FontMgr_Has_Value()) mTextInfo = fonts->tInfo();
    // Kept as the reference for SetCache, which applies the font only if mTextInfo has since come
    // to differ.
    mShownTextInfo = mTextInfo;
}

// Puts the cache into one header and touches nothing that is mixed. The caller passes a header
// already filled from a record or default, since the skipped fields keep what is in it.
void cFormatItem::WriteSettings(rSchdlItem& h, bool forDefault) const {
    switch (mPagesChoice) {
    case 4:
        // The cached pages are 0 when the items had no range, so choosing a range without entering
        // pages stores 1 to 1.
        if (mFirstPage != kMixed) h.value50 = Int(std::clamp<Long>(mFirstPage, 1, MaxI));
        if (mLastPage != kMixed) h.value52 = Int(std::clamp<Long>(mLastPage, 1, MaxI));
        // A range stored over the markers (a mixed first page of an item that showed on every
        // page) starts at page 1.
        if (h.value50 < 1) h.value50 = 1;
        // Needed when only one end is shared: a common first page 9 on an item whose own last page
        // is 4 gives 9 to 9.
        if (h.value52 < h.value50) h.value52 = h.value50;
        break;
    case 3:
        h.value50 = kPgItem_OnePage;
        // A one-page item keeps its page number in the second value, as the first holds the
        // marker.
        h.value52 = ShownPage();
        break;
    case 2:
        h.value50 = kPgItem_AllPages;
        h.value52 = 0;
        break;
    default:
        break;
    }
    if (mAttachChoice == 3) h.placement = Int(UInt(h.placement) | kAttachBit);
    if (mAttachChoice == 2) h.placement = Int(UInt(h.placement) & UInt(~kAttachBit));
    FormatItem_Put_Bit(h, kAlignStartBit, mAlignStart);
    FormatItem_Put_Bit(h, kAlignEndBit, mAlignEnd);
    FormatItem_Put_Bit(h, kAlignTopBit, mAlignTop);
    FormatItem_Put_Bit(h, kAlignBottomBit, mAlignBottom);
    if (mValue1 != kMixed) h.value54 = UInt(mValue1);
    if (mValue2 != kMixed) h.value56 = UInt(Int(mValue2));
    // Reverses the mapping in GetCache: choice 4 stores field 2, which is 0x0200, and the bits
    // outside the mask survive.
    if (mPlacementChoice >= 2 && mPlacementChoice <= 6) {
        const UInt word =
            (UInt(h.value58) & UInt(~kPlacementMask)) | (UInt(mPlacementChoice - 2) << kPlacementShift);
        h.value58 = Int(word);
    }
    (void)forDefault;
}

// Reads each record whole, changes its header and enters it through a row buffer. Items that can't
// be read are skipped. The font goes last, through the view or preview rather than through the
// records.
void cFormatItem::SetCache() {
    // The list is built once before the loop, so changing selection flags inside it does not
    // disturb the iteration.
    for (const Entry& e : Entries()) {
        rTxtItem text{};
        rPictItem pict{};
        const bool isText = e.file == kTextBlocksFile;
        if (isText ? !mDocument->VPlnDB_Get_TxtItem(e.record, &text)
                   : !mDocument->VPlnDB_Get_PictItem(e.record, &pict))
            continue;
        // A reference into the local record, so the edits below are part of what setValue stores.
        rSchdlItem& h = isText ? text.header : pict.header;
        WriteSettings(h, false);
        // Tested after WriteSettings because the new page settings may take the item off the page
        // shown.
        if (mMode == kPrintPreview && mView && !mView->VPlnSRE_Item_On_Page(&h, ShownPage())) {
            const Long position = mPreview->VPlnPgE_Vis_ItemNum(Int(e.file), e.record);
            mPreview->VPlnPgE_Flag_Item_Sel(cSREPrintPreview::kSelItems, false, true,
                                            Item_PgESelTL(position, Int(e.file), e.record));
        }
        // The border and the sizes only change after an edit in the Border tab: the dialog
        // shows the first item's border, which is not every item's.
        if (mBorderChanged) {
            // The margin counts on both sides, so going from 2 to 5 adds 6 to each size. The old
            // margin has to be read before the copy below overwrites the item's border.
            const Int grow = Int(2 * (Long(mBorder.backMargin) - Long(SchdlItem_Border(h).backMargin)));
            h.position.v = FormatItem_Clamp_Size(Long(h.position.v) + grow);
            h.position.h = FormatItem_Clamp_Size(Long(h.position.h) + grow);
            Char block[44];
            ItemBorder_To_Bytes(mBorder, block);
            std::memcpy(&h, block, sizeof block);
        }
        ZOV::RetainPointer<cLRBf> row;
        if (mMode == kScheduleView) {
            cSRptLRBf* fresh = mViewModel->SRpt_Build_LRBf(e.file);
            if (fresh) {
                fresh->setVDateFlag(false);
                fresh->setDisplayLineNum(NilL);
            }
            row = ZOV::RetainPointer<cLRBf>::Adopt(fresh);
        } else {
            row = ZOV::RetainPointer<cLRBf>::Adopt(mPreview->VPlnPgE_Build_LRBf(Int(e.file)));
        }
        // Without a buffer the items before stay changed and the rest keep their settings.
        if (!row) break;
        row->load(e.record);
        if (isText)
            row->setValue(e.file, kFormatItem_ItemFld, rValue(&text, 0, Long(sizeof text)), nullptr);
        else
            row->setValue(e.file, kFormatItem_ItemFld, rValue(&pict, 0, Long(sizeof pict)), nullptr);
        // The order matters: the row loads the record, takes the changed item field, and is
        // entered last.
        row->enter();
        if (mMode == kPrintPreview)
            mPreview->invalidate();
        else if (mView)
            mView->invalidate();
    }
    // Only fields the Font tab changed leave the mixed markers; the receivers keep the rest.
    if (mItemKind == kTextBlocks && std::memcmp(&mTextInfo, &mShownTextInfo, sizeof mTextInfo) != 0) {
        // The casts give both branches the common base type that the conditional operator needs.
        cUtil* target = mMode == kPrintPreview ? static_cast<cUtil*>(mPreview) : static_cast<cUtil*>(mView);
        if (target) {
            target->Util_Set_TInfo(mTextInfo, 1);
            target->Util_VDate_FontMgr_Settings();
        }
    }
}

// Starts from the stored defaults, so mixed settings keep their present default. Unlike SetCache
// it writes the border even without an edit in the Border tab, and it leaves the selected items
// and the default sizes alone.
void cFormatItem::SetDefault() {
    rTxtItem text{};
    rPictItem pict{};
    mViewModel->VPlnSRpt_Get_DfltTxtItem(&text);
    mViewModel->VPlnSRpt_Get_DfltPictItem(&pict);
    WriteSettings(text.header, true);
    Char block[44];
    ItemBorder_To_Bytes(mBorder, block);
    std::memcpy(&text.header, block, sizeof block);
    // The new default font takes one use of the map; the old one gives one back.
    rTInfo attrs = TInfo_From_Block(text.textInfo);
    // Without a font map the default text block keeps its present font.
    if (mFontMap) {
        cFontMgr::FontMgr_Compare_and_Set_TInfo(mTextInfo, &attrs, mFontMap, 1);
        TInfo_To_Bytes(attrs, text.textInfo);
    }
    const rSchdlItem& from = text.header;
    rSchdlItem& to = pict.header;
    std::memcpy(&to, block, sizeof block);
    to.value50 = from.value50;
    to.value52 = from.value52;
    // Only the attach bit is taken over and the picture's other placement bits stay: 0x0203 with a
    // text value of 0x0101 becomes 0x0303.
    to.placement = Int((UInt(to.placement) & UInt(~kAttachBit)) | (UInt(from.placement) & kAttachBit));
    to.value54 = from.value54;
    to.value56 = from.value56;
    to.value58 = from.value58;
    mViewModel->VPlnSRpt_Set_DfltTxtItem(&text);
    mViewModel->VPlnSRpt_Set_DfltPictItem(&pict);
    mDocument->DB_Flag_Mod(true, nullptr);
}

void cFormatItem::SetFirstPage(Long page) {
    // Stops one short of MaxI so that the last page can still be set to one more.
    mFirstPage = std::clamp<Long>(page, 1, MaxI - 1);
    // First page 7 with last page 4 gives 7 to 8. A mixed last page is -1 and so is replaced in
    // the same way.
    if (mLastPage < mFirstPage) mLastPage = mFirstPage + 1;
    Changed();
}

void cFormatItem::SetLastPage(Long page) {
    mLastPage = std::clamp<Long>(page, 1, MaxI);
    // Last page 3 with first page 5 gives 2 to 3; last page 1 leaves no room below it, so the
    // range becomes 1 to 2. A mixed first page is never greater and stays mixed.
    if (mFirstPage > mLastPage) {
        if (mLastPage < 2) {
            mFirstPage = 1;
            mLastPage = 2;
        } else {
            mFirstPage = mLastPage - 1;
        }
    }
    Changed();
}

void cFormatItem::SetBorder(const rItemBorder& border) {
    mBorder = border;
    mBorderChanged = true;
    // Only marks the dialog changed; unlike Changed, it does not have the controls set again.
    SetDirty();
}

void cFormatItem::Changed() {
    SetDirty();
    ValidateHelperParent();
}

bool cFormatItem::HandlePreSetup(cPane* pane, ULong id) {
    // Takes the tab control once; later calls leave the shown tab as it is.
    if (id != kTabControl || mTab) return false;
    mTab = dynamic_cast<cTab*>(pane);
    if (!mTab)
        throw cZOVException("cFormatItem::HandlePreSetup mTab control is NULL", kFormatItem_Source, __LINE__);
    // The Font tab is left out for pictures: its place falls to the first tab.
    mTab->SetControlValue(mFirstTab == 3 && mItemKind != kTextBlocks ? 1 : mFirstTab);
    return true;
}

bool cFormatItem::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTab; }

bool cFormatItem::HandleTabOkToAdd(cTab*, ULong id, ULong page) {
    if (id != kTabControl) return false;
    // A selection of both kinds gets no Font tab either, which matches the test in SetCache.
    return page != kFontPage || mItemKind == kTextBlocks;
}

bool cFormatItem::HandleViewSetup(cView*, ULong id) {
    return id == kContentView || id == kDisplayPage || id == kBorderPage || id == kFontPage;
}

bool cFormatItem::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kDefaultButton) return false;
    mDefaultButton = button;
    button->Show();
    // Until something has been changed, the settings can't be stored as defaults.
    if (IsDirty())
        button->Enable();
    else
        button->Disable();
    return true;
}

bool cFormatItem::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kDefaultButton) return false;
    // Stores the defaults at once, without writing to the selected items; that still takes the
    // apply step.
    SetDefault();
    return true;
}

bool cFormatItem::HandleApplyButtonClick() {
    SetCache();
    // Answers true even if SetCache skipped items or stopped early.
    return true;
}
