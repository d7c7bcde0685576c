// Resource assignments recorded to be put back later, with their places in the bar's and the
// resource's lists.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"

class cAssignment;
class cVPlnDB;
class IDocumentViewModel;

// Line, 12 bytes, in memory only: the recorded assignment copy (owned), its 1-based position in
// its bar's assignments and in its resource's assigned bars (Long each). The copy is held by its
// number in the table's own list, so the line keeps its stored size on 64-bit machines.
class cReAssignTbl : public cVLT {
public:
    static constexpr Int kLineSize = 12;

    explicit cReAssignTbl(cVPlnDB* document = nullptr);
    ~cReAssignTbl() override;

    void ReAssignTbl_Set_DB(cVPlnDB* document) { mDB = document; }
    cVPlnDB* ReAssignTbl_DB() const { return mDB; }
    // Releases every recorded copy and removes all lines.
    void ReAssignTbl_Clear();
    // Appends a copy of the assignment (attached to the table's document) with its positions.
    void ReAssignTbl_AddAssign(const cAssignment* assignment, Long barPosition, Long resourcePosition);
    // Re-inserts fresh copies of the recorded assignments, from the last to the first, so that
    // every recorded position is valid when it is used; the recorded copies stay. Goes through
    // the document's assignment store, so no view needs to be in front.
    void ReAssignTbl_ReAssign(IDocumentViewModel* viewModel);

    // The recorded copy of line n; null out of range.
    cAssignment* ReAssignTbl_Assignment(Long n) const;
    Long ReAssignTbl_BarPosition(Long n) const;
    Long ReAssignTbl_ResourcePosition(Long n) const;

private:
    cVPlnDB* mDB = nullptr;
    std::vector<ZOV::RetainPointer<cAssignment>> mCopies;
};
