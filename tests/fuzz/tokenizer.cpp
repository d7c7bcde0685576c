// The field tokenizer over delimited texts (pasted or imported rows). The first byte chooses
// the text's encoding (bit 0), the separator kind (bits 1-3) and the four switches (bits 4-7).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    const cStr text = fuzz::Text(data + 1, size - 1, mode & 1);
    const Int kind = Int((mode >> 1) & 7);
    cStr field;
    Long position = 0;
    // Callers loop until the end: a call that neither ends nor moves on would hang them.
    for (;;) {
        const Long before = position;
        const Int r = text.Str_Get_Next_Str(&position, text.Str_Length(), kind, mode & 16, mode & 32,
                                            mode & 64, mode & 128, &field);
        if (r == 4 || r == 6) break;
        if (position <= before) __builtin_trap();
    }
    return 0;
}
