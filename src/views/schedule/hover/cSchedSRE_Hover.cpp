/*
 * Chooses the hover box for a hit in the schedule view from the hit's type and, for bars, its
 * part. Whatever it does not recognise, null data included, goes on to cVPlnSRE.
 */
#include <cstring>

#include "document/cVPlnDB.h"
#include "views/schedule/actions/rActnColA.h"
#include "views/schedule/gantt/cSchedSRE.h"
#include "views/schedule/hover/cInsertedProjectZep.h"
#include "views/schedule/hover/cVPlnDBZep_Bar.h"
#include "views/schedule/hover/cVPlnLinkZep.h"

namespace {
// The bar part of a revised body.
constexpr Int kSchedSREHover_RevisedBody = 5;
}  // namespace

cRezuzuve* cSchedSRE::Util_Create_Rezuzuve(cRezuzuveMon* monitor, char* data) {
    const auto* hit = reinterpret_cast<const rSREA*>(data);
    if (!hit) return cVPlnSRE::Util_Create_Rezuzuve(monitor, data);
    if (hit->type == kActnHit_Cell) {
        // The row's record id leads the data.
        UInt id = 0;
        // Copying the bytes reads the id without asking that data be aligned for a UInt.
        std::memcpy(&id, data, sizeof id);
        return new cInsertedProjectZep(monitor, id);
    }
    const UInt bar = SchedSREA_ItemID(*hit);
    if (hit->type == ATyp_SchedLnkItem2) return new cVPlnLinkZep(monitor, kBarsFile, bar, hit->column);
    if (hit->type == ATyp_SchedItem && SchedSREA_ItemType(*hit) == Int(kBarsFile)) {
        // Part 5 gives the box of customisation 101, any other part of the bar that of 100.
        if (SchedSREA_Part(*hit) == kSchedSREHover_RevisedBody)
            return new cVPlnZep_BarRevised(monitor, kBarsFile, bar);
        return new cVPlnZep_Bar(monitor, kBarsFile, bar);
    }
    return cVPlnSRE::Util_Create_Rezuzuve(monitor, data);
}
