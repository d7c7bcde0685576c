// The colour value of the whole program: three RGB components held as 16-bit (0-65535) or
// 8-bit (0-255) values, a flag telling which, and a flag for "no colour".
#pragma once

#include "core/cTypes.h"

class cRWBf;
class cRWBfLoaded;

// QuickDraw colour: 16-bit components.
struct RGBColor {
    UInt red = 0, green = 0, blue = 0;
};

class cZOVColor {
public:
    // Black, 16-bit, not null.
    constexpr cZOVColor() = default;
    // Black, 16-bit, null as given.
    constexpr explicit cZOVColor(bool isNull) : mNull(isNull) {}
    constexpr cZOVColor(UInt red, UInt green, UInt blue, bool sixteenBit)
        : mRed(red), mGreen(green), mBlue(blue), m16Bit(sixteenBit) {}

    void SetRGBColor(UInt red, UInt green, UInt blue, bool sixteenBit);
    // The components in the width asked for; widths convert by 8 bits (255 becomes 65280).
    void GetRGBColor(UInt* red, UInt* green, UInt* blue, bool sixteenBit) const;
    void SetRGBColorMacQD(const RGBColor& c);
    RGBColor GetRGBColorMacQD() const;

    bool Is16Bit() const { return m16Bit; }
    bool IsNull() const { return mNull; }
    void SetNull(bool isNull) { mNull = isNull; }

    // Equal when the components are equal at 16 bits; the null flags are not compared.
    bool operator==(const cZOVColor& o) const;
    bool operator!=(const cZOVColor& o) const { return !(*this == o); }

    // The 9-byte stored form; the null flag is not stored (reading keeps it as it was).
    Int ApndTo_RWBf(cRWBf* stream) const;
    Int GetFrom_RWBf(cRWBf* stream);
    // The same from the 9 bytes of the stored form where the stream's loaded block holds them.
    void GetFrom_Loaded(cRWBfLoaded& in);

    static const cZOVColor nullColor;
    static const cZOVColor black;
    static const cZOVColor white;
    static const cZOVColor darkGray;
    static const cZOVColor lightGray;
    static const cZOVColor red;
    static const cZOVColor darkRed;
    static const cZOVColor green;
    static const cZOVColor darkGreen;
    static const cZOVColor blue;
    static const cZOVColor darkBlue;
    static const cZOVColor cyan;
    static const cZOVColor darkCyan;
    static const cZOVColor magenta;
    static const cZOVColor darkMagenta;
    static const cZOVColor yellow;
    static const cZOVColor darkYellow;

private:
    UInt mRed = 0;
    UInt mGreen = 0;
    UInt mBlue = 0;
    bool m16Bit = true;
    bool mNull = false;
};

// The system colour picker. The user-interface layer installs one at start-up; without one
// the dialog changes nothing.
class IColorPickerHost {
public:
    virtual ~IColorPickerHost() = default;
    // Shows the picker on the 16-bit colour with the prompt (UTF-8); true and the chosen
    // colour in *chosen when the user picked one, false on cancel or error.
    virtual bool PickColor(const RGBColor& initial, const char* prompt, RGBColor* chosen) = 0;
};

class cColorMgr {
public:
    // Lets the user pick a colour for *colour; a cancel or an error leaves it as it was.
    static cZOVColor* ShowColorDialog(cZOVColor* colour);
};

// Installs the picker (not owned); null removes it.
void ColorPickerHost_Set(IColorPickerHost* host);
IColorPickerHost* ColorPickerHost_Get();
