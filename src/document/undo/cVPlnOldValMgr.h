// The document's old values, with the links and assignments to restore.
#pragma once

#include "core/obj/cObj.h"

class cVPlnOldValMgr : public cObj {
public:
};
