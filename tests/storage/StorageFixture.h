// A private home for each test: HOME, XDG_* , VANTREL_DATA_DIR and TMPDIR point into a new
// temporary folder, an application object carries the record name templates, and the file
// stores are installed; everything is put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/app/IAppResources.h"
#include "core/app/cUApp.h"
#include "core/appdata/IAppDataStore.h"
#include "core/text/IStrFileAccessHost.h"
#include "core/text/cDialogStrings.h"
#include "core/text/cStr.h"
#include "core/text/cStrLst.h"
#include "storage/InstallStorageHosts.h"
#include "storage/file/cFileInfo.h"
#include "support/TempDir.h"

namespace storage_test {

inline std::string U8(const cStr& s) { return FileInfo_UTF8(s); }

inline cStr S(const std::string& utf8) {
    cStr s;
    s.Str_Cpy(utf8);
    return s;
}

// An indexed-string list resource (big-endian count, then length-prefixed texts).
inline std::vector<char> StringList(const std::vector<std::string>& items) {
    std::vector<char> out{char(items.size() >> 8), char(items.size() & 0xFF)};
    for (const auto& s : items) {
        out.push_back(char(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline unsigned ModeOf(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFFu;
}

class StorageTest : public ::testing::Test {
protected:
    static constexpr const char* kVars[] = {
        "HOME",           "XDG_CONFIG_HOME",  "XDG_DATA_HOME", "XDG_CACHE_HOME",    "XDG_CONFIG_DIRS",
        "XDG_DATA_DIRS",  "VANTREL_DATA_DIR", "TMPDIR",        "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR",
        "XDG_RUNTIME_DIR"};

    void SetUp() override {
        ASSERT_FALSE(mRoot.empty());
        mOuterStore = AppDataStoreHost_Get();
        mOuterAccess = StrFileAccessHost_Get();
        mOuterStrings = DialogStringsHost_Get();
        for (const char* v : kVars) mEnv.Unset(v);
        Home("home");
        mEnv.Set("XDG_CONFIG_HOME", mRoot + "/home/.config");
        mEnv.Set("XDG_DATA_HOME", mRoot + "/home/.local/share");
        mEnv.Set("XDG_CACHE_HOME", mRoot + "/home/.cache");
        std::filesystem::create_directories(mRoot + "/share/vantrel-schedule");
        mEnv.Set("VANTREL_DATA_DIR", mRoot + "/share/vantrel-schedule");
        std::filesystem::create_directories(mRoot + "/tmp");
        mEnv.Set("TMPDIR", mRoot + "/tmp");

        mApp = std::make_unique<cUApp>();
        auto res = std::make_unique<cMemAppResources>();
        mRes = res.get();
        auto list = StringList({"Name^.ext", "X^Y^Z", "Plain", "Intl^.dat", "", "Res^.dat"});
        mRes->AddResource(kResType_IndexedStrings, 132, list.data(), Long(list.size()));
        mApp->UApp_Set_Resources(std::move(res));
        InstallStorageHosts();
    }

    void TearDown() override {
        UninstallStorageHosts();
        // The hosts that the program's set-up had installed before this test are put back, so a
        // test that runs later finds them whatever the order of the tests.
        AppDataStoreHost_Set(mOuterStore);
        StrFileAccessHost_Set(mOuterAccess);
        DialogStringsHost_Set(mOuterStrings);
        mApp.reset();
    }

    void Home(const std::string& sub) {
        std::filesystem::create_directories(mRoot + "/" + sub);
        mEnv.Set("HOME", mRoot + "/" + sub);
    }

    std::string Config() const { return mRoot + "/home/.config/vantrel-schedule"; }

    // The environment is put back, then the folder removed, after TearDown.
    testsupport::TempDir mTemp{"vantrel-storage"};
    std::string mRoot = mTemp.str();
    testsupport::EnvScope mEnv;
    std::unique_ptr<cUApp> mApp;
    cMemAppResources* mRes = nullptr;
    IAppDataStoreHost* mOuterStore = nullptr;
    IStrFileAccessHost* mOuterAccess = nullptr;
    IDialogStringsHost* mOuterStrings = nullptr;
};

}  // namespace storage_test
