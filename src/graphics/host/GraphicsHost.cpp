/*
 * Gives drawing code one current host: the object passed to SetGraphicsHost, or a built-in default
 * while none is set. The base methods are the fallbacks, passing font numbers through unchanged
 * and reporting icons and resources as absent.
 */
#include "graphics/host/GraphicsHost.h"

namespace ZOV {

namespace {
GraphicsHost* gHost = nullptr;
}

GraphicsHost::~GraphicsHost() = default;

Int GraphicsHost::fontMapFontID(const cFontMap*, Int fontNumber) { return fontNumber; }

Int GraphicsHost::fontMapFontNum(const cFontMap*, Int id) { return id; }

cImage* GraphicsHost::registeredIcon(ULong) { return nullptr; }

std::string GraphicsHost::applicationName() { return "Vantrel Schedule"; }

void GraphicsHost::systemColor(SystemColor which, float rgba[4]) {
    // Indexed directly by the enumerator without a range check, so the rows must keep the order of
    // SystemColor.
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
    const float* c = kColors[int(which)];
    rgba[0] = c[0];
    rgba[1] = c[1];
    rgba[2] = c[2];
    rgba[3] = 1.0f;
}

char* GraphicsHost::bundleResource(const std::string&) { return nullptr; }

// The pointer is stored but never deleted here; null brings the default back.
void SetGraphicsHost(GraphicsHost* host) { gHost = host; }

GraphicsHost& CurrentGraphicsHost() {
    static GraphicsHost defaults;
    return gHost ? *gHost : defaults;
}

}  // namespace ZOV
