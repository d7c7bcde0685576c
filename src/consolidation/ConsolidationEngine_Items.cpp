/*
 * Merges the text blocks and pictures of a sub-project into the master, through one shared routine
 * that takes the record file as a parameter. For each kind the order is pre, consolidate, post:
 * candidates of the file are gathered, matched items are overwritten and unmarked, new ones are
 * added, and candidates still marked are deleted. mCandidates holds bare record ids without their
 * kind, so one kind's round must end before the next begins. mActivities and mStyles must already
 * be filled, since activity links and legend styles are translated through them.
 */
#include <cstring>
#include <unordered_map>

#include "consolidation/ConsolidationEngine.h"
#include "consolidation/ConsolidationFields.h"
#include "consolidation/ConsolidationText.h"
#include "core/mem/cHdl.h"
#include "database/file/cFileObj.h"
#include "document/cVPlnDB.h"
#include "document/items/rSchdlItem.h"
#include "viewmodel/legend/cLegend.h"

using namespace consolidation;

namespace {

constexpr UInt kItemActivity = 6;
constexpr UInt kItemGUID = 7;
constexpr UInt kItemFileGUID = 8;
constexpr Long kItemVisLine = 4;
constexpr UInt kPictureData = 5;

// The activity of each item of the kind, read once from the activities' visible-items tables:
// the first activity in ascending id that lists it.
std::unordered_map<UInt, UInt> ItemActivitiesOf(cVPlnDB* db, UInt kind) {
    std::unordered_map<UInt, UInt> out;
    const cFileObj* acts = db->DB_File(kActivities);
    if (!acts) return out;
    const UInt last = acts->File_Highest_RecID();
    // The test for 0 ends the loop when the counter wraps: with the largest UInt as last id, a <=
    // last alone would hold forever.
    for (UInt a = 1; a != 0 && a <= last; ++a) {
        if (acts->File_Record_Free(a, nullptr)) continue;
        rValue v;
        db->DB_Get_Value(kActivities, kActivities, kActVisItems, a, true, v);
        // Each line is 4 bytes, a 2-byte kind and then a 2-byte item id. A partial line at the end
        // is ignored: 10 bytes give the lines at 0 and 4 only.
        for (Long at = 0; at + kItemVisLine <= v.size; at += kItemVisLine) {
            Int type = 0;
            UInt id = 0;
            std::memcpy(&type, v.bytes() + at, 2);
            std::memcpy(&id, v.bytes() + at + 2, 2);
            // emplace keeps an entry that exists, which is what makes the lowest activity id win
            // when two activities list the same item.
            if (UInt(type) == kind && id != 0) out.emplace(id, a);
        }
    }
    return out;
}

// Fields 6 to 10 of a matched master item stay as they are, so 5 and 11 are copied but the GUID in
// 7 is not. The activity in 6 is written separately, after translation.
bool ItemFieldMerged(UInt field) { return field < 6 || field > 10; }

}  // namespace

void ConsolidationEngine::preConsolidateTextBlocks(cVPlnDB* master, const std::wstring& fileGUID) {
    collectCandidates(master, kTextBlocks, kItemGUID, kItemFileGUID, fileGUID);
}
void ConsolidationEngine::consolidateTextBlocks(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    consolidateItems(sub, master, kTextBlocks, fileGUID);
}
void ConsolidationEngine::postConsolidateTextBlocks(cVPlnDB* master, const std::wstring&) {
    postConsolidateItems(master, kTextBlocks);
}
void ConsolidationEngine::preConsolidatePictures(cVPlnDB* master, const std::wstring& fileGUID) {
    collectCandidates(master, kPictures, kItemGUID, kItemFileGUID, fileGUID);
}
void ConsolidationEngine::consolidatePictures(cVPlnDB* sub, cVPlnDB* master, const std::wstring& fileGUID) {
    consolidateItems(sub, master, kPictures, fileGUID);
}
void ConsolidationEngine::postConsolidatePictures(cVPlnDB* master, const std::wstring&) {
    postConsolidateItems(master, kPictures);
}

// The file number doubles as the kind in the visible-items tables, so the same value picks the
// record file and the table lines. Both activity maps are read once before the loop and are not
// updated by the moves made in it.
void ConsolidationEngine::consolidateItems(cVPlnDB* sub, cVPlnDB* master, UInt file,
                                           const std::wstring& fileGUID) {
    const cFileObj* items = sub->DB_File(file);
    cFileObj* masterItems = master->DB_File(file);
    if (!items || !masterItems) return;
    const auto subActs = ItemActivitiesOf(sub, file);
    const auto masterActs = ItemActivitiesOf(master, file);
    const Long positions = items->File_NumFldPositions();
    const UInt last = items->File_Highest_RecID();
    for (UInt r = 1; r != 0 && r <= last; ++r) {
        if (items->File_Record_Free(r, nullptr)) continue;
        auto subAct = subActs.find(r);
        // An item that no activity lists is not merged. A master copy of it keeps its mark and is
        // deleted in the post step.
        if (subAct == subActs.end()) continue;
        const UInt newActivity = UInt(translate(mActivities, subAct->second));
        UInt id = findCandidate(StoredText(sub, file, kItemGUID, r));
        if (id != 0) {
            for (Long p = 1; p <= positions; ++p) {
                const UInt field = items->File_Fld_ID(p);
                if (field != 0 && ItemFieldMerged(field))
                    CopyConsolidatedValue(master, id, sub, r, file, field);
            }
            auto old = masterActs.find(id);
            const UInt oldActivity = old == masterActs.end() ? 0 : old->second;
            // The table line moves only when the activity changed. With old 12 and new 15 the line
            // leaves 12 and joins 15; with 12 and 12 the table is untouched. A new activity of 0
            // only removes the old line.
            if (oldActivity != newActivity) {
                if (oldActivity) master->VPlnDB_Del_Activity_VisItem(oldActivity, Int(file), id);
                if (newActivity) master->VPlnDB_Add_Activity_VisItem(newActivity, Int(file), id, 0);
            }
            master->DB_Set_Int(file, kItemActivity, id, Int(newActivity));
            // Clearing the mark is what keeps the item from being deleted in postConsolidateItems.
            mCandidates[id] = false;
            if (file == kPictures) translateLegendBarIDs(master, id);
        } else {
            // An item whose activity has no master copy has no line to go to.
            if (newActivity == 0) continue;
            id = masterItems->File_New_RecID();
            for (Long p = 1; p <= positions; ++p) {
                const UInt field = items->File_Fld_ID(p);
                // The GUID is copied here, unlike for a matched item, because the next run finds
                // the record by it. The activity and file GUID are left out since the
                // sub-project's values would be wrong in the master; both are stored below.
                if (field != 0 && field != kItemActivity && field != kItemFileGUID)
                    CopyConsolidatedValue(master, id, sub, r, file, field);
            }
            StoreText(master, file, kItemFileGUID, id, U16(fileGUID));
            master->DB_Set_Int(file, kItemActivity, id, Int(newActivity));
            master->VPlnDB_Add_Activity_VisItem(newActivity, Int(file), id, 0);
            if (file == kPictures) translateLegendBarIDs(master, id);
        }
    }
}

// The picture data has just been copied from the sub-project, so a legend in it still names the
// sub-project's style ids. Call this once after each copy: a second call would translate ids that
// are already the master's. Pictures of another kind, or without data, are left alone.
void ConsolidationEngine::translateLegendBarIDs(cVPlnDB* master, UInt picture) {
    rPictItem item{};
    if (!master->VPlnDB_Get_PictItem(picture, &item) || item.kind != kPict_Composite) return;
    rValue data;
    master->DB_Get_Value(kPictures, kPictures, kPictureData, picture, true, data);
    if (data.empty()) return;
    cCompPict* pict = CompPict_FromID(data.data, data.offset, data.size, master, -1, nullptr);
    auto* legend = dynamic_cast<cLegend*>(pict);
    if (legend && legend->CompPict_ID() == cLegend::kKindID) {
        std::vector<cLegend::rLine>& lines = legend->lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            line->styleId = UInt(translate(mStyles, line->styleId));
        Long length = 0;
        if (char* block = legend->CompPict_Get_DataHdl(&length)) {
            master->DB_File(kPictures)->File_Put_Value(kPictureData, picture, rValue(block, 0, length));
            DISP_HDL(block);
        }
    }
    // The object was created above for whatever composite kind the data held, so it is disposed
    // here even when it is no legend.
    DISP_Obj(pict);
}

void ConsolidationEngine::postConsolidateItems(cVPlnDB* master, UInt file) {
    const cFileObj* items = master->DB_File(file);
    if (!items) return;
    // Read again rather than kept from the merge, because the merge may have moved items to other
    // activities.
    const auto acts = ItemActivitiesOf(master, file);
    for (const auto& [id, marked] : mCandidates) {
        if (!marked || items->File_Record_Free(id, nullptr)) continue;
        // The table line goes before the record, so that the activity does not keep listing an id
        // whose record is gone.
        if (auto a = acts.find(id); a != acts.end())
            master->VPlnDB_Del_Activity_VisItem(a->second, Int(file), id);
        master->DB_Delete_Record(file, id, nullptr, nullptr);
    }
}
