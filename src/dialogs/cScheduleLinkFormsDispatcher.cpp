/*
 * Opens the dialogs for a link between two bars and for the selected leaders, both on a schedule
 * view.
 */
#include "dialogs/cScheduleLinkFormsDispatcher.h"

#include "core/log/W_Bug.h"
#include "dialogs/format/cLeaderSetup.h"
#include "dialogs/view/cLinkInfo.h"
#include "document/cVPlnDB.h"
#include "engine/links/rLink.h"
#include "views/schedule/gantt/cSchedSRE.h"

bool cScheduleLinkFormsDispatcher::ShowLinkInfo(cUtil& view, UInt predecessor, UInt successor, Int) {
    auto* schedule = dynamic_cast<cSchedSRE*>(&view);
    // A wrong view type leaves the document null too, so one test covers both; bar 0 is no bar.
    cVPlnDB* db = schedule ? schedule->utilDB() : nullptr;
    if (!db || predecessor == 0 || successor == 0) return false;
    UInt activity = 0;
    db->getBarActivityID(predecessor, activity);
    SuccessorsTable successors;
    db->getSuccessorsTable(predecessor, successors);
    for (Long i = 1; i <= successors.mNumLines; ++i) {
        if (successors.Line(i).bar != successor) continue;
        // The dialog stores or deletes the link itself; its closing button is not told.
        cLinkInfo::Show(schedule, activity, predecessor, UInt(i));
        return true;
    }
    W_Bug("cScheduleLinkFormsDispatcher::ShowLinkInfo - no such link, bars", predecessor, successor);
    return false;
}

bool cScheduleLinkFormsDispatcher::ShowLeaderSetup(cUtil& view, UInt, UInt, Long) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    return editor && cLeaderSetup::Show(editor);
}
