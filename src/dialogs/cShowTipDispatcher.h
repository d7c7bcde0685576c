// The tips' seam served by the tip box: every tip the lower libraries raise is shown by it.
#pragma once

#include "database/buffer/cLRBf.h"

class cShowTipDispatcher : public IShowTipHost {
public:
    bool ShowTip(Int tipId) override;
};
