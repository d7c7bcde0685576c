// What the consolidation table asks of the consolidation library: adding and removing sub-project
// files and the runs that merge them. Installed at start-up; without it these operations do
// nothing and say so in the debug log.
#pragma once

#include <string>

class ConsolidationManager;

class IConsolidationHost {
public:
    virtual ~IConsolidationHost() = default;
    virtual void addFile(ConsolidationManager& table, const std::wstring& path, const std::wstring& name) = 0;
    virtual void removeFile(ConsolidationManager& table, const std::wstring& fileGUID) = 0;
    virtual void getUpdate(ConsolidationManager& table, const std::wstring& fileGUID) = 0;
    virtual void getUpdates(ConsolidationManager& table) = 0;
};

// Installs the host (not owned); null removes it.
void ConsolidationHost_Set(IConsolidationHost* host);
IConsolidationHost* ConsolidationHost_Get();
