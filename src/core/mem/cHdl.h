// Heap blocks: C-heap allocations passed around as byte pointers, each knowing its size.
// These are the only allocation calls the core uses for such blocks; owners free with DISP_HDL
// (never free(): the block begins before the pointer handed out).
#pragma once

#include "core/cTypes.h"

char* NEW_HDL(Long n);
// The one block of size 0 that no allocation stands behind, for tables that hold nothing yet
// (most of a document's): DISP_HDL leaves it, REALLOC_HDL gives a new block in its place. It has
// no byte to write.
char* EMPTY_HDL();
// Throws the 32-bit value 'Mem0' when b is null.
char* REALLOC_HDL(char* b, Long n);
// The size the block was last given by NEW_HDL or REALLOC_HDL (0 for null), never the heap's
// rounded-up room.
Long HDL_SIZE(char* b);
void DISP_HDL(char* b);
char* DATA_TO_HDL(const char* data, Long offset, Long n);
char* DATA_TO_XHDL(const char* data, Long offset, Long n, char* b);
