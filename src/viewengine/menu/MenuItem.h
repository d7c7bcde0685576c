// An entry of a dynamic menu as a populate command fills it (the outline-level menu of 'PSOM'):
// its title, two further texts, its command id and flags.
#pragma once

#include <string>

#include "core/cTypes.h"

struct MenuItem {
    std::wstring title;
    std::wstring secondText;
    std::wstring thirdText;
    ULong commandID = 0;
    ULong flags = 0;
};
