#include "document/undo/cReLnkTbl.h"

#include <cstring>

#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"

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

cReLnkTbl::~cReLnkTbl() = default;

void cReLnkTbl::ReLnkTbl_Clear() {
    Set_NumLines(0);
    mStyles.clear();
}

cLinkStyle* cReLnkTbl::ReLnkTbl_Style(Long n) const {
    const char* p = Line_Ptr(n);
    UInt kind;
    Long style;
    if (!p) return nullptr;
    std::memcpy(&kind, p, 2);
    std::memcpy(&style, p + 10, 4);
    if (kind == kBarLink || style < 1 || size_t(style) > mStyles.size()) return nullptr;
    return mStyles[size_t(style - 1)].get();
}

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

void cReLnkTbl::ReLnkTbl_AddBlkLeader(UInt file, UInt item, UInt target, bool sourceFinal, bool targetFinal,
                                      bool toMoment, Long position) {
    const cVLT* leaders = mDB ? mDB->VPlnDB_BlkLinkTbl(file, item) : nullptr;
    if (!leaders) return;
    if (target == NilUI) {
        for (Long i = 1; i <= leaders->mNumLines; ++i) {
            rLeaderTL leader;
            leaders->Get_LData(i, &leader);
            const bool toItem = leader.kind == kLeader_ToItem;
            ReLnkTbl_AddBlkLeader(file, item, toItem ? leader.toItem.target : MaxUI, sourceFinal, targetFinal,
                                  !toItem, i);
        }
        return;
    }
    Line line;
    line.setU(0, file);
    line.setU(2, item);
    line.setU(4, toMoment ? UInt(MaxUI) : target);
    line.setU(26, Flags(sourceFinal, targetFinal || toMoment));
    auto record = [&](Long n) {
        rLeaderTL leader;
        if (!leaders->Get_LData(n, &leader)) return;
        line.setL(6, position ? n : 0);
        ReLnkTbl_SrchAddBlkLeader(line.b, leader);
    };
    if (position) {
        record(position);
        return;
    }
    for (Long i = 1; i <= leaders->mNumLines; ++i) {
        rLeaderTL leader;
        leaders->Get_LData(i, &leader);
        if ((leader.kind == kLeader_ToItem && leader.toItem.target == target) ||
            (target == MaxUI && leader.kind == kLeader_ToMoment))
            record(i);
    }
}

void cReLnkTbl::ReLnkTbl_SrchAddBlkLeader(const char* relinkLine, const rLeaderTL& leader) {
    Line line;
    std::memcpy(line.b, relinkLine, kLineSize);
    mStyles.push_back(ZOV::RetainPointer<cLinkStyle>::Adopt(leader.style ? leader.style->LinkStyle_Duplicate()
                                                                         : new cLinkStyle));
    line.setL(10, Long(mStyles.size()));
    line.set(14, &leader.kind, 2);
    line.setU(16, leader.row);
    if (leader.kind == kLeader_ToMoment) {
        line.setL(18, leader.toMoment.day);
        line.set(22, &leader.toMoment.minute, 2);
        line.set(24, &leader.toMoment.value, 2);
    } else {
        line.setU(18, leader.toItem.target);
        line.setU(20, leader.toItem.value);
        line.set(22, &leader.toItem.side, 2);
        line.set(24, &leader.toItem.reserved, 2);
    }
    // An equal leader of the same item recorded before is replaced.
    for (Long i = 1; i <= mNumLines; ++i) {
        Line other;
        std::memcpy(other.b, L_Ptr(i), kLineSize);
        if (other.u(0) != line.u(0) || other.u(2) != line.u(2) || other.i(14) != line.i(14)) continue;
        const bool equal =
            line.i(14) == kLeader_ToMoment
                ? other.u(16) == line.u(16) && other.l(18) == line.l(18) && other.i(22) == line.i(22) &&
                      other.i(24) == line.i(24)
                : other.u(18) == line.u(18) && other.u(20) == line.u(20) && other.i(22) == line.i(22);
        if (equal) {
            Put_LDataPtr(i, line.b);
            return;
        }
    }
    Long at = 0;
    const Long key = line.l(6);
    BSearch(&key, 3, 6, &at);
    Ins_LDataPtr(at, line.b);
}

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
        const UInt kind = line.u(0);
        if (kind == kBarLink) {
            if (viewModel) viewModel->addLink(line.u(2), line.u(4), line.i(10), line.l(12), line.l(16));
            continue;
        }
        cLinkStyle* style = ReLnkTbl_Style(i);
        if (!mDB || !style) continue;
        cVLT* leaders = kind == kTextBlocksFile ? mDB->VPlnDB_Add_TxtBlkLinkTbl(line.u(2))
                        : kind == kPicturesFile ? mDB->VPlnDB_Add_PictBlkLinkTbl(line.u(2))
                                                : nullptr;
        if (!leaders) continue;
        // The leader goes back in its place: the lines from there on move down.
        const Long position = line.l(6);
        if (position >= 1 && position <= leaders->mNumLines) {
            leaders->Ins_Line(position);
            std::memset(leaders->L_Ptr(position), 0, size_t(leaders->mSizeLine));
        }
        // The document's leader takes a reference of its own to the style.
        style->retain();
        if (line.i(14) == kLeader_ToMoment)
            mDB->VPlnDB_Put_BlkLeader(kind, line.u(2), position, rMoment(line.l(18), line.i(22)), line.u(16),
                                      line.i(24), style);
        else
            mDB->VPlnDB_Put_BlkLeader(kind, line.u(2), position, line.u(4), Int(line.u(20)), line.i(22),
                                      style);
    }
}
