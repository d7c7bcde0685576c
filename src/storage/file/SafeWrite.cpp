/*
 * Replaces a file in one visible step: the new contents go to a temporary file, which takes the
 * path over by a rename, so whoever opens the path finds the old contents or the new, never a
 * mixture.
 */
#include "storage/file/detail/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "storage/file/FileErrors.h"
#include "storage/file/detail/FileSys.h"

namespace SafeWrite {

// write may take fewer bytes than asked, so each round goes on from done; a call interrupted by a
// signal is repeated.
Int WriteAll(int fd, const char* data, Long n) {
    Long done = 0;
    while (done < n) {
        ssize_t w = write(fd, data + done, size_t(n - done));
        if (w < 0) {
            if (errno == EINTR) continue;
            return FileErr::FromErrno();
        }
        if (w == 0) return FileErr::kDiskFull;
        done += Long(w);
    }
    return FileErr::kNoErr;
}

Int ReplaceFile(const std::string& path, const char* data, Long n, unsigned mode) {
    std::string folder = FileSys::Parent(path), leaf = FileSys::Leaf(path);
    if (folder.empty() || leaf.empty()) return FileErr::kParam;
    struct stat old;
    if (stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return FileErr::kNotAFile;
        mode = unsigned(old.st_mode) & 07777;
    }
    // It must lie in the same folder, because rename cannot cross file systems.
    std::string tmpl = FileSys::Join(folder, "." + leaf + ".XXXXXX");
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return FileErr::FromErrno();
    // mkostemp makes the file with mode 0600; fchmod sets the wanted mode without regard to the
    // umask.
    Int err = fchmod(fd, mode_t(mode)) == 0 ? FileErr::kNoErr : FileErr::FromErrno();
    if (!err && n > 0) err = WriteAll(fd, data, n);
    // Flushed before the rename, or a crash could leave the path with contents that never reached
    // the disk.
    if (!err && fsync(fd) != 0) err = FileErr::FromErrno();
    if (close(fd) != 0 && !err) err = FileErr::FromErrno();
    if (!err && rename(name.data(), path.c_str()) != 0) err = FileErr::FromErrno();
    if (err) {
        unlink(name.data());
        return err;
    }
    // The rename itself reaches the disk with the folder.
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file is already replaced here, so trouble with the folder is not reported as a failure.
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return FileErr::kNoErr;
}

}  // namespace SafeWrite
