// The shared Microsoft Project XML files (their licences are in their folder): beside the project
// root, or where VANTREL_MSPDI_DIR names. A test that reads them fails in CI when they are missing
// and is skipped elsewhere. The including target defines VANTREL_SOURCE_DIR.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace testsupport {

inline std::filesystem::path SharedProjectFilesFolder() {
    if (const char* dir = std::getenv("VANTREL_MSPDI_DIR")) return std::filesystem::path(dir);
    return std::filesystem::path(VANTREL_SOURCE_DIR) / ".." / "shared" / "testdata" / "mspdi";
}

// The folder's .xml files in name order.
inline std::vector<std::filesystem::path> ProjectFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace testsupport

// Declares `files`, the shared files in name order, in a test's body; skips or fails the test
// without them.
#define VANTREL_SHARED_PROJECT_FILES(files)                                                                  \
    const std::filesystem::path files##Folder = testsupport::SharedProjectFilesFolder();                     \
    if (!std::filesystem::is_directory(files##Folder)) {                                                     \
        if (std::getenv("CI")) FAIL() << "the shared Project XML files are missing: " << files##Folder;      \
        GTEST_SKIP() << "the shared Project XML files are not here: " << files##Folder;                      \
    }                                                                                                        \
    const std::vector<std::filesystem::path> files = testsupport::ProjectFilesIn(files##Folder);             \
    ASSERT_FALSE(files.empty())
