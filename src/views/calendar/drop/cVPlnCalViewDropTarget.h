// The calendar view's own kind of drop target; it drops as the base does.
#pragma once

#include "viewengine/drop/cDropTarget.h"

class cVPlnCalViewDropTarget : public cDropTarget {
public:
    using cDropTarget::cDropTarget;
    ~cVPlnCalViewDropTarget() override;
};
