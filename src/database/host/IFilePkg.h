// What the database needs of the document file package that keeps it on disk: the file kind,
// the flags, the database it read or was built for, its file's name and identity, opening and
// saving. The storage layer's cFilePkg (and so every package of a file) derives from it.
#pragma once

#include "core/cTypes.h"
#include "core/obj/cObj.h"

class cDB;
class cStr;
class cFileInfo;

class IFilePkg : public cObj {
public:
    // Opens the file (asking the user when the package names none); reading the document makes
    // the database and stores it in the package. 0 on success.
    virtual Int FilePkg_Open(Int kind, bool flag) = 0;
    // Saves document (null when it is not a schedule document) with the save kind; 0 on success.
    virtual Int FilePkg_Save(Int kind, cDB* document, bool flag) = 0;
    virtual void FilePkg_Flag_Mod(bool modified) { mModified = modified; }

    // The file info's name, which is also the document's name.
    virtual void FilePkg_Get_FileName(cStr* out) const = 0;
    virtual void FilePkg_Set_FileName(const cStr* name) = 0;
    // Stamps the file's creator and type codes.
    virtual void FilePkg_Set_FileCodes(ULong creator, ULong type) = 0;
    // Whether the package's file is the given file.
    virtual bool FilePkg_Same_File(const cFileInfo* file) const = 0;
    // The package's own file info (not a copy; the package keeps it).
    virtual cFileInfo* FilePkg_FileInfo() const = 0;
    // Whether the document kept by the package carries a password.
    virtual bool FilePkg_HasPassword() const { return false; }

    Int mFileKind = 0;
    bool mModified = false;
    bool mReadOnly = false;
    // The package was read from or saved to a file.
    bool mHasFile = false;
    // The database that the package read or was built for; not owned.
    cDB* mDB = nullptr;
};
