// The application-data store over the record files of the standard folders.
#pragma once

#include "core/appdata/IAppDataStore.h"

class cFileAppDataStore : public IAppDataStoreHost {
public:
    char* ReadAppData(Int folder, Int kind, Int id, Long* size) override;
    Int WriteAppData(Int folder, Int kind, Int id, const char* data, Long offset, Long length) override;
    void DispAppData(char* data) override;
    void DeleteAppData(Int folder, Int kind, Int id) override;
};
