/*
 * Makes a new table field of the class that belongs to an object type tag, and the caller receives
 * the object. A further table class needs its own case here, or its tag gives null.
 */
#include "document/field/cSchedTblFld.h"

#include "document/field/cAColTInfo.h"
#include "document/field/cItmVisOrdFld.h"
#include "document/links/cPredTblFld.h"

cTableFld* New_SchedTblFld(Int tag) {
    switch (tag) {
    case cAColTInfo::kObjectType:
        return new cAColTInfo;
    case cItmVisOrdFld::kObjectType:
        return new cItmVisOrdFld;
    case cCompActsFld::kObjectType:
        return new cCompActsFld;
    case cSumBaryOffTblFld::kObjectType:
        return new cSumBaryOffTblFld;
    case cPredTblFld::kObjectType:
        return new cPredTblFld;
    case cSuccTblFld::kObjectType:
        return new cSuccTblFld;
    default:
        return nullptr;
    }
}
