#include "document/undo/cReLnkTbl.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/stream/cRWBf.h"
#include "engine/links/rLink.h"

#include "document/IDocumentViewModel.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "document/links/cLinkStyle.h"

namespace {

constexpr UInt kBarLink = 1;
// Bars field 58: 16-byte successor lines (successor id, type, lag, lag-calendar code, duration).
constexpr UInt kReLnkTblBarSuccTbl = 58;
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

bool ReLnkTblBarExists(const cVPlnDB& db, UInt bar) {
    return bar != 0 && db.DB_File(kBarsFile) && !db.DB_File_Record_Free(kBarsFile, bar, nullptr);
}

// Whether from reaches to over successor links (depth first, each bar once), reading the stored
// lines in place.
bool Reaches(cVPlnDB& db, UInt from, UInt to) {
    std::vector<bool> seen(size_t(db.getHighestBarId()) + 1, false);
    std::vector<UInt> stack{from};
    while (!stack.empty()) {
        const UInt bar = stack.back();
        stack.pop_back();
        if (bar == to) return true;
        if (bar >= seen.size() || seen[bar]) continue;
        seen[bar] = true;
        Long count = 0;
        const rSuccLinkTL* lines = db.getSuccessorLines(bar, count);
        for (Long i = 0; i < count; ++i) stack.push_back(lines[i].bar);
    }
    return false;
}

// Adds or updates the link in both bars' tables, as the schedule view model does, so that a link
// comes back when no view is at hand. Refuses what that view model refuses: an unknown type, a
// missing or summary bar, or a link that would close a cycle.
bool LinkBars(cVPlnDB& db, UInt pred, UInt succ, const rLink& link) {
    if (link.type < 0 || link.type >= 5 || pred == succ) return false;
    if (!ReLnkTblBarExists(db, pred) || !ReLnkTblBarExists(db, succ) || db.isSummaryBar(pred) ||
        db.isSummaryBar(succ))
        return false;
    SuccessorsTable succs;
    db.getSuccessorsTable(pred, succs);
    Long at = 0;
    for (Long i = 1; i <= succs.mNumLines && !at; ++i)
        if (succs.Line(i).bar == succ) at = i;
    if (!at && Reaches(db, succ, pred)) return false;
    auto update = [&](rLink& l) {
        l.type = link.type;
        l.lag = link.lag;
        if (link.lagCalendar != 0) l.lagCalendar = link.lagCalendar;
    };
    rLink fresh;
    fresh.type = link.type;
    fresh.lag = link.lag;
    fresh.lagCalendar = link.lagCalendar != 0 ? link.lagCalendar : kLagCal_Default;
    if (at) {
        rSuccLinkTL line = succs.Line(at);
        update(line.link);
        succs.Put_LDataPtr(at, &line);
    } else {
        succs.Append(rSuccLinkTL{succ, fresh});
    }
    PredecessorsTable preds;
    db.getPredecessorsTable(succ, preds);
    Long back = 0;
    for (Long i = 1; i <= preds.mNumLines && !back; ++i) {
        const rPredLinkTL l = preds.Line(i);
        if (l.file == kBarsFile && l.id == pred) back = i;
    }
    if (back) {
        rPredLinkTL line = preds.Line(back);
        update(line.link);
        preds.Put_LDataPtr(back, &line);
    } else {
        preds.Append(rPredLinkTL{kBarsFile, pred, fresh});
    }
    return db.setSuccessorsTable(pred, succs) == 0 && db.setPredecessorsTable(succ, preds) == 0;
}

void Swap2(char* p) { std::swap(p[0], p[1]); }
void Swap4(char* p) {
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}

// Converts a line written in the other byte order, by its kind.
void SwapLine(char* p) {
    for (Int at : {0, 2, 4, 26}) Swap2(p + at);
    Swap4(p + 6);
    UInt kind;
    std::memcpy(&kind, p, 2);
    if (kind == kBarLink) {
        Swap2(p + 10);
        for (Int at : {12, 16, 20}) Swap4(p + at);
        Swap2(p + 24);
        return;
    }
    Swap4(p + 10);
    Swap2(p + 14);
    Swap2(p + 16);
    Int leaderKind;
    std::memcpy(&leaderKind, p + 14, 2);
    if (leaderKind == kLeader_ToMoment) {
        Swap4(p + 18);
    } else {
        Swap2(p + 18);
        Swap2(p + 20);
    }
    Swap2(p + 22);
    Swap2(p + 24);
}

bool ReLnkTblIsLinkStyle(const cObj* obj) { return dynamic_cast<const cLinkStyle*>(obj) != nullptr; }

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
    mDB->DB_Get_Value(kBarsFile, kBarsFile, kReLnkTblBarSuccTbl, bar, false, v);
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

void cReLnkTbl::ReLnkTbl_Unfinal_Bar(UInt bar) {
    for (Long i = 1; i <= mNumLines; ++i) {
        Line line;
        std::memcpy(line.b, L_Ptr(i), kLineSize);
        UInt flags = line.u(26);
        if (line.u(0) == kBarLink && line.u(2) == bar) flags = UInt(flags & ~kSourceFinal);
        if (line.u(4) == bar) flags = UInt(flags & ~kTargetFinal);
        line.setU(26, flags);
        Put_LDataPtr(i, line.b);
    }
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
            if (viewModel) {
                viewModel->addLink(line.u(2), line.u(4), line.i(10), line.l(12), line.l(16));
            } else if (mDB) {
                rLink link;
                std::memcpy(&link, line.b + 10, sizeof link);
                LinkBars(*mDB, line.u(2), line.u(4), link);
            }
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

// Stream form: the line table (lines as one block, the style numbers at offset 10 meaningless),
// then the object record of the style of every leader line, in line order.
Int cReLnkTbl::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cVLT::Obj_ApndTo_RWBf(stream);
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        UInt kind;
        std::memcpy(&kind, L_Ptr(i), 2);
        if (kind == kBarLink) continue;
        cLinkStyle fallback;
        cLinkStyle* style = ReLnkTbl_Style(i);
        err = (style ? style : &fallback)->Obj_ApndTo_RWBf(stream);
    }
    return err;
}

Int cReLnkTbl::Obj_GetFrom_RWBf(cRWBf* stream) {
    ReLnkTbl_Clear();
    Int err = cVLT::Obj_GetFrom_RWBf(stream);
    if (err == 0 && mSizeLine != kLineSize) {
        Set_NumLines(0);
        mSizeLine = kLineSize;
        stream->RWBf_Set_Last_Err(RWBf_Err_BadCount);
        return RWBf_Err_BadCount;
    }
    if (err == 0 && stream->HasToSwapBytes())
        for (Long i = 1; i <= mNumLines; ++i) SwapLine(L_Ptr(i));
    for (Long i = 1; err == 0 && i <= mNumLines; ++i) {
        char* p = L_Ptr(i);
        UInt kind;
        std::memcpy(&kind, p, 2);
        if (kind == kBarLink) continue;
        Long none = 0;
        std::memcpy(p + 10, &none, 4);
        auto* style = static_cast<cLinkStyle*>(stream->RWBf_Read_Obj(ReLnkTblIsLinkStyle));
        if (!style) {
            err = stream->RWBf_Last_Err() != 0 ? stream->RWBf_Last_Err() : RWBf_Err_BadClass;
            break;
        }
        mStyles.push_back(ZOV::RetainPointer<cLinkStyle>::Adopt(style));
        const Long n = Long(mStyles.size());
        std::memcpy(p + 10, &n, 4);
    }
    return err;
}
