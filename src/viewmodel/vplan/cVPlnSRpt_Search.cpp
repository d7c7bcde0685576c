// Filtering and selecting the view's lines by a filter: the search with its status-bar meter,
// the filter by the selected value and the filters applied by name.
#include <vector>

#include "core/platform/Toolbox.h"
#include "core/text/cStr.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/filter/cVPlnFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/print/IHeadFootHosts.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/status/cRstrMon.h"
#include "viewmodel/vplan/VPlnSearchScope.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Int kAlerts = 801;
constexpr Int kFilteringLabel = 49;
constexpr Long kQuickFilterNames = 659;
constexpr Long kSelectedValueFilter = 1;
// Selection kind of whole rows.
constexpr Int kSearchSelRows = 5;

VPlnSearchMeter* tActiveMeter = nullptr;

}  // namespace

VPlnSearchMeter::VPlnSearchMeter(Long maximum) : mHost(PrintMeterHost_Get()), mOuter(tActiveMeter) {
    if (mHost) mHost->PrintMeter_Begin(kAlerts, kFilteringLabel, maximum);
    tActiveMeter = this;
}

VPlnSearchMeter::~VPlnSearchMeter() {
    tActiveMeter = mOuter;
    if (mHost) mHost->PrintMeter_End();
}

void VPlnSearchMeter::Set(Long value) {
    if (mHost) mHost->PrintMeter_Set(value);
}

VPlnSearchMeter* VPlnSearchMeter::Active() { return tActiveMeter; }

VPlnSearchScope::VPlnSearchScope(ISRE* editor) : mEditor(editor) {
    if (mEditor) mEditor->VPlnSRE_ShowHide_SBars(false);
    SET_CURSOR(4);
}

VPlnSearchScope::~VPlnSearchScope() {
    if (mEditor) mEditor->VPlnSRE_ShowHide_SBars(true);
    SET_CURSOR(0);
}

void cVPlnSRpt::VPlnSRpt_Match_Records(cVPlnFilter* filter, std::vector<Long>& table, ISRE*) {
    if (!filter) return;
    // The meter of the search that asked, when one is shown, counts the lines done.
    const Long lines = Long(table.size());
    for (Long line = lines; line >= 1; --line) {
        if (filter->VPlnFilter_Record_Meets(SRpt_RecDisTbl_RecID(line))) table[size_t(line - 1)] = 0;
        if (tActiveMeter) tActiveMeter->Set(lines - line + 1);
    }
}

void cVPlnSRpt::VPlnSRpt_Search_Records(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool flag) {
    if (!filter) return;
    bool searched = false;
    {
        VPlnSearchScope scope(editor);
        searched = VPlnSRpt_Search_Lines(filter, editor, selectOnly, flag);
    }
    // Redrawn once the scroll bars are back.
    if (searched && editor) editor->invalidate();
}

bool cVPlnSRpt::VPlnSRpt_Search_Lines(cVPlnFilter* filter, ISRE* editor, bool selectOnly, bool) {
    if (!HeadFoot_End_Selection_Edit()) return false;
    HeadFoot_Undo_Selection_Edit();
    if (filter->mRestoreFirst) SRpt_Restore_Master_Info(false, false);
    const Long lines = SRpt_RecDisTbl_NumLines();
    Long first = MaxL;
    {
        VPlnSearchMeter meter(lines);
        std::vector<Long> table(static_cast<size_t>(lines));
        for (Long line = 1; line <= lines; ++line) table[size_t(line - 1)] = line;
        if (!selectOnly) SRpt_Load_Master_Info();
        filter->VPlnFilter_PreSearch_Records();
        VPlnSRpt_Match_Records(filter, table, editor);
        cVPlnDB* db = VPlnDB();
        for (Long line = lines; line >= 1; --line) {
            const bool matched = table[size_t(line - 1)] == 0;
            const bool keep = matched != filter->mInverse;
            if (selectOnly) {
                if (keep && editor) editor->SRE_Flag_Item_Sel(kSearchSelRows, line);
                continue;
            }
            if (keep) continue;
            const UInt rec = SRpt_RecDisTbl_RecID(line);
            SRpt_Remove_Record(rec, line, false, false, false);
            first = line;
            // Summary bars roll up the bars of activities; a resource line rolls up nothing.
            if (!db || Rpt_FileID() != kActivitiesFile || rec == 0) continue;
            Long count = 0;
            const rRowItemTL* items = db->getActivityItemLines(rec, count);
            for (Long i = 0; i < count; ++i)
                if (items[i].file == Int(kBarsFile)) addSummaryBarUpdate(items[i].id);
        }
        filter->VPlnFilter_PostSearch_Records(editor);
    }
    if (!selectOnly) VPlnSRpt_VDate_Outline(first, MaxL, true, true, false);
    calculateSummaryBars(false);
    calculateGraphSummaries();
    calculateColumnSummaries();
    SRpt_VDate_SREs_For_TopDisLNum(first);
    if (SRpt_Needs_Restored() && mRstrMon) mRstrMon->RstrMon_Flag_Filtered(1, &filter->VPlnFilter_Name());
    return true;
}

void cVPlnSRpt::VPlnSRpt_Search_Records(Long filterId, ISRE* editor, bool selectOnly) {
    if (mFilterTbl)
        VPlnSRpt_Search_Records(mFilterTbl->VPlnFilterTbl_Filter(filterId), editor, selectOnly, true);
}

bool cVPlnSRpt::VPlnSRpt_Apply_Search_Name(const cStr* name, ISRE* editor) {
    return name && mFilterTbl && mFilterTbl->VPlnFilterTbl_Apply_Filter_Name(*name, editor);
}

void cVPlnSRpt::VPlnSRpt_FilterOnTheFly(bool inverse, UInt file, UInt field, UInt rec, ISRE* editor) {
    cVPlnDB* db = VPlnDB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    if (!f) return;
    auto filter = ZOV::RetainPointer<cVPlnFilter>::Adopt(cVPlnFilter::VPlnFilter_Get_Dflt(this));
    if (!filter) return;
    filter->mRestoreFirst = false;
    filter->VPlnFilter_Set_Name(cStr(kQuickFilterNames, kSelectedValueFilter, cStr::kXMLStrings));
    filter->mInverse = inverse;
    filter->VPlnFilter_Set_FileID_FldID(0, file, field);
    const rValue value = f->Fld_Get_Value(rec, false);
    // The key is a copy: the value may point into the field's scratch.
    const std::vector<char> key(value.bytes(), value.bytes() + (value.empty() ? 0 : value.size));
    filter->VPlnFilter_Set_Key(1, key.empty() ? nullptr : key.data(), 0, Long(key.size()));
    VPlnSRpt_Search_Records(filter.get(), editor, false, true);
}
