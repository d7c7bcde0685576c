/*
 * Loads the attributes of the selected resource rows into four cached records, lets the dialog's
 * tabs edit them and writes them back. Show builds the window and its helper, whose constructor
 * fills the cache through GetCache before any control exists. The setters store one field and call
 * Changed, which makes the controls reload from the cache. The cache leaves by two routes,
 * SetCache for the selected rows and SetDefault for the document's default record, and both go
 * through ApplyCache. Records are indexed by data view id, 0 to 3, while the display selectors run
 * from 1 to 4.
 */
#include "dialogs/format/cFormatResourceRow.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cFormatResourceRowDisplayTab.h"
#include "dialogs/format/cFormatResourceRowFontTab.h"
#include "dialogs/format/cFormatResourceRowGraphTab.h"
#include "document/cVPlnDB.h"
#include "ui/control/cCheckBox.h"
#include "ui/control/cLineSizePopUp.h"
#include "ui/control/cPopUpMenu.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatResourceRow_Source = "UI/Dialogs/uiFormatResourceRow";
// The dialog on screen, or null. Show saves the previous value and puts it back, so one dialog
// opened while another is up does not lose the outer one.
cFormatResourceRow* sFormatResourceRow_Shown = nullptr;
// The style byte of a text-attribute change replaces the row's.
constexpr Int kFormatResourceRow_StyleReplace = 1;

// Setters test this before writing, because Cache answers a bad selector with the bars record
// instead of failing.
bool FormatResourceRow_ValidDisplay(Int display) { return display >= 1 && display <= 4; }

// The nine text attributes of a cache, as pointers into it.
template <class Attr, class Out>
Out* FormatResourceRow_FontField(Attr (&cache)[4], Int font) {
    // The array index is the data view id. Only the two graphs, 1 and 2, have a scale style, and
    // the row record offers just its title, which gives 1 + 3 + 3 + 2 = 9 attributes. Being a
    // template, the same switch serves both the const and the writable cache.
    switch (font) {
    case cFormatResourceRow::kRowTitle:
        return &cache[0].mTitleStyle;
    case cFormatResourceRow::kPercentTitle:
        return &cache[1].mTitleStyle;
    case cFormatResourceRow::kPercentData:
        return &cache[1].mDataStyle;
    case cFormatResourceRow::kPercentScale:
        return &cache[1].mScale.mScaleStyle;
    case cFormatResourceRow::kHourTitle:
        return &cache[2].mTitleStyle;
    case cFormatResourceRow::kHourData:
        return &cache[2].mDataStyle;
    case cFormatResourceRow::kHourScale:
        return &cache[2].mScale.mScaleStyle;
    case cFormatResourceRow::kBarsTitle:
        return &cache[3].mTitleStyle;
    case cFormatResourceRow::kBarsData:
        return &cache[3].mDataStyle;
    default:
        return nullptr;
    }
}

}  // namespace

cFormatResourceRow* cFormatResourceRow::Shown() { return sFormatResourceRow_Shown; }

// The window belongs to the unique_ptr and is destroyed when the try block ends, so the pointers
// the helper keeps to it are good only until then. A failure at any step is logged and does not
// reach the caller.
void cFormatResourceRow::Show(cRsrcSRE* view, Int tab) {
    if (!view) return;
    cFormatResourceRow* outer = sFormatResourceRow_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatResourceRow_Source, __LINE__);
        auto* d = new cFormatResourceRow(view, tab);
        // Set before the pages are attached, since the tabs reach the window through their owner.
        d->mWindow = window.get();
        window->AttachPaneHelper(d);
        d->mDisplayTab = ViewFormat_AttachPage<cFormatResourceRowDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatResourceRow_Source);
        d->mFontTab = ViewFormat_AttachPage<cFormatResourceRowFontTab>(
            d, window.get(), kFontPage, "aFontView is NULL", kFormatResourceRow_Source);
        d->mGraphTab = ViewFormat_AttachPage<cFormatResourceRowGraphTab>(
            d, window.get(), kGraphPage, "aGraphView is NULL", kFormatResourceRow_Source);
        window->Create();
        // Done after Create, so that a dirty mark set while the controls are being built does not
        // count as a user's change.
        window->SetDirty(false);
        // Published only once the window is created; until then Shown still returns the outer
        // dialog or null.
        sFormatResourceRow_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatResourceRow::Show - ") + e.what()).c_str());
    }
    // Runs after a normal close and after a logged exception alike, so Shown never keeps pointing
    // at a dialog that has ended here.
    sFormatResourceRow_Shown = outer;
}

cFormatResourceRow::cFormatResourceRow(cRsrcSRE* view, Int tab) : mView(view), mFirstTab(tab) { GetCache(); }

// Maps selector 1 to 4 onto index 0 to 3: 2 gives mCache[1], while 0 or 7 gives mCache[3]. The
// reference is therefore valid for any argument.
rRsrcDataViewAttr& cFormatResourceRow::Cache(Int display) {
    return mCache[FormatResourceRow_ValidDisplay(display) ? display - 1 : 3];
}
const rRsrcDataViewAttr& cFormatResourceRow::Cache(Int display) const {
    return mCache[FormatResourceRow_ValidDisplay(display) ? display - 1 : 3];
}

// The first row is copied and each later row is merged into that result. Without a model or a
// document the cache keeps its constructed values.
void cFormatResourceRow::GetCache() {
    cRsrcSRpt* model = mView ? mView->RsrcSRpt() : nullptr;
    cVPlnDB* db = mView ? mView->utilDB() : nullptr;
    if (!model || !db) return;
    auto* defaults = dynamic_cast<cRsrcData*>(db->VPlnDB_Dflt_RecData(model->Rpt_FileID()));
    const cFontMap* map = model->SRpt_FontMap();
    // Fetches the four records of one data object. Only view 0 is asked for with the row's record
    // id; the others pass 0. Fonts are then translated through the report's font map, except NilI,
    // which stands for no single font and must survive the translation. Without a map the fonts
    // stay as they were read.
    auto read = [&](const cRsrcData& data, UInt record, rRsrcDataViewAttr(&out)[4]) {
        for (Long id = 0; id < 4; ++id) out[id] = data.RsrcData_View_Attr(model, id, id == 0 ? record : 0);
        if (!map) return;
        for (Int font = kRowTitle; font <= kBarsData; ++font) {
            rTInfo* t = FormatResourceRow_FontField<rRsrcDataViewAttr, rTInfo>(out, font);
            if (t && t->font != NilI) t->font = map->FontMap_FontNum(t->font);
        }
    };
    const cVLT* table = mView->SRE_SelTbl();
    bool first = true;
    // Selection lines count from 1 to mNumLines inclusive; a null table simply means nothing is
    // selected.
    for (Long i = 1; table && i <= table->mNumLines; ++i) {
        const Long line = SelTable_Line(table, i).line;
        const cRsrcData* data = mView->RsrcSRE_RsrcData(line);
        // A row without data of its own takes part in the merge with the document's default
        // values.
        if (!data) data = defaults;
        if (!data) continue;
        rRsrcDataViewAttr row[4];
        read(*data, mView->SRE_RecDisTbl_RecID(line), row);
        const Long label = data->RsrcData_BarTitleFlag() ? 1 : 0;
        // The first row has to be copied rather than compared, or the cache's constructed values
        // would be merged in as if they were a row.
        if (first) {
            for (int k = 0; k < 4; ++k) mCache[k] = row[k];
            mBarLabelState = label;
            first = false;
            continue;
        }
        // Each result replaces the cached record, so differences accumulate from row to row. The
        // flags differ by view, the two graphs sharing one set.
        mCache[0] = cRsrcDataView::RsrcDataView_Compare(&mCache[0], &row[0], false, false, true);
        mCache[1] = cRsrcDataView::RsrcDataView_Compare(&mCache[1], &row[1], true, true, false);
        mCache[2] = cRsrcDataView::RsrcDataView_Compare(&mCache[2], &row[2], true, true, false);
        mCache[3] = cRsrcDataView::RsrcDataView_Compare(&mCache[3], &row[3], false, true, false);
        // Once mixed, it stays mixed, because label is only ever 0 or 1: rows with 1, 1, 0, 1 give
        // 1, 1, -1, -1.
        if (label != mBarLabelState) mBarLabelState = -1;
    }
    // With no row selected the dialog edits the document's default record: start from what it
    // holds, so that the default button writes only what the user changed.
    if (first && defaults) {
        read(*defaults, 0, mCache);
        mBarLabelState = defaults->RsrcData_BarTitleFlag() ? 1 : 0;
    }
}

// Shared by SetCache and SetDefault, so a new attribute has to be written only here to reach both.
// Each record is applied as a whole first, and its text styles follow through separate calls.
void cFormatResourceRow::ApplyCache(cRsrcData* data, Long line) {
    if (!data) return;
    constexpr Int m = kFormatResourceRow_StyleReplace;
    data->RsrcData_View_Apply(0, &mCache[0]);
    data->RsrcData_View_Set_Text_TInfo(mView, line, 0, mCache[0].mTitleStyle, 0, m);
    // The two graphs are the only views with a scale style; its setter takes no style mode.
    for (Long id = 1; id <= 2; ++id) {
        const rRsrcDataViewAttr& a = mCache[id];
        data->RsrcData_View_Apply(id, &a);
        data->RsrcData_View_Set_Data_TInfo(mView, line, 0, a.mDataStyle, id, m);
        data->RsrcData_View_Set_Text_TInfo(mView, line, 0, a.mTitleStyle, id, m);
        data->RsrcData_View_Set_Scale_TInfo(mView, line, 0, a.mScale.mScaleStyle, id);
    }
    data->RsrcData_View_Apply(3, &mCache[3]);
    data->RsrcData_View_Set_Data_TInfo(mView, line, 0, mCache[3].mDataStyle, 3, m);
    data->RsrcData_View_Set_Text_TInfo(mView, line, 0, mCache[3].mTitleStyle, 3, m);
    // The mixed state -1 must not reach the flag, where -1 != 0 would switch the title on for
    // every row.
    if (mBarLabelState != -1) data->RsrcData_Set_BarTitleFlag(mBarLabelState != 0);
}

// Works row by row on a clone of the stored object: load the record into the buffer, change the
// copy, put it back, enter the buffer.
void cFormatResourceRow::SetCache() {
    cRsrcSRpt* model = mView ? mView->RsrcSRpt() : nullptr;
    if (!model) return;
    const UInt file = model->Rpt_FileID();
    const UInt field = model->VPlnSRpt_RecData_FldID();
    auto buffer = ZOV::RetainPointer<cSRptLRBf>::Adopt(model->SRpt_Build_LRBf(file));
    Long lowest = MaxL;
    const cVLT* table = mView->SRE_SelTbl();
    if (buffer && field != NilUI) {
        buffer->setVDateFlag(false);
        for (Long i = 1; table && i <= table->mNumLines; ++i) {
            const Long line = SelTable_Line(table, i).line;
            const UInt record = model->SRpt_RecDisTbl_RecID(line);
            // Lines that map to no record have nothing to load and are passed over.
            if (record == 0 || record == NilUI) continue;
            model->SRpt_Load_LRBf(buffer.get(), line, record);
            cObj* copy = buffer->cloneObj(file, field);
            auto* data = dynamic_cast<cRsrcData*>(copy);
            if (!data) {
                // A clone of another type never reaches the buffer, so it has to be disposed of
                // here.
                DISP_Obj(copy);
                continue;
            }
            ApplyCache(data, line);
            // The buffer takes the copy over.
            buffer->setObj(file, field, data);
            // Must follow setObj, so that the record is entered with the changed object in it.
            buffer->enter();
            lowest = std::min(lowest, line);
        }
    }
    // The views are invalidated once, after all rows are entered, and also when the loop wrote
    // nothing.
    model->SRpt_VDate_SREs_For_TopDisLNum(lowest);
    model->RsrcSRpt_VDate_RsrcDataLine(false);
    mView->SRE_VDate_Menus_For_Sel();
}

// Changes the default record in place, unlike SetCache, which edits a clone. The document is then
// marked modified explicitly, as no buffer is entered here.
void cFormatResourceRow::SetDefault() {
    cRsrcSRpt* model = mView ? mView->RsrcSRpt() : nullptr;
    cVPlnDB* db = mView ? mView->utilDB() : nullptr;
    auto* defaults =
        model && db ? dynamic_cast<cRsrcData*>(db->VPlnDB_Dflt_RecData(model->Rpt_FileID())) : nullptr;
    if (!defaults) return;
    ApplyCache(defaults, NilL);
    defaults->RsrcData_View_VDate_DfltHth(model);
    db->DB_Flag_Mod(true, nullptr);
    model->RsrcSRpt_VDate_RsrcDataLine(true);
    // The dirty mark has to go before the new setup pass, which reads it to disable the default
    // button.
    ClearDirty();
    ValidateHelperParent();
}

std::wstring cFormatResourceRow::GetAllocationString() const {
    cVPlnDB* db = mView ? mView->utilDB() : nullptr;
    const Long units = db ? db->getWorkUnits() : 0;
    Long entry = 0;
    // Units go in pairs to one string: 5 and 6 both read entry 9. Any other value, including the 0
    // used without a document, leaves entry 0, and the result is a single space.
    switch (units) {
    case 1:
    case 2:
        entry = 6;
        break;
    case 3:
    case 4:
        entry = 5;
        break;
    case 5:
    case 6:
        entry = 9;
        break;
    case 7:
    case 8:
        entry = 7;
        break;
    case 9:
    case 10:
        entry = 8;
        break;
    case 11:
    case 12:
        entry = 10;
        break;
    default:
        break;
    }
    std::wstring text;
    if (entry != 0) {
        cStr name(kAllocationStrings, entry, cStr::kXMLStrings);
        name.Str_Get(text);
    }
    return text + L" ";
}

// The common tail of the setters. Controls that depend on another field, such as a colour that is
// disabled for option 1, are brought up to date by this pass and not by the setter itself.
void cFormatResourceRow::Changed() {
    SetDirty();
    ValidateHelperParent();
}

// Kept beside the four records because it is a flag of the row's data object and not of any one
// view.
void cFormatResourceRow::SetBarLabelState(Long state) {
    mBarLabelState = state;
    Changed();
}

// As in the setters below, an invalid selector stores nothing, though the dialog is still marked
// dirty and set up again.
void cFormatResourceRow::SetPageBreak(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mPageBreak = v;
    Changed();
}
void cFormatResourceRow::SetShowScale(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mScale.mShowScale = v;
    Changed();
}
void cFormatResourceRow::SetBackgroundOption(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBackgroundOption = v;
    Changed();
}
void cFormatResourceRow::SetBackgroundColor(Int d, const cZOVColor& c) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBackgroundColor = c;
    Changed();
}
void cFormatResourceRow::SetBackgroundPattern(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBackgroundPattern = v;
    Changed();
}
void cFormatResourceRow::SetBottomLineOption(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBottomLineOption = v;
    Changed();
}
void cFormatResourceRow::SetBottomLineColor(Int d, const cZOVColor& c) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBottomLineColor = c;
    Changed();
}
void cFormatResourceRow::SetBottomLinePattern(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBottomLinePattern = v;
    Changed();
}
void cFormatResourceRow::SetBottomLineSize(Int d, Int v) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mBottomLineSize = v;
    Changed();
}
void cFormatResourceRow::SetExpanded(Int d, Int h) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mExpandedHeight = h;
    Changed();
}
void cFormatResourceRow::SetCollapsed(Int d, Int h) {
    if (FormatResourceRow_ValidDisplay(d)) Cache(d).mCompactedHeight = h;
    Changed();
}

// Points into mCache, so writing through it changes the cache directly; null for a selector
// outside the nine.
rTInfo* cFormatResourceRow::FontField(Int font) {
    return FormatResourceRow_FontField<rRsrcDataViewAttr, rTInfo>(mCache, font);
}

// Replaces the whole text attribute, not single fields; a caller changing one property starts from
// GetTInfo to keep the rest.
void cFormatResourceRow::SetTInfo(Int font, const rTInfo& info) {
    if (rTInfo* t = FontField(font)) *t = info;
    Changed();
}

rTInfo cFormatResourceRow::GetTInfo(Int font) const {
    const rTInfo* t = FormatResourceRow_FontField<const rRsrcDataViewAttr, const rTInfo>(mCache, font);
    return t ? *t : Default_TInfo();
}

// The graph selector is itself the cache index, 1 for percentage and 2 for hours, one less than
// the matching display selector. Anything else gives null, which the setters take as nothing to
// store.
rGraphAttr* cFormatResourceRow::Band(Int graph, Int section) {
    if (graph < 1 || graph > 2) return nullptr;
    rRsrcDataViewAttr& a = mCache[graph];
    switch (section) {
    case kUnder100:
        return &a.mUnder100;
    case kOver100:
        return &a.mOver100;
    case kNonWorking:
        return &a.mNonWork;
    case kVacation:
        return &a.mVacation;
    default:
        return nullptr;
    }
}

// The const_cast only lets the const getter share Band's lookup; Band takes addresses and modifies
// nothing.
const rGraphAttr& cFormatResourceRow::GraphBand(Int graph, Int section) const {
    const rGraphAttr* band = const_cast<cFormatResourceRow*>(this)->Band(graph, section);
    return band ? *band : mCache[1].mUnder100;
}

void cFormatResourceRow::SetGraphColor(Int g, Int s, const cZOVColor& c) {
    if (rGraphAttr* b = Band(g, s)) b->mColor = c;
    Changed();
}
void cFormatResourceRow::SetGraphPattern(Int g, Int s, Int v) {
    if (rGraphAttr* b = Band(g, s)) b->mPattern = v;
    Changed();
}
void cFormatResourceRow::SetGraphOutline(Int g, Int s, Int v) {
    if (rGraphAttr* b = Band(g, s)) b->mOutline = v;
    Changed();
}
void cFormatResourceRow::SetGraphOutColor(Int g, Int s, const cZOVColor& c) {
    if (rGraphAttr* b = Band(g, s)) b->mOutColor = c;
    Changed();
}
void cFormatResourceRow::SetGraphOutPattern(Int g, Int s, Int v) {
    if (rGraphAttr* b = Band(g, s)) b->mOutPattern = v;
    Changed();
}
void cFormatResourceRow::SetGraphOutWidth(Int g, Int s, Int v) {
    if (rGraphAttr* b = Band(g, s)) b->mOutWidth = v;
    Changed();
}
// The 100 line belongs to the graph and not to a section, so the record is indexed directly. The
// range test keeps records 0 and 3 out of reach.
void cFormatResourceRow::Set100LineWidth(Int g, Int v) {
    if (g >= 1 && g <= 2) mCache[g].m100LineWidth = v;
    Changed();
}
void cFormatResourceRow::Set100LineColor(Int g, const cZOVColor& c) {
    if (g >= 1 && g <= 2) mCache[g].m100LineColor = c;
    Changed();
}

cZOVColor cFormatResourceRow::GetBackgroundColor(Int d) const { return Cache(d).mBackgroundColor; }
cZOVColor cFormatResourceRow::GetBottomLineColor(Int d) const { return Cache(d).mBottomLineColor; }
cZOVColor cFormatResourceRow::GetGraphColor(Int g, Int s) const { return GraphBand(g, s).mColor; }
cZOVColor cFormatResourceRow::GetGraphOutColor(Int g, Int s) const { return GraphBand(g, s).mOutColor; }

// The hairline is tested before the division, which would turn 25 into 0. Other widths lose their
// fraction: 300 shows as 3 and 150 as 1. Callers deal with NilI first.
Long cFormatResourceRow::LineSizeShown(Int stored) {
    if (stored == cLineSizePopUp::kHairline25) return cLineSizePopUp::kHairline25;
    return Long(stored / 100);
}

// Both hairline choices store 25. Otherwise 2 becomes 200, and 327 is the last width accepted,
// since 32700 still fits below 32767 while 328 would give 32800.
Int cFormatResourceRow::LineSizeStored(Long chosen) {
    if (chosen == cLineSizePopUp::kHairline || chosen == cLineSizePopUp::kHairline25) return 25;
    if (chosen < 1 || chosen > 327) return NilI;
    return Int(chosen * 100);
}

void cFormatResourceRow::ShowLineSize(cLineSizePopUp& popup, Int stored) {
    if (stored == NilI) {
        popup.SetLineSize(NilI);
        if (cPopUpMenu* part = popup.GetPopUpPart()) part->SetControlValue(0);
        // Leaves before LineSizeShown, which would divide the mixed marker as if it were a width.
        return;
    }
    popup.SetLineSize(LineSizeShown(stored));
}

void cFormatResourceRow::ShowTriState(cCheckBox& box, Int value) {
    if (value == 1)
        box.SetControlValue(2);
    else if (value == 0)
        box.SetControlValue(8);
    else if (value == -1)
        box.SetControlValue(4);
}

// Reads 2 as on and 8 as off; every other value, including the 4 that ShowTriState sets, comes
// back as mixed.
Int cFormatResourceRow::TriStateOf(const cCheckBox& box) {
    const Long v = box.GetControlValue();
    return v == 2 ? 1 : v == 8 ? 0 : -1;
}

// Adds the current tab's number to the layout: 6202 on the second tab, plain 6200 until the tab
// control is known.
Long cFormatResourceRow::GetHelpIndex() {
    return kLayout + (mTabControl ? mTabControl->GetControlValue() : 0);
}

// Binds each control the first time it is offered. Since a bound control is not taken again, the
// opening tab is chosen once and later passes do not pull the user back to it.
bool cFormatResourceRow::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kTabControl && !mTabControl) {
        mTabControl = dynamic_cast<cTab*>(pane);
        if (mTabControl && mFirstTab >= 1 && mFirstTab <= 3) mTabControl->SetControlValue(mFirstTab);
        return true;
    }
    if (id == kDefaultButton && !mDefaultButton) {
        mDefaultButton = dynamic_cast<cPushButton*>(pane);
        if (mDefaultButton) mDefaultButton->Show();
        return true;
    }
    return false;
}

bool cFormatResourceRow::HandleTabSetup(cTab* tab, ULong id) {
    return id == kTabControl && tab == mTabControl;
}

// The button can be used only while there are unsaved changes. Changed and SetDefault both end in
// a setup pass that comes through here.
bool cFormatResourceRow::HandlePushButtonSetup(cPushButton* button, ULong id) {
    if (!button || id != kDefaultButton) return false;
    if (mHelperParent && dynamic_cast<cDialogWindow*>(mHelperParent)) {
        if (IsDirty())
            button->Enable();
        else
            button->Disable();
    }
    return true;
}

bool cFormatResourceRow::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || id != kDefaultButton) return false;
    SetDefault();
    return true;
}

// Writes the cache whether or not the dialog is dirty.
bool cFormatResourceRow::HandleApplyButtonClick() {
    SetCache();
    return true;
}
