#include "dialogs/cViewFormatDispatchers.h"

#include "dialogs/format/cFormatResource.h"

bool cResourceViewDialogsDispatcher::ShowFormatResource(cRsrcSRE& view, Int tab) {
    cFormatResource::Show(&view, cFormatResource::DialogMode(tab >= 1 && tab <= 4 ? tab : 1));
    return true;
}
