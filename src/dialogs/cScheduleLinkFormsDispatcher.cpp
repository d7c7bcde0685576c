#include "dialogs/cScheduleLinkFormsDispatcher.h"

#include "core/log/W_Bug.h"
#include "dialogs/format/cLeaderSetup.h"
#include "views/schedule/gantt/cSchedSRE.h"

bool cScheduleLinkFormsDispatcher::ShowLinkInfo(cUtil&, UInt predecessor, UInt successor, Int) {
    W_Bug("dialog not available, answered as cancelled: link information, bars", predecessor, successor);
    return false;
}

bool cScheduleLinkFormsDispatcher::ShowLeaderSetup(cUtil& view, UInt, UInt, Long) {
    auto* editor = dynamic_cast<cSchedSRE*>(&view);
    return editor && cLeaderSetup::Show(editor);
}
