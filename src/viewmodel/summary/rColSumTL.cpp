#include "viewmodel/summary/rColSumTL.h"

#include <cstring>

// Column-summary record, 78 bytes, writer's byte order:
//   0  2 Char  value options (bit set)        2  Int   reserved, 0
//   4  2 Char  display options (bit set)      6  24    text attributes (below)
//  30  Long    count                         34  Double sum
//  42  Double  average                       50  Double minimum
//  58  Double  maximum                       66  Double standard deviation
//  74  2 Int   reserved, 0
// Text attributes, 24 bytes:
//   0  Int font   2 Int size   4 Char style   5 Char vertical alignment   6 Int alignment
//   8  Int line spacing  10 Long 0  14 Int 0      16 UInt red, green, blue   22 Char 16-bit   23 Char null

namespace {
template <class T>
void Put(char* at, const T& v) {
    std::memcpy(at, &v, sizeof(T));
}
template <class T>
T Get(const char* at) {
    T v;
    std::memcpy(&v, at, sizeof(T));
    return v;
}
}  // namespace

bool ColSumTL_Bit(const Char bits[2], Int k) {
    if (k < 1 || k > 16) return false;
    return (bits[(k - 1) / 8] & (0x80 >> ((k - 1) % 8))) != 0;
}

void ColSumTL_Set_Bit(Char bits[2], Int k, bool on) {
    if (k < 1 || k > 16) return;
    const Char mask = Char(0x80 >> ((k - 1) % 8));
    Char& b = bits[(k - 1) / 8];
    b = Char(on ? (b | mask) : (b & ~mask));
}

void TInfo_Pack24(const rTInfo& t, char out[24]) {
    std::memset(out, 0, 24);
    Put(out + 0, t.font);
    Put(out + 2, t.size);
    Put(out + 4, t.style);
    Put(out + 5, t.vAlign);
    Put(out + 6, t.hAlign);
    Put(out + 8, t.lineSpacing);
    UInt r = 0, g = 0, b = 0;
    t.color.GetRGBColor(&r, &g, &b, t.color.Is16Bit());
    Put(out + 16, r);
    Put(out + 18, g);
    Put(out + 20, b);
    Put(out + 22, Char(t.color.Is16Bit()));
    Put(out + 23, Char(t.color.IsNull()));
}

void TInfo_Unpack24(const char in[24], rTInfo* t) {
    t->font = Get<Int>(in + 0);
    t->size = Get<Int>(in + 2);
    t->style = Get<Char>(in + 4);
    t->vAlign = Get<Char>(in + 5);
    t->hAlign = Get<Int>(in + 6);
    t->lineSpacing = Get<Int>(in + 8);
    t->color.SetRGBColor(Get<UInt>(in + 16), Get<UInt>(in + 18), Get<UInt>(in + 20), Get<Char>(in + 22) != 0);
    t->color.SetNull(Get<Char>(in + 23) != 0);
}

void ColSumTL_Pack(const rColSumTL& r, char out[kColSumTLSize]) {
    std::memset(out, 0, kColSumTLSize);
    out[0] = char(r.valOpts[0]);
    out[1] = char(r.valOpts[1]);
    Put(out + 2, r.reserved1);
    out[4] = char(r.dispOpts[0]);
    out[5] = char(r.dispOpts[1]);
    TInfo_Pack24(r.tInfo, out + 6);
    Put(out + 30, r.count);
    Put(out + 34, r.sum);
    Put(out + 42, r.average);
    Put(out + 50, r.minimum);
    Put(out + 58, r.maximum);
    Put(out + 66, r.stdDev);
    Put(out + 74, r.reserved2[0]);
    Put(out + 76, r.reserved2[1]);
}

void ColSumTL_Unpack(const char in[kColSumTLSize], rColSumTL* r) {
    r->valOpts[0] = Char(in[0]);
    r->valOpts[1] = Char(in[1]);
    r->reserved1 = Get<Int>(in + 2);
    r->dispOpts[0] = Char(in[4]);
    r->dispOpts[1] = Char(in[5]);
    TInfo_Unpack24(in + 6, &r->tInfo);
    r->count = Get<Long>(in + 30);
    r->sum = Get<Double>(in + 34);
    r->average = Get<Double>(in + 42);
    r->minimum = Get<Double>(in + 50);
    r->maximum = Get<Double>(in + 58);
    r->stdDev = Get<Double>(in + 66);
    r->reserved2[0] = Get<Int>(in + 74);
    r->reserved2[1] = Get<Int>(in + 76);
}
