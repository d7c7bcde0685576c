// A shared, immutable colour of four float components (nominally 0 to 1, not clamped),
// with the named colours, the cached system colours and the conversion to and from the
// stored colour cZOVColor.
#pragma once

#include "core/obj/cObj.h"

class cZOVColor;

namespace ZOV {

// The four components as drawing calls take them.
struct CGrgba {
    float red, green, blue, alpha;
};

class cColor : public cObj {
public:
    static constexpr Int kObjectType = 547;

    static const cColor white;
    static const cColor black;
    static const cColor red;
    static const cColor green;
    static const cColor blue;
    static const cColor cyan;
    static const cColor magenta;
    static const cColor yellow;
    static const cColor gray;
    static const cColor lightGray;
    static const cColor darkGray;

    cColor(float red, float green, float blue, float alpha);
    cColor(const cColor& colour, float alpha);
    // Components divided by 255 or 65535 by the legacy colour's width; its none flag is not looked at.
    cColor(const cZOVColor& colour, float alpha);

    Int ObjectType() const override { return kObjectType; }
    float redComponent() const { return mRed; }
    float greenComponent() const { return mGreen; }
    float blueComponent() const { return mBlue; }
    float alpha() const { return mAlpha; }
    // 16-bit components, each x 65535 truncated; alpha is dropped.
    cZOVColor legacyZOVColorValue() const;
    CGrgba rgba() const { return {mRed, mGreen, mBlue, mAlpha}; }
    operator CGrgba() const { return rgba(); }

    // Read from the system on first request and kept until updateSystemColors.
    static const cColor* controlBackground();
    static const cColor* disabledControlText();
    static const cColor* controlShadow();
    static const cColor* controlText();
    static const cColor* controlDarkShadow();
    static const cColor* highlight();
    static const cColor* alternateHighlight();
    static const cColor* inactiveHighlight();
    static const cColor* inactiveAlternateHighlight();
    // Releases the cached system colours, so that the next request reads the system again.
    static void updateSystemColors();

private:
    float mRed, mGreen, mBlue, mAlpha;
};

}  // namespace ZOV
