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

// The activity tables derive their classes from it (cAColTInfo.h, cItmVisOrdFld.h), the
// link tables of the bars theirs (document/links/cPredTblFld.h).

// The table-field class of a tag the schedule uses; null for another tag.
cTableFld* New_SchedTblFld(Int tag);
