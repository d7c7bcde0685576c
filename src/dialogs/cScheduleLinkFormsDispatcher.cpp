#include "dialogs/cScheduleLinkFormsDispatcher.h"

#include "core/log/W_Bug.h"

bool cScheduleLinkFormsDispatcher::ShowLinkInfo(cUtil&, UInt predecessor, UInt successor, Int) {
    W_Bug("dialog not available, answered as cancelled: link information, bars", predecessor, successor);
    return false;
}

bool cScheduleLinkFormsDispatcher::ShowLeaderSetup(cUtil&, UInt file, UInt item, Long leader) {
    W_Bug("dialog not available, answered as cancelled: leader setup, file, item and leader", file, item,
          leader);
    return false;
}
