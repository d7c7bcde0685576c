// What the drawing layer asks of the layers above it: the document font map's translation,
// registered icons, system colours, the application's name and its bundle resources.
// The application installs its host at start-up; without one the defaults below answer.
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

class GraphicsHost {
public:
    virtual ~GraphicsHost();

    // The font-map id of a font number (NilI when the map lacks it); the default keeps the number.
    virtual Int fontMapFontID(const cFontMap* map, Int fontNumber);
    // The font number stored under an id; the default keeps the id.
    virtual Int fontMapFontNum(const cFontMap* map, Int id);
    // A new reference to the application's icon registered under the id, or null (the default).
    virtual cImage* registeredIcon(ULong iconId);
    // The program's name, written as the creator of PDF documents.
    virtual std::string applicationName();
    // Red, green, blue, alpha of a system colour; the default is a light theme.
    virtual void systemColor(SystemColor which, float rgba[4]);
    // A heap block (core/mem/cHdl.h) with the bytes of the named bundle resource, or null (the default).
    virtual char* bundleResource(const std::string& name);
};

// Not owned; null restores the defaults.
void SetGraphicsHost(GraphicsHost* host);
GraphicsHost& CurrentGraphicsHost();

}  // namespace ZOV
