// The application's hover-box customisation manager: it knows the schedule document's four
// kinds and opens their setup in the front document's preferences.
#pragma once

#include "viewengine/hover/cZepCustom.h"

class cVPlnZepCustomMgr : public cZepCustomMgr {
public:
    // A new kind for ids 100 to 103; null for any other.
    cZepCustom* ZepCustomMgr_Create_Custom(UInt id) override;
    // Builds 100, 101, 102 and 103, in that order.
    void ZepCustomMgr_Build_Cache() override;
    // The document preferences of the front view's document at the kind's hover-box page.
    bool ZepCustomMgr_Show_Setup(UInt id, bool flag) override;
};
