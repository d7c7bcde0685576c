// The tips the user chose never to see again: a sorted table of 16-bit tip ids kept in one
// application-data record, read afresh by every operation.
#pragma once

#include "core/table/cVLT.h"

class cQwikTipDismisTbl : public cVLT {
public:
    // Folder, kind and id of the record in the application-data store.
    static constexpr Int kFolder = 8;
    static constexpr Int kKind = 1;
    static constexpr Int kRecord = 1900;

    cQwikTipDismisTbl() : cVLT(2) {}

    // Record form, after the machine-type byte: the line table as cVLT writes it (object
    // header, count, line size 2, the lines as a sized block), then UInt version 0, Long count
    // and the ids again as Int in table order.
    Int Obj_ApndTo_RWBf(cRWBf* stream) override;
    Int Obj_GetFrom_RWBf(cRWBf* stream) override;

    // A new table (count 1): the one of the record, or an empty one when it is missing or unreadable.
    static cQwikTipDismisTbl* QwikTipDismisTbl_Build();
    // Whether the id is dismissed; position is its line or the insertion point.
    static bool QwikTipDismisTbl_MsgID_In_Tbl(Int id, Long* position);
    // Enters the id, when missing, and writes the record.
    static void QwikTipDismisTbl_Add_MsgID(Int id);
    // Removes the record, so that every tip shows again.
    static void QwikTipDismisTbl_Reset_Warnings();
    // 0 when written; the stream's error otherwise (nothing is written then).
    static Int QwikTipDismisTbl_Write_QwikTipDismisTbl(cQwikTipDismisTbl* table);

private:
    // Sorts the ids and drops repeats, as a record written elsewhere may not have them.
    void Normalize();
};
