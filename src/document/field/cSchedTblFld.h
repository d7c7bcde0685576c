// Table fields of the schedule whose lines are not the base's 2 bytes. Each builds its own
// template, so a field read back from a file gets its line size again (the stored form of a table
// field carries no line size).
#pragma once

#include "core/table/cVLT.h"
#include "database/field/cTableFld.h"

template <Int Tag, Int LineSize>
class cSchedTblFld : public cTableFld {
public:
    static constexpr Int kObjectType = Tag;
    static constexpr Int kLineSize = LineSize;

    Int ObjectType() const override { return Tag; }
    cObj* NewSameClassObject() const override { return new cSchedTblFld; }
    void TableFld_Build_Tbl() override {
        if (!mTemplate) mTemplate = ZOV::RetainPointer<cDynVLT>::Adopt(new cDynVLT(LineSize));
    }
};

// Activities: text information (24-byte text attributes), visible items (item type, item id),
// children (16-bit activity ids), summary-bar offsets (a short and an unsigned short).
using cAColTInfo = cSchedTblFld<322, 24>;
using cItmVisOrdFld = cSchedTblFld<323, 4>;
using cCompActsFld = cSchedTblFld<324, 2>;
using cSumBaryOffTblFld = cSchedTblFld<325, 4>;
// The table-field class of a tag the schedule uses (the link tables of
// document/links/cPredTblFld.h among them); null for another tag.
cTableFld* New_SchedTblFld(Int tag);
