// Resource assignments recorded to be put back later, with their places in the bar's and the
// resource's lists.
#pragma once

#include "core/table/cVLT.h"

class cAssignment;
class cVPlnDB;
class IDocumentViewModel;

// Line, 12 bytes, in memory only: the recorded assignment copy (owned), its 1-based position in
// its bar's assignments and in its resource's assigned bars (Long each).
class cReAssignTbl : public cVLT {
public:
    static constexpr Int kLineSize = 12;

    explicit cReAssignTbl(cVPlnDB* document = nullptr);

    void ReAssignTbl_Set_DB(cVPlnDB* document) { mDB = document; }
    cVPlnDB* ReAssignTbl_DB() const { return mDB; }
    void ReAssignTbl_Clear();
    // Re-inserts the recorded assignments from the last to the first; the document's
    // assignment store records none yet, so there is nothing to put back.
    void ReAssignTbl_ReAssign(IDocumentViewModel* viewModel);
    // Records a copy of an assignment being removed with its two 1-based positions; nothing is
    // kept while assignments cannot be copied yet.
    void ReAssignTbl_AddAssign(cAssignment* assignment, Long barPosition, Long resourcePosition);

private:
    cVPlnDB* mDB = nullptr;
};
