/*
 * Runs the row format dialog for the selected rows of a schedule view. Show builds the window,
 * merges the rows' settings into one working record and attaches two pages that work on it. In
 * that record a Nil number or null colour means that the rows differ, while two settings without
 * such a marker have separate mixed flags. Apply writes the definite values to each selected row,
 * giving rows without a display record a copy of the default, then refreshes heights and
 * summaries. The default button writes the same values to the default record instead.
 */
#include "dialogs/format/cFormatRow.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "core/except/cZOVException.h"
#include "core/log/W_Bug.h"
#include "core/obj/RetainPointer.h"
#include "core/text/cStr.h"
#include "database/buffer/cLRBf.h"
#include "dialogs/format/ViewFormatCommon.h"
#include "dialogs/format/cFormatRowDisplayTab.h"
#include "dialogs/format/cFormatRowSummaryBarTab.h"
#include "dialogs/format/cOutLineStylesApply.h"
#include "document/cVPlnDB.h"
#include "document/commands/EditCmdView.h"
#include "document/data/cActData.h"
#include "engine/summary/SummaryBarEngine.h"
#include "ui/control/cPushButton.h"
#include "ui/control/cTab.h"
#include "ui/resource/cResourceManager.h"
#include "ui/window/cDialogWindow.h"
#include "viewengine/status/cStatMeter.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/gantt/cSchedSRE.h"

using namespace VADIZ;

namespace {

constexpr const char* kFormatRow_Source = "UI/Dialogs/uiFormatRow";
// Holds the dialog now on screen. Show saves the previous value and restores it on the way out, so
// nested dialogs unwind correctly.
cFormatRow* sFormatRow_Shown = nullptr;

// The row height in effect: the second height while the switch is set.
Int FormatRow_HeightInEffect(const cActData& d) {
    return d.ActData_Collapsed() ? d.ActData_CollapsedLineHth() : d.RecData_LineHth();
}

// Keeps a value only while the rows agree. Heights of 12, 14 and 14 give NilI at the second row,
// and the third row cannot bring a number back because NilI also differs from 14.
template <class T>
void FormatRow_Merge(T& working, const T& other, const T& mixed) {
    if (!(working == other)) working = mixed;
}

}  // namespace

cFormatRow* cFormatRow::Shown() { return sFormatRow_Shown; }

void cFormatRow::Show(cSchedSRE* view, Int tab) {
    // Without a view or its report there is nothing to format, so no window is made.
    if (!view || !view->VPlnSRpt()) return;
    cFormatRow* outer = sFormatRow_Shown;
    try {
        std::unique_ptr<cDialogWindow> window(cResourceManager::ReadDialog(kLayout, false));
        if (!window) throw cZOVException("aWindow is NULL", kFormatRow_Source, __LINE__);
        auto* d = new cFormatRow(window.get(), view);
        d->mFirstTab = tab;
        window->AttachPaneHelper(d);
        // The working record must be filled before the pages are attached and the window is
        // created, because the controls take their first values from it.
        d->SetupActData();
        d->mDisplayTab = ViewFormat_AttachPage<cFormatRowDisplayTab>(
            d, window.get(), kDisplayPage, "aDisplayView is NULL", kFormatRow_Source);
        d->mSummaryBarTab = ViewFormat_AttachPage<cFormatRowSummaryBarTab>(
            d, window.get(), kSummaryBarPage, "aSummaryBarView is NULL", kFormatRow_Source);
        window->Create();
        // Creating the window runs control setup; the dirty mark and the Apply button are reset
        // afterwards so that the dialog opens as unchanged.
        window->SetDirty(false);
        window->EnableButton(cDialogWindow::kApplyButton, false);
        sFormatRow_Shown = d;
        window->Show();
    } catch (const std::exception& e) {
        W_Bug((std::string("cFormatRow::Show - ") + e.what()).c_str());
    }
    // Reached after a normal close and after a logged exception alike, so the pointer does not
    // keep naming a dialog whose window is about to be destroyed.
    sFormatRow_Shown = outer;
}

cFormatRow::cFormatRow(cDialogWindow* window, cSchedSRE* view)
    : mWindow(window), mView(view), mModel(view ? view->VPlnSRpt() : nullptr), mWorking(new cActData(20)) {}

cFormatRow::~cFormatRow() {
    // The working record is reference counted and is let go with release, not delete.
    if (mWorking) mWorking->release();
}

void cFormatRow::Changed() {
    SetDirty();
    ValidateHelperParent();
}

void cFormatRow::SetupActData() {
    if (!mView || !mModel) return;
    const cVLT* table = mView->SRE_SelTbl();
    // True when the selection has at least as many lines as the report displays, for example 40
    // selected of 40. An empty selection is never taken as all rows, even in an empty report.
    mAllRows = table && table->mNumLines > 0 && table->mNumLines >= mModel->SRpt_RecDisTbl_NumLines();
    bool first = true;
    // Runs from the last selected line to the first, so the last line with activity data seeds the
    // working record and the others are compared with it. Lines with other data, or none, are
    // passed over. If no line qualifies, the record keeps its constructed values.
    for (Long i = table ? table->mNumLines : 0; i >= 1; --i) {
        const Long line = SelTable_Line(table, i).line;
        const auto* d = dynamic_cast<const cActData*>(mModel->VPlnSRpt_RecData(line));
        if (!d) continue;
        cActData& w = *mWorking;
        if (first) {
            w.RecData_Copy_Settings(*d);
            // These settings are copied one at a time in addition to RecData_Copy_Settings. A new
            // setting has to be added to this copy, to the merge below and to
            // ApplySettingsToActData, or it will not survive the round trip.
            w.ActData_Set_Collapsed(d->ActData_Collapsed());
            w.ActData_Set_CollapsedLineHth(d->ActData_CollapsedLineHth());
            w.ActData_Set_MasterSumOption(d->ActData_MasterSumOption());
            w.ActData_Set_PerStyleSumOption(d->ActData_PerStyleSumOption());
            w.ActData_Set_SumMileStoneOption(d->ActData_SumMileStoneOption());
            w.ActData_Set_ValueJ(d->ActData_ValueJ());
            w.ActData_Set_ValueG(d->ActData_ValueG());
            w.ActData_Set_MileStoneStyleOption(d->ActData_MileStoneStyleOption());
            w.SetSumBarStyle(d->SumBarStyle());
            w.SetSumMileStone(d->SumMileStone());
            first = false;
            continue;
        }
        // Page break and FlagF have no value that could mean mixed, so the difference is noted in
        // a member. The working record keeps the seed row's value, which must not be applied while
        // the flag is set.
        if (w.RecData_PageBreak() != d->RecData_PageBreak()) mPageBreakMixed = true;
        if (w.RecData_FlagF() != d->RecData_FlagF()) mUseOutlineStylesMixed = true;
        const cZOVColor none(true);
        // The qualified call runs the base class's setter directly, bypassing any override;
        // ApplySettingsToActData sets this height the same way.
        if (!(w.RecData_LineHth() == d->RecData_LineHth())) w.cRecData::RecData_Set_LineHth(NilI, nullptr);
        Int v = w.ActData_CollapsedLineHth();
        FormatRow_Merge(v, d->ActData_CollapsedLineHth(), Int(NilI));
        w.ActData_Set_CollapsedLineHth(v);
        cZOVColor c = w.RecData_BackColor();
        FormatRow_Merge(c, d->RecData_BackColor(), none);
        w.RecData_Set_BackColor(c);
        c = w.RecData_BotLineColor();
        FormatRow_Merge(c, d->RecData_BotLineColor(), none);
        w.RecData_Set_BotLineColor(c);
        auto merge16 = [&](Int (cActData::*get)() const, void (cActData::*set)(Int)) {
            if ((w.*get)() != (d->*get)()) (w.*set)(NilI);
        };
        auto mergeRec = [&](Int (cRecData::*get)() const, void (cRecData::*set)(Int)) {
            if ((w.*get)() != (d->*get)()) (w.*set)(NilI);
        };
        mergeRec(&cRecData::RecData_BackPattern, &cRecData::RecData_Set_BackPattern);
        mergeRec(&cRecData::RecData_ValueC, &cRecData::RecData_Set_ValueC);
        mergeRec(&cRecData::RecData_BotLineWidth, &cRecData::RecData_Set_BotLineWidth);
        mergeRec(&cRecData::RecData_BackMode, &cRecData::RecData_Set_BackMode);
        mergeRec(&cRecData::RecData_LineMode, &cRecData::RecData_Set_LineMode);
        merge16(&cActData::ActData_MasterSumOption, &cActData::ActData_Set_MasterSumOption);
        merge16(&cActData::ActData_PerStyleSumOption, &cActData::ActData_Set_PerStyleSumOption);
        merge16(&cActData::ActData_SumMileStoneOption, &cActData::ActData_Set_SumMileStoneOption);
        merge16(&cActData::ActData_ValueJ, &cActData::ActData_Set_ValueJ);
        merge16(&cActData::ActData_ValueG, &cActData::ActData_Set_ValueG);
        merge16(&cActData::ActData_MileStoneStyleOption, &cActData::ActData_Set_MileStoneStyleOption);
        if (w.SumBarStyle() != d->SumBarStyle()) w.SetSumBarStyle(NilUI);
        if (w.SumMileStone() != d->SumMileStone()) w.SetSumMileStone(NilUI);
    }
}

// Copies only definite values, so a setting on which the rows differed stays as each target has
// it. With a working height of 18 and a mixed colour, a 12-high uncollapsed row becomes 18 high
// and keeps its colour, and the heights reported are 18 new and 12 old. The collapsed state itself
// is not written, so it decides which of the two heights counts. Either height pointer may be
// null.
void cFormatRow::ApplySettingsToActData(cActData* target, Int* newHeight, Int* oldHeight) const {
    if (!target) return;
    const cActData& w = *mWorking;
    // Has to come before the fill and line settings, which are written or skipped according to the
    // target's flag after this update.
    if (!mUseOutlineStylesMixed) target->RecData_Set_FlagF(w.RecData_FlagF());
    // Must be read before either height is written, or the old and new heights would come out
    // equal.
    const Int before = FormatRow_HeightInEffect(*target);
    if (w.RecData_LineHth() != NilI) target->cRecData::RecData_Set_LineHth(w.RecData_LineHth(), nullptr);
    if (w.ActData_CollapsedLineHth() != NilI)
        target->ActData_Set_CollapsedLineHth(w.ActData_CollapsedLineHth());
    // A row on its outline-level styles keeps its own fill and line for when it leaves them.
    if (!target->RecData_FlagF()) {
        if (!w.RecData_BackColor().IsNull()) target->RecData_Set_BackColor(w.RecData_BackColor());
        if (!w.RecData_BotLineColor().IsNull()) target->RecData_Set_BotLineColor(w.RecData_BotLineColor());
        if (w.RecData_BackPattern() != NilI) target->RecData_Set_BackPattern(w.RecData_BackPattern());
        if (w.RecData_ValueC() != NilI) target->RecData_Set_ValueC(w.RecData_ValueC());
        if (w.RecData_BotLineWidth() != NilI) target->RecData_Set_BotLineWidth(w.RecData_BotLineWidth());
        if (w.RecData_BackMode() != NilI) target->RecData_Set_BackMode(w.RecData_BackMode());
        if (w.RecData_LineMode() != NilI) target->RecData_Set_LineMode(w.RecData_LineMode());
    }
    if (!mPageBreakMixed) target->RecData_Set_PageBreak(w.RecData_PageBreak());
    if (w.SumBarStyle() != NilUI) target->SetSumBarStyle(w.SumBarStyle());
    if (w.SumMileStone() != NilUI) target->SetSumMileStone(w.SumMileStone());
    if (w.ActData_MasterSumOption() != NilI) target->ActData_Set_MasterSumOption(w.ActData_MasterSumOption());
    if (w.ActData_PerStyleSumOption() != NilI)
        target->ActData_Set_PerStyleSumOption(w.ActData_PerStyleSumOption());
    if (w.ActData_SumMileStoneOption() != NilI)
        target->ActData_Set_SumMileStoneOption(w.ActData_SumMileStoneOption());
    if (w.ActData_ValueJ() != NilI) target->ActData_Set_ValueJ(w.ActData_ValueJ());
    if (w.ActData_MileStoneStyleOption() != NilI)
        target->ActData_Set_MileStoneStyleOption(w.ActData_MileStoneStyleOption());
    if (w.ActData_ValueG() != NilI) target->ActData_Set_ValueG(w.ActData_ValueG());
    if (oldHeight) *oldHeight = before;
    if (newHeight) *newHeight = FormatRow_HeightInEffect(*target);
}

// Writes the working settings into the default record of the report's file. Mixed settings leave
// the default's own values alone. The selected rows are not touched, so this can run without
// Apply; the default's heights need no adjustment of the report total, hence the null pointers.
void cFormatRow::SetAsDefault() {
    cVPlnDB* db = mView ? mView->utilDB() : nullptr;
    if (!db || !mModel) return;
    auto* defaults = dynamic_cast<cActData*>(db->VPlnDB_Dflt_RecData(mModel->Rpt_FileID()));
    if (!defaults) return;
    ApplySettingsToActData(defaults, nullptr, nullptr);
    db->DB_Flag_Mod(true, nullptr);
    mModel->SRpt_VDate_SREs_For_TopDisLNum(1);
}

void cFormatRow::Apply() {
    if (!mView || !mModel || mView->SRE_Sel_Type() != kSel_Rows) return;
    if (mStylesSwitchedOn) {
        bool applyToAll = true, setAsDefault = true;
        cOutLineStylesApply::Show(mAllRows, applyToAll, setAsDefault);
        // The default is updated before the row loop, so rows that receive a copy of it below
        // start from the new values.
        if (setAsDefault) SetAsDefault();
        // Selecting everything here, before the selection table is fetched, is what extends the
        // loop to all rows. Setting mAllRows keeps a later Apply from selecting them again.
        if (applyToAll && !mAllRows) {
            mView->SRE_SelectAll_RptCells(kSel_Rows);
            mAllRows = true;
        }
    }
    const cVLT* table = mView->SRE_SelTbl();
    if (!table || table->mNumLines < 1) return;
    const UInt file = mModel->Rpt_FileID();
    const UInt field = mModel->VPlnSRpt_RecData_FldID();
    // One buffer serves the whole loop and is reloaded for each row that needs it.
    auto buffer = ZOV::RetainPointer<cSRptLRBf>::Adopt(mModel->SRpt_Build_LRBf(file));
    if (!buffer || field == NilUI) return;
    buffer->setVDateFlag(false);
    cVPlnDB* db = mView->utilDB();
    SummaryBarEngine* summaries = db ? db->getSummaryBarEngine() : nullptr;
    std::wstring label;
    if (mWindow) mWindow->GetDialogString(label, kMeterString);
    cStr meterLabel;
    meterLabel.Str_Cpy(label);
    cStatMeter meter(&meterLabel, table->mNumLines);
    Long lowest = MaxL;
    bool written = false;
    for (Long i = 1; i <= table->mNumLines; ++i) {
        const Long line = SelTable_Line(table, i).line;
        // Updated before the record is checked, so a line skipped below still counts towards the
        // lowest line.
        lowest = std::min(lowest, line);
        const UInt record = mModel->SRpt_RecDisTbl_RecID(line);
        // Lines without a real record have nothing to store settings in.
        if (record == 0 || record == NilUI) continue;
        Int newHeight = 0, oldHeight = 0;
        // A row's own display record is written where it is stored: entering a row buffer would
        // search every record linked to the activity, once a row, for a value no calculation
        // reads. A row without one gets a copy of the default through the buffer.
        if (auto* own = dynamic_cast<cActData*>(mModel->VPlnSRpt_DB_RecData(record))) {
            ApplySettingsToActData(own, &newHeight, &oldHeight);
            written = true;
        } else {
            // The buffer has to be loaded with this row before the copy is set and entered, since
            // it still holds whichever row was handled before.
            mModel->SRpt_Load_LRBf(buffer.get(), line, record);
            cObj* copy = db ? db->VPlnDB_Clone_Dflt_RecData(file, field) : nullptr;
            auto* data = dynamic_cast<cActData*>(copy);
            if (!data) {
                // The copy was missing or not activity data. It is disposed of here because the
                // buffer has not taken it, and the loop ends; rows already handled keep their
                // settings and the recalculation below still runs.
                DISP_Obj(copy);
                break;
            }
            ApplySettingsToActData(data, &newHeight, &oldHeight);
            // The buffer takes the copy over.
            buffer->setObj(file, field, data);
            buffer->enter();
        }
        // The report's total height is corrected by the change of each row. A row going from 12 to
        // 18 is passed as (18, 12); equal heights need no correction, and a Nil height gives no
        // usable difference.
        if (newHeight != oldHeight && newHeight != NilI && oldHeight != NilI)
            mModel->SRpt_Adj_TotHthLines(newHeight, oldHeight);
        if (summaries) summaries->handleBarSummaryOptionsModified(record);
        meter.SetCurValue(i);
    }
    if (written && db) db->DB_Flag_Mod(true, nullptr);
    // Summaries are recalculated once after the loop, when all rows have their new options, rather
    // than once a row.
    mModel->calculateSummaryBars(false);
    mModel->calculateColumnSummaries();
    mModel->calculateGraphSummaries();
    mModel->SRpt_VDate_SREs_For_TopDisLNum(lowest == MaxL ? 1 : lowest);
}

// The help index follows the tab in front: the layout number plus the tab's value, or the layout
// number alone before the tab control is known.
Long cFormatRow::GetHelpIndex() { return kLayout + (mTabControl ? mTabControl->GetControlValue() : 0); }

// Catches the tab control and the default button the first time each is set up; once a pointer is
// held, later calls for that id return false.
bool cFormatRow::HandlePreSetup(cPane* pane, ULong id) {
    if (id == kTabControl && !mTabControl) {
        mTabControl = dynamic_cast<cTab*>(pane);
        // The opening tab is set here, and only 1 or 2 is accepted; any other request leaves the
        // control on its own tab.
        if (mTabControl && (mFirstTab == 1 || mFirstTab == 2)) mTabControl->SetControlValue(mFirstTab);
        return true;
    }
    if (id == kDefaultButton && !mDefaultButton) {
        mDefaultButton = dynamic_cast<cPushButton*>(pane);
        if (mDefaultButton) mDefaultButton->Show();
        return true;
    }
    return false;
}

// Claims only the control captured in HandlePreSetup, so another tab control, even under the same
// id, is not handled.
bool cFormatRow::HandleTabSetup(cTab* tab, ULong id) { return id == kTabControl && tab == mTabControl; }

bool cFormatRow::HandlePushButtonSetup(cPushButton* button, ULong id) {
    return button && id == kDefaultButton;
}

bool cFormatRow::HandlePushButtonClick(cPushButton* button, ULong id) {
    if (!button || id != kDefaultButton) return false;
    SetAsDefault();
    return true;
}

// Reports the click as handled even when Apply returned early without writing anything.
bool cFormatRow::HandleApplyButtonClick() {
    Apply();
    return true;
}
