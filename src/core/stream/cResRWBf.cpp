#include "core/stream/cResRWBf.h"

#include <algorithm>
#include <cstring>

#include "core/app/cUApp.h"
#include "core/mem/cHdl.h"

cResRWBf::~cResRWBf() { cResRWBf::RWBf_Free_Data(); }

Int cResRWBf::ObjectType() const { return kObjectType; }

void cResRWBf::RWBf_Free_Data() {
    if (mData) {
        if (mFromApp) {
            if (wUApp) wUApp->UApp_FreeResource(mData);
        } else {
            DISP_HDL(mData);
        }
    }
    mData = nullptr;
    mCapacity = 0;
    mFromApp = 0;
}

void cResRWBf::RWBf_Build_BfBlkHdl() {
    if (mData) return;
    cExpRWBf::RWBf_Build_BfBlkHdl();
    mFromApp = 0;
}

Int cResRWBf::ResizeBufferBlockHandle(Long n) {
    if (!mFromApp) return cExpRWBf::ResizeBufferBlockHandle(n);
    // The application's handle is given back, never resized: the stream takes a copy.
    return RWBf_Own_Copy(n);
}

Int cResRWBf::RWBf_Load_Blk() {
    // The resource is supplied once; a read past its end then fails in RWBf_Get_Blk.
    if (mData) return 0;
    char* h = wUApp ? wUApp->UApp_GetResource(mResType, mResID) : nullptr;
    if (!h) {
        mLastErr = -1;
        return -1;
    }
    mData = h;
    mCapacity = mLength = std::max<Long>(wUApp->UApp_SizeResource(h), 0);
    mFromApp = 1;
    mPos = 0;
    mLastErr = 0;
    return 0;
}

cObj* RES_Obj(cObj* obj, Int type, Int id) {
    if (!obj) return nullptr;
    if (wUApp && wUApp->UApp_FindResource(type, id)) {
        cResRWBf* s = new cResRWBf(type, id);
        // Resources hold big-endian data and carry no version record.
        INIT_NEW_RWBf(s, 0, false, MachineType_Mac);
        if (s->RWBf_Load_Blk() == 0) {
            cObj* got = obj == RES_NewObj ? s->RWBf_Read_Obj() : s->RWBf_Get_Obj(obj);
            const Int err = s->RWBf_Last_Err();
            s->release();
            if (got && err == 0) return got;
            // RWBf_Get_Obj has already released obj when it gave null.
            if (got) got->release();
            return nullptr;
        }
        s->release();
    }
    if (obj != RES_NewObj) obj->release();
    return nullptr;
}
