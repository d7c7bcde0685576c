/*
 * Converts between float components and stored integer colours, and keeps one shared object per
 * system colour. A system colour request fills its empty slot from the graphics host and later
 * ones return the same object, until updateSystemColors empties the slots.
 */
#include "graphics/color/cColor.h"

#include <cmath>
#include <utility>

#include "core/color/cZOVColor.h"
#include "core/obj/RetainPointer.h"
#include "graphics/host/IGraphicsHost.h"

namespace ZOV {

const cColor cColor::white(1, 1, 1, 1);
const cColor cColor::black(0, 0, 0, 1);
const cColor cColor::red(1, 0, 0, 1);
const cColor cColor::green(0, 1, 0, 1);
const cColor cColor::blue(0, 0, 1, 1);
const cColor cColor::cyan(0, 1, 1, 1);
const cColor cColor::magenta(1, 0, 1, 1);
const cColor cColor::yellow(1, 1, 0, 1);
const cColor cColor::gray(0.5f, 0.5f, 0.5f, 1);
const cColor cColor::lightGray(2.0f / 3, 2.0f / 3, 2.0f / 3, 1);
const cColor cColor::darkGray(1.0f / 3, 1.0f / 3, 1.0f / 3, 1);

cColor::cColor(float red, float green, float blue, float alpha)
    : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha) {}

cColor::cColor(const cColor& colour, float alpha)
    : cObj(), mRed(colour.mRed), mGreen(colour.mGreen), mBlue(colour.mBlue), mAlpha(alpha) {}

cColor::cColor(const cZOVColor& colour, float alpha) : mAlpha(alpha) {
    bool sixteen = colour.Is16Bit();
    UInt r, g, b;
    colour.GetRGBColor(&r, &g, &b, sixteen);
    // Full intensity becomes 1 at either width: 8-bit 51 gives 51 / 255 = 0.2.
    float range = sixteen ? 65535.0f : 255.0f;
    mRed = r / range;
    mGreen = g / range;
    mBlue = b / range;
}

namespace {

UInt To16(float f) {
    double v = std::trunc(double(f) * 65535.0);
    // The negated test sends NaN to 0 as well as negatives, and the upper bound comes before the
    // cast, which is undefined for values out of range; 0.5 gives 32767.5, truncated to 32767.
    if (!(v > 0)) return 0;
    if (v > 65535) return 65535;
    return UInt(v);
}

// Sized by inactiveHighlight, so a SystemColor with a higher value would index past the table.
enum { kSystemColorCount = int(SystemColor::inactiveHighlight) + 1 };
const cColor* gSystemColors[kSystemColorCount] = {};

const cColor* SystemColorOf(SystemColor which) {
    // A reference to the slot, so that the assignment below fills the table itself.
    const cColor*& slot = gSystemColors[int(which)];
    if (!slot) {
        // Opaque black remains for components the host does not write.
        float c[4] = {0, 0, 0, 1};
        CurrentGraphicsHost().systemColor(which, c);
        slot = new cColor(c[0], c[1], c[2], c[3]);
    }
    // The table keeps the reference from new; a caller that holds the colour across
    // updateSystemColors needs its own.
    return slot;
}

}  // namespace

cZOVColor cColor::legacyZOVColorValue() const {
    return cZOVColor(To16(mRed), To16(mGreen), To16(mBlue), true);
}

const cColor* cColor::controlBackground() { return SystemColorOf(SystemColor::controlBackground); }
const cColor* cColor::disabledControlText() { return SystemColorOf(SystemColor::disabledControlText); }
const cColor* cColor::controlShadow() { return SystemColorOf(SystemColor::controlShadow); }
const cColor* cColor::controlText() { return SystemColorOf(SystemColor::controlText); }
const cColor* cColor::controlDarkShadow() { return SystemColorOf(SystemColor::controlDarkShadow); }
const cColor* cColor::highlight() { return SystemColorOf(SystemColor::highlight); }
const cColor* cColor::alternateHighlight() { return SystemColorOf(SystemColor::alternateHighlight); }
const cColor* cColor::inactiveHighlight() { return SystemColorOf(SystemColor::inactiveHighlight); }
const cColor* cColor::inactiveAlternateHighlight() { return SystemColorOf(SystemColor::inactiveHighlight); }

void cColor::updateSystemColors() {
    // Each slot's reference goes with the temporary that takes it over.
    for (const cColor*& slot : gSystemColors)
        RetainPointer<const cColor>::Adopt(std::exchange(slot, nullptr));
}

}  // namespace ZOV
