/*
 * Maps errno values to the file layer's result codes through one switch, in which several errno
 * values may share a code. A value without a case becomes kIO, so a nonzero errno never looks like
 * success.
 */
#include "storage/file/FileErrors.h"

#include <cerrno>

namespace FileErr {

Int FromErrno(int err) {
    switch (err) {
    case 0:
        return kNoErr;
    case ENOENT:
        return kNotFound;
    case ELOOP:
        return kNotFound;
    case ENOTDIR:
        return kDirNotFound;
    case EEXIST:
        return kExists;
    case EACCES:
    case EPERM:
        return kPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kDiskFull;
    case EROFS:
        return kVolumeLocked;
    case ENAMETOOLONG:
        return kBadName;
    case EINVAL:
        return kParam;
    case ENOMEM:
        return kMemFull;
    case EMFILE:
    case ENFILE:
        return kTooManyOpen;
    case EBADF:
        return kBadRefNum;
    case EBUSY:
    case ETXTBSY:
    case ENOTEMPTY:
        return kBusy;
    case EISDIR:
        return kNotAFile;
    case EWOULDBLOCK:
        return kOpenForWriting;
    case ENODEV:
    case ENXIO:
        return kNoVolume;
    default:
        return kIO;
    }
}

// Call it straight after the failing call, since a call in between may overwrite errno.
Int FromErrno() { return FromErrno(errno); }

}  // namespace FileErr
