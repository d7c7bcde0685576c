/*
 * Sets up a report in two steps and releases what it owns. The constructor makes the tables and
 * defaults; initializeReportAfterConstruction then makes the summaries and header/footer through
 * virtual functions, which could not reach a derived class's overrides from the constructor. The
 * remaining methods are plain defaults that derived view models replace.
 */
#include "viewmodel/report/cSRpt.h"

#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

cSRpt::cSRpt()
    : mColTbl(new cDynVLT(Int(sizeof(rColTL)))), mColDisTbl(new cDynVLT(2)), mRecDisTbl(new cDynVLT(2)),
      mFontMap(new cFontMap) {
    // Both pointers share one table until a separate master table is built, so a change through
    // either shows in both.
    mMstrRecDisTbl = mRecDisTbl;
    mStartMom = rMoment(cDateTime::DateTime_Cur_Moment().day - 31, 0);
    mStartDayOfWeek = cDateTime::mStartDayOfWeek;
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k) PageOptions[k] = SRpt_Dflt_PrintPreviewPageOptions(k);
    SRpt_Init_DateLines();
    SRpt_Init_AlignGrid();
}

cSRpt::~cSRpt() {
    DISP_Obj(mPrintObj);
    DISP_Obj(mTopScales);
    DISP_Obj(mBotScales);
    // While the pointers are equal, only the next line releases the table; releasing it here too
    // would free it twice.
    if (mMstrRecDisTbl != mRecDisTbl) DISP_Obj(mMstrRecDisTbl);
    DISP_Obj(mRecDisTbl);
    // Must run before mColTbl goes, because the headings and styles are reached through its
    // records.
    SRpt_Disp_ColTbl_Lines();
    DISP_Obj(mColTbl);
    DISP_Obj(mColDisTbl);
    DISP_Obj(mTimePerSum);
    DISP_Obj(mHeadFoot);
    // Frees the list alone; the editors in it are not owned.
    delete mSRETbl;
    DISP_Obj(mColSum);
    DISP_Obj(mFontMap);
}

void cSRpt::initializeReportAfterConstruction() {
    // Releasing the old objects first keeps a repeated call from leaking them.
    DISP_Obj(mTimePerSum);
    DISP_Obj(mColSum);
    DISP_Obj(mHeadFoot);
    mTimePerSum = SRpt_New_TimePerSum();
    mColSum = SRpt_New_ColSum();
    mHeadFoot = SRpt_New_HeaderFooter();
    // Bound at once, as after reading: a summary without its report has no columns to follow.
    if (mTimePerSum) mTimePerSum->TimePerSum_Set_SRpt(this);
    if (mColSum) mColSum->ColSum_Set_SRpt(this);
    SRpt_VDate();
}

cTimePeriodSummary* cSRpt::SRpt_New_TimePerSum() { return new cTimePeriodSummary; }
cTimePeriodSummary* cSRpt::SRpt_Init_New_TimePerSum() { return nullptr; }
cColumnSummary* cSRpt::SRpt_New_ColSum() { return new cColumnSummary; }

cColumnSummary* cSRpt::SRpt_Init_New_ColSum() {
    cColumnSummary* sum = SRpt_New_ColSum();
    if (sum) sum->ColSum_Set_SRpt(this);
    return sum;
}

void cSRpt::SRpt_Center_Line_Text(ZOV::TextLayoutManager&, Long, UInt, Int* top, Int* height) {
    if (top) *top = 0;
    if (height) *height = 0;
}

Long cSRpt::SRpt_Num_Lines(Long, UInt) { return 0; }

void cSRpt::SRpt_Flag_Mod() {
    if (cDB* db = Rpt_DB()) db->DB_Flag_Mod(true, nullptr);
}
