/*
 * Edits the text attributes of a column's outline levels on a private copy of the caller's table.
 * The constructor copies the table and turns its font ids into font numbers. The rows selected in
 * the list name the levels, the text panel shows their merged attributes, and a change in the
 * panel is written to each selected level. Copy and paste move the whole working table through the
 * clipboard. Apply trims the copy, turns the fonts back and only then replaces the lines of the
 * caller's table.
 */
#include "dialogs/view/cColumnOutlineLevelStyles.h"

#include <string>
#include <vector>

#include "core/clip/Scrap.h"
#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/mem/cHdl.h"
#include "core/obj/RetainPointer.h"
#include "core/platform/PlatformHosts.h"
#include "core/stream/cExpRWBf.h"
#include "core/stream/cScrapRWBf.h"
#include "core/text/cStr.h"
#include "graphics/draw/DrawingContext.h"
#include "graphics/geometry/Geometry.h"
#include "ui/control/cPushButton.h"
#include "ui/list/cListView.h"
#include "ui/list/cListViewItem.h"
#include "ui/pane/cView.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/TextAttributes.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/text/TInfoUtils.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

cColumnOutlineLevelStyles* sShownOutlineStyles = nullptr;

// Follows the front schedule view to its report and on to the font map; a gap at either step gives
// null, which callers must expect.
cFontMap* OutlineStyles_FrontFontMap() {
    cSchedSRE* front = cSchedSRE::frontScheduleView(true);
    cSRpt* model = front ? front->SRE_SRpt() : nullptr;
    return model ? model->SRpt_FontMap() : nullptr;
}

void OutlineStyles_Beep() {
    if (IBeepHost* host = BeepHost_Get()) host->Beep();
}

}  // namespace

cColumnOutlineLevelStyles* cColumnOutlineLevelStyles::Shown() { return sShownOutlineStyles; }

void cColumnOutlineLevelStyles::Show(cColOLPrpMgr* table, const rTInfo& defaults) {
    // With no table there is nothing to edit, so no window opens and nothing is logged.
    if (!table) return;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        // Caught below, so the caller sees no exception, only a table left unchanged.
        if (!window) throw cZOVException("aWindow is NULL", "UI/Dialogs/uiColumnOutlineLevelStyles", 60);
        auto* controller = new cColumnOutlineLevelStyles(table, defaults, OutlineStyles_FrontFontMap());
        controller->mWindow = window.get();
        window->AttachPaneHelper(controller);
        window->Create();
        cColumnOutlineLevelStyles* outer = sShownOutlineStyles;
        sShownOutlineStyles = controller;
        // The answer needs no handling: HandleApplyButtonClick() has already written the caller's
        // table when the user confirms.
        const bool confirmed = window->Show();
        sShownOutlineStyles = outer;
        (void)confirmed;
    } catch (const std::exception& e) {
        W_Bug((std::string("cColumnOutlineLevelStyles::Show - ") + e.what()).c_str());
    }
}

// mTable is a copy that this object must release, while mTarget is the caller's own table, held as
// a plain pointer that has to outlive the window.
cColumnOutlineLevelStyles::cColumnOutlineLevelStyles(cColOLPrpMgr* table, const rTInfo& defaults,
                                                     cFontMap* fonts)
    : mDefaults(defaults), mFontMap(fonts), mTable(cColOLPrpMgr::Copy_ColOLPrpMgr(table)), mTarget(table) {
    if (!mFontMap) return;
    for (Long n = 1; n <= mTable->mNumLines; ++n) {
        rTInfo line;
        // A line that cannot be read is passed over and keeps its font as stored.
        if (!mTable->Get_ColOLPrp(n, line)) continue;
        line.font = mFontMap->FontMap_FontNum(line.font);
        mTable->Put_ColOLPrp(n, line);
    }
}

// Gives up the working table, be it the constructor's copy or one that a paste put in its place.
// mTarget stays with the caller.
cColumnOutlineLevelStyles::~cColumnOutlineLevelStyles() {
    if (mTable) mTable->release();
}

rTInfo cColumnOutlineLevelStyles::Level(Long n) {
    if (n < 1) n = 1;
    while (mTable->mNumLines < n) mTable->Add_ColOLPrp(0, mDefaults);
    // Starting from the defaults gives the caller usable attributes even if the read fails.
    rTInfo out = mDefaults;
    mTable->Get_ColOLPrp(n, out);
    return out;
}

rTInfo cColumnOutlineLevelStyles::PanelAttributes(const std::set<Long>& levels) {
    if (levels.empty()) return Level(1);
    auto at = levels.begin();
    // The set is ordered, so the lowest level is the base: for levels 2, 5 and 9, level 2 is read
    // first, then 5 and 9 are compared with it.
    rTInfo shown = Level(*at);
    for (++at; at != levels.end(); ++at) COMPARE_SET_TInfo_AMBIGUOUS(shown, Level(*at));
    return shown;
}

void cColumnOutlineLevelStyles::ApplyPanel(const rTInfo& panel, const std::set<Long>& levels) {
    if (mTable->mNumLines < 1 && levels.empty()) return;
    for (Long n : levels) {
        // Level() makes sure that line n exists before it is put back, and starting from the
        // level's own line keeps what the panel leaves unset.
        rTInfo line = Level(n);
        COMPARE_SET_TInfo(&line, &panel, kStyleReplace);
        mTable->Put_ColOLPrp(n, line);
    }
}

void cColumnOutlineLevelStyles::Trim() {
    for (Long n = mTable->mNumLines; n >= 2; --n) {
        rTInfo line;
        if (!mTable->Get_ColOLPrp(n, line) || !EQUAL_TInfo(line, mDefaults)) break;
        mTable->Delete_ColOLPrp(n);
    }
    // The front view's map is looked up afresh and the constructor's map serves if there is none.
    // With neither, the fonts stay as they are. After this step the copy no longer holds font
    // numbers, so it must be the last work done on it.
    cFontMap* fonts = OutlineStyles_FrontFontMap();
    if (!fonts) fonts = mFontMap;
    if (!fonts) return;
    for (Long n = 1; n <= mTable->mNumLines; ++n) {
        rTInfo line;
        if (!mTable->Get_ColOLPrp(n, line)) continue;
        rTInfo stored = line;
        cFontMgr::FontMgr_Compare_and_Set_TInfo(line, &stored, fonts, kStyleReplace);
        mTable->Put_ColOLPrp(n, stored);
    }
}

bool cColumnOutlineLevelStyles::CopyOutLineStyle() {
    if (!OPEN_SCRAP()) {
        W_Bug("cColumnOutlineLevelStyles::CopyOutLineStyle - OPEN_SCRAP failed");
        OutlineStyles_Beep();
        return false;
    }
    if (!EMPTY_SCRAP()) {
        W_Bug("cColumnOutlineLevelStyles::CopyOutLineStyle - EMPTY_SCRAP failed");
        OutlineStyles_Beep();
        return false;
    }
    auto* stream = new cExpRWBf;
    bool copied = false;
    // The tests run in order, each relying on the one before: the buffer must be initialised and
    // have data before the table is appended. The append reports success as 0.
    if (!INIT_NEW_RWBf(stream, 512, true, MachineType_Native) || !stream->RWBf_Data() ||
        mTable->ColOLPrpMgr_ApndTo_RWBf(stream) != 0) {
        W_Bug("cColumnOutlineLevelStyles::CopyOutLineStyle - Obj_ApndTo_RWBf failed");
        OutlineStyles_Beep();
    } else {
        // The result is kept rather than returned at once, because the stream must still be
        // released and the clipboard closed.
        copied = PUT_SCRAP(kScrapKind, stream->RWBf_Data(), stream->RWBf_Length());
    }
    stream->release();
    // A failed close makes the whole copy count as failed, even if the data was put.
    if (!CLOSE_SCRAP()) {
        W_Bug("cColumnOutlineLevelStyles::CopyOutLineStyle - CLOSE_SCRAP failed");
        OutlineStyles_Beep();
        return false;
    }
    return copied;
}

bool cColumnOutlineLevelStyles::PasteOutLineStyle() {
    // A clipboard without this kind of data is an ordinary case and gives no log entry.
    if (!FIND_SCRAP(kScrapKind)) return false;
    // Read into a table of its own: the working copy is replaced only by a whole table.
    auto* read = new cColOLPrpMgr;
    // The pointer takes over the reference made by new, so the stream is released on every way
    // out; the new table has no such holder and is released by hand on failure.
    auto stream = ZOV::RetainPointer<cScrapRWBf>::Adopt(new cScrapRWBf);
    // Loading must yield more than 0, whereas reading the table succeeds with 0.
    const bool whole = INIT_NEW_RWBf(stream.get(), 512, true, MachineType_Native) &&
                       stream->ScrapRWBf_Load_Scrap(kScrapKind) > 0 &&
                       read->ColOLPrpMgr_GetFrom_RWBf(stream.get()) == 0;
    if (!whole) {
        W_Bug("cColumnOutlineLevelStyles::PasteOutLineStyle - the clipboard's table could not be read");
        read->release();
        return false;
    }
    // The old table is released only now that the new one is complete. A pointer taken from
    // Table() earlier no longer names the working copy.
    mTable->release();
    mTable = read;
    return true;
}

std::set<Long> cColumnOutlineLevelStyles::SelectedLevels() const {
    std::set<Long> levels;
    if (!mLevelList) return levels;
    std::vector<cListViewItem*> cells;
    mLevelList->GetSelectionList(cells);
    // Several selected cells of one row give one level, since the set drops duplicates. Rows
    // outside 1 to 64 are ignored.
    for (const cListViewItem* cell : cells)
        if (cell && cell->mRow >= 1 && cell->mRow <= kLevels) levels.insert(cell->mRow);
    return levels;
}

bool cColumnOutlineLevelStyles::HandlePreSetup(cPane* pane, ULong id) {
    switch (id) {
    case kLevelList:
        // A pane of another type leaves the pointer null, which is why the users of mLevelList
        // test it.
        mLevelList = dynamic_cast<cListView*>(pane);
        return true;
    case kTextPanel:
        mTextPanel = dynamic_cast<cCommonView*>(pane);
        return true;
    case kCopyButton:
        mCopyButton = dynamic_cast<cPushButton*>(pane);
        return true;
    case kPasteButton:
        mPasteButton = dynamic_cast<cPushButton*>(pane);
        return true;
    default:
        return false;
    }
}

bool cColumnOutlineLevelStyles::HandleListViewSetup(cListView* list, ULong id) {
    if (id != kLevelList || !list) return false;
    // Rows and start selection are set only while the count is not yet 64. A later setup therefore
    // keeps the user's selection instead of going back to mStartRow.
    if (list->GetRowCount() != kLevels) {
        list->SetNumberRows(kLevels, true);
        list->ClearSelection();
        list->SetItemSelection(mStartRow, 1, true, true);
    }
    return true;
}

bool cColumnOutlineLevelStyles::HandleListViewItemGet(cListView* list, ULong id, cListViewItem& item) {
    if (id != kLevelList || !list) return false;
    item.mText = item.mColumn == 1 ? std::to_wstring(item.mRow) : std::wstring();
    return true;
}

bool cColumnOutlineLevelStyles::HandleListViewItemSet(cListView* list, ULong id, cListViewItem&) {
    return id == kLevelList && list;
}

bool cColumnOutlineLevelStyles::HandleListViewCustomDrawCell(cListView* list, ULong id,
                                                             cCustomListViewItem& item) {
    if (id != kLevelList || !list || !item.mContext || item.mItem.mRow < 1) return false;
    const rTInfo level = Level(item.mItem.mRow);
    const cRect& r = item.mRect;
    ZOV::DrawingContext& dc = *item.mContext;
    // White text shows on black.
    const bool white = !level.color.IsNull() && level.color == cZOVColor::white;
    dc.setLegacyColor(white ? cZOVColor::black : cZOVColor::white, 1.0f);
    dc.fillRectangle(ZOV::Rectangle(float(r.left), float(r.top), float(r.right), float(r.bottom)));
    std::wstring text;
    if (mWindow) mWindow->GetDialogString(text, kSampleString);
    // The label carries the level's real size while the text is drawn at 10: a level of size 24
    // shows 24 after the sample text, in letters of size 10. Only the copy named drawn is altered,
    // never the table.
    text += L" " + std::to_wstring(level.size);
    cStr shown;
    shown.Str_Cpy(text);
    rTInfo drawn = level;
    drawn.size = 10;
    drawn.vAlign = 1;
    // Rect takes top, left, bottom, right, unlike the Rectangle above, which takes left, top,
    // right, bottom.
    const Rect box{Int(r.top), Int(r.left), Int(r.bottom), Int(r.right)};
    cTE::TE_Draw_Text(dc, drawn, 2, Int(r.bottom - 4), box, box, &shown);
    return true;
}

bool cColumnOutlineLevelStyles::HandleListViewItemSelectionChanged(cListView* list, ULong id) {
    if (id != kLevelList || !list) return false;
    // Has the text panel set up again, which reads the new selection in HandleCommonViewSetup().
    if (mWindow) mWindow->BroadcastPaneMessage(kMsgSetup, nullptr);
    return true;
}

bool cColumnOutlineLevelStyles::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kTextPanel || !view) return false;
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper())) {
        mPanelInfo = PanelAttributes(SelectedLevels());
        helper->Set_TInfo(mPanelInfo);
    }
    return true;
}

bool cColumnOutlineLevelStyles::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kTextPanel || !view) return false;
    auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper());
    if (!helper) return true;
    const std::set<Long> levels = SelectedLevels();
    ApplyPanel(helper->mTInfo, levels);
    // Repaints from row 1 to the highest selected level: for levels 3 and 7 that is rows 1 to 7.
    // With nothing selected no level was written, so nothing is repainted.
    if (mLevelList && !levels.empty()) mLevelList->InvalidateRows(1, *levels.rbegin());
    return true;
}

bool cColumnOutlineLevelStyles::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && (id == kCopyButton || id == kPasteButton);
}

bool cColumnOutlineLevelStyles::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button) return false;
    if (id == kCopyButton) {
        CopyOutLineStyle();
        return true;
    }
    if (id == kPasteButton) {
        const bool pasted = PasteOutLineStyle();
        if (mLevelList) mLevelList->InvalidateRows(1, kLevels);
        // The panel is reloaded only after a successful paste, as otherwise the table behind it is
        // the same as before.
        if (pasted && mWindow) mWindow->BroadcastPaneMessage(kMsgSetup, nullptr);
        return true;
    }
    return false;
}

bool cColumnOutlineLevelStyles::HandleApplyButtonClick() {
    // Must come before the lines are handed over, so that the caller's table receives font-map ids
    // and no trailing default levels.
    Trim();
    if (mTarget) {
        // The caller's table takes the edited copy's lines; its use flag stays its own.
        cColOLPrpMgr* target = mTarget;
        while (target->mNumLines > 0) target->Delete_ColOLPrp(target->mNumLines);
        // Added in rising order, so that each line keeps its level number in the emptied table.
        for (Long n = 1; n <= mTable->mNumLines; ++n) {
            rTInfo line;
            if (mTable->Get_ColOLPrp(n, line)) target->Add_ColOLPrp(0, line);
        }
    }
    return true;
}
