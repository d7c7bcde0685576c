// The start-up tests' private home: the program's settings, data and caches go into a folder of
// the test's own, and its resources come from the tree.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace apptest {

// Makes the folder <temp>/<prefix>-<pid>-<test name>, points the home and XDG variables at it and
// the data folder at the tree; the caller removes the folder when the test is done.
inline std::filesystem::path EnterPrivateHome(const std::string& prefix) {
    std::filesystem::path home = std::filesystem::temp_directory_path() /
                                 (prefix + "-" + std::to_string(::getpid()) + "-" +
                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(home);
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        ::setenv(var, home.c_str(), 1);
    ::setenv("VANTREL_DATA_DIR", VANTREL_SOURCE_DIR, 1);
    return home;
}

}  // namespace apptest
