// Volume reference numbers and folder ids for the folder-relative form of a file info.
// Linux has neither: a volume number stands for a device and a folder id for one folder
// (device and inode) with the path it was last seen at, both given out for this run only.
#pragma once

#include <cstdint>
#include <string>

#include "core/cTypes.h"

namespace FolderIds {
// The volume number of a device (negative, never 0 or -1).
Int VolumeOf(std::uint64_t dev);
// The (volume, folder id) of an existing folder; false when path is not a folder.
bool IdsOf(const std::string& path, Int& vRefNum, Long& dirID);
// The path of the folder named by (volume, folder id): 0, -35 for an unknown volume, -120 for
// an unknown folder id or a folder that no longer exists where it was.
Int PathOf(Int vRefNum, Long dirID, std::string& path);
}  // namespace FolderIds
