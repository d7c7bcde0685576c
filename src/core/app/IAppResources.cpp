/*
 * Keeps resources as byte vectors under (type, id) and lends them out as separate heap blocks.
 * mHandles records the length of each block on loan, so replacing or removing a resource does not
 * disturb blocks already handed out.
 */
#include "core/app/IAppResources.h"

#include <cstring>

#include "core/mem/cHdl.h"

void cMemAppResources::AddResource(Int type, Int id, const char* data, Long n) {
    std::vector<char> bytes;
    // Null data or a length of 0 or less stores an empty resource, which FindResource still finds.
    if (data && n > 0) bytes.assign(data, data + n);
    mResources[{type, id}] = std::move(bytes);
}

void cMemAppResources::RemoveResource(Int type, Int id) { mResources.erase({type, id}); }

bool cMemAppResources::FindResource(Int type, Int id) { return mResources.count({type, id}) != 0; }

char* cMemAppResources::GetResource(Int type, Int id) {
    auto it = mResources.find({type, id});
    if (it == mResources.end()) return nullptr;
    Long n = Long(it->second.size());
    char* block = DATA_TO_HDL(it->second.data(), 0, n);
    if (block) mHandles[block] = n;
    return block;
}

Long cMemAppResources::SizeResource(char* handle) {
    auto it = mHandles.find(handle);
    return it == mHandles.end() ? 0 : it->second;
}

void cMemAppResources::FreeResource(char* handle) {
    auto it = mHandles.find(handle);
    if (it == mHandles.end()) return;
    mHandles.erase(it);
    DISP_HDL(handle);
}
