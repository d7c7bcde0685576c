// Packages whose file holds one stored object (a whole document), read and written through a
// disk stream of fixed-size blocks. cDBFilePkg is the package of a database; the schedule
// document's package derives from it.
#pragma once

#include "storage/pkg/cFilePkg.h"

class cDskRWBf;

class cOFilePkg : public cFilePkg {
public:
    // object: the object to write, or the object to read into; not released by the package.
    cOFilePkg(Long blockSize, cObj* object);
    cOFilePkg() : cOFilePkg(1024, nullptr) {}
    ~cOFilePkg() override;

    cObj* NewSameClassObject() const override { return new cOFilePkg(mBlockSize, nullptr); }

    Int FilePkg_Read(bool flag) override;
    Int FilePkg_Write() override;

    virtual cDskRWBf* OFilePkg_Build_RWBf();
    virtual cObj* OFilePkg_Build_RefObj();
    virtual Int OFilePkg_Get_Appnd_Blk(bool flag);
    virtual Int OFilePkg_Appnd_To_Blk();

    cObj* OFilePkg_Object() const { return mObject; }
    void OFilePkg_Set_Object(cObj* object) { mObject = object; }
    Long OFilePkg_BlockSize() const { return mBlockSize; }

protected:
    cDskRWBf* mRWBf = nullptr;
    Long mBlockSize;
    cObj* mObject;

private:
    void DisposeStream();
};

class cDBFilePkg : public cOFilePkg {
public:
    using cOFilePkg::cOFilePkg;
    cObj* NewSameClassObject() const override { return new cDBFilePkg(mBlockSize, nullptr); }
};
