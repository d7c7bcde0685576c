// The text styles of the resource view's selection: the font menu and the format bar show
// and change the row's own text, the titles and data texts of its data lines and the data text
// of the assignment-bars line; with nothing selected a change restyles every resource name.
#include "core/table/cVLT.h"
#include "database/field/rEInfo.h"
#include "document/cVPlnDB.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/vplan/cRsrcSRpt.h"
#include "views/resource/cRsrcSRE.h"
#include "views/resource/row/cRsrcData.h"
#include "views/schedule/editor/SelTable.h"

namespace {

constexpr Int kRsrcSREStyles_Rows = 5, kRsrcSREStyles_Cells = 6, kRsrcSREStyles_EditedCell = 7,
              kRsrcSREStyles_Items = 8, kRsrcSREStyles_AllocCell = 15;
constexpr UInt kRsrcSREStyles_ResourcesFile = 7, kRsrcSREStyles_NameFld = 2;
// The column record whose cell look the resource names take when they have none of their own.
constexpr Long kRsrcSREStyles_DefaultColumn = 1;

// A cell locator splits its column number, with the low 16 bits in a and the rest in b: a = 3 and
// b = 1 give 3 + 65536 = 65539.
Long RsrcSREStyles_Column(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }

}  // namespace

// Styles the n-th selected entry, counted from 1, and tells whether anything changed. The
// selection type decides what the locator's a and b mean and which text of the row is restyled; a
// missing row counts as no change.
bool cRsrcSRE::RsrcSRE_Set_Entry_TInfo(Long n, const rTInfo& attrs, Int mask) {
    cRsrcSRpt* report = RsrcSRpt();
    const rSelTL l = SelTable_Line(SRE_SelTbl(), n);
    const Int type = SRE_Sel_Type();
    cRsrcData* row = RsrcSRE_RsrcData(l.line);
    switch (type) {
    case kRsrcSREStyles_Rows:
        return row && row->RsrcData_View_Set_Text_TInfo(this, l.line, Long(l.a), attrs, 0, mask);
    case kRsrcSREStyles_Cells:
    case kRsrcSREStyles_EditedCell: {
        Long index = 0;
        // The resource name is the row's own text, so the row stores its style. Cells of other
        // columns go through the shared entry styling below.
        if (report && report->SRpt_ColType(RsrcSREStyles_Column(l), &index) == 1 &&
            RsrcSRE_Is_Name_Column(index))
            return row && row->RsrcData_View_Set_Text_TInfo(this, l.line, Long(l.a), attrs, 0, mask);
        return VPlnSRE_Set_TInfo(n, attrs, mask);
    }
    case kRsrcSREStyles_AllocCell: {
        if (!row || !report) return false;
        // The cell has no style of its own: it takes the data text style of the whole
        // assignment-bars line, so the change reaches the row's other cells too.
        const Long dataLine = report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
        const bool changed = row->RsrcData_View_Set_Data_TInfo(this, l.line, dataLine, attrs, NilL, mask);
        // An open editor holds its own style and would keep showing the old one. The style is read
        // back after the change, since attrs with its mask may cover only part of it.
        if (cTE* te = utilTE()) {
            rTInfo style = row->RsrcData_View_Get_Data_TInfo(this, dataLine);
            rEInfo metrics;
            row->RsrcData_View_TInfo_Data(asyncTextLayoutManager(), cRsrcData::kAssignmentBars, &style,
                                          &metrics);
            te->TE_Reset_TEInfo(style, metrics, true, true);
        }
        return changed;
    }
    case kSel_DataTitles:
        // Titles go through the row's text style and summaries through its data style, each for
        // the data line held in the locator.
        return row &&
               row->RsrcData_View_Set_Text_TInfo(this, l.line, RsrcSRE_SelTL_DataLine(l), attrs, NilL, mask);
    case kSel_DataSummaries:
        return row &&
               row->RsrcData_View_Set_Data_TInfo(this, l.line, RsrcSRE_SelTL_DataLine(l), attrs, NilL, mask);
    default:
        return VPlnSRE_Set_TInfo(n, attrs, mask);
    }
}

void cRsrcSRE::SRE_Set_TInfo(const rTInfo& attrs, Int mask) {
    cRsrcSRpt* report = RsrcSRpt();
    if (!UApp_FontMgr() || !report || !mDB) return;
    const cVLT* table = SRE_SelTbl();
    // With nothing selected the change goes to the default column's cell style, and the name field
    // is redrawn wherever it shows.
    if (SRE_Sel_Type() == 0 || !table || table->mNumLines == 0) {
        if (rColTL* column = report->SRpt_ColDisTbl_ColPtr(kRsrcSREStyles_DefaultColumn))
            cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &column->mCellTInfo, report->SRpt_FontMap(), mask);
        SRE_Inval_FileID_FldID(NilL, NilL, kRsrcSREStyles_ResourcesFile, kRsrcSREStyles_NameFld, NilL);
        return;
    }
    bool changed = false;
    // The call stands to the left of the "or" on purpose: with the operands swapped, the first
    // changed entry would stop the remaining ones from being styled.
    for (Long n = 1; n <= table->mNumLines; ++n) changed = RsrcSRE_Set_Entry_TInfo(n, attrs, mask) || changed;
    // If no entry changed, the document is not flagged as modified and the views are not updated.
    if (!changed) return;
    report->SRpt_VDate_All_SREs(1, 0);
    mDB->DB_Flag_Mod(true, nullptr);
    invalidateSelections();
}

void cRsrcSRE::VPlnSRE_VDate_FontMgr_Settings() {
    cFontMgr* fontMgr = UApp_FontMgr();
    if (!fontMgr) return;
    // The settings are cleared before the checks, so without a selection the font menu and format
    // bar have no style left over from the previous one.
    fontMgr->FontMgr_Clear_TInfo();
    cRsrcSRpt* report = RsrcSRpt();
    const cVLT* table = SRE_SelTbl();
    if (!report || SRE_Sel_Type() == 0 || !table || table->mNumLines == 0) return;
    const cFontMap* map = fontMap();
    // The number of the bars line is the same for every entry, so it is looked up once ahead of
    // the loop.
    const Long barsLine = report->RsrcSRpt_RsrcDataLNum_From_ID(cRsrcData::kAssignmentBars);
    // Every selected entry hands its style to the font manager, not just the last one. An entry
    // whose row data is missing adds nothing.
    for (Long n = 1; n <= table->mNumLines; ++n) {
        const rSelTL l = SelTable_Line(table, n);
        switch (SRE_Sel_Type()) {
        case kRsrcSREStyles_AllocCell:
            // Reads the same data style of the bars line that RsrcSRE_Set_Entry_TInfo() changes
            // for this selection type, so what is shown matches what a change affects.
            if (cRsrcData* row = RsrcSRE_RsrcData(l.line))
                fontMgr->FontMgr_Set_TInfo(row->RsrcData_View_Get_Data_TInfo(this, barsLine), map);
            break;
        case kSel_DataSummaries:
            if (cRsrcData* row = RsrcSRE_RsrcData(l.line))
                fontMgr->FontMgr_Set_TInfo(row->RsrcData_View_Get_Data_TInfo(this, RsrcSRE_SelTL_DataLine(l)),
                                           map);
            break;
        case kSel_DataTitles:
            if (cRsrcData* row = RsrcSRE_RsrcData(l.line))
                fontMgr->FontMgr_Set_TInfo(row->RsrcData_View_Get_Text_TInfo(this, RsrcSRE_SelTL_DataLine(l)),
                                           map);
            break;
        default:
            VPlnSRE_VDate_FontMgr(n);
            break;
        }
    }
    // Selected items additionally report the report's general column style, once and after the
    // loop.
    if (SRE_Sel_Type() == kRsrcSREStyles_Items)
        fontMgr->FontMgr_Set_TInfo(report->SRpt_Column_TInfo(0, 0, 0), map);
}

bool cRsrcSRE::fontCommandsShouldBeEnabled() const {
    // Titles and summaries of data lines are selection types that this view styles itself, so they
    // are answered here; the base class decides for the others.
    if (SRE_Sel_Type() == kSel_DataTitles || SRE_Sel_Type() == kSel_DataSummaries) return true;
    return cVPlnSRE::fontCommandsShouldBeEnabled();
}
