// Single functions over the program's bundles, images and process: the information dictionary's
// values, the pictures of files and bundle resources, whether the program is the active one and
// the request for the user's attention.
#pragma once

#include <string>

#include "platform/core/CFType.h"

struct FSRef;

namespace plat {
class Bundle;
}
namespace ZOV {
class cImage;
}

namespace BundleSpace {

// The value of the key in the bundle's information dictionary (the main bundle when null), a new
// reference for the caller; null when absent.
plat::CFTypeRef CopyValueForKey(const plat::Bundle* bundle, const std::string& key);

}  // namespace BundleSpace

namespace TXImage {

// The picture of the file (PNG, JPEG, TIFF, GIF or BMP), a new reference for the caller; null
// when the file cannot be read or decoded.
ZOV::cImage* CreateCGImageFromSpec(const FSRef& file);
// The same for the named resource file of the bundle (the main bundle when null).
ZOV::cImage* CreateCGImageFromFileInBundle(const std::string& name, const plat::Bundle* bundle);

}  // namespace TXImage

// Whether one of the program's windows is the one the user works in.
bool IsFrontProcess();
// Asks the desktop for the user's attention. Callers do so only when IsFrontProcess() is false.
void BounceAppIcon();
