// The text attributes of one selection entry of the schedule-family editor: the column headings,
// the time-scale lines, rows, cells and column summaries, shown in the font menu and changed by
// it. Items, item text and time-period summaries are the views' own.
#include <cstring>

#include "core/geom/Geometry.h"
#include "core/stream/rTInfo.h"
#include "core/table/cVLT.h"
#include "document/cVPlnDB.h"
#include "document/field/cAColTInfo.h"
#include "graphics/text/ATSUITextLayoutManager.h"
#include "viewengine/font/cFontMgr.h"
#include "viewengine/text/cTE.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/scale/rScaleLine.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/text/rCellEInfo.h"
#include "viewmodel/vplan/cVPlnSRpt.h"
#include "views/schedule/editor/SelTable.h"
#include "views/schedule/editor/cVPlnSRE.h"

namespace {

// The alignment grid that follows the rows' text (its lines sit on the text's centre lines).
constexpr Int kVPlnSRETextStyles_TextCentreGrid = 3;

Long VPlnSRETextStyles_Column(const rSelTL& l) { return Long(ULong(l.a) | (ULong(l.b) << 16)); }

// The line of the current top (3) or bottom (4) scale; null when the scale or the line is missing.
rScaleLine* VPlnSRETextStyles_ScaleLine(cSRpt& report, Int type, Long line) {
    cScale* scale = type == 3 ? report.SRpt_Cur_Top_Scale() : report.SRpt_Cur_Bot_Scale();
    if (!scale || line < 1 || line > scale->Scale_NumLines()) return nullptr;
    return scale->Scale_LinePtr(line);
}

rTInfo VPlnSRETextStyles_EmptyTInfo() {
    rTInfo empty;
    std::memcpy(static_cast<void*>(&empty), cAColTInfo::AColTInfo_Empty_TInfo(), sizeof empty);
    return empty;
}

}  // namespace

void cVPlnSRE::VPlnSRE_VDate_FontMgr(Long n) {
    cFontMgr* fontMgr = UApp_FontMgr();
    cVPlnSRpt* report = VPlnSRpt();
    if (!fontMgr || !report) return;
    const cFontMap* map = report->SRpt_FontMap();
    const rSelTL l = SelTable_Line(mSelTbl, n);
    const Long column = VPlnSRETextStyles_Column(l);
    Long r = 0;
    switch (mSelType) {
    case 1:
    case 2:
        if (report->SRpt_ColType(column, &r) == 1)
            fontMgr->FontMgr_Set_TInfo(report->SRpt_ColDis_Hdg_TInfo(r), map);
        return;
    case 3:
    case 4:
        if (const rScaleLine* line = VPlnSRETextStyles_ScaleLine(*report, mSelType, l.line))
            fontMgr->FontMgr_Set_TInfo(line->mTInfo, map);
        return;
    case 5: {
        const UInt rec = SRE_RecDisTbl_RecID(l.line);
        const Long line = SRE_SRpt_DisLNum(l.line);
        for (Long c = 1; c <= report->SRpt_NumRptColumns(); ++c)
            fontMgr->FontMgr_Set_TInfo(report->SRpt_Column_TInfo(c, rec == NilUI ? UInt(0) : rec, line), map);
        return;
    }
    case 6:
    case 7: {
        if (column == 0 && mSelType == 6)
            r = report->SRpt_Main_DisColNum();
        else if (report->SRpt_ColType(column, &r) != 1)
            return;
        const UInt rec = SRE_RecDisTbl_RecID(l.line);
        fontMgr->FontMgr_Set_TInfo(
            report->SRpt_Column_TInfo(r, rec == NilUI ? UInt(0) : rec, SRE_SRpt_DisLNum(l.line)), map);
        return;
    }
    case 13:
        if (cColumnSummary* sum = report->SRpt_ColSum(); sum && report->SRpt_ColType(column, &r) == 1)
            fontMgr->FontMgr_Set_TInfo(sum->ColSum_Get_TInfo(report->SRpt_ColDisTbl_ColID(r)), map);
        return;
    default:
        fontMgr->FontMgr_Set_TInfo(report->SRpt_Column_TInfo(0, 0, 0), map);
        return;
    }
}

bool cVPlnSRE::VPlnSRE_Set_TInfo(Long n, const rTInfo& attrs, Int mask) {
    cFontMgr* fontMgr = UApp_FontMgr();
    cVPlnSRpt* report = VPlnSRpt();
    if (!fontMgr || !report) return false;
    cFontMap* map = report->SRpt_FontMap();
    const rSelTL l = SelTable_Line(mSelTbl, n);
    const Long column = VPlnSRETextStyles_Column(l);
    Long r = 0;
    switch (mSelType) {
    case 1:
    case 2: {
        rColTL* col = report->SRpt_ColType(column, &r) == 1 ? report->SRpt_ColDisTbl_ColPtr(r) : nullptr;
        return col && cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &col->mHdgTInfo, map, mask);
    }
    case 3:
    case 4: {
        rScaleLine* line = VPlnSRETextStyles_ScaleLine(*report, mSelType, l.line);
        return line && cFontMgr::FontMgr_Compare_and_Set_TInfo(attrs, &line->mTInfo, map, mask);
    }
    case 5: {
        const Long count = report->SRpt_NumRptColumns();
        for (Long c = 1; c <= count; ++c)
            VPlnSRE_Set_Cell_TInfo(rSRECell{l.line, report->SRpt_ActCRptCNum_ColNum(c)}, attrs, mask);
        return count >= 1;
    }
    case 6:
        VPlnSRE_Set_Cell_TInfo(rSRECell{l.line, column}, attrs, mask);
        return true;
    case 7: {
        VPlnSRE_Set_Cell_TInfo(rSRECell{l.line, column}, attrs, mask);
        cTE* editor = utilTE();
        if (editor && report->SRpt_ColType(column, &r) == 1) {
            const UInt rec = SRE_RecDisTbl_RecID(l.line);
            const rTInfo look =
                report->SRpt_Column_TInfo(r, rec == NilUI ? UInt(0) : rec, SRE_SRpt_DisLNum(l.line));
            const rCellEInfo metrics =
                report->SRpt_EInfo(asyncTextLayoutManager(), look, report->SRpt_ColDis_Fld(r));
            editor->TE_Reset_TEInfo(look, metrics, true, false);
            SRE_VDate_Cell_TERects();
        }
        SRE_Redraw_Cell(7, l.line, column, SRE_EditTextLine(), true);
        return true;
    }
    case 13: {
        cColumnSummary* sum = report->SRpt_ColSum();
        if (!sum || report->SRpt_ColType(column, &r) != 1) return false;
        return sum->ColSum_Set_TInfo(report->SRpt_ColDisTbl_ColID(r), attrs, fontMgr, mask);
    }
    default:
        return false;
    }
}

void cVPlnSRE::VPlnSRE_Set_Cell_TInfo(const rSRECell& cell, const rTInfo& attrs, Int mask) {
    cVPlnSRpt* report = VPlnSRpt();
    cVPlnDB* db = utilDB();
    if (!report || !db) return;
    const Long line = SRE_SRpt_DisLNum(cell.line);
    const UInt rec = SRE_RecDisTbl_RecID(cell.line);
    if (line < 1 || rec == 0 || rec == NilUI) return;
    Long r = 0;
    if (cell.column == 0)
        r = report->SRpt_Main_DisColNum();
    else if (report->SRpt_ColType(cell.column, &r) != 1)
        return;
    const UInt colId = report->SRpt_ColDisTbl_ColID(r);
    if (r < 1 || colId == 0) return;
    cFontMap* map = report->SRpt_FontMap();

    // What the cell shows without the record's own attributes: the comparison that tells an
    // override from a copy of the column's look.
    rTInfo own;
    const bool hasOwn = report->VPlnSRpt_Column_TIPtr(r, colId, rec, &own);
    rTInfo base = hasOwn ? own : report->SRpt_Column_TInfo(r, rec, line);
    rTInfo column = base;
    if (hasOwn) {
        rTInfo styled;
        const Long level = Long(db->VPlnDB_Activity_Level(rec));
        column = report->SRpt_TInfo_ColOLPrpMgr(colId, level, styled)
                     ? styled
                     : report->cSRpt::SRpt_Column_TInfo(r, rec, line);
    }

    // The change names a font by its number; the stored look holds the map's id for it.
    rTInfo change = attrs;
    Int fontNum = 0;
    if (change.font != NilI) {
        fontNum = change.font;
        // A full map has no id to give (NilI): the cell keeps its font.
        change.font = map ? map->FontMap_New_TFont_ID(change.font) : change.font;
    }
    if (change.font == NilI) fontNum = map ? map->FontMap_FontNum(base.font) : base.font;
    if (!cFontMgr::FontMgr_Compare_and_Set_TInfo(change, &base, nullptr, mask)) return;

    if (base == column) {
        // Back to the column's look: the record's own entry goes, and its font's use with it.
        if (hasOwn)
            report->VPlnSRpt_Delete_Record_RptColumn_TInfo(rec, colId, VPlnSRETextStyles_EmptyTInfo());
    } else {
        // The stored entry counts one use of its font, whether it came with the change or stays
        // from the entry it replaces (whose use the store gives back).
        if (map) map->FontMap_Inc_ID(base.font, fontNum);
        report->VPlnSRpt_Delete_Record_RptColumn_TInfo(rec, colId, base);
    }

    if (report->SRpt_ShowAlignGrid() && report->SRpt_AlignGridKind() == kVPlnSRETextStyles_TextCentreGrid) {
        Rect area{0, 0, 0, 0};
        SECT_RECT(SRE_ContRect(), SRE_SchedRect(kSectMain), &area);
        INSET_RECT(&area, 1, 1);
        if (!Empty_Rect(area)) invalidateRect(area);
    }
}
