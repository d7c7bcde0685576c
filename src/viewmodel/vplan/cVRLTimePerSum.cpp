/*
 * Works out, for each summary row under the timeline, one value per time period from the bars of
 * the shown activities. A regeneration forgets the collected bars and runs the rows in order; each
 * row finds its periods and has every sum scan the bars, which are collected once and shared. For
 * each bar the scan takes its moments, finds its share of each period and adds that to the
 * period's accumulator, from which the final value is made. NilD means no value throughout, which
 * is different from 0.
 */
#include "viewmodel/vplan/cVRLTimePerSum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "core/app/IPromptHost.h"
#include "core/stream/cRWBf.h"
#include "core/table/cVLT.h"
#include "database/field/cFld.h"
#include "document/cVPlnDB.h"
#include "document/data/cActData.h"
#include "engine/IEngineDocument.h"
#include "engine/schedule/ScheduleEngineUtils.h"
#include "engine/units/UnitsManager.h"
#include "viewmodel/print/IPrJobView.h"
#include "viewmodel/summary/ISummaryEditor.h"
#include "viewmodel/summary/ITimePerSumFormatHost.h"
#include "viewmodel/summary/cTimePerSumRow.h"
#include "viewmodel/summary/cTimePerSumSum.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

constexpr Long kVRLTimePerSumAlerts = 801;
constexpr Long kRegenerateMeterText = 74;
constexpr Long kLastRowAlert = 95;
constexpr Int kKindWholeLine = 16;
constexpr UInt kActItemsFld = 4;
constexpr UInt kActChildrenFld = 5;
constexpr UInt kBarStyleFld = 26;
constexpr UInt kVRLTimePerSumActRecData = 1;

// Kind 1 counts within each period. Kinds 9 and 10 are added up from period to period in
// VRLTimePerSum_Generate_Row, and 9 also starts from the count before the first period.
bool IsCount(Int kind) { return kind == 1 || kind == 9 || kind == 10; }
// Field ids whose counts test the bar's own start, finish or completion.
bool IsMomentTest(UInt field) {
    return field == 1 || field == 2 || field == 4 || field == 5 || field == 7 || field == 8;
}
// Values of these fields are gathered in work minutes and converted to the document's duration
// units in VRLTimePerSum_Finish.
bool IsDurationField(UInt field) { return field == 3 || field == 6 || field == 9; }

// Empty moments come before every other; a period's empty start is before every moment.
bool Before(const rMoment& a, const rMoment& b) { return a.isEmpty() ? !b.isEmpty() : !b.isEmpty() && a < b; }
// Two empty moments count as equal, so this is true for them.
bool NotAfter(const rMoment& a, const rMoment& b) { return !Before(b, a); }

// TimePerSum_Mom_is_Before: either moment empty, or the first not after the second.
bool MomIsBefore(const rMoment* a, const rMoment* b) {
    return !a || !b || a->isEmpty() || b->isEmpty() || !(*b < *a);
}

// The moment's test of a count: whether the bar counts in the period.
bool PassesMomentTest(UInt field, const cVRLTimePerSum::BarMoments& m, const cVRLTimePerSum::Period& p) {
    switch (field) {
    case 1:
    case 4:
    case 7:
        // A start belongs to the period that begins with it: with daily periods, a bar starting
        // Tuesday 00:00 counts on Tuesday and not on Monday.
        return NotAfter(p.start, m.start) && Before(m.start, p.finish);
    case 2:
    case 5:
        // Finishes go the other way: one at Tuesday 00:00 counts on Monday, the day that ends
        // there. Bars that finish where they start are left out.
        return !m.finish.isEmpty() && !(m.finish == m.start) && Before(p.start, m.finish) &&
               NotAfter(m.finish, p.finish);
    case 8:
        // Counts completed bars: progress equals the finish at 100 percent. For date kinds other
        // than 3 progress is set to the finish, so this last test then passes for any bar.
        return Before(p.start, m.finish) && NotAfter(m.finish, p.finish) && m.progress == m.finish;
    default:
        return true;
    }
}

// The shown progress of a regeneration in the status bar's meter, while one runs.
class RegenerateMeter {
public:
    explicit RegenerateMeter(Long maximum) : mHost(PrintMeterHost_Get()) {
        if (mHost) mHost->PrintMeter_Begin(Int(kVRLTimePerSumAlerts), Int(kRegenerateMeterText), maximum);
    }
    ~RegenerateMeter() {
        if (mHost) mHost->PrintMeter_End();
    }
    RegenerateMeter(const RegenerateMeter&) = delete;
    RegenerateMeter& operator=(const RegenerateMeter&) = delete;
    void Set(Long value) {
        if (mHost) mHost->PrintMeter_Set(value);
    }

private:
    IPrintMeterHost* mHost;
};

// The meter of the running regeneration, a local of TimePerSum_Regenerate; null when a row is
// generated on its own.
RegenerateMeter* tMeter = nullptr;

}  // namespace

// Null when the report is of another class; the methods below then work as if there were no
// document.
cVPlnSRpt* cVRLTimePerSum::ViewModel() const { return dynamic_cast<cVPlnSRpt*>(mSRpt); }

cVPlnDB* cVRLTimePerSum::Document() const {
    cVPlnSRpt* vm = ViewModel();
    return vm ? vm->VPlnDB() : nullptr;
}

Int cVRLTimePerSum::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cTimePeriodSummary::Obj_ApndTo_RWBf(stream);
    // The version follows the base class data, and Obj_GetFrom_RWBf must read the two in the same
    // order.
    if (err == 0) err = stream->RWBf_Apnd_UInt(kClassVersion);
    return err;
}

Int cVRLTimePerSum::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cTimePeriodSummary::Obj_GetFrom_RWBf(stream);
    UInt version = 0;
    if (err == 0) err = stream->RWBf_Get_UInt(version);
    return err;
}

cTimePerSumRow* cVRLTimePerSum::TimePerSum_Build_Dflt_TimePerSumRow(Int unit) {
    cTimePerSumRow* row = cTimePeriodSummary::TimePerSum_Build_Dflt_TimePerSumRow(unit);
    // The first sum of a new row counts the bars that start in each period: kind 1 counts, field 1
    // makes it test the start, and date kind 2 takes the revised dates.
    if (cTimePerSumSum* sum = row ? row->TimePerSumRow_Sum(1) : nullptr) {
        sum->mKind = 1;
        sum->TimePerSumSum_Set_FileID_FldID(kBarsFile, 1);
        sum->mDateKind = 2;
    }
    return row;
}

void cVRLTimePerSum::TimePerSum_DblClick_SumLine(Point p, Long line) {
    Long item = 0, sub = 0;
    // Asking for a second selected cell and getting none means exactly one line is selected; that
    // selection is kept, and otherwise the clicked line is selected first.
    const bool oneLineSelected = mSRE && mSRE->SRE_SelItemKind() == kKindWholeLine &&
                                 !mSRE->SRE_Get_Sel_Cell(kKindWholeLine, 2, &item, &sub);
    if (!oneLineSelected) {
        if (!SumHost_ENT_CUR_Util_SEL()) return;
        TimePerSum_Mouse_Sel_Line(p, 2, 0, line);
    }
    TimePerSum_ShowFormat();
}

void cVRLTimePerSum::TimePerSum_ShowFormat() {
    if (ITimePerSumFormatHost* host = TimePerSumFormatHost_Get()) host->showTimePerSumFormat(*this);
}

Long cVRLTimePerSum::TimePerSum_Insert_Row(Long line) {
    const Long id = cTimePeriodSummary::TimePerSum_Insert_Row(line);
    if (id == 0) return id;
    // The new row's line is searched by its id. mFormatLine names it only while the format is
    // being shown and goes back to 0 afterwards.
    for (Long n = 1; n <= TimePerSum_Num_DisLines(); ++n)
        if (TimePerSum_Dis_RowID(n) == UInt(id)) mFormatLine = n;
    TimePerSum_ShowFormat();
    mFormatLine = 0;
    return id;
}

void cVRLTimePerSum::TimePerSum_Alert_No_Delete_Last() {
    PromptHost().SHOW_OK_ALERT(0, kVRLTimePerSumAlerts, kLastRowAlert);
}

void cVRLTimePerSum::TimePerSum_Regenerate(const rMoment* from, const rMoment* to) {
    mValuesChanged = true;
    RegenerateMeter meter(TimePerSum_Get_NumVals());
    // The previous meter is put back at the end, so a regeneration started within another one does
    // not leave tMeter pointing at a destroyed local.
    RegenerateMeter* outer = tMeter;
    tMeter = &meter;
    mBarsCollected = false;
    for (Long line = 1; line <= TimePerSum_Num_DisLines(); ++line) VRLTimePerSum_Generate_Row(line, from, to);
    tMeter = outer;
}

// The bars of the activities on the shown lines, and of the hidden children of collapsed
// activities that stand for them. Walked with its own stack and a mark per activity, so a
// deep outline or a children table that loops (a damaged file) ends.
const std::vector<UInt>& cVRLTimePerSum::VRLTimePerSum_Bars() const {
    if (!mBarsCollected) VRLTimePerSum_Collect_Bars();
    return mBars;
}

void cVRLTimePerSum::VRLTimePerSum_Collect_Bars() const {
    // Set before the walk, so that a missing document also counts as collected: the list stays
    // empty until the next regeneration.
    mBarsCollected = true;
    mBars.clear();
    cVPlnSRpt* vm = ViewModel();
    cVPlnDB* db = Document();
    if (!vm || !db) return;
    std::vector<char> seen;
    auto mark = [&](UInt activity) {
        // Marks are indexed by activity id, so the table grows on demand: id 500 makes it 501
        // entries long.
        if (activity >= seen.size()) seen.resize(size_t(activity) + 1, 0);
        if (seen[activity]) return false;
        seen[activity] = 1;
        return true;
    };
    std::vector<UInt> stack;
    // The walk reads the bits of every shown bar: the bar fields are looked up once for all.
    struct Held {
        cVPlnDB& db;
        explicit Held(cVPlnDB& d) : db(d) { db.holdBarFields(true); }
        ~Held() { db.holdBarFields(false); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
    } held(*db);
    const cFld* children = db->DB_Fld(kActivitiesFile, kActChildrenFld);
    auto visit = [&](UInt activity) {
        Long count = 0;
        const rRowItemTL* items = db->getActivityItemLines(activity, count);
        for (Long i = 0; items && i < count; ++i) {
            if (items[i].file != Int(kBarsFile) || items[i].id == 0) continue;
            const UInt bar = items[i].id;
            // One read of the bar's bits for both tests: this runs for every shown bar.
            if ((db->VPlnDB_BarBits(bar) & (kBarBit_Hidden | kBarBit_Summary)) != 0) continue;
            mBars.push_back(bar);
        }
        // An activity without children adds none, collapsed or not: its children table, read
        // for every shown line, is looked at before its data object.
        const rValue v = children ? children->Fld_Get_Value(activity, false) : rValue();
        // The children table is a run of two-byte ids, so 6 bytes are 3 children.
        const Long n = v.empty() ? 0 : v.size / 2;
        if (n == 0) return;
        cActData* data = ActData_Of(vm->VPlnSRpt_DB_RecData(activity));
        // Children of an expanded activity have lines of their own and are counted there; adding
        // them here would count them twice.
        if (!data || !data->ActData_Collapsed()) return;
        if (data->ActData_MasterSumOption() != 2 && data->ActData_PerStyleSumOption() != 2) return;
        // Pushed last first, so that children are visited in their table's order.
        for (Long k = n - 1; k >= 0; --k) {
            UInt child = 0;
            std::memcpy(&child, v.bytes() + k * 2, 2);
            if (child != 0) stack.push_back(child);
        }
    };
    // The shown records straight from their table: the walk reads every line.
    const cDynVLT* shown = vm->SRpt_RecDisTbl();
    // A missing table, or one whose lines are not exactly one UInt wide, counts as empty, which
    // keeps the memcpy below within a line.
    const Long lines = shown && shown->mSizeLine == Int(sizeof(UInt)) ? shown->mNumLines : 0;
    for (Long line = 1; line <= lines; ++line) {
        UInt activity = 0;
        std::memcpy(&activity, shown->L_Ptr(line), sizeof activity);
        if (activity == 0) continue;
        // Each shown line counts on its own, as it is shown; marks guard only the children walk.
        visit(activity);
        while (!stack.empty()) {
            const UInt child = stack.back();
            stack.pop_back();
            // The marks last for the whole walk, so a hidden child reached from two shown lines
            // adds its bars once.
            if (mark(child)) visit(child);
        }
    }
}

void cVRLTimePerSum::VRLTimePerSum_Generate_Row(Long line, const rMoment* from, const rMoment* to) {
    if (line == 1) mProgress = 0;
    cTimePerSumRow* row = TimePerSum_Dis_Row(line);
    if (!row || !mSRpt) return;
    const Long n = row->TimePerSumRow_Num_Values(mSRpt);
    const bool limited = (from && !from->isEmpty()) || (to && !to->isEmpty());
    // A limited run keeps the values outside its limits, so the table is kept when it fits.
    bool fits = limited;
    // One sum with a different number of values is enough to set up the tables of the whole row
    // again.
    for (Long s = 1; fits && s <= row->TimePerSumRow_Num_Sums(); ++s)
        fits = row->TimePerSumRow_Sum(s)->TimePerSumSum_Num_Values() == n;
    if (!fits) row->TimePerSumRow_Init_Values(n);

    std::vector<Period> periods;
    std::vector<Long> indexes;
    for (Long i = 1; i <= n; ++i) {
        Period p;
        mSRpt->SRpt_Get_Unit_Column_TimePer_Bounds(row->mUnit, i, &p.start, &p.finish, row->mFiscalMonth);
        // Periods are chosen by their start, and both limits are inclusive. A null or empty limit
        // does not restrict. indexes keeps each chosen period's number in the full row, since
        // position k in the results no longer equals it.
        if (MomIsBefore(from, &p.start) && MomIsBefore(&p.start, to)) {
            periods.push_back(p);
            indexes.push_back(i);
        }
    }
    Double maximum = 0;
    bool negatives = false;
    for (Long s = 1; s <= row->TimePerSumRow_Num_Sums(); ++s) {
        cTimePerSumSum* sum = row->TimePerSumRow_Sum(s);
        Double running = VRLTimePerSum_Before_Value(row, sum);
        const std::vector<Double> values = VRLTimePerSum_Generate_Periods(sum, periods);
        for (size_t k = 0; k < values.size(); ++k) {
            Double v = values[k];
            if (sum->mKind >= 7 && sum->mKind <= 10) {
                // A period without a value repeats the total so far: 3, NilD, 5 starting from 0 is
                // shown as 3, 3, 8. If the total itself starts as NilD, periods stay empty until
                // the first value.
                if (!IS_NilD(v)) running = IS_NilD(running) ? v : running + v;
                v = running;
            }
            if (!IS_NilD(v)) {
                maximum = std::max(maximum, std::fabs(std::trunc(v)));
                negatives |= v < 0;
            }
            // NilD is stored as well, so that a kept table loses the old value of a period that no
            // longer has one.
            sum->TimePerSumSum_Put_Double(indexes[k], v);
        }
        mProgress += Long(periods.size());
        if (tMeter) tMeter->Set(mProgress);
    }
    // Kept values outside the limits count too: the row finds its scale from all of them.
    if (!limited) {
        // maximum is the largest whole part regardless of sign, so adding 1 puts the scale above
        // every value and never at 0: 7.6 gives 8, and a row without values gives 1.
        row->mMaximum = maximum + 1;
        row->mHasNegatives = negatives;
    } else {
        row->mMaximum = NilD;
    }
}

Double cVRLTimePerSum::VRLTimePerSum_Before_Value(cTimePerSumRow* row, cTimePerSumSum* sum) {
    if (!sum || !row || !mSRpt || (sum->mKind != 7 && sum->mKind != 9)) return 0;
    Period before;
    rMoment ignored;
    // The start of the first column becomes the finish of a period whose own start stays empty, so
    // it takes in everything earlier than the timeline.
    mSRpt->SRpt_Get_Unit_Column_TimePer_Bounds(row->mUnit, 1, &before.finish, &ignored, row->mFiscalMonth);
    const std::vector<Double> v = VRLTimePerSum_Generate_Periods(sum, {before});
    const Double value = v.empty() ? NilD : v.front();
    // A running count has to begin with a number, whereas kind 7 may begin empty and show nothing
    // until a value comes.
    return sum->mKind == 9 && IS_NilD(value) ? 0 : value;
}

bool cVRLTimePerSum::VRLTimePerSum_Get_BarMom(BarMoments* out, UInt bar, Int dateKind) const {
    cVPlnDB* db = Document();
    if (!db || !out) return false;
    if (dateKind == 1)
        db->VPlnDB_Get_Bar_Sched_Moms(bar, &out->start, &out->finish);
    else
        db->VPlnDB_Get_Bar_Revised_Moms(bar, &out->start, &out->finish);
    // A bar without a start cannot be placed in time and is left out; an empty finish is accepted
    // and handled like a bar of no length.
    if (out->start.isEmpty()) return false;
    out->progress = out->finish;
    if (dateKind != 3) return true;
    Double percent = NilD;
    db->getPercentComplete(bar, percent);
    // Date kind 3 covers the completed stretch, so a bar with nothing done has none. At 100
    // percent or more the stretch ends at the finish; in between it ends at the moment worked out
    // below, for example where 40 percent of the duration is reached.
    if (IS_NilD(percent) || percent <= 0) return false;
    if (percent >= 100) return true;
    Double duration = NilD;
    db->getRevisedDuration(bar, duration);
    rMoment at;
    ScheduleEngineUtils::CalculateDateAtPercentCompleteFromStart(db, Long(bar), out->start, duration, percent,
                                                                 at);
    if (at.isEmpty()) return false;
    out->progress = at;
    return true;
}

bool cVRLTimePerSum::VRLTimePerSum_BarMins_In_Per(UInt bar, const BarMoments& m, const Period& period,
                                                  Long* barMinutes, Long* minutesInPeriod) const {
    *barMinutes = 1;
    *minutesInPeriod = 1;
    // A bar of no length, or without a finish, lies wholly in the period that holds its start and
    // counts as 1 minute of 1, so it passes its full value to that period. A period that ends
    // where the bar starts fails the same test.
    if (m.finish.isEmpty() || m.finish == m.start || period.finish == m.start)
        return NotAfter(period.start, m.start) && Before(m.start, period.finish);
    cVPlnDB* db = Document();
    if (!db) return false;
    Double units = NilD;
    ScheduleEngineUtils::CalculateUnits(db, Long(bar), m.start, m.finish, units, UnitsManager::kWorkMinutes);
    if (IS_NilD(units)) return false;
    *barMinutes = Long(std::lround(units));
    if (Before(period.finish, m.start)) return false;
    // The bar is cut to the period, and at its end to the progress, while barMinutes above always
    // covers the whole bar. For partly complete bars the shares therefore add up to less than the
    // full value.
    const rMoment from = Before(m.start, period.start) ? period.start : m.start;
    const rMoment to = Before(period.finish, m.progress) ? period.finish : m.progress;
    if (!Before(from, to)) return false;
    units = NilD;
    ScheduleEngineUtils::CalculateUnits(db, Long(bar), from, to, units, UnitsManager::kWorkMinutes);
    if (IS_NilD(units)) return false;
    *minutesInPeriod = Long(std::lround(units));
    // An overlap without working minutes, such as a weekend, does not count as being in the
    // period.
    return *minutesInPeriod > 0;
}

Double cVRLTimePerSum::VRLTimePerSum_Get_Val(UInt file, UInt field, UInt bar, Long minutesInPeriod,
                                             Long barMinutes) const {
    if (IsDurationField(field)) return Double(minutesInPeriod);
    if (field < 10) return 0;
    cVPlnDB* db = Document();
    cFld* f = db && file == kBarsFile ? db->DB_Fld(kBarsFile, field) : nullptr;
    if (!f) return 0;
    switch (f->FieldDataType()) {
    case 2: {
        const Double v = db->DB_Get_Double(kBarsFile, kBarsFile, field, bar);
        if (IS_NilD(v)) return NilD;
        // The value is spread evenly over the bar's working minutes: 1000 on a bar of 2400 minutes
        // with 480 in the period gives 200.
        return barMinutes == 0 ? 0 : Double(minutesInPeriod) * v / Double(barMinutes);
    }
    case 1:
        // Such a field has no amount to add; what matters is whether it is filled. NilD is skipped
        // by the caller, so a count takes in just the bars with a value.
        return db->DB_Value_Empty(kBarsFile, kBarsFile, field, bar) ? NilD : 0;
    default:
        return 0;
    }
}

void cVRLTimePerSum::VRLTimePerSum_Compound_Vals(Accumulator& acc, Double value, Int kind, UInt field,
                                                 const BarMoments& m, const Period& period) const {
    if (IsCount(kind)) {
        // The value is ignored for counts. Fields without a moment test pass, so each call adds 1.
        if (!PassesMomentTest(field, m, period)) return;
        acc.result = (IS_NilD(acc.result) ? 0 : acc.result) + 1;
    } else if (kind == 3) {
        if (IS_NilD(acc.result) || value < acc.result) acc.result = value;
    } else if (kind == 4) {
        if (IS_NilD(acc.result) || value > acc.result) acc.result = value;
    } else if (kind == 2 || (kind >= 5 && kind <= 8)) {
        // Turned from NilD to 0 at the first value, so a period no bar reaches stays empty instead
        // of showing 0.
        if (IS_NilD(acc.result)) acc.result = 0;
        if (IS_NilD(acc.sumOfSquares)) acc.sumOfSquares = 0;
        ++acc.count;
        acc.result += value;
        acc.sumOfSquares += value * value;
    }
}

Double cVRLTimePerSum::VRLTimePerSum_Finish(const Accumulator& acc, Int kind, UInt field) const {
    Double result = acc.result;
    if (kind == 6 && acc.count >= 1) {
        // A deviation needs at least two values; a single one gives no result.
        if (acc.count == 1) {
            result = NilD;
        } else {
            // Sample variance from the running sums: 2, 4 and 6 give n 3, sum 12 and squares 56,
            // so (3 * 56 - 12 * 12) / (2 * 3) = 4 and the result is 2.
            const Double n = Double(acc.count);
            // Rounding can leave a variance of equal values a little below 0: that is 0.
            const Double variance = (n * acc.sumOfSquares - result * result) / ((n - 1) * n);
            result = variance > 0 ? std::sqrt(variance) : 0.0;
        }
    } else if (kind == 5 && acc.count >= 1) {
        result = result / Double(acc.count);
    }
    // Conversion waits until here so that all bars are added up in the same unit, minutes. Counts
    // carry no unit and must not be converted.
    if (!IS_NilD(result) && kind != 1 && kind != 6 && kind != 9 && kind != 10 && IsDurationField(field)) {
        cVPlnDB* db = Document();
        if (db) result = UnitsManager(db).getUnitsFromMinutes(result, db->getDurationUnits());
    }
    return result;
}

// Returns one value per period, in the same order. The periods must be in ascending time order,
// because the first one for a bar is found by binary search.
std::vector<Double> cVRLTimePerSum::VRLTimePerSum_Generate_Periods(const cTimePerSumSum* sum,
                                                                   const std::vector<Period>& periods) {
    std::vector<Double> out(periods.size(), NilD);
    if (!sum || periods.empty()) return out;
    UInt file = 0, field = 0;
    sum->TimePerSumSum_Get_FileID_FldID(&file, &field);
    const Int kind = sum->mKind;
    if (field == 0 && kind == 0) return out;
    std::vector<Accumulator> acc(periods.size());
    // Counts begin at 0 and not at NilD, so a period without bars shows 0.
    if (IsCount(kind))
        for (Accumulator& a : acc) a.result = 0;
    cVPlnDB* db = Document();
    if (!db) return out;

    // The first period whose finish lies after the moment; periods follow each other in time.
    auto firstEndingAfter = [&](const rMoment& m) {
        return size_t(std::partition_point(periods.begin(), periods.end(),
                                           [&](const Period& p) { return !Before(m, p.finish); }) -
                      periods.begin());
    };
    for (UInt bar : VRLTimePerSum_Bars()) {
        // A bar style of 0 or NilUI lets every bar through; with a filter set, bars without a
        // style are dropped.
        if (sum->mBarStyle != 0 && sum->mBarStyle != NilUI) {
            const Int style = db->DB_Get_Int(kBarsFile, kBarsFile, kBarStyleFld, bar);
            if (style == NilI || UInt(style) != sum->mBarStyle) continue;
        }
        BarMoments m;
        if (!VRLTimePerSum_Get_BarMom(&m, bar, sum->mDateKind)) continue;
        if (IsCount(kind) && IsMomentTest(field)) {
            // Counted in the one period that holds its start or finish, whatever lies in it.
            const rMoment& at = (field == 1 || field == 4 || field == 7) ? m.start : m.finish;
            size_t k = firstEndingAfter(at);
            // A finish exactly at a period's end belongs to that period.
            if (field != 1 && field != 4 && field != 7 && k > 0 && periods[k - 1].finish == at) --k;
            // At most two neighbouring periods are tried, PassesMomentTest has the last word, and
            // the break keeps a bar from being counted twice.
            for (size_t j = k; j < periods.size() && j <= k + 1; ++j)
                if (PassesMomentTest(field, m, periods[j])) {
                    VRLTimePerSum_Compound_Vals(acc[j], 0, kind, field, m, periods[j]);
                    break;
                }
            continue;
        }
        Long barMinutes = 1, inPeriod = 1;
        for (size_t j = firstEndingAfter(m.start); j < periods.size(); ++j) {
            const Period& p = periods[j];
            // Periods lie in time order, so once one begins at or after the progress no later one
            // can overlap. Bars of no length skip this test, as it would stop them at a period
            // starting exactly with them.
            if (!Before(p.start, m.progress) && !(m.finish.isEmpty() || m.finish == m.start)) break;
            if (!VRLTimePerSum_BarMins_In_Per(bar, m, p, &barMinutes, &inPeriod)) {
                if (m.finish.isEmpty() || m.finish == m.start) break;
                // A period without working minutes does not end the bar: one running from Friday
                // to Monday goes on after the weekend.
                continue;
            }
            const Double v = VRLTimePerSum_Get_Val(file, field, bar, inPeriod, barMinutes);
            if (!IS_NilD(v)) VRLTimePerSum_Compound_Vals(acc[j], v, kind, field, m, p);
            if (m.finish.isEmpty() || m.finish == m.start) break;
        }
    }
    for (size_t j = 0; j < periods.size(); ++j) out[j] = VRLTimePerSum_Finish(acc[j], kind, field);
    return out;
}
