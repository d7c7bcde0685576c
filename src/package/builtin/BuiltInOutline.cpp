/*
 * Fills three parts of the schedule view model: the bar style of outline levels 1 to 6, the text
 * style of the activity name at levels 1 to 12, and the rows of the time period summary. The three
 * builders share no state and can run in any order; each fetches the view model from report 1 and
 * returns without effect if it is not there. The values come from the constant tables at the top,
 * which the loops walk by level or by row.
 */
#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "core/stream/rTInfo.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"
#include "viewmodel/outline/cColOLPrpMgr.h"
#include "viewmodel/outline/cOutLnLvPrp.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/text/TInfoUtils.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kSummaryLabels = 669;

struct rRGBBuiltInOutline {
    UInt r, g, b;
};

// Indexed by level - 1; the loop in VPlnDB_Build_OutLnLvPrpMgr runs to 6 and must change together
// with the size of this table.
const rRGBBuiltInOutline kLevelBackgrounds[6] = {
    {218, 218, 218}, {207, 207, 255}, {191, 235, 255}, {255, 196, 196}, {171, 214, 214}, {235, 237, 255},
};

// Size and style of the activity name by outline level 1 to 12.
struct rLevelText {
    Int size;
    Char style;
};
constexpr Char kItalic = 2;
const rLevelText kNameLevels[12] = {
    {12, 0}, {11, 0}, {11, kItalic}, {10, 0}, {10, kItalic}, {9, 0},
    {9, 0},  {9, 0},  {9, 0},        {9, 0},  {11, 0},       {11, 0},
};

// The summary rows in the order added: label item, time unit (3 week, 4 month), bars field,
// calculation, colour.
struct rGraphRow {
    Int label, unit;
    UInt field;
    Int calculation;
    rRGBBuiltInOutline color;
};
// Rows come in pairs, month before week, that share field, calculation and colour. Each row is
// added behind those already present, so the order here is the order of display, while the label
// items count down from 8 to 1.
const rGraphRow kGraphRows[8] = {
    {8, 4, 46, 7, {2, 107, 72}},    {7, 3, 46, 7, {2, 107, 72}},    {6, 4, 45, 2, {71, 173, 110}},
    {5, 3, 45, 2, {71, 173, 110}},  {4, 4, 23, 2, {109, 176, 255}}, {3, 3, 23, 2, {109, 176, 255}},
    {2, 4, 46, 2, {129, 146, 181}}, {1, 3, 46, 2, {129, 146, 181}},
};

cVPlnSRpt* ScheduleViewModel(cVPlnDB& db) { return dynamic_cast<cVPlnSRpt*>(db.DB_Rpt(1)); }

cZOVColor Color(const rRGBBuiltInOutline& c) { return cZOVColor(c.r, c.g, c.b, false); }

}  // namespace

void VPlnDB_Build_OutLnLvPrpMgr(cVPlnDB& db) {
    cVPlnSRpt* viewModel = ScheduleViewModel(db);
    cOutLnLvPrpMgr* levels = viewModel ? viewModel->VPlnSRpt_OutLnLvPrpMgr() : nullptr;
    if (!levels) return;
    for (Long level = 1; level <= 6; ++level) {
        // A level that already has a style keeps it, so calling this on a document with its own
        // styles fills only the gaps.
        if (levels->Get_OutLnLvPrp(level)) continue;
        auto* style = new cOutLnLvPrp;
        style->RecData_Set_BackColor(Color(kLevelBackgrounds[level - 1]));
        style->RecData_Set_BackPattern(1);
        style->RecData_Set_BotLineColor(cZOVColor(128, 128, 128, false));
        style->RecData_Set_BotLineWidth(25);
        style->RecData_Set_ValueC(0);
        style->RecData_Set_BackMode(4);
        style->RecData_Set_LineMode(1);
        levels->Put_OutLnLvPrp(level, style);
    }
}

void VPlnDB_Build_AName_ColOLPrpMgr(cVPlnDB& db) {
    cVPlnSRpt* viewModel = ScheduleViewModel(db);
    if (!viewModel) return;
    cColOLPrpMgr* table = viewModel->SRpt_ColOLPrpMgr(kActivitiesFile, 2);
    // The column keeps its own table; installing the same one again releases a reference.
    if (table)
        table->retain();
    else
        table = new cColOLPrpMgr;
    for (Long level = 1; level <= 12; ++level) {
        // Every level starts from a fresh default, so nothing carries over from the level before;
        // only size and style differ. Level 2 is size 11 plain, level 3 the same size in italic.
        rTInfo text = Default_TInfo();
        text.size = kNameLevels[level - 1].size;
        text.style = kNameLevels[level - 1].style;
        table->Add_ColOLPrp(level, text);
    }
    table->ColOLPrpMgr_Set_Use(true);
    UInt column = 0;
    viewModel->SRpt_FileID_FldID_ColID(kActivitiesFile, 2, &column);
    viewModel->SRpt_ColID_Replace_ColOLPrpMgr(column, table);
}

void VPlnDB_Build_SummaryGraphs(cVPlnDB& db, bool clear) {
    cVPlnSRpt* viewModel = ScheduleViewModel(db);
    cTimePeriodSummary* summary = viewModel ? viewModel->SRpt_TimePerSum() : nullptr;
    if (!summary) return;
    // Without clear, the eight rows are added behind the existing ones, so a second call adds them
    // a second time.
    if (clear) {
        summary->TimePerSum_Clear_All();
        // Clearing keeps the display order, which would name rows that are gone.
        summary->TimePerSum_Clear_DisIDs();
    }
    for (const rGraphRow& g : kGraphRows) {
        // The pointer owns this row and releases it at the end of each pass. The summary is given
        // a duplicate, so the row here can be set up freely and dropped.
        auto row =
            ZOV::RetainPointer<cTimePerSumRow>::Adopt(summary->TimePerSum_Build_Dflt_TimePerSumRow(g.unit));
        if (!row) continue;
        row->TimePerSumRow_Enter_Label_Str(0, cStr(kSummaryLabels, g.label, cStr::kXMLStrings));
        // A row without a first sum is still added, with its label only.
        if (cTimePerSumSum* sum = row->TimePerSumRow_Sum(1)) {
            sum->TimePerSumSum_Set_FileID_FldID(kBarsFile, g.field);
            sum->mKind = g.calculation;
            sum->mDateKind = 2;
            sum->mBarStyle = 0;
            sum->mLineWidth = 50;
            // Writes all seven flags, on for 0, 1 and 3 and off for the others, so that no flag of
            // the default format survives.
            for (Int f = 0; f < 7; ++f) sum->mNumFormat.flags[f] = f == 0 || f == 1 || f == 3;
            sum->mNumFormat.decimals = 0;
            sum->mDisplay = 3;
            sum->mFillColor = Color(g.color);
            sum->mOutlineColor = Color(g.color);
            sum->mPattern = 145;
        }
        // Shown after the rows there are.
        summary->TimePerSum_Add_Row(0, MaxL, row->TimePerSumRow_Duplicate());
        summary->TimePerSum_Regenerate(nullptr, nullptr);
        summary->TimePerSum_Inval();
    }
}
