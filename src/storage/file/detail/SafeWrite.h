// Replacing a file's whole contents safely: a temporary file in the same folder is written,
// synced and renamed over the file, so a failure leaves the old contents in place.
#pragma once

#include <string>

#include "core/cTypes.h"

namespace SafeWrite {
// mode is that of a new file (a file that exists keeps its own); 0 or the first error.
Int ReplaceFile(const std::string& path, const char* data, Long n, unsigned mode);
// Writes all n bytes to fd at its offset; 0 or the error.
Int WriteAll(int fd, const char* data, Long n);
}  // namespace SafeWrite
