// The ui tests read the shipped resources of the source tree (string collections and layouts)
// through the application object, with United States number and date conventions, and have
// the layout elements registered.
#pragma once

#include <string>

namespace uitest {

// The resources folder of the source tree.
std::string ResourcesFolder();

}  // namespace uitest
