/*
 * Builds eight macros as command lists and puts them into the list that the installed host
 * supplies for a document. Make turns a number from 1 to 8 into a finished QwikStep, and
 * VPlnDB_Build_QwikSteps decides where it goes: at the end, or, when only missing ones are wanted,
 * next to its neighbours in the built-in order. The host must be set first, because without one
 * nothing is built and the count is 0.
 */
#include <vector>

#include "core/log/W_Bug.h"
#include "core/text/cStr.h"
#include "document/cVPlnDB.h"
#include "package/builtin/BuiltInContent.h"
#include "package/builtin/IQwikStepHost.h"

namespace {

// Kept as given and never deleted here, so the host has to outlive its use or be replaced through
// QwikStepHost_Set.
IQwikStepHost* gHost = nullptr;

// 672: the QwikStep names; 657 the layouts, 659 the filters and 671 the ranges their steps
// name; 677 item 12 the prefix of renamed QwikSteps.
constexpr Long kQwikStepNames = 672;
constexpr Long kLayoutNames = 657;
constexpr Long kFilterNames = 659;
constexpr Long kRangeNames = 671;
constexpr Long kDocumentNames = 677;
constexpr Long kOldPrefix = 12;
constexpr Int kQwikStepCount = 8;

// Commands of the macro command set.
enum : Int {
    kSwitchView = 41,
    kApplyLayout = 21,
    kApplyFilter = 22,
    kApplyRange = 42,
    kRestore = 25,
    kShowAllBars = 60,
    kFitToWindow = 29,
    kPagePreview = 15,
    kPrintSetup = 14,
    kPageOptions = 13,
};

// A QwikStep after its first step (switch to the first view): its layout, its filter (0 none),
// and whether it prints: page preview, print setup and page options.
struct rQwikStepDef {
    Int layout;
    Int filter;
};
// Indexed by the QwikStep number. Entries 0 to 2 are blank because numbering starts at 1 and Make
// builds 1 and 2 by hand; 3 to 8 are read from here, for example 3 with layout 38 and filter 9.
const rQwikStepDef kPrinting[kQwikStepCount + 1] = {
    {}, {}, {}, {38, 9}, {40, 14}, {37, 5}, {39, 12}, {38, 0}, {38, 8},
};

void Log(const cStr& name, bool existed, Long position) {
    cStr line(name);
    line.Str_Cat(existed ? " Existed at Position " : " Inserted at Position ");
    line.Str_Cat_Long(position);
    W_Bug(line);
}

// Advances the caller's step before using it, so step always names the last command added and the
// next call continues from there.
void AddText(IQwikStep& q, Long& step, Int command, Long collection, Int item) {
    q.QwikStep_Add_Command(command, ++step);
    q.QwikStep_Set_ParmText(step, 1, cStr(collection, item, cStr::kXMLStrings));
}

std::unique_ptr<IQwikStep> Make(IQwikStepList& list, Int m) {
    std::unique_ptr<IQwikStep> q = list.QwikSteps_New();
    if (!q) return q;
    q->QwikStep_Set_Name(cStr(kQwikStepNames, m, cStr::kXMLStrings));
    q->QwikStep_Set_Flags(true, false);
    Long step = 1;
    q->QwikStep_Add_Command(kSwitchView, step);
    std::vector<cStr> views;
    // The choices are asked of the step itself, so the command must already be in place. If there
    // are none, the parameter stays unset.
    q->QwikStep_Get_ParmChoices(step, 1, views);
    if (!views.empty()) q->QwikStep_Set_ParmText(step, 1, views.front());
    if (m == 1) {
        AddText(*q, step, kApplyLayout, kLayoutNames, 1);
        AddText(*q, step, kApplyRange, kRangeNames, 1);
        q->QwikStep_Add_Command(kRestore, ++step);
        q->QwikStep_Add_Command(kShowAllBars, ++step);
    } else if (m == 2) {
        AddText(*q, step, kApplyLayout, kLayoutNames, 2);
        q->QwikStep_Add_Command(kShowAllBars, ++step);
        q->QwikStep_Add_Command(kFitToWindow, ++step);
    } else {
        AddText(*q, step, kApplyLayout, kLayoutNames, kPrinting[m].layout);
        // Filter 0 adds no step, and the following numbers close up: page preview is step 4 in
        // QwikStep 3 but step 3 in QwikStep 7.
        if (kPrinting[m].filter) AddText(*q, step, kApplyFilter, kFilterNames, kPrinting[m].filter);
        q->QwikStep_Add_Command(kPagePreview, ++step);
        q->QwikStep_Set_ParmBool(step, 1, true);
        q->QwikStep_Add_Command(kPrintSetup, ++step);
        q->QwikStep_Add_Command(kPageOptions, ++step);
    }
    return q;
}

}  // namespace

void QwikStepHost_Set(IQwikStepHost* host) { gHost = host; }
IQwikStepHost* QwikStepHost_Get() { return gHost; }

Int VPlnDB_Build_QwikSteps_GetExisting_QwikStep_Position(IQwikStepList* manager, const cStr& name,
                                                         Int* position) {
    Int found = NilI;
    if (manager && !name.Str_Empty()) {
        // Searches from the end and stops at the first hit, so of several equal names the highest
        // position is returned.
        for (Long i = manager->QwikSteps_Count(); i >= 1 && found == NilI; --i) {
            cStr other;
            manager->QwikSteps_Get_Name(i, other);
            // The lengths are compared first because Str_nCmp looks only at the given number of
            // characters; without that test a longer name beginning with this one would match.
            if (other.Str_Length() == name.Str_Length() && other.Str_nCmp(&name, name.Str_Length()) == 0)
                found = Int(i);
        }
    }
    if (position) *position = found;
    return found;
}

void VPlnDB_Build_QwikSteps(cVPlnDB& db, bool renameExisting, bool onlyMissing, Int* added) {
    if (added) *added = 0;
    IQwikStepList* list = gHost ? gHost->DocumentQwikSteps(db) : nullptr;
    if (!list) return;
    // Runs before the search below, so with onlyMissing also set the renamed entries no longer
    // match and the built-ins are added anew.
    if (renameExisting) {
        const cStr prefix(kDocumentNames, kOldPrefix, cStr::kXMLStrings);
        for (Long i = 1; i <= list->QwikSteps_Count(); ++i) {
            cStr old;
            list->QwikSteps_Get_Name(i, old);
            cStr name(prefix);
            name.Str_Cat(" ");
            name.Str_Cat(&old);
            list->QwikSteps_Set_Name(i, name);
        }
    }
    Int reference = 0;
    for (Int m = 1; m <= kQwikStepCount; ++m) {
        std::unique_ptr<IQwikStep> q = Make(*list, m);
        if (!q) continue;
        const cStr name(kQwikStepNames, m, cStr::kXMLStrings);
        if (!onlyMissing) {
            list->QwikSteps_Add(std::move(q), MaxL);
            if (added) ++*added;
            continue;
        }
        // Reference is the position of the last built-in found or inserted. If the list holds only
        // number 2, at position 5, then number 1 goes in at 1, number 2 is found at 6, and number
        // 3 goes in at 7.
        Int existing = NilI;
        if (VPlnDB_Build_QwikSteps_GetExisting_QwikStep_Position(list, name, &existing) != NilI) {
            reference = existing;
            Log(name, true, existing);
            continue;
        }
        const Long position = Long(reference) + 1;
        list->QwikSteps_Add(std::move(q), position);
        reference = Int(position);
        if (added) ++*added;
        Log(name, false, position);
    }
}
