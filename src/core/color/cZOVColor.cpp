/*
 * Holds, converts, compares and stores colours, and runs the colour dialog. Components stay in the
 * width they were set in, and GetRGBColor converts them on the way out; comparison and the dialog
 * both go through its 16-bit form. The installed picker is one pointer shared by the program, and
 * ShowColorDialog uses it only when it is set.
 */
#include "core/color/cZOVColor.h"

#include <string>

#include "core/stream/cRWBf.h"
#include "core/text/cStr.h"

namespace {

// Widening puts the 8-bit value in the high byte: 128 becomes 32768, which equals the component of
// darkGray.
UInt To16(UInt v8) { return UInt((v8 & 0xFF) << 8); }
// Narrowing drops the low byte: 65535 and 65280 both become 255, so a trip through 8 bits can lose
// detail.
UInt To8(UInt v16) { return UInt(v16 >> 8); }

IColorPickerHost* gPicker = nullptr;

}  // namespace

// constinit makes the compiler set these constants up before any run-time initialisation, so other
// static objects can use them in their constructors. nullColor has black's components and compares
// equal to black; only IsNull tells them apart.
constinit const cZOVColor cZOVColor::nullColor(true);
constinit const cZOVColor cZOVColor::black(0, 0, 0, true);
constinit const cZOVColor cZOVColor::white(65535, 65535, 65535, true);
constinit const cZOVColor cZOVColor::darkGray(32768, 32768, 32768, true);
constinit const cZOVColor cZOVColor::lightGray(49152, 49152, 49152, true);
constinit const cZOVColor cZOVColor::red(65535, 0, 0, true);
constinit const cZOVColor cZOVColor::darkRed(32768, 0, 0, true);
constinit const cZOVColor cZOVColor::green(0, 65535, 0, true);
constinit const cZOVColor cZOVColor::darkGreen(0, 32768, 0, true);
constinit const cZOVColor cZOVColor::blue(0, 0, 65535, true);
constinit const cZOVColor cZOVColor::darkBlue(0, 0, 32768, true);
constinit const cZOVColor cZOVColor::cyan(0, 65535, 65535, true);
constinit const cZOVColor cZOVColor::darkCyan(0, 32768, 32768, true);
constinit const cZOVColor cZOVColor::magenta(65535, 0, 65535, true);
constinit const cZOVColor cZOVColor::darkMagenta(32768, 0, 32768, true);
constinit const cZOVColor cZOVColor::yellow(65535, 65535, 0, true);
constinit const cZOVColor cZOVColor::darkYellow(32768, 32768, 0, true);

void cZOVColor::SetRGBColor(UInt red, UInt green, UInt blue, bool sixteenBit) {
    mRed = red;
    mGreen = green;
    mBlue = blue;
    m16Bit = sixteenBit;
    // Setting components makes a null colour a real one, also when they come through
    // SetRGBColorMacQD.
    mNull = false;
}

void cZOVColor::GetRGBColor(UInt* red, UInt* green, UInt* blue, bool sixteenBit) const {
    UInt r = mRed, g = mGreen, b = mBlue;
    if (sixteenBit && !m16Bit) {
        r = To16(r);
        g = To16(g);
        b = To16(b);
    } else if (!sixteenBit && m16Bit) {
        r = To8(r);
        g = To8(g);
        b = To8(b);
    }
    // A null pointer skips that component, so a caller can ask for just one.
    if (red) *red = r;
    if (green) *green = g;
    if (blue) *blue = b;
}

void cZOVColor::SetRGBColorMacQD(const RGBColor& c) { SetRGBColor(c.red, c.green, c.blue, true); }

RGBColor cZOVColor::GetRGBColorMacQD() const {
    RGBColor c;
    GetRGBColor(&c.red, &c.green, &c.blue, true);
    return c;
}

// Compares at 16 bits, so the stored width does not matter by itself: 8-bit 128 equals 16-bit
// 32768. An 8-bit 255 widens to 65280 and so differs from 65535.
bool cZOVColor::operator==(const cZOVColor& o) const {
    if (this == &o) return true;
    const RGBColor a = GetRGBColorMacQD(), b = o.GetRGBColorMacQD();
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Colour, 9 bytes, stream's byte order:
//   0  UInt  record version, 0 (skipped by the reader)
//   2  UInt  red
//   4  UInt  green
//   6  UInt  blue
//   8  Bool  components are 16-bit
// The null flag is not stored.
Int cZOVColor::ApndTo_RWBf(cRWBf* stream) const {
    // After the first error nothing more is written, and that error is returned.
    Int err = stream->RWBf_Apnd_UInt(0);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mRed);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mGreen);
    if (err == 0) err = stream->RWBf_Apnd_UInt(mBlue);
    if (err == 0) err = stream->RWBf_Apnd_Bool(Bool(m16Bit ? 1 : 0));
    return err;
}

Int cZOVColor::GetFrom_RWBf(cRWBf* stream) {
    UInt version = 0;
    Bool sixteen = 0;
    Int err = stream->RWBf_Get_UInt(version);
    // Reads straight into the members, so an error part-way leaves the components read so far
    // changed and m16Bit as it was.
    if (err == 0) err = stream->RWBf_Get_UInt(mRed);
    if (err == 0) err = stream->RWBf_Get_UInt(mGreen);
    if (err == 0) err = stream->RWBf_Get_UInt(mBlue);
    if (err == 0) err = stream->RWBf_Get_Bool(sixteen);
    if (err == 0) m16Bit = sixteen != 0;
    return err;
}

void cZOVColor::GetFrom_Loaded(cRWBfLoaded& in) {
    // The version is read only to move past it; the reads must keep the order in which ApndTo_RWBf
    // writes.
    in.Get<UInt>();
    mRed = in.Get<UInt>();
    mGreen = in.Get<UInt>();
    mBlue = in.Get<UInt>();
    m16Bit = in.Get<Char>() != 0;
}

cZOVColor* cColorMgr::ShowColorDialog(cZOVColor* colour) {
    if (!colour || !gPicker) return colour;
    const RGBColor initial = colour->GetRGBColorMacQD();
    std::string prompt;
    cStr(517, 1, cStr::kXMLStrings).Str_Get_UTF8string(prompt);
    RGBColor chosen;
    // A picked colour is stored as 16-bit and not null, whatever the colour was before.
    if (gPicker->PickColor(initial, prompt.c_str(), &chosen)) colour->SetRGBColorMacQD(chosen);
    return colour;
}

void ColorPickerHost_Set(IColorPickerHost* host) { gPicker = host; }

IColorPickerHost* ColorPickerHost_Get() { return gPicker; }
