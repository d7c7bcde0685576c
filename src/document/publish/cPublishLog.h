// The calendar publish history of a document.
#pragma once

#include "core/obj/cObj.h"

class cPublishLog : public cObj {
public:
};
