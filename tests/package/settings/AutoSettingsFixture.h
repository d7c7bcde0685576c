// A private home with the shipped string collections, an in-memory application-data store, and
// the autosave and auto-archive preferences back at their program-start values.
#pragma once

#include <memory>
#include <string>

#include "core/appdata/IAppDataStore.h"
#include "package/settings/cAutoArchive.h"
#include "package/settings/cAutoSave.h"
#include "storage/StorageFixture.h"
#include "storage/res/cFileAppResources.h"

namespace package_test {

class AutoSettingsTest : public storage_test::StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        auto res = std::make_unique<cFileAppResources>();
        ASSERT_TRUE(res->Load(std::string(VANTREL_SOURCE_DIR) + "/resources"));
        mRes = nullptr;
        mApp->UApp_Set_Resources(std::move(res));
        AppDataStoreHost_Set(&mStore);
        cAutoSave::AutoSave_Forget();
        cAutoArchive::AutoArchive_Forget();
    }
    void TearDown() override {
        cAutoSave::AutoSave_Forget();
        cAutoArchive::AutoArchive_Forget();
        AppDataStoreHost_Set(nullptr);
        StorageTest::TearDown();
    }

    void PutRecord(Int id, const std::vector<char>& bytes) {
        mStore.WriteAppData(8, 1, id, bytes.data(), 0, Long(bytes.size()));
    }

    cMemAppDataStore mStore;
};

}  // namespace package_test
