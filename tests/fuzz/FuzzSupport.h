// Shared pieces of the fuzz harnesses: a memory stream over the input and the input as a text.
// Every harness is a plain LLVMFuzzerTestOneInput; the same sources build with libFuzzer and,
// for the corpus replay of the normal test build, with the small driver in FuzzReplay.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/mem/cHdl.h"
#include "core/stream/cExpRWBf.h"
#include "core/text/cStr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A memory stream holding a copy of the bytes, ready to read; the caller releases it with DISP_Obj.
inline cRWBf* Stream(const uint8_t* data, size_t size) {
    cRWBf* s = INIT_NEW_RWBf(new cExpRWBf, 512, false, MachineType_Native);
    char* copy = NEW_HDL(Long(size));
    if (size) std::memcpy(copy, data, size);
    s->RWBf_Set_DataHdl(copy, Long(size));
    return s;
}

// The bytes as text: UTF-16 units (native order, an odd last byte dropped) when utf16,
// else UTF-8 (malformed sequences as the converter takes them).
inline cStr Text(const uint8_t* data, size_t size, bool utf16) {
    cStr s;
    if (utf16) {
        s.Str_Cpy_Data(reinterpret_cast<const char*>(data), 0, Long(size & ~size_t(1)), cStr::kKindUTF16);
    } else {
        s.Str_Cpy(std::string(reinterpret_cast<const char*>(data), size));
    }
    return s;
}

}  // namespace fuzz
