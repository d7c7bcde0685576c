// Read-only stream over one application resource; resources hold big-endian data and no
// version record.
#pragma once

#include "core/stream/cExpRWBf.h"

class cResRWBf : public cExpRWBf {
public:
    cResRWBf() = default;
    cResRWBf(Int type, Int id) : mResType(type), mResID(id) {}
    ~cResRWBf() override;

    static constexpr Int kObjectType = 505;
    Int ObjectType() const override;
    void RWBf_Build_BfBlkHdl() override;
    Int ResizeBufferBlockHandle(Long n) override;
    // Loads the resource once; -1 when the application does not have it.
    Int RWBf_Load_Blk() override;

    void ResRWBf_Set_Res(Int type, Int id) {
        mResType = type;
        mResID = id;
    }

protected:
    void RWBf_Free_Data() override;

private:
    Int mResType = 0;
    Int mResID = 0;
    Bool mFromApp = 0;
};

// Asks RES_Obj for a new object of the class named by the record's tag.
inline cObj* const RES_NewObj = reinterpret_cast<cObj*>(-1);

// Reads one object stored in resource (type, id) into obj, or into a new object when obj is
// RES_NewObj. Null obj gives null. On failure gives null and releases obj (a real object).
cObj* RES_Obj(cObj* obj, Int type, Int id);
