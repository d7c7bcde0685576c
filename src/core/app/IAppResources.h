// Where the application's resources come from, and an in-memory source for tests.
// A resource is a heap block (core/mem/cHdl.h) handed out by GetResource and given back with FreeResource.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/cTypes.h"

class IAppResources {
public:
    virtual ~IAppResources() = default;
    virtual bool FindResource(Int type, Int id) = 0;
    // A new block holding the resource, or null when absent.
    virtual char* GetResource(Int type, Int id) = 0;
    virtual Long SizeResource(char* handle) = 0;
    virtual void FreeResource(char* handle) = 0;
};

class cMemAppResources : public IAppResources {
public:
    // Adds or replaces the resource (type, id) with a copy of n bytes.
    void AddResource(Int type, Int id, const char* data, Long n);
    void RemoveResource(Int type, Int id);
    // Blocks handed out and not yet given back.
    Long OutstandingHandles() const { return Long(mHandles.size()); }

    bool FindResource(Int type, Int id) override;
    char* GetResource(Int type, Int id) override;
    Long SizeResource(char* handle) override;
    void FreeResource(char* handle) override;

private:
    std::map<std::pair<Int, Int>, std::vector<char>> mResources;
    std::map<char*, Long> mHandles;
};
