// The report's object stream: its fields after the cRpt part, the older class versions, and
// the binding to the database after reading.
#include <cstring>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/db/cDB.h"
#include "database/field/cFld.h"
#include "viewmodel/fonts/cFontMap.h"
#include "viewmodel/print/cHeadFoot.h"
#include "viewmodel/print/cPrintObj.h"
#include "viewmodel/report/cSRpt.h"
#include "viewmodel/report/rColTL.h"
#include "viewmodel/scale/cScale.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"

namespace {

constexpr Int kTimesPageOptionsType = 6;
constexpr Int kRecordIdSize = 2;

// A failure the stream did not record itself is recorded as a bad value, so that the caller
// always learns of it.
Int StreamFail(cRWBf* s, Int err) {
    if (err == 0) err = RWBf_Err_BadCount;
    if (s->RWBf_Last_Err() == 0) s->RWBf_Set_Last_Err(err);
    return err;
}

// An object record that could not be read: the stream's own error when it has one.
Int FailedObj(cRWBf* s) { return StreamFail(s, s->RWBf_Last_Err()); }

Int ApndMomentMinuteFirst(cRWBf* s, const rMoment& m) {
    Int err = s->RWBf_Apnd_Int(m.minute);
    if (err == 0) err = s->RWBf_Apnd_Long(m.day);
    return err;
}

Int GetMomentMinuteFirst(cRWBf* s, rMoment& m) {
    Int err = s->RWBf_Get_Int(m.minute);
    if (err == 0) err = s->RWBf_Get_Long(m.day);
    return err;
}

Int ApndPresentObj(cRWBf* s, cObj* obj) {
    Int err = s->RWBf_Apnd_DataRef(obj);
    if (err == 0 && obj) err = obj->Obj_ApndTo_RWBf(s);
    return err;
}

// An object record read into made (released on failure); null with 0 for a record of null.
Int GetObjInto(cRWBf* s, cObj* made, cObj** out) {
    *out = nullptr;
    if (!made) return StreamFail(s, RWBf_Err_BadClass);
    cObj* obj = s->RWBf_Get_Obj(made);
    if (!obj) return FailedObj(s);
    *out = obj;
    return 0;
}

bool IsScale(const cObj* obj) { return dynamic_cast<const cScale*>(obj) != nullptr; }

// A scale table record; null with the error on failure.
cIOT* GetScaleTable(cRWBf* s, Int& err) {
    auto* table = new cIOT;
    table->IOT_Set_Accept(IsScale);
    cObj* read = nullptr;
    err = GetObjInto(s, table, &read);
    // One scale per timeline unit, entries 0 to 6.
    if (read && table->mNumLines > cSRpt::kNumUnits) {
        W_Bug("cSRpt::Obj_GetFrom_RWBf - scale table of too many units", table->mNumLines);
        DISP_Obj(table);
        err = StreamFail(s, RWBf_Err_BadCount);
        return nullptr;
    }
    return static_cast<cIOT*>(read);
}

// A table of 16-bit ids (record or column ids) in the stored form of cVLT; null with the error
// when it cannot be read or holds lines of another size.
cDynVLT* GetIdTable(cRWBf* s, Int& err) {
    cObj* read = nullptr;
    err = GetObjInto(s, new cDynVLT(kRecordIdSize), &read);
    auto* table = static_cast<cDynVLT*>(read);
    if (!table) return nullptr;
    if (table->mNumLines == 0) {
        table->mSizeLine = kRecordIdSize;
    } else if (table->mSizeLine != kRecordIdSize) {
        W_Bug("cSRpt::Obj_GetFrom_RWBf - id table of another line size", table->mSizeLine);
        DISP_Obj(table);
        err = StreamFail(s, RWBf_Err_BadCount);
        return nullptr;
    }
    table->VLT_Swap_LineData(s, "i");
    return table;
}

}  // namespace

// Report record after the cRpt part, writer's byte order, in this order:
//   Int    class version (8)
//   Rect   stored rectangle 1, Rect stored rectangle 2, Int x 4 stored pairs
//   Long   presence of the print settings, then their object record (cPrintObj)
//   Int    current print-preview kind, the same value six times
//          three page-options records, kinds 0, 1, 2 (SRpt_PageOptions_ApndTo_RWBf)
//   Int    grid-line style, colour, Int grid-line width; Bool x 4 grid-line switches
//          thirteen date lines and the shown switch (SRpt_DateLines_AppndTo_RWBf)
//   Int minute then Long day of the start, the finish and the low moment
//   Long   timeline columns
//   Int    timeline position, locked left, locked right, unit, grid-line step, week mode,
//          week start day
//   Bool   weeks start on the application's day (from version 7)
//          alignment grid (SRpt_AlignGrid_AppndTo_RWBf)
//          top scales, bottom scales: object records of a cIOT of cScale
//   Int    timeline column width of units 0 to 6
//   Int    first and last working weekday, working days per week, low-day offset, day start
//          minute, day end minute, work hours per day, low-hour offset, non-working pattern
//          colour of shaded non-working time
//   Bool   per unit 1 to 6: columns skip non-working time, non-working time shaded
//   Long   total height of the lines
//   Bool   top headings shown, bottom headings shown, bottom mirrors top, heading flag
//   Int    top heading height, bottom heading height, heading value
//          line table: object record of a cVLT of 16-bit record ids
//   Long   total height of the master lines, Nil without a separate master table
//          master line table, only when that height is not Nil
//          column-table block (SRpt_ColTbl_ApndTo_RWBf)
//          column display table: object record of a cVLT of 16-bit column ids
//   Int    view value, Bool edit notes, Bool view flag
//   Long   presence, time-period summary record; Long presence, column summary record
//   Int    view value
//   Long   presence, header/footer record
//          font map record
// Version 8 only:
//          colour, Long, colour, Long, EnumType view settings
//          resource-usage graph (ResourceUsageGraphData::write)
//   Bool   restore the period, Moment saved start, Moment saved finish, Bool view flag
Int cSRpt::Obj_ApndTo_RWBf(cRWBf* s) {
    Int err = cRpt::Obj_ApndTo_RWBf(s);
    if (err) return err;
    mVersion = kClassVersion;
    const auto b = [](bool v) { return Bool(v ? 1 : 0); };
    if ((err = s->RWBf_Apnd_Int(mVersion))) return err;
    if ((err = s->RWBf_Apnd_Rect(mStoredRect1))) return err;
    if ((err = s->RWBf_Apnd_Rect(mStoredRect2))) return err;
    for (Int i = 0; i < kNumStoredPairs; ++i)
        if ((err = s->RWBf_Apnd_Int(mStoredPairs[i]))) return err;
    if ((err = ApndPresentObj(s, mPrintObj))) return err;
    for (Int i = 0; i < kTimesPageOptionsType; ++i)
        if ((err = s->RWBf_Apnd_Int(PageOptionsType))) return err;
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k)
        if ((err = SRpt_PageOptions_ApndTo_RWBf(s, PageOptions[k]))) return err;
    if ((err = s->RWBf_Apnd_Int(mGridline.style))) return err;
    if ((err = s->RWBf_Apnd_Color(mGridline.color))) return err;
    if ((err = s->RWBf_Apnd_Int(mGridline.width))) return err;
    for (Int i = 0; i < kNumGridlineFlags; ++i)
        if ((err = s->RWBf_Apnd_Bool(b(mGridlineFlags[i])))) return err;
    if ((err = SRpt_DateLines_AppndTo_RWBf(s))) return err;
    if ((err = ApndMomentMinuteFirst(s, mStartMom))) return err;
    if ((err = ApndMomentMinuteFirst(s, mFinishMom))) return err;
    if ((err = ApndMomentMinuteFirst(s, mLowMom))) return err;
    if ((err = s->RWBf_Apnd_Long(mNumSchedCols))) return err;
    for (Int v :
         {mSchedColPos, mNumLLckCols, mNumRLckCols, mSchedUnits, mGridlineEvery, mWeekMode, mStartDayOfWeek})
        if ((err = s->RWBf_Apnd_Int(v))) return err;
    if ((err = s->RWBf_Apnd_Bool(b(mUseAppStartDay)))) return err;
    if ((err = SRpt_AlignGrid_AppndTo_RWBf(s))) return err;
    for (cIOT* scales : {mTopScales, mBotScales}) {
        // A report whose scales were never built still writes two empty tables.
        cIOT empty;
        if ((err = (scales ? scales : &empty)->Obj_ApndTo_RWBf(s))) return err;
    }
    for (Int u = 0; u < kNumUnits; ++u)
        if ((err = s->RWBf_Apnd_Int(mSchedColWth[u]))) return err;
    for (Int v : {mWrkDayFirst, mWrkDayLast, mWrkDaysPerWeek, mLowDayOffset, mWrkDayStart, mWrkDayEnd,
                  mWrkHoursPerDay, mLowHourOffset, mNonWrkPattern})
        if ((err = s->RWBf_Apnd_Int(v))) return err;
    if ((err = s->RWBf_Apnd_Color(mNonWrkColor))) return err;
    for (Int u = 1; u < kNumUnits; ++u) {
        if ((err = s->RWBf_Apnd_Bool(b(mWrkTimeOnly[u])))) return err;
        if ((err = s->RWBf_Apnd_Bool(b(mShadeNonWrk[u])))) return err;
    }
    if ((err = s->RWBf_Apnd_Long(mTotHthLines))) return err;
    for (bool v : {mShowTopHdgs, mShowBotHdgs, mBotMirrorsTop, mHdgFlagD})
        if ((err = s->RWBf_Apnd_Bool(b(v)))) return err;
    for (Int v : {mHthTopHdgs, mHthBotHdgs, mHdgValueC})
        if ((err = s->RWBf_Apnd_Int(v))) return err;
    if ((err = SRpt_Apnd_LineTbls(s))) return err;
    if ((err = SRpt_ColTbl_ApndTo_RWBf(s))) return err;
    if ((err = mColDisTbl->Obj_ApndTo_RWBf(s))) return err;
    if ((err = s->RWBf_Apnd_Int(mViewValueD))) return err;
    if ((err = s->RWBf_Apnd_Bool(b(mEditNotesFlag)))) return err;
    if ((err = s->RWBf_Apnd_Bool(b(mViewFlagE)))) return err;
    if ((err = SRpt_Apnd_OwnedObjs(s))) return err;
    if ((err = s->RWBf_Apnd_Color(mViewColorA))) return err;
    if ((err = s->RWBf_Apnd_Long(mViewValueG))) return err;
    if ((err = s->RWBf_Apnd_Color(mViewColorB))) return err;
    if ((err = s->RWBf_Apnd_Long(mViewValueH))) return err;
    if ((err = s->RWBf_Apnd_EnumType(mViewEnumI))) return err;
    if ((err = mRsrcUsageGraph.write(s))) return err;
    if ((err = s->RWBf_Apnd_Bool(b(mRestorePeriod)))) return err;
    if ((err = s->RWBf_Apnd_Moment(mSavedStartMom))) return err;
    if ((err = s->RWBf_Apnd_Moment(mSavedFinishMom))) return err;
    return s->RWBf_Apnd_Bool(b(mViewFlagJ));
}

Int cSRpt::SRpt_Apnd_LineTbls(cRWBf* s) {
    Int err = mRecDisTbl->Obj_ApndTo_RWBf(s);
    if (err) return err;
    const bool separate = mMstrRecDisTbl && mMstrRecDisTbl != mRecDisTbl;
    const Long masterHeight = separate ? mMstrTotHthLines : NilL;
    if ((err = s->RWBf_Apnd_Long(masterHeight))) return err;
    // The reader expects the master table exactly when the height is not Nil.
    if (masterHeight != NilL) err = mMstrRecDisTbl->Obj_ApndTo_RWBf(s);
    return err;
}

Int cSRpt::SRpt_Apnd_OwnedObjs(cRWBf* s) {
    Int err = ApndPresentObj(s, mTimePerSum);
    if (err == 0) err = ApndPresentObj(s, mColSum);
    if (err == 0) err = s->RWBf_Apnd_Int(mViewValueF);
    if (err == 0) err = ApndPresentObj(s, mHeadFoot);
    if (err == 0) err = mFontMap->Obj_ApndTo_RWBf(s);
    return err;
}

cPrintObj* cSRpt::SRpt_New_PrintObj() { return new cPrintObj; }

Int cSRpt::Obj_GetFrom_RWBf(cRWBf* s) {
    Int err = cRpt::Obj_GetFrom_RWBf(s);
    if (err) return err;
    Int version = 0;
    if ((err = s->RWBf_Get_Int(version))) return err;
    // Versions before 1 do not exist, and a later one holds fields this reader cannot know.
    if (version < 1 || version > kClassVersion) {
        W_Bug("cSRpt::Obj_GetFrom_RWBf - unknown report version", version);
        return StreamFail(s, RWBf_Err_BadCount);
    }
    mVersion = version;
    if ((err = s->RWBf_Get_Rect(mStoredRect1))) return err;
    if ((err = s->RWBf_Get_Rect(mStoredRect2))) return err;
    if (version <= 7) mStoredRect1 = mStoredRect2 = Rect{0, 0, 0, 0};
    for (Int i = 0; i < kNumStoredPairs; ++i)
        if ((err = s->RWBf_Get_Int(mStoredPairs[i]))) return err;

    Long present = 0;
    if ((err = s->RWBf_Get_DataRef(present))) return err;
    DISP_Obj(mPrintObj);
    mPrintObj = nullptr;
    if (present) {
        cObj* read = nullptr;
        if ((err = GetObjInto(s, SRpt_New_PrintObj(), &read))) return err;
        mPrintObj = static_cast<cPrintObj*>(read);
    }
    for (Int i = 0; i < kTimesPageOptionsType; ++i)
        if ((err = s->RWBf_Get_Int(PageOptionsType))) return err;
    for (Int k = 0; k < kNumPrintPreviewKinds; ++k)
        if ((err = SRpt_PageOptions_GetFrom_RWBf(s, PageOptions[k], version))) return err;
    if ((err = s->RWBf_Get_Int(mGridline.style))) return err;
    if ((err = s->RWBf_Get_Color(mGridline.color))) return err;
    if ((err = s->RWBf_Get_Int(mGridline.width))) return err;
    for (Int i = 0; i < kNumGridlineFlags; ++i)
        if ((err = s->RWBf_Get_Bool(mGridlineFlags[i]))) return err;
    if ((err = SRpt_DateLines_GetFrom_RWBf(s, version))) return err;
    if ((err = GetMomentMinuteFirst(s, mStartMom))) return err;
    if ((err = GetMomentMinuteFirst(s, mFinishMom))) return err;
    if ((err = GetMomentMinuteFirst(s, mLowMom))) return err;
    if ((err = s->RWBf_Get_Long(mNumSchedCols))) return err;
    for (Int* v : {&mSchedColPos, &mNumLLckCols, &mNumRLckCols, &mSchedUnits, &mGridlineEvery, &mWeekMode,
                   &mStartDayOfWeek})
        if ((err = s->RWBf_Get_Int(*v))) return err;
    // Column counts: none can be negative, and the timeline's is Nil while a finish is set.
    if (mNumLLckCols < 0 || mNumRLckCols < 0 || (mNumSchedCols < 0 && mNumSchedCols != NilL)) {
        W_Bug("cSRpt::Obj_GetFrom_RWBf - bad column counts", mNumLLckCols, mNumRLckCols, mNumSchedCols);
        return StreamFail(s, RWBf_Err_BadCount);
    }
    if (version >= 7) {
        if ((err = s->RWBf_Get_Bool(mUseAppStartDay))) return err;
    } else {
        mUseAppStartDay = false;
    }
    if ((err = SRpt_AlignGrid_GetFrom_RWBf(s))) return err;
    for (cIOT** scales : {&mTopScales, &mBotScales}) {
        cIOT* table = GetScaleTable(s, err);
        if (!table) return err;
        DISP_Obj(*scales);
        *scales = table;
    }
    for (Int u = 0; u < kNumUnits; ++u)
        if ((err = s->RWBf_Get_Int(mSchedColWth[u]))) return err;
    for (Int* v : {&mWrkDayFirst, &mWrkDayLast, &mWrkDaysPerWeek, &mLowDayOffset, &mWrkDayStart, &mWrkDayEnd,
                   &mWrkHoursPerDay, &mLowHourOffset, &mNonWrkPattern})
        if ((err = s->RWBf_Get_Int(*v))) return err;
    if ((err = s->RWBf_Get_Color(mNonWrkColor))) return err;
    for (Int u = 1; u < kNumUnits; ++u) {
        if ((err = s->RWBf_Get_Bool(mWrkTimeOnly[u]))) return err;
        if ((err = s->RWBf_Get_Bool(mShadeNonWrk[u]))) return err;
    }
    if ((err = s->RWBf_Get_Long(mTotHthLines))) return err;
    for (bool* v : {&mShowTopHdgs, &mShowBotHdgs, &mBotMirrorsTop, &mHdgFlagD})
        if ((err = s->RWBf_Get_Bool(*v))) return err;
    for (Int* v : {&mHthTopHdgs, &mHthBotHdgs, &mHdgValueC})
        if ((err = s->RWBf_Get_Int(*v))) return err;
    if ((err = SRpt_Get_LineTbls(s))) return err;
    if ((err = SRpt_ColTbl_GetFrom_RWBf(s))) return err;
    if (cDynVLT* table = GetIdTable(s, err)) {
        DISP_Obj(mColDisTbl);
        mColDisTbl = table;
    } else {
        return err;
    }
    if ((err = s->RWBf_Get_Int(mViewValueD))) return err;
    if ((err = s->RWBf_Get_Bool(mEditNotesFlag))) return err;
    if ((err = s->RWBf_Get_Bool(mViewFlagE))) return err;
    if ((err = SRpt_Get_OwnedObjs(s))) return err;

    if (version >= 8) {
        if ((err = s->RWBf_Get_Color(mViewColorA))) return err;
        if ((err = s->RWBf_Get_Long(mViewValueG))) return err;
        if ((err = s->RWBf_Get_Color(mViewColorB))) return err;
        if ((err = s->RWBf_Get_Long(mViewValueH))) return err;
        // Enumerations are stored as 16-bit values.
        if ((err = s->RWBf_Get_Int(mViewEnumI))) return err;
        if ((err = mRsrcUsageGraph.read(s))) return err;
        if ((err = s->RWBf_Get_Bool(mRestorePeriod))) return err;
        if ((err = s->RWBf_Get_Moment(mSavedStartMom))) return err;
        if ((err = s->RWBf_Get_Moment(mSavedFinishMom))) return err;
        if ((err = s->RWBf_Get_Bool(mViewFlagJ))) return err;
    } else {
        mViewEnumI = 1;
    }
    if (version >= 7) SRpt_VDate_UseApplicationStartDayOfWeek();
    SRpt_VDate_Read_Domain();
    return 0;
}

Int cSRpt::SRpt_Get_LineTbls(cRWBf* s) {
    Int err = 0;
    cDynVLT* shown = GetIdTable(s, err);
    if (!shown) return err;
    Long masterHeight = NilL;
    cDynVLT* master = nullptr;
    if ((err = s->RWBf_Get_Long(masterHeight)) == 0 && masterHeight != NilL) master = GetIdTable(s, err);
    if (err) {
        DISP_Obj(shown);
        return err;
    }
    if (mMstrRecDisTbl != mRecDisTbl) DISP_Obj(mMstrRecDisTbl);
    DISP_Obj(mRecDisTbl);
    mRecDisTbl = shown;
    mMstrRecDisTbl = master ? master : shown;
    mMstrTotHthLines = master ? masterHeight : NilL;
    SRpt_Inval_LineTops();
    return 0;
}

Int cSRpt::SRpt_Get_OwnedObjs(cRWBf* s) {
    Long present = 0;
    Int err = s->RWBf_Get_DataRef(present);
    if (err) return err;
    DISP_Obj(mTimePerSum);
    mTimePerSum = nullptr;
    if (present) {
        cObj* read = nullptr;
        if ((err = GetObjInto(s, SRpt_New_TimePerSum(), &read))) return err;
        mTimePerSum = static_cast<cTimePeriodSummary*>(read);
        mTimePerSum->TimePerSum_Set_SRpt(this);
    }
    if ((err = s->RWBf_Get_DataRef(present))) return err;
    DISP_Obj(mColSum);
    mColSum = nullptr;
    if (present) {
        cObj* read = nullptr;
        if ((err = GetObjInto(s, SRpt_New_ColSum(), &read))) return err;
        mColSum = static_cast<cColumnSummary*>(read);
        mColSum->ColSum_Set_SRpt(this);
    }
    if ((err = s->RWBf_Get_Int(mViewValueF))) return err;
    if ((err = s->RWBf_Get_DataRef(present))) return err;
    DISP_Obj(mHeadFoot);
    mHeadFoot = nullptr;
    if (present) {
        cObj* read = nullptr;
        if ((err = GetObjInto(s, SRpt_New_HeaderFooter(), &read))) return err;
        mHeadFoot = static_cast<cHeadFoot*>(read);
        mHeadFoot->HeadFoot_Set_Owner(this);
    }
    // Read into the map the report already has: a reference of our own keeps it alive when the
    // stream's reader gives up on it.
    RETAIN_Obj(mFontMap);
    if (!s->RWBf_Get_Obj(mFontMap)) return FailedObj(s);
    DISP_Obj(mFontMap);
    return 0;
}

void cSRpt::SRpt_VDate_Read_Domain() {
    SRpt_VDate_Units_Domain();
    if (PageOptionsType < 0 || PageOptionsType >= kNumPrintPreviewKinds) {
        W_Bug("cSRpt - unknown print-preview kind read as standard pages", PageOptionsType);
        PageOptionsType = 0;
    }
}

void cSRpt::Rpt_Set_DB(cRWBf* stream, cDB* db) {
    cRpt::Rpt_Set_DB(stream, db);
    if (!stream || !db) return;
    for (Long i = 1; i <= mColTbl->mNumLines; ++i) {
        auto* c = reinterpret_cast<rColTL*>(mColTbl->L_Ptr(i));
        cFld* f = c->mFileID && c->mFldID ? db->DB_Fld(c->mFileID, c->mFldID) : nullptr;
        if (!f) continue;
        char fmt[64] = {};
        f->Fld_Disp_SwapStr(fmt);
        if (!fmt[0]) continue;
        // Converted in a larger buffer: a template never reaches past it, whatever its span.
        char work[64] = {};
        std::memcpy(work, c->mFldDisp.bytes, sizeof c->mFldDisp.bytes);
        stream->Swap_Type(work, fmt);
        std::memcpy(c->mFldDisp.bytes, work, sizeof c->mFldDisp.bytes);
    }
}
