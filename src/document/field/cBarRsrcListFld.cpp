/*
 * Builds a bar's text by walking its assignments in the document's assignment store, sorting them
 * and letting ResourceNameFieldParser turn the list into one line. MultFld_Calculate_Str leads
 * straight to that and ignores the row buffer, so the text follows the store. The choice list
 * starts from the document's resources and uses the same store to take out the names the bar
 * already has.
 */
#include "document/field/cBarRsrcListFld.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"
#include "database/default/cFldChoicLMgr.h"
#include "document/cVPlnDB.h"
#include "document/field/ResourceNameFieldParser.h"
#include "engine/assign/cAssignDB.h"
#include "engine/assign/cAssignment.h"

// Stored form: the cMultFld part, then Int version (0).
Int cBarRsrcListFld::Obj_ApndTo_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_ApndTo_RWBf(stream);
    return err ? err : stream->RWBf_Apnd_Int(0);
}

Int cBarRsrcListFld::Obj_GetFrom_RWBf(cRWBf* stream) {
    Int err = cMultFld::Obj_GetFrom_RWBf(stream);
    Int version = 0;
    return err ? err : stream->RWBf_Get_Int(version);
}

Int cBarRsrcListFld::CalcFld_ValBlk_GetFrom_RWBf(cRWBf* stream) {
    // Returning without a read leaves the stream where it is; a read here would consume bytes that
    // belong to whatever follows.
    if (Fld_Version() < kFirstVersionWithValues) {
        Fld_Disp_Val();
        return 0;
    }
    return cMultFld::CalcFld_ValBlk_GetFrom_RWBf(stream);
}

void cBarRsrcListFld::BarRsrcListFld_Get_Value(UInt bar, cStr& text) {
    // Emptied first, so that the early return below hands back the empty text and not the caller's
    // old content.
    text.Str_Cpy("");
    cVPlnDB* db = MultFld_Document();
    cAssignDB* store = db ? db->getAssignDB() : nullptr;
    if (!store || bar == 0) return;
    ResourceNameFieldParser::ResourceInfoList list;
    const Long count = store->countResourcesAssigned(bar);
    for (Long position = 1; position <= count; ++position) {
        const cAssignment* a = store->getAssignmentByPosition(bar, position);
        if (!a) continue;
        ResourceNameFieldParser::ResourceInfo info;
        db->getResourceName(a->getResourceID(), info.name);
        info.percentEffort = a->getPercentEffort();
        info.workContour = a->getWorkContourType();
        list.push_back(std::move(info));
    }
    // The sort is stable: entries the functor ranks as equal keep the order of their assignment
    // positions.
    std::stable_sort(list.begin(), list.end(), ResourceNameFieldParser::ResourceInfoSortFunctor());
    ResourceNameFieldParser::Stringenize(list, text);
}

void cBarRsrcListFld::MultFld_Calculate_Str(UInt record, cStr& text, cLRBf*) {
    BarRsrcListFld_Get_Value(record, text);
}

cChoicLst* cBarRsrcListFld::Fld_Build_ChoicLst(UInt bar, cTE* editor) {
    cVPlnDB* db = MultFld_Document();
    if (!db) return cMultFld::Fld_Build_ChoicLst(bar, editor);
    std::set<std::wstring> names;
    const Long highest = Long(db->getHighestResourceId());
    for (Long r = 1; r <= highest; ++r) {
        if (!db->isResourceInUse(UInt(r))) continue;
        std::wstring name;
        db->getResourceName(r, name);
        if (!name.empty()) names.insert(name);
    }
    // Null only when no resource in use has a name. If the erasures below empty the set, an empty
    // drop-down is still built.
    if (names.empty()) return nullptr;
    if (cAssignDB* store = db->getAssignDB(); store && bar != 0) {
        const Long count = store->countResourcesAssigned(bar);
        for (Long position = 1; position <= count; ++position) {
            if (const cAssignment* a = store->getAssignmentByPosition(bar, position)) {
                std::wstring name;
                db->getResourceName(a->getResourceID(), name);
                // Erased by name, not by id: of two resources that share a name, assigning one
                // removes the name for both. From Anna and Bob, with Anna assigned, Bob remains.
                names.erase(name);
            }
        }
    }
    auto* list = new cFldChoicLMgr;
    list->FldChoicLMgr_Set_Kind(cFldChoicLMgr::kDropDown);
    list->FldChoicLMgr_Set_Restrict(false);
    for (const std::wstring& name : names) {
        cStr text;
        text.Str_Cpy(name);
        list->FldChoicLMgr_Ins_Str(&text, 0);  // 0 appends
    }
    // Set before the base call, whose result is what the caller receives.
    Fld_Set_ChoicLMgr(list);
    return cMultFld::Fld_Build_ChoicLst(bar, editor);
}
