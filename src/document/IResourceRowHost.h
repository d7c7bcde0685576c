// Makes the display data of resource rows, whose class lives with the resource view above the
// document: the resource view installs it. Without one a resource row is the plain row data.
#pragma once

class cFld;
class cRecData;

class IResourceRowHost {
public:
    virtual ~IResourceRowHost() = default;
    // A new resource row (count 1).
    virtual cRecData* newResourceRow() = 0;
    // A new field of resource rows for the resources file (count 1).
    virtual cFld* newResourceRowField() = 0;
    // Whether the field is one of resource rows.
    virtual bool isResourceRowField(const cFld* field) const = 0;
};

// Installs the host (not owned); null removes it.
void ResourceRowHost_Set(IResourceRowHost* host);
IResourceRowHost* ResourceRowHost_Get();
