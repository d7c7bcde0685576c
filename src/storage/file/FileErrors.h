// The file layer's 16-bit result codes and their mapping from the C library's errno.
#pragma once

#include "core/cTypes.h"

namespace FileErr {
inline constexpr Int kNoErr = 0;
inline constexpr Int kDiskFull = -34;
inline constexpr Int kNoVolume = -35;
inline constexpr Int kIO = -36;
inline constexpr Int kBadName = -37;
inline constexpr Int kEOF = -39;
inline constexpr Int kPosition = -40;
inline constexpr Int kTooManyOpen = -42;
inline constexpr Int kNotFound = -43;
inline constexpr Int kVolumeLocked = -44;
inline constexpr Int kBusy = -47;
inline constexpr Int kExists = -48;
// The file is already open for writing (its lock is held).
inline constexpr Int kOpenForWriting = -49;
inline constexpr Int kParam = -50;
inline constexpr Int kBadRefNum = -51;
inline constexpr Int kPermission = -54;
inline constexpr Int kMemFull = -108;
inline constexpr Int kDirNotFound = -120;
inline constexpr Int kNotAFile = -1302;

// The code of an errno value; 0 gives 0.
Int FromErrno(int err);
// The code of the current errno.
Int FromErrno();
}  // namespace FileErr
