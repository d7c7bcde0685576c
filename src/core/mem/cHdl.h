// Heap blocks: plain C-heap allocations passed around as byte pointers.
// These are the only allocation calls the core uses for such blocks; owners free with DISP_HDL.
#pragma once

#include "core/cTypes.h"

char* NEW_HDL(Long n);
// Throws the 32-bit value 'Mem0' when b is null.
char* REALLOC_HDL(char* b, Long n);
Long HDL_SIZE(char* b);
void DISP_HDL(char* b);
char* DATA_TO_HDL(const char* data, Long offset, Long n);
char* DATA_TO_XHDL(const char* data, Long offset, Long n, char* b);
