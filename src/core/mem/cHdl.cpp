#include "core/mem/cHdl.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

char* NEW_HDL(Long n) {
    if (n < 0) n = 0;
    // malloc(0) may give null; a block of size 0 must still be a valid block.
    return static_cast<char*>(std::malloc(n > 0 ? size_t(n) : 1));
}

char* REALLOC_HDL(char* b, Long n) {
    if (!b) throw ULong(FOUR_CC("Mem0"));
    if (n < 0) n = 0;
    return static_cast<char*>(std::realloc(b, n > 0 ? size_t(n) : 1));
}

Long HDL_SIZE(char* b) {
    if (!b) return 0;
    size_t s = malloc_usable_size(b);
    return s > size_t(MaxL) ? MaxL : Long(s);
}

void DISP_HDL(char* b) { std::free(b); }

char* DATA_TO_HDL(const char* data, Long offset, Long n) {
    char* b = NEW_HDL(n);
    if (b && n > 0) std::memcpy(b, data + offset, size_t(n));
    return b;
}

char* DATA_TO_XHDL(const char* data, Long offset, Long n, char* b) {
    if (!b) return nullptr;
    char* r = REALLOC_HDL(b, n);
    if (r && n > 0) std::memcpy(r, data + offset, size_t(n));
    return r;
}
