// The drawing layer's host in the program: bundle resources (the pattern masks Pat<n>.png,
// named images, the icons Icon<id>.png) are loose files of the resource folder, found by name in the folder
// itself or in one of its direct subfolders (patterns/, ...). Everything else answers as the defaults.
#pragma once

#include <map>
#include <string>

#include "core/obj/RetainPointer.h"
#include "graphics/host/IGraphicsHost.h"
#include "graphics/image/cImage.h"

namespace ZOV {

class cFileGraphicsHost : public cDefaultGraphicsHost {
public:
    explicit cFileGraphicsHost(std::string folder) : mFolder(std::move(folder)) {}

    // Null for a name that is empty, holds a '/' or is "." or "..", and for a file not found.
    char* bundleResource(const std::string& name) override;
    // The icon of an id is the PNG file "Icon<id>.png" of the folder; null when there is none.
    // Each id is read once: icons are drawn on every paint.
    cImage* registeredIcon(ULong iconId) override;

    const std::string& folder() const { return mFolder; }

private:
    std::string mFolder;
    // The icons read so far by id, null for an id without a file.
    std::map<ULong, RetainPointer<cImage>> mIcons;
};

}  // namespace ZOV
