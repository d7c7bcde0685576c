// Bytes that one record of a conversion format covers (the letters of cRWBf::Swap_Type), so
// that lines and blocks shorter than their format are not converted past their end.
#pragma once

#include <cstdint>

int64_t SWAP_FORMAT_SPAN(const char* fmt);
