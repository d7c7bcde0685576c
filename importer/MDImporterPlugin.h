/* The contract between the metadata importer module and the program that loads it: the module's
   one exported entry point, the COM-style instance it makes, the identifiers of the plug-in type
   and of its interfaces, and the C table of callbacks through which the importer hands over the
   attributes of a file. Plain C, so host and module share no C++ layout. */
#ifndef VANTREL_MDIMPORTER_PLUGIN_H
#define VANTREL_MDIMPORTER_PLUGIN_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <uuid/uuid.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A UUID as its 16 bytes, in the order of its canonical text form. */
typedef struct MDUUIDBytes {
    uint8_t bytes[16];
} MDUUIDBytes;

/* Canonical text forms (8-4-4-4-12 hexadecimal digits) of our own identifiers. */
#define MD_IMPORTER_TYPE_ID "6f1d2b7e-3a54-4c0b-9e21-8d7c5a1f4e30"
#define MD_IMPORTER_INTERFACE_ID "b8e4c1a2-5d36-4f7a-8c19-2e6b0d9a7f51"
#define MD_IUNKNOWN_ID "00000000-0000-0000-c000-000000000046"
/* The factory of this module's importer. */
#define MD_IMPORTER_FACTORY_ID "d3a7f0c4-91b2-4e58-a6d3-7c20e5b81f96"

/* The content type of a schedule document, the extension of the files of that type, and the
   fixed prefix of the application's own attribute names (a reverse-DNS name with underscores for
   dots). */
#define MD_SCHEDULE_CONTENT_TYPE "org.vantrel.schedule.document"
#define MD_SCHEDULE_DOCUMENT_EXTENSION ".vrl"
#define MD_ATTRIBUTE_PREFIX "org_vantrel_schedule"

#define MD_S_OK ((int32_t)0)
#define MD_E_NOINTERFACE ((int32_t)0x80000004)

/* Where the importer stores the attributes of one file; each call sets attributes[name] and a
   later call for the same name replaces the earlier value. Texts are UTF-8, dates seconds since
   1 January 1970 00:00 UTC. */
typedef struct MDAttributeSink {
    void* context;
    void (*setText)(void* context, const char* name, const char* value);
    void (*setTextArray)(void* context, const char* name, const char* const* values, size_t count);
    void (*setDate)(void* context, const char* name, double seconds);
    void (*setInt32)(void* context, const char* name, int32_t value);
    void (*setDouble)(void* context, const char* name, double value);
} MDAttributeSink;

/* The importer interface: an instance is a pointer to a pointer to this table. */
typedef struct MDImporterInterface {
    void* reserved;
    int32_t (*QueryInterface)(void* instance, MDUUIDBytes interfaceID, void** out);
    uint32_t (*AddRef)(void* instance);
    uint32_t (*Release)(void* instance);
    /* True when attributes of the file at path (UTF-8) were stored into the sink. */
    bool (*GetMetadataForFile)(void* instance, MDAttributeSink* attributes, const char* contentType,
                               const char* path);
} MDImporterInterface;

/* The module's one exported entry point: a new instance (count 1) when typeID is the importer
   type, else null. The allocator is not used. */
typedef void* (*MDImporterFactoryFunction)(void* allocator, const MDUUIDBytes* typeID);
#define MD_FACTORY_SYMBOL "MetadataImporterPluginFactory"

/* The 16 bytes of a canonical text form; false when the text is not one. Inline, so that host
   and module each keep their own. */
static inline bool MDUUIDFromString(const char* text, MDUUIDBytes* out) {
    uuid_t parsed;
    if (!text || uuid_parse(text, parsed) != 0) return false;
    memcpy(out->bytes, parsed, 16);
    return true;
}

#ifdef __cplusplus
}
#endif

#endif
