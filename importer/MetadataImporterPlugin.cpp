// The module's COM-style instance: an interface table, the factory id it was made for and a
// reference count; the only symbol the module exports is the factory.
#include <cstdlib>
#include <cstring>
#include <new>

#include "DocumentPropertiesImporter.h"
#include "MDImporterPlugin.h"

// Turns a type id into a reference-counted importer object that a C host drives through a function
// table. The factory checks the id and allocates the instance with one reference; the host then
// queries it for an interface, which adds another, and calls through the table. File requests keep
// no state in the instance: each builds its own importer on the stack.
#define MD_EXPORT __attribute__((visibility("default")))

namespace {

struct MetadataImporterPluginType {
    // Must stay the first member: callers treat the instance pointer as a pointer to the table
    // pointer.
    const MDImporterInterface* conduitInterface;
    // Held by the instance; freed with it.
    MDUUIDBytes* factoryID;
    uint32_t refCount;
};

bool SameUUID(const MDUUIDBytes& a, const char* text) {
    MDUUIDBytes b;
    return MDUUIDFromString(text, &b) && std::memcmp(a.bytes, b.bytes, 16) == 0;
}

void DeallocMetadataImporterPluginType(MetadataImporterPluginType* instance) {
    delete instance->factoryID;
    delete instance;
}

int32_t MetadataImporterQueryInterface(void* thisPtr, MDUUIDBytes iid, void** out) {
    if (!out) return MD_E_NOINTERFACE;
    // Both ids yield the same pointer, since one table serves both interfaces.
    if (thisPtr && (SameUUID(iid, MD_IMPORTER_INTERFACE_ID) || SameUUID(iid, MD_IUNKNOWN_ID))) {
        auto* instance = static_cast<MetadataImporterPluginType*>(thisPtr);
        instance->conduitInterface->AddRef(thisPtr);
        *out = thisPtr;
        return MD_S_OK;
    }
    *out = nullptr;
    return MD_E_NOINTERFACE;
}

uint32_t MetadataImporterPluginAddRef(void* thisPtr) {
    auto* instance = static_cast<MetadataImporterPluginType*>(thisPtr);
    return ++instance->refCount;
}

uint32_t MetadataImporterPluginRelease(void* thisPtr) {
    auto* instance = static_cast<MetadataImporterPluginType*>(thisPtr);
    if (instance->refCount == 0) return 0;
    // After the factory (1) and one query (2), the first release returns 1 and the second frees
    // the instance, so the pointer is dead once 0 comes back.
    if (--instance->refCount == 0) {
        DeallocMetadataImporterPluginType(instance);
        return 0;
    }
    return instance->refCount;
}

bool GetMetadataForFile(void*, MDAttributeSink* attributes, const char* contentType, const char* path) {
    // Any other kind of file is not opened at all.
    if (!contentType || std::strcmp(contentType, MD_SCHEDULE_CONTENT_TYPE) != 0) return false;
    try {
        vsmd::DocumentPropertiesImporter importer;
        return importer.importFileAtPath(path, attributes);
    } catch (...) {
        // Nothing may cross the C boundary; what was stored stays.
        return false;
    }
}

// Filled by position, so the order must match the fields of MDImporterInterface.
const MDImporterInterface testInterfaceFtbl = {
    nullptr,
    MetadataImporterQueryInterface,
    MetadataImporterPluginAddRef,
    MetadataImporterPluginRelease,
    GetMetadataForFile,
};

MetadataImporterPluginType* AllocMetadataImporterPluginType(const MDUUIDBytes& factoryID) {
    auto* instance = new (std::nothrow) MetadataImporterPluginType;
    if (!instance) return nullptr;
    instance->conduitInterface = &testInterfaceFtbl;
    // Null if this allocation fails; the instance is still returned, and deleting a null pointer
    // later does nothing.
    instance->factoryID = new (std::nothrow) MDUUIDBytes(factoryID);
    instance->refCount = 1;
    return instance;
}

}  // namespace

extern "C" MD_EXPORT void* MetadataImporterPluginFactory(void*, const MDUUIDBytes* typeID) {
    if (!typeID || !SameUUID(*typeID, MD_IMPORTER_TYPE_ID)) return nullptr;
    MDUUIDBytes factory;
    if (!MDUUIDFromString(MD_IMPORTER_FACTORY_ID, &factory)) return nullptr;
    return AllocMetadataImporterPluginType(factory);
}
