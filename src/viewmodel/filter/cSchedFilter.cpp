/*
 * Decides whether an activity passes a date-range test on its bars, a column test, or a mix of
 * both, and gathers failing bars to be hidden. The code expects PreSearch before the records are
 * tested and PostSearch after them, since those two set up and clear the held range and the hide
 * list. Both tests walk the activity's bars, join the results through JoinBar and share the hide
 * list, so each takes its own additions off when the activity fails. The stored form follows the
 * base class's part, and its reader adapts older range numbers and units.
 */
#include "viewmodel/filter/cSchedFilter.h"

#include <algorithm>

#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "database/field/cFld.h"
#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "engine/IEngineDocument.h"
#include "viewmodel/editor/ISRE.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// One more bar's result: the first bar decides unless bars are combined; combined, any bar is
// decided by the first bar met and all bars by the first that fails.
void JoinBar(bool met, bool combine, bool anyBar, bool& result, bool& decided) {
    // Once decided, further bars change nothing, so callers may go on just to fill the hide list.
    // Take bars that met, failed, met and a result that starts true: under all bars the second
    // settles it as false, under any bar the first settles it as true.
    if (decided) return;
    if (!combine) {
        result = met;
        decided = true;
    } else if (anyBar) {
        result = result || met;
        decided = met;
    } else {
        result = result && met;
        decided = !met;
    }
}

// Minute 0 opens the day and minute 1440 closes it, so a finish bound can cover the whole day
// without moving on to the next one.
rMoment Today(Int minute) { return rMoment(cDateTime::DateTime_Cur_Moment().day, minute); }

bool IsTestedBar(const cVPlnDB* db, const rRowItemTL& item) {
    // The file is checked first because item.id is a bar's id only on rows of the bars file.
    return item.file == Int(kBarsFile) && !db->VPlnDB_Bar_Hidden(item.id) && !db->isSummaryBar(item.id);
}

// The bound's formula is not written here: the four formulas come together at the end of the range
// part. GetBound has to read the same two values in the same order.
Int ApndBound(cRWBf* stream, const rRangeBound& b) {
    Int err = stream->RWBf_Apnd_Int(b.kind);
    if (!err) err = stream->RWBf_Apnd_Moment(b.moment);
    return err;
}

Int GetBound(cRWBf* stream, rRangeBound& b) {
    Int err = stream->RWBf_Get_Int(b.kind);
    if (!err) err = stream->RWBf_Get_Moment(b.moment);
    return err;
}

Int ApndExtend(cRWBf* stream, const rRangeExtend& e) {
    Int err = stream->RWBf_Apnd_Int(e.kind);
    if (!err) err = stream->RWBf_Apnd_Long(e.count);
    if (!err) err = stream->RWBf_Apnd_Int(e.unit);
    return err;
}

Int GetExtend(cRWBf* stream, rRangeExtend& e) {
    Int err = stream->RWBf_Get_Int(e.kind);
    if (!err) err = stream->RWBf_Get_Long(e.count);
    if (!err) err = stream->RWBf_Get_Int(e.unit);
    return err;
}

}  // namespace

cSchedFilter::cSchedFilter(cVPlnSRpt* viewModel) : cVPlnFilter(viewModel) {
    // Together the two moments span the whole of the current day, taken once at construction.
    mStartBound.moment = Today(0);
    mFinishBound.moment = Today(1440);
}

cSchedFilter::~cSchedFilter() {
    // The filter owns its four formulas, and VPlnFilter_Get_Formula also disposes of an old one
    // before replacing it. A formula must therefore not be shared with another owner.
    DISP_Obj(mStartBound.formula);
    DISP_Obj(mFinishBound.formula);
    DISP_Obj(mStartExtension.formula);
    DISP_Obj(mFinishExtension.formula);
}

Int cSchedFilter::ObjectType() const { return kObjectType; }

// Only the view model is passed on; the new filter has default settings, not a copy of these.
cObj* cSchedFilter::NewSameClassObject() const { return new cSchedFilter(mViewModel); }

// ---- Search ---------------------------------------------------------------------------------

bool cSchedFilter::VPlnFilter_Record_Meets(UInt activity) {
    // The tests go in as lambdas, so neither runs until the join calls it. That matters because
    // running a test can also add bars to the hide list.
    return VPlnFilter_Join_Criteria(
        mCriteriaMode, [&] { return SchedFilter_Activity_Meets_DateTime(activity); },
        [&] { return SchedFilter_Activity_Meets_ColumnValue(activity); });
}

rValue cSchedFilter::VPlnFilter_FilterLine_KeyValue(UInt file, UInt field, UInt id1, UInt id2) {
    cVPlnDB* db = VPlnFilter_DB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    if (!f) return rValue();
    // A key source outside the activities file is read with the bar's id, which is 0 when the
    // activity has no bar.
    return f->Fld_Get_Value(file == kActivitiesFile ? id1 : id2, true);
}

void cSchedFilter::VPlnFilter_PreSearch_Records() {
    cVPlnFilter::VPlnFilter_PreSearch_Records();
    mHideList.clear();
    mHasHideList = mHideFailingBars;
    mRangeCached = true;
    mCachedRange = mNamedRange;
    // The base version is called by name because mRangeCached is already set: the override would
    // answer from the very moments being worked out here.
    mCachedRangeGiven =
        cVPlnFilter::VPlnFilter_Get_Moments_NamedRange(mNamedRange, mCachedStart, mCachedFinish);
}

void cSchedFilter::VPlnFilter_PostSearch_Records(ISRE* editor) {
    cVPlnSRpt* viewModel = editor ? dynamic_cast<cVPlnSRpt*>(editor->SRE_SRpt()) : nullptr;
    // The editor's view model comes first and the filter's own is the fallback. The list is
    // emptied below even if there is neither, so no bar carries over into the next search.
    if (!viewModel) viewModel = mViewModel;
    if (viewModel && mHasHideList)
        for (UInt bar : mHideList) viewModel->hideBar(bar, true);
    mHideList.clear();
    mHasHideList = false;
    mRangeCached = false;
    cVPlnFilter::VPlnFilter_PostSearch_Records(editor);
}

bool cSchedFilter::VPlnFilter_Get_Moments_NamedRange(Int n, rMoment& start, rMoment& finish) {
    // Only the range number taken at the start of the search is answered from the held moments;
    // another number is worked out anew. If no range was given, start and finish stay untouched
    // and the caller turns to the custom bounds.
    if (mRangeCached && n == mCachedRange) {
        if (mCachedRangeGiven) {
            start = mCachedStart;
            finish = mCachedFinish;
        }
        return mCachedRangeGiven;
    }
    return cVPlnFilter::VPlnFilter_Get_Moments_NamedRange(n, start, finish);
}

void cSchedFilter::VPlnFilter_Get_Moments_CustomRange(UInt record, const rRangeBound& bound, rMoment& moment,
                                                      bool extend, bool negate,
                                                      const rRangeExtend& extension) {
    // Sets the plain bound first, so each early return below leaves the unextended moment as the
    // answer.
    VPlnFilter_Get_Moments_CustomRange(record, bound, moment);
    if (!extend) return;
    Long count = 0;
    if (extension.kind == rRangeExtend::kCount) {
        count = extension.count;
    } else if (extension.kind == rRangeExtend::kFormula) {
        if (!VPlnFilter_Calculate_Range_Value(record, extension.formula, count)) return;
    } else {
        return;
    }
    // Negating the lowest Long would overflow, so it and NilL become MaxL instead.
    if (negate) count = count == NilL || count == -MaxL - 1 ? MaxL : -count;
    VPlnFilter_Extend_Range_Bound(record, moment, count, extension.unit);
}

void cSchedFilter::SchedFilter_Get_RangeFilter_Moments(UInt bar, rMoment& start, rMoment& finish) {
    if (VPlnFilter_Get_Moments_NamedRange(mNamedRange, start, finish)) return;
    // The start is extended with negate on and the finish with it off, so positive counts widen
    // the range at both ends. A start extension of 2 weeks moves the start 14 days back.
    VPlnFilter_Get_Moments_CustomRange(bar, mStartBound, start, mExtendStart, true, mStartExtension);
    VPlnFilter_Get_Moments_CustomRange(bar, mFinishBound, finish, mExtendFinish, false, mFinishExtension);
}

void cSchedFilter::HideLater(UInt bar, Long& added) {
    // Bar 0 means the activity has no bar, so there is nothing to hide. The counter covers only
    // the current test's entries, which UnhideLast needs.
    if (!mHasHideList || bar == 0) return;
    mHideList.push_back(bar);
    ++added;
}

void cSchedFilter::UnhideLast(Long added) {
    if (!mHasHideList || added <= 0) return;
    // Cutting the tail is right only because the current test's bars are the last ones in the
    // list. The minimum keeps the unsigned size from wrapping below zero.
    mHideList.resize(mHideList.size() - size_t(std::min<Long>(added, Long(mHideList.size()))));
}

bool cSchedFilter::SchedFilter_Activity_Meets_DateTime(UInt activity) {
    // With no range test chosen every activity passes, even without a database or view model.
    if (mRangeTests == 0) return true;
    cVPlnDB* db = VPlnFilter_DB();
    if (!db || !mViewModel) return false;
    // The bars to test, taken first: reading a bar's values may move the item table.
    Long count = 0;
    const rRowItemTL* items = db->getActivityItemLines(activity, count);
    mScratchBars.clear();
    for (Long i = 0; i < count; ++i)
        if (IsTestedBar(db, items[i])) mScratchBars.push_back(items[i].id);
    bool result = false;
    // This start value stands if no bar gets tested. An activity whose visible bars are all left
    // out by IsTestedBar passes under all bars and fails otherwise.
    if (mViewModel->VPlnDB_Num_VisBars(activity) > 0) result = mSeveralBars ? !mAnyBar : false;
    bool decided = false;
    Long added = 0;
    for (const UInt bar : mScratchBars) {
        rMoment start, finish;
        SchedFilter_Get_RangeFilter_Moments(bar, start, finish);
        const bool met = db->VPlnDB_Bar_Meets_Range(bar, mDatesTested, start, finish, mRangeTests, nullptr);
        if (!met) HideLater(bar, added);
        JoinBar(met, mSeveralBars, mAnyBar, result, decided);
        // While a hide list is kept the remaining bars are still tested, as each failing one has
        // to be listed.
        if (decided && !mHasHideList) break;
    }
    if (!result) UnhideLast(added);
    return result;
}

Int cSchedFilter::LinesOnBar(UInt activity, UInt bar) {
    cVPlnDB* db = VPlnFilter_DB();
    // Lines join from left to right on this stack, one level per open parenthesis. Activity lines
    // are read with the activity's id and the others with the bar's, so one expression can mix
    // both.
    rSearchStackLine stack[kSearchStackSize];
    Int depth = -1;
    for (Long n = 1; n <= mLines->mNumLines; ++n) {
        const rFilterTL& line = *mLines->FltrLinesTbl_TL(n);
        bool met;
        if (line.mFileID == kActivitiesFile) {
            met = VPlnFilter_FilterLine_Result(activity, activity, bar, n);
        } else if (bar == 0 && line.mFileID == kBarsFile) {
            // Without a bar a bar line can only ask for an empty value.
            cFld* field = db ? db->DB_Fld(line.mFileID, line.mFldID) : nullptr;
            if (!field) return -1;
            if (line.mKeySize == kFltr_ValToValKey) {
                met = false;
            } else {
                cStr text;
                VPlnFilter_Get_Key_Str(n, text);
                met = line.mKeySize == kFltr_EmptyKey || text.Str_Empty();
            }
        } else {
            met = VPlnFilter_FilterLine_Result(bar, activity, bar, n);
        }
        if (!VPlnFilter_Push_SearchStack(line, met, depth, stack)) {
            W_Bug("cSchedFilter::LinesOnBar - parentheses nest too deep", n);
            return 0;
        }
    }
    return depth >= 0 && stack[depth].result ? 1 : 0;
}

bool cSchedFilter::SchedFilter_Activity_Meets_ColumnValue(UInt activity) {
    // Without lines the column test sets no condition.
    if (mLines->mNumLines == 0) return true;
    cVPlnDB* db = VPlnFilter_DB();
    if (!db) return false;
    UInt bar = 0;
    Long at = 0;
    // The search starts at position 1 and at holds where the bar was found, so the next call goes
    // on from at + 1. If no bar turns up, bar is 0 and the lines are still evaluated once, on the
    // activity alone.
    db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), 1, &bar, &at, true);
    bool result = false;
    if (mSeveralBars && !mAnyBar) result = db->VPlnDB_Sched_Has_Bars();
    const bool combine = mBarRuleForColumns && mSeveralBars;
    bool decided = false;
    Long added = 0;
    for (;;) {
        const Int lines = LinesOnBar(activity, bar);
        if (lines < 0) {
            // A result of -1 fails the whole activity at once, whatever earlier bars gave, so its
            // bars leave the hide list too.
            UnhideLast(added);
            return false;
        }
        const bool met = lines == 1;
        if (!met) HideLater(bar, added);
        JoinBar(met, combine, mAnyBar, result, decided);
        if ((decided && !mHasHideList) || bar == 0) break;
        db->VPlnDB_Get_Next_Item(activity, nullptr, Int(kBarsFile), at + 1, &bar, &at, true);
        if (bar == 0) break;
    }
    if (!result) UnhideLast(added);
    return result;
}

// ---- Stored form ----------------------------------------------------------------------------

// After the cVPlnFilter part, writer's byte order:
//   UInt  class version (5)
//   Bool  bar rule for columns, Bool any bar, Bool several bars
//   Int   outline mode
//   Bool  hide failing bars
//   Int   criteria mode
//   the range part (SchedFilter_Apnd_RangeFilter)
Int cSchedFilter::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVPlnFilter::Obj_ApndTo_RWBf(stream);
    // The version precedes the fields because the reader needs it to adapt an older range part.
    // The order of the writes below must stay that of Obj_GetFrom_RWBf.
    if (!err) err = stream->RWBf_Apnd_UInt(kClassVersion);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mBarRuleForColumns));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mAnyBar));
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mSeveralBars));
    if (!err) err = stream->RWBf_Apnd_Int(mOutlineMode);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mHideFailingBars));
    if (!err) err = stream->RWBf_Apnd_Int(mCriteriaMode);
    if (!err) err = SchedFilter_Apnd_RangeFilter(stream);
    return err;
}

Int cSchedFilter::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cVPlnFilter::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (!err) err = stream->RWBf_Get_UInt(version);
    if (!err) err = stream->RWBf_Get_Bool(mBarRuleForColumns);
    if (!err) err = stream->RWBf_Get_Bool(mAnyBar);
    if (!err) err = stream->RWBf_Get_Bool(mSeveralBars);
    if (!err) err = stream->RWBf_Get_Int(mOutlineMode);
    if (!err) err = stream->RWBf_Get_Bool(mHideFailingBars);
    if (!err) err = stream->RWBf_Get_Int(mCriteriaMode);
    if (!err) err = SchedFilter_Get_RangeFilter(stream, version);
    if (err) return err;
    // Any bar has a meaning only when bars are combined, so it switches the combining on. The
    // stored bar rule for columns is read to keep the position in the stream, but the rule is on
    // after a successful read.
    if (mAnyBar) mSeveralBars = true;
    mBarRuleForColumns = true;
    return 0;
}

// The range part:
//   Int   dates tested, Int range tests, Int named range
//   Int   start bound kind, Moment start bound, Bool extend start
//   Int   start extension kind, Long count, Int unit
//   Int   finish bound kind, Moment finish bound, Bool extend finish
//   Int   finish extension kind, Long count, Int unit
//   four formulas (start bound, finish bound, start extension, finish extension), each a
//   presence mark and, when present, the formula's object record
Int cSchedFilter::SchedFilter_Apnd_RangeFilter(cRWBf* stream) {
    Int err = stream->RWBf_Apnd_Int(mDatesTested);
    if (!err) err = stream->RWBf_Apnd_Int(mRangeTests);
    if (!err) err = stream->RWBf_Apnd_Int(mNamedRange);
    if (!err) err = ApndBound(stream, mStartBound);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mExtendStart));
    if (!err) err = ApndExtend(stream, mStartExtension);
    if (!err) err = ApndBound(stream, mFinishBound);
    if (!err) err = stream->RWBf_Apnd_Bool(Bool(mExtendFinish));
    if (!err) err = ApndExtend(stream, mFinishExtension);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mStartBound.formula);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mFinishBound.formula);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mStartExtension.formula);
    if (!err) err = VPlnFilter_Apnd_Formula(stream, mFinishExtension.formula);
    return err;
}

Int cSchedFilter::SchedFilter_Get_RangeFilter(cRWBf* stream, UInt version) {
    Int err = stream->RWBf_Get_Int(mDatesTested);
    if (!err) err = stream->RWBf_Get_Int(mRangeTests);
    if (!err) err = stream->RWBf_Get_Int(mNamedRange);
    if (!err) err = GetBound(stream, mStartBound);
    if (!err) err = stream->RWBf_Get_Bool(mExtendStart);
    if (!err) err = GetExtend(stream, mStartExtension);
    if (!err) err = GetBound(stream, mFinishBound);
    if (!err) err = stream->RWBf_Get_Bool(mExtendFinish);
    if (!err) err = GetExtend(stream, mFinishExtension);
    // The database may still be null here; VPlnFilter_Calculate_Range_Value then supplies it when
    // a formula is first used.
    cVPlnDB* db = VPlnFilter_DB();
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mStartBound.formula);
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mFinishBound.formula);
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mStartExtension.formula);
    if (!err) err = VPlnFilter_Get_Formula(stream, db, mFinishExtension.formula);
    if (err) return err;
    // The six previous-period ranges were put in front in version 4.
    if (version < 4 && mNamedRange != NilI) mNamedRange = Int(mNamedRange + 6);
    // Before version 5 the extension units were units-manager numbers: a stored 7 becomes 4,
    // months. Newer streams must skip this, or a 4 would turn into 2, days.
    if (version < 5) {
        mStartExtension.unit = VPlnFilter_Convert_UnitsManagerUnits_To_RangeFilterUnits(mStartExtension.unit);
        mFinishExtension.unit =
            VPlnFilter_Convert_UnitsManagerUnits_To_RangeFilterUnits(mFinishExtension.unit);
    }
    return 0;
}
