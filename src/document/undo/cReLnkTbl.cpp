#include "document/undo/cReLnkTbl.h"

#include <cstring>

#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"

namespace {

constexpr UInt kBarLink = 1;
// Bars field 58: 16-byte successor lines (successor id, type, lag, lag-calendar code, duration).
constexpr UInt kBarSuccTbl = 58;
constexpr Long kSuccLine = 16;

struct Line {
    char b[cReLnkTbl::kLineSize] = {};

    UInt u(Int at) const {
        UInt v;
        std::memcpy(&v, b + at, 2);
        return v;
    }
    Int i(Int at) const {
        Int v;
        std::memcpy(&v, b + at, 2);
        return v;
    }
    Long l(Int at) const {
        Long v;
        std::memcpy(&v, b + at, 4);
        return v;
    }
    void set(Int at, const void* p, Int n) { std::memcpy(b + at, p, size_t(n)); }
    void setU(Int at, UInt v) { set(at, &v, 2); }
    void setL(Int at, Long v) { set(at, &v, 4); }
};

UInt Flags(bool sourceFinal, bool targetFinal) {
    return UInt((sourceFinal ? cReLnkTbl::kSourceFinal : 0) | (targetFinal ? cReLnkTbl::kTargetFinal : 0));
}

}  // namespace

cReLnkTbl::cReLnkTbl(cVPlnDB* document) : cVLT(kLineSize), mDB(document) {}

void cReLnkTbl::ReLnkTbl_Clear() { Set_NumLines(0); }

void cReLnkTbl::ReLnkTbl_AddLink(UInt file, UInt id, UInt target, bool sourceFinal, bool targetFinal) {
    if (file == kBarsFile)
        ReLnkTbl_AddBarLink(id, target, sourceFinal, targetFinal);
    else if (file == kTextBlocksFile || file == kPicturesFile)
        ReLnkTbl_AddBlkLeader(file, id, target, sourceFinal, targetFinal, false, 0);
}

void cReLnkTbl::ReLnkTbl_AddBarLink(UInt bar, UInt target, bool sourceFinal, bool targetFinal) {
    if (!mDB) return;
    rValue v;
    mDB->DB_Get_Value(kBarsFile, kBarsFile, kBarSuccTbl, bar, false, v);
    const Long count = v.size / kSuccLine;
    for (Long n = 1; n <= count; ++n) {
        const char* succ = v.bytes() + (n - 1) * kSuccLine;
        UInt successor;
        std::memcpy(&successor, succ, 2);
        if (target != NilUI && successor != target) continue;
        Line line;
        line.setU(0, kBarLink);
        line.setU(2, bar);
        line.setU(4, successor);
        line.setL(6, n);
        // The link record: type, lag, lag-calendar code and duration, then two bytes of 0.
        line.set(10, succ + 2, 14);
        line.setU(26, Flags(sourceFinal, targetFinal));
        Long at = 0;
        bool found = false;
        for (Long i = 1; i <= mNumLines && !found; ++i) {
            const char* p = L_Ptr(i);
            UInt kind, source, tgt;
            std::memcpy(&kind, p, 2);
            std::memcpy(&source, p + 2, 2);
            std::memcpy(&tgt, p + 4, 2);
            if (kind == kBarLink && source == bar && tgt == successor) {
                found = true;
                at = i;
            }
        }
        if (found)
            Put_LDataPtr(at, line.b);
        else
            Ins_LDataPtr(mNumLines + 1, line.b);
    }
}

// Leader lines belong to the item's leader table, which this table reads through the
// document's leader services.
void cReLnkTbl::ReLnkTbl_AddBlkLeader(UInt, UInt, UInt, bool, bool, bool, Long) {}

void cReLnkTbl::ReLnkTbl_VDate_RecID(UInt file, UInt oldId, UInt newId) {
    for (Long i = 1; i <= mNumLines; ++i) {
        Line line;
        std::memcpy(line.b, L_Ptr(i), kLineSize);
        UInt flags = line.u(26);
        if (!(flags & kSourceFinal) && line.u(2) == oldId && line.u(0) == file) {
            line.setU(2, newId);
            flags |= kSourceFinal;
        }
        // Targets are only ever bar ids.
        if (!(flags & kTargetFinal) && line.u(4) == oldId && file == kBarsFile) {
            line.setU(4, newId);
            flags |= kTargetFinal;
        }
        line.setU(26, flags);
        Put_LDataPtr(i, line.b);
    }
}

void cReLnkTbl::ReLnkTbl_ReLink(IDocumentViewModel* viewModel) {
    for (Long i = 1; i <= mNumLines; ++i) {
        Line line;
        std::memcpy(line.b, L_Ptr(i), kLineSize);
        const UInt flags = line.u(26);
        if (!(flags & kSourceFinal) || !(flags & kTargetFinal)) continue;
        if (line.u(0) == kBarLink && viewModel)
            viewModel->addLink(line.u(2), line.u(4), line.i(10), line.l(12), line.l(16));
    }
}
