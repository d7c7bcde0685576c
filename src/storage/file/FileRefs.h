// References to items of the file system: FSRef names an existing item by its path and its
// identity (device, inode), and stays valid while that item is at that path; FSSpec names an
// item, existing or not, by its folder's (volume, folder id) and its leaf name.
#pragma once

#include <cstdint>
#include <string>

#include "core/cTypes.h"
#include "core/text/cStr.h"

struct FSRef {
    std::string path;  // absolute, UTF-8, no trailing '/' (but "/" itself)
    std::uint64_t dev = 0;
    std::uint64_t ino = 0;

    bool IsSet() const { return !path.empty(); }
    void Clear() { *this = FSRef(); }
    // Whether the item at the path is still the item the reference was made of.
    bool IsValid() const;
    bool IsDirectory() const;
    // A reference of the item at the path (symbolic links followed); false when there is none.
    static bool Make(const std::string& path, FSRef& out);
};

struct FSSpec {
    Int vRefNum = 0;
    Long parID = 0;
    cStr name;
};
