/*
 * Reads and writes a package whose file is one stored object, using a disk stream that lives for a
 * single FilePkg_Read or FilePkg_Write. Reading loads the block and takes the version record and
 * then the object from it; writing appends both in that order, flushes and writes out. The first
 * error skips the remaining steps and is returned, and the stream is released either way.
 */
#include "storage/pkg/cOFilePkg.h"

#include "core/app/cUApp.h"
#include "core/stream/cRWBf.h"
#include "storage/pkg/cDskRWBf.h"

cOFilePkg::cOFilePkg(Long blockSize, cObj* object) : mBlockSize(blockSize), mObject(object) {}

cOFilePkg::~cOFilePkg() { DisposeStream(); }

void cOFilePkg::DisposeStream() {
    // Clearing the pointer makes a repeated call harmless, as when the destructor follows a read.
    if (mRWBf) mRWBf->release();
    mRWBf = nullptr;
}

cDskRWBf* cOFilePkg::OFilePkg_Build_RWBf() {
    auto* s = new cDskRWBf;
    INIT_NEW_RWBf(s, mBlockSize, true, MachineType_Native);
    if (!s->RWBf_Data()) {
        s->release();
        return nullptr;
    }
    return s;
}

cObj* cOFilePkg::OFilePkg_Build_RefObj() { return mObject; }

// File of an object package: the 28-byte version record (writer's byte order), then the object's
// record. The version record tells a reader the writer's byte order.
Int cOFilePkg::OFilePkg_Get_Appnd_Blk(bool) {
    if (!mRWBf) return kErr_NoStream;
    Int err = mRWBf->RWBf_Read_Version();
    if (err) return err;
    cObj* into = OFilePkg_Build_RefObj();
    cObj* read = nullptr;
    if (into) {
        // The stream releases the object it could not read into; the caller's stays.
        into->retain();
        read = mRWBf->RWBf_Get_Obj(into);
        // Gives back the reference taken above, so a successful read leaves the caller's count
        // unchanged.
        if (read) read->release();
    } else {
        read = mRWBf->RWBf_Read_Obj();
    }
    err = mRWBf->RWBf_Last_Err();
    // A missing object is a failure even if the stream recorded no error.
    if (!read) return err ? err : Int(-1);
    mObject = read;
    return err;
}

Int cOFilePkg::OFilePkg_Appnd_To_Blk() {
    if (!mRWBf) return kErr_NoStream;
    if (!mObject) return kErr_NoObject;
    mRWBf->RWBf_Reset_Version();
    Int err = mRWBf->RWBf_Apnd_Version();
    if (!err) err = mObject->Obj_ApndTo_RWBf(mRWBf);
    return err;
}

Int cOFilePkg::FilePkg_Read(bool flag) {
    DisposeStream();
    mRWBf = OFilePkg_Build_RWBf();
    if (!mRWBf) return kErr_NoStream;
    mRWBf->DskRWBf_Set_FileRef(mFileRef);
    Int err = mRWBf->RWBf_Load_Blk();
    if (!err) err = OFilePkg_Get_Appnd_Blk(flag);
    DisposeStream();
    return err;
}

Int cOFilePkg::FilePkg_Write() {
    DisposeStream();
    mRWBf = OFilePkg_Build_RWBf();
    if (!mRWBf) return kErr_NoStream;
    mRWBf->DskRWBf_Set_FileRef(mFileRef);
    Int err = OFilePkg_Appnd_To_Blk();
    if (!err) err = mRWBf->RWBf_Flush_Blk();
    if (!err) err = mRWBf->DskRWBf_Write_Out();
    DisposeStream();
    return err;
}
