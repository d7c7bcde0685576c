/*
 * Edits the text attributes of the selected columns through working values that reach the report
 * only in Apply. The constructor fills two of them from the report: one merged set of cell
 * attributes and a copied outline-level table. Setup handlers load the controls from this state
 * and click or modified handlers store the user's choices back into it. An unset attribute stands
 * for columns that disagree, and a pair of flags does the same for the level table, so Apply can
 * leave untouched differences alone.
 */
#include "dialogs/view/cColumnFormatTextAttributesTab.h"

#include "dialogs/view/cColumnFormat.h"
#include "dialogs/view/cColumnOutlineLevelStyles.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cControlGroup.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cStaticText.h"
#include "ui/panel/cCommonTextAttributes.h"
#include "viewengine/font/cFontMgr.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/cVPlnSRE.h"

using namespace VADIZ;

namespace {

// The level table, its check box and its button apply to files other than this one; for this file
// they are hidden and Apply skips the table.
constexpr UInt kTextTab_Resources = 7;
constexpr Long kTextTab_Checked = 2, kTextTab_Unchecked = 8, kTextTab_Mixed = 4;

// Converts the font through the map so that fonts can be compared by number. An unset font stays
// unset, and without a map the value passes through unchanged.
rTInfo TextTab_FontAsNumber(rTInfo t, const cFontMap* map) {
    if (map && t.font != NilI) t.font = map->FontMap_FontNum(t.font);
    return t;
}

// Unsets every field of out that is set and differs from other's.
void TextTab_Merge(rTInfo& out, const rTInfo& other) {
    // Fields only go from set to unset here, so a disagreement survives later merges: sizes 10,
    // 12, 10 give unset after the second column, and the third cannot bring 10 back. A field set
    // in out but unset in other also counts as different.
    const rTInfo nil = NIL_TInfo();
    if (out.font != nil.font && out.font != other.font) out.font = nil.font;
    if (out.size != nil.size && out.size != other.size) out.size = nil.size;
    if (out.style != nil.style && out.style != other.style) out.style = nil.style;
    if (out.vAlign != nil.vAlign && out.vAlign != other.vAlign) out.vAlign = nil.vAlign;
    if (out.hAlign != nil.hAlign && out.hAlign != other.hAlign) out.hAlign = nil.hAlign;
    if (out.lineSpacing != nil.lineSpacing && out.lineSpacing != other.lineSpacing)
        out.lineSpacing = nil.lineSpacing;
    if (out.color != nil.color && out.color != other.color) out.color = nil.color;
}

void TextTab_ShowIf(cPane* pane, bool shown) {
    if (!pane) return;
    if (shown)
        pane->Show();
    else
        pane->Hide();
}

}  // namespace

cColumnFormatTextAttributesTab::cColumnFormatTextAttributesTab(cColumnFormat* owner) : mOwner(owner) {
    // Relies on mOwner, which the initializer list has already set.
    mTInfo = RslvTInfoAmbiguity();
    if (mOwner && mOwner->mAmbiguousFieldSel) {
        mLevelTable = RslvColOLPrpMgrAmbiguity(&mLevelsMixed);
    } else {
        // With a single field selected there is nothing to merge, so its own table is copied. If
        // the report or the table is missing, an empty table stands in. Either way this object
        // owns the result and edits do not touch the report's table.
        cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
        const cColOLPrpMgr* own =
            report ? report->SRpt_ColOLPrpMgr(mOwner->mFileID, mOwner->mFieldID) : nullptr;
        mLevelTable = own ? cColOLPrpMgr::Copy_ColOLPrpMgr(own) : new cColOLPrpMgr;
        mLevelsMixed = false;
    }
}

cColumnFormatTextAttributesTab::~cColumnFormatTextAttributesTab() {
    if (mLevelTable) mLevelTable->release();
}

cFontMap* cColumnFormatTextAttributesTab::FontMap() const {
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    return report ? report->SRpt_FontMap() : nullptr;
}

rTInfo cColumnFormatTextAttributesTab::RslvTInfoAmbiguity(const rTInfo& a, const rTInfo& b,
                                                          const cFontMap* map) {
    // Both sides are converted with the same map before merging, because the merge compares fonts
    // by plain value.
    rTInfo out = TextTab_FontAsNumber(a, map);
    TextTab_Merge(out, TextTab_FontAsNumber(b, map));
    return out;
}

rTInfo cColumnFormatTextAttributesTab::RslvTInfoAmbiguity() const {
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    cVPlnSRE* editor = mOwner ? mOwner->Editor() : nullptr;
    // Without a column selection every attribute stays unset, so the panel starts with no values.
    if (!report || !editor || (editor->SRE_Sel_Type() != kSel_Columns && editor->SRE_Sel_Type() != 13))
        return cFontMgr::FontMgr_Nil_TInfo();
    const cFontMap* map = report->SRpt_FontMap();
    rTInfo out = cFontMgr::FontMgr_Nil_TInfo();
    const Long n = mOwner->NumSelected();
    for (Long i = 1; i <= n; ++i) {
        const Long r = mOwner->ActCNum_From_SelTbl(i, nullptr);
        const rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        if (!col) continue;
        const rTInfo cell = TextTab_FontAsNumber(col->mCellTInfo, map);
        // The first column seeds the result. Merging into the initial unset value would leave
        // everything unset, since a merge cannot set a field.
        if (i == 1)
            out = cell;
        else
            TextTab_Merge(out, cell);
    }
    return out;
}

// Returns a table the caller must release, on every path. The mixed flag, when given, is cleared
// first and then raised by any difference in a table's presence, its use switch or a level's
// attributes.
cColOLPrpMgr* cColumnFormatTextAttributesTab::RslvColOLPrpMgrAmbiguity(bool* mixed) const {
    if (mixed) *mixed = false;
    cVPlnSRpt* report = mOwner ? mOwner->ViewModel() : nullptr;
    cVPlnSRE* editor = mOwner ? mOwner->Editor() : nullptr;
    if (!report || !editor || (editor->SRE_Sel_Type() != kSel_Columns && editor->SRE_Sel_Type() != 13))
        return new cColOLPrpMgr;
    auto tableOf = [&](Long i) -> const cColOLPrpMgr* {
        const Long r = mOwner->ActCNum_From_SelTbl(i, nullptr);
        const rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        return col ? col->mColOLPrpMgr : nullptr;
    };
    const Long n = mOwner->NumSelected();
    const cColOLPrpMgr* first = tableOf(1);
    cColOLPrpMgr* result = first ? cColOLPrpMgr::Copy_ColOLPrpMgr(first) : new cColOLPrpMgr;
    const cFontMap* map = report->SRpt_FontMap();
    for (Long i = 2; i <= n; ++i) {
        const cColOLPrpMgr* other = tableOf(i);
        // If one column has a table and the other has none, they differ; if neither has one, they
        // agree. In both cases there are no levels to merge.
        if (!first || !other) {
            if (first != other && mixed) *mixed = true;
            continue;
        }
        // The use switch is compared but not merged: the result keeps the first column's setting
        // and only the mixed flag reports the difference.
        if (first->ColOLPrpMgr_Use() != other->ColOLPrpMgr_Use() && mixed) *mixed = true;
        const Long levels = std::min(result->mNumLines, other->mNumLines);
        for (Long level = 1; level <= levels; ++level) {
            rTInfo a, b;
            if (!result->Get_ColOLPrp(level, a) || !other->Get_ColOLPrp(level, b) || a == b) continue;
            if (mixed) *mixed = true;
            result->Put_ColOLPrp(level, RslvTInfoAmbiguity(a, b, map));
        }
    }
    return result;
}

// The column's cell attributes can be edited only while the level table is not in use. Does
// nothing until HandleCommonViewSetup has stored the panel, so that handler calls it after doing
// so.
void cColumnFormatTextAttributesTab::EnablePanel() {
    if (!mTextPanel) return;
    if (mLevelTable && mLevelTable->ColOLPrpMgr_Use())
        mTextPanel->Disable();
    else
        mTextPanel->Enable();
}

bool cColumnFormatTextAttributesTab::HandleCommonViewSetup(cCommonView* view, ULong id) {
    if (id != kPanel) return false;
    auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper());
    if (!helper) return true;
    mTextPanelHelper = helper;
    mTextPanel = dynamic_cast<cCommonTextAttributes*>(view);
    const UInt file = mOwner->mFileID, field = mOwner->mFieldID;
    // Custom hyperlink columns keep their own alignment.
    helper->mDisableVerticalAlignment = (file == kTextTab_Resources && field >= 650 && field <= 659) ||
                                        (file != kTextTab_Resources && field >= 700 && field <= 709);
    helper->Set_TInfo(mTInfo);
    EnablePanel();
    return true;
}

bool cColumnFormatTextAttributesTab::HandleCommonViewModified(cCommonView* view, ULong id) {
    if (id != kPanel) return false;
    // Takes the whole set back from the panel, since mTInfo is what Apply writes.
    if (auto* helper = dynamic_cast<cCommonTextAttributesHelper*>(view->GetPaneHelper()))
        mTInfo = helper->mTInfo;
    SetDirty();
    return true;
}

bool cColumnFormatTextAttributesTab::HandleCheckBoxSetup(cCheckBox* box, ULong id) {
    if (id != kUseLevelsCheck) return false;
    TextTab_ShowIf(box, mOwner->mFileID != kTextTab_Resources);
    // The mixed state shows only until the user acts. After that the working table's own switch
    // decides, as the choice now holds for all selected columns.
    if (mLevelsMixed && !mLevelsTouched)
        box->SetControlValue(kTextTab_Mixed);
    else
        box->SetControlValue(mLevelTable && mLevelTable->ColOLPrpMgr_Use() ? kTextTab_Checked
                                                                           : kTextTab_Unchecked);
    return true;
}

bool cColumnFormatTextAttributesTab::HandleCheckBoxClick(cCheckBox* box, ULong id) {
    if (id != kUseLevelsCheck) return false;
    mLevelsTouched = true;
    // Only the checked value turns the levels on; unchecked (8) and mixed (4) both turn them off.
    if (mLevelTable) mLevelTable->ColOLPrpMgr_Set_Use(box->GetControlValue() == kTextTab_Checked);
    EnablePanel();
    return true;
}

bool cColumnFormatTextAttributesTab::HandleStaticTextSetup(cStaticText* text, ULong id) {
    if (id != kResourceNameText) return false;
    // Shown under the same file and field condition that makes Apply pass the font on to the
    // resource report.
    TextTab_ShowIf(text, mOwner->mFileID == kTextTab_Resources && mOwner->mFieldID == 2);
    return true;
}

bool cColumnFormatTextAttributesTab::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (id != kLevelStylesButton) return false;
    TextTab_ShowIf(button, mOwner->mFileID != kTextTab_Resources);
    return true;
}

bool cColumnFormatTextAttributesTab::HandlePushButtonClick(cPushButton*, ULong id) {
    if (id != kLevelStylesButton) return false;
    // The styles dialog edits the working copy in place; OK here writes it to the columns.
    if (mLevelTable)
        cColumnOutlineLevelStyles::Show(mLevelTable, TextTab_FontAsNumber(Default_TInfo(), FontMap()));
    // Set whatever was done in the styles dialog, so from here on Apply writes the table even to
    // columns that differed at the start.
    mLevelsTouched = true;
    ValidateHelperParent();
    return true;
}

bool cColumnFormatTextAttributesTab::HandleRadioButtonSetup(cRadioButton*, ULong id) {
    // The radios are only acknowledged here; their selection is set and read through the control
    // group.
    return id == kClearRadio || id == kKeepRadio;
}

bool cColumnFormatTextAttributesTab::HandleControlGroupSetup(cControlGroup* group, ULong id) {
    if (id != kClearGroup) return false;
    group->SetControlValue(mClearCellTInfo ? kClearRadio : kKeepRadio);
    return true;
}

bool cColumnFormatTextAttributesTab::HandleControlGroupClick(cControlGroup* group, ULong id) {
    if (id != kClearGroup) return false;
    mClearCellTInfo = group->GetControlValue() == kClearRadio;
    return true;
}

void cColumnFormatTextAttributesTab::Apply() {
    cVPlnSRpt* report = mOwner->ViewModel();
    if (!report) return;
    const Long n = mOwner->NumSelected();
    // Columns whose tables differed keep them unless the user touched the level controls;
    // otherwise one table would overwrite them all. When the tables agreed, they are written back
    // even if nothing changed.
    const bool levelsWritten = mOwner->mFileID != kTextTab_Resources && (!mLevelsMixed || mLevelsTouched);
    for (Long i = 1; i <= n; ++i) {
        Long combined = 0;
        const Long r = mOwner->ActCNum_From_SelTbl(i, &combined);
        rColTL* col = r > 0 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        if (!col) continue;
        const UInt id = report->SRpt_ColDisTbl_ColID(r);
        // Each column receives a separate copy, so columns do not share a table with each other or
        // with the working one released in the destructor.
        if (levelsWritten && mLevelTable)
            report->SRpt_ColID_Replace_ColOLPrpMgr(id, cColOLPrpMgr::Copy_ColOLPrpMgr(mLevelTable));
        // The column is looked up again after the replacement, so nothing below depends on a
        // pointer obtained before the report was changed.
        col = report->SRpt_ColDisTbl_ColPtr(r);
        if (!col) continue;
        cFontMgr::FontMgr_Compare_and_Set_TInfo(mTInfo, &col->mCellTInfo, report->SRpt_FontMap(),
                                                kStyleReplace);
        // Uses the number that ActCNum_From_SelTbl returned through its second argument, not r,
        // which indexes the column table.
        if (mClearCellTInfo) report->VPlnSRpt_Delete_RptColumn_TInfo(combined);
        // Must follow the attribute update above, because it passes on the column's new cell
        // attributes. The cast limits this to reports that are resource reports.
        if (col->mFileID == kTextTab_Resources && col->mFldID == 2 && col->mColFlag1)
            if (auto* resources = dynamic_cast<cRsrcSRpt*>(report))
                resources->RsrcSRpt_VDate_RName_For_Mod_Font(col->mCellTInfo);
    }
    // One invalidation after the loop covers all the changed columns.
    report->SRpt_Inval_SREs(1);
}
