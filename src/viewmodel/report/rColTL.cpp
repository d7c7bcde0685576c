/*
 * Builds a blank column record by clearing every byte, padding included.
 */
#include "viewmodel/report/rColTL.h"

#include <cstring>

rColTL ColTL_Zero() {
    rColTL c;
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    return c;
}
