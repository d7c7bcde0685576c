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

// Colour in an appearance, 8 bytes: UInt red, green, blue, Char 16-bit flag, Char null flag.
void PutColor(Char* at, UInt red, UInt green, UInt blue) {
    std::memcpy(at, &red, 2);
    std::memcpy(at + 2, &green, 2);
    std::memcpy(at + 4, &blue, 2);
    at[6] = 0;
    at[7] = 0;
}

void PutInt(Char* at, Int v) { std::memcpy(at, &v, 2); }

// A point appearance (36 bytes): size at 0, fill pattern 2, line width 8, line flag 10, offsets 16
// and 18, fill colour 20, line colour 28.
void DefaultPoint(Char* p, Int size, UInt r, UInt g, UInt b) {
    std::memset(p, 0, size_t(kPointAppearanceSize));
    PutInt(p, size);
    PutInt(p + 2, 1);
    PutInt(p + 10, 1);
    PutColor(p + 20, r, g, b);
    PutColor(p + 28, r, g, b);
}

}  // namespace

void GET_DEFAULT_COMPONENTPARTDef(rCOMPONENTPARTDef* part) {
    if (!part) return;
    *part = rCOMPONENTPARTDef();
    constexpr UInt r = 147, g = 167, b = 206;
    part->startShape = 5;
    part->endShape = 5;
    DefaultPoint(part->startAppearance, 8, r, g, b);
    DefaultPoint(part->endAppearance, 8, r, g, b);
    // The body (32 bytes): height at 0, fill pattern 2, line width 8, frame flag 10, fill colour
    // 16, line colour 24.
    Char* body = part->bodyAppearance;
    PutInt(body, 8);
    PutInt(body + 2, 1);
    PutInt(body + 10, 1);
    PutColor(body + 16, r, g, b);
    PutColor(body + 24, r, g, b);
}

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
    Put(out, 436, s.value436);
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
    Take(in, 436, s.value436);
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
