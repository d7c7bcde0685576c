#include "core/stream/cAppDRWBf.h"

#include <algorithm>
#include <cstring>

#include "core/appdata/IAppDataStore.h"
#include "core/mem/cHdl.h"

cAppDRWBf::~cAppDRWBf() { cAppDRWBf::RWBf_Free_Data(); }

Int cAppDRWBf::ObjectType() const { return kObjectType; }

void cAppDRWBf::RWBf_Free_Data() {
    if (mData) {
        if (mFromStore)
            FileInfo_Disp_AppData(mData);
        else
            DISP_HDL(mData);
    }
    mData = nullptr;
    mCapacity = 0;
    mFromStore = 0;
}

Int cAppDRWBf::ResizeBufferBlockHandle(Long n) {
    if (!mFromStore) return cExpRWBf::ResizeBufferBlockHandle(n);
    // The store's block goes back to the store, never resized: the stream takes a copy.
    return RWBf_Own_Copy(n);
}

Int cAppDRWBf::RWBf_Load_Blk() {
    // The record is supplied once; a read past its end then fails in RWBf_Get_Blk.
    if (mData) return 0;
    Long size = 0;
    char* data = FileInfo_Read_AppData(nullptr, mAddr[0], mAddr[1], mAddr[2], &size);
    if (!data) {
        mLastErr = -1;
        return -1;
    }
    mData = data;
    mCapacity = mLength = std::max<Long>(size, 0);
    mFromStore = 1;
    mPos = 0;
    mLastErr = 0;
    return 0;
}

cAppDRWBf* AppDRWBf_Init_New(cAppDRWBf* s, Int a, Int b, Int c) {
    if (!s) return nullptr;
    INIT_NEW_RWBf(s, 512, false, MachineType_Native);
    s->mFromStore = 0;
    s->mAddr[0] = a;
    s->mAddr[1] = b;
    s->mAddr[2] = c;
    return s;
}

bool cAppDRWBf::AppDRWBf_Build_Data() {
    if (RWBf_Flush_Blk() != 0 || !mData) return false;
    return FileInfo_Write_AppData(nullptr, mAddr[0], mAddr[1], mAddr[2], mData, 0, mLength) == 0;
}
