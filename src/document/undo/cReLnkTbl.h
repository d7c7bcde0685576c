// Links between bars and leader lines of text blocks and pictures recorded to be put back
// later: by undo, by pasting, or by re-entering a record's old values.
#pragma once

#include <vector>

#include "core/obj/RetainPointer.h"
#include "core/table/cVLT.h"

class cLinkStyle;
class cRWBf;
class cVPlnDB;
struct rLeaderTL;
class IDocumentViewModel;

// Relink line, 28 bytes, written as raw bytes by the table's stream:
//   0  UInt  kind: 1 bar link; 2 text block or 3 picture (the item's file) for a leader
//   2  UInt  source: the predecessor bar, or the item
//   4  UInt  target: the successor bar, or the bar a leader points to (MaxUI: to a moment)
//   6  Long  1-based position in the predecessor's successor table or the item's leaders
//  10  bar link: Int link type, Long lag, Long lag-calendar code, Long duration, 2 bytes 0
//      leader: Long the 1-based number of the table's copy of the style (the stored form's
//      style reference), Int leader kind, UInt row or item type, then kind 1: Long day,
//      Int minute, Int value; kind 2: UInt target, UInt value, Int side, Int reserved
//  26  UInt  flags: 0x8000 the source id is final, 0x4000 the target id is final
class cReLnkTbl : public cVLT {
public:
    static constexpr Int kLineSize = 28;
    static constexpr UInt kSourceFinal = 0x8000;
    static constexpr UInt kTargetFinal = 0x4000;

    explicit cReLnkTbl(cVPlnDB* document = nullptr);
    ~cReLnkTbl() override;

    // Stream form; the stored tag stays cVLT's, since only the owner writes and reads it.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    void ReLnkTbl_Set_DB(cVPlnDB* document) { mDB = document; }
    cVPlnDB* ReLnkTbl_DB() const { return mDB; }
    // Empties the table and releases the style copies it holds.
    void ReLnkTbl_Clear();

    // Records what the item is linked to now: file 1 the links of a bar (all its successor
    // links for a target of NilUI, else the one to target); files 2 and 3 the item's leaders.
    void ReLnkTbl_AddLink(UInt file, UInt id, UInt target, bool sourceFinal, bool targetFinal);
    void ReLnkTbl_AddBarLink(UInt bar, UInt target, bool sourceFinal, bool targetFinal);
    // A leader being removed; position 0 records every leader that matches the target.
    void ReLnkTbl_AddBlkLeader(UInt file, UInt item, UInt target, bool sourceFinal, bool targetFinal,
                               bool toMoment, Long position);
    // The bar is being deleted: recorded ends that name it are no longer final, so that they
    // follow the id it gets back.
    void ReLnkTbl_Unfinal_Bar(UInt bar);
    // Renumbers the ends of recorded lines after a record of the file got a new id.
    void ReLnkTbl_VDate_RecID(UInt file, UInt oldId, UInt newId);
    // Puts back every line whose two ends are final: bar links through the view model when one
    // is given, else straight into the document's link tables.
    void ReLnkTbl_ReLink(IDocumentViewModel* viewModel);

    // The table's copy of a leader line's style; null for a bar link.
    cLinkStyle* ReLnkTbl_Style(Long line) const;

private:
    // Records one leader line, replacing an equal recorded leader of the same item.
    void ReLnkTbl_SrchAddBlkLeader(const char* relinkLine, const rLeaderTL& leader);

    cVPlnDB* mDB = nullptr;
    std::vector<ZOV::RetainPointer<cLinkStyle>> mStyles;
};
