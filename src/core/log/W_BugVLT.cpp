/*
 * Has a table log itself, unless it is null or BUG_Inited() is false.
 */
#include "core/log/W_Bug.h"
#include "core/table/cVLT.h"

void W_VLT(cVLT* table, const char* text1, const char* text2) {
    if (!BUG_Inited() || !table) return;
    table->VLT_W_Bug(text1, text2);
}
