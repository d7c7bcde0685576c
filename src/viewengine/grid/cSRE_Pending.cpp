// Temporary bodies of the editor's layout validation, drawing and pagination.
#include "core/table/cVLT.h"
#include "viewengine/grid/cSRE.h"
#include "viewmodel/report/cSRpt.h"

// Takes the record table, the line and column counts and the heading height from the report into
// the editor's own members, then redraws on request; without a report the previous values stay.
void cSRE::SRE_VDate(bool redraw, bool) {
    if (mSRpt) {
        mRecDisTbl = mSRpt->SRpt_RecDisTbl();
        // Without a record table the count is kNumFillerLines alone.
        mNumLines = (mRecDisTbl ? mRecDisTbl->mNumLines : 0) + kNumFillerLines;
        mNumColumns = mSRpt->SRpt_NumDisColumns();
        mTotHthLines = mSRpt->SRpt_TotHthLines();
    }
    if (redraw) invalidate();
}
void cSRE::SRE_VDate_Whole() {}
void cSRE::SRE_VDate_Selection() {}
void cSRE::SRE_VDate_Sched_GrayNonWrkTbl() {}
void cSRE::SRE_Alert_Invalid_PrintPreviewPageOptions() {}
void cSRE::SRE_Draw(ZOV::DrawingContext&) const {}
void cSRE::SRE_Clear_DropInsertionLocation() {}
void cSRE::SRE_Draw_DropInsertionLocation(Point) {}
void cSRE::SRE_Build_PgBreaks() {}
Int cSRE::pageCount() const { return 0; }
