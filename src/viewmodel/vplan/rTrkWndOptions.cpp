/*
 * Stores the nine option fields as a bare sequence, with no length or version of its own, so the
 * reader and the writer must name the fields in the same order. Records in the older packed layout
 * are unpacked into the same struct instead.
 */
#include "viewmodel/vplan/rTrkWndOptions.h"

#include "core/stream/cRWBf.h"

Int rTrkWndOptions::appendToRWBf(cRWBf* stream) const {
    if (!stream) return NilI;
    Int err = 0;
    for (bool f : {flag1, flag2, flag3, flag4})
        if ((err = stream->RWBf_Apnd_Bool(Bool(f)))) return err;
    if ((err = stream->RWBf_Apnd_EnumType(Int(kind1)))) return err;
    for (bool f : {flag5, flag6, flag7})
        if ((err = stream->RWBf_Apnd_Bool(Bool(f)))) return err;
    return stream->RWBf_Apnd_EnumType(Int(kind2));
}

Int rTrkWndOptions::getFromRWBf(cRWBf* stream) {
    if (!stream) return NilI;
    Int err = 0;
    Int kind = 0;
    for (bool* f : {&flag1, &flag2, &flag3, &flag4})
        if ((err = stream->RWBf_Get_Bool(*f))) return err;
    if ((err = stream->RWBf_Get_Int(kind))) return err;
    kind1 = kind;
    for (bool* f : {&flag5, &flag6, &flag7})
        if ((err = stream->RWBf_Get_Bool(*f))) return err;
    if ((err = stream->RWBf_Get_Int(kind))) return err;
    kind2 = kind;
    return 0;
}

rTrkWndOptions rTrkWndOptions::fromPacked(UInt low, UInt high) {
    // The high half supplies bits 16 to 31. For example, low 0 and high 0xE161 give v =
    // 0xE1610000, which unpacks to the struct's default values.
    const ULong v = ULong(low) | (ULong(high) << 16);
    const auto bit = [v](int n) { return ((v >> n) & 1) != 0; };
    rTrkWndOptions o;
    o.flag1 = bit(15);
    o.flag2 = bit(31);
    o.flag3 = bit(30);
    o.flag4 = bit(29);
    // Masked to five bits, a kind read here is 0 to 31 and never negative.
    o.kind1 = Long((v >> 24) & 0x1F);
    o.flag5 = bit(23);
    o.flag6 = bit(22);
    o.flag7 = bit(21);
    o.kind2 = Long((v >> 16) & 0x1F);
    return o;
}
