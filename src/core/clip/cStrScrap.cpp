// The clipboard text operations of cStr: kind 2 is UTF-16 in the machine's order, kind 1 8-bit
// text in the application's encoding.
#include "core/clip/Scrap.h"
#include "core/mem/cHdl.h"
#include "core/text/cStr.h"

bool cStr::Str_FindScrap() { return FIND_SCRAP(2); }

bool cStr::Str_Put_Scrap() {
    // A view may point into data that changes; the units go through a block of their own.
    char16_t* units = Str_Get_Hdl(static_cast<char16_t*>(nullptr));
    PUT_SCRAP(2, units, Str_Length() * 2);
    DISP_HDL(reinterpret_cast<char*>(units));
    return true;
}

bool cStr::Str_Get_Scrap() {
    OPEN_SCRAP();
    char* block = nullptr;
    Long size = 0;
    bool found = true;
    if (GET_SCRAP(2, &block, &size)) {
        Str_nCpy(reinterpret_cast<const char16_t*>(block), size / 2);
    } else if (GET_SCRAP(1, &block, &size)) {
        Str_Cpy_Multi(block, size);
    } else {
        Str_Cpy();
        found = false;
    }
    DISP_HDL(block);
    CLOSE_SCRAP();
    return found;
}
