// Replacing a whole file for the layers above: the new contents are written beside the file and
// renamed over it once complete, so a failure leaves the old file as it was.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace WholeFile {
// A new file gets the usual permissions of created files (0666 less the umask); a file that
// exists keeps its own. 0 or the first error.
Int Replace(const std::string& path, const std::string& contents);
}  // namespace WholeFile
