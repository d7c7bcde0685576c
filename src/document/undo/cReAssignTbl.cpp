#include "document/undo/cReAssignTbl.h"

#include <cstring>

#include "document/cVPlnDB.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"

namespace {

// Line, 12 bytes: Long number of the copy in the table's list (1-based), Long bar position,
// Long resource position.
Long LineLong(const cVLT& t, Long n, Int at) {
    Long v = 0;
    if (const char* p = t.Line_Ptr(n)) std::memcpy(&v, p + at, 4);
    return v;
}

// Removing an assignment of an effort-driven bar spread its work over the bar's other
// assignments in proportion to theirs; putting it back takes that share from them again, so
// the bar and its other assignments keep the work they had before the removal.
void TakeBackSpreadWork(cVPlnDB& doc, cAssignDB& store, UInt bar, Double work) {
    const cBarAssTbl* others = store.getAssignedResources(bar);
    if (!others || work <= 0.0 || !doc.isEffortDriven(bar)) return;
    const Double total = others->getTotalWorkMinutes();
    const Double rest = total - work;
    if (total <= 0.0 || rest <= 0.0) return;
    for (Long i = 1; i <= others->countAssignments(); ++i)
        if (cAssignment* o = others->getAssignmentByPosition(i))
            o->setWorkMinutes(o->getWorkMinutes() * rest / total);
}

}  // namespace

cReAssignTbl::cReAssignTbl(cVPlnDB* document) : cVLT(kLineSize), mDB(document) {}

cReAssignTbl::~cReAssignTbl() = default;

void cReAssignTbl::ReAssignTbl_Clear() {
    Set_NumLines(0);
    mCopies.clear();
}

void cReAssignTbl::ReAssignTbl_AddAssign(const cAssignment* assignment, Long barPosition,
                                         Long resourcePosition) {
    if (!assignment) return;
    cAssignment* copy = assignment->duplicate(mDB);
    if (!copy) return;
    mCopies.push_back(ZOV::RetainPointer<cAssignment>::Adopt(copy));
    const Long line[3] = {Long(mCopies.size()), barPosition, resourcePosition};
    Ins_LDataPtr(mNumLines + 1, line);
}

cAssignment* cReAssignTbl::ReAssignTbl_Assignment(Long n) const {
    const Long copy = LineLong(*this, n, 0);
    if (copy < 1 || size_t(copy) > mCopies.size()) return nullptr;
    return mCopies[size_t(copy - 1)].get();
}

Long cReAssignTbl::ReAssignTbl_BarPosition(Long n) const { return LineLong(*this, n, 4); }

Long cReAssignTbl::ReAssignTbl_ResourcePosition(Long n) const { return LineLong(*this, n, 8); }

void cReAssignTbl::ReAssignTbl_ReAssign(IDocumentViewModel*) {
    cAssignDB* store = mDB ? mDB->getAssignDB() : nullptr;
    if (!store) return;
    for (Long n = mNumLines; n >= 1; --n) {
        const cAssignment* recorded = ReAssignTbl_Assignment(n);
        cAssignment* copy = recorded ? recorded->duplicate(mDB) : nullptr;
        if (!copy) continue;
        const UInt bar = copy->getBarID(), resource = copy->getResourceID();
        TakeBackSpreadWork(*mDB, *store, bar, copy->getWorkMinutes());
        // The store takes over the copy's reference.
        store->AssignDB_Add_Assignment(copy, ReAssignTbl_BarPosition(n), ReAssignTbl_ResourcePosition(n));
        mDB->VPlnDB_Manually_Update_For_AddDelMod_Assign(bar, resource);
    }
}
