/*
 * Replaces a file through SafeWrite, taking a new file's permissions from the umask.
 */
#include "storage/file/WholeFile.h"

#include <sys/stat.h>

#include "storage/file/detail/SafeWrite.h"

namespace WholeFile {

Int Replace(const std::string& path, const std::string& contents) {
    // umask tells the mask only by setting one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return SafeWrite::ReplaceFile(path, contents.data(), Long(contents.size()), 0666u & ~unsigned(mask));
}

}  // namespace WholeFile
