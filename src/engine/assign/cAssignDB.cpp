/*
 * Keeps the assignments in two indexes that must agree: each bar has a table that owns its
 * assignment objects in order, and each resource has a table of lines naming a bar and a position
 * in that bar's table. AssignDB_Add_Assignment and removeAssignment change both sides, put shifted
 * positions right and tell the document last. Work and cost sums of a resource are kept in its
 * table and count only while the store's stamp, the assignments' stamp and the line count are
 * unchanged. Scheduling has a pass for one bar's assignments and a pass that merges the
 * assignments' schedules into those of their resources.
 */
#include "engine/assign/cAssignDB.h"

#include <cstring>
#include <vector>

#include "core/stream/cRWBf.h"
#include "engine/IEngineDocument.h"
#include "engine/assign/cAssignment.h"
#include "engine/units/UnitsManager.h"

namespace {

using ZOV::RetainPointer;

// A line of a bar table is just the bytes of one pointer, which is why lines are read and cleared
// with memcpy and memset.
constexpr Int kPtrSize = Int(sizeof(cAssignment*));
constexpr Int kBarsFile = 1;
constexpr Int kResourcesFile = 7;
constexpr Double kComplete = 100.0;

// Record ids are 16-bit; anything else names no record.
bool IsRecordId(Long id) { return id >= 1 && id <= 0xFFFF; }

// Lines count from 1, and a position outside the table gives nullptr. Callers pass the result of a
// failed search straight in, so NilL has to lie outside the valid positions.
cAssignment* AssignmentAt(const cVLT& t, Long i) {
    cAssignment* a = nullptr;
    if (i >= 1 && i <= t.mNumLines) std::memcpy(&a, t.L_Ptr(i), sizeof a);
    return a;
}

}  // namespace

cBarAssTbl::cBarAssTbl(IEngineDocument* document) : cVLT(kPtrSize), mDocument(document) {}

// The base destructor cannot reach this class's Disp_Lines, so the references the lines hold have
// to be given up here.
cBarAssTbl::~cBarAssTbl() { Disp_Lines(); }

void cBarAssTbl::Disp_Lines() {
    for (Long i = 1; i <= mNumLines; ++i) {
        // The table's reference moves into held and is dropped at the end of the turn, after the
        // slot is zeroed, so no line is left pointing at a released object.
        auto held = RetainPointer<cAssignment>::Adopt(AssignmentAt(*this, i));
        std::memset(L_Ptr(i), 0, sizeof(cAssignment*));
    }
    Set_NumLines(0);
}

void cBarAssTbl::setDocument(IEngineDocument* document) {
    mDocument = document;
    for (Long i = 1; i <= mNumLines; ++i)
        if (cAssignment* a = AssignmentAt(*this, i)) a->setDocument(document);
}

cAssignment* cBarAssTbl::getAssignmentByPosition(Long position) const {
    return AssignmentAt(*this, position);
}

// A resource is on a bar at most once, so the first match is the only one. No match gives NilL,
// not 0.
Long cBarAssTbl::getAssignmentPosition(UInt resource) const {
    for (Long i = 1; i <= mNumLines; ++i) {
        const cAssignment* a = AssignmentAt(*this, i);
        if (a && a->getResourceID() == resource) return i;
    }
    return NilL;
}

Long cBarAssTbl::insertAssignment(cAssignment* assignment, Long position) {
    if (position < 1 || position > mNumLines) position = mNumLines + 1;
    Ins_LDataPtr(position, &assignment);
    return position;
}

void cBarAssTbl::deleteAssignment(Long position) {
    if (position < 1 || position > mNumLines) return;
    // Deleting the line removes only the pointer's bytes; held owns the reference meanwhile and
    // drops it on return.
    auto held = RetainPointer<cAssignment>::Adopt(AssignmentAt(*this, position));
    Del_Line(position);
}

Double cBarAssTbl::getTotalWorkMinutes() const {
    Double total = 0.0;
    for (Long i = 1; i <= mNumLines; ++i)
        if (const cAssignment* a = AssignmentAt(*this, i)) total += a->getWorkMinutes();
    return total;
}

cBarAssTbl* cBarAssIndxTbl::getBarAssTbl(UInt bar) const {
    return bar == 0 ? nullptr : static_cast<cBarAssTbl*>(Get_Obj(bar));
}

// The table belongs to the index from this call on, so one that cannot be filed under bar 0 is
// disposed of. A null table empties the bar's slot, which removeAssignment uses.
void cBarAssIndxTbl::setBarAssTbl(UInt bar, cBarAssTbl* table) {
    if (bar == 0) {
        DISP_Obj(table);
        return;
    }
    Put_Obj(bar, table);
}

cAssignment* cBarAssIndxTbl::getAssignment(UInt bar, UInt resource) const {
    const cBarAssTbl* t = getBarAssTbl(bar);
    // A resource that is not on the bar gives NilL as its position, and the lookup by position
    // turns that into nullptr.
    return t ? t->getAssignmentByPosition(t->getAssignmentPosition(resource)) : nullptr;
}

Double cBarAssIndxTbl::getTotalCost(UInt bar) const {
    const cBarAssTbl* t = getBarAssTbl(bar);
    Double total = 0.0;
    for (Long i = 1; t && i <= t->countAssignments(); ++i)
        total += t->getAssignmentByPosition(i)->getTotalCost();
    return total;
}

rRsrcAssTL cRsrcAssTbl::RsrcAssTbl_RsrcAssTL(Long line) const {
    rRsrcAssTL v;
    Get_LData(line, &v);
    return v;
}

// Returns 0 when the bar has no line, unlike the bar table's search, which returns NilL; callers
// can therefore test the result as a condition.
Long cRsrcAssTbl::findBar(UInt bar) const {
    for (Long i = 1; i <= mNumLines; ++i)
        if (RsrcAssTbl_RsrcAssTL(i).bar == bar) return i;
    return 0;
}

void cRsrcAssTbl::removeAssignment(Long line) {
    if (line >= 1 && line <= mNumLines) Del_Line(line);
}

cRsrcAssTbl* cRsrcAssIndxTbl::getRsrcAssTbl(UInt resource) const {
    return resource == 0 ? nullptr : static_cast<cRsrcAssTbl*>(Get_Obj(resource));
}

void cRsrcAssIndxTbl::setRsrcAssTbl(UInt resource, cRsrcAssTbl* table) {
    if (resource == 0) {
        DISP_Obj(table);
        return;
    }
    Put_Obj(resource, table);
}

// A resource without a table gets the index's own mEmpty, so there is a schedule to refer to
// either way. A reference into a table lasts only as long as the table, and removing the
// resource's last assignment drops it.
const WorkSchedule& cRsrcAssIndxTbl::getResourceWorkSchedule(UInt resource) const {
    const cRsrcAssTbl* t = getRsrcAssTbl(resource);
    return t ? t->getWorkSchedule() : mEmpty;
}

cAssignDB::cAssignDB(IEngineDocument* document)
    : mDocument(document), mBars(RetainPointer<cBarAssIndxTbl>::Adopt(new cBarAssIndxTbl)),
      mResources(RetainPointer<cRsrcAssIndxTbl>::Adopt(new cRsrcAssIndxTbl)) {}

cAssignDB::~cAssignDB() = default;

Int cAssignDB::ObjectType() const { return kObjectType; }

cObj* cAssignDB::NewSameClassObject() const { return new cAssignDB(mDocument); }

void cAssignDB::setDocument(IEngineDocument* document) {
    // The costs come from the document, so sums kept under the old one must stop counting. Only
    // the bar tables are told, since they own the assignments; resource lines hold just numbers.
    noteChange();
    mDocument = document;
    for (Long b = 1; b <= mBars->mNumLines; ++b)
        if (cBarAssTbl* t = mBars->getBarAssTbl(UInt(b))) t->setDocument(document);
}

// Store record, after the object header (Long 0, Int 700), writer's byte order:
//   Int    version (1)
//   Int    bar index version (1), Long n; per line 1..n a ULong presence word (0 none) and,
//          when present, the bar's table: Int version (1), Long m, m assignment records
//   Int    resource index version (1), Long n; per line a ULong presence word and, when
//          present, the resource's table: Int version (2), Long k, k lines (UInt bar id,
//          Long position), then the resource's work schedule (version 1 tables have none)
Int cAssignDB::Obj_ApndTo_RWBf(cRWBf* stream) {
    // Each step runs only while err is 0, so the first failure ends the writing and is the value
    // returned.
    Int err = cObj::Obj_ApndTo_RWBf(stream);
    if (err == 0) err = stream->RWBf_Apnd_Int(kVersion);
    if (err == 0) err = stream->RWBf_Apnd_Int(kIndexVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mBars->mNumLines);
    for (Long b = 1; err == 0 && b <= mBars->mNumLines; ++b) {
        const cBarAssTbl* t = mBars->getBarAssTbl(UInt(b));
        // Empty slots are written too, because a table's record id is its place in the index:
        // tables for bars 1 and 3 give n = 3 and the words 1, 0, 1.
        err = stream->RWBf_Apnd_ULong(t ? 1 : 0);
        if (err || !t) continue;
        err = stream->RWBf_Apnd_Int(kBarTableVersion);
        if (err == 0) err = stream->RWBf_Apnd_Long(t->countAssignments());
        for (Long i = 1; err == 0 && i <= t->countAssignments(); ++i)
            err = t->getAssignmentByPosition(i)->Obj_ApndTo_RWBf(stream);
    }
    if (err == 0) err = stream->RWBf_Apnd_Int(kIndexVersion);
    if (err == 0) err = stream->RWBf_Apnd_Long(mResources->mNumLines);
    for (Long r = 1; err == 0 && r <= mResources->mNumLines; ++r) {
        const cRsrcAssTbl* t = mResources->getRsrcAssTbl(UInt(r));
        err = stream->RWBf_Apnd_ULong(t ? 1 : 0);
        if (err || !t) continue;
        err = stream->RWBf_Apnd_Int(cRsrcAssTbl::kVersion);
        if (err == 0) err = stream->RWBf_Apnd_Long(t->mNumLines);
        for (Long i = 1; err == 0 && i <= t->mNumLines; ++i) {
            // Lines are stored with their positions, so the bar tables must come back in the same
            // order for these to hold.
            const rRsrcAssTL line = t->RsrcAssTbl_RsrcAssTL(i);
            err = stream->RWBf_Apnd_UInt(line.bar);
            if (err == 0) err = stream->RWBf_Apnd_Long(line.position);
        }
        if (err == 0) err = t->getWorkSchedule().write(stream);
    }
    return err;
}

namespace {

// A stored count that the bytes left cannot hold (each item at least minBytes) is damage.
Int CheckCount(cRWBf* stream, Long n, Long minBytes) {
    // Dividing the bytes left avoids the overflow that multiplying a damaged count could cause.
    // With 20 bytes left and items of 6 bytes, a count of 3 passes and 4 fails; a negative count
    // fails as well.
    if (n >= 0 && n <= stream->RWBf_Bytes_Left() / minBytes) return 0;
    stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
    return RWBf_Err_BadCount;
}

// Gives an error even when the stream recorded none, so that a failed read cannot come back as 0,
// which means success.
Int ReadErr(cRWBf* stream) { return stream->RWBf_Last_Err() ? stream->RWBf_Last_Err() : RWBf_Err_BadCount; }

}  // namespace

Int cAssignDB::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cObj::Obj_GetFrom_RWBf(stream);
    if (err) return err;
    // The old contents go before anything new is read, and the sums kept for them stop counting.
    // If reading fails later, the old contents are not restored and the tables finished so far
    // stay in the indexes.
    noteChange();
    mBars->Disp_Lines();
    mResources->Disp_Lines();
    Int version = 0, indexVersion = 0;
    Long n = 0;
    if ((err = stream->RWBf_Get_Int(version))) return err;
    if ((err = stream->RWBf_Get_Int(indexVersion))) return err;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // Record ids are 16-bit: a longer index is damage, not a document.
    if (n > 0xFFFF) n = -1;
    if ((err = CheckCount(stream, n, 4))) return err;
    for (Long b = 1; b <= n; ++b) {
        ULong present = 0;
        if ((err = stream->RWBf_Get_ULong(present))) return err;
        if (present == 0) continue;
        Int tableVersion = 0;
        Long m = 0;
        if ((err = stream->RWBf_Get_Int(tableVersion))) return err;
        if ((err = stream->RWBf_Get_Long(m))) return err;
        // Six bytes is the least an assignment can take, as its object header alone is a Long and
        // an Int.
        if ((err = CheckCount(stream, m, 6))) return err;
        // Until release() hands it to the index, the table is owned here, so an early return on a
        // read error frees it with the assignments read so far.
        auto table = RetainPointer<cBarAssTbl>::Adopt(new cBarAssTbl(mDocument));
        for (Long i = 0; i < m; ++i) {
            cAssignment* a = cAssignment::createAssignment(mDocument, stream);
            if (!a) return ReadErr(stream);
            // Position 0 appends, which keeps the stored order that the positions in the resource
            // lines refer to.
            table->insertAssignment(a, 0);
        }
        table->setPendingMark(cBarAssTbl::kNothingPending);
        mBars->setBarAssTbl(UInt(b), table.release());
    }
    if ((err = stream->RWBf_Get_Int(indexVersion))) return err;
    if ((err = stream->RWBf_Get_Long(n))) return err;
    // An index too long for 16-bit ids is made negative so that CheckCount reports it like any
    // other bad count.
    if (n > 0xFFFF) n = -1;
    if ((err = CheckCount(stream, n, 4))) return err;
    for (Long r = 1; r <= n; ++r) {
        ULong present = 0;
        if ((err = stream->RWBf_Get_ULong(present))) return err;
        if (present == 0) continue;
        Int tableVersion = 0;
        Long k = 0;
        if ((err = stream->RWBf_Get_Int(tableVersion))) return err;
        if ((err = stream->RWBf_Get_Long(k))) return err;
        if ((err = CheckCount(stream, k, 6))) return err;
        auto table = RetainPointer<cRsrcAssTbl>::Adopt(new cRsrcAssTbl);
        for (Long i = 0; i < k; ++i) {
            UInt bar = 0;
            Long position = 0;
            if ((err = stream->RWBf_Get_UInt(bar))) return err;
            if ((err = stream->RWBf_Get_Long(position))) return err;
            const rRsrcAssTL line{bar, position};
            table->Ins_LDataPtr(0, &line);
        }
        // A version 1 table ends with its lines; reading a schedule there would use up the bytes
        // of the next resource's entry.
        if (tableVersion >= 2 && (err = table->getWorkSchedule().read(stream))) return err;
        mResources->setRsrcAssTbl(UInt(r), table.release());
    }
    return 0;
}

// Looks for a table and not for its lines, and so relies on removeAssignment dropping a bar's
// table when its last assignment goes.
bool cAssignDB::hasAssignments() const {
    for (Long b = 1; b <= mBars->mNumLines; ++b)
        if (mBars->getBarAssTbl(UInt(b))) return true;
    return false;
}

Long cAssignDB::countResourcesAssigned(Long bar) const {
    const cBarAssTbl* t = getAssignedResources(bar);
    return t ? t->countAssignments() : 0;
}

Long cAssignDB::countTasksAssigned(Long resource) const {
    const cRsrcAssTbl* t = getAssignedTasks(resource);
    return t ? t->mNumLines : 0;
}

cAssignment* cAssignDB::getAssignment(Long bar, Long resource) const {
    // The range is checked before the ids are narrowed to 16 bits; otherwise 65537 would be cut to
    // 1 and find another record's assignment.
    if (!IsRecordId(bar) || !IsRecordId(resource)) return nullptr;
    return mBars->getAssignment(UInt(bar), UInt(resource));
}

cAssignment* cAssignDB::getAssignmentByPosition(Long bar, Long position) const {
    const cBarAssTbl* t = getAssignedResources(bar);
    return t ? t->getAssignmentByPosition(position) : nullptr;
}

// There are two answers for "not there": 0 when the bar has no table at all, and NilL when it has
// one but the resource is not in it or is no record id.
Long cAssignDB::getAssignmentPosition(Long bar, Long resource) const {
    const cBarAssTbl* t = getAssignedResources(bar);
    if (!t) return 0;
    return IsRecordId(resource) ? t->getAssignmentPosition(UInt(resource)) : NilL;
}

cBarAssTbl* cAssignDB::getAssignedResources(Long bar) const {
    return IsRecordId(bar) ? mBars->getBarAssTbl(UInt(bar)) : nullptr;
}

cRsrcAssTbl* cAssignDB::getAssignedTasks(Long resource) const {
    return IsRecordId(resource) ? mResources->getRsrcAssTbl(UInt(resource)) : nullptr;
}

// A bar without assignments gives NilD here, while getResourceWorkMinutes gives 0.0 for a resource
// without any.
Double cAssignDB::getTaskWorkMinutes(Long bar) const {
    const cBarAssTbl* t = getAssignedResources(bar);
    return t ? t->getTotalWorkMinutes() : NilD;
}

namespace {

// The assignment a resource line names: by its position, checked, else by search.
cAssignment* LineAssignment(const cBarAssIndxTbl& bars, UInt resource, const rRsrcAssTL& line) {
    const cBarAssTbl* t = bars.getBarAssTbl(line.bar);
    if (!t) return nullptr;
    cAssignment* a = t->getAssignmentByPosition(line.position);
    // The position is only a shortcut. If it has gone out of date, the assignment found there
    // belongs to another resource, and the check leads to a search instead of a wrong result.
    if (a && a->getResourceID() == resource) return a;
    return t->getAssignmentByPosition(t->getAssignmentPosition(resource));
}

// Takes the kept sums to the store as it is now; sums of another state are dropped.
void Restamp(cRsrcAssTbl::rTotals& c, uint64_t storeStamp, Long lines) {
    // Work and cost share one set of stamps. If both flags were not cleared on a difference,
    // storing a new work sum would make an old cost sum look current.
    const uint64_t assignments = cAssignment::getTotalsStamp();
    if (c.storeStamp != storeStamp || c.assignmentStamp != assignments || c.lines != lines)
        c.work = c.cost = false;
    c.storeStamp = storeStamp;
    c.assignmentStamp = assignments;
    c.lines = lines;
}

// Compares bytes, not values, so a NaN matches itself. Values that are equal but differ in their
// bytes, such as 0.0 and -0.0, merely cause a fresh sum.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void cAssignDB::readCostInputs(UInt resource, cRsrcAssTbl::rTotals& into) const {
    // Read as an assignment reads them, from the same starting values.
    into.fixedCost = NilD;
    into.standardRate = rRsrcRateData{};
    into.overtimeRate = rRsrcRateData{};
    // Without a document the starting values stay, so two such reads compare as equal.
    if (!mDocument) return;
    mDocument->getResourceFixedCost(resource, into.fixedCost);
    mDocument->getResourceRateData(resource, cAssignment::kStandardRateField, into.standardRate);
    mDocument->getResourceRateData(resource, cAssignment::kOvertimeRateField, into.overtimeRate);
}

// A work sum holds while both stamps and the line count match. A cost sum also depends on the
// resource's fixed cost and rates in the document, which the stamps are not relied on to cover, so
// these are read again and compared with those the sum was made from.
bool cAssignDB::totalsHold(const cRsrcAssTbl& table, UInt resource, bool cost) const {
    const cRsrcAssTbl::rTotals& c = table.getTotals();
    if (!(cost ? c.cost : c.work)) return false;
    if (c.storeStamp != mStamp || c.assignmentStamp != cAssignment::getTotalsStamp() ||
        c.lines != table.mNumLines)
        return false;
    if (!cost) return true;
    cRsrcAssTbl::rTotals now;
    readCostInputs(resource, now);
    return SameBits(now.fixedCost, c.fixedCost) && SameBits(now.standardRate, c.standardRate) &&
           SameBits(now.overtimeRate, c.overtimeRate);
}

// The sums are those of the lines in their order from 0, as a fresh sum gives them: kept, they
// are handed out again while nothing changed, and a line added at the end adds its part last,
// so that adding a resource's assignments one after the other does not sum them all each time.
Double cAssignDB::getResourceWorkMinutes(Long resource) const {
    const cRsrcAssTbl* t = getAssignedTasks(resource);
    if (!t) return 0.0;
    if (totalsHold(*t, UInt(resource), false)) return t->getTotals().workMinutes;
    Double total = 0.0;
    for (Long i = 1; i <= t->mNumLines; ++i)
        if (const cAssignment* a = LineAssignment(*mBars, UInt(resource), t->RsrcAssTbl_RsrcAssTL(i)))
            total += a->getWorkMinutes();
    cRsrcAssTbl::rTotals& c = t->getTotals();
    // Restamp may clear both flags, so it has to run before the flag of the new sum is set.
    Restamp(c, mStamp, t->mNumLines);
    c.work = true;
    c.workMinutes = total;
    return total;
}

Double cAssignDB::getTotalTaskCost(Long bar) const {
    return IsRecordId(bar) ? mBars->getTotalCost(UInt(bar)) : 0.0;
}

Double cAssignDB::getTotalResourceCost(Long resource) const {
    const cRsrcAssTbl* t = getAssignedTasks(resource);
    if (!t) return 0.0;
    if (totalsHold(*t, UInt(resource), true)) return t->getTotals().totalCost;
    Double total = 0.0;
    // An assignment of another document reads other costs: such a sum is not kept.
    bool keep = true;
    for (Long i = 1; i <= t->mNumLines; ++i)
        if (const cAssignment* a = LineAssignment(*mBars, UInt(resource), t->RsrcAssTbl_RsrcAssTL(i))) {
            total += a->getTotalCost();
            keep &= a->getDocument() == mDocument;
        }
    cRsrcAssTbl::rTotals& c = t->getTotals();
    Restamp(c, mStamp, t->mNumLines);
    // When keep is false the sum is still returned, but the next call adds it up again.
    c.cost = keep;
    c.totalCost = total;
    // Remembers the cost values that go with this sum, for totalsHold to compare with later.
    readCostInputs(UInt(resource), c);
    return total;
}

// Returns nullptr for an id out of range or a resource already on the bar. NilD as the work asks
// for it to be worked out here; NilD as the effort means 1.0.
cAssignment* cAssignDB::addAssignment(Long resource, Long bar, Double workMinutes, Double percentEffort) {
    if (!IsRecordId(resource) || !IsRecordId(bar) || getAssignment(bar, resource)) return nullptr;
    if (IS_NilD(percentEffort)) percentEffort = 1.0;
    cBarAssTbl* table = getAssignedResources(bar);
    const Long n = table ? table->countAssignments() : 0;
    const Double total = n ? table->getTotalWorkMinutes() : 0.0;
    Double work = workMinutes, effort = percentEffort;
    const bool effortDriven = mDocument && mDocument->isEffortDriven(UInt(bar));
    // The bar's work is shared out only if the caller gave none. Work that is given is used as it
    // stands, even on an effort-driven bar, and adds to the bar's total.
    if (n >= 1 && total > 0.0 && IS_NilD(workMinutes) && effortDriven) {
        // Each present assignment keeps its proportion of n shares; the newcomer takes one.
        const Double share = total / Double(n + 1);
        // Present work of 60 and 30 minutes has a total of 90, so the share is 30: the two become
        // 60 / 90 * 2 * 30 = 40 and 30 / 90 * 2 * 30 = 20, the newcomer gets 30, and the total
        // stays 90. The total was read before the loop because each step changes it.
        for (Long i = 1; i <= n; ++i) {
            cAssignment* a = table->getAssignmentByPosition(i);
            a->setWorkMinutes(a->getWorkMinutes() / total * Double(n) * share);
        }
        work = share;
    } else if (IS_NilD(workMinutes)) {
        // Otherwise the newcomer works for the bar's whole duration at effort 1.0, replacing the
        // effort passed in. Only the first assignment on a bar takes over the work entered on the
        // bar itself.
        const UnitsManager units(mDocument);
        Double duration = NilD, barWork = NilD;
        if (mDocument) {
            mDocument->getRevisedDuration(UInt(bar), duration);
            if (n == 0) mDocument->getWork(bar, barWork);
        }
        Double durationMinutes =
            mDocument ? units.getMinutesFromUnits(duration, mDocument->getDurationUnits()) : NilD;
        // A duration that is not known counts as 0 minutes, so that NilD does not become the
        // assignment's work.
        if (IS_NilD(durationMinutes)) durationMinutes = 0.0;
        work = durationMinutes;
        effort = 1.0;
        if (n == 0 && !IS_NilD(barWork)) {
            // mDocument is set here, as barWork can only have got a value through it. Bar work of
            // 240 minutes over a duration of 480 gives an effort of 0.5.
            work = units.getMinutesFromUnits(barWork, mDocument->getWorkUnits());
            if (IS_NilD(work)) work = 0.0;
            // A bar of no duration gives no effort to divide by: it works at full effort.
            effort = durationMinutes > 0.0 ? work / durationMinutes : 1.0;
        }
    }
    cAssignment* a = cAssignment::createAssignment(mDocument, UInt(resource), UInt(bar), work, effort);
    // The store owns the assignment from here on. It disposes of one it refuses, so returning the
    // pointer relies on the checks for ids and duplicates at the top.
    AssignDB_Add_Assignment(a, 0, 0);
    return a;
}

cRsrcAssTbl* cAssignDB::resourceTableOrNew(UInt resource) {
    cRsrcAssTbl* t = mResources->getRsrcAssTbl(resource);
    // Resource 0 must not get a new table: setRsrcAssTbl would dispose of it at once and the
    // returned pointer would be left dangling.
    if (!t && resource != 0) {
        t = new cRsrcAssTbl;
        mResources->setRsrcAssTbl(resource, t);
    }
    return t;
}

// Takes over the assignment in every case, even when it is refused, so the caller must not release
// it. A position of 0 appends on that side.
void cAssignDB::AssignDB_Add_Assignment(cAssignment* assignment, Long barPosition, Long resourcePosition) {
    if (!assignment) return;
    const UInt bar = assignment->getBarID(), resource = assignment->getResourceID();
    // Each resource is on a bar once: a second assignment would break the index's invariants.
    if (bar == 0 || resource == 0 || mBars->getAssignment(bar, resource)) {
        DISP_Obj(assignment);
        return;
    }
    assignment->setDocument(mDocument);
    cBarAssTbl* table = mBars->getBarAssTbl(bar);
    if (!table) {
        table = new cBarAssTbl(mDocument);
        mBars->setBarAssTbl(bar, table);
    }
    // The line needs the position really used, since barPosition may be 0 or past the end.
    const Long position = table->insertAssignment(assignment, barPosition);
    const rRsrcAssTL line{bar, position};
    cRsrcAssTbl* rt = resourceTableOrNew(resource);
    // The resource's kept sums take the new line's part when it goes at the end (see
    // getResourceWorkMinutes); the other lines still name the same assignments.
    const bool atEnd = resourcePosition < 1 || resourcePosition > rt->mNumLines;
    // This has to be asked before the line goes in: the insertion changes the line count and
    // noteChange the stamp, and after either the sums would no longer hold.
    const bool workHeld = atEnd && totalsHold(*rt, resource, false);
    const bool costHeld = atEnd && assignment->getDocument() == mDocument && totalsHold(*rt, resource, true);
    rt->Ins_LDataPtr(resourcePosition, &line);
    // Inserting inside the bar's table moves the later assignments on by one, so the lines of
    // their resources must be rewritten. Appending moves none.
    if (barPosition != 0) revalidatePositions(bar);
    noteChange();
    cRsrcAssTbl::rTotals& c = rt->getTotals();
    // Stamped after the last noteChange, or the sums carried over would be out of date at once. A
    // kept work sum of 120 minutes then becomes 180 when an assignment of 60 is added.
    Restamp(c, mStamp, rt->mNumLines);
    c.work = workHeld;
    c.cost = costHeld;
    if (workHeld) c.workMinutes += assignment->getWorkMinutes();
    if (costHeld) c.totalCost += assignment->getTotalCost();
    // The document is told last, when both indexes and the sums agree, so whatever it reads from
    // the store in reply includes the new assignment.
    if (mDocument) mDocument->VPlnDB_Manually_Update_For_AddDelMod_Assign(bar, resource);
}

// Walks the bar's table and writes each assignment's present position into its resource's line.
// Lines are replaced where they stand, so the order within a resource does not change.
void cAssignDB::revalidatePositions(UInt bar) {
    noteChange();
    const cBarAssTbl* table = mBars->getBarAssTbl(bar);
    for (Long i = 1; table && i <= table->countAssignments(); ++i) {
        cRsrcAssTbl* rt = mResources->getRsrcAssTbl(table->getAssignmentByPosition(i)->getResourceID());
        if (!rt) continue;
        if (const Long line = rt->findBar(bar)) rt->RsrcAssTbl_Put_RsrcAssTL(line, rRsrcAssTL{bar, i});
    }
}

void cAssignDB::removeAssignment(Long resource, Long bar) {
    cBarAssTbl* table = getAssignedResources(bar);
    if (!table || !IsRecordId(resource)) return;
    const UInt b = UInt(bar), r = UInt(resource);
    const Long p = table->getAssignmentPosition(r);
    if (p == NilL) return;
    cAssignment* removed = table->getAssignmentByPosition(p);
    if (mDocument && mDocument->isRecordingReassignments()) {
        cRsrcAssTbl* rt = resourceTableOrNew(r);
        // Recorded before anything is changed, while the assignment still has its own work and
        // both positions are valid. The second position is 0 if the resource has no line for the
        // bar.
        mDocument->recordRemovedAssignment(removed, p, rt->findBar(b));
    }
    const Double total = table->getTotalWorkMinutes();
    const Double work = removed->getWorkMinutes();
    const Double rest = total - work;
    // With nothing left on the others there is no proportion to spread the work by.
    if (total > 0.0 && rest > 0.0 && mDocument && mDocument->isEffortDriven(b)) {
        // The others take over the removed work in proportion to their own. With 60, 30 and 30
        // minutes, removing the 60 leaves a rest of 60, and each 30 becomes 30 / 60 * 60 + 30 =
        // 60, so the bar keeps its 120.
        for (Long i = 1; i <= table->countAssignments(); ++i) {
            if (i == p) continue;
            cAssignment* o = table->getAssignmentByPosition(i);
            o->setWorkMinutes(o->getWorkMinutes() / rest * work + o->getWorkMinutes());
        }
    }
    noteChange();
    // This may free the removed assignment, so its work was read beforehand and only the ids and
    // the position are used from here on.
    table->deleteAssignment(p);
    if (cRsrcAssTbl* rt = mResources->getRsrcAssTbl(r)) {
        if (const Long line = rt->findBar(b)) {
            rt->removeAssignment(line);
            // Dropping the table also frees its merged schedule, and getResourceWorkSchedule then
            // answers with the empty one. rt must not be used after this.
            if (rt->mNumLines == 0) mResources->setRsrcAssTbl(r, nullptr);
        }
    }
    // An empty table must not stay behind, because hasAssignments takes any table as a sign of
    // assignments. If some remain, those after the gap have moved up by one and their lines are
    // corrected.
    if (table->countAssignments() == 0)
        mBars->setBarAssTbl(b, nullptr);
    else
        revalidatePositions(b);
    noteChange();
    if (mDocument) mDocument->VPlnDB_Manually_Update_For_AddDelMod_Assign(b, r);
}

void cAssignDB::clearAssignedResources(Long bar) {
    // Goes from the last to the first, so a removal does not shift the assignments still to be
    // visited.
    for (Long n = countResourcesAssigned(bar); n >= 1; --n) {
        const cAssignment* a = getAssignmentByPosition(bar, n);
        if (!a) continue;
        const Long before = countResourcesAssigned(bar);
        removeAssignment(a->getResourceID(), bar);
        // A document that keeps the assignment in place would loop for ever.
        if (countResourcesAssigned(bar) >= before) break;
    }
}

void cAssignDB::clearAssignedTasks(Long resource) {
    // Walks the bars and not the resource's own table, since that table shrinks with each removal
    // and is freed with the last. Bars the resource is not on are passed over by removeAssignment.
    for (Long b = mBars->mNumLines; b >= 1; --b) removeAssignment(resource, b);
}

// Scales the assignments so that their proportions stay: 60 and 30 minutes set to a total of 180
// become 120 and 60. The old total is read once, before the first change to it.
void cAssignDB::setTaskWorkMinutes(Long bar, Double workMinutes) {
    cBarAssTbl* table = getAssignedResources(bar);
    if (!table) return;
    const Double total = table->getTotalWorkMinutes();
    if (total == workMinutes) return;
    const Long n = table->countAssignments();
    for (Long i = 1; i <= n; ++i) {
        cAssignment* a = table->getAssignmentByPosition(i);
        // Without any work to take proportions from, the assignments share the new total equally.
        a->setWorkMinutes(total > 0.0 ? a->getWorkMinutes() / total * workMinutes : workMinutes / Double(n));
    }
}

// Only leaves a mark on the bar's table; performScheduleCalculations(bar) acts on it and clears
// it. Other attribute values leave the mark as it was.
void cAssignDB::setTaskAttributeFixed(Long bar, Int attribute) {
    cBarAssTbl* table = getAssignedResources(bar);
    if (!table) return;
    if (attribute == kTaskDatesFixed)
        table->setPendingMark(cBarAssTbl::kFitWorkToDates);
    else if (attribute == kTaskNothingFixed)
        table->setPendingMark(cBarAssTbl::kNothingPending);
}

void cAssignDB::setCost(Long resource, Int field, bool onlyCompleted) {
    const cRsrcAssTbl* t = getAssignedTasks(resource);
    for (Long i = 1; t && i <= t->mNumLines; ++i) {
        const rRsrcAssTL line = t->RsrcAssTbl_RsrcAssTL(i);
        cAssignment* a = LineAssignment(*mBars, UInt(resource), line);
        if (!a) continue;
        if (!onlyCompleted) {
            a->setCost(field);
            continue;
        }
        // With onlyCompleted, a bar below 100 percent has the cost cleared, not left alone. A
        // percentage that is not known counts as not completed.
        Double complete = NilD;
        if (mDocument) mDocument->getPercentComplete(line.bar, complete);
        if (IS_NilD(complete) || complete < kComplete)
            a->clearCost(field);
        else
            a->setCost(field);
    }
}

// Clears whatever the bar's percentage is; lines that lead to no assignment are skipped.
void cAssignDB::clearCost(Long resource, Int field) {
    const cRsrcAssTbl* t = getAssignedTasks(resource);
    for (Long i = 1; t && i <= t->mNumLines; ++i)
        if (cAssignment* a = LineAssignment(*mBars, UInt(resource), t->RsrcAssTbl_RsrcAssTL(i)))
            a->clearCost(field);
}

// NilUI stands for every resource. The walk goes over the bar tables, which hold the assignment
// objects themselves.
void cAssignDB::recalculateResourceRates(UInt resource) {
    for (Long b = 1; b <= mBars->mNumLines; ++b) {
        const cBarAssTbl* t = mBars->getBarAssTbl(UInt(b));
        for (Long i = 1; t && i <= t->countAssignments(); ++i) {
            cAssignment* a = t->getAssignmentByPosition(i);
            if (resource == NilUI || a->getResourceID() == resource) a->recalculateResourceRates();
        }
    }
}

// Passes a change across the assignments to the other side: a bar's record reaches the resources
// on it, a resource's record the bars it works on. Other file numbers do nothing.
void cAssignDB::updateCalculationValue(Int file, Long record, Int targetFile, Int targetField) {
    if (!mDocument) return;
    if (file == kBarsFile) {
        const cBarAssTbl* t = getAssignedResources(record);
        for (Long i = 1; t && i <= t->countAssignments(); ++i)
            mDocument->VPlnDB_Manually_Update_Aff_RsrcFld(t->getAssignmentByPosition(i)->getResourceID(),
                                                          UInt(targetFile), UInt(targetField));
    } else if (file == kResourcesFile) {
        const cRsrcAssTbl* t = getAssignedTasks(record);
        for (Long i = 1; t && i <= t->mNumLines; ++i)
            mDocument->VPlnDB_Manually_Update_Aff_BarFld(t->RsrcAssTbl_RsrcAssTL(i).bar, UInt(targetFile),
                                                         UInt(targetField));
    }
}

// Takes the same paths as updateCalculationValue but makes the document's For_Aff calls, so a
// change to one walk usually belongs in the other too.
void cAssignDB::updateCalculationsForModifiedValue(Int file, Long record, Int targetFile, Int targetField) {
    if (!mDocument) return;
    if (file == kBarsFile) {
        const cBarAssTbl* t = getAssignedResources(record);
        for (Long i = 1; t && i <= t->countAssignments(); ++i)
            mDocument->VPlnDB_Manually_Update_For_Aff_RsrcFld(t->getAssignmentByPosition(i)->getResourceID(),
                                                              UInt(targetFile), UInt(targetField));
    } else if (file == kResourcesFile) {
        const cRsrcAssTbl* t = getAssignedTasks(record);
        for (Long i = 1; t && i <= t->mNumLines; ++i)
            mDocument->VPlnDB_Manually_Update_For_Aff_BarFld(t->RsrcAssTbl_RsrcAssTL(i).bar, UInt(targetFile),
                                                             UInt(targetField));
    }
}

void cAssignDB::performScheduleCalculations(Long bar) {
    cBarAssTbl* table = getAssignedResources(bar);
    if (!table) return;
    rMoment start, finish;
    if (mDocument) mDocument->getRevisedStartMoment(UInt(bar), start);
    // Every assignment is first scheduled from the bar's start; without a document that is the
    // moment as default-constructed.
    for (Long i = 1; i <= table->countAssignments(); ++i)
        table->getAssignmentByPosition(i)->scheduleWork(start);
    // Fitting to the dates follows the plain scheduling and happens only if it was marked. The
    // mark is cleared afterwards, so one request is carried out once.
    if (table->getPendingMark() == cBarAssTbl::kFitWorkToDates) {
        if (mDocument) mDocument->getRevisedFinishMoment(UInt(bar), finish);
        for (Long i = 1; i <= table->countAssignments(); ++i)
            table->getAssignmentByPosition(i)->scheduleWorkForDates(start, finish);
    }
    table->setPendingMark(cBarAssTbl::kNothingPending);
}

// Merges the schedules the assignments have at this moment, so they must be scheduled before this
// runs.
void cAssignDB::performScheduleCalculations() {
    std::vector<const WorkRangeTable*> lists;
    for (Long r = 1; r <= mResources->mNumLines; ++r) {
        cRsrcAssTbl* t = mResources->getRsrcAssTbl(UInt(r));
        if (!t) continue;
        // The list is reused for each resource and holds bare pointers into the assignments, so it
        // is used up by the merge within the same turn.
        lists.clear();
        lists.reserve(size_t(t->mNumLines));
        for (Long i = 1; i <= t->mNumLines; ++i)
            if (const cAssignment* a = LineAssignment(*mBars, UInt(r), t->RsrcAssTbl_RsrcAssTL(i)))
                lists.push_back(&a->getWorkSchedule().getWorkScheduleTable());
        // All of the resource's assignments in one sweep: merging them one by one is quadratic.
        t->getWorkSchedule().setMergedWork(lists);
    }
}
