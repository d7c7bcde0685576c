// The built-in filters: the schedule view's named-period, month, year, next-days, column-value,
// constraint and status filters, and the resource view's allocation and kind filters. The month
// and year filters are measured from the day the document is built.
#include <functional>

#include "core/app/cUApp.h"
#include "core/date/cDateTime.h"
#include "core/log/W_Bug.h"
#include "core/number/cNumLib.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInViews.h"
#include "viewmodel/filter/cFltrLinesTbl.h"
#include "viewmodel/filter/cRsrcFilter.h"
#include "viewmodel/filter/cSchedFilter.h"
#include "viewmodel/filter/cVPlnFilterTbl.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

namespace {

// Keys: 676/1 the yes of a flag; 651/1-4 the scheduled start and finish fields by name;
// 667/1-8 the constraint types; 670/1-8 the resource kinds; 4010/101-102 the date line's date
// and time.
constexpr Long kFlagWords = 676;
constexpr Long kBarFieldNames = 651;
constexpr Long kConstraintNames = 667;
constexpr Long kResourceKinds = 670;
constexpr Long kFilterKeys = 4010;
// The resource filter that needs a name of its own: the two allocation filters' list had none.
constexpr Long kThirdResourceFilter = 43;

// These are typed Int so that they fit the comparer and linker members of rLine without a cast in
// the tables below. AddLines reads linker 0 as no linker, so neither kAnd nor kOr may be 0.
enum : Int { kEq = kFltr_Equals, kNe = kFltr_NotEquals, kLt = kFltr_Less, kGt = kFltr_Greater };
enum : Int { kAnd = kFltr_And, kOr = kFltr_Or };

cStr Text(Long collection, Long item) { return cStr(collection, item, cStr::kXMLStrings); }

cStr Bracketed(Long collection, Long item) {
    cStr text = Text(collection, item);
    text.Str_Bracket();
    return text;
}

// The format is a local copy, so the percent flag set here reaches this one number and nothing
// else. Callers pass 0 plain for the fields tested against zero, and 100 as a percentage for field
// 16.
cStr Number(Double value, bool percent) {
    cNumLib::rNumFormat format = cNumLib::NumLib_NumDispFormat(2);
    format.flags[cNumLib::kFlagPercent] = percent;
    cStr text;
    cNumLib::NumLib_NumStr_From_Double(value, &text, true, format, nullptr, nullptr, false);
    return text;
}

// One test of a filter, written as an aggregate, so the member order is the order of values in the
// tables below. The linker joins a line to the one after it; the last line of a filter therefore
// leaves it 0. A line ending in kOr, false, true closes its group and then offers the next group
// as an alternative.
struct rLine {
    UInt file, field;
    Int comparer;
    cStr key;
    Int linker = 0;
    bool open = false, close = false;
};

void AddLines(cVPlnFilter* f, std::initializer_list<rLine> lines) {
    Long n = 0;
    for (const rLine& l : lines) {
        ++n;
        f->VPlnFilter_Set_FileID_FldID(n, l.file, l.field);
        f->VPlnFilter_Set_Comparer(n, l.comparer);
        if (l.linker) f->VPlnFilter_Set_Linker(n, l.linker);
        if (l.open) f->VPlnFilter_Set_OpenParen(n, true);
        if (l.close) f->VPlnFilter_Set_CloseParen(n, true);
        f->VPlnFilter_Enter_Key_Value(n, l.key);
    }
}

void BuiltInFiltersLog(const cStr& name, const char* what, Long position) {
    cStr line(name);
    line.Str_Cat(what);
    line.Str_Cat(position);
    W_Bug(line);
}

// Adds each built-in as the run asks: appended, or merged by name.
class cFilterRun {
public:
    cFilterRun(cVPlnSRpt* viewModel, bool merge, Int* count)
        : mViewModel(viewModel), mMerge(merge), mCount(count) {}

    cVPlnFilter* New(const cStr& name) {
        cVPlnFilter* f = cVPlnFilter::VPlnFilter_Get_Dflt(mViewModel);
        if (f) f->VPlnFilter_Set_Name(name);
        return f;
    }

    // Takes over f on every path: it ends up in the table, or goes to DISP_Obj when there is no
    // table or the name is already taken. A caller must have finished setting it up, name
    // included, and must not use it afterwards. The count rises only for filters that really went
    // into the table.
    void Add(cVPlnFilter* f) {
        if (!f) return;
        cVPlnFilterTbl* table = mViewModel->VPlnSRpt_FilterTbl();
        if (!table) {
            DISP_Obj(f);
            return;
        }
        if (!mMerge) {
            table->VPlnFilterTbl_Add_Filter(0, f);
            if (mCount) ++*mCount;
            return;
        }
        // Merging keeps the built-in order around what the user has. With A, B, C in the table and
        // A, X, B coming in, A is found at 1 and mNext becomes 2, X goes in at 2 and mNext becomes
        // 3, B is then found at 3 and mNext becomes 4. The result is A, X, B, C.
        Int found = NilI;
        if (VPlnDB_Build_Filters_GetExisting_Filter_Position(table, f->VPlnFilter_Name(), &found) != NilI) {
            BuiltInFiltersLog(f->VPlnFilter_Name(), " Existed at Position ", found);
            DISP_Obj(f);
            mNext = found + 1;
            return;
        }
        // The name is copied because the log line is written after f has been handed to the table.
        const cStr name = f->VPlnFilter_Name();
        table->VPlnFilterTbl_Add_Filter(mNext, f);
        if (mCount) ++*mCount;
        BuiltInFiltersLog(name, " Inserted at Position ", mNext);
        ++mNext;
    }

private:
    cVPlnSRpt* mViewModel;
    bool mMerge;
    Int* mCount;
    Long mNext = 1;
};

cSchedFilter* Sched(cVPlnFilter* f) { return dynamic_cast<cSchedFilter*>(f); }

// A schedule filter with the settings every built-in starts from.
cSchedFilter* NewSched(cFilterRun& run, const cStr& name, bool menu, bool separator) {
    // The default filter is made by the view model's own factory, so its type is checked before
    // schedule members are touched. Null goes back to the caller when there is no filter or it is
    // of another type; callers skip that one built-in and carry on with the rest.
    cVPlnFilter* f = run.New(name);
    cSchedFilter* s = Sched(f);
    if (!s) {
        DISP_Obj(f);
        return nullptr;
    }
    s->mDatesTested = 5;
    s->mOutlineMode = 1;
    s->mHideFailingBars = false;
    s->mShowInMenu = menu;
    s->mSeparatorAfter = separator;
    return s;
}

// Names a period by its first day with the unwanted parts of the long date style set to 0: weekday
// and day always, the month too for a year. The style is a copy, so the shared style table keeps
// its values.
cStr PeriodName(Long day, bool yearOnly) {
    cDateTime::rDateStl style = cDateTime::mDateStls[cDateTime::kLongStl];
    style.weekDay = 0;
    style.day = 0;
    if (yearOnly) style.month = 0;
    cStr name;
    cDateTime::DateTime_DateStr_From_DayNum_DateStl(day, style, &name);
    return name;
}

// A fixed period is stored as two moments instead of a named range, hence NilI for mNamedRange.
// The start is rebuilt with time 0 so that the first day counts from its beginning, while the
// finish is taken as the range calculation gave it.
void AddPeriod(cFilterRun& run, Int kind, const rMoment& start, const rMoment& finish, bool separator) {
    cSchedFilter* s = NewSched(run, PeriodName(start.day, kind == 6), false, separator);
    if (!s) return;
    s->mCriteriaMode = 1;
    s->mRangeTests = 15;
    s->mNamedRange = NilI;
    s->mStartBound.kind = rRangeBound::kMoment;
    s->mStartBound.moment = rMoment(start.day, 0);
    s->mFinishBound.kind = rRangeBound::kMoment;
    s->mFinishBound.moment = finish;
    run.Add(s);
}

// past periods before the current one, oldest first, then coming ones from the current one.
void BuiltInFiltersAddPeriods(cFilterRun& run, Int kind, Int past, Int coming) {
    rMoment start, finish;
    cDateTime::DateTime_Get_Range(kind, start, finish, true);
    // Goes back one period further than needed because the next loop steps forward before it adds.
    // With past 2 and June as the current month, three steps back reach March, and the loop then
    // adds April and May, leaving June to the second half.
    for (Int i = 0; i <= past; ++i) cDateTime::DateTime_Get_Range_Last(kind, start, finish, true);
    for (Int i = 0; i < past; ++i) {
        cDateTime::DateTime_Get_Range_Next(kind, start, finish, true);
        AddPeriod(run, kind, start, finish, false);
    }
    // Starts again from a default moment, since start and finish still hold the last past period.
    // This loop adds before it steps, so the current period is the first one, and coming counts
    // it: 24 months are this month and the 23 after it.
    start = rMoment();
    cDateTime::DateTime_Get_Range(kind, start, finish, true);
    for (Int i = 0; i < coming; ++i) {
        AddPeriod(run, kind, start, finish, i + 1 == coming);
        cDateTime::DateTime_Get_Range_Next(kind, start, finish, true);
    }
}

// Base of the filters that test column values; the caller adds the lines and then hands the filter
// to the run. The item selects only the name, so it must match the lines the caller writes.
cSchedFilter* ColumnFilter(cFilterRun& run, Long item, bool menu, bool separator, Int rangeTests,
                           Int namedRange) {
    cSchedFilter* s = NewSched(run, Text(builtin::kFilterNames, item), menu, separator);
    if (!s) return nullptr;
    s->mCriteriaMode = 2;
    s->mRangeTests = rangeTests;
    s->mNamedRange = namedRange;
    return s;
}

// The lines of 659/10 (comparer <) and 659/11 (comparer >): the revised finish against the
// scheduled finish, else the revised start against the scheduled start.
void AddSlipLines(cSchedFilter* s, Int cmp) {
    const cStr empty;
    // Date and time sit in separate fields, so each comparison is made in two stages: the date
    // decides, and the time counts only when the dates are equal. For comparer <, a revised finish
    // on the scheduled day at 9:00 against 10:00 fails the first line and passes the group of
    // lines two and three. The groups that require an empty field 8 do the same for the start
    // fields 6 and 7.
    AddLines(s, {
                    {kBarsFile, 8, cmp, Bracketed(kBarFieldNames, 3), kOr},
                    {kBarsFile, 8, kEq, Bracketed(kBarFieldNames, 3), kAnd, true},
                    {kBarsFile, 9, cmp, Bracketed(kBarFieldNames, 4), kOr, false, true},
                    {kBarsFile, 8, kEq, empty, kAnd, true},
                    {kBarsFile, 6, cmp, Bracketed(kBarFieldNames, 1), kOr, false, true},
                    {kBarsFile, 8, kEq, empty, kAnd, true},
                    {kBarsFile, 6, kEq, Bracketed(kBarFieldNames, 1), kAnd},
                    {kBarsFile, 7, cmp, Bracketed(kBarFieldNames, 2), 0, false, true},
                });
}

// The revised finish (else start) before the date line's date and time.
void AddLateLines(cSchedFilter* s, bool notComplete) {
    const cStr empty;
    const cStr date(kFilterKeys, 101, cStr::kXMLStrings);
    const cStr time(kFilterKeys, 102, cStr::kXMLStrings);
    // Four groups joined by Or: finish date earlier, finish date equal with an earlier time, and
    // the same two for the start when field 8 is empty. Each group also tests that its date is
    // filled in or missing, so that an empty date is not taken for an early one. The last line
    // carries an And only when another line is to follow.
    std::initializer_list<rLine> late = {
        {kBarsFile, 8, kLt, date, kAnd, true},
        {kBarsFile, 8, kNe, empty, kOr, false, true},
        {kBarsFile, 8, kEq, date, kAnd, true},
        {kBarsFile, 9, kLt, time, kAnd},
        {kBarsFile, 8, kNe, empty, kOr, false, true},
        {kBarsFile, 8, kEq, empty, kAnd, true},
        {kBarsFile, 6, kNe, empty, kAnd},
        {kBarsFile, 6, kLt, date, kOr, false, true},
        {kBarsFile, 8, kEq, empty, kAnd, true},
        {kBarsFile, 6, kEq, date, kAnd},
        {kBarsFile, 7, kLt, time, notComplete ? Int(kAnd) : Int(0), false, true},
    };
    AddLines(s, late);
    if (notComplete) {
        // The line number is taken from the filter, because AddLines would begin at 1 again and
        // write over the lines just made.
        const Long n = s->VPlnFilter_NumLines() + 1;
        s->VPlnFilter_Set_FileID_FldID(n, kBarsFile, 16);
        s->VPlnFilter_Set_Comparer(n, kNe);
        s->VPlnFilter_Enter_Key_Value(n, Number(100, true));
    }
}

}  // namespace

// The scan runs to the end without stopping, so among several filters of the same name the one
// with the highest position is returned. An empty name, a null table or no match gives NilI, both
// as the result and through position.
Int VPlnDB_Build_Filters_GetExisting_Filter_Position(const cVPlnFilterTbl* table, const cStr& name,
                                                     Int* position) {
    Int found = NilI;
    if (table && !name.Str_Empty())
        for (Long n = 1; n <= table->VPlnFilterTbl_NumFilters(); ++n)
            if (const cVPlnFilter* f = table->VPlnFilterTbl_Filter(n);
                f && cStr::Str_EqualStrings(&f->VPlnFilter_Name(), &name))
                found = Int(n);
    if (position) *position = found;
    return found;
}

namespace {

// The common start of both builders: report 1 is the schedule view and 2 the resource view. The
// count is zeroed before anything can fail, so a caller reads 0 after an early return. Old filters
// are renamed before any built-in is looked up, so with merge also on, a renamed filter no longer
// answers to its old name and a new one is added.
cVPlnSRpt* Prepare(cVPlnDB& db, Long report, bool prefixOld, Int* count) {
    if (count) *count = 0;
    auto* viewModel = dynamic_cast<cVPlnSRpt*>(db.DB_Rpt(report));
    if (!viewModel) return nullptr;
    cVPlnFilterTbl* table = viewModel->VPlnSRpt_FilterTbl();
    // Without renaming, a missing table is not checked here; cFilterRun::Add meets it for each
    // filter and gives the filter up.
    if (!prefixOld) return viewModel;
    if (!table) return nullptr;
    const cStr prefix = Text(builtin::kDocumentNames, builtin::kRegeneratePrefix);
    for (Long n = 1; n <= table->VPlnFilterTbl_NumFilters(); ++n) {
        cVPlnFilter* f = table->VPlnFilterTbl_Filter(n);
        if (!f) continue;
        cStr name(prefix);
        name.Str_Cat(" ");
        name.Str_Cat(&f->VPlnFilter_Name());
        f->VPlnFilter_Set_Name(name);
    }
    return viewModel;
}

}  // namespace

void VPlnDB_Build_Filters_Sched(cVPlnDB& db, bool prefixOld, bool merge, Int* count) {
    cVPlnSRpt* viewModel = Prepare(db, 1, prefixOld, count);
    if (!viewModel) return;
    cFilterRun run(viewModel, merge, count);

    // The item number serves both as the name's key and as the named range itself, so the two
    // numberings must stay in step.
    for (Long n = 1; n <= 18; ++n) {
        const bool menu = n == 8 || n == 9 || n == 10 || n == 14 || n == 15;
        cSchedFilter* s = NewSched(run, Text(builtin::kRangeFilterNames, n), menu, n == 12 || n == 18);
        if (!s) continue;
        s->mCriteriaMode = 1;
        s->mRangeTests = 15;
        s->mNamedRange = Int(n);
        run.Add(s);
    }
    // A merge reaches further back, 48 months and 4 years instead of 12 and 2. That makes 72
    // months and 8 years looked up or added when merging, against 36 and 6 otherwise.
    BuiltInFiltersAddPeriods(run, 4, merge ? 48 : 12, 24);
    BuiltInFiltersAddPeriods(run, 6, merge ? 4 : 2, 4);
    // Continues the named ranges at 19 to 22, but with names from the other collection: k 0 pairs
    // name item 2 with range 19, k 3 pairs item 5 with range 22.
    for (Long k = 0; k < 4; ++k) {
        cSchedFilter* s = NewSched(run, Text(builtin::kFilterNames, 2 + k), false, false);
        if (!s) continue;
        s->mCriteriaMode = 1;
        s->mRangeTests = 15;
        s->mNamedRange = Int(19 + k);
        run.Add(s);
    }

    const cStr empty;
    const cStr zero = Number(0, false);
    const cStr hundred = Number(100, true);
    if (cSchedFilter* s = ColumnFilter(run, 6, true, true, 0, 9)) {
        AddLines(s, {{kBarsFile, 44, kEq, Text(kFlagWords, 1)}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 7, true, false, 0, 9)) {
        s->mHideFailingBars = true;
        AddLines(s, {{kBarsFile, 47, kEq, cStr("0.00")}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 8, false, false, 0, 9)) {
        AddLines(s, {{kBarsFile, 21, kGt, empty}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 9, false, false, 0, 9)) {
        s->mOutlineMode = 3;
        AddLines(s, {{kBarsFile, 5, kEq, zero, kOr}, {kBarsFile, 10, kEq, zero}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 10, true, false, 15, 10)) {
        AddSlipLines(s, kLt);
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 11, true, false, 15, 10)) {
        AddSlipLines(s, kGt);
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 12, true, false, 15, 10)) {
        AddLines(s, {{kBarsFile, 16, kLt, hundred}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 13, false, false, 15, 10)) {
        AddLines(s, {{kBarsFile, 11, kNe, empty, kAnd}, {kBarsFile, 16, kLt, hundred}});
        run.Add(s);
    }
    if (cSchedFilter* s = ColumnFilter(run, 14, true, false, 15, 10)) {
        AddLines(s, {{kBarsFile, 16, kEq, hundred}});
        run.Add(s);
    }
    // Items 15 and 16 are left out for this country code. The later filters use fixed item
    // numbers, so their names do not shift.
    if (cUApp::getCountryCode() != builtin::kJapaneseCountryCode) {
        if (cSchedFilter* s = ColumnFilter(run, 15, false, false, 15, 10)) {
            AddLateLines(s, false);
            run.Add(s);
        }
        if (cSchedFilter* s = ColumnFilter(run, 16, true, false, 15, 10)) {
            AddLateLines(s, true);
            run.Add(s);
        }
    }
    if (cSchedFilter* s = ColumnFilter(run, 17, true, false, 0, 9)) {
        AddLines(s, {{kBarsFile, 37, kNe, Text(kConstraintNames, 1)}});
        run.Add(s);
    }
    // Item 17 above accepts everything but constraint type 1; these eight accept one type each,
    // items 18 to 25 for types 1 to 8.
    for (Long k = 1; k <= 8; ++k) {
        if (cSchedFilter* s = ColumnFilter(run, 17 + k, false, false, 0, 9)) {
            AddLines(s, {{kBarsFile, 37, kEq, Text(kConstraintNames, k)}});
            run.Add(s);
        }
    }
    // The names are not in the order of the stored values, so this table maps them: item 26 tests
    // field 63 for 2, item 27 for 1, item 30 for 3. Reordering the names means reordering this
    // table.
    constexpr Int kStatusValues[] = {2, 1, 4, 5, 3};
    for (Long k = 1; k <= 5; ++k) {
        if (cSchedFilter* s = ColumnFilter(run, 25 + k, false, false, 0, 9)) {
            s->mOutlineMode = 3;
            cStr value;
            value.Str_Cpy_Int(kStatusValues[k - 1]);
            AddLines(s, {{kBarsFile, 63, kEq, value}});
            run.Add(s);
        }
    }
}

void VPlnDB_Build_Filters_Rsrc(cVPlnDB& db, bool prefixOld, bool merge, Int* count) {
    cVPlnSRpt* viewModel = Prepare(db, 2, prefixOld, count);
    if (!viewModel) return;
    cFilterRun run(viewModel, merge, count);
    // The resource counterpart of NewSched: it returns null, after giving the filter up, when the
    // default is not a cRsrcFilter. All filters made here appear in the menu.
    const auto make = [&](Long item, bool separator) -> cRsrcFilter* {
        cVPlnFilter* f = run.New(Text(builtin::kFilterNames, item));
        auto* r = dynamic_cast<cRsrcFilter*>(f);
        if (!r) {
            DISP_Obj(f);
            return nullptr;
        }
        r->mShowInMenu = true;
        r->mSeparatorAfter = separator;
        return r;
    };
    for (Int k = 1; k <= 4; ++k) {
        if (cRsrcFilter* r = make(30 + k, k == 4)) {
            r->mCriteriaMode = 1;
            r->mAllocationTest = k;
            r->mUseDateRange = false;
            run.Add(r);
        }
    }
    // Resource kind k has its name at item 34 + k, so kinds 1 to 8 use items 35 to 42, directly
    // after the four allocation filters. The last one closes the group with a separator.
    for (Long k = 1; k <= 8; ++k) {
        if (cRsrcFilter* r = make(34 + k, k == 8)) {
            r->mCriteriaMode = 2;
            r->mUseDateRange = false;
            AddLines(r, {{kResourcesFile, 3, kEq, Text(kResourceKinds, k)}});
            run.Add(r);
        }
    }
    // Its own name: under the first allocation filter's name a merge would always find it.
    if (cRsrcFilter* r = make(kThirdResourceFilter, true)) {
        AddLines(r, {{kResourcesFile, 7, kEq, cStr(), kOr}, {kResourcesFile, 7, kEq, Number(0, false)}});
        run.Add(r);
    }
}
