// The recalculation entry points that every editing path calls, the document's engines behind
// them, and the propagation of changed values to the formula fields that use them. None of
// them redraws: the caller does.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/app/IPromptHost.h"
#include "core/log/W_Bug.h"
#include "core/table/cIB.h"
#include "core/table/cVLT.h"
#include "core/text/cStr.h"
#include "database/calc/cDBCalcMgr.h"
#include "database/db/cDB.h"
#include "database/field/cCalcFld.h"
#include "database/field/cFld.h"
#include "database/file/cFileObj.h"
#include "database/formula/cCalcAtom.h"
#include "database/formula/cCalculationFld.h"
#include "database/formula/cDBFldCalc.h"
#include "document/cVPlnDB.h"
#include "document/field/cCalcNumberFlds.h"
#include "engine/assign/cAssignDB.h"
#include "engine/critpath/cCritPathTbl.h"
#include "engine/schedule/ScheduleEngine.h"
#include "engine/summary/SummaryBarEngine.h"
#include "engine/validate/BarValidator.h"
#include "viewmodel/summary/cColumnSummary.h"
#include "viewmodel/summary/cTimePeriodSummary.h"
#include "viewmodel/vplan/IRecalcEngines.h"
#include "viewmodel/vplan/cVPlnSRpt.h"

// One step of an update as it ran: a formula field computed and stored (field), or the
// assignments' update for (depFile, depField). depth is the nesting the step ran at, below the
// update's own; end is the step after those the stored value led to, where a later run goes on
// when the field computes nothing.
struct cVPlnSRpt::UpdateStep {
    cFld* field = nullptr;
    // The field as a plain computed number (PlainCalcNumber), found when the step was written.
    cCalcNumberFld* plain = nullptr;
    UInt depFile = 0, depField = 0;
    int depth = 0;
    uint32_t end = 0;
    // Set on a plain number whose later steps up to end are plain numbers that use nothing the
    // update may change but this step and each other: when its value is found as stored, they
    // would compute what they hold.
    bool skipWhenSame = false;
};

namespace {

// Formulas that use each other in a loop end here instead of on the stack's end.
constexpr int kMaxCalcDepth = 64;
thread_local int tCalcDepth = 0;

// How often a formula was left out at that depth: an update that stopped there is not complete.
thread_local long tCalcDepthStops = 0;

struct CalcDepth {
    CalcDepth() { ++tCalcDepth; }
    ~CalcDepth() { --tCalcDepth; }
};

bool CalcDepthReached() {
    if (tCalcDepth < kMaxCalcDepth) return false;
    ++tCalcDepthStops;
    return true;
}

class cDocumentRecalcEngines : public IRecalcEngines {
public:
    void calculateSchedule(cVPlnSRpt& vm) override {
        cVPlnDB* db = vm.VPlnDB();
        ScheduleEngine* engine = db ? db->getScheduleEngine() : nullptr;
        if (!engine) return;
        const ScheduleResult result = engine->calculate();
        if (!result)
            W_Bug(("cVPlnSRpt::calculateSchedule - the pass was abandoned: " + result.reason).c_str());
    }
    void calculateSummaryBars(cVPlnSRpt& vm, bool allRows) override {
        cVPlnDB* db = vm.VPlnDB();
        if (SummaryBarEngine* engine = db ? db->getSummaryBarEngine() : nullptr) engine->update(allRows);
    }
    void addSummaryBarUpdate(cVPlnSRpt& vm, UInt bar) override {
        cVPlnDB* db = vm.VPlnDB();
        if (SummaryBarEngine* engine = db ? db->getSummaryBarEngine() : nullptr)
            engine->handleModifiedBar(bar, 0);
    }
    void addSummaryRowUpdate(cVPlnSRpt& vm, UInt activity) override {
        cVPlnDB* db = vm.VPlnDB();
        if (SummaryBarEngine* engine = db ? db->getSummaryBarEngine() : nullptr)
            engine->handleModifiedActivity(activity);
    }
    void calculateCriticalPath(cVPlnSRpt& vm) override {
        cVPlnDB* db = vm.VPlnDB();
        if (cCritPathTbl* table = db ? db->getCritPathTbl() : nullptr) table->CritPathTbl_Evaluate_Schedule();
    }
    void calculateColumnSummaries(cVPlnSRpt& vm) override {
        cColumnSummary* sum = vm.SRpt_ColSum();
        if (!vm.SRpt_ColSum_Visible() || !sum || sum->ColSum_Suspended()) return;
        cDynVLT* shown = vm.SRpt_ColDisTbl();
        if (!shown || shown->mNumLines < 1) return;
        for (Long col = 1; col <= shown->mNumLines; ++col) {
            const UInt id = vm.SRpt_ColDisTbl_ColID(col);
            if (id != 0 && sum->ColSum_Has_Entry(id)) sum->ColSum_Calc_Vals(id);
        }
    }
    void calculateGraphSummaries(cVPlnSRpt& vm) override {
        cTimePeriodSummary* sum = vm.SRpt_TimePerSum();
        if (!vm.SRpt_TimePerSum_Visible() || !sum || sum->TimePerSum_Suspended()) return;
        vm.SRpt_Regenerate_TimePerSum();
    }
};

// The (file, field) pairs of the manager's update list of (file, field), copied: recomputing
// may change the list. A pass asks this for every value it wrote, so the usual short list is
// copied without a heap allocation.
class UpdateList {
public:
    // Left unset until copied: the inline lines are written only as far as the list goes.
    struct Pair {
        UInt first, second;
    };
    explicit UpdateList(const cVLT* table) {
        const Long n = table ? table->mNumLines : 0;
        if (n <= 0) return;
        Pair* out = mInline;
        if (size_t(n) > kInline) {
            mMore.resize(size_t(n));
            out = mMore.data();
        }
        for (Long i = 1; i <= n; ++i) {
            const char* line = table->L_Ptr(i);
            UInt file = 0, field = 0;
            std::memcpy(&file, line, 2);
            std::memcpy(&field, line + 2, 2);
            out[i - 1] = Pair{file, field};
        }
        mBegin = out;
        mCount = size_t(n);
    }
    UpdateList(cDBCalcMgr* manager, UInt file, UInt field)
        : UpdateList(manager ? manager->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr) {}
    UpdateList(const UpdateList&) = delete;
    UpdateList& operator=(const UpdateList&) = delete;

    const Pair* begin() const { return mBegin; }
    const Pair* end() const { return mBegin + mCount; }

private:
    static constexpr size_t kInline = 16;
    Pair mInline[kInline];
    std::vector<Pair> mMore;
    const Pair* mBegin = mInline;
    size_t mCount = 0;
};

// The lines of an update list, kept to tell whether another field's list is the same.
struct UpdateLines {
    std::vector<char> custom, app;
};

bool NoLines(const cVLT* table) { return !table || table->mNumLines <= 0; }

// The lines of a table lie one after another from its first: compared and copied whole.
bool SameLines(const cVLT* table, const std::vector<char>& lines) {
    if (NoLines(table)) return lines.empty();
    const size_t bytes = size_t(table->mNumLines) * size_t(table->mSizeLine);
    if (bytes != lines.size()) return false;
    const char* first = table->Line_Ptr(1);
    return first && std::memcmp(first, lines.data(), bytes) == 0;
}

// False when a line has no data: such a list is never taken for another. The lines replace
// what the buffer held; its storage is kept.
bool LinesOf(const cVLT* table, std::vector<char>& lines) {
    lines.clear();
    if (NoLines(table)) return true;
    const char* first = table->Line_Ptr(1);
    if (!first) return false;
    lines.assign(first, first + size_t(table->mNumLines) * size_t(table->mSizeLine));
    return true;
}

// The lists a call has run, in buffers that the calls of a pass (tens of thousands of bars)
// reuse rather than allocate; a call made while another runs has buffers of its own.
struct DoneLists {
    std::vector<UpdateLines> lists;
    size_t used = 0;
    bool busy = false;
};
thread_local DoneLists tDoneLists;

using UpdateStep = cVPlnSRpt::UpdateStep;

// The steps of an update of a record's fields during one hold of the document's bar fields,
// written down at the first bar: which fields the update reaches, and in which order, follows
// from the update lists alone, so the bars after it run the same steps without walking them.
struct UpdatePlan {
    UInt file = 0;
    std::vector<Int> fields;
    std::vector<UpdateStep> steps;
    int depth = 0;
    // False where the first run stopped at the depth limit or met a field that computed
    // nothing: its steps are not the whole update.
    bool usable = false;
};

struct UpdatePlans {
    const void* owner = nullptr;
    uint64_t hold = 0;
    const cDBCalcMgr* managers[2] = {};
    uint64_t serials[2] = {};
    std::vector<UpdatePlan> plans;
    size_t last = 0;
};
thread_local UpdatePlans tUpdatePlans;
// A pass changes a few sets of fields: more than this are updated the usual way.
constexpr size_t kMaxUpdatePlans = 32;

// The steps being written down, and the nesting of the update that writes them.
thread_local std::vector<UpdateStep>* tRecording = nullptr;
thread_local int tRecordingDepth = 0;
thread_local bool tRecordingComplete = true;

// What a step calls runs unrecorded: its own updates are part of the step.
struct RecordingPaused {
    std::vector<UpdateStep>* saved = tRecording;
    RecordingPaused() { tRecording = nullptr; }
    ~RecordingPaused() { tRecording = saved; }
    RecordingPaused(const RecordingPaused&) = delete;
    RecordingPaused& operator=(const RecordingPaused&) = delete;
};

void RecordAssignmentStep(UInt depFile, UInt depField) {
    if (!tRecording) return;
    const uint32_t at = uint32_t(tRecording->size());
    tRecording->push_back(
        UpdateStep{nullptr, nullptr, depFile, depField, tCalcDepth - tRecordingDepth, at + 1});
}

// A formula of the assignments that uses the bar's field: its own value, then those that use it.
void UpdateAssignmentCalculation(cVPlnDB* db, UInt rec, UInt file, UInt depFile, UInt depField) {
    RecordAssignmentStep(depFile, depField);
    cAssignDB* assign = db ? db->getAssignDB() : nullptr;
    if (!assign) return;
    RecordingPaused paused;
    assign->updateCalculationValue(Int(file), Long(rec), Int(depFile), Int(depField));
    assign->updateCalculationsForModifiedValue(Int(file), Long(rec), Int(depFile), Int(depField));
}

// The computed number fields of the document's own classes, whose value is their
// CalcNumberFld_Calculate as an 8-byte double (the empty value for none), stored and read as a
// computed field's: a summary update recomputes two of them for every summary bar.
// Each class is told by its field type first: a class's own type is then matched without
// comparing the names of others.
cCalcNumberFld* PlainCalcNumber(cFld* f) {
    bool plain = false;
    switch (f->FieldType()) {
    case cPercentUsedCalcFld::kFieldType:
        plain = typeid(*f) == typeid(cPercentUsedCalcFld);
        break;
    case cStatusCalcFld::kFieldType:
        plain = typeid(*f) == typeid(cStatusCalcFld);
        break;
    case cTotalCostCalcFld::kFieldType:
        plain = typeid(*f) == typeid(cTotalCostCalcFld);
        break;
    case cBarRsrcTotFld::kWorkFieldType:
    case cBarRsrcTotFld::kCostFieldType:
        plain = typeid(*f) == typeid(cBarRsrcTotFld);
        break;
    default:
        break;
    }
    return plain ? static_cast<cCalcNumberFld*>(f) : nullptr;
}

// storeCalculationValueOf of a plain computed number, without its copies: the number's value,
// left as it is where the field holds it already (then same, when given, is set).
bool StorePlainNumber(cCalcNumberFld* number, UInt rec, bool* same = nullptr) {
    if (same) *same = false;
    // Its conversion gives an 8-byte double or the empty value.
    const rValue value = number->Fld_Conv_Dbl_To_Val(number->CalcNumberFld_Calculate(rec, nullptr));
    if (value.empty()) {
        number->Fld_Put_Value(rec, rValue());
        return true;
    }
    char bytes[sizeof(Double)];
    std::memcpy(bytes, value.bytes(), sizeof bytes);
    // The stored value as the computed field's Fld_Get_Value reads it (none of the four has a
    // reading of its own): the record's block, none when it has no bytes.
    const cIB* blocks = number->CalcFld_ValBlks();
    char* stored = nullptr;
    Long storedSize = 0;
    if (blocks && blocks->IB_Get_Blk(rec, false, nullptr, &stored, &storedSize) &&
        storedSize == Long(sizeof bytes) && std::memcmp(stored, bytes, sizeof bytes) == 0) {
        if (same) *same = true;
        return true;
    }
    number->Fld_Put_Value(rec, rValue(bytes, 0, Long(sizeof bytes)));
    return true;
}

// Whether (file, field) is in the update list.
bool ListHas(const cVLT* list, UInt file, UInt field) {
    for (Long line = 1; !NoLines(list) && line <= list->mNumLines; ++line) {
        UInt f = 0, d = 0;
        std::memcpy(&f, list->L_Ptr(line), 2);
        std::memcpy(&d, list->L_Ptr(line) + 2, 2);
        if (f == file && d == field) return true;
    }
    return false;
}

// A number computed from the bar fields its update lists name and nothing else: percent used
// also reads the duration and calendar, the resource totals the assignments.
bool ReadsOnlyItsSources(const cCalcNumberFld* number) {
    return number &&
           (typeid(*number) == typeid(cTotalCostCalcFld) || typeid(*number) == typeid(cStatusCalcFld));
}

// Marks the plain steps whose later steps may be left out when the step's value is unchanged:
// each of those is a plain number, and every field of the file that the managers say it is
// recomputed after, and that the update may change (one of the fields updated, or a step's
// field), is this step's or one of those steps'. The assignments' steps write only their own
// file; a field of another file is changed by an update of its own, which recomputes what uses
// it.
void MarkSkippableSteps(std::vector<UpdateStep>& steps, const std::vector<Int>& fields, UInt file,
                        const cDBCalcMgr* const managers[2]) {
    std::vector<UInt> changing;
    for (Int f : fields) changing.push_back(UInt(f));
    for (const UpdateStep& step : steps)
        if (step.field) changing.push_back(step.field->Fld_ID());
    // The file's fields that changing fields of the update are recomputed after.
    auto sourcesOk = [&](UInt used, size_t from, size_t to) {
        for (int m = 0; m < 2; ++m) {
            const cVLT* table = managers[m] ? managers[m]->DBCalcMgr_ModUpdateTbl() : nullptr;
            for (Long line = 1; !NoLines(table) && line <= table->mNumLines; ++line) {
                rModUpdtTL t;
                std::memcpy(&t, table->L_Ptr(line), sizeof t);
                if (t.file != file ||
                    std::find(changing.begin(), changing.end(), t.field) == changing.end() ||
                    !ListHas(t.list, file, used))
                    continue;
                bool inside = false;
                for (size_t k = from; k < to && !inside; ++k) inside = steps[k].field->Fld_ID() == t.field;
                if (!inside) return false;
            }
        }
        return true;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        UpdateStep& step = steps[i];
        const size_t end = size_t(step.end);
        if (!step.plain || end <= i + 1 || end > steps.size()) continue;
        bool ok = true;
        for (size_t k = i + 1; k < end && ok; ++k)
            ok = ReadsOnlyItsSources(steps[k].plain) && sourcesOk(steps[k].field->Fld_ID(), i, end);
        step.skipWhenSame = ok;
    }
}

}  // namespace

IRecalcEngines& DocumentRecalcEngines() {
    static cDocumentRecalcEngines engines;
    return engines;
}

IRecalcEngines& cVPlnSRpt::VPlnSRpt_RecalcEngines() const {
    return mEngines ? *mEngines : DocumentRecalcEngines();
}

void cVPlnSRpt::calculateSchedule() { VPlnSRpt_RecalcEngines().calculateSchedule(*this); }

void cVPlnSRpt::calculateSummaryBars(bool allRows) {
    VPlnSRpt_RecalcEngines().calculateSummaryBars(*this, allRows);
}

void cVPlnSRpt::calculateGraphSummaries() { VPlnSRpt_RecalcEngines().calculateGraphSummaries(*this); }

void cVPlnSRpt::calculateColumnSummaries() { VPlnSRpt_RecalcEngines().calculateColumnSummaries(*this); }

void cVPlnSRpt::calculateCriticalPath() { VPlnSRpt_RecalcEngines().calculateCriticalPath(*this); }

void cVPlnSRpt::addSummaryBarUpdate(UInt bar) { VPlnSRpt_RecalcEngines().addSummaryBarUpdate(*this, bar); }

void cVPlnSRpt::addSummaryRowUpdate(UInt activity) {
    VPlnSRpt_RecalcEngines().addSummaryRowUpdate(*this, activity);
}

// A pass reports every value it writes, tens of thousands of bars times their fields in a large
// document: each report sets one bit, found by the first value of the pair, which mostly
// repeats from one report to the next.
void cVPlnSRpt::addModifiedValue(UInt file, UInt field) {
    // Mostly the value's set is in the direct table and its bits reach the value already: one
    // bit, with nothing to look for. The direct table has no place past its kDirectModifiedSets.
    if (file < mModifiedValueSetOf.size()) {
        if (const uint32_t place = mModifiedValueSetOf[file]) {
            std::vector<uint64_t>& bits = mModifiedValueBits[place - 1].bits;
            if (field / 64 < bits.size()) {
                mLastModifiedValueBits = place - 1;
                uint64_t& word = bits[field / 64];
                const uint64_t bit = uint64_t(1) << (field % 64);
                if (!(word & bit)) {
                    word |= bit;
                    mModifiedValuesInOrder = false;
                }
                return;
            }
        }
    }
    addModifiedValueToNewBits(file, field);
}

void cVPlnSRpt::addModifiedValueToNewBits(UInt file, UInt field) {
    size_t at = mLastModifiedValueBits;
    if (at >= mModifiedValueBits.size() || mModifiedValueBits[at].first != file) {
        if (file < kDirectModifiedSets) {
            if (file >= mModifiedValueSetOf.size()) mModifiedValueSetOf.resize(size_t(file) + 1, 0);
            uint32_t& place = mModifiedValueSetOf[file];
            if (place == 0) {
                mModifiedValueBits.push_back(ModifiedValueBits{file, {}});
                place = uint32_t(mModifiedValueBits.size());
            }
            at = place - 1;
        } else {
            at = 0;
            while (at < mModifiedValueBits.size() && mModifiedValueBits[at].first != file) ++at;
            if (at == mModifiedValueBits.size()) mModifiedValueBits.push_back(ModifiedValueBits{file, {}});
        }
        mLastModifiedValueBits = at;
    }
    std::vector<uint64_t>& bits = mModifiedValueBits[at].bits;
    if (field / 64 >= bits.size()) bits.resize(size_t(field / 64) + 1);
    uint64_t& word = bits[field / 64];
    const uint64_t bit = uint64_t(1) << (field % 64);
    if (word & bit) return;
    word |= bit;
    mModifiedValuesInOrder = false;
}

void cVPlnSRpt::addModifiedValues(const Int* files, Long count, UInt field) {
    // A pass reports some twenty values of every bar: a value whose set has the bar's word
    // already is one bit; the rest go the usual way.
    const size_t word = field / 64;
    const uint64_t bit = uint64_t(1) << (field % 64);
    for (Long i = 0; i < count; ++i) {
        const UInt file = UInt(files[i]);
        const uint32_t place = file < mModifiedValueSetOf.size() ? mModifiedValueSetOf[file] : 0;
        if (place != 0) {
            std::vector<uint64_t>& bits = mModifiedValueBits[place - 1].bits;
            if (word < bits.size()) {
                if (!(bits[word] & bit)) {
                    bits[word] |= bit;
                    mModifiedValuesInOrder = false;
                }
                mLastModifiedValueBits = place - 1;
                continue;
            }
        }
        cVPlnSRpt::addModifiedValue(file, field);
    }
}

void cVPlnSRpt::addModifiedValueBits(UInt file, const uint64_t* fields, Long words) {
    while (words > 0 && fields[words - 1] == 0) --words;
    Long w = 0;
    while (w < words && fields[w] == 0) ++w;
    if (w == words) return;
    // The lowest value finds (or makes) the set as any report does; the rest are its words.
    addModifiedValue(file, UInt(w * 64 + std::countr_zero(fields[w])));
    std::vector<uint64_t>& bits = mModifiedValueBits[mLastModifiedValueBits].bits;
    if (bits.size() < size_t(words)) bits.resize(size_t(words), 0);
    for (; w < words; ++w) {
        if (fields[w] & ~bits[size_t(w)]) mModifiedValuesInOrder = false;
        bits[size_t(w)] |= fields[w];
    }
}

void cVPlnSRpt::clearModifiedValuesTable() {
    mModifiedValueBits.clear();
    mModifiedValueSetOf.clear();
    mLastModifiedValueBits = 0;
    mModifiedValues.clear();
    mModifiedValuesInOrder = true;
}

const std::vector<std::pair<Long, Long>>& cVPlnSRpt::VPlnSRpt_ModifiedValues() const {
    if (!mModifiedValuesInOrder) {
        std::vector<const ModifiedValueBits*> sets;
        for (const ModifiedValueBits& s : mModifiedValueBits) sets.push_back(&s);
        std::sort(sets.begin(), sets.end(),
                  [](const ModifiedValueBits* a, const ModifiedValueBits* b) { return a->first < b->first; });
        mModifiedValues.clear();
        for (const ModifiedValueBits* s : sets)
            for (size_t w = 0; w < s->bits.size(); ++w)
                for (uint64_t word = s->bits[w]; word != 0; word &= word - 1)
                    mModifiedValues.emplace_back(Long(s->first),
                                                 Long(w * 64 + size_t(std::countr_zero(word))));
        mModifiedValuesInOrder = true;
    }
    return mModifiedValues;
}

void cVPlnSRpt::updateCalculationValue(UInt rec, UInt file, UInt field) {
    cVPlnDB* db = VPlnDB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    if (f) updateCalculationValueOf(db, f, rec, file, field);
}

void cVPlnSRpt::updateCalculationValueOf(cVPlnDB* db, cFld* f, UInt rec, UInt file, UInt field) {
    if (CalcDepthReached()) {
        W_Bug("cVPlnSRpt::updateCalculationValue - calculations depend on each other in a loop", Long(file),
              Long(field));
        return;
    }
    std::vector<UpdateStep>* steps = tRecording;
    const uint32_t at = steps ? uint32_t(steps->size()) : 0;
    if (steps)
        steps->push_back(UpdateStep{f, PlainCalcNumber(f), 0, 0, tCalcDepth - tRecordingDepth, at + 1});
    bool stored = false;
    {
        RecordingPaused paused;
        stored = storeCalculationValueOf(f, rec);
    }
    if (!stored) {
        if (steps) tRecordingComplete = false;
        return;
    }
    CalcDepth depth;
    updateCustomCalculationsForModifiedValue(db->DB_CalcMgr(), rec, file, field);
    updateAppCalculationsOf(db, db->DB_AppDynCalcMgr(), rec, file, field);
    if (steps) (*steps)[at].end = uint32_t(steps->size());
}

bool cVPlnSRpt::storeCalculationValue(UInt rec, UInt file, UInt field) {
    cVPlnDB* db = VPlnDB();
    cFld* f = db ? db->DB_Fld(file, field) : nullptr;
    return f && storeCalculationValueOf(f, rec);
}

bool cVPlnSRpt::storeCalculationValueOf(cFld* f, UInt rec) {
    if (cCalcNumberFld* number = PlainCalcNumber(f)) return StorePlainNumber(number, rec);
    std::u16string text;
    rValue value;
    if (f->FieldType() == FldTyp_Calculation) {
        cDBFldCalc* calc = static_cast<cCalculationFld*>(f)->CalculationFld_Calc();
        if (!calc) return false;
        cCalcAtom atom(calc->Calculation_TypeOnly());
        if (!calc->DBFldCalc_Evaluate(rec, &atom)) return false;
        if (atom.CalcAtom_DataType() == DTyp_Text) {
            const cStr* t = atom.CalcAtom_Text();
            for (Long k = 0; t && k < t->Str_Length(); ++k) text.push_back(char16_t(t->Str_Chr_At_Pos(k)));
            if (!text.empty()) value = rValue(text.data(), 0, Long(text.size() * 2));
        } else {
            value = f->Fld_Conv_Dbl_To_Val(atom.CalcAtom_IsEmpty(false) ? NilD : atom.CalcAtom_Value());
        }
    } else if (f->Fld_Is_Calculation() && f->FieldType() != FldTyp_RevLink) {
        // The reverse-link field's result is a table object, not value bytes.
        cCalcFld* calc = f->Fld_As_CalcFld();
        if (!calc) return false;
        value = calc->CalcFld_Calculate_Value(rec, false, nullptr);
    } else {
        return false;
    }
    // A value the field holds already is left as it is: most recomputations give what they
    // gave before. The formulas that use the field are brought up to date all the same.
    const rValue stored = value.empty() ? rValue() : f->Fld_Get_Value(rec, false);
    const bool same = !stored.empty() && stored.size == value.size &&
                      std::memcmp(stored.bytes(), value.bytes(), size_t(value.size)) == 0;
    // The value may point into the field's scratch: copied before it is stored (a number fits
    // the buffer on the stack; only a long text needs the heap).
    const size_t size = value.empty() || same ? 0 : size_t(value.size);
    char small[64];
    std::vector<char> large;
    char* copy = small;
    if (size > sizeof small) {
        large.resize(size);
        copy = large.data();
    }
    if (size) std::memcpy(copy, value.bytes(), size);
    if (!same) f->Fld_Put_Value(rec, size ? rValue(copy, 0, Long(size)) : rValue());
    return true;
}

void cVPlnSRpt::updateCalculationValues(UInt rec, UInt file, const UInt* fields, Long count) {
    cVPlnDB* db = VPlnDB();
    if (!db || !fields || count <= 0) return;
    // Each field's update by itself computes the field, then the later fields that use it, and
    // once more at their own turn: with nothing else to update, computing each in turn, after
    // the fields it uses, leaves the same values.
    const bool alone = tCalcDepth == 0 && calculationValuesStandAlone(file, fields, count);
    if (!alone) {
        for (Long i = 0; i < count; ++i) updateCalculationValue(rec, file, fields[i]);
        return;
    }
    for (Long i = 0; i < count; ++i) storeCalculationValue(rec, file, fields[i]);
}

void cVPlnSRpt::storeCalculationValues(UInt rec, UInt file, const UInt* fields, Long count) {
    if (tCalcDepth != 0) return updateCalculationValues(rec, file, fields, count);
    cVPlnDB* db = VPlnDB();
    if (!db || !fields || count <= 0) return;
    for (Long i = 0; i < count; ++i)
        if (cFld* f = db->DB_Fld(file, fields[i])) storeCalculationValueOf(f, rec);
}

void cVPlnSRpt::storeCalculationValuesOf(UInt rec, UInt file, const UInt* fields, cFld* const* found,
                                         Long count) {
    if (tCalcDepth != 0) return updateCalculationValues(rec, file, fields, count);
    if (!VPlnDB() || !fields || count <= 0) return;
    for (Long i = 0; i < count; ++i) {
        if (!found[i]) continue;
        if (cCalcNumberFld* number = PlainCalcNumber(found[i]))
            StorePlainNumber(number, rec);
        else
            storeCalculationValueOf(found[i], rec);
    }
}

bool cVPlnSRpt::calculationValuesStandAlone(UInt file, const UInt* fields, Long count) {
    cVPlnDB* db = VPlnDB();
    if (!db || !fields || count <= 0) return false;
    cDBCalcMgr* custom = db->DB_CalcMgr();
    cDBCalcMgr* app = db->DB_AppDynCalcMgr();
    bool alone = true;
    for (Long i = 0; alone && i < count; ++i) {
        const cVLT* customList = custom ? custom->DBCalcMgr_FileFld_UpdateTbl(file, fields[i]) : nullptr;
        const cVLT* appList = app ? app->DBCalcMgr_FileFld_UpdateTbl(file, fields[i]) : nullptr;
        if (!NoLines(customList) || !db->DB_Fld(file, fields[i])) alone = false;
        for (Long line = 1; alone && !NoLines(appList) && line <= appList->mNumLines; ++line) {
            UInt depFile = 0, depField = 0;
            std::memcpy(&depFile, appList->L_Ptr(line), 2);
            std::memcpy(&depField, appList->L_Ptr(line) + 2, 2);
            alone = depFile == file && std::find(fields + i + 1, fields + count, depField) != fields + count;
        }
    }
    return alone;
}

void cVPlnSRpt::updateCalculationsForModifiedValue(UInt rec, UInt file, UInt field) {
    // A pass of the engine asks this for every value it wrote: the plain database is enough.
    cDB* db = Rpt_DB();
    if (!db) return;
    updateCustomCalculationsForModifiedValue(db->DB_CalcMgr(), rec, file, field);
    updateAppCalculationsForModifiedValue(db->DB_AppDynCalcMgr(), rec, file, field);
}

void cVPlnSRpt::updateCalculationsForModifiedValues(UInt rec, UInt file, const Int* fields, Long count) {
    cDB* db = Rpt_DB();
    if (!db || !fields) return;
    cDBCalcMgr* custom = db->DB_CalcMgr();
    cDBCalcMgr* app = db->DB_AppDynCalcMgr();
    cVPlnDB* doc = VPlnDB();
    // Every value was written before the call, so an update that ran to its end left each
    // formula it reached current: a field whose update lists are those of a field already
    // updated would only compute the same values again. A pass writes several dates of a bar
    // that the same totals use.
    DoneLists nested;
    DoneLists& done = tDoneLists.busy ? nested : tDoneLists;
    struct Busy {
        DoneLists& d;
        explicit Busy(DoneLists& lists) : d(lists) { d.busy = true; }
        ~Busy() { d.busy = false; }
    } busy(done);
    done.used = 0;
    for (Long i = 0; i < count; ++i) {
        const UInt field = UInt(fields[i]);
        const cVLT* customList = custom ? custom->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
        const cVLT* appList = app ? app->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
        // A field that no formula uses updates nothing.
        if (NoLines(customList) && NoLines(appList)) continue;
        const auto doneEnd = done.lists.begin() + std::ptrdiff_t(done.used);
        if (std::any_of(done.lists.begin(), doneEnd, [&](const UpdateLines& d) {
                return SameLines(customList, d.custom) && SameLines(appList, d.app);
            }))
            continue;
        // Taken before the update: it may change the lists.
        if (done.used == done.lists.size()) done.lists.emplace_back();
        UpdateLines& lines = done.lists[done.used];
        const bool kept = LinesOf(customList, lines.custom) && LinesOf(appList, lines.app);
        const long stops = tCalcDepthStops;
        updateCustomCalculationsForModifiedValue(custom, rec, file, field);
        updateAppCalculationsOf(doc, app, rec, file, field);
        if (kept && tCalcDepthStops == stops) ++done.used;
    }
}

void cVPlnSRpt::updateCalculationsForModifiedValuesInHold(UInt rec, UInt file, const Int* fields, Long count,
                                                          uint64_t hold) {
    cDB* db = Rpt_DB();
    // A call made while another update runs goes the usual way.
    if (!db || !fields || count <= 0 || hold == 0 || tDoneLists.busy || tRecording) {
        updateCalculationsForModifiedValues(rec, file, fields, count);
        return;
    }
    const cDBCalcMgr* managers[2] = {db->DB_CalcMgr(), db->DB_AppDynCalcMgr()};
    auto serial = [](const cDBCalcMgr* m) { return m ? m->DBCalcMgr_Update_Serial() : 0; };
    UpdatePlans& plans = tUpdatePlans;
    if (plans.owner != this || plans.hold != hold || plans.managers[0] != managers[0] ||
        plans.managers[1] != managers[1] || plans.serials[0] != serial(managers[0]) ||
        plans.serials[1] != serial(managers[1])) {
        plans.owner = this;
        plans.hold = hold;
        for (int m = 0; m < 2; ++m) {
            plans.managers[m] = managers[m];
            plans.serials[m] = serial(managers[m]);
        }
        plans.plans.clear();
        plans.last = 0;
    }
    auto same = [&](const UpdatePlan& p) {
        return p.file == file && p.fields.size() == size_t(count) &&
               std::equal(p.fields.begin(), p.fields.end(), fields);
    };
    const UpdatePlan* plan = nullptr;
    if (plans.last < plans.plans.size() && same(plans.plans[plans.last])) {
        plan = &plans.plans[plans.last];
    } else {
        for (size_t i = 0; i < plans.plans.size() && !plan; ++i)
            if (same(plans.plans[i])) {
                plan = &plans.plans[i];
                plans.last = i;
            }
    }
    if (plan) {
        if (plan->usable && plan->depth == tCalcDepth) {
            runUpdatePlan(plan->steps, rec, file);
        } else {
            updateCalculationsForModifiedValues(rec, file, fields, count);
        }
        return;
    }
    if (plans.plans.size() >= kMaxUpdatePlans) {
        updateCalculationsForModifiedValues(rec, file, fields, count);
        return;
    }
    UpdatePlan made;
    made.file = file;
    made.fields.assign(fields, fields + count);
    made.depth = tCalcDepth;
    const long stops = tCalcDepthStops;
    {
        struct Recording {
            explicit Recording(std::vector<UpdateStep>* steps) {
                tRecording = steps;
                tRecordingDepth = tCalcDepth;
                tRecordingComplete = true;
            }
            ~Recording() { tRecording = nullptr; }
        } recording(&made.steps);
        updateCalculationsForModifiedValues(rec, file, fields, count);
    }
    // A formula changed by the update itself leaves the plans of this hold behind.
    made.usable = tRecordingComplete && tCalcDepthStops == stops && serial(managers[0]) == plans.serials[0] &&
                  serial(managers[1]) == plans.serials[1];
    if (made.usable) MarkSkippableSteps(made.steps, made.fields, file, managers);
    plans.plans.push_back(std::move(made));
    plans.last = plans.plans.size() - 1;
}

void cVPlnSRpt::runUpdatePlan(const std::vector<UpdateStep>& steps, UInt rec, UInt file) {
    cVPlnDB* db = VPlnDB();
    // As the update that wrote the steps: its lists busy, each step at its own nesting.
    struct Run {
        int depth = tCalcDepth;
        Run() { tDoneLists.busy = true; }
        ~Run() {
            tDoneLists.busy = false;
            tCalcDepth = depth;
        }
    } run;
    // The assignments' updates of a bar go through its assignments: a bar that has none has
    // nothing of theirs to update. That is asked once for the steps of a run, and again after a
    // step that may have changed it (an assignments' update, a formula that is not a plain
    // number).
    const cAssignDB* askedOf = nullptr;
    bool unassigned = false;
    size_t i = 0;
    while (i < steps.size()) {
        const UpdateStep& step = steps[i];
        tCalcDepth = run.depth + step.depth;
        if (step.field) {
            bool same = false;
            const bool stored = step.plain
                                    ? StorePlainNumber(step.plain, rec, step.skipWhenSame ? &same : nullptr)
                                    : storeCalculationValueOf(step.field, rec);
            if (!step.plain) askedOf = nullptr;
            i = stored && !same ? i + 1 : size_t(step.end);
            continue;
        }
        if (cAssignDB* assign = db ? db->getAssignDB() : nullptr) {
            if (file == kBarsFile && askedOf != assign) {
                unassigned = assign->getAssignedResources(Long(rec)) == nullptr;
                askedOf = assign;
            }
            if (file != kBarsFile || !unassigned) {
                assign->updateCalculationValue(Int(file), Long(rec), Int(step.depFile), Int(step.depField));
                assign->updateCalculationsForModifiedValue(Int(file), Long(rec), Int(step.depFile),
                                                           Int(step.depField));
                askedOf = nullptr;
            }
        }
        ++i;
    }
}

void cVPlnSRpt::updateCustomCalculationsForModifiedValue(cDBCalcMgr* manager, UInt rec, UInt file,
                                                         UInt field) {
    if (!manager || CalcDepthReached()) return;
    // Asked for every formula field a pass recomputes, mostly for one that no custom formula uses.
    const cVLT* table = manager->DBCalcMgr_FileFld_UpdateTbl(file, field);
    if (NoLines(table)) return;
    cVPlnDB* db = VPlnDB();
    CalcDepth depth;
    for (const auto& [depFile, depField] : UpdateList(table)) {
        if (depFile == file) {
            updateCalculationValue(rec, file, depField);
        } else {
            UpdateAssignmentCalculation(db, rec, file, depFile, depField);
        }
    }
}

void cVPlnSRpt::updateAppCalculationsForModifiedValue(cDBCalcMgr* manager, UInt rec, UInt file, UInt field) {
    updateAppCalculationsOf(VPlnDB(), manager, rec, file, field);
}

void cVPlnSRpt::updateAppCalculationsOf(cVPlnDB* db, cDBCalcMgr* manager, UInt rec, UInt file, UInt field) {
    // Most fields have no formula that uses them: those are answered without a copy, and the
    // table found is the one copied.
    const cVLT* table = manager ? manager->DBCalcMgr_FileFld_UpdateTbl(file, field) : nullptr;
    if (!table || table->mNumLines <= 0 || CalcDepthReached()) return;
    CalcDepth depth;
    for (const auto& [depFile, depField] : UpdateList(table)) {
        if (depFile == file) {
            // The document and its fields stay what they were while the formulas run.
            if (cFld* f = db ? db->DB_Fld(file, depField) : nullptr)
                updateCalculationValueOf(db, f, rec, file, depField);
            updateCustomCalculationsForModifiedValue(db ? db->DB_CalcMgr() : nullptr, rec, file, depField);
        } else {
            UpdateAssignmentCalculation(db, rec, file, depFile, depField);
        }
    }
}

BarValidator& cVPlnSRpt::VPlnSRpt_BarValidator() {
    if (!mBarValidator)
        mBarValidator =
            std::make_unique<BarValidator>(mBarEditHost ? mBarEditHost : VPlnSRpt_Own_BarEditHost());
    return *mBarValidator;
}

void cVPlnSRpt::VPlnSRpt_Set_BarEditHost(IBarEditHost* host) {
    mBarEditHost = host;
    if (mBarValidator) mBarValidator->setHost(host ? host : VPlnSRpt_Own_BarEditHost());
}

bool cVPlnSRpt::handleUserModifiedActivityValue(UInt field, UInt activity, IEngineBarRow* buffer) {
    return mActivityValidator.handleModifiedValue(field, activity, buffer) == 0;
}

bool cVPlnSRpt::handleUserModifiedBarValue(UInt field, UInt bar, IEngineBarRow* buffer, bool quiet) {
    constexpr Long kAlerts = 801;
    constexpr Long kFirstRefusalAlert = 131;
    const Int result = VPlnSRpt_BarValidator().handleModifiedValue(field, bar, buffer, quiet);
    // A refused link text is refused for quiet callers too, only without the alert: taking it
    // would store a text whose links were never made.
    if (result >= BarValidator::kDuplicateLinks && result <= BarValidator::kInvalidLink) {
        if (!quiet) PromptHost().SHOW_OK_ALERT(0, kAlerts, kFirstRefusalAlert + result);
        return false;
    }
    return result < BarValidator::kRevisedTipDeclined || result > BarValidator::kDurationTooLong;
}
