// The properties of a document (title, author and the like), stored as a trailer at the end of
// the document's file. The document file package reads and writes the trailer through these
// calls; the full set of properties comes with the trailer format.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cDocProperties : public cObj {
public:
    cObj* NewSameClassObject() const override { return new cDocProperties; }

    // Whether the open file (a file reference of cFileInfo) ends with the trailer's magic.
    bool DocProperties_FileHasPropertyData(Int fileRef);
    // Reads the trailer of the open file into this object; false when a read fails.
    bool DocProperties_Read(Int fileRef);
    // Writes the trailer at the open file's current position; false when a write fails.
    bool DocProperties_Write(Int fileRef);
};
