// The recent-files preferences, "Recent Files" (alias records, most recent first) and
// "Maximum Recent Files", kept in a small file of the per-user settings folder.
#pragma once

#include <string>
#include <vector>

#include "core/cTypes.h"

struct rRecentFiles {
    bool hasMax = false;
    Int max = 0;
    bool hasList = false;
    std::vector<std::vector<char>> entries;
    // Per entry (missing ones are 0): nonzero when a search did not find the entry's file, so
    // it is looked for only where it was recorded.
    std::vector<char> dead;

    bool IsDead(size_t i) const { return i < dead.size() && dead[i]; }
    void SetDead(size_t i, bool d);

    // The file's path.
    static std::string Path();
    // Reads the file; a missing or damaged file gives no keys.
    static rRecentFiles Load();
    // 0 or the write error; the old file stays when the write fails.
    Int Save() const;
    // The stored form (see Save) and its reader, which accepts either byte order.
    std::vector<char> Bytes() const;
    static bool FromBytes(const std::vector<char>& bytes, rRecentFiles& out);
};
