// What the drawing layer asks of the layers above it: the document font map's translation,
// registered icons, system colours, the application's name and its bundle resources.
// The drawing layer installs its host at start-up; without one the defaults below answer.
#pragma once

#include <string>

#include "core/cTypes.h"

class cFontMap;

namespace ZOV {

class cImage;

enum class SystemColor {
    controlBackground,
    disabledControlText,
    controlShadow,
    controlText,
    controlDarkShadow,
    highlight,
    alternateHighlight,
    // Also the inactive alternate highlight: the system has one secondary selection colour.
    inactiveHighlight,
};

class IGraphicsHost {
public:
    virtual ~IGraphicsHost() = default;

    // The font-map id of a font number (NilI when the map lacks it).
    virtual Int fontMapFontID(const cFontMap* map, Int fontNumber) = 0;
    // The font number stored under an id.
    virtual Int fontMapFontNum(const cFontMap* map, Int id) = 0;
    // A new reference to the application's icon registered under the id, or null.
    virtual cImage* registeredIcon(ULong iconId) = 0;
    // The program's name, written as the creator of PDF documents.
    virtual std::string applicationName() = 0;
    // Red, green, blue, alpha of a system colour.
    virtual void systemColor(SystemColor which, float rgba[4]) = 0;
    // A heap block (core/mem/cHdl.h) with the bytes of the named bundle resource, or null.
    virtual char* bundleResource(const std::string& name) = 0;
    // The application's circular counter (0 to 2 pi), the phase of the selection glow; the
    // application shell advances it with its heartbeat. 0 without one.
    virtual double circularCounter() { return 0; }
};

// The answers without a host: font numbers kept, no icons and no bundle resources, a light theme.
class cDefaultGraphicsHost : public IGraphicsHost {
public:
    Int fontMapFontID(const cFontMap* map, Int fontNumber) override;
    Int fontMapFontNum(const cFontMap* map, Int id) override;
    cImage* registeredIcon(ULong iconId) override;
    std::string applicationName() override;
    void systemColor(SystemColor which, float rgba[4]) override;
    char* bundleResource(const std::string& name) override;
};

// Not owned; null restores the defaults.
void GraphicsHost_Set(IGraphicsHost* host);
// The installed host, or null.
IGraphicsHost* GraphicsHost_Get();
// The installed host, or the defaults.
IGraphicsHost& CurrentGraphicsHost();

}  // namespace ZOV
