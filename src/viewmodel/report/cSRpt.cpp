#include "viewmodel/report/cSRpt.h"

#include "core/date/cDateTime.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/report/rColTL.h"

cSRpt::cSRpt()
    : mColTbl(new cDynVLT(Int(sizeof(rColTL)))), mColDisTbl(new cDynVLT(2)), mRecDisTbl(new cDynVLT(2)),
      mFontMap(new cFontMap) {
    mMstrRecDisTbl = mRecDisTbl;
    mStartMom = rMoment(cDateTime::DateTime_Cur_Moment().day - 31, 0);
    mStartDayOfWeek = cDateTime::mStartDayOfWeek;
    SRpt_Init_DateLines();
    SRpt_Init_AlignGrid();
}

cSRpt::~cSRpt() {
    if (mMstrRecDisTbl != mRecDisTbl) DISP_Obj(mMstrRecDisTbl);
    DISP_Obj(mRecDisTbl);
    DISP_Obj(mColDisTbl);
    SRpt_Disp_ColTbl_Lines();
    DISP_Obj(mColTbl);
    delete mSRETbl;
    DISP_Obj(mFontMap);
    DISP_Obj(mTopScales);
    DISP_Obj(mBotScales);
}

void cSRpt::SRpt_Flag_Mod() {
    if (cDB* db = Rpt_DB()) db->DB_Flag_Mod(true, nullptr);
}
