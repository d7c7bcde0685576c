/*
 * Keeps one process-wide pointer to the installed host and falls back to a built-in default object
 * while that pointer is null. CurrentGraphicsHost reads the pointer at each call, so a host that
 * is set or removed takes effect from the next call on.
 */
#include "graphics/host/IGraphicsHost.h"

namespace ZOV {

namespace {
IGraphicsHost* gHost = nullptr;
}

Int cDefaultGraphicsHost::fontMapFontID(const cFontMap*, Int fontNumber) { return fontNumber; }

Int cDefaultGraphicsHost::fontMapFontNum(const cFontMap*, Int id) { return id; }

cImage* cDefaultGraphicsHost::registeredIcon(ULong) { return nullptr; }

std::string cDefaultGraphicsHost::applicationName() { return "Vantrel Schedule"; }

void cDefaultGraphicsHost::systemColor(SystemColor which, float rgba[4]) {
    static const float kColors[][3] = {
        {1.0f, 1.0f, 1.0f},     // controlBackground
        {0.55f, 0.55f, 0.55f},  // disabledControlText
        {0.6f, 0.6f, 0.6f},     // controlShadow
        {0.0f, 0.0f, 0.0f},     // controlText
        {0.33f, 0.33f, 0.33f},  // controlDarkShadow
        {0.71f, 0.84f, 1.0f},   // highlight
        {0.22f, 0.46f, 0.84f},  // alternateHighlight
        {0.83f, 0.83f, 0.83f},  // inactiveHighlight
    };
    // The enum value is the row index, so the rows must keep the order of SystemColor: highlight
    // is 5 and finds the sixth row, 0.71, 0.84, 1. A new enumerator needs its row at the same
    // place.
    const float* c = kColors[int(which)];
    rgba[0] = c[0];
    rgba[1] = c[1];
    rgba[2] = c[2];
    rgba[3] = 1.0f;
}

char* cDefaultGraphicsHost::bundleResource(const std::string&) { return nullptr; }

void GraphicsHost_Set(IGraphicsHost* host) { gHost = host; }

IGraphicsHost* GraphicsHost_Get() { return gHost; }

IGraphicsHost& CurrentGraphicsHost() {
    // Built at the first call and kept until the program exits.
    static cDefaultGraphicsHost defaults;
    return gHost ? *gHost : defaults;
}

}  // namespace ZOV
