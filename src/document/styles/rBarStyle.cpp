#include "document/styles/rBarStyle.h"

#include <cstring>

#include "core/stream/cRWBf.h"

namespace {

template <class T>
void Put(char* out, Long at, const T& v) {
    std::memcpy(out + at, &v, sizeof v);
}
template <class T>
void Take(const char* in, Long at, T& v) {
    std::memcpy(&v, in + at, sizeof v);
}

void PartTo(const rCOMPONENTPARTDef& p, char* out) {
    Put(out, 0, p.startShape);
    Put(out, 6, p.startOffset);
    Put(out, 10, p.startSize);
    std::memcpy(out + 14, p.startAppearance, kPointAppearanceSize);
    std::memcpy(out + 50, p.bodyAppearance, kBodyAppearanceSize);
    std::memcpy(out + 82, p.endAppearance, kPointAppearanceSize);
    Put(out, 122, p.endOffset);
    Put(out, 126, p.endSize);
    Put(out, 130, p.endShape);
}

void PartFrom(const char* in, rCOMPONENTPARTDef& p) {
    p = rCOMPONENTPARTDef();
    Take(in, 0, p.startShape);
    Take(in, 6, p.startOffset);
    Take(in, 10, p.startSize);
    std::memcpy(p.startAppearance, in + 14, kPointAppearanceSize);
    std::memcpy(p.bodyAppearance, in + 50, kBodyAppearanceSize);
    std::memcpy(p.endAppearance, in + 82, kPointAppearanceSize);
    Take(in, 122, p.endOffset);
    Take(in, 126, p.endSize);
    Take(in, 130, p.endShape);
}

}  // namespace

Int rBarStyle::kind() const {
    Int k = 0;
    std::memcpy(&k, header, 2);
    return k;
}

void rBarStyle::setKind(Int kind) { std::memcpy(header, &kind, 2); }

void rBarStyle_To_Block(const rBarStyle& s, char out[kBarStyleBlockSize]) {
    std::memset(out, 0, kBarStyleBlockSize);
    std::memcpy(out, s.header, kBarStyleHeaderSize);
    for (int k = 0; k < 3; ++k) PartTo(s.parts[k], out + 24 + k * kComponentPartBlockSize);
    Put(out, 420, s.numDataDisp);
    Put(out, 426, s.dataDispOffset);
    Put(out, 430, s.dataDispSize);
    Put(out, 432, s.value432);
    Put(out, 434, s.value434);
    std::memcpy(out + 438, s.reserved438, 4);
    UInt r = 0, g = 0, b = 0;
    s.color.GetRGBColor(&r, &g, &b, s.color.Is16Bit());
    Put(out, 442, r);
    Put(out, 444, g);
    Put(out, 446, b);
    out[448] = s.color.Is16Bit() ? 1 : 0;
    out[449] = s.color.IsNull() ? 1 : 0;
}

void rBarStyle_From_Block(const char in[kBarStyleBlockSize], rBarStyle& s) {
    s = rBarStyle();
    std::memcpy(s.header, in, kBarStyleHeaderSize);
    for (int k = 0; k < 3; ++k) PartFrom(in + 24 + k * kComponentPartBlockSize, s.parts[k]);
    Take(in, 420, s.numDataDisp);
    Take(in, 426, s.dataDispOffset);
    Take(in, 430, s.dataDispSize);
    Take(in, 432, s.value432);
    Take(in, 434, s.value434);
    std::memcpy(s.reserved438, in + 438, 4);
    UInt r = 0, g = 0, b = 0;
    Take(in, 442, r);
    Take(in, 444, g);
    Take(in, 446, b);
    s.color.SetRGBColor(r, g, b, in[448] != 0);
    s.color.SetNull(in[449] != 0);
}

void rBarStyle_Swap_Block(cRWBf* stream, char block[kBarStyleBlockSize]) {
    if (stream->HasToSwapBytes()) stream->Swap_Type(block, kBarStyleBlockForm);
}
